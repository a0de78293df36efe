// The same work done by GEOS, as a yardstick.
#include <geos_c.h>

#include <memory>
#include <numbers>
#include <vector>

#include "workload.h"

namespace underspan::bench {
namespace {

using Geometry =
    std::unique_ptr<GEOSGeometry,
                    decltype([](GEOSGeometry* geometry) { GEOSGeom_destroy(geometry); })>;

/// GEOS follows an arc by chords, eight to a quarter turn as its own buffers do. What the chords
/// cut off the rounded area shortens its bars by 0.2 % and its inset by 0.06 %.
constexpr int kChordsPerQuarter = 8;
// Leaves room above the 0.2 % that the chords cost. It is used for the notched area too, though
// that has no arcs.
constexpr double kChordShare = 5e-3;

// The caller gets a raw pointer and must hand it to a GEOS constructor, which takes ownership of
// the sequence.
GEOSCoordSequence* Coordinates(const std::vector<CDPoint>& points) {
    GEOSCoordSequence* const sequence = GEOSCoordSeq_create(points.size(), 2);
    for (unsigned i = 0; i < points.size(); ++i) {
        GEOSCoordSeq_setXY(sequence, i, points[i].x, points[i].y);
    }
    return sequence;
}

double LengthOf(const Geometry& geometry) {
    double length = 0;
    GEOSLength(geometry.get(), &length);
    return length;
}

/// The points of the arc after its start, the last its end.
void AddArc(std::vector<CDPoint>& ring, const Edge& arc) {
    const double radius = std::abs(arc.radius);
    const auto angleOf = [&](CDPoint point) {
        return std::atan2(point.y - arc.centre.y, point.x - arc.centre.x);
    };
    const double start = angleOf(arc.from);
    // Both angles lie between minus and plus half a turn, so their difference can have the wrong
    // sign. The corner from (0, 500) to (500, 0) runs from 180 to -90 degrees: -270, which a full
    // turn corrects to 90.
    double sweep = angleOf(arc.to) - start;
    if (arc.radius > 0 && sweep < 0) sweep += 2 * std::numbers::pi;
    if (arc.radius < 0 && sweep > 0) sweep -= 2 * std::numbers::pi;
    // Rounded up, so that no chord spans more than an eighth of a quarter turn. The curved end
    // sweeps 73.74 degrees, which gives 6.55 and so 7 chords.
    const int chords =
        static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) * kChordsPerQuarter));
    for (int i = 1; i < chords; ++i) {
        const double angle = start + sweep * i / chords;
        ring.push_back(arc.centre + CDPoint(std::cos(angle), std::sin(angle)) * radius);
    }
    // The given end, not one computed from the angle, so that the next edge joins exactly and the
    // ring can close.
    ring.push_back(arc.to);
}

// Needs at least one edge, and edges that end where the first begins, because GEOS accepts only a
// ring whose last point equals its first.
Geometry Polygon(const Area& area) {
    std::vector<CDPoint> ring{area.edges.front().from};
    for (const Edge& edge : area.edges) {
        if (edge.radius == 0) {
            ring.push_back(edge.to);
        } else {
            AddArc(ring, edge);
        }
    }
    // The ring takes over the sequence and the polygon the ring, so destroying the polygon frees
    // all three.
    return Geometry(
        GEOSGeom_createPolygon(GEOSGeom_createLinearRing(Coordinates(ring)), nullptr, 0));
}

void GeosClip(benchmark::State& state, const Area& area, double degrees) {
    const Geometry polygon = Polygon(area);
    std::vector<Geometry> bars;
    for (long i = 0; i < state.range(0); ++i) {
        const auto [from, to] = SlantedBar(degrees, i, state.range(0));
        bars.emplace_back(GEOSGeom_createLineString(Coordinates({from, to})));
    }

    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Starts again each time, so that the check sees the bars of one iteration and not a
        // running sum.
        total = 0;
        for (const Geometry& bar : bars) {
            // Measuring and freeing the pieces are part of the time.
            total += LengthOf(Geometry(GEOSIntersection(bar.get(), polygon.get())));
        }
    }
    const double expected = degrees == 0 ? InsideLength(area, state.range(0))
                                         : SlantedInsideLength(area, degrees, state.range(0));
    CheckLength(state, total, expected, kChordShare);
}

void GeosOffset(benchmark::State& state, const Area& area) {
    // The corners are right angles or close to it, so their mitres reach about 1.5 times the
    // distance at most. The limit is not met and the corners stay sharp, as the expected length
    // assumes.
    constexpr double kMitreLimit = 10;
    const Geometry polygon = Polygon(area);
    Geometry inset;
    for ([[maybe_unused]] auto iteration : state) {
        inset.reset(GEOSBufferWithStyle(polygon.get(), -kCover, kChordsPerQuarter, GEOSBUF_CAP_FLAT,
                                        GEOSBUF_JOIN_MITRE, kMitreLimit));
    }
    CheckInsetLength(state, area, LengthOf(inset), kChordShare);
}

// Runs before the benchmark function, which creates geometry at once and needs GEOS initialised.
void StartGeos(const benchmark::State&) { initGEOS(nullptr, nullptr); }

// The 200 bars are for the comparison with the slab schedule.
BENCHMARK_CAPTURE(GeosClip, notched, kNotched, 0)->Arg(200)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosClip, rounded, kRounded, 0)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosClip, notched_30, kNotched, 30)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosClip, notched_45, kNotched, 45)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosClip, rounded_30, kRounded, 30)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosClip, rounded_45, kRounded, 45)->Arg(1000)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosOffset, notched, kNotched)->Setup(StartGeos);
BENCHMARK_CAPTURE(GeosOffset, rounded, kRounded)->Setup(StartGeos);

}  // namespace
}  // namespace underspan::bench
