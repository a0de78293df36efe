// A direction as degrees, minutes and seconds.
#include "underspan/geometry/rounding.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

struct Sexagesimal {
    long degrees, minutes, seconds;
    /// In 1 / (10 × scale) seconds.
    long fraction;
};

/// Every field is truncated, so 20′ can read 19′59.9″.
Sexagesimal ToSexagesimal(double degrees, long scale) {
    double rest = degrees == 360 ? 0 : degrees;
    const auto takeWhole = [&](double nextUnits) {
        const long whole = TruncateToCount(rest);
        rest = (rest - static_cast<double>(whole)) * nextUnits;
        return whole;
    };
    // A braced list is evaluated from left to right, which this needs, as each call leaves its
    // remainder to the next. The last factor leaves tenths of a second: half a second at scale 10
    // gives 5 × 10 = 50.
    return {takeWhole(60), takeWhole(60), takeWhole(10),
            TruncateToCount(rest * static_cast<double>(scale))};
}

}  // namespace

CString CDPoint::GetStringAngle(long scale, BOOL drawingCodes) const {
    // Rounding can lift an angle just below a full turn to 360, which ToSexagesimal then reads as
    // 0.
    const Sexagesimal angle = ToSexagesimal(Round(Unit().GetAngleDegree(), 7), scale);
    // Scale 10 gives 99 and so two digits, which pad a fraction of 5 to 05.
    const int fractionDigits = Formatted("%.0f", 10.0 * std::max(scale, 1L) - 1).GetLength();
    const CString format = drawingCodes ? "%3d%%%%d%02d'%02d.%0*d\""_kr : "%3d˚%02d´%02d.%0*d˝"_kr;
    return Formatted(format, angle.degrees, angle.minutes, angle.seconds, fractionDigits,
                     angle.fraction);
}

CString CDPoint::GetStringAngleByDash(long scale) const {
    const Sexagesimal angle = ToSexagesimal(Unit().GetAngleDegree(), scale);
    return Formatted("%3d-%02d-%02d-%d", angle.degrees, angle.minutes, angle.seconds,
                     angle.fraction);
}
