#include "underspan/platform/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace underspan {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Drops leading white space and a sign from `text`; gives -1 for a minus sign, else 1.
int TakeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

/// Tells overflow from underflow for a number that no double can hold.
bool IsAboveOne(std::string_view number) {
    const auto exponentAt = number.find_first_of("eE");
    const long exponent = exponentAt == number.npos ? 0 : ParseLong(number.substr(exponentAt + 1));
    const double pointAt = std::min(number.find_first_not_of(kDigits), number.size());
    return pointAt - number.find_first_of("123456789") + exponent > 0;
}

}  // namespace

double ParseDouble(std::string_view text) {
    const int sign = TakeSign(text);
    // A second sign is not a number; "inf", "infinity" and "nan" in any case are, and the
    // general format reads no hexadecimal.
    if (text.find_first_of(".0123456789iInN") != 0) return 0;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::invalid_argument) return 0;
    if (error == std::errc::result_out_of_range && IsAboveOne({text.data(), end})) {
        magnitude = HUGE_VAL;
    }
    return sign * magnitude;
}

long ParseLong(std::string_view text) {
    const int sign = TakeSign(text);
    const double digits = ParseDouble(text.substr(0, text.find_first_not_of(kDigits)));
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr double kGreatest = std::numeric_limits<std::int32_t>::max();
    return static_cast<long>(std::clamp(sign * digits, kLeast, kGreatest));
}

}  // namespace underspan
