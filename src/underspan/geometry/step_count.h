/// A running count of the inner steps that the library's searches and walks take, kept per
/// thread: cells looked into and points compared while repeats are removed, pairs of lines tried
/// while loose lines are cut and pairs of side lines while their faces are traced, chords summed
/// along a curve. It lets a test bound the work of a call without timing it: read the count
/// before and after. Internal: exported for the tests only, and no part of the host interface.
#pragma once

#include "underspan/platform/types.h"

namespace underspan {

/// The steps counted on the calling thread so far.
UNDERSPAN_API unsigned long long StepsCounted();

/// Adds `steps` to the calling thread's count.
UNDERSPAN_API void CountSteps(unsigned long long steps = 1);

}  // namespace underspan
