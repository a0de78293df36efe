// The same work done by GEOS, as a yardstick.
#include <geos_c.h>

#include <memory>
#include <vector>

#include "workload.h"

namespace underspan::bench {
namespace {

using Geometry =
    std::unique_ptr<GEOSGeometry,
                    decltype([](GEOSGeometry* geometry) { GEOSGeom_destroy(geometry); })>;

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

Geometry Area() {
    std::vector<CDPoint> ring(std::begin(kAreaCorners), std::end(kAreaCorners));
    ring.push_back(ring.front());
    return Geometry(
        GEOSGeom_createPolygon(GEOSGeom_createLinearRing(Coordinates(ring)), nullptr, 0));
}

void GeosClip(benchmark::State& state) {
    const Geometry area = Area();
    std::vector<Geometry> bars;
    for (long i = 0; i < state.range(0); ++i) {
        const auto [from, to] = Bar(i, state.range(0));
        bars.emplace_back(GEOSGeom_createLineString(Coordinates({from, to})));
    }

    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        total = 0;
        for (const Geometry& bar : bars) {
            total += LengthOf(Geometry(GEOSIntersection(bar.get(), area.get())));
        }
    }
    CheckInsideLength(state, total);
}

void GeosOffset(benchmark::State& state) {
    constexpr int kQuadrantSegments = 8;
    constexpr double kMitreLimit = 10;
    const Geometry area = Area();
    Geometry inset;
    for ([[maybe_unused]] auto iteration : state) {
        inset.reset(GEOSBufferWithStyle(area.get(), -kCover, kQuadrantSegments, GEOSBUF_CAP_FLAT,
                                        GEOSBUF_JOIN_MITRE, kMitreLimit));
    }
    CheckInsetLength(state, LengthOf(inset));
}

void StartGeos(const benchmark::State&) { initGEOS(nullptr, nullptr); }

BENCHMARK(GeosClip)->Arg(200)->Arg(1000)->Setup(StartGeos);
BENCHMARK(GeosOffset)->Setup(StartGeos);

}  // namespace
}  // namespace underspan::bench
