/// What the design tables and the design formulas have in common.
#pragma once

#include <algorithm>
#include <cmath>

#include "underspan/geometry/rounding.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan {

/// The shortest lap or tension anchorage, and the shortest compression anchorage, in millimetres.
inline constexpr double kShortestLength = 300;
inline constexpr double kShortestCompression = 200;

inline constexpr long kSmallestLargeBar = 22;
inline constexpr double kRaisedLapFactor = 1.3;

/// The table row of a size, or -1.
constexpr long SizeRow(long dia) {
    const long row = std::ranges::find(kBarSizes, dia) - kBarSizes;
    return row < kBarSizeCount ? row : -1;
}

/// As a power, since `sqrt` may differ in the last bit and the results are rounded at halves.
inline double RootOfStrength(double fck) { return std::pow(fck, 0.5); }

inline double WholeAndAtLeast(double length, double shortest) {
    return std::max(Round(length, 0), shortest);
}

inline void ResetCoefficients(CBasicConcInfo& basis) {
    basis.m_dCoefTable = kTableCoefficient;
    basis.m_dCoefCalc = kFormulaCoefficient;
}

}  // namespace underspan
