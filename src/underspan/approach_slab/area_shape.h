/// A piece of a slab's plan, measured for its concrete quantity.
#pragma once

#include "underspan/outline/twin_vector_array.h"

/// A closed outline that classifies itself as a rectangle, trapezoid, triangle, quadrilateral,
/// circle or polygon and reports its area. Lengths in millimetres, areas in square millimetres.
/// `m_bSubtract` and the four factors are the host's per use: neither copied nor archived.
///
/// Kinds (`m_nType`) and their area before sign and factors:
///
///     -1  not classified (a new shape)                      0
///      1  rectangle                                         height × lower
///    2, 3 trapezoid with level upper and lower edges        (lower + upper) × height / 2
///      4  quadrilateral with a sloping upper or lower edge  (left + right) / 2 × upper's run
///      5  triangle on its lower edge                        height × lower / 2
///      6  triangle on its upper edge                        height × upper / 2
///      8  triangle by three sides: lower, upper, height     Heron's formula
///     11  circle: one element with "R" in its name          0
///     12  closed polygon of five or more elements           0
///
/// `Calculate` never gives 2 or 8: a host sets them. Kind 4 is exact only where the left and
/// right edges are vertical.
class UNDERSPAN_API CTwinVectorAreaShape : public CObject {
public:
    /// An empty shape, numbered 1 or `nNumber`.
    CTwinVectorAreaShape();
    explicit CTwinVectorAreaShape(long nNumber);
    CTwinVectorAreaShape(const CTwinVectorAreaShape&) = delete;
    ~CTwinVectorAreaShape() override;

    /// Copies the outline, the kind, the centre, the dimensions, the name, number and tag.
    CTwinVectorAreaShape& operator=(const CTwinVectorAreaShape& other);

    /// Version 2: the outline in full, the kind, centre, dimensions, name, number and tag. Loading
    /// an older version keeps what it lacks; a bad archive raises `CArchiveException`.
    void Serialize(CArchive& ar) override;

    /// Appends a copy of `tv` to the outline.
    void AddTwinVector(CTwinVector tv);
    /// Chains the outline and fills the dimensions, the kind, the centre and the arc terms. An
    /// outline that fits no kind keeps the kind it had. A quadrilateral of no area is centred on
    /// the mean of its corners.
    void Calculate();

    /// The area by the kind's formula, times the factors 4, 1 and 3, divided by factor 2, negated
    /// by `m_bSubtract`; then plus the arc terms, which the sign and factors leave alone.
    double GetArea();
    /// Kinds 1 and 5 the lower edge, 2 and 3 the longer of lower and upper, 6 the upper edge;
    /// others the upper edge's horizontal run.
    double GetWidth();
    /// Kind 4 the longer of the left and right edges; others the left edge's rise.
    double GetHeight();

    /// The four edges between the extreme corners, left to right or upwards, with the code,
    /// radius and name of the outline element that joins those corners. A trapezoid standing on
    /// two vertical sides takes its corners from the sides. Two equal corners give an edge of no
    /// length.
    CTwinVector GetTvUpper();
    CTwinVector GetTvLeft();
    CTwinVector GetTvLower();
    CTwinVector GetTvRight();

    long m_nType = -1;
    BOOL m_bSubtract = FALSE;
    double m_dFactor1 = 1.0;  ///< Multiplies the area.
    double m_dFactor2 = 1.0;  ///< Divides the area.
    double m_dFactor3 = 1.0;  ///< Multiplies the area.
    double m_dFactor4 = 1.0;  ///< Multiplies the area.
    CString m_sName;

    // ---- Dimensions, filled by `Calculate` ----

    /// The upper edge's horizontal run; for a circle the distance between its element's ends.
    double m_dLengthHorUpper = 0;
    double m_dLengthLower = 0;
    double m_dLengthUpper = 0;
    /// The left edge's rise.
    double m_dHeight = 0;
    double m_dLengthLeft = 0;
    double m_dLengthRight = 0;
    /// The left edge's lower (upper) end above the right edge's.
    double m_dDiffBottom = 0;
    double m_dDiffTop = 0;
    /// How far an edge's upper end lies right of its lower end.
    double m_dLeanLeft = 0;
    double m_dLeanRight = 0;
    /// Between an arc edge and its chord: negative where the arc cuts into the shape.
    double m_dAreaArcRight = 0;
    double m_dAreaArcLeft = 0;
    double m_dLengthArcRight = 0;
    double m_dLengthArcLeft = 0;

    CTwinVectorArray m_tvArrArea;
    /// Where the two triangles of a quadrilateral balance, a triangle's centroid, or the middle of
    /// a polygon's bounding rectangle.
    CDPoint m_xyCenter;
    long m_nNumber = 1;
    long m_nTag = 0;
    long m_nVersion = 0;  ///< The version last stored or loaded.

private:
    BOOL IsTrapezoidRot();
};
