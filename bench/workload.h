/// The work that both engines are given, and how one operation is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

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

/// One of `count` bars inclined by `degrees`: the level bar turned about the middle of the areas'
/// extent and made twice as long, so that it still overhangs them.
inline std::pair<CDPoint, CDPoint> SlantedBar(double degrees, long index, long count) {
    if (degrees == 0) return Bar(index, count);
    const CDPoint middle(6500, 4500);
    const auto [from, to] = Bar(index, count);
    const double radians = degrees * std::numbers::pi / 180;
    const CDPoint along(std::cos(radians), std::sin(radians));
    const CDPoint across(-along.y, along.x);
    const CDPoint centre = middle + across * (from.y - middle.y);
    const double half = Distance(from, to);
    return {centre - along * half, centre + along * half};
}

/// What that many bars should leave inside the area.
inline double InsideLength(const Area& area, long count) {
    double length = 0;
    for (long i = 0; i < count; ++i) length += area.insideAt(Bar(i, count).first.y);
    return length;
}

/// How much of the bar from `from` to `to` lies inside the boundary, found from where its line
/// crosses the edges: outside before the first crossing, and on the other side after each.
inline double InsideLengthOf(std::span<const Edge> edges, CDPoint from, CDPoint to) {
    const CDPoint along = to - from;
    std::vector<double> crossings;
    for (const Edge& edge : edges) {
        if (edge.radius == 0) {
            const CDPoint side = edge.to - edge.from;
            const double denominator = along.GetCrossProduct(side);
            if (denominator == 0) continue;
            const double onBar = (edge.from - from).GetCrossProduct(side) / denominator;
            const double onEdge = (edge.from - from).GetCrossProduct(along) / denominator;
            if (onEdge >= 0 && onEdge < 1) crossings.push_back(onBar);
            continue;
        }
        // Where the line meets the circle, kept where the arc sweeps from its start to its end.
        const CDPoint offset = from - edge.centre;
        const double a = along.GetDot(along);
        const double b = 2 * along.GetDot(offset);
        const double c = offset.GetDot(offset) - edge.radius * edge.radius;
        const double discriminant = b * b - 4 * a * c;
        if (discriminant <= 0) continue;
        const auto angleOf = [&](CDPoint point) {
            return std::atan2(point.y - edge.centre.y, point.x - edge.centre.x);
        };
        const auto turn = [](double angle) {
            return std::fmod(std::fmod(angle, 2 * std::numbers::pi) + 2 * std::numbers::pi,
                             2 * std::numbers::pi);
        };
        const double start = angleOf(edge.radius > 0 ? edge.from : edge.to);
        const double sweep = turn(angleOf(edge.radius > 0 ? edge.to : edge.from) - start);
        for (const double sign : {-1.0, 1.0}) {
            const double onBar = (-b + sign * std::sqrt(discriminant)) / (2 * a);
            if (turn(angleOf(from + along * onBar) - start) < sweep) crossings.push_back(onBar);
        }
    }
    std::ranges::sort(crossings);
    double inside = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        inside += std::max(0.0, std::min(crossings[i + 1], 1.0) - std::max(crossings[i], 0.0));
    }
    return inside * along.GetLength();
}

/// What the slanted bars should leave inside the area.
inline double SlantedInsideLength(const Area& area, double degrees, long count) {
    double length = 0;
    for (long i = 0; i < count; ++i) {
        const auto [from, to] = SlantedBar(degrees, i, count);
        length += InsideLengthOf(area.edges, from, to);
    }
    return length;
}

/// A star of `count` corners about the origin, every other one at 10,000 and the rest at random
/// radii between 5,000 and 10,000: its spikes make every bar across it cross many edges.
inline std::vector<Edge> JaggedStar(long count) {
    std::uint64_t state = 20240601;
    const auto random = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    std::vector<CDPoint> corners;
    for (long k = 0; k < count; ++k) {
        const double radius = k % 2 == 0 ? 10000 : 5000 + 5000 * random();
        const double angle = 2 * std::numbers::pi * static_cast<double>(k) / count;
        corners.push_back(CDPoint(std::cos(angle), std::sin(angle)) * radius);
    }
    std::vector<Edge> edges;
    for (long k = 0; k < count; ++k) edges.push_back({corners[k], corners[(k + 1) % count]});
    return edges;
}

/// The same star with every edge an arc that bulges by 1 from its chord, by turns out of the star
/// and into it, so that no two meet but at their ends even where the spikes are thinnest.
inline std::vector<Edge> JaggedArcStar(long count) {
    std::vector<Edge> edges = JaggedStar(count);
    constexpr double kBulge = 1;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        Edge& edge = edges[k];
        const CDPoint chord = edge.to - edge.from;
        const double halfChord = chord.GetLength() / 2;
        const double radius = (halfChord * halfChord + kBulge * kBulge) / (2 * kBulge);
        // The star runs counter-clockwise, so an arc with its centre on the left bulges out.
        const bool out = k % 2 == 0;
        const CDPoint left = CDPoint(-chord.y, chord.x) / (2 * halfChord);
        const CDPoint middle = (edge.from + edge.to) / 2;
        edge.radius = out ? radius : -radius;
        edge.centre = middle + left * ((out ? 1 : -1) * (radius - kBulge));
    }
    return edges;
}

/// A circle of `count` straight edges about the origin, of radius 10,000: a bar across it crosses
/// two of its many edges.
inline std::vector<Edge> Circle(long count) {
    std::vector<Edge> edges;
    const auto corner = [&](long k) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(k % count) / count;
        return CDPoint(std::cos(angle), std::sin(angle)) * 10000;
    };
    for (long k = 0; k < count; ++k) edges.push_back({corner(k), corner(k + 1)});
    return edges;
}

/// `count` bars in random directions across the star or the circle about the origin, or across
/// an area about `centre`, each long enough to overhang it.
inline std::vector<std::pair<CDPoint, CDPoint>> RandomBars(long count, CDPoint centre = {}) {
    std::uint64_t state = 7;
    const auto random = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    std::vector<std::pair<CDPoint, CDPoint>> bars;
    for (long i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * random();
        const CDPoint along(std::cos(angle), std::sin(angle));
        const CDPoint middle = centre + CDPoint(-along.y, along.x) * (random() - 0.5) * 16000;
        bars.push_back({middle - along * 12000, middle + along * 12000});
    }
    return bars;
}

/// A fast wrong answer is no result. `tolerance` is a share of the length, for an engine that
/// follows arcs by chords.
inline void CheckLength(benchmark::State& state, double length, double expected,
                        double tolerance = 1e-9) {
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
