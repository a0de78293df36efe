/// Where lines, segments, circles and arcs meet. Tests are exact unless a tolerance is named.
/// A line is a point and a direction of any length. Outputs stay unchanged unless said otherwise.
#pragma once

#include <cmath>
#include <optional>

#include "underspan/geometry/point.h"

namespace underspan {

/// The tolerance that the library passes to `GetXyMatchSegAndSeg`, in mm².
inline constexpr double kSegmentHitTolerance = 0.001;

/// For a point on the line through `a` and `b`: whether it lies between them, ends included.
/// The tolerance bounds the product of its distances from the two.
constexpr bool LiesBetween(const CDPoint& point, const CDPoint& a, const CDPoint& b,
                           double tolerance = 0) {
    return (a - point).GetDot(b - point) <= tolerance;
}

inline bool IsFinite(const CDPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Where two lines meet, as `GetXyMatchLineAndLine` finds it, which may not be finite. Inline for
/// the clipping loops.
inline std::optional<CDPoint> LinesMeet(CDPoint point1, CDPoint direction1, CDPoint point2,
                                        CDPoint direction2) {
    const auto ifOnLine = [](CDPoint candidate, CDPoint point, CDPoint direction) {
        const bool onLine = direction.IsZero() ? candidate == point
                                               : direction.GetCrossProduct(candidate - point) == 0;
        return onLine ? std::optional(candidate) : std::nullopt;
    };
    if (direction1.IsZero()) return ifOnLine(point1, point2, direction2);
    if (direction2.IsZero()) return ifOnLine(point2, point1, direction1);
    if (point1 == point2) return point1;
    if (direction1.GetCrossProduct(direction2) == 0) return std::nullopt;

    // The law of sines in the triangle of the two points and the hit.
    const CDPoint base = point2 - point1;
    const double across2 = direction2.GetCrossProduct(base);
    const double denominator = across2 * direction1.GetDot(base) -
                               direction1.GetCrossProduct(base) * direction2.GetDot(base);
    if (denominator == 0) return std::nullopt;
    return point1 + direction1 * (base.GetDot(base) * across2 / denominator);
}

/// `LinesMeet` where the meeting point is finite, as `GetXyMatchLineAndLine` finds it. Inline for
/// the loops that join many lines.
inline std::optional<CDPoint> FiniteLinesMeet(CDPoint point1, CDPoint direction1, CDPoint point2,
                                              CDPoint direction2) {
    const std::optional<CDPoint> meeting = LinesMeet(point1, direction1, point2, direction2);
    return meeting && IsFinite(*meeting) ? meeting : std::nullopt;
}

/// `GetXyMatchLineAndCircle` for a direction that `CDPoint::Unit` has already made a unit, as a
/// loop over many circles can do once. Inline for the clipping loops.
inline long LineMeetsCircleAlong(CDPoint point, CDPoint along, CDPoint centre, double radius,
                                 CDPoint& hit1, CDPoint& hit2) {
    if (along.IsZero()) return 0;
    const CDPoint foot = point + along * (centre - point).GetDot(along);
    const double clearance = Distance(centre, foot);
    if (!(clearance <= radius)) return 0;

    const double halfChord = std::sqrt(radius * radius - clearance * clearance);
    hit1 = foot + along * halfChord;
    hit2 = halfChord == 0 ? CDPoint() : foot - along * halfChord;
    return halfChord == 0 ? 1 : 2;
}

}  // namespace underspan

/// FALSE for parallel lines, also when they coincide, unless their two points are equal.
/// A line with a zero direction is just its point.
UNDERSPAN_API BOOL GetXyMatchLineAndLine(CDPoint point1, CDPoint direction1, CDPoint point2,
                                         CDPoint direction2, CDPoint& hit);

/// `tolerance` bounds the product of the hit's distances from a segment's ends, so it is in mm².
/// When only the segments' lines meet, the result is FALSE and `hit` is where they do.
UNDERSPAN_API BOOL GetXyMatchSegAndSeg(CDPoint from1, CDPoint to1, CDPoint from2, CDPoint to2,
                                       CDPoint& hit, double tolerance);

/// A hit within 0.00005 of an end counts. When only the segment's line meets the other, the result
/// is FALSE and `hit` is where it does.
UNDERSPAN_API BOOL GetXyMatchSegAndLine(CDPoint from, CDPoint to, CDPoint point, CDPoint direction,
                                        CDPoint& hit);

/// Returns 0, 1 or 2. `hit1` is the one farther along `direction`; a tangent sets `hit2` to (0, 0).
UNDERSPAN_API long GetXyMatchLineAndCircle(CDPoint point, CDPoint direction, CDPoint centre,
                                           double radius, CDPoint& hit1, CDPoint& hit2);

/// The arc runs counter-clockwise from `start` to `end`, in radians. A single hit is in `hit1`,
/// with `hit2` (0, 0). When the line meets only the rest of the circle, the outputs say where.
UNDERSPAN_API long GetXyMatchLineAndArc(CDPoint point, CDPoint direction, CDPoint centre,
                                        double radius, double start, double end, CDPoint& hit1,
                                        CDPoint& hit2);

/// A single hit is in `hit1`. Outputs beyond the returned count may hold hits of the whole line.
UNDERSPAN_API long GetXyMatchSegAndCircle(CDPoint from, CDPoint to, CDPoint centre, double radius,
                                          CDPoint& hit1, CDPoint& hit2);

/// `hit1` lies left of centre1→centre2 and `hit2` right; touching circles give their point in both.
/// Circles about one centre give 0.
UNDERSPAN_API long GetXyMatchCircleAndCircle(CDPoint centre1, double radius1, CDPoint centre2,
                                             double radius2, CDPoint& hit1, CDPoint& hit2);
