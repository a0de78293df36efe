/// Road alignments for tests.
#pragma once

#include "underspan/sibling_inline/routamo/line_info.h"

namespace underspan::test {

/// Straight 50 m, clothoid 40 m, an arc of radius 200 m, clothoid 40 m and straight 50 m, from the
/// origin along +x. The stations start at 1 km, so the arc starts at 1,090,000.
inline CLineInfoApp CurvedRoad(long turn, double arcLength = 100'000) {
    CLineInfoApp road;
    road.SetStart({0, 0}, {1, 0}, 1'000'000);
    road.AddStraight(50'000);
    road.AddCurve(40'000, 200'000, arcLength, 40'000, turn);
    road.AddStraight(50'000);
    return road;
}

/// The arc length that makes `CurvedRoad` a loop of 270 degrees.
inline constexpr double kLoopLength = 200'000 * 1.5 * kPi;

}  // namespace underspan::test
