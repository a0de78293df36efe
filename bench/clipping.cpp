/*
 * Times clipping bars to an area and insetting its boundary, and fails a run whose result has the
 * wrong length. A benchmark prepares its input untimed, runs the operation through TimeOnCopies,
 * then compares the total length left with one worked out from the shape. The clip replaces the
 * bars in place by their pieces, which is why iterations start from fresh copies. Bars are clipped
 * in two forms: as a line array against a vector array, and as outline elements against an
 * outline.
 */
#include <sys/resource.h>

#include <vector>

#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"
#include "workload.h"

namespace underspan::bench {
namespace {

// Keeps the order of the edges. The centre is not passed on: the ends, the radius and the side on
// which the centre lies stand for it, which holds only for arcs of at most half a turn. The radius
// keeps its sign, so a fillet of the rounded area goes in as kArcCentreRight with -500.
CTwinVectorArray Outline(std::span<const Edge> edges) {
    CTwinVectorArray outline;
    for (const Edge& edge : edges) {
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

/// Level bars when `degrees` is 0.
CTwinVectorArray Bars(long count, double degrees = 0) {
    CTwinVectorArray bars;
    for (long i = 0; i < count; ++i) {
        // The spacing shrinks as the count grows, so the bars spread over the same 9000 of height:
        // 1,000 level bars lie at 4.3, 13.3 and so on to 8995.3, and 10,000 at 0.43 to 8999.53.
        const auto [from, to] = SlantedBar(degrees, i, count);
        bars.Add(Segment(from, to));
    }
    return bars;
}

// Leaves the pieces in `bars`. The outline is built on each call, so ClipOutline's times include
// building it.
void ClipElements(CTwinVectorArray& bars, const Area& area) {
    CTwinVectorArray outline = Outline(area.edges);
    CRebarPlacing().GetTvArrayByCrossTvArrayArea(bars, outline, TRUE, FALSE, FALSE);
}

// Level bars use the area's own formula, slanted ones the crossings with its edges. For 1,000
// level bars over the notched area, 389 pass a notch and keep 8000 while 611 keep 12,000, together
// 10,444,000; the default tolerance of CheckLength then allows about 0.01.
double ExpectedLength(const Area& area, double degrees, long count) {
    return degrees == 0 ? InsideLength(area, count) : SlantedInsideLength(area, degrees, count);
}

/// The pieces' length, for the bars clipped as a line array.
double ClippedLength(benchmark::State& state, std::span<const Edge> edges,
                     const CTwinVectorArray& bars) {
    CVectorArray polygon;
    CDPointArray ends;
    // Both conversions come before the timing, so the line array's figure covers the clip alone.
    Outline(edges).GetToVectorArray(polygon);
    CTwinVectorArray(bars).GetToPointArray(ends);
    // The result replaces `ends` after the last iteration, so until then each copy is taken from
    // the unclipped ends.
    ends = TimeOnCopies(state, ends, [&](CDPointArray& copy) {
        CRebarPlacing::GetLineArrayByCrossVectorArrayArea(copy, polygon, TRUE, FALSE);
    });
    CTwinVectorArray pieces;
    pieces.SetFromPointArray(ends, TRUE);
    return pieces.GetLength();
}

void ClipLineArray(benchmark::State& state, const Area& area, double degrees) {
    const double length = ClippedLength(state, area.edges, Bars(state.range(0), degrees));
    CheckLength(state, length, ExpectedLength(area, degrees, state.range(0)));
}

void ClipOutline(benchmark::State& state, const Area& area, double degrees) {
    const CTwinVectorArray pieces =
        TimeOnCopies(state, Bars(state.range(0), degrees),
                     [&](CTwinVectorArray& copy) { ClipElements(copy, area); });
    CheckLength(state, pieces.GetLength(), ExpectedLength(area, degrees, state.range(0)));
}

/// 1,000 bars in random directions over the edges, straight or arcs, about `centre`, and how much
/// of them lies inside.
std::pair<CTwinVectorArray, double> RandomBarsOver(std::span<const Edge> edges, CDPoint centre) {
    // The bars come from a fixed seed, so runs are repeatable and benchmarks with the same centre
    // get the same bars. A bar that misses the edges adds 0 to the expected length.
    CTwinVectorArray bars;
    double inside = 0;
    for (const auto& [from, to] : RandomBars(1000, centre)) {
        bars.Add(Segment(from, to));
        inside += InsideLengthOf(edges, from, to);
    }
    return {bars, inside};
}

void ClipRandomBars(benchmark::State& state, std::span<const Edge> edges, CDPoint centre = {}) {
    const auto [bars, expected] = RandomBarsOver(edges, centre);
    CheckLength(state, ClippedLength(state, edges, bars), expected);
}

/// Over a star of that many corners.
void ClipJagged(benchmark::State& state) { ClipRandomBars(state, JaggedStar(state.range(0))); }

/// Over a circle of that many edges.
void ClipCircle(benchmark::State& state) { ClipRandomBars(state, Circle(state.range(0))); }

/// Over the area, about the middle of its extent.
void ClipRandom(benchmark::State& state, const Area& area) {
    // No point of either area is more than about 7906 from here, and the bars reach 12,000 each
    // way from their middles, so their ends lie outside.
    ClipRandomBars(state, area.edges, {6500, 4500});
}

/// Over a star of that many corners, its edges arcs.
void ClipJaggedArcs(benchmark::State& state) {
    ClipRandomBars(state, JaggedArcStar(state.range(0)));
}

/// The same bars as outline elements over a star of 20,000 corners, which the clip chains first.
void ClipJaggedOutline(benchmark::State& state) {
    const std::vector<Edge> star = JaggedStar(state.range(0));
    const auto [bars, expected] = RandomBarsOver(star, {});
    const CTwinVectorArray clipped = TimeOnCopies(state, bars, [&](CTwinVectorArray& copy) {
        // Built from the star inside the timed operation, as in ClipElements, so the figure
        // includes it.
        CTwinVectorArray outline = Outline(star);
        CRebarPlacing().GetTvArrayByCrossTvArrayArea(copy, outline, TRUE, FALSE, FALSE);
    });
    CheckLength(state, clipped.GetLength(), expected);
}

void OffsetOutline(benchmark::State& state, const Area& area) {
    const CTwinVectorArray inset =
        TimeOnCopies(state, Outline(area.edges), [](CTwinVectorArray& copy) {
            CRebarPlacing::GetOffsetTvArray(copy, -kCover, FALSE, kChainTolerance);
        });
    // An outline measures its arcs by their angles, which rounding leaves good to a millionth.
    CheckInsetLength(state, area, inset.GetLength(), 1e-6);
}

// The names matter: main looks a time up as function, case and argument, such as
// "ClipLineArray/notched/1000". UseManualTime is needed because TimeOnCopies reports its own
// times; without it the copying would count too.
BENCHMARK_CAPTURE(ClipLineArray, notched, kNotched, 0)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, rounded, kRounded, 0)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, notched, kNotched, 0)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, rounded, kRounded, 0)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, notched_30, kNotched, 30)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, notched_45, kNotched, 45)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, rounded_30, kRounded, 30)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipLineArray, rounded_45, kRounded, 45)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, notched_30, kNotched, 30)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, notched_45, kNotched, 45)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, rounded_30, kRounded, 30)->Arg(1000)->UseManualTime();
BENCHMARK_CAPTURE(ClipOutline, rounded_45, kRounded, 45)->Arg(1000)->UseManualTime();
// The unit affects display only; main works from accumulated seconds.
BENCHMARK(ClipJagged)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClipJaggedArcs)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
// Without an argument the key ends in a slash, as in "OffsetOutline/notched/". The ratios in main
// do not use ClipRandom or ClipCircle, which serve there as checks of the length.
BENCHMARK_CAPTURE(ClipRandom, notched, kNotched)->UseManualTime();
BENCHMARK_CAPTURE(ClipRandom, rounded, kRounded)->UseManualTime();
BENCHMARK(ClipCircle)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClipJaggedOutline)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetOutline, notched, kNotched)->UseManualTime();
BENCHMARK_CAPTURE(OffsetOutline, rounded, kRounded)->UseManualTime();

}  // namespace

double PeakMegabytesAfterClipping(long barCount) {
    CTwinVectorArray bars = Bars(barCount);
    ClipElements(bars, kNotched);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory
    // is freed, so this has to run before anything larger.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace underspan::bench
