/// Small rules that the pile records and the calculator share. Internal.
#pragma once

#include "underspan/pile/pile_values.h"
#include "underspan/platform/numeric.h"

namespace underspan {

/// The name of a `PileType`; empty for any other number.
CString PileTypeName(long type);

/// Whether two records agree, exactly, in pile diameter and in the covers and sizes of main bars.
inline bool HaveSameMainBars(const CommonPileValues& a, const CommonPileValues& b) {
    return a.m_dDia == b.m_dDia && EqualArrays(a.m_dHyuntaCover, b.m_dHyuntaCover) &&
           EqualArrays(a.m_dHyuntaDiaMain, b.m_dHyuntaDiaMain);
}

/// The sort key with which `CRebarPlacing::RemoveSamePoint` does not sort.
inline constexpr long kKeepOrder = -1;

constexpr bool IsIndexBelow(long index, long count) { return index >= 0 && index < count; }

/// Truncates towards zero. What no count can hold gives 0 rather than two billion bars or rows.
inline long WholeCount(double value) {
    return std::abs(value) < kMaxCount ? TruncateToCount(value) : 0;
}

}  // namespace underspan
