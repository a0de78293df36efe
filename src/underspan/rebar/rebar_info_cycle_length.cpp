/// The true length of a bar that is drawn in a skew section.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/rounding.h"
#include "underspan/rebar/rebar_info_cycle.h"

using namespace underspan;

namespace {

constexpr double kUnitWeight = 1.0;

double Whole(double length) { return Round(length, 0); }

double SweepDegrees(CDPoint centre, CDPoint from, CDPoint to, bool clockwise) {
    // A clockwise sweep from one end equals the opposite sweep from the other, so exchanging the
    // ends is enough.
    if (clockwise) std::swap(from, to);
    return DegreeSpan::Between((from - centre).GetAngleDegree(), (to - centre).GetAngleDegree())
        .Sweep();
}

}  // namespace

double CRebarInfoCycle::GetRadianForCalLength() const {
    // Both flags together cancel out, just as neither does. The `!` reduces each `BOOL` to true or
    // false first, so two different non-zero values still count as equal.
    if (m_dAngleSkew == 90 || !m_bSkewDivide == !m_bSkewMultiply) return 1;
    const double sine = std::sin(ToRadian(m_dAngleSkew));
    // At 30 degrees the sine is about 0.5. Since callers divide by the result, a horizontal 100
    // becomes 200 with `m_bSkewDivide` and 50 with `m_bSkewMultiply`.
    return m_bSkewDivide ? sine : 1 / sine;
}

double CRebarInfoCycle::GetLengthPtToPt(CDPoint from, CDPoint to) const {
    const CDPoint drawn = from - to;
    return CDPoint(drawn.x / GetRadianForCalLength(), drawn.y).GetLength();
}

double CRebarInfoCycle::GetLengthStt() const {
    const std::vector<CDPoint> corners = DrawnCornersOf(*this, false);
    // The second corner is the first set middle point, or the end if there is none, so a straight
    // bar gets its full length here.
    return Whole(GetLengthPtToPt(corners[0], corners[1]));
}

double CRebarInfoCycle::GetLengthMid(BOOL bByAngle) const {
    // Without both of its ends the bar is not drawn with a bend.
    if (m_xyMid1.IsZero() || m_xyMid2.IsZero()) return 0;
    const bool isArc = m_dRadMid > 0 && !m_bStraightMid;
    if (!isArc) return Whole(GetLengthPtToPt(m_xyMid2, m_xyMid1));

    // The skew corrects the whole circumference before a share is taken. Radius 100 without skew
    // gives 628.3: a quarter is 157, and a sweep of 45 degrees is 79.
    const double circumference = kTwoPi * m_dRadMid / GetRadianForCalLength();
    if (!bByAngle) return Whole(circumference / 4);
    return Whole(SweepDegrees(m_xyCen, m_xyMid1, m_xyMid2, m_bReverseMid) * circumference / 360);
}

double CRebarInfoCycle::GetLengthEnd() const {
    const std::vector<CDPoint> corners = DrawnCornersOf(*this, false);
    // A straight bar is all start leg.
    if (corners.size() == 2) return 0;
    // With more than two corners, the last but one is the last middle point that is set.
    return Whole(GetLengthPtToPt(corners[corners.size() - 2], m_xyEnd));
}

double CRebarInfoCycle::GetLengthMidExt(BOOL bByAngle) const {
    if (m_xyExt1.IsZero()) return 0;
    const bool isArc = m_dRadExt > 0 && !m_bStraightExt;
    if (!isArc) return Whole(GetLengthPtToPt(m_xyEnd, m_xyExt1));

    if (!bByAngle) return Whole(kPi * m_dRadExt / 2);
    return Whole(SweepDegrees(m_xyCen, m_xyEnd, m_xyExt1, m_bReverseExt) * m_dRadExt * kTwoPi /
                 360);
}

double CRebarInfoCycle::GetLengthExt() const {
    if (m_xyExt2.IsZero()) return 0;
    if (m_xyExt1.IsZero()) return Whole(GetLengthPtToPt(m_xyExt2, m_xyEnd));

    const bool isArc = !m_xyExt3.IsZero() && !m_bStraightMid;
    const double bend = isArc ? kPi * m_dRadMid / 2 : GetLengthPtToPt(m_xyEnd, m_xyExt1);
    // The bend is added unrounded, so the extension is rounded once, as a whole.
    return Whole(GetLengthPtToPt(m_xyExt1, m_xyExt2) + bend);
}

double CRebarInfoCycle::GetLength(BOOL bFactor) const {
    double length = 0;
    if (m_bUseTvArr) {
        for (const CTwinVector& element : m_tvArrRebar) length += element.GetLength(FALSE);
    } else {
        // `GetLengthExt` already contains the extension's bend; adding `GetLengthMidExt` would
        // count it twice. The parts arrive rounded, unlike the path's elements above.
        length = GetLengthStt() + GetLengthMid(FALSE) + GetLengthEnd() + GetLengthExt();
    }
    return bFactor ? length * m_dLengthFactor : length;
}

double CRebarInfoCycle::GetWeigth(BOOL bFactor) const {
    return GetLength(bFactor) * (bFactor ? m_dLengthFactor : 1) * kUnitWeight;
}
