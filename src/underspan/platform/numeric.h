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

/// The decimal number that leads `text` after any white space, or 0 when there is none.
/// Independent of the locale; hexadecimal, "inf" and "nan" are not numbers.
UNDERSPAN_API double ParseDouble(std::string_view text);

/// The whole number that leads `text` after any white space, or 0. Saturates at ±kMaxCount.
UNDERSPAN_API long ParseLong(std::string_view text);

}  // namespace underspan
