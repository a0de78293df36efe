#include <sys/resource.h>

#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"
#include "workload.h"

namespace underspan::bench {
namespace {

CTwinVectorArray Outline(const Area& area) {
    CTwinVectorArray outline;
    for (const Edge& edge : area.edges) {
        if (edge.radius == 0) {
            outline.Add(Segment(edge.from, edge.to));
        } else {
            // Counter-clockwise arcs of at most half a turn have their centre on the left.
            const long code = edge.radius > 0 ? kArcCentreLeft : kArcCentreRight;
            outline.Add(CTwinVector(edge.from, edge.to, code, edge.radius));
        }
    }
    return outline;
}

CTwinVectorArray Bars(long count) {
    CTwinVectorArray bars;
    for (long i = 0; i < count; ++i) {
        const auto [from, to] = Bar(i, count);
        bars.Add(Segment(from, to));
    }
    return bars;
}

void ClipElements(CTwinVectorArray& bars, const Area& area) {
    CTwinVectorArray outline = Outline(area);
    CRebarPlacing().GetTvArrayByCrossTvArrayArea(bars, outline, TRUE, FALSE, FALSE);
}

void ClipLineArray(benchmark::State& state, const Area& area) {
    CVectorArray polygon;
    CDPointArray bars;
    Outline(area).GetToVectorArray(polygon);
    Bars(state.range(0)).GetToPointArray(bars);
    CDPointArray ends = TimeOnCopies(state, bars, [&](CDPointArray& copy) {
        CRebarPlacing::GetLineArrayByCrossVectorArrayArea(copy, polygon, TRUE, FALSE);
    });

    CTwinVectorArray pieces;
    pieces.SetFromPointArray(ends, TRUE);
    CheckInsideLength(state, area, pieces.GetLength());
}

void ClipOutline(benchmark::State& state, const Area& area) {
    const CTwinVectorArray pieces = TimeOnCopies(
        state, Bars(state.range(0)), [&](CTwinVectorArray& copy) { ClipElements(copy, area); });
    CheckInsideLength(state, area, pieces.GetLength());
}

void OffsetOutline(benchmark::State& state, const Area& area) {
    const CTwinVectorArray inset = TimeOnCopies(state, Outline(area), [](CTwinVectorArray& copy) {
        CRebarPlacing::GetOffsetTvArray(copy, -kCover, FALSE, kChainTolerance);
    });
    // An outline measures its arcs by their angles, which rounding leaves good to a millionth.
    CheckInsetLength(state, area, inset.GetLength(), 1e-6);
}

BENCHMARK_CAPTURE(ClipLineArray, notched, kNotched)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, rounded, kRounded)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, notched, kNotched)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, rounded, kRounded)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(OffsetOutline, notched, kNotched)->UseManualTime();
BENCHMARK_CAPTURE(OffsetOutline, rounded, kRounded)->UseManualTime();

}  // namespace

double PeakMegabytesAfterClipping(long barCount) {
    CTwinVectorArray bars = Bars(barCount);
    ClipElements(bars, kNotched);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace underspan::bench
