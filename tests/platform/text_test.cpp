/*
 * Checks the code page 949 strings, their conversions, searching and formatting, and the reading
 * of numbers from text. A Korean character takes two bytes in this encoding, and offsets count
 * bytes, so several cases guard against cutting a character in half or matching across two of
 * them.
 */
#include "support/shapes.h"
#include "underspan/platform/platform.h"

namespace underspan::test {
namespace {

TEST(Text, LiteralsHoldCodePage949) {
    EXPECT_EQ("도"_kr, "\xB5\xB5");
    EXPECT_EQ("cm²"_kr, "cm\xA9\xF7");
    EXPECT_EQ(ToUtf8("기준면 1"_kr), reinterpret_cast<const char*>(u8"기준면 1"));
    EXPECT_EQ(FromUtf16(ToUtf16("똠방각하"_kr)), "똠방각하"_kr);
}

TEST(Text, WhatCannotBeConvertedBecomesAQuestionMark) {
    // The superscript zero has no place in code page 949. Its three UTF-8 bytes give one question
    // mark.
    EXPECT_EQ(FromUtf8(u8"a⁰b"), "a?b");
    EXPECT_EQ(FromUtf8("a\xFF-"), "a?-");
    EXPECT_EQ(ToUtf8("a\xB5").substr(0, 1), "a");
}

TEST(Text, SearchesStepByCharacter) {
    CString side = "좌측"_kr;
    // The bytes of 쩠 do occur here, as the second byte of 좌 followed by the first of 측. A plain
    // byte search finds them, but Find and Replace must not.
    ASSERT_NE(side.View().find("쩠"_kr.View()), std::string_view::npos);
    EXPECT_EQ(side.Find("쩠"_kr), -1);
    EXPECT_EQ(side.Replace("쩠"_kr, "x"), 0);
    EXPECT_EQ(side.Find("측"_kr), 2);
    EXPECT_EQ(side.Find(""), 0);

    CString repeated = "aaa b aa";
    // Replaced text is not searched again: "aaa" gives "a" for its first two letters and keeps the
    // third.
    EXPECT_EQ(repeated.Replace("aa", "a"), 2);
    EXPECT_EQ(repeated, "aa b a");
}

TEST(Text, SubstringsAreClampedAndIndicesChecked) {
    const CString text = "abcde";
    // A negative start moves to 0 without shortening the count of 3.
    EXPECT_EQ(text.Mid(-2, 3), "abc");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Right(2) + text.Left(-1) + text.Right(9), "deabcde");
    EXPECT_EQ(CString(" \ta b\n").Trim(), "a b");
    EXPECT_THROW(text.GetAt(6), CInvalidArgException);
    // Bytes compare as unsigned; as signed values the Korean lead byte would sort before "z".
    EXPECT_LT(CString("z"), "가"_kr);
}

TEST(Text, FormatsAsPrintfDoes) {
    EXPECT_EQ(Formatted("%s-%d%%", CString("D"), 25L), "D-25%");
    EXPECT_EQ(Formatted("[%5s][%-4d][%03d][%+d][%.3d]", "ab", 7, -5, 5, 42),
              "[   ab][7   ][-05][+5][042]");
    // The precision of %.*f comes from the argument 2, and the whole number 1 is accepted for %f.
    EXPECT_EQ(Formatted("%f %0.f %06.1f %.*f", 1.5, 2.6, -3.25, 2, 1), "1.500000 3 -003.2 1.00");
    EXPECT_EQ(Formatted("%g %g %g %c", 1000.0, 1234567.0, 0.00001, 'x'),
              "1000 1.23457e+06 1e-05 x");
    // The result has 309 digits, so no short fixed buffer can hold it.
    EXPECT_EQ(Formatted("%.0f", 1e308).GetLength(), 309);

    EXPECT_THROW(Formatted("%d", 1.5), CInvalidArgException);
    EXPECT_THROW(Formatted("%s %s", "one"), CInvalidArgException);
    EXPECT_THROW(Formatted("100%"), CInvalidArgException);
}

TEST(Numbers, AreReadFromTheStartOfAText) {
    constexpr long kLeast = -2147483647 - 1;
    // The whole number stops at the first character that is not a digit, so "1e3" gives 1 where
    // the real number is 1000. Values out of range end at the nearest limit, and text without a
    // number gives 0.
    const struct {
        const char* text;
        double real;
        long whole;
    } cases[] = {
        {" +12.5mm", 12.5, 12},
        {"-.5", -0.5, 0},
        {"1e3", 1000, 1},
        {"0x1F", 0, 0},
        {"inf", kInfinity, 0},
        {" -Infinity", -kInfinity, 0},
        {"in", 0, 0},
        {"", 0, 0},
        {"--1", 0, 0},
        {"1e-999", 0, 1},
        {"-1e999", -kInfinity, -1},
        {"99999999999", 99999999999.0, kMaxCount},
        {"-2147483648", -2147483648.0, kLeast},
        {"-99999999999", -99999999999.0, kLeast},
    };
    for (const auto& [text, real, whole] : cases) {
        EXPECT_EQ(ParseDouble(text), real) << text;
        EXPECT_EQ(ParseLong(text), whole) << text;
    }
}

TEST(Numbers, NanIsReadInAnyCaseAndWithASign) {
    for (const char* text : {"nan", "-NaN", " +nan(1)", "NANO"}) {
        EXPECT_TRUE(std::isnan(ParseDouble(text))) << text;
        EXPECT_EQ(ParseLong(text), 0) << text;
    }
}

TEST(Numbers, TruncateToCountsWithoutOverflow) {
    EXPECT_EQ(TruncateToCount(-2.9), -2);
    EXPECT_EQ(TruncateToCount(kNaN), 0);
    EXPECT_EQ(TruncateToCount(kInfinity), kMaxCount);
    // The lower limit is -kMaxCount here, one above the least value that ParseLong returns.
    EXPECT_EQ(TruncateToCount(-1e300), -kMaxCount);
}

}  // namespace
}  // namespace underspan::test
