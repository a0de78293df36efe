/// Comparison within an absolute tolerance. Nothing compares true with NaN.
#pragma once

#include <cmath>
#include <string_view>
#include <utility>

#include "underspan/geometry/point.h"

namespace underspan {

/// The tolerance of dimensions, in millimetres.
inline constexpr double kTolerance = 1e-5;
/// The gap across which outline elements still join, in millimetres.
inline constexpr double kChainTolerance = 0.001;

inline bool AlmostEqual(double a, double b, double tolerance = kTolerance) {
    return std::abs(a - b) <= tolerance;
}
/// Both coordinates, each within the tolerance.
inline bool AlmostEqual(const CDPoint& a, const CDPoint& b, double tolerance = kTolerance) {
    return AlmostEqual(a.x, b.x, tolerance) && AlmostEqual(a.y, b.y, tolerance);
}

constexpr bool ClearlyGreater(double a, double b, double tolerance = kTolerance) {
    return a - b > tolerance;
}
constexpr bool ClearlyLess(double a, double b, double tolerance = kTolerance) {
    return b - a > tolerance;
}
constexpr bool AtMost(double a, double b, double tolerance = kTolerance) {
    return a - b <= tolerance;
}
constexpr bool AtLeast(double a, double b, double tolerance = kTolerance) {
    return b - a <= tolerance;
}

}  // namespace underspan

/// TRUE when any relation that `relation` names holds: "=" within the tolerance, ">" or "<" by
/// more than it. So "<=" and ">=" work as expected; other characters are ignored.
inline BOOL Compare(double a, double b, std::string_view relation, double tolerance) {
    const auto names = [&](char sign) { return relation.find(sign) != relation.npos; };
    return (names('=') && underspan::AlmostEqual(a, b, tolerance)) ||
           (names('>') && underspan::ClearlyGreater(a, b, tolerance)) ||
           (names('<') && underspan::ClearlyLess(a, b, tolerance));
}

/// `Compare` for x and for y; both must hold.
inline BOOL ComparePoint(CDPoint a, CDPoint b, std::string_view relation, double tolerance) {
    return Compare(a.x, b.x, relation, tolerance) && Compare(a.y, b.y, relation, tolerance);
}

/// Exchanges two values through their type's assignment.
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
