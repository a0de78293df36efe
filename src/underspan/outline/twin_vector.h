#pragma once

#include <array>

#include "underspan/geometry/fixed_arrays.h"
#include "underspan/geometry/rect.h"
#include "underspan/geometry/simple_typed_array.h"
#include "underspan/geometry/vector.h"

class CLineInfo;

/// One element of an outline: a straight segment or a circular arc, with its names and texts.
/// Lengths are millimetres and angles degrees.
///
/// The start's z is the element code, and the end's z an arc's signed radius:
///
///      0   straight
///     -1   arc with its centre left of the chord
///     +1   arc with its centre right of the chord
///      4   follows the road alignment; all but `GetLengthLine` see its chord
///
/// A positive radius runs counter-clockwise. (-1, positive) and (+1, negative) are arcs of at most
/// half a turn; the other two pairings are the long way round. Any other code is taken as a chord.
class UNDERSPAN_API CTwinVector {
public:
    // ---- Construction and copying ----

    CTwinVector() = default;
    /// Puts the element code in the start's z and the signed radius in the end's z; no texts.
    CTwinVector(const CDPoint& start, const CDPoint& end, long code, double radius);
    /// Takes both ends with their z as they stand, and the two expressions and the name.
    CTwinVector(const CVector& start, const CVector& end, CString horizontalText = {},
                CString verticalText = {}, CString name = {});
    /// A copy has the move step (0, 0) and the version 0.
    CTwinVector(const CTwinVector& other);
    /// The same from a pointer; NULL raises `CInvalidArgException`.
    explicit CTwinVector(const CTwinVector* other);
    virtual ~CTwinVector() = default;

    /// Copies every field but `m_xyMoveStep` and `m_nVersion`.
    CTwinVector& operator=(const CTwinVector& other);
    /// Exact, over the fields that are both copied and archived.
    BOOL operator==(const CTwinVector& other) const;
    BOOL operator!=(const CTwinVector& other) const;

    /// Resets every field.
    void Init();

    /// Stores or loads the full form. Selection, alignment, drag links, `m_nExtra5` and
    /// `m_nExtra6` are not archived.
    void Serialize(CArchive& ar);

    // ---- Ends and texts ----

    /// Replaces the ends, z included, and the three texts; other fields stay.
    void Set(CVector start, CVector end, CString horizontalText, CString verticalText,
             CString name);
    /// Gives the stored texts, not the fallbacks of `GetHor` and `GetVer`.
    void Get(CVector& start, CVector& end, CString& horizontalText, CString& verticalText,
             CString& name) const;
    /// Takes over the ends and the three texts of `other`.
    void ChangePos(const CTwinVector& other);

    /// Replace or give the two ends, z included; the texts stay.
    void SetFromVector(CVector start, CVector end);
    void GetToVector(CVector& start, CVector& end) const;
    /// Keeps code and radius.
    void SetFromPoint(CDPoint start, CDPoint end);
    /// Gives the two ends without their z.
    void GetToPoint(CDPoint& start, CDPoint& end) const;
    /// Becomes the arc of at most half a turn from `start` to `end` on the circle through the three
    /// points, so it misses an `onCircle` on the longer arc. Collinear points give a straight line.
    void SetFromPoint(CDPoint start, CDPoint onCircle, CDPoint end);

    /// Turns the element round where needed, so that x (or y) rises from start to end, or falls
    /// with `descending`. Returns a copy of the result.
    CTwinVector Sort(BOOL byX, BOOL descending);

    // ---- Dimension expressions ----
    // Formulas such as "1000+500" that drawings write at the dimensions. They are never evaluated.

    /// The expression, or the signed extent from start to end when there is none.
    CString GetHor() const;
    CString GetVer() const;
    /// Appends `tail` to `GetHor` or `GetVer`.
    void CombineHor(const CString& tail);
    void CombineVer(const CString& tail);
    /// Moves the end, and multiplies both expressions by the chord's growth: "(100*1.5)".
    /// From a chord of no length they stay as they are.
    void ChangeV2(CVector end);
    /// Adds or subtracts the ends of `other`, z included, and extends the expressions: "100+50".
    CTwinVector& operator+=(const CTwinVector& other);
    CTwinVector& operator-=(const CTwinVector& other);

    /// The concrete cover that an offset outline keeps from this element. It is held as a tag in
    /// `m_strHor`, so setting it replaces the horizontal expression. Without a tag it is 0.
    void SetCover(double cover);
    BOOL IsCover() const;
    double GetCover() const;

    // ---- Lengths ----

    /// The chord.
    double GetDist() const { return underspan::Distance(m_v1, m_v2); }
    /// Along an arc, or from the start to `GetLastVector`. A clockwise arc with equal ends is a
    /// full circle.
    double GetLength(BOOL skewed) const;
    /// Along the road alignment for code 4, else `GetLength`. An `alignment` that is not NULL
    /// becomes `m_pLine`.
    double GetLengthLine(BOOL skewed, CLineInfo* alignment);
    /// The same by the element's own alignment.
    double GetLengthLine(BOOL skewed) const;
    /// The x extent from the start to `GetLastVector`, never negative.
    double GetHorLength(BOOL skewed) const;
    /// The y extent between the ends, never negative.
    double GetVerLength() const;

    /// (cos, sin) of the skew angle, but (1, 1) when it is exactly 90.
    CDPoint GetVDir() const;
    /// The end, with its x offset from the start measured along the skew or square to it.
    CVector GetLastVector(BOOL skewed) const;

    // ---- Points and directions ----

    /// An arc's centre, from its half chord rounded to 0.001; else the middle of the chord.
    CDPoint GetXyCircleCenter() const;
    /// An arc's centre and counter-clockwise span, with `endAngle` >= `startAngle`.
    /// FALSE, outputs unchanged, for other elements.
    BOOL GetInfoArc(CDPoint& centre, double& startAngle, double& endAngle) const;
    /// The host's stored centre `m_xyRCenter`; the library never computes it.
    CDPoint GetXyRCenter() const { return m_xyRCenter; }

    /// The unit direction that leaves the element: forwards at its end, or backwards `atStart`.
    CDPoint GetXyDir(BOOL atStart) const;
    /// The same, but at the end of an arc of radius 0 it points the other way.
    CDPoint GetVAngTan(BOOL atStart) const;

    /// The middle of an arc along its span, else the middle of the chord.
    CDPoint GetXyMid() const;
    /// The point `distance` along the element, clamped to its ends. Between them, codes other than
    /// 0 and ±1 give the start, as does an arc of radius 0.
    CDPoint GetXyDistFromStt(double distance) const;

    /// The end that lies farthest that way; `m_v2` on a tie. Bulges do not count.
    CVector GetVecLeft() const { return m_v1.x < m_v2.x ? m_v1 : m_v2; }
    CVector GetVecRight() const { return m_v1.x > m_v2.x ? m_v1 : m_v2; }
    CVector GetVecTop() const { return m_v1.y > m_v2.y ? m_v1 : m_v2; }
    CVector GetVecBottom() const { return m_v1.y < m_v2.y ? m_v1 : m_v2; }
    CDPoint GetXyLeft() const { return GetVecLeft(); }
    CDPoint GetXyRight() const { return GetVecRight(); }
    CDPoint GetXyTop() const { return GetVecTop(); }
    CDPoint GetXyBottom() const { return GetVecBottom(); }

    // ---- Relations ----

    /// Where the chord meets a line, as `GetXyMatchSegAndLine` finds it.
    BOOL GetXyMatchbyLine(CDPoint point, CDPoint direction, CDPoint& hit) const;
    /// Where the two chords meet, as `GetXyMatchSegAndSeg` finds it.
    BOOL GetXyMatchbyTwinVector(const CTwinVector& other, CDPoint& hit) const;
    /// Whether the directions at the two ends are equal or opposite. FALSE for NULL.
    BOOL IsParallel(const CTwinVector* other, double toleranceDegrees) const;
    /// On a straight element, `tolerance` bounds the detour from start to end through the point;
    /// on an arc the point must lie within 0.001. FALSE for other codes and for NULL.
    BOOL IsXyOnTv(const CDPoint* point, double tolerance) const;
    /// Whether the direction at the end is exactly horizontal, or exactly vertical.
    BOOL IsLevel() const;
    BOOL IsVertical() const;

    // ---- Picking and dragging ----
    // An element has two independent sets of selection flags; `set` is FALSE for the first.

    /// Sets half the size of the pick box, which all elements in the process share; it starts
    /// at 50.
    void SetPickBoxSize(double halfSize);
    /// The pick box about `point`, with `top` as the larger y.
    CDRect GetRectPickBox(CDPoint point) const;
    /// Whether the pick box about `point` touches the element. Sets all four flags of the set.
    BOOL IsSelect(CDPoint point, BOOL set);

    /// Set or read one flag of a set: the whole element, its middle, its start or its end.
    void SetSelected(BOOL selected, BOOL set) { m_bSelected[set != 0][kWhole] = selected; }
    void SetSelectedMid(BOOL selected, BOOL set) { m_bSelected[set != 0][kMiddle] = selected; }
    void SetSelectedV1(BOOL selected, BOOL set) { m_bSelected[set != 0][kStart] = selected; }
    void SetSelectedV2(BOOL selected, BOOL set) { m_bSelected[set != 0][kEnd] = selected; }
    BOOL IsSelected(BOOL set) const { return m_bSelected[set != 0][kWhole]; }
    BOOL IsSelectedMid(BOOL set) const { return m_bSelected[set != 0][kMiddle]; }
    BOOL IsSelectedV1(BOOL set) const { return m_bSelected[set != 0][kStart]; }
    BOOL IsSelectedV2(BOOL set) const { return m_bSelected[set != 0][kEnd]; }

    /// Adds the whole move steps in `drag` to the linked numbers, and returns what is left of it.
    /// An axis without a link leaves 0; one with the step 0 leaves everything.
    CDPoint MoveValue(CDPoint drag);

    // ---- Fields ----

    /// The drag step on each axis, in millimetres: `MoveValue` passes a drag on to the linked
    /// numbers in whole steps of it.
    CDPoint m_xyMoveStep{100, 100};
    /// The version last stored or loaded.
    long m_nVersion = 0;

    CVector m_v1;
    CVector m_v2;
    /// Whether the end's x offset from the start is held in skewed measure.
    BOOL m_bSkew = FALSE;
    /// 90 is square.
    double m_dSkewAngle = 90;

    /// The dimension expressions, or empty. `SetCover` keeps its tag in `m_strHor`.
    CString m_strHor;
    CString m_strVer;
    /// The name by which outlines find the element.
    CString m_strInfo;
    CString m_strExtra;
    /// -1 for none.
    long m_nID = -1;

    // The extras and the stored centre are the host's: the library only carries them along.
    double m_dExtra[3] = {};
    BOOL m_bExtra = FALSE;
    long m_nExtra1 = -1;
    long m_nExtra2 = -1;
    long m_nExtra3 = 0;
    long m_nExtra4 = 0;
    long m_nExtra5 = 0;
    BOOL m_bSelected[2][4] = {};
    CVector m_vExtra1;
    CVector m_vExtra2;
    CDPoint m_xyRCenter;
    /// Not owned.
    CLineInfo* m_pLine = nullptr;
    long m_nExtra6 = 0;

    /// The host's numbers that a drag changes, or NULL. Not owned; copies share them.
    double* m_pMoveX = nullptr;
    double* m_pMoveY = nullptr;
    /// Whether a drag changes that number in the opposite sense.
    BOOL m_bMoveInvX = FALSE;
    BOOL m_bMoveInvY = FALSE;

private:
    enum SelectionFlag { kWhole, kMiddle, kStart, kEnd };

    static double dPickBox;
};

/// Arrays archive an element in its light form: the ends and three texts, with no version.
template <>
struct underspan::ArrayElementForm<CTwinVector> {
    static constexpr std::size_t kLeastBytes = 6 * sizeof(double) + 3;
    static void Exchange(CArchive& ar, CTwinVector& element) {
        underspan::Exchange(ar, element.m_v1, element.m_v2, element.m_strHor, element.m_strVer,
                            element.m_strInfo);
    }
};
