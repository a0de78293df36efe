/// Feeds arbitrary bytes to the text and encoding functions: code-page text, UTF-8 and UTF-16
/// conversion, number reading and the number, station and angle texts made from what was read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "targets.h"
#include "underspan/underspan.h"

namespace {

void Run(std::string_view bytes) {
    const std::string terminated(bytes);  // Stops at the first zero byte, as C text does.
    CString text(terminated.c_str());

    text.Find("좌측"_kr);
    CString replaced = text;
    replaced.Replace(std::string_view(terminated).substr(0, 2), "+");
    const std::string utf8 = ToUtf8(text);
    const CString fromUtf8 = FromUtf8(bytes);
    underspan::ToUtf16(ToUtf8(FromUtf8(bytes)));

    const double value = underspan::ParseDouble(bytes);
    const long count = underspan::ParseLong(bytes);
    GetStringNumber(value, count % 8);
    GetStringStation(value, count % 8, TRUE, count % 2);
    GetStringStationByMeter(value, TRUE, count % 8);
    GetStringElevation(value, count % 8, TRUE, count % 2, count % 3);
    GetStringThousands(count);
    GetStringRoundUp(value, count % 8);

    CStringArray fields;
    ParseLine(fields, text, ',', "//", TRUE);

    GetCountCharUtf8(terminated.c_str());
    std::vector<wchar_t> units(terminated.size() + 1);
    ConvertUtf8ToUtf16(reinterpret_cast<const BYTE*>(terminated.c_str()), units.data(),
                       static_cast<UINT>(units.size()), count % 2, count % 3 == 0);
    std::vector<BYTE> back(4 * units.size() + 1);
    ConvertUtf16ToUtf8(units.data(), back.data(), static_cast<int>(back.size()), TRUE, FALSE);
    GetLengthUtf8(units.data());
    GetStringMulti(GetStringWide(terminated.c_str()).GetString());
}

}  // namespace

void underspan::fuzz::RunTexts(std::span<const std::uint8_t> bytes) {
    Run(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
