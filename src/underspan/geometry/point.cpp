#include "underspan/geometry/point.h"

#include "underspan/geometry/angles.h"

double CDPoint::GetAngleRadian() const {
    const double length = GetLength();
    if (length == 0) return 0;
    // A length whose square has lost digits to underflow can fall short of |x|.
    const double angle = std::acos(std::clamp(x / length, -1.0, 1.0));
    return y >= 0 ? angle : underspan::kTwoPi - angle;
}

double CDPoint::GetAngleDegree() const { return ToDegree(GetAngleRadian()); }
