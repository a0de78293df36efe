/*
 * Sorts and archives plain number arrays, and derives a curve's parameter from its span and rise.
 */
#include "underspan/base_extras/plain_numbers.h"

#include <span>

#include "underspan/geometry/value_arrays.h"

using namespace underspan;

void SortDouble(double* values, long count) {
    // A negative count must stop here too, as it would become a huge span size.
    if (count < 2) return;
    std::span<double> range(values, count);
    StableSortBy(range, [](double value) { return value; });
}

void SerializePair(CArchive& ar, std::int32_t* pair) { Exchange(ar, pair[0], pair[1]); }

double GetParamByCurveType(double span, double rise, long type) {
    if (span == 0 || rise == 0) return 0;
    switch (type) {
        // A span of 4 and a rise of 2 give 20 / 4 = 5.
        case kCircularCurve: return (span * span + rise * rise) / (2 * rise);
        case kParabolicCurve: return rise / (span * span);
        case kPowerCurve: return std::log10(rise) / std::log10(span);
        default: return 0;
    }
}
