// Runs the benchmarks, then sets their times against each other and against the targets.
#include <malloc.h>

#include <cstdio>
#include <map>

#include "workload.h"

namespace {

/// Keeps the best time of each benchmark, the one least disturbed by other work on the machine.
class BestTimes : public benchmark::ConsoleReporter {
public:
    // Replaces the console's listing: successful runs are stored without printing, and failed ones
    // go to the base class so that their message appears.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skips aggregates such as means, which are computed from repetitions and are not
            // measurements.
            if (run.run_type != Run::RT_Iteration) continue;
            if (run.error_occurred) {
                ConsoleReporter::ReportRuns({run});
                continue;
            }
            // Leaves out suffixes such as the one for manual time. With no argument the name ends
            // in a slash, which the table below must repeat: "GeosOffset/notched/".
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            // The accumulated time covers all iterations of the run, in seconds whatever unit the
            // benchmark displays; with manual timing it is the sum of the times set.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // An existing entry is left as it is, so `best` is either the earlier best or, on the
            // first run, this very time.
            double& best = m_seconds.try_emplace(name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    /// NaN for a benchmark that failed or did not run.
    double Microseconds(const char* name) const {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? std::nan("") : found->second * 1e6;
    }

private:
    std::map<std::string, double> m_seconds;
};

enum Bound { kAtLeast, kAtMost };

// Each figure is the numerator's time over the denominator's. With kAtLeast the denominator is the
// one meant to be fast: 60 asks that it take a sixtieth of the time. With kAtMost the ratio limits
// growth: ten times the bars may cost 11 times as much, where quadratic work would cost about 100.
// The names must match the keys of BestTimes exactly, since a name not found gives NaN.
constexpr struct {
    const char *what, *numerator, *denominator;
    Bound bound;
    double target;
} kRatios[] = {
    {"GEOS : line array, notched", "GeosClip/notched/1000", "ClipLineArray/notched/1000", kAtLeast,
     60},
    {"GEOS : line array, rounded", "GeosClip/rounded/1000", "ClipLineArray/rounded/1000", kAtLeast,
     60},
    {"GEOS : outline, notched", "GeosClip/notched/1000", "ClipOutline/notched/1000", kAtLeast, 60},
    {"GEOS : outline, rounded", "GeosClip/rounded/1000", "ClipOutline/rounded/1000", kAtLeast, 60},
    {"GEOS : line array, notched 30 deg", "GeosClip/notched_30/1000",
     "ClipLineArray/notched_30/1000", kAtLeast, 60},
    {"GEOS : line array, notched 45 deg", "GeosClip/notched_45/1000",
     "ClipLineArray/notched_45/1000", kAtLeast, 60},
    {"GEOS : line array, rounded 30 deg", "GeosClip/rounded_30/1000",
     "ClipLineArray/rounded_30/1000", kAtLeast, 60},
    {"GEOS : line array, rounded 45 deg", "GeosClip/rounded_45/1000",
     "ClipLineArray/rounded_45/1000", kAtLeast, 60},
    {"GEOS : outline, notched 30 deg", "GeosClip/notched_30/1000", "ClipOutline/notched_30/1000",
     kAtLeast, 60},
    {"GEOS : outline, notched 45 deg", "GeosClip/notched_45/1000", "ClipOutline/notched_45/1000",
     kAtLeast, 60},
    {"GEOS : outline, rounded 30 deg", "GeosClip/rounded_30/1000", "ClipOutline/rounded_30/1000",
     kAtLeast, 60},
    {"GEOS : outline, rounded 45 deg", "GeosClip/rounded_45/1000", "ClipOutline/rounded_45/1000",
     kAtLeast, 60},
    {"30 deg : level, line array, notched", "ClipLineArray/notched_30/1000",
     "ClipLineArray/notched/1000", kAtMost, 1.3},
    {"45 deg : level, line array, notched", "ClipLineArray/notched_45/1000",
     "ClipLineArray/notched/1000", kAtMost, 1.3},
    {"30 deg : level, line array, rounded", "ClipLineArray/rounded_30/1000",
     "ClipLineArray/rounded/1000", kAtMost, 1.3},
    {"45 deg : level, line array, rounded", "ClipLineArray/rounded_45/1000",
     "ClipLineArray/rounded/1000", kAtMost, 1.3},
    {"30 deg : level, outline, notched", "ClipOutline/notched_30/1000", "ClipOutline/notched/1000",
     kAtMost, 1.3},
    {"45 deg : level, outline, notched", "ClipOutline/notched_45/1000", "ClipOutline/notched/1000",
     kAtMost, 1.3},
    {"30 deg : level, outline, rounded", "ClipOutline/rounded_30/1000", "ClipOutline/rounded/1000",
     kAtMost, 1.3},
    {"45 deg : level, outline, rounded", "ClipOutline/rounded_45/1000", "ClipOutline/rounded/1000",
     kAtMost, 1.3},
    {"10 x the star's edges, 1,000 bars", "ClipJagged/10000", "ClipJagged/1000", kAtMost, 12},
    {"10 x the star's arcs, 1,000 bars", "ClipJaggedArcs/10000", "ClipJaggedArcs/1000", kAtMost,
     12},
    {"GEOS : offset, notched", "GeosOffset/notched/", "OffsetOutline/notched/", kAtLeast, 3.5},
    {"GEOS : offset, rounded", "GeosOffset/rounded/", "OffsetOutline/rounded/", kAtLeast, 3.5},
    {"GEOS, 200 bars : slab schedule", "GeosClip/notched/200", "SlabSchedule/", kAtLeast, 1},
    {"10 x the bars, line array, notched", "ClipLineArray/notched/10000",
     "ClipLineArray/notched/1000", kAtMost, 11},
    {"10 x the bars, line array, rounded", "ClipLineArray/rounded/10000",
     "ClipLineArray/rounded/1000", kAtMost, 11},
    {"10 x the bars, outline, notched", "ClipOutline/notched/10000", "ClipOutline/notched/1000",
     kAtMost, 11},
    {"10 x the bars, outline, rounded", "ClipOutline/rounded/10000", "ClipOutline/rounded/1000",
     kAtMost, 11},
    {"10 x the piles, KeepPile", "KeepPile/100", "KeepPile/10", kAtMost, 15},
    {"10 x the piles, SetPileArray", "SetPileArray/100", "SetPileArray/10", kAtMost, 15},
    {"10 x the piles, GetXyPlan", "GetXyPlan/100", "GetXyPlan/10", kAtMost, 15},
};

// Targets are inclusive. NaN fails either comparison, so a benchmark that failed or was filtered
// out shows as MISSED. The comparison uses the unrounded figure: 59.96 against at least 60 prints
// as 60.0 and is still MISSED. The verdict is only printed and does not change the exit code.
void PrintVerdict(double figure, Bound bound, double target) {
    const bool met = bound == kAtLeast ? figure >= target : figure <= target;
    std::printf("%7.1f  %s %-4g %s\n", figure, bound == kAtLeast ? ">=" : "<=", target,
                met ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags, such as a filter, out of the arguments.
    benchmark::Initialize(&argc, argv);
    // Has to come before the benchmarks: the peak is that of the whole process, and their inputs
    // would raise it.
    const double peak = underspan::bench::PeakMegabytesAfterClipping(100'000);

    // The allocator would hand a large run's memory back to the system between repeats and keep a
    // small run's, so only the large one would pay for fresh pages each time.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Smaller blocks now come from the heap rather than from mappings of their own, which would be
    // returned as soon as they are freed. The heap in turn keeps up to 256 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);

    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    for (const auto& [what, numerator, denominator, bound, target] : kRatios) {
        // Times of 900 and 10 microseconds give 90, which meets a target of at least 60.
        const double above = times.Microseconds(numerator);
        const double below = times.Microseconds(denominator);
        std::printf("%-36s %9.1f us : %7.1f us =", what, above, below);
        PrintVerdict(above / below, bound, target);
    }
    std::printf("%-64s", "Milliseconds, 1,000 bars over a star of 10,000 edges");
    // Microseconds over 1000 give milliseconds, so the limit is half a second.
    PrintVerdict(times.Microseconds("ClipJagged/10000") / 1e3, kAtMost, 500);
    // Printed for information, without a target.
    std::printf("%-64s%7.1f\n", "Milliseconds, the same as outline elements, 20,000 edges",
                times.Microseconds("ClipJaggedOutline/20000") / 1e3);
    std::printf("%-64s", "Peak MB, clipping 100,000 outline elements");
    PrintVerdict(peak, kAtMost, 200);
}
