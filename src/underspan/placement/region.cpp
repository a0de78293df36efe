/*
 * Holds one region in `m_region`, which the `SettingRebar` overloads fill for different shapes.
 * The shapes share size fields, so `m_nRegionKind` decides how those are to be read, and an
 * overload writes just what its shape uses and leaves the rest as it was. `SaveRebar` and
 * `LoadRebar` copy the region to and from a single set of saved members, while `OffsetRebar`
 * replaces it with a grown one. Radius and cover settings go to `m_shift`, which saving and
 * loading do not touch.
 */
#include "underspan/geometry/rounding.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr int kWorkingDecimals = 5;

}  // namespace

// One list of pairs serves both directions, so a field added here is saved and restored alike. A
// field left out would keep its current value through `LoadRebar`.
template <class Pass>
void CRebarPlacing::PairRegionWithSaved(Pass pass) {
    pass(m_region.m_nRegionKind, m_nRegionKindSave);
    pass(m_region.m_xyLineEnd, m_xyLineEndSave);
    pass(m_region.m_xyOrigin, m_xyOriginSave);
    pass(m_region.m_xyCenter, m_xyCenterSave);
    pass(m_region.m_dAngleStart, m_dAngleStartSave);
    pass(m_region.m_dAngleSweep, m_dAngleSweepSave);
    pass(m_region.m_dR1, m_dR1Save);
    pass(m_region.m_dB1, m_dB1Save);
    pass(m_region.m_dH1, m_dH1Save);
    pass(m_region.m_dR2, m_dR2Save);
    pass(m_region.m_dB2, m_dB2Save);
    pass(m_region.m_dH2, m_dH2Save);
}

// There is one saved slot: a second save overwrites the first, so saves do not nest.
void CRebarPlacing::SaveRebar() {
    PairRegionWithSaved([](const auto& field, auto& saved) { saved = field; });
}

void CRebarPlacing::LoadRebar() {
    PairRegionWithSaved([](auto& field, const auto& saved) { field = saved; });
}

long CRebarPlacing::SettingRebar(CDPoint from, CDPoint to) {
    m_region.m_xyOrigin = from;
    m_region.m_xyLineEnd = to;
    return m_region.m_nRegionKind = kLineRegion;
}

long CRebarPlacing::SettingRebar(CDPoint centre, double radius, double straight, double startAngle,
                                 double halfSweep) {
    // Sets the kind to circle on the way, so the sector kind has to be assigned after this call.
    SettingRebar(centre, radius);
    m_region.m_dH1 = straight;
    m_region.m_dAngleStart = startAngle;
    // The field receives the half sweep as passed, not the full angle.
    m_region.m_dAngleSweep = halfSweep;
    return m_region.m_nRegionKind = kSectorRegion;
}

long CRebarPlacing::SettingRebar(CDPoint centre, double radius) {
    m_region.m_xyCenter = centre;
    m_region.m_dR1 = radius;
    return m_region.m_nRegionKind = kCircleRegion;
}

long CRebarPlacing::SettingRebar(CDPoint corner, double width, double height) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes. A width
    // of 0 gives `kNoRegion` and leaves the earlier origin and sizes in place.
    if (!(width > 0 && height > 0)) return m_region.m_nRegionKind = kNoRegion;
    m_region.m_xyOrigin = corner;
    m_region.m_dB1 = width;
    m_region.m_dH1 = height;
    return m_region.m_nRegionKind = kRectangleRegion;
}

long CRebarPlacing::SettingRebar(CDPoint origin, double width, double height, double radius) {
    m_region.m_xyOrigin = origin;
    m_region.m_dB1 = width;
    m_region.m_dH1 = height;
    m_region.m_dR1 = radius;
    return m_region.m_nRegionKind = kRoundedRegion;
}

long CRebarPlacing::SettingRebar(CDPoint origin, double width, double height, double radius,
                                 double holeWidth, double holeHeight, double holeRadius) {
    SettingRebar(origin, width, height, radius);
    m_region.m_dB2 = holeWidth;
    m_region.m_dH2 = holeHeight;
    m_region.m_dR2 = holeRadius;
    return m_region.m_nRegionKind = kHollowRegion;
}

void CRebarPlacing::SettingRadius(double radius, BOOL apply, BOOL toLeft) {
    m_shift.m_dRadius = radius;
    m_shift.m_bApplyRadius = apply;
    m_shift.m_bLeftSide = toLeft;
}

void CRebarPlacing::SettingCover(double cover, BOOL apply, BOOL toLeft) {
    SettingCover(cover, cover, apply, toLeft);
}

void CRebarPlacing::SettingCover(double coverX, double coverY, BOOL apply, BOOL toLeft) {
    m_shift.m_dCover1 = coverX;
    m_shift.m_dCover2 = coverY;
    m_shift.m_bApplyCover = apply;
    m_shift.m_bCoverLeft = toLeft;
}

BOOL CRebarPlacing::OffsetRebar(double distance) {
    // Growth builds on the current region, so a second call starts from the first one's result.
    // Save beforehand if the ungrown region is needed again.
    m_region = m_region.Grown(distance);
    return HasRegion();
}

BOOL CRebarPlacing::OffsetRebar(double dx, double dy) {
    m_region = m_region.Grown(dx, dy);
    return HasRegion();
}

CDPoint CRebarPlacing::GetXyRebarCenter() const {
    return HasRegion() ? m_region.Outer().Centre() : CDPoint();
}

// Copies the raw fields whatever the kind. After a sector is set, for instance, `height` receives
// its straight length.
void CRebarPlacing::GetRebarJewon(double& width, double& height, double& radius, double& holeWidth,
                                  double& holeHeight, double& holeRadius) const {
    width = m_region.m_dB1;
    height = m_region.m_dH1;
    radius = m_region.m_dR1;
    holeWidth = m_region.m_dB2;
    holeHeight = m_region.m_dH2;
    holeRadius = m_region.m_dR2;
}

// A point level with `base` belongs to both sides of that axis. With base (0, 0), the point (5, 0)
// gives a column of the two right quadrants and a row of all four, so it matches upper right or
// lower right; the base point itself matches any quadrant asked for.
BOOL CRebarPlacing::IsIncludeArea(CDPoint point, CDPoint base, DWORD quadrants) {
    DWORD column = 0;
    if (point.x >= base.x) column |= kUpperRight | kLowerRight;
    if (point.x <= base.x) column |= kUpperLeft | kLowerLeft;
    DWORD row = 0;
    if (point.y >= base.y) row |= kUpperLeft | kUpperRight;
    if (point.y <= base.y) row |= kLowerLeft | kLowerRight;
    return (column & row & quadrants) != 0;
}

void CRebarPlacing::ApplyCorrectLevelToDouble(double& value) {
    value = Round(value, kWorkingDecimals);
}

void CRebarPlacing::ApplyCorrectLevelToPoint(CDPoint& point) {
    point = Round(point, kWorkingDecimals);
}

void CRebarPlacing::ApplyCorrectLevelToPoint(CVector& vector) {
    // The cast selects the `CDPoint` overload; without it this function would call itself without
    // end.
    ApplyCorrectLevelToPoint(static_cast<CDPoint&>(vector));
}
