/// Decimal rounding. `places` may be negative: -1 rounds to tens.
///
/// These are plain double computations, so a decimal half that lies just below its double rounds
/// down (1.005 to two places is 1), and `RoundUp(0.07, 2)` is 0.08.
#pragma once

#include "underspan/geometry/vector.h"

/// To the nearest; halves go towards +∞, also for negative values.
UNDERSPAN_API double Round(double value, int places);
UNDERSPAN_API CDPoint Round(const CDPoint& point, int places);
UNDERSPAN_API CVector Round(const CVector& vector, int places);

/// Towards +∞.
UNDERSPAN_API double RoundUp(double value, int places);
/// Towards -∞.
UNDERSPAN_API double RoundDown(double value, int places);

/// The value rounded to one decimal, which is shown only when it is not 0. Exactly 0 gives "".
UNDERSPAN_API CString GetStringValue(double value);

namespace underspan {

/// `Round` for a length that was computed, which may come out a hair off the value that it stands
/// for: one that lies within the dimension tolerance (1e-5) below a half rounds as that half, up.
/// So a width of 6000.5 rounds to 6001 whether it comes out as 6000.5 or as 6000.4999999999991
/// in a turned frame. NaN stays NaN. `places` is at most 4: at 5 and beyond the tolerance is not
/// less than half the step and would carry every value up.
UNDERSPAN_API double RoundMeasured(double length, int places);

/// `base` to a whole power by multiplication, so that small powers of ten are exact.
/// A negative exponent gives the reciprocal.
constexpr double IntegerPower(double base, long long exponent) {
    double power = 1;
    for (long long bits = exponent; bits != 0; bits /= 2) {
        if (bits % 2 != 0) power *= base;
        if (bits / 2 != 0) base *= base;
    }
    return exponent < 0 ? 1 / power : power;
}

}  // namespace underspan
