/// The work that both engines are given, and how one operation is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <span>

#include "underspan/geometry/compare.h"

namespace underspan::bench {

/// One edge of an area: straight when `radius` is 0, else an arc of at most half a turn about
/// `centre`, counter-clockwise when `radius` is positive.
struct Edge {
    CDPoint from;
    CDPoint to;
    double radius = 0;
    CDPoint centre = {};
};

/// A counter-clockwise area, and what clipping the bench's bars to it and insetting it give, worked
/// out from its shape.
struct Area {
    std::span<const Edge> edges;
    /// How much of a level bar at height `y`, between 0 and 9000, lies inside.
    double (*insideAt)(double y);
    /// The length of the boundary offset inward by `kCover`.
    double (*insetLength)();
};

inline constexpr double kCover = 100;

/// A skewed slab with a notch in two sides.
inline constexpr Edge kNotchedEdges[] = {
    {{0, 0}, {4000, 0}},           {{4000, 0}, {4000, 1500}},    {{4000, 1500}, {8000, 1500}},
    {{8000, 1500}, {8000, 0}},     {{8000, 0}, {12000, 0}},      {{12000, 0}, {13000, 9000}},
    {{13000, 9000}, {8000, 9000}}, {{8000, 9000}, {8000, 7000}}, {{8000, 7000}, {4000, 7000}},
    {{4000, 7000}, {4000, 9000}},  {{4000, 9000}, {1000, 9000}}, {{1000, 9000}, {0, 0}},
};

inline const Area kNotched{
    kNotchedEdges,
    // The skewed sides run alike, 12,000 apart; each notch takes 4000 of the width.
    [](double y) { return y < 1500 || y > 7000 ? 8000.0 : 12000.0; },
    // The notches' corners cancel out, so only the four skewed ones shorten the inset.
    [] {
        const double skewedSide = std::hypot(1000, 9000);
        return 31'000 + 2 * skewedSide - 8 * kCover * skewedSide / 9000;
    },
};

/// A slab with rounded corners on the left, a curved end on the right and a notch from above whose
/// inner corners are filleted. Every radius is 500 but the end's, 7500 about (5000, 4500), which
/// meets the top and bottom 3000 from its apex.
inline constexpr Edge kRoundedEdges[] = {
    {{500, 0}, {11000, 0}},
    {{11000, 0}, {11000, 9000}, 7500, {5000, 4500}},
    {{11000, 9000}, {8000, 9000}},
    {{8000, 9000}, {8000, 7500}},
    {{8000, 7500}, {7500, 7000}, -500, {7500, 7500}},
    {{7500, 7000}, {4500, 7000}},
    {{4500, 7000}, {4000, 7500}, -500, {4500, 7500}},
    {{4000, 7500}, {4000, 9000}},
    {{4000, 9000}, {500, 9000}},
    {{500, 9000}, {0, 8500}, 500, {500, 8500}},
    {{0, 8500}, {0, 500}},
    {{0, 500}, {500, 0}, 500, {500, 500}},
};

inline const Area kRounded{
    kRoundedEdges,
    [](double y) {
        // Where a circle of radius r reaches at a height h from its centre.
        const auto halfChord = [](double r, double h) { return std::sqrt(r * r - h * h); };
        const double right = 5000 + halfChord(7500, y - 4500);
        double left = 0;
        if (y < 500) left = 500 - halfChord(500, 500 - y);
        if (y > 8500) left = 500 - halfChord(500, y - 8500);
        double notch = 0;
        if (y > 7000 && y < 7500) notch = 3000 + 2 * halfChord(500, 7500 - y);
        if (y >= 7500) notch = 4000;
        return right - left - notch;
    },
    [] {
        // The inset keeps the centres: the end's radius becomes 7400 and meets the inset top and
        // bottom at this x; the left corners' radii become 400 and the notch's 600.
        const double endMeetsSides = 5000 + std::sqrt(7400.0 * 7400 - 4400.0 * 4400);
        const double end = 2 * 7400 * std::asin(4400.0 / 7400);
        const double sides = (endMeetsSides - 500) + (endMeetsSides - 8100) + 8000;
        const double notch = 1400 + 3000 + 1400 + 3400;
        return sides + end + notch + 2 * (400 + 600) * std::numbers::pi / 2;
    },
};

/// The ends of one of `count` level bars that overhang either area on both sides.
inline std::pair<CDPoint, CDPoint> Bar(long index, long count) {
    const double y = (4.3 + 9.0 * index) * 1000 / count;
    return {{-1000, y}, {14000, y}};
}

/// What that many bars should leave inside the area.
inline double InsideLength(const Area& area, long count) {
    double length = 0;
    for (long i = 0; i < count; ++i) length += area.insideAt(Bar(i, count).first.y);
    return length;
}

/// A fast wrong answer is no result. `tolerance` is a share of the length, for an engine that
/// follows arcs by chords.
inline void CheckInsideLength(benchmark::State& state, const Area& area, double length,
                              double tolerance = 1e-9) {
    const double expected = InsideLength(area, state.range(0));
    if (!AlmostEqual(length, expected, tolerance * expected)) {
        state.SkipWithError("the pieces have the wrong length");
    }
}

inline void CheckInsetLength(benchmark::State& state, const Area& area, double length,
                             double tolerance = 1e-9) {
    const double expected = area.insetLength();
    if (!AlmostEqual(length, expected, tolerance * expected)) {
        state.SkipWithError("the inset has the wrong length");
    }
}

/// Clips that many outline elements, and gives the most memory that the process has held so far.
double PeakMegabytesAfterClipping(long barCount);

/// Times `operation` alone, each time on a fresh copy of `input`, and returns the last copy.
/// The benchmark must be registered with `UseManualTime`.
template <class Input>
Input TimeOnCopies(benchmark::State& state, const Input& input, auto operation) {
    using Clock = std::chrono::steady_clock;
    Input copy;
    for ([[maybe_unused]] auto iteration : state) {
        copy = input;
        const auto start = Clock::now();
        operation(copy);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return copy;
}

}  // namespace underspan::bench
