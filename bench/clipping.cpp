#include <sys/resource.h>

#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"
#include "workload.h"

namespace underspan::bench {
namespace {

CTwinVectorArray Area() {
    CTwinVectorArray area;
    for (std::size_t i = 1; i < std::size(kAreaCorners); ++i) {
        area.Add(Segment(kAreaCorners[i - 1], kAreaCorners[i]));
    }
    area.Close("");
    return area;
}

CTwinVectorArray Bars(long count) {
    CTwinVectorArray bars;
    for (long i = 0; i < count; ++i) {
        const auto [from, to] = Bar(i, count);
        bars.Add(Segment(from, to));
    }
    return bars;
}

void ClipElements(CTwinVectorArray& bars) {
    CTwinVectorArray area = Area();
    CRebarPlacing().GetTvArrayByCrossTvArrayArea(bars, area, TRUE, FALSE, FALSE);
}

void ClipLineArray(benchmark::State& state) {
    CVectorArray area;
    CDPointArray bars;
    Area().GetToVectorArray(area);
    Bars(state.range(0)).GetToPointArray(bars);
    CDPointArray ends = TimeOnCopies(state, bars, [&](CDPointArray& copy) {
        CRebarPlacing::GetLineArrayByCrossVectorArrayArea(copy, area, TRUE, FALSE);
    });

    CTwinVectorArray pieces;
    pieces.SetFromPointArray(ends, TRUE);
    CheckInsideLength(state, pieces.GetLength());
}

void ClipOutline(benchmark::State& state) {
    CheckInsideLength(state, TimeOnCopies(state, Bars(state.range(0)), ClipElements).GetLength());
}

void OffsetOutline(benchmark::State& state) {
    const CTwinVectorArray inset = TimeOnCopies(state, Area(), [](CTwinVectorArray& copy) {
        CRebarPlacing::GetOffsetTvArray(copy, -kCover, FALSE, kChainTolerance);
    });
    CheckInsetLength(state, inset.GetLength());
}

BENCHMARK(ClipLineArray)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK(ClipOutline)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK(OffsetOutline)->UseManualTime();

}  // namespace

double PeakMegabytesAfterClipping(long barCount) {
    CTwinVectorArray bars = Bars(barCount);
    ClipElements(bars);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace underspan::bench
