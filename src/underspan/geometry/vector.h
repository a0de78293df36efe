#pragma once

#include "underspan/geometry/point.h"

/// A point with a third number: a coordinate in space, or in outlines and arc polygons an element
/// code or a radius. The members declared here use all three numbers; those inherited, and any
/// function that takes a `CDPoint`, see only x and y.
class UNDERSPAN_API CVector : public CDPoint {
public:
    CVector() = default;
    CVector(double initialX, double initialY, double initialZ = 0)
        : CDPoint(initialX, initialY), z(initialZ) {}
    CVector(const CDPoint& point, double initialZ = 0) : CDPoint(point), z(initialZ) {}
    CVector(const CVector&) = default;
    virtual ~CVector() = default;

    CVector& operator=(const CVector&) = default;
    /// Sets x and y, and keeps z.
    CVector& operator=(const CDPoint& point) {
        CDPoint::operator=(point);
        return *this;
    }

    CVector operator+(const CVector& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    CVector operator-(const CVector& other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    CVector operator-() const { return {-x, -y, -z}; }
    CVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    /// Unlike a point's, this division does not test for 0.
    CVector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    CVector& operator+=(const CVector& other) { return *this = *this + other; }
    CVector& operator-=(const CVector& other) { return *this = *this - other; }
    CVector& operator*=(double factor) { return *this = *this * factor; }

    /// Exact.
    bool operator==(const CVector& other) const {
        return x == other.x && y == other.y && z == other.z;
    }
    /// Against a point, from either side, only x and y count.
    bool operator==(const CDPoint& point) const { return CDPoint::operator==(point); }
    BOOL IsZero() const { return x == 0 && y == 0 && z == 0; }

    double GetLength() const { return std::sqrt(GetDot(*this)); }
    double GetDot(const CVector& other) const { return x * other.x + y * other.y + z * other.z; }
    CVector GetCrossProduct(const CVector& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    /// This direction at length 1. A vector of no length comes back unchanged.
    CVector Unit() const {
        const double length = GetLength();
        return length == 0 ? *this : *this / length;
    }

    /// The angle to `other` as (cos, sin), with sin >= 0; (0, 0) when either has no length.
    CDPoint GetAngleWith(const CVector& other) const {
        return CDPoint(GetDot(other), GetCrossProduct(other).GetLength()) /
               (GetLength() * other.GetLength());
    }

    /// This point turned about the line through `origin` by `angle`, the unit pair (cos, sin):
    /// counter-clockwise as seen from the tip of the axis. A zero axis or pair turns nothing.
    CVector RotateByAxis(const CVector& origin, const CVector& unitAxis,
                         const CDPoint& angle) const;
    /// `matrix`, nine numbers row by row, times this column.
    CVector Transform(const double* matrix) const;

    double z = 0;
};

inline CArchive& operator<<(CArchive& ar, const CVector& vector) {
    return ar << vector.x << vector.y << vector.z;
}
inline CArchive& operator>>(CArchive& ar, CVector& vector) {
    return ar >> vector.x >> vector.y >> vector.z;
}
