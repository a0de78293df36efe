#include "underspan/geometry/angles.h"

#include "underspan/geometry/compare.h"

using namespace underspan;

namespace {

double WithinOneTurn(double angle, double turn) {
    // Stepping is exact enough for a few turns, but would never end for a huge angle.
    constexpr double kMostTurnsStepped = 1024;
    if (!(std::abs(angle) <= kMostTurnsStepped * turn)) angle = std::fmod(angle, turn);
    while (angle >= turn) angle -= turn;
    while (angle < 0) angle += turn;
    return angle;
}

}  // namespace

bool underspan::AreParallelDirections(const CDPoint& first, const CDPoint& second,
                                      double toleranceDegrees) {
    const CDPoint relative = first.GetRelativeAngle(second);
    // A sine this far from 0 puts the angle over 5e-5 degrees from a half turn, more than the arc
    // cosine below can be out, so small tolerances need not take it. NaN goes on to the full test.
    constexpr double kClearSine = 1e-6;
    constexpr double kLargestQuickTolerance = 1e-5;
    if (toleranceDegrees <= kLargestQuickTolerance &&
        std::abs(relative.y) > kClearSine * (std::abs(relative.x) + std::abs(relative.y))) {
        return false;
    }
    const double angle = relative.GetAngleDegree();
    return AlmostEqual(angle, 0, toleranceDegrees) || AlmostEqual(angle, 180, toleranceDegrees) ||
           AlmostEqual(angle, 360, toleranceDegrees);
}

double GetNormalizedRadian(double radians) { return WithinOneTurn(radians, kTwoPi); }

double GetNormalizedDegree(double degrees) { return WithinOneTurn(degrees, 360); }

double GetNormalizedAngle(double angle, BOOL inRadians) {
    const double turn = inRadians ? kTwoPi : 360;
    const double wholeTurns = std::trunc(std::abs(angle) / turn);
    if (angle > turn) return angle - wholeTurns * turn;
    if (angle < 0) return angle + (wholeTurns + 1) * turn;
    return angle;
}

BOOL IsAngleInRange(double angle, double start, double end, double tolerance) {
    if (std::abs(angle - start) <= tolerance || std::abs(angle - end) <= tolerance) return TRUE;
    if (std::abs(end - start - kTwoPi) <= tolerance) return std::isfinite(angle);

    const CDPoint startDirection = ToDPointFromRadian(start);
    const auto turnFromStart = [&](double radians) {
        return startDirection.GetRelativeAngle(ToDPointFromRadian(radians)).GetAngleRadian();
    };
    return turnFromStart(angle) <= turnFromStart(end);
}

double GetAngleAtCenter(const CDPoint& from, const CDPoint& centre, const CDPoint& to) {
    const double angle = (from - centre).GetRelativeAngle(to - centre).GetAngleRadian();
    return angle > kPi ? angle - kTwoPi : angle;
}

bool DegreeSpan::Contains(double degrees) const {
    double low = start;
    double high = end;
    if (low >= 360 && high >= 360) {
        low -= 360;
        high -= 360;
    }
    if (degrees > 360) degrees -= 360;
    for (double* angle : {&low, &high, &degrees}) {
        if (*angle < 0) *angle += 360;
    }
    if (high < low) {  // The span passes through 0.
        high += 360;
        degrees += 360;
        if (degrees > 360) degrees -= 360;
    }
    if (low <= degrees && degrees <= high) return true;

    degrees += 360;
    if (degrees > 360 && low < 360 && high < 360) degrees -= 360;
    return low <= degrees && degrees <= high;
}
