/// Tests on directions and segments that the geometry of this folder shares.
#pragma once

#include <algorithm>
#include <cmath>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/vector.h"

namespace underspan {

/// The sine up to which two directions differ by rounding alone.
inline constexpr double kParallelSine = 1e-12;

/// Whether two directions of any length point the same or opposite ways. Zero is parallel to all.
inline bool AreParallel(const CVector& a, const CVector& b, double sine = kParallelSine) {
    return a.GetCrossProduct(b).GetLength() <= sine * a.GetLength() * b.GetLength();
}

/// The unit vector along a × b; zero for parallel directions, whose product is only noise.
inline CVector CommonNormal(const CVector& a, const CVector& b, double sine = kParallelSine) {
    return AreParallel(a, b, sine) ? CVector() : a.GetCrossProduct(b).Unit();
}

/// `Direction` also where the squared distance leaves the range of doubles, between points more
/// than some 1e154 or less than some 1e-154 apart: the difference is scaled to its larger
/// coordinate before it is squared. Wherever the square stays a normal double the result is
/// `Direction`'s to the last bit. Points that are not finite give what `Direction` gives.
inline CDPoint DirectionAtAnyScale(const CDPoint& from, const CDPoint& to) {
    CDPoint difference = to - from;
    if (!IsFinite(difference)) {
        // Finite points further apart than the largest double are half as far apart in halves.
        const CDPoint halved = to * 0.5 - from * 0.5;
        if (!IsFinite(halved)) return difference.Unit();
        difference = halved;
    }
    if (std::isnormal(difference.GetDot(difference)) || difference.IsZero()) {
        return difference.Unit();
    }
    const double larger = std::max(std::abs(difference.x), std::abs(difference.y));
    return (difference / larger).Unit();
}

/// The angle from one direction to another in radians, up to π either way: negative when it turns
/// clockwise about `normal`, and 0 when a direction is zero.
inline double SignedAngle(const CVector& from, const CVector& to, const CVector& normal) {
    const double angle = from.GetAngleWith(to).GetAngleRadian();
    return from.GetCrossProduct(to).GetDot(normal) < 0 ? -angle : angle;
}

/// For a point on the line of a segment: negative between the ends, 0 at an end and positive
/// beyond. In square millimetres.
inline double Overshoot(const CVector& point, const CVector& start, const CVector& end) {
    return (start - point).GetDot(end - point);
}

/// How near to an edge a plan point lies on it, in millimetres.
inline constexpr double kOnEdgeTolerance = kTolerance;

/// Whether `point` lies within `kOnEdgeTolerance` of the segment from `start` to `end`.
inline bool IsOnPlanEdge(const CDPoint& point, const CDPoint& start, const CDPoint& end) {
    const CDPoint edge = end - start;
    const double squared = edge.GetDot(edge);
    const double along =
        squared == 0 ? 0 : std::clamp((point - start).GetDot(edge) / squared, 0.0, 1.0);
    return Distance(start + edge * along, point) <= kOnEdgeTolerance;
}

/// Whether the closed plan polygon of `count` corners holds `point`, its boundary included.
/// A ray runs from the point towards +x; an edge counts when exactly one of its ends lies above
/// the point and it crosses on the point's right. So a ray through a corner counts it once, and
/// an edge along the ray not at all. `cornerAt(i)` gives corner i.
template <class CornerAt>
bool PlanPolygonHolds(long count, CornerAt cornerAt, const CDPoint& point) {
    bool isInside = false;
    for (long i = 0; i < count; ++i) {
        const CDPoint start = cornerAt(i);
        const CDPoint end = cornerAt((i + 1) % count);
        if (IsOnPlanEdge(point, start, end)) return true;
        const double rise = end.y - start.y;
        if ((start.y > point.y) == (end.y > point.y)) continue;
        // The crossing lies right of the point when it lies left of an upward edge, or right of
        // a downward one.
        const double side = (end - start).GetCrossProduct(point - start);
        if (rise > 0 ? side > 0 : side < 0) isInside = !isInside;
    }
    return isInside;
}

}  // namespace underspan
