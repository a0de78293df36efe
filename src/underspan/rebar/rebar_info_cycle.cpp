/*
 * Copies, archives, measures and picks a drawn bar. The work rests on the rule that a middle or
 * extension point at exactly (0, 0) is unset: `ExtentOf` and `DrawnCornersOf` both skip such
 * points, while the start and the end count wherever they are. Picking walks the corners pair by
 * pair and leaves its answer in `m_bSelect`, the one field that copying, resetting and archiving
 * pass over.
 */
#include "underspan/rebar/rebar_info_cycle.h"

#include <algorithm>

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 15;
/// Before this version the extension had no bend of its own, and shared the middle one.
constexpr long kOwnExtensionBend = 11;

constexpr long kFirstWall = 3;
constexpr long kSecondWall = 4;

// Has no neutral starting value, so it must be seeded with a real coordinate before `Include` is
// called.
struct Extent {
    void Include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    double low, high;
};

Extent ExtentOf(const CRebarInfoCycle& bar, double CDPoint::*axis, bool withExtension) {
    Extent extent{bar.m_xyStt.*axis, bar.m_xyStt.*axis};
    extent.Include(bar.m_xyEnd.*axis);
    const auto includeSet = [&](std::initializer_list<CDPoint> points) {
        for (const CDPoint& point : points) {
            if (!point.IsZero()) extent.Include(point.*axis);
        }
    };
    includeSet({bar.m_xyMid1, bar.m_xyMid2});
    if (withExtension) includeSet({bar.m_xyExt1, bar.m_xyExt2});
    return extent;
}

/// A segment misses a square just when one of three lines parts them: a horizontal, a vertical,
/// or its own. Touching counts.
bool TouchesSquare(CDPoint from, CDPoint to, CDPoint centre, double halfSide) {
    const auto overlaps = [&](double CDPoint::*axis) {
        const auto [low, high] = std::minmax(from.*axis, to.*axis);
        return low <= centre.*axis + halfSide && high >= centre.*axis - halfSide;
    };
    const CDPoint along = to - from;
    // The cross product is the distance of the centre from the line times the segment's length, so
    // the square's reach is scaled by that length too and nothing is divided. From (0, 0) to (100,
    // 100) with the centre at (100, 0) and a half side of 50, both sides are 10000: the line just
    // touches the corner (50, 50). For a segment of no length both are 0, and the overlaps alone
    // decide.
    const double cornerReach = halfSide * (std::abs(along.x) + std::abs(along.y));
    return overlaps(&CDPoint::x) && overlaps(&CDPoint::y) &&
           std::abs(along.GetCrossProduct(centre - from)) <= cornerReach;
}

}  // namespace

// The start and the end go in without a test, so the result has at least two corners. Callers rely
// on this when they read `corners[1]` unchecked.
std::vector<CDPoint> underspan::DrawnCornersOf(const CycleBarFields& bar, bool forPicking) {
    std::vector<CDPoint> corners{bar.m_xyStt};
    const auto addSet = [&](std::initializer_list<CDPoint> points) {
        for (const CDPoint& point : points) {
            if (!point.IsZero()) corners.push_back(point);
        }
    };
    addSet({bar.m_xyMid1, bar.m_xyMid2});
    if (forPicking) addSet({bar.m_xyMid3, bar.m_xyMid4});
    corners.push_back(bar.m_xyEnd);
    return corners;
}

double CRebarInfoCycle::dPickBox = 50;

CRebarInfoCycle::CRebarInfoCycle(long nPosStt, long nPosEnd, long nIdxStt, long nIdxEnd,
                                 BOOL bPosFlag) {
    SetPos(nPosStt, nPosEnd, nIdxStt, nIdxEnd, bPosFlag);
}

CRebarInfoCycle& CRebarInfoCycle::operator=(const CRebarInfoCycle& other) {
    // Assigns the data base alone, which is what leaves `m_bSelect` as it was.
    CycleBarFields::operator=(other);
    return *this;
}

void CRebarInfoCycle::InitInfoCycle() { *this = CRebarInfoCycle(); }

void CRebarInfoCycle::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    // The sequence of these calls is the archive layout. Later fields were slotted in between
    // older ones, so the version numbers do not rise down the list, and moving a line would
    // misread stored bars.
    fields(m_dTag, m_dLengthFactor, m_nPosStt, m_nPosEnd, m_xyStt, m_xyMid1, m_xyMid2);
    fields.Since(15)(m_xyMid3, m_xyMid4);
    fields(m_xyEnd);
    fields.Since(1)(m_xyCen, m_bStraightMid);
    fields.Since(kOwnExtensionBend)(m_bStraightExt);
    fields(m_dRadMid);
    fields.Since(kOwnExtensionBend)(m_dRadExt);
    fields(m_bPosFlag, m_sTag1, m_sTag2);
    fields.Since(10)(m_sTag3);
    fields.Since(13)(m_bTag3, m_bTag4, m_bExist);
    fields.Since(14)(m_dAngleSkew, m_bSkewMultiply, m_bSkewDivide);
    fields.Since(2)(m_xyExt1, m_xyExt2, m_xyExt3);
    fields.Since(9)(m_bUseExt1, m_bUseExt2, m_bExtBend);
    fields.Since(12)(m_bReverseMid, m_bReverseExt);
    fields.Since(3)(m_nTag1, m_nTag2, m_bTag1);
    fields.Since(4)(m_bExtended);
    fields.Since(5)(m_bTag2);
    fields.Since(6)(m_nIdxStt, m_nIdxEnd, m_nTag3);
    fields.Since(7)(m_bUseTvArr, m_tvArrRebar);
    fields.Since(8)(m_nTag4);

    // Must follow all the reads, because both extension flags come after the radii in the archive.
    // A version 10 bar with a bent extension thus gets the middle bend's radius and straightness
    // for it.
    if (fields.Version() < kOwnExtensionBend && m_bUseExt1 && m_bExtBend) {
        m_bStraightExt = m_bStraightMid;
        m_dRadExt = m_dRadMid;
    }
}

void CRebarInfoCycle::SetPos(long nPosStt, long nPosEnd, long nIdxStt, long nIdxEnd,
                             BOOL bPosFlag) {
    m_nPosStt = nPosStt;
    m_nPosEnd = nPosEnd;
    m_nIdxStt = nIdxStt;
    m_nIdxEnd = nIdxEnd;
    m_bPosFlag = bPosFlag;
}

BOOL CRebarInfoCycle::IsWallPosRebar(BOOL bPos3) const {
    // Position codes are compared at both ends, so the direction in which the bar was entered does
    // not matter.
    const auto endsAt = [this](long wall) { return m_nPosStt == wall || m_nPosEnd == wall; };
    if (m_bExtended) return endsAt(kFirstWall) || endsAt(kSecondWall);
    return endsAt(bPos3 ? kFirstWall : kSecondWall);
}

BOOL CRebarInfoCycle::IsExtendedRebar() const {
    // Two set points are enough even when the flag is off; with one or none, the flag decides.
    return !m_xyExt1.IsZero() && !m_xyExt2.IsZero() ? TRUE : m_bExtended;
}

double CRebarInfoCycle::GetMinX() const { return ExtentOf(*this, &CDPoint::x, m_bExtended).low; }
double CRebarInfoCycle::GetMaxX() const { return ExtentOf(*this, &CDPoint::x, m_bExtended).high; }
double CRebarInfoCycle::GetMinY() const { return ExtentOf(*this, &CDPoint::y, true).low; }
double CRebarInfoCycle::GetMaxY() const { return ExtentOf(*this, &CDPoint::y, true).high; }

BOOL CRebarInfoCycle::IsSelect(CDPoint xy) {
    const std::vector<CDPoint> corners = DrawnCornersOf(*this, true);
    // Tests each pair of neighbouring corners and stops at the first stretch that touches. Without
    // a hit the iterator is the end, which also clears an earlier selection.
    const auto touched = std::ranges::adjacent_find(
        corners, [&](CDPoint from, CDPoint to) { return TouchesSquare(from, to, xy, dPickBox); });
    return m_bSelect = touched != corners.end();
}
