/// Tests on directions and segments that the geometry of this folder shares.
#pragma once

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

}  // namespace underspan
