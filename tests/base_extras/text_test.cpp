#include "support/archives.h"
#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

void ExpectTexts(std::initializer_list<std::pair<CString, CString>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

CString Joined(const CStringArray& fields) {
    CString joined;
    for (const CString& field : fields) joined += "<" + field + ">";
    return joined;
}

TEST(NumberText, ShowsTheDecimalsAskedFor) {
    ExpectTexts({
        {GetStringNumber(5, 2), "5.00"},
        {GetStringDecimal(-1.6, -2), "-2"},
        {GetStringPercent(0.1234, 1), "12.3"},
        {GetStringLength(12345, -1, FALSE), "12345.0"},
        {GetStringLength(12345, -1, TRUE), "12.3450"},
        {GetStringValue(0, 2), ""},
        {GetStringValue(-2.25, 3), "-2.250"},
        {GetStringValue(2.0, -1), "2"},
        {GetStringRoundUp(1.231, 2), "1.24"},
        {GetStringRoundUp(1231, -1), "1240"},
        {GetStringThousands(0), ""},
        {GetStringThousands(-999), "-999"},
        {GetStringThousands(-kMaxCount - 1), "-2.147.483.648"},
    });
}

TEST(StationText, HasAPrefixedACompactAndASignedForm) {
    ExpectTexts({
        {GetStringStation(1234567.8, -1, TRUE, TRUE), "STA. 1K+234.5678"},
        {GetStringStation(-500000, -1, TRUE, FALSE), "STA.-0K+500.0"},
        {GetStringStation(1005000, 0, TRUE, FALSE), "STA. 1K+5"},
        {GetStringStation(1999960, 1, TRUE, FALSE), "STA. 2K+000.0"},
        {GetStringStation(5000, -1, FALSE, FALSE), "0005.0"},
        {GetStringStation(1005000, 0, FALSE, FALSE), "1005"},
        {GetStringStation(-1234567.8, -1, FALSE, FALSE), "-1-234.6"},
        {GetStringStation(-1000000, -1, FALSE, FALSE), "-1000.0"},
        {GetStringStationEx(5000, -1, FALSE, FALSE), "  0+005.0"},
        {GetStringStationEx(-1999960, -1, FALSE, FALSE), " -2-000.0"},
        {GetStringStationByMeter(12.5, TRUE, -1), "STA. 0K+012.5"},
        {GetStringStationByMeter(12.5, FALSE, 2), "12.50"},
        {GetStringStationNo(245000, 20000, -1, FALSE, TRUE), "STA NO.12+5.0"},
        {GetStringStationNo(-1500, 1e6, -1, FALSE, FALSE), "0+-1.5"},
        {GetStringStationNo(0, 0, -3, FALSE, FALSE), "0+0"},
        {GetStringElevation(12345, -1, TRUE, TRUE, 1), "EL.: 12.3450"},
        {GetStringElevation(12345, 0, FALSE, TRUE, -1), "EL.= 12345"},
        {GetStringElevation(-3.2, TRUE), "EL. -3.2000"},
    });
}

TEST(StationText, ReadsBackAcrossKilometres) {
    for (long decimals = 0; decimals <= 4; ++decimals) {
        const double halfDigit = 0.5 * IntegerPower(10, -decimals) + 1e-9;
        for (const double beside : {-700.0, -400.0, -40.0, -4.0, -0.4, -0.04, 0.0, 0.04, 5000.0}) {
            const double station = 2e6 + beside;
            const CString compact = GetStringStation(station, decimals, FALSE, FALSE);
            const CString split = GetStringStationEx(station, decimals, FALSE, FALSE);
            const double metres = ParseDouble(split.Mid(4));
            EXPECT_NEAR(ParseDouble(compact), station / 1000, halfDigit) << compact.View();
            EXPECT_NEAR(1000 * ParseLong(split) + metres, station / 1000, halfDigit);
            EXPECT_LT(metres, 1000);
        }
    }
}

TEST(AngleText, GivesDegreesMinutesAndSeconds) {
    const CDPoint direction = ToDPointFromDegree(123 + 4 / 60.0 + 5.055 / 3600);
    ExpectTexts({
        {direction.GetStringAngle(1, FALSE), "123˚04´05.0˝"_kr},
        {direction.GetStringAngle(10, TRUE), "123%%d04'05.05\""},
        {direction.GetStringAngleByDash(10), "123-04-05-5"},
        {CDPoint(1, -1e-12).GetStringAngle(1, FALSE), "  0˚00´00.0˝"_kr},
    });
}

TEST(Symbols, ComeFromTheirRuns) {
    ExpectTexts({
        {GetStringNumberMark(15, 0), "\xA8\xF5"},
        {GetStringNumberMark(16, 0), "16"},
        {GetStringNumberMark(26, 1), "\xA8\xE6"},
        {GetStringNumberMark(26, 2), "\xA9\xE6"},
        {GetStringNumberMark(14, 3), "\xA8\xCC"},
        {GetStringNumberMark(14, 4), "\xA8\xBE"},
        {GetStringNumberMark(14, 5), "\xA9\xBE"},
        {GetStringNumberMark(5, 6), "5"},
        {GetStringSpecialChar(15), "\xA9\xF5"},
        {GetStringSpecialChar(16), ""},
        {GetStringSpecialChar(73), ""},
        {GetStringSpecialCharMB(73), "\xA8\xCD"},
        {GetStringSpecialChar(136), "\xA2\xB2"},
        {GetStringSpecialCharMB(141), "\xA5\xD5"},
        {GetStringSpecialChar(142), ""},
        {GetStringSpecialCharMB(160), "\xA9\xFE"},
        {GetStringSpecialChar(197), "㈛"_kr},
        {GetStringSpecialCharMB(197), ""},
    });
}

TEST(LineParsing, SplitsIntoTrimmedFields) {
    CStringArray fields;
    EXPECT_TRUE(ParseLine(fields, "a,, b\t,// c,d", ',', "//", FALSE));
    EXPECT_FALSE(ParseLine(fields, "  // c", ',', "//", FALSE));
    EXPECT_EQ(Joined(fields), "<a><><b><>");

    // The second byte of this character is 'A'.
    EXPECT_TRUE(ParseLine(fields,
                          "\x81"
                          "AAAx",
                          'A', "", TRUE));
    EXPECT_EQ(Joined(fields),
              "<\x81"
              "A><x>");

    CString text = "ab";
    AddBlank(text, 2, TRUE);
    AddBlank(text, -1, FALSE);
    EXPECT_EQ(text, "  ab");
}

TEST(LineParsing, FindsTheLinesOfASection) {
    CStringArray lines;
    ParseLine(lines, "[a] [b] 1 2 [c] 3", ' ', "", FALSE);
    EXPECT_EQ(GetSectionRange(&lines, "[a]"), std::pair(1L, 0L));
    EXPECT_EQ(GetSectionRange(&lines, "[b]"), std::pair(2L, 3L));
    EXPECT_EQ(GetSectionRange(&lines, "[c]"), std::pair(5L, 5L));
    EXPECT_EQ(GetSectionRange(&lines, "[d]"), std::pair(6L, 6L));
}

TEST(Encodings, KoreanSurvivesTheRoundTrip) {
    const CString text = "A±가"_kr;
    const CStringW wide = GetStringWide(text);
    EXPECT_EQ(GetLengthMultiToWide(text), 3);
    EXPECT_EQ(GetLengthWideToMulti(wide), 5);

    Bytes utf8(GetLengthUtf8(wide) + 1);
    EXPECT_FALSE(ConvertUtf16ToUtf8(wide, utf8.data(), 5, FALSE, FALSE));
    ASSERT_TRUE(ConvertUtf16ToUtf8(wide, utf8.data(), 6, FALSE, FALSE));
    EXPECT_EQ(utf8, (Bytes{0x41, 0xC2, 0xB1, 0xEA, 0xB0, 0x80, 0}));

    wchar_t units[4] = {};
    char bytes[6] = {};
    EXPECT_FALSE(ConvertUtf8ToUtf16(utf8.data(), units, 2, FALSE, FALSE));
    ASSERT_TRUE(ConvertUtf8ToUtf16(utf8.data(), units, 3, FALSE, FALSE));
    ASSERT_TRUE(ConvertWideToMulti(units, bytes));
    EXPECT_EQ(text, bytes);

    EXPECT_FALSE(ConvertMultiToWide(text, units, 2) || ConvertMultiToWide(nullptr, units, 3));
    EXPECT_EQ(GetStringMulti(L"⁰"), "?");
}

TEST(Encodings, MalformedUtf8IsRefusedOrSkipped) {
    const struct {
        const char* what;
        Bytes bytes;
        std::wstring lenient;
    } cases[] = {
        {"stray following byte", {0x80, 'a', 0}, L"a"},
        {"cut off", {'a', 0xE4, 0xB8, 0}, L"a"},
        {"overlong", {0xE0, 0x80, 0xAF, 0}, L"/"},
        {"refused lead", {0xC1, 0x81, 0xFF, 0}, L"A"},
        {"surrogate", {0xED, 0xA0, 0x80, 'a', 0}, L"a"},
        {"beyond one unit, after a mark", {0xEF, 0xBB, 0xBF, 0xF0, 0x9F, 0x98, 0x80, 'a', 0}, L"a"},
    };
    for (const auto& [what, bytes, lenient] : cases) {
        wchar_t units[4] = {};
        EXPECT_TRUE(ConvertUtf8ToUtf16(bytes.data(), units, 3, TRUE, TRUE)) << what;
        EXPECT_EQ(units, lenient) << what;
        EXPECT_FALSE(ConvertUtf8ToUtf16(bytes.data(), units, 3, FALSE, TRUE)) << what;
    }
    EXPECT_EQ(GetCountCharUtf8("a\xE4"), 2u);

    const wchar_t pair[] = {0xFEFF, 0xD83D, 0xDE00, 'a', 0};
    BYTE byte = 0;
    EXPECT_FALSE(ConvertUtf16ToUtf8(pair, &byte, 1, FALSE, TRUE));
    EXPECT_TRUE(ConvertUtf16ToUtf8(pair, &byte, 1, TRUE, TRUE));
    EXPECT_EQ(byte, 'a');
}

}  // namespace
}  // namespace underspan::test
