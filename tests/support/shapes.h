/// Builders and matchers for geometry.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/printers.h"
#include "underspan/geometry/geometry.h"
#include "underspan/outline/outline.h"
#include "underspan/platform/platform.h"

namespace underspan::test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// `EXPECT_TRUE(Near(actual, {3, 4}))`.
inline testing::AssertionResult Near(CDPoint actual, CDPoint expected, double tolerance = 1e-9) {
    if (AlmostEqual(actual, expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not near " << testing::PrintToString(expected);
}

/// The same, point by point.
inline testing::AssertionResult AllNear(const CDPointArray& actual,
                                        const std::vector<CDPoint>& expected,
                                        double tolerance = 1e-9) {
    const auto close = [&](CDPoint a, CDPoint b) { return AlmostEqual(a, b, tolerance); };
    if (std::ranges::equal(actual, expected, close)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(std::vector<CDPoint>(actual.begin(), actual.end()))
           << " is not near " << testing::PrintToString(expected);
}

/// The arc of at most half a turn; a positive radius runs counter-clockwise.
inline CTwinVector ShortArc(CDPoint from, CDPoint to, double signedRadius) {
    return {from, to, signedRadius > 0 ? kArcCentreLeft : kArcCentreRight, signedRadius};
}

/// Straight elements through the points.
inline CTwinVectorArray OpenPath(const std::vector<CDPoint>& points) {
    CTwinVectorArray path;
    for (std::size_t i = 1; i < points.size(); ++i) path.Add(Segment(points[i - 1], points[i]));
    return path;
}

/// The same, and back to the first.
inline CTwinVectorArray ClosedPath(const std::vector<CDPoint>& corners) {
    CTwinVectorArray path = OpenPath(corners);
    path.Close("");
    return path;
}

/// Counter-clockwise from the lower left corner.
inline CTwinVectorArray Box(double left, double bottom, double right, double top) {
    return ClosedPath({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

/// An L in the corner of the first quadrant, counter-clockwise.
inline CTwinVectorArray LShape(double size, double leg) {
    return ClosedPath({{0, 0}, {size, 0}, {size, leg}, {leg, leg}, {leg, size}, {0, size}});
}

/// 900 wide and 800 high, with a notch from above that leaves legs and a base of 300.
inline CTwinVectorArray UShape() {
    return ClosedPath(
        {{0, 0}, {900, 0}, {900, 800}, {600, 800}, {600, 300}, {300, 300}, {300, 800}, {0, 800}});
}

/// Two halves, counter-clockwise from the rightmost point.
inline CTwinVectorArray Circle(CDPoint centre, double radius) {
    const CDPoint right = centre + CDPoint(radius, 0);
    const CDPoint left = centre - CDPoint(radius, 0);
    return {ShortArc(right, left, radius), ShortArc(left, right, radius)};
}

/// The start and the end of every element.
inline CDPointArray Ends(const CTwinVectorArray& outline) {
    CDPointArray ends;
    outline.GetToPointArray(ends);
    return ends;
}

/// Whether every element starts where the one before it ends.
inline bool IsChained(const CTwinVectorArray& path, double tolerance = kChainTolerance) {
    const auto isGap = [&](const CTwinVector& before, const CTwinVector& after) {
        return !AlmostEqual(EndOf(before), StartOf(after), tolerance);
    };
    return std::adjacent_find(path.begin(), path.end(), isGap) == path.end();
}

}  // namespace underspan::test
