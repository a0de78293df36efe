/// One main bar of an arrangement cycle, as it is drawn in a section.
#pragma once

#include <vector>

#include "underspan/outline/twin_vector_array.h"

namespace underspan {

/// The data of a `CRebarInfoCycle`, in millimetres and degrees. A point at exactly (0, 0) is unset.
/// The tags are kept for the host.
struct UNDERSPAN_API CycleBarFields {
    long m_nTag1 = 0, m_nTag2 = 0, m_nTag3 = 0;
    long m_nPosStt = -1, m_nPosEnd = -1;  ///< Where the bar starts and ends; 3 and 4 are walls.
    long m_nIdxStt = -1, m_nIdxEnd = -1;  ///< Further indices, set with the position codes.
    long m_nTag4 = -1;

    CDPoint m_xyStt;
    CDPoint m_xyMid1, m_xyMid2;  ///< Where the middle bend starts and ends.
    CDPoint m_xyMid3, m_xyMid4;  ///< Further points of the drawn line, used only for picking.
    CDPoint m_xyEnd;
    CDPoint m_xyCen;   ///< The centre of the bends.
    CDPoint m_xyExt1;  ///< The end of the extension's bend, which starts at `m_xyEnd`.
    CDPoint m_xyExt2;  ///< The end of the extension.
    CDPoint m_xyExt3;  ///< When set, `GetLengthExt` takes that bend as a quarter circle.

    BOOL m_bUseExt1 = FALSE;  ///< The extension's stretch up to `m_xyExt1` exists.
    BOOL m_bUseExt2 = FALSE;  ///< Its stretch up to `m_xyExt2` exists.
    BOOL m_bExtBend = FALSE;  ///< It starts with a bend.
    /// The bend runs clockwise about the centre.
    BOOL m_bReverseMid = TRUE, m_bReverseExt = TRUE;
    double m_dRadMid = 0, m_dRadExt = 0;  ///< The radii of the bends; 0 or less for no arc.
    double m_dTag = 0;
    double m_dLengthFactor = 0;  ///< What `GetLength(TRUE)` multiplies by.
    BOOL m_bPosFlag = TRUE;  ///< A flag set with the position codes; the library never reads it.
    /// The bend counts with its chord although it has a radius.
    BOOL m_bStraightMid = FALSE, m_bStraightExt = FALSE;
    BOOL m_bTag1 = FALSE;
    BOOL m_bExtended = FALSE;
    BOOL m_bTag2 = FALSE;

    CTwinVectorArray m_tvArrRebar;  ///< An explicit path.
    BOOL m_bUseTvArr = FALSE;       ///< The path replaces the points for length and shape.

    CString m_sTag1, m_sTag2, m_sTag3;
    BOOL m_bTag3 = FALSE, m_bTag4 = FALSE;
    BOOL m_bExist = TRUE;  ///< The bar is in use.

    double m_dAngleSkew = 90;      ///< Strictly between 0 and 180; 90 is square.
    BOOL m_bSkewMultiply = FALSE;  ///< Set alone, the skew shortens horizontal distances.
    BOOL m_bSkewDivide = FALSE;    ///< Set alone, it lengthens them.
};

/// The points that the drawn line of a bar runs through, in order: its start, those of its middle
/// points that are set, and its end. `m_xyMid3` and `m_xyMid4` count only `forPicking`. An unset
/// point is left out rather than taken as the origin, so that no stretch runs through (0, 0).
std::vector<CDPoint> DrawnCornersOf(const CycleBarFields& bar, bool forPicking);

}  // namespace underspan

/// A start leg, a bend, an end leg and perhaps an extension with a bend of its own; or a path.
class UNDERSPAN_API CRebarInfoCycle : public CObject, public underspan::CycleBarFields {
public:
    CRebarInfoCycle() = default;
    /// A default bar with its position set as `SetPos` does.
    CRebarInfoCycle(long nPosStt, long nPosEnd, long nIdxStt, long nIdxEnd, BOOL bPosFlag);
    CRebarInfoCycle(const CRebarInfoCycle&) = default;

    /// Copies everything but `m_bSelect`.
    CRebarInfoCycle& operator=(const CRebarInfoCycle& other);
    /// Resets everything but `m_bSelect`.
    void InitInfoCycle();

    /// Version 15. Fields that an older archive lacks keep their values.
    void Serialize(CArchive& ar) override;

    // ---- Position ----

    /// Sets the five fields of those names.
    void SetPos(long nPosStt, long nPosEnd, long nIdxStt, long nIdxEnd, BOOL bPosFlag);
    /// Whether an end is at wall position 3, or at 4 without `bPos3`. For a bar with `m_bExtended`
    /// either wall will do.
    BOOL IsWallPosRebar(BOOL bPos3) const;
    /// Whether both extension points are set, or `m_bExtended` is.
    BOOL IsExtendedRebar() const;

    // ---- Lengths ----
    // The parts are rounded to whole millimetres, and are 0 when their points are unset. The legs
    // run between set points only, as the bar is drawn. An arc is a quarter circle, or with
    // `bByAngle` sweeps between its ends about `m_xyCen`.

    /// The length of the path, or the start leg, the middle bend as a quarter circle, the end leg
    /// and the extension together. Times `m_dLengthFactor` with `bFactor`.
    double GetLength(BOOL bFactor) const;
    /// From the start to the first of `m_xyMid1` and `m_xyMid2` that is set; all of a straight bar.
    double GetLengthStt() const;
    /// The middle bend from `m_xyMid1` to `m_xyMid2`, 0 unless both are set; its chord when it is
    /// no arc.
    double GetLengthMid(BOOL bByAngle) const;
    /// From the last of `m_xyMid1` and `m_xyMid2` that is set to `m_xyEnd`; 0 when neither is.
    double GetLengthEnd() const;
    /// The extension's bend alone. As an arc it ignores the skew.
    double GetLengthMidExt(BOOL bByAngle) const;
    /// The whole extension. As an arc, its bend has the radius of the middle bend and no skew.
    double GetLengthExt() const;

    /// `GetLength`, with `bFactor` times `m_dLengthFactor` once more, at a unit weight of 1.
    /// The bar knows no diameter, so the result is not in kilograms: scale it by the bar's own.
    double GetWeigth(BOOL bFactor) const;

    /// What horizontal distances are divided by: the sine of the skew, its reciprocal, or 1.
    double GetRadianForCalLength() const;
    /// The distance with its horizontal part corrected for the skew; not rounded.
    double GetLengthPtToPt(CDPoint from, CDPoint to) const;

    // ---- Extents ----
    // Over the ends, the middle bend and the extension's first two points; in x the extension
    // counts only with `m_bExtended`. Bulges and the path never count.

    double GetMinX() const;
    double GetMaxX() const;
    double GetMidX() const { return (GetMaxX() + GetMinX()) / 2; }
    double GetMinY() const;
    double GetMaxY() const;
    double GetMidY() const { return (GetMaxY() + GetMinY()) / 2; }

    // ---- Picking ----

    /// Whether the line from the start through the set middle points to the end touches the pick
    /// box, which reaches 50 each way from `xy`. The extension and the path are not picked.
    BOOL IsSelect(CDPoint xy);

    BOOL m_bSelect = FALSE;  ///< The last answer of `IsSelect`. Not archived.

private:
    static double dPickBox;
};
