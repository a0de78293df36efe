#include "schedule_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// The columns that a terminal gives the text: Hangul and other East Asian wide letters take two.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = bytes == 1 ? lead : lead & (0x3F >> (bytes - 1));
        for (std::size_t k = 1; k < bytes && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        const bool wide = (code >= 0x1100 && code <= 0x115F) ||
                          (code >= 0x2E80 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) ||
                          (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF60);
        width += wide ? 2 : 1;
        i += bytes;
    }
    return width;
}

std::string Number(const char* format, double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

}  // namespace

void PrintSchedule(CApsApp& slab, std::ostream& out) {
    using Line = std::array<std::string, 7>;
    // Numbers are right-aligned, texts left-aligned.
    constexpr std::array<bool, 7> kRight = {false, false, false, true, true, true, true};
    std::vector<Line> lines = {{"Mark", "Bar", "Dia", "Shape", "Count", "Length mm", "Laps"}};
    for (long kind = 0; kind < underspan::kApsBarKinds; ++kind) {
        CRebar& row = *slab.m_pArrRebar[kind];
        if (!row.IsTrue(FALSE)) continue;
        const CString dia = kind >= underspan::kApsDowel1 ? slab.GetStringDiaDowelBar(row.m_dDia)
                                                          : slab.GetStringDia(row.m_dDia);
        const std::string laps = row.m_nJoint > 0 ? std::to_string(row.m_nJoint) + " x " +
                                                        Number("%.0f", row.m_dLengthJoint)
                                                  : "";
        lines.push_back({ToUtf8(row.m_sMark), ToUtf8(row.m_sDescription), ToUtf8(dia),
                         std::to_string(row.m_nTypeRebar), std::to_string(row.m_nCount),
                         Number("%.0f", row.GetLength(TRUE, 0)), laps});
    }

    std::array<std::size_t, 7> widths{};
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(line[column]));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text;
        for (std::size_t column = 0; column < lines[i].size(); ++column) {
            const std::string& cell = lines[i][column];
            const std::string pad(widths[column] - DisplayWidth(cell), ' ');
            text += (column ? "  " : "") + (kRight[column] ? pad + cell : cell + pad);
        }
        out << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
        if (i == 0) {
            std::size_t total = 2 * (widths.size() - 1);
            for (const std::size_t width : widths) total += width;
            out << std::string(total, '-') << '\n';
        }
    }
}
