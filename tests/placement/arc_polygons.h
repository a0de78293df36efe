/// Builders and matchers for arc polygons.
#pragma once

#include "support/shapes.h"

namespace underspan::test {

inline CVectorArray PolygonOf(const CTwinVectorArray& outline) {
    CVectorArray polygon;
    outline.GetToVectorArray(polygon);
    return polygon;
}

inline CVectorArray Square10() { return PolygonOf(Box(0, 0, 10, 10)); }

/// Counter-clockwise: half circles of radius 500 about (0, 0) and (2000, 0), and their tangents.
inline CVectorArray Stadium() {
    return PolygonOf({Segment({0, -500}, {2000, -500}), ShortArc({2000, -500}, {2000, 500}, 500),
                      Segment({2000, 500}, {0, 500}), ShortArc({0, 500}, {0, -500}, 500)});
}

/// Counter-clockwise: what the circles of radius 500 about (0, 300) and (0, -300) share.
inline CVectorArray Lens() {
    return PolygonOf({ShortArc({-400, 0}, {400, 0}, 500), ShortArc({400, 0}, {-400, 0}, 500)});
}

/// Vector by vector: the points within the tolerance, and so the codes and radii.
inline testing::AssertionResult SamePolygon(const CVectorArray& actual,
                                            const CVectorArray& expected, double tolerance = 1e-9) {
    const auto close = [&](const CVector& a, const CVector& b) {
        return AlmostEqual(a, b, tolerance) && AlmostEqual(a.z, b.z, tolerance);
    };
    if (std::ranges::equal(actual, expected, close)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(std::vector<CVector>(actual.begin(), actual.end()));
}

}  // namespace underspan::test
