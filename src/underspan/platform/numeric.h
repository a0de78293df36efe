/// Conversions between numbers, and from text to numbers, that are defined for every input.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "underspan/platform/types.h"

namespace underspan {

/// The largest count on every platform: counts are 32 bits wide in archives and on Windows.
inline constexpr long kMaxCount = std::numeric_limits<std::int32_t>::max();

/// Truncates towards zero and saturates at ±kMaxCount. NaN gives 0.
constexpr long TruncateToCount(double value) {
    if (value >= kMaxCount) return kMaxCount;
    if (value <= -kMaxCount) return -kMaxCount;
    return value == value ? static_cast<long>(value) : 0;
}

/// The decimal number that leads `text` after any white space, or 0 when there is none, as the C
/// library's `atof` reads it: "inf" and "infinity" are infinite and "nan" is NaN, in any case and
/// with either sign. Independent of the locale; hexadecimal is not a number.
UNDERSPAN_API double ParseDouble(std::string_view text);

/// The whole number that leads `text` after any white space, or 0, as `atol` reads it with a
/// 32-bit long: it saturates at -2147483648 and 2147483647.
UNDERSPAN_API long ParseLong(std::string_view text);

}  // namespace underspan
