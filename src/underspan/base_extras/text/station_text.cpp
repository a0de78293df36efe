/*
 * Turns stations and elevations into text. Prefixed, signed and non-negative compact stations go
 * through `Split`, which works on the magnitude and settles the rounding, so that the caller adds
 * the sign. Negative compact stations and numbered intervals go through `SplitStationNo`, whose
 * rest keeps the station's sign. The helpers that format a station expect a final `decimals`, so
 * the public functions resolve it with `DecimalsOrDefault` before calling them.
 */
#include "underspan/base_extras/text/station_text.h"

#include "underspan/base_extras/text/number_text.h"
#include "underspan/geometry/units.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

constexpr double kMetresPerKilometre = 1000;
constexpr double kMillimetresPerMetre = 1000;

// Both parts belong to the magnitude. The metres are text because the carry depends on their
// rounded digits.
struct KilometresAndMetres {
    long long kilometres;
    CString metres;
};

/// Leading zeros up to three digits before the point, or before the end when there is none.
CString WithThreeWholeDigits(const CString& metres) {
    // "5.25" has its point at 1 and gets two zeros, "005.25"; "42" has no point, so its length
    // counts and it becomes "042".
    const int point = metres.Find('.');
    return CString('0', 3 - (point < 0 ? metres.GetLength() : point)) + metres;
}

/// Splits the magnitude of a station. Metres that round to a whole kilometre are carried.
/// Whole metres get no leading zeros.
KilometresAndMetres Split(double station, double unitsPerMetre, long decimals) {
    const double unitsPerKilometre = unitsPerMetre * kMetresPerKilometre;
    const double magnitude = std::abs(station);
    long long kilometres = TruncateToCount(magnitude / unitsPerKilometre);
    const double rest = magnitude - static_cast<double>(kilometres) * unitsPerKilometre;

    // The division above can round up to a whole number, which leaves `rest` a trace below 0; the
    // clamp keeps a minus sign out of the text.
    CString metres = GetStringDecimal(std::max(rest, 0.0) / unitsPerMetre, decimals);
    // The rounded text is compared, not `rest`: 1999960 mm with one decimal splits into 1 and
    // "1000.0", which becomes 2 and "000.0".
    if (ParseDouble(metres) == kMetresPerKilometre) {
        ++kilometres;
        metres = GetStringDecimal(0, decimals);
    }
    return {kilometres, metres.Find('.') < 0 ? metres : WithThreeWholeDigits(metres)};
}

// The sign stands before the kilometres, and a blank takes its place otherwise: -1234600 mm gives
// "STA.-1K+234.6".
CString PrefixedStation(double station, double unitsPerMetre, long decimals) {
    const auto [kilometres, metres] = Split(station, unitsPerMetre, decimals);
    return Formatted("STA.%s%dK+%s", station < 0 ? "-" : " ", kilometres, metres);
}

CString CompactStation(double station, long decimals) {
    if (!(station < 0)) {
        const auto [kilometres, metres] = Split(station, kMillimetresPerMetre, decimals);
        // `Split` leaves whole metres unpadded, but here nothing separates them from the
        // kilometres: without the zeros, 1 km and 5 m would read "15" and not "1005". Metres that
        // are already padded get no more.
        return Formatted("%d%s", kilometres, WithThreeWholeDigits(metres));
    }
    long kilometres = 0;
    double rest = 0;
    // The rest comes back negative, so its own minus sign separates the two numbers.
    SplitStationNo(&kilometres, &rest, station, kMillimetresPerMetre * kMetresPerKilometre);
    const CString metres = GetStringDecimal(rest, decimals);
    const bool padded = rest >= 0 && decimals > 0;  // Only an exact kilometre has no second sign.
    return Formatted("%d%s", kilometres, padded ? WithThreeWholeDigits(metres) : metres);
}

// The separator carries the sign of the metres. Below one kilometre it is the sole sign, as the
// integer 0 has none: -234600 mm gives "  0-234.6".
CString SignedStation(double station, long decimals) {
    const auto [kilometres, metres] = Split(station, kMillimetresPerMetre, decimals);
    return station < 0 ? Formatted("%3d-%s", -kilometres, metres)
                       : Formatted("%3d+%s", kilometres, metres);
}

const char* ElevationPrefix(long type) {
    switch (type) {
        case 0: return "EL. ";
        case 1: return "EL.: ";
        default: return "EL.= ";
    }
}

}  // namespace

CString GetStringStation(double station, long decimals, BOOL withPrefix, BOOL fine) {
    decimals = DecimalsOrDefault(decimals, fine);
    return withPrefix ? PrefixedStation(station, kMillimetresPerMetre, decimals)
                      : CompactStation(station, decimals);
}

CString GetStringStationEx(double station, long decimals, BOOL withPrefix, BOOL fine) {
    decimals = DecimalsOrDefault(decimals, fine);
    return withPrefix ? PrefixedStation(station, kMillimetresPerMetre, decimals)
                      : SignedStation(station, decimals);
}

// With one unit to the metre, `Split` takes the station as metres. Without the prefix, `decimals`
// is handed on as it came, -1 included.
CString GetStringStationByMeter(double station, BOOL withPrefix, long decimals) {
    return withPrefix ? PrefixedStation(station, 1, DecimalsOrDefault(decimals, false))
                      : GetStringValue(station, decimals);
}

void SplitStationNo(long* number, double* rest, double station, double interval) {
    // With an interval of 20000, a station of 245000 mm holds 12 intervals; the 5000 mm that
    // remain are returned as 5 m.
    const long intervals = TruncateToCount(station / interval);
    if (number) *number = intervals;
    if (rest) *rest = DivideBy1000(station - static_cast<double>(intervals) * interval);
}

CString GetStringStationNo(double station, double interval, long decimals, BOOL fine,
                           BOOL withPrefix) {
    long number = 0;
    double rest = 0;
    SplitStationNo(&number, &rest, station, interval);
    return Formatted("%s%d+%s", withPrefix ? "STA NO." : "", number,
                     GetStringDecimal(rest, DecimalsOrDefault(decimals, fine)));
}

CString GetStringElevation(double elevation, long decimals, BOOL inMetres, BOOL withPrefix,
                           long prefixType) {
    return (withPrefix ? ElevationPrefix(prefixType) : "") +
           GetStringLength(elevation, decimals, inMetres);
}

CString GetStringElevation(double elevation, BOOL withPrefix) {
    return (withPrefix ? ElevationPrefix(0) : "") + GetStringValue(elevation, 4);
}
