/*
 * The segment-arc and arc-arc searches first intersect the unbounded line or the full circles,
 * then drop the candidates that fall outside the segment or the sweeps. Survivors are packed to
 * the front, so a count of 1 can be read as `hit1`. The outputs serve as working storage there and
 * may hold rejected candidates when the count is 0. The ray tests sort one crossing by the sign of
 * a dot product, and the polyline searches keep the best over the edges. The last two functions
 * build tangent points out from a crossing.
 */
#include "underspan/base_extras/geometry/intersections.h"

#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/intersections.h"

using namespace underspan;

namespace {

// Compares the direction from the centre and not the distance, so the point must already lie on
// the arc's circle.
bool IsOnArc(CDPoint point, CDPoint centre, double start, double end) {
    return IsAngleInRange(RadiansAbout(centre, point), start, end, kSweepTolerance);
}

BOOL NearestCrossingWithPolyline(CDPoint from, CDPoint to, const CDPoint* points, int count,
                                 CDPoint& hit) {
    bool found = false;
    double nearest = 0;
    for (int i = 0; i + 1 < count; ++i) {
        CDPoint crossing;
        if (!GetXyMatchSegAndSeg(points[i], points[i + 1], from, to, crossing,
                                 kSegmentHitTolerance)) {
            continue;
        }
        const double distance = Distance(to, crossing);
        // The strict comparison keeps the earlier edge on a tie, as when the crossing is a vertex
        // shared by two edges.
        if (!found || distance < nearest) {
            hit = crossing;
            nearest = distance;
        }
        found = true;
    }
    return found;
}

}  // namespace

int GetXyMatchSegAndArc(CDPoint from, CDPoint to, CDPoint centre, double radius, double start,
                        double end, CDPoint& hit1, CDPoint& hit2) {
    if (from == to) return 0;
    const long found =
        GetXyMatchLineAndCircle(from, Direction(from, to), centre, radius, hit1, hit2);
    if (found == 0) return 0;

    int count = 0;
    if (!LiesBetween(hit1, from, to)) {
        hit1 = CDPoint();
    } else if (IsOnArc(hit1, centre, start, end)) {
        count = 1;
    }
    if (found == 2) {
        if (!LiesBetween(hit2, from, to)) {
            // The count rises only once `hit2` has passed both tests, and reaching 1 here means
            // `hit1` failed. For the segment (-2, 0) to (2, 0), the unit circle about the origin
            // and the sweep pi/2 to 3pi/2, `hit1` = (1, 0) is off the arc and `hit2` = (-1, 0) is
            // on it, so both outputs end as (-1, 0) with a count of 1.
            hit2 = CDPoint();
        } else if (IsOnArc(hit2, centre, start, end) && ++count == 1) {
            hit1 = hit2;
        }
    }
    return count;
}

int GetXyMatchArcAndArc(CDPoint centre1, double radius1, double start1, double end1,
                        CDPoint centre2, double radius2, double start2, double end2, CDPoint& hit1,
                        CDPoint& hit2) {
    const long found = GetXyMatchCircleAndCircle(centre1, radius1, centre2, radius2, hit1, hit2);
    if (found == 0) return 0;
    const auto isOnBoth = [&](CDPoint point) {
        return IsOnArc(point, centre1, start1, end1) && IsOnArc(point, centre2, start2, end2);
    };
    int count = isOnBoth(hit1) ? 1 : 0;
    // The copy must come before `hit2` is cleared below, or a lone second crossing would be lost.
    if (found == 2 && isOnBoth(hit2) && ++count == 1) hit1 = hit2;
    if (count == 1) hit2 = CDPoint();
    return count;
}

int GetXyMatchLineAndArcBy3Point(CDPoint point, CDPoint direction, CDPoint a, CDPoint middle,
                                 CDPoint b, CDPoint& hit1, CDPoint& hit2) {
    if (direction.IsZero()) return 0;
    // The radius and both sweep angles are derived from this centre, so exchanging `a` and `b`
    // selects the rest of the same circle.
    const CDPoint centre = GetXyCircleCenterBy3Point(a, middle, b);
    return GetXyMatchLineAndArc(point, direction.Unit(), centre, Distance(a, centre),
                                RadiansAbout(centre, a), RadiansAbout(centre, b), hit1, hit2);
}

BOOL GetXyMatchSegAndRay(CDPoint from, CDPoint to, CDPoint point, CDPoint direction, CDPoint& hit) {
    // The sign alone matters, so `direction` needs no unit length. A crossing at `point` itself
    // gives 0 and belongs to the backward test.
    return GetXyMatchSegAndLine(from, to, point, direction, hit) &&
           (hit - point).GetDot(direction) > 0;
}

BOOL GetXyMatchSegAndRayBack(CDPoint from, CDPoint to, CDPoint point, CDPoint direction,
                             CDPoint& hit) {
    return GetXyMatchSegAndLine(from, to, point, direction, hit) &&
           (hit - point).GetDot(direction) <= 0;
}

BOOL GetXyMatchSegAndPolyline(CDPoint from, CDPoint to, const CDPoint* points, int count,
                              CDPoint& hit) {
    return from != to && NearestCrossingWithPolyline(from, to, points, count, hit);
}

BOOL GetXyMatchSegAndPolylineEx(CDPoint from, CDPoint to, const CDPoint* points, int count,
                                CDPoint& hit) {
    return NearestCrossingWithPolyline(from, to, points, count, hit);
}

BOOL GetXyCornerTangentPoints(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& touch1,
                              CDPoint& touch2, double distance1, double distance2) {
    CDPoint corner;
    if (!GetXyMatchLineAndLine(a1, Direction(a1, a2), b1, Direction(b1, b2), corner)) return FALSE;
    // The corner may lie beyond the given points. With A through (0, 0) and (4, 0), B through (5,
    // 3) and (5, 1), and distances 2 and 1, the corner is (5, 0) and the results are (3, 0) and
    // (5, 1).
    touch1 = corner + Direction(a2, a1) * distance1;
    touch2 = corner + Direction(b2, b1) * distance2;
    return TRUE;
}

BOOL GetXyInnerTangentToCircles(CDPoint centre1, double radius1, CDPoint centre2, double radius2,
                                CDPoint& touch1, CDPoint& touch2, CDPoint& touch3,
                                CDPoint& touch4) {
    // The tangents cross between the circles, dividing the distance of the centres by the radii.
    const double spacing = Distance(centre1, centre2);
    // This equals spacing * radius1 / (radius1 + radius2). Radii 1 and 2 at spacing 9 give 4.5 /
    // 1.5 = 3 from the first centre and 6 from the second. At spacing 2.4 it gives 0.8 and 1.6,
    // inside both circles, where no tangent exists.
    const CDPoint crossing =
        centre1 +
        Direction(centre1, centre2) * ((spacing * radius1 / radius2) / (1 + radius1 / radius2));
    // `touch1` and `touch2` lie on the first circle, `touch3` and `touch4` on the second.
    const long touches1 = GetXyTangentToCircle(crossing, centre1, radius1, touch1, touch2);
    const long touches2 = GetXyTangentToCircle(crossing, centre2, radius2, touch3, touch4);
    return touches1 == 2 && touches2 == 2;
}
