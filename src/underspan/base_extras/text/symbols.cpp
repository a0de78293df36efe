/*
 * Looks up marks and symbols by their position in constant strings. A number mark picks a string
 * by style, and a special character finds the run that covers its code; both then go through
 * `SymbolAt`, which converts one UTF-16 unit and reports what has no symbol.
 */
#include "underspan/base_extras/text/symbols.h"

#include <optional>

using namespace underspan;

namespace {

constexpr std::u16string_view kCircledLetters = u"ⓐⓑⓒⓓⓔⓕⓖⓗⓘⓙⓚⓛⓜⓝⓞⓟⓠⓡⓢⓣⓤⓥⓦⓧⓨⓩ";
constexpr std::u16string_view kBracketedLetters = u"⒜⒝⒞⒟⒠⒡⒢⒣⒤⒥⒦⒧⒨⒩⒪⒫⒬⒭⒮⒯⒰⒱⒲⒳⒴⒵";
constexpr std::u16string_view kCircledNumbers = u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳";
constexpr std::u16string_view kBracketedConsonants = u"㈀㈁㈂㈃㈄㈅㈆㈇㈈㈉㈊㈋㈌㈍";

constexpr std::u16string_view kMarkStyles[] = {
    kCircledNumbers,
    kCircledLetters,
    kBracketedLetters,
    u"㉮㉯㉰㉱㉲㉳㉴㉵㉶㉷㉸㉹㉺㉻",
    u"㉠㉡㉢㉣㉤㉥㉦㉧㉨㉩㉪㉫㉬㉭",
    kBracketedConsonants,
};

// A run covers as many codes as its string has units, and the runs must not overlap. A run that
// names no `multiByteSymbols` uses the same string for both columns.
constexpr struct SymbolRun {
    UINT firstCode;
    std::u16string_view symbols;
    std::u16string_view multiByteSymbols = symbols;
} kSymbolRuns[] = {
    {1, u"⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇"},
    {23, kBracketedLetters},
    {51, kCircledNumbers},
    {73, u"ⒶⒷⒸⒹⒺⒻⒼⒽⒾⒿⓀⓁⓂⓃⓄⓅⓆⓇⓈⓉⓊⓋⓌⓍⓎⓏ", kCircledLetters},
    {101, kCircledLetters},
    {129, u"＋－"},
    {133, u"°±×∑≥≤√∴Φ"},
    {144, u"⁰¹²³⁴⁵⁶⁷⁸⁹"},
    {156, u"₀₁₂₃₄₅₆₇₈₉"},
    {168, kBracketedConsonants},
    {184, u"㈎㈏㈐㈑㈒㈓㈔㈕㈖㈗㈘㈙㈚㈛", u""},
};

/// Nothing outside the list, or for a symbol that the code page lacks.
std::optional<CString> SymbolAt(std::u16string_view symbols, long long index) {
    if (index < 0 || index >= std::ssize(symbols)) return std::nullopt;
    // A symbol has to be a single UTF-16 unit, as one unit is cut out. The conversion yields "?"
    // for what the code page lacks.
    const CString symbol = FromUtf16(symbols.substr(index, 1));
    return symbol == "?" ? std::nullopt : std::optional(symbol);
}

CString SymbolWithCode(long long code, std::u16string_view SymbolRun::*column) {
    for (const SymbolRun& run : kSymbolRuns) {
        // `code` is signed and wider than UINT, so a code before the run gives a negative index
        // instead of wrapping round. Code 25 gives index 2 in the run from 23, which is ⒞.
        if (const auto symbol = SymbolAt(run.*column, code - run.firstCode)) return *symbol;
    }
    return {};
}

}  // namespace

CString GetStringNumberMark(long number, long style) {
    const CString digits = Formatted("%d", number);
    if (number < 1 || style < 0 || style >= std::ssize(kMarkStyles)) return digits;
    // The list of circled numbers goes on to 20, but those that the code page lacks fall back to
    // digits here.
    return SymbolAt(kMarkStyles[style], number - 1).value_or(digits);
}

CString GetStringSpecialChar(UINT code) { return SymbolWithCode(code, &SymbolRun::symbols); }

CString GetStringSpecialCharMB(UINT code) {
    return SymbolWithCode(code, &SymbolRun::multiByteSymbols);
}
