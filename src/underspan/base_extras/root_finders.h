/// Zeros of a function of one variable, to 1e-10.
///
/// Each finder returns its best estimate and leaves the outcome in two process-wide variables,
/// without locking. A search fails when it meets a NaN, a slope of 0, or its 2000th step.
#pragma once

#include "underspan/platform/types.h"

/// The completed steps of the last search.
extern UNDERSPAN_API long g_nRootIteration;
/// Whether the last search met its tolerance.
extern UNDERSPAN_API BOOL g_bRootFound;

namespace underspan {

/// Its value must depend on its argument alone.
using RealFunction = double (*)(double);

inline constexpr double kRootTolerance = 1e-10;

}  // namespace underspan

constexpr BOOL IsNotZeroValue(double value) {
    return value > underspan::kRootTolerance || value < -underspan::kRootTolerance;
}
constexpr BOOL IsZeroDivisor(double value) { return -1e-100 < value && value < 1e-100; }

// These three need a bracket: ends at which the function has the same sign fail, and give `from`.

/// Halves the bracket until it is within the tolerance, or holds no double between its ends.
UNDERSPAN_API double GetRootByBisection(underspan::RealFunction function, double from, double to);
/// Follows chords until the function is within the tolerance. A root at 0 is found at once.
UNDERSPAN_API double GetRootByFalsePosition(underspan::RealFunction function, double from,
                                            double to);
/// The same, but an end that keeps staying counts half as much each time, which is much faster.
UNDERSPAN_API double GetRootByModifiedFalsePosition(underspan::RealFunction function, double from,
                                                    double to);

// These two go on until a step is within the tolerance.

/// Equal starting points fail.
UNDERSPAN_API double GetRootBySecant(underspan::RealFunction function, double first, double second);
UNDERSPAN_API double GetRootByNewton(underspan::RealFunction function,
                                     underspan::RealFunction derivative, double start);
