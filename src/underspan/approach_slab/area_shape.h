/// A piece of a slab's plan, measured for its concrete quantity.
#pragma once

#include "underspan/outline/twin_vector_array.h"

/// A closed outline that classifies itself as a rectangle, trapezoid, triangle, quadrilateral,
/// circle or polygon and reports its area. Lengths in millimetres, areas in square millimetres.
/// `m_bSubtract` and the four factors are the host's per use: neither copied nor archived.
class UNDERSPAN_API CTwinVectorAreaShape : public CObject {
public:
    CTwinVectorAreaShape();
    explicit CTwinVectorAreaShape(long nNumber);
    CTwinVectorAreaShape(const CTwinVectorAreaShape&) = delete;
    ~CTwinVectorAreaShape() override;

    /// Copies the outline, the kind, the centre, the dimensions, the name, number and tag.
    CTwinVectorAreaShape& operator=(const CTwinVectorAreaShape& other);

    /// Version 2.
    void Serialize(CArchive& ar) override;

    /// Appends a copy of `tv` to the outline.
    void AddTwinVector(CTwinVector tv);
    /// Sorts the outline and fills the dimensions, the kind, the centre and the arc terms.
    void Calculate();

    /// The area by the kind's formula, with its sign and factors applied.
    double GetArea();
    double GetWidth();
    double GetHeight();

    /// The four edges, found among the outline's elements by their corner points.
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

    double m_dLengthHorUpper = 0;
    double m_dLengthLower = 0;
    double m_dLengthUpper = 0;
    double m_dHeight = 0;
    double m_dLengthLeft = 0;
    double m_dLengthRight = 0;
    double m_dDiffBottom = 0;
    double m_dDiffTop = 0;
    double m_dLeanLeft = 0;
    double m_dLeanRight = 0;
    double m_dAreaArcRight = 0;
    double m_dAreaArcLeft = 0;
    double m_dLengthArcRight = 0;
    double m_dLengthArcLeft = 0;

    CTwinVectorArray m_tvArrArea;
    CDPoint m_xyCenter;
    long m_nNumber = 1;
    long m_nTag = 0;
    long m_nVersion = 0;  ///< The version last stored or loaded.

private:
    BOOL IsTrapezoidRot();
};
