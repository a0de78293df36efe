/*
 * Formats numbers as text, scaling or rounding them first where needed and then handing them to
 * GetStringDecimal, which clamps the decimals for GetStringNumber. Grouping by thousands works on
 * the digits directly instead.
 */
#include "underspan/base_extras/text/number_text.h"

#include "underspan/geometry/units.h"

using namespace underspan;

CString GetStringNumber(double value, long decimals) { return Formatted("%.*f", decimals, value); }

CString GetStringDecimal(double value, long decimals) {
    return GetStringNumber(value, std::max(decimals, 0L));
}

CString GetStringPercent(double value, long decimals) {
    return GetStringDecimal(MultiplyBy100(value), decimals);
}

CString GetStringLength(double length, long decimals, BOOL inMetres) {
    return GetStringDecimal(inMetres ? DivideBy1000(length) : length,
                            DecimalsOrDefault(decimals, inMetres));
}

CString GetStringValue(double value, long decimals) {
    // Must come before GetStringDecimal, whose clamp would turn -1 into 0 decimals.
    if (decimals == kDefaultDecimals) return GetStringValue(value);
    return value == 0 ? CString() : GetStringDecimal(value, decimals);
}

CString GetStringThousands(long value) {
    if (value == 0) return {};
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid. For -123 the first position is
    // 1, right behind the sign, so no point is set.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return CString(text);
}

CString GetStringRoundUp(double value, long places) {
    return GetStringDecimal(RoundUp(value, static_cast<int>(places)), places);
}
