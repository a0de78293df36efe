#include "underspan/base_extras/geometry/angles.h"

#include <algorithm>
#include <cmath>

#include "underspan/geometry/angles.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

constexpr double kLargestArcAngle = 1e6;
constexpr double kArcAngleSlack = 1e-10;

/// Brings an angle near the turn from 0 to 2π; false, with the angle 0, when it is unusable.
bool NormalizeArcAngle(double& angle) {
    if (!IsNormalDouble(angle) || std::abs(angle) > kLargestArcAngle) {
        angle = 0;
        return false;
    }
    // Whole bundles of turns first, so that no angle takes more than a few thousand steps.
    for (const double period : {628318.5307179586, 6283.185307179586}) {
        while (angle > period) angle -= period;
        while (angle < -period) angle += period;
    }
    if (angle + kArcAngleSlack < 0) {
        while (angle + kArcAngleSlack < 0) angle += kTwoPi;
    } else {
        while (angle - kArcAngleSlack >= kTwoPi) angle -= kTwoPi;
    }
    return true;
}

}  // namespace

BOOL IsNormalDouble(double value) {
    const int kind = std::fpclassify(value);
    return kind == FP_ZERO || kind == FP_NORMAL;
}

void NormalizeArcRadian(double* start, double* end) {
    if (!NormalizeArcAngle(*start) || !end || !NormalizeArcAngle(*end)) return;
    if (*start > *end) *end += kTwoPi;
}

double GetAngleEllipse(double angle, double a, double b, short toPolar) {
    NormalizeArcRadian(&angle, nullptr);
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // The same formula serves both ways with the semi-axes exchanged.
    const double along = toPolar == 0 ? b : a;
    const double across = toPolar == 0 ? a : b;
    const double halfTurnCosine =
        along * cosine / std::sqrt(along * along * cosine * cosine + across * across * sine * sine);
    const double halfTurnAngle = std::acos(std::clamp(halfTurnCosine, -1.0, 1.0));
    return angle > kPi ? kTwoPi - halfTurnAngle : halfTurnAngle;
}

CDPoint GetAngleAzimuthAndElevation(CVector direction) {
    const double elevation = ToDegree(std::asin(direction.z));
    const double planLength = std::hypot(direction.x, direction.y);
    if (planLength == 0) return {0, elevation};
    const double azimuth = ToDegree(std::acos(direction.x / planLength));
    return {direction.y < 0 ? -azimuth : azimuth, elevation};
}

double GetAngleMirrorByLine(CDPoint a, CDPoint b, double angle) {
    const CDPoint direction = ToDPointFromRadian(angle);
    const CDPoint line = Direction(a, b);
    // Turning the line by the angle from the direction to it gives line² / direction.
    return line.Rotate(direction.GetRelativeAngle(line)).GetAngleRadian();
}

void SplitByThousand(double value, long& thousands, double& rest) {
    thousands = TruncateToCount(value / 1000);
    rest = value - static_cast<double>(thousands) * 1000;
    if (value < 0) rest = -rest;
}
