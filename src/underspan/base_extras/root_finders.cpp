/*
 * Finds zeros of a function with a bracket, by bisection and false position, or without one, by
 * secant and Newton steps. Each run creates a Search, sends its evaluations through it so that a
 * NaN is noticed, and counts its steps there. It returns through End, directly or by Succeed or
 * Fail; the outcome is published there, so a new exit must pass through it as well.
 */
#include "underspan/base_extras/root_finders.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "underspan/geometry/compare.h"

using namespace underspan;

// Also serves as the running step counter, so a function that itself starts a finder would reset
// the outer search's count.
constinit long g_nRootIteration = 0;
constinit BOOL g_bRootFound = FALSE;

namespace {

/// The bookkeeping of one search: its steps, whether it met a NaN, and its outcome.
class Search {
public:
    explicit Search(RealFunction function) : m_function(function) { g_nRootIteration = 0; }

    double ValueAt(double x) { return Watched(m_function(x)); }

    double Watched(double value) {
        m_metNaN |= std::isnan(value);
        return value;
    }

    // Both values are computed before the NaN flag is read. A product of 0 passes, so a root on an
    // end counts as bracketed.
    bool Brackets(double from, double to) { return !(ValueAt(from) * ValueAt(to) > 0 || m_metNaN); }

    bool MetNaN() const { return m_metNaN; }
    bool MayGoOn() const { return !m_metNaN && g_nRootIteration < kMostSteps; }
    void CountStep() { ++g_nRootIteration; }

    double End(double x, bool converged) {
        g_bRootFound = converged && !m_metNaN && !std::isnan(x);
        return x;
    }
    // Meeting the tolerance on the very step that uses up the limit still counts as failure, as
    // the limit is checked after that step is counted. A NaN that slipped through a comparison is
    // caught here too.
    double Succeed(double x) { return End(x, MayGoOn()); }
    double Fail(double x) { return End(x, false); }

private:
    static constexpr long kMostSteps = 2000;

    RealFunction m_function;
    bool m_metNaN = false;
};

/// What the function values at the two ends of a bracket are divided by.
struct Damping {
    /// Halves the weight of an end that has stayed twice or more in a row.
    void Record(bool fromStayed) {
        if (fromStayed) {
            // A change of sides goes through 0 first, which resets both divisors to 1. From the
            // start, three stays of `from` make the run 1, 2, 3 and its divisor 1, 2, 4.
            run = run < 0 ? 0 : run + 1;
        } else {
            run = run > 0 ? 0 : run - 1;
        }
        from = run >= 2 ? 2 * from : 1;
        to = run <= -2 ? 2 * to : 1;
    }

    double from = 1;
    double to = 1;
    /// Positive while `from` stays, negative while `to` does.
    long run = 0;
};

double FalsePosition(RealFunction function, double from, double to, bool damped) {
    Search search(function);
    if (!search.Brackets(from, to)) return search.Fail(from);
    const bool holdsZero = std::min(from, to) <= 0 && 0 <= std::max(from, to);
    if (holdsZero && !IsNotZeroValue(search.ValueAt(0))) return search.Succeed(0);

    Damping damping;
    double x = 0;
    while (search.MayGoOn()) {
        const double atFrom = search.ValueAt(from);
        const double atTo = search.ValueAt(to);
        const double rise = atTo / damping.to - atFrom / damping.from;
        if (IsZeroDivisor(rise)) break;

        // Where the chord through the damped values crosses zero. For ends 1 and 5 with values -2
        // and 6 this is 16 / 8 = 2; with a divisor of 2 on `from` it is 11 / 7, nearer to the end
        // that stayed.
        x = (atTo * from / damping.to - atFrom * to / damping.from) / rise;
        const double value = search.ValueAt(x);
        if (damped && value == 0) return search.Succeed(x);
        search.CountStep();
        if (!IsNotZeroValue(value)) return search.Succeed(x);

        const bool fromStays = damped ? atFrom * value < 0 : !(atFrom * value > 0);
        (fromStays ? to : from) = x;
        if (damped) damping.Record(fromStays);
    }
    return search.Fail(x);
}

}  // namespace

double GetRootByBisection(RealFunction function, double from, double to) {
    Search search(function);
    if (!std::isfinite(from) || !std::isfinite(to) || !search.Brackets(from, to)) {
        return search.Fail(from);
    }
    double middle = std::midpoint(from, to);
    // Far from 0, neighbouring doubles lie more than the tolerance apart.
    while (!AlmostEqual(from, to, kRootTolerance) && middle != from && middle != to &&
           !search.MetNaN()) {
        (search.ValueAt(from) * search.ValueAt(middle) > 0 ? from : to) = middle;
        middle = std::midpoint(from, to);
        search.CountStep();
    }
    // The step limit plays no part here; only a NaN turns this into a failure.
    return search.End(middle, true);
}

double GetRootByFalsePosition(RealFunction function, double from, double to) {
    return FalsePosition(function, from, to, false);
}

double GetRootByModifiedFalsePosition(RealFunction function, double from, double to) {
    return FalsePosition(function, from, to, true);
}

double GetRootBySecant(RealFunction function, double first, double second) {
    Search search(function);
    double x = first;
    if (AlmostEqual(first, second, kRootTolerance)) return search.Fail(x);
    while (search.MayGoOn()) {
        const double atFirst = search.ValueAt(first);
        const double rise = search.ValueAt(second) - atFirst;
        if (IsZeroDivisor(rise)) break;
        x = first - atFirst * (second - first) / rise;
        // The older point drops out whatever the signs are, so the pair may leave the starting
        // interval.
        first = std::exchange(second, x);
        search.CountStep();
        if (AlmostEqual(first, second, kRootTolerance)) return search.Succeed(x);
    }
    return search.Fail(x);
}

double GetRootByNewton(RealFunction function, RealFunction derivative, double start) {
    Search search(function);
    double x = start + 2 * kRootTolerance;
    while (search.MayGoOn()) {
        const double slope = search.Watched(derivative(x));
        if (IsZeroDivisor(slope)) break;
        // Both arguments are worked out before x changes, so value and slope belong to the same
        // point.
        const double previous = std::exchange(x, x - search.ValueAt(x) / slope);
        search.CountStep();
        if (AlmostEqual(previous, x, kRootTolerance)) return search.Succeed(x);
    }
    return search.Fail(x);
}
