#pragma once

#include <cmath>

#include "underspan/platform/archive.h"

/// A point of the plane, in millimetres, or a direction: as a rule the unit pair (cos, sin).
/// Directions multiply as complex numbers, which is how the library turns things.
class UNDERSPAN_API CDPoint {
public:
    constexpr CDPoint() = default;
    constexpr CDPoint(double initialX, double initialY) : x(initialX), y(initialY) {}

    constexpr CDPoint operator+(const CDPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr CDPoint operator-(const CDPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr CDPoint operator-() const { return {-x, -y}; }
    constexpr CDPoint operator*(double factor) const { return {x * factor, y * factor}; }
    /// Dividing by 0 gives (0, 0).
    constexpr CDPoint operator/(double divisor) const {
        return divisor == 0 ? CDPoint() : CDPoint(x / divisor, y / divisor);
    }
    constexpr CDPoint& operator+=(const CDPoint& other) { return *this = *this + other; }
    constexpr CDPoint& operator-=(const CDPoint& other) { return *this = *this - other; }
    constexpr CDPoint& operator*=(double factor) { return *this = *this * factor; }

    /// Exact; `ComparePoint` is the tolerant comparison.
    constexpr bool operator==(const CDPoint&) const = default;
    constexpr BOOL IsZero() const { return x == 0 && y == 0; }

    double GetLength() const { return std::sqrt(x * x + y * y); }
    constexpr double GetDot(const CDPoint& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` lies counter-clockwise of this direction.
    constexpr double GetCrossProduct(const CDPoint& other) const {
        return x * other.y - y * other.x;
    }

    /// This direction at length 1. A point of no length comes back unchanged.
    CDPoint Unit() const {
        const double length = GetLength();
        return length == 0 ? *this : *this / length;
    }

    /// Turned a quarter counter-clockwise: the left normal.
    constexpr CDPoint Rotate90() const { return {-y, x}; }
    /// Turned a quarter clockwise: the right normal.
    constexpr CDPoint RotateInv90() const { return {y, -x}; }
    /// Turned about the origin by the angle of `direction`, and scaled by its length.
    constexpr CDPoint Rotate(const CDPoint& direction) const {
        return {x * direction.x - y * direction.y, x * direction.y + y * direction.x};
    }
    /// The same about `centre`.
    constexpr CDPoint RotateAround(const CDPoint& centre, const CDPoint& direction) const {
        return centre + (*this - centre).Rotate(direction);
    }

    /// Mirrors this point in the x axis.
    constexpr void Conjugate() { y = -y; }
    constexpr CDPoint GetConjugate() const { return {x, -y}; }
    /// The direction `other` as seen from this one: turned back by this direction's angle.
    constexpr CDPoint GetRelativeAngle(const CDPoint& other) const {
        return other.Rotate(GetConjugate());
    }

    /// The angle counter-clockwise from +x, from 0 to 2π; 0 for (0, 0).
    /// A direction a hair below +x gives exactly 2π, which full circles rely on.
    double GetAngleRadian() const;
    /// The same in degrees.
    double GetAngleDegree() const;

    /// The angle as `123˚04´05.6˝`, or with `drawingCodes` as `123%%d04'05.6"`. The seconds are
    /// truncated to 1 / (10 × `scale`).
    CString GetStringAngle(long scale, BOOL drawingCodes) const;
    /// The angle as `123-04-05-6`; the last field counts 1 / (10 × `scale`) seconds.
    CString GetStringAngleByDash(long scale) const;

    double x = 0;
    double y = 0;
};

constexpr CDPoint operator*(double factor, const CDPoint& point) { return point * factor; }

inline CArchive& operator<<(CArchive& ar, const CDPoint& point) { return ar << point.x << point.y; }
inline CArchive& operator>>(CArchive& ar, CDPoint& point) { return ar >> point.x >> point.y; }

namespace underspan {

/// The distance in the plane, whatever z the arguments carry.
inline double Distance(const CDPoint& a, const CDPoint& b) { return (b - a).GetLength(); }

/// The unit direction in the plane; (0, 0) between equal points.
inline CDPoint Direction(const CDPoint& from, const CDPoint& to) { return (to - from).Unit(); }

constexpr CDPoint Midpoint(const CDPoint& a, const CDPoint& b) { return (a + b) / 2; }

}  // namespace underspan
