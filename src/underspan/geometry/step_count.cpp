#include "underspan/geometry/step_count.h"

namespace underspan {

namespace {

thread_local unsigned long long stepsOnThisThread = 0;

}  // namespace

unsigned long long StepsCounted() { return stepsOnThisThread; }

void CountSteps(unsigned long long steps) { stepsOnThisThread += steps; }

}  // namespace underspan
