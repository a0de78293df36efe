/*
 * Pins the edges of the root finders, the number and station texts and the code page conversions:
 * a root at zero, negative decimal counts, values no count can hold, malformed bytes. The root
 * finders report through the globals g_nRootIteration and g_bRootFound, so the checks on a search
 * stand before the next search. The text tests compare with literal results or parse the text back
 * into a number.
 */
#include <limits>

#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

double Cube(double x) { return x * x * x; }
// Its only root is 3, so the bracket alone decides whether the NaN at 0 is met.
double BrokenAtZero(double x) { return x == 0 ? kNaN : x - 3; }

TEST(RootFinders, TestZeroOnlyInsideTheirBracket) {
    for (const auto find : {GetRootByFalsePosition, GetRootByModifiedFalsePosition}) {
        // 0 lies in the bracket and is a root: found before any step.
        g_nRootIteration = 7;
        EXPECT_EQ(find(Cube, -1, 2), 0);
        // The 7 stored beforehand proves that the search sets the counter itself: an early return
        // that left it alone would show 7 instead of 0.
        EXPECT_EQ(std::pair(g_nRootIteration, g_bRootFound), std::pair(0L, TRUE));

        // 0 lies outside, so its NaN is never met.
        EXPECT_NEAR(find(BrokenAtZero, 2, 5), 3, 1e-10);
        EXPECT_TRUE(g_bRootFound);

        // Inside, a NaN there ends the search without a root.
        find(BrokenAtZero, -1, 5);
        // The returned number is dropped here; the flag is what tells a failed search from a root.
        EXPECT_FALSE(g_bRootFound);
    }
}

TEST(NumberText, NegativeCountsMeanNoDecimals) {
    // A negative count rounds to a whole number, just as 0 decimals would: 0.126 is 12.6 percent
    // and gives 13, and 1234567.8 mm is 1234.57 m and gives 1K+235.
    const std::pair<CString, CString> cases[] = {
        {GetStringPercent(0.126, -3), "13"},
        {GetStringLength(12345, -2, TRUE), "12"},
        {GetStringValue(-2.6, -5), "-3"},
        {GetStringStation(1234567.8, -2, TRUE, TRUE), "STA. 1K+235"},
        {GetStringStation(1234567.8, -2, FALSE, FALSE), "1235"},
        {GetStringStationEx(1234567.8, -2, FALSE, FALSE), "  1+235"},
        {GetStringStationByMeter(1234.5678, TRUE, -2), "STA. 1K+235"},
        {GetStringElevation(-3.25, -7, FALSE, TRUE, 0), "EL. -3"},
        // The one count that has no long of its own.
        {GetStringThousands(std::numeric_limits<long>::min()),
         std::numeric_limits<long>::digits == 63 ? "-9.223.372.036.854.775.808" : "-2.147.483.648"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StationText, CountsSaturateInsteadOfOverflowing) {
    long number = 0;
    double rest = 0;
    // Converting a double that is out of range or NaN to an integer is undefined in C++, so the
    // count has to be limited before the conversion.
    SplitStationNo(&number, &rest, 1e300, 1);
    EXPECT_EQ(number, kMaxCount);
    SplitStationNo(&number, &rest, -kInfinity, 1000);
    EXPECT_EQ(number, -kMaxCount);
    SplitStationNo(&number, &rest, kNaN, 1000);
    EXPECT_EQ(number, 0);
    // Only the count is compared, as the digits after the plus depend on the rest of a huge
    // number.
    EXPECT_EQ(GetStringStation(1e300, 1, TRUE, FALSE).Left(17), "STA. 2147483647K+");
    EXPECT_EQ(GetStringStationNo(5e12, 1000, 1, FALSE, FALSE).Left(11), "2147483647+");
}

TEST(StationText, PrefixedFormReadsBackAcrossKilometres) {
    // "STA. 2K+000.0": kilometres before the K, metres after the plus.
    const auto readBack = [](const CString& text) {
        // Mid(5) skips "STA. ", and the parse must stop at the K.
        const int plus = text.Find('+');
        return 1000 * ParseDouble(text.Mid(5)) + ParseDouble(text.Mid(plus + 1));
    };
    for (long decimals = 0; decimals <= 4; ++decimals) {
        // Rounding to the shown decimals may be off by half a digit, 0.05 for one decimal; 1e-9
        // covers the arithmetic.
        const double halfDigit = 0.5 * IntegerPower(10, -decimals) + 1e-9;
        for (const double beside : {-999.0, -0.6, -0.04, -4e-5, 0.0, 4e-5, 0.04, 999.0}) {
            const double metres = 3000 + beside;
            const CString fromMillimetres = GetStringStation(metres * 1000, decimals, TRUE, FALSE);
            const CString fromMetres = GetStringStationByMeter(metres, TRUE, decimals);
            EXPECT_EQ(fromMillimetres, fromMetres);
            EXPECT_NEAR(readBack(fromMillimetres), metres, halfDigit) << fromMillimetres.View();
            // Rounding must carry into the kilometres: 2999.96 with one decimal is 3K+000.0 and
            // not 2K+1000.0.
            EXPECT_LT(ParseDouble(fromMillimetres.Mid(fromMillimetres.Find('+') + 1)), 1000);
        }
    }
}

TEST(Encodings, MalformedCodePageTextBecomesQuestionMarks) {
    const struct {
        const char* what;
        // The 0xFF row is split into two literals because a hex escape would take the following a
        // as one more digit.
        const char* bytes;
        std::wstring wide;
    } cases[] = {
        {"cut off lead byte", "a\x81", L"a?"},
        {"no such lead byte",
         "\xFF"
         "a",
         L"?a"},
    };
    for (const auto& [what, bytes, wide] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(std::wstring(GetStringWide(bytes).GetString()), wide);
        // The length leaves out the terminator: 2 in both rows.
        EXPECT_EQ(GetLengthMultiToWide(bytes), std::ssize(wide));
    }
    // Half of a UTF-16 pair stands for no character, so it becomes one question mark and the a
    // after it survives.
    const wchar_t loneSurrogate[] = {0xD800, 'a', 0};
    EXPECT_EQ(GetStringMulti(loneSurrogate), "?a");
}

}  // namespace
}  // namespace underspan::test
