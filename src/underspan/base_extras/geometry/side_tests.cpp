/*
 * Answers left, right, ahead and on-segment questions in plan, and builds points by mirroring,
 * extending and offsetting. The side questions come down to the sign of a turn through three
 * points, while the constructions work from the unit direction of a line and its quarter turn to
 * the left. The extended offsets build on GetXyExtend, so its choice between start and end holds
 * for them too.
 */
#include "underspan/base_extras/geometry/side_tests.h"

#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"

using namespace underspan;

namespace {

/// How far the side tests look along their direction, in millimetres.
constexpr double kProbeDistance = 100;
/// How near to a segment's end, in each coordinate, a point lies on it.
constexpr double kOnSegmentTolerance = 1e-5;

}  // namespace

int GetTurnSignByNormal(const CVector& p0, const CVector& p1, const CVector& p2,
                        const CVector& normal) {
    return (p1 - p0).GetCrossProduct(p2 - p1).GetDot(normal) > 0 ? 1 : -1;
}

BOOL IsRightOfLineByDir(CDPoint base, CDPoint direction, CDPoint point) {
    return GetTurnSign(base, base + direction * kProbeDistance, point) < 0;
}

BOOL IsFrontOfPointByDir(CDPoint base, CDPoint direction, CDPoint point) {
    // Walks the perpendicular towards `base` from the right of the direction, so that ahead
    // becomes the right-hand side. For base (0, 0) and direction (0, 1) the walk runs from (100,
    // 0) to the origin, and (0, 5) lies to its right.
    return GetTurnSign(base + direction.RotateInv90() * kProbeDistance, base, point) < 0;
}

BOOL IsXyOnSegment(CDPoint a, CDPoint b, CDPoint point) {
    const auto isNear = [](CDPoint p, CDPoint q) {
        return ComparePoint(p, q, "=", kOnSegmentTolerance);
    };
    // Both directions are taken backwards, which leaves their comparison unchanged. Beyond an end
    // they oppose each other. The ends go first, because a point on one of them leaves no
    // direction to compare.
    return isNear(a, point) || isNear(b, point) || isNear(Direction(point, a), Direction(b, point));
}

BOOL CheckXyByQuadrangleArea(const CVector* corners, double x, double y) {
    constexpr long kCorners = 4;
    return PlanPolygonHolds(kCorners, [&](long i) { return CDPoint(corners[i]); }, {x, y});
}

CDPoint GetXyMirrorByLine(CDPoint a, CDPoint b, CDPoint point) {
    const CDPoint along = Direction(a, b);
    const CDPoint foot = a + along * (point - a).GetDot(along);
    return point + (foot - point) * 2;
}

CDPoint GetXyExtend(CDPoint a, CDPoint b, BOOL atStart, double distance) {
    const CDPoint along = Direction(a, b);
    return atStart ? a - along * distance : b + along * distance;
}

CDPoint GetXyExtendOffset(CDPoint a, CDPoint b, BOOL atStart, double distance, BOOL toLeft,
                          double offset) {
    const CDPoint left = Direction(a, b).Rotate90() * offset;
    const CDPoint extended = GetXyExtend(a, b, atStart, distance);
    return toLeft ? extended + left : extended - left;
}

CDPoint GetXyExtendOffset(CDPoint a, CDPoint b, double startDistance, double endDistance,
                          double offset, BOOL atStart, BOOL toLeft) {
    return GetXyExtendOffset(a, b, atStart, atStart ? startDistance : endDistance, toLeft, offset);
}

CDPoint GetXyOffsetCorner(CDPoint corner, CDPoint previous, CDPoint next, double distance1,
                          double distance2) {
    const CDPoint incoming = Direction(previous, corner);
    const CDPoint outgoing = Direction(corner, next);
    const double side = (corner - previous).GetCrossProduct(next - corner) > 0 ? 1 : -1;
    // The sign turns the left normal inwards. With previous (0, 0), corner (10, 0), next (10, 10)
    // and distances 1 and 2, the legs move to y = 1 and x = 8 and meet at (8, 1).
    const CDPoint moved1 = corner + incoming.Rotate90() * (std::abs(distance1) * side);
    const CDPoint moved2 = corner + outgoing.Rotate90() * (std::abs(distance2) * side);

    // Rounding can tilt a straight run, or legs that fold back, by a hair, which sends the
    // meeting point anywhere; so legs within that hair of one line are taken as parallel.
    if (std::abs(incoming.GetCrossProduct(outgoing)) <= kParallelSine) {
        const double alignment = incoming.GetDot(outgoing);
        if (alignment > 0) {
            const bool isEven = std::abs(distance1) == std::abs(distance2);
            return isEven ? corner + incoming.RotateInv90() * std::abs(distance1) : corner;
        }
        if (alignment < 0) return corner;
    }

    CDPoint meeting;
    return GetXyMatchLineAndLine(moved1, incoming, moved2, outgoing, meeting) ? meeting : corner;
}
