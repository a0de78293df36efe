#include "underspan/geometry/intersections.h"

#include <optional>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

/// Counts those of a line's `found` circle hits that are `wanted`; a lone one ends up in `hit1`.
long KeepHits(long found, CDPoint& hit1, const CDPoint& hit2, auto wanted) {
    const bool first = found >= 1 && wanted(hit1);
    const bool second = found == 2 && wanted(hit2);
    if (second && !first) hit1 = hit2;
    return first + second;
}

}  // namespace

BOOL GetXyMatchLineAndLine(CDPoint point1, CDPoint direction1, CDPoint point2, CDPoint direction2,
                           CDPoint& hit) {
    const auto meeting = underspan::FiniteLinesMeet(point1, direction1, point2, direction2);
    if (!meeting) return FALSE;
    hit = *meeting;
    return TRUE;
}

BOOL GetXyMatchSegAndSeg(CDPoint from1, CDPoint to1, CDPoint from2, CDPoint to2, CDPoint& hit,
                         double tolerance) {
    return GetXyMatchLineAndLine(from1, Direction(from1, to1), from2, Direction(from2, to2), hit) &&
           LiesBetween(hit, from1, to1, tolerance) && LiesBetween(hit, from2, to2, tolerance);
}

BOOL GetXyMatchSegAndLine(CDPoint from, CDPoint to, CDPoint point, CDPoint direction,
                          CDPoint& hit) {
    if (!GetXyMatchLineAndLine(from, Direction(from, to), point, direction, hit)) return FALSE;
    const auto isAt = [&](CDPoint end) { return Round(Distance(hit, end), 4) == 0; };
    return LiesBetween(hit, from, to) || isAt(from) || isAt(to);
}

long GetXyMatchLineAndCircle(CDPoint point, CDPoint direction, CDPoint centre, double radius,
                             CDPoint& hit1, CDPoint& hit2) {
    return underspan::LineMeetsCircleAlong(point, direction.Unit(), centre, radius, hit1, hit2);
}

long GetXyMatchLineAndArc(CDPoint point, CDPoint direction, CDPoint centre, double radius,
                          double start, double end, CDPoint& hit1, CDPoint& hit2) {
    const long found = GetXyMatchLineAndCircle(point, direction.Unit(), centre, radius, hit1, hit2);
    const long kept = KeepHits(found, hit1, hit2, [&](CDPoint hit) {
        return IsAngleInRange(RadiansAbout(centre, hit), start, end, kSweepTolerance);
    });
    if (kept == 1) hit2 = CDPoint();
    return kept;
}

long GetXyMatchSegAndCircle(CDPoint from, CDPoint to, CDPoint centre, double radius, CDPoint& hit1,
                            CDPoint& hit2) {
    const long found =
        GetXyMatchLineAndCircle(from, Direction(from, to), centre, radius, hit1, hit2);
    return KeepHits(found, hit1, hit2, [&](CDPoint hit) { return LiesBetween(hit, from, to); });
}

long GetXyMatchCircleAndCircle(CDPoint centre1, double radius1, CDPoint centre2, double radius2,
                               CDPoint& hit1, CDPoint& hit2) {
    const double spacing = Distance(centre1, centre2);
    if (spacing == 0) return 0;
    const double toChord =
        (spacing * spacing + radius1 * radius1 - radius2 * radius2) / (2 * spacing);
    if (!(std::abs(toChord) <= radius1)) return 0;

    const double halfChord = std::sqrt(radius1 * radius1 - toChord * toChord);
    const CDPoint axis = Direction(centre1, centre2);
    const CDPoint chordMiddle = centre1 + axis * toChord;
    hit1 = chordMiddle + axis.Rotate90() * halfChord;
    hit2 = chordMiddle + axis.RotateInv90() * halfChord;
    return halfChord == 0 ? 1 : 2;
}
