/// The work that both engines are given, and how one operation is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "underspan/geometry/compare.h"

namespace underspan::bench {

/// A skewed slab with a notch in two sides, counter-clockwise.
inline constexpr CDPoint kAreaCorners[] = {{0, 0},       {4000, 0},    {4000, 1500},  {8000, 1500},
                                           {8000, 0},    {12000, 0},   {13000, 9000}, {8000, 9000},
                                           {8000, 7000}, {4000, 7000}, {4000, 9000},  {1000, 9000}};

inline constexpr double kCover = 100;

/// The ends of one of `count` level bars that overhang the area on both sides.
inline std::pair<CDPoint, CDPoint> Bar(long index, long count) {
    const double y = (4.3 + 9.0 * index) * 1000 / count;
    return {{-1000, y}, {14000, y}};
}

/// A fast wrong answer is no result: of 1,000 bars, this much lies inside.
inline void CheckInsideLength(benchmark::State& state, double length) {
    if (state.range(0) == 1000 && !AlmostEqual(length, 10'444'000, 0.01)) {
        state.SkipWithError("the pieces have the wrong length");
    }
}

/// The notches' corners cancel out, so only the four skewed ones shorten the inset.
inline void CheckInsetLength(benchmark::State& state, double length) {
    const double skewedSide = std::hypot(1000, 9000);
    const double expected = 31'000 + 2 * skewedSide - 8 * kCover * skewedSide / 9000;
    if (!AlmostEqual(length, expected)) state.SkipWithError("the inset has the wrong length");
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
