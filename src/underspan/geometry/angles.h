/// Angles. They count counter-clockwise from +x.
#pragma once

#include <numbers>

#include "underspan/geometry/point.h"

namespace underspan {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;

/// How far beyond an end of its sweep a direction still lies on an arc, in radians.
inline constexpr double kSweepTolerance = 1e-7;

/// Whether the angle from `first` to `second` is within `toleranceDegrees` of 0, 180 or 360, as
/// `GetAngleDegree` measures it; (0, 0) is parallel to any direction.
bool AreParallelDirections(const CDPoint& first, const CDPoint& second, double toleranceDegrees);

}  // namespace underspan

constexpr double ToRadian(double degrees) { return degrees * underspan::kPi / 180; }
constexpr double ToDegree(double radians) { return 57.29577951308232 * radians; }

/// The unit direction (cos, sin).
inline CDPoint ToDPointFromRadian(double radians) { return {std::cos(radians), std::sin(radians)}; }
inline CDPoint ToDPointFromDegree(double degrees) { return ToDPointFromRadian(ToRadian(degrees)); }

/// The angle brought into [0, 2π) or [0, 360) by whole turns; NaN when it is not finite.
UNDERSPAN_API double GetNormalizedRadian(double radians);
UNDERSPAN_API double GetNormalizedDegree(double degrees);

/// The angle brought into [0, 360], or [0, 2π] with `inRadians`. A full turn stays a full turn and
/// any negative multiple of one becomes one, so that a sweep survives.
UNDERSPAN_API double GetNormalizedAngle(double angle, BOOL inRadians);

/// Whether `angle` lies on the counter-clockwise sweep from `start` to `end`, or within `tolerance`
/// of either. A sweep of one full turn holds every angle. Radians.
UNDERSPAN_API BOOL IsAngleInRange(double angle, double start, double end, double tolerance);

/// The signed angle in (-π, π] that turns centre→from onto centre→to.
UNDERSPAN_API double GetAngleAtCenter(const CDPoint& from, const CDPoint& centre,
                                      const CDPoint& to);

namespace underspan {

/// The angle of the unit direction from `centre` to `point`, from 0 to a full turn.
inline double RadiansAbout(const CDPoint& centre, const CDPoint& point) {
    return Direction(centre, point).GetAngleRadian();
}
inline double DegreesAbout(const CDPoint& centre, const CDPoint& point) {
    return Direction(centre, point).GetAngleDegree();
}

/// The counter-clockwise range from `start` to `end`, in degrees.
struct DegreeSpan {
    /// The span between two angles of one turn, with its end raised so that end >= start.
    static constexpr DegreeSpan Between(double start, double end) {
        return {start, end < start ? end + 360 : end};
    }

    constexpr double Sweep() const { return end - start; }

    /// Exact, ends included. Each angle is moved by one turn at most, and 360 is not 0: it lies
    /// outside the span from 0 to 90.
    UNDERSPAN_API bool Contains(double degrees) const;

    double start = 0;
    double end = 0;
};

}  // namespace underspan
