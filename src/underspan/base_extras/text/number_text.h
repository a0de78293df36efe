/// Numbers as text for labels and tables. `decimals` below 0 count as 0, except where -1 is said
/// to choose them.
#pragma once

#include "underspan/geometry/rounding.h"
#include "underspan/platform/text.h"

/// With a fixed number of decimals; here a negative number of them gives six.
UNDERSPAN_API CString GetStringNumber(double value, long decimals);
template <std::integral Whole>
CString GetStringNumber(Whole value, long decimals) {
    return GetStringNumber(static_cast<double>(value), decimals);
}

UNDERSPAN_API CString GetStringDecimal(double value, long decimals);

/// A hundred times the value, without a percent sign.
UNDERSPAN_API CString GetStringPercent(double value, long decimals);

/// A length given in millimetres. With -1, metres get four decimals and millimetres one.
UNDERSPAN_API CString GetStringLength(double length, long decimals, BOOL inMetres);

/// Exactly 0 gives "". With -1 this is the one-argument `GetStringValue`.
UNDERSPAN_API CString GetStringValue(double value, long decimals);

/// Digits grouped in threes by points: "1.234.567". 0 gives "".
UNDERSPAN_API CString GetStringThousands(long value);

/// The value after `RoundUp`, showing the places that it keeps.
UNDERSPAN_API CString GetStringRoundUp(double value, long places);

namespace underspan {

inline constexpr long kDefaultDecimals = -1;

/// `decimals`, or for `kDefaultDecimals` four when `fine` and else one.
constexpr long DecimalsOrDefault(long decimals, bool fine) {
    if (decimals != kDefaultDecimals) return decimals;
    return fine ? 4 : 1;
}

}  // namespace underspan
