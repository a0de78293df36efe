/*
 * Turns bar schedules and pile points into rows of UTF-8 cells, which one printer lays out as
 * text. Each public schedule or plan function fills its table, heading first, and passes it to
 * PrintTable with a flag per column. PrintTable goes over the cells twice, first to find the
 * column widths and then to pad and write. Both passes measure with DisplayWidth, since byte
 * counts would misalign Hangul.
 */
#include "schedule_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>

namespace {

/// The columns that a terminal gives the text: Hangul and other East Asian wide letters take two.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the UTF-8 sequence and, once masked, gives the top
        // bits of the code. For EA B0 80 the length is 3, the mask 0x0F leaves 0xA, and the two
        // following bytes bring it to 0xAC00, a wide letter.
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = bytes == 1 ? lead : lead & (0x3F >> (bytes - 1));
        // The second bound keeps a sequence cut off at the end of the text from reading past it.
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
    // snprintf ends the text with a null within the 32 bytes, cutting longer output to 31
    // characters.
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

/// To a thousandth of a millimetre, without trailing zeros: "1783.717", "370".
std::string Millimetres(double length) {
    // The fixed three decimals keep the stripping of zeros behind the point: "370.000" becomes
    // "370." and then "370". A bare "370" would lose its own zero.
    std::string text = Number("%.3f", length);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Laps(const CRebar& row) {
    return row.m_nJoint > 0 ? std::to_string(row.m_nJoint) + " x " + Millimetres(row.m_dLengthJoint)
                            : "";
}

/// "A 4520, B 370": the legs that the row has, a varying one as its shortest and longest length.
std::string Legs(const CRebar& row) {
    // E and R have one length each; their shortest is set to 0 so that they print as a single
    // value.
    const struct {
        const char* name;
        double shortest, longest;
    } legs[] = {{"A", row.m_dLengthMin_A, row.m_dLengthMax_A},
                {"B", row.m_dLengthMin_B, row.m_dLengthMax_B},
                {"C", row.m_dLengthMin_C, row.m_dLengthMax_C},
                {"D", row.m_dLengthMin_D, row.m_dLengthMax_D},
                {"E", 0, row.m_dLength_E},
                {"R", 0, row.m_dLength_R}};
    std::string text;
    for (const auto& [name, shortest, longest] : legs) {
        if (longest == 0) continue;
        text += (text.empty() ? "" : ", ") + std::string(name) + ' ';
        // Lengths 370 and 1200 of leg B print as "B 370-1200"; equal ones, or a shortest of 0,
        // print the longest alone.
        if (shortest != 0 && shortest != longest) text += Millimetres(shortest) + "-";
        text += Millimetres(longest);
    }
    return text;
}

}  // namespace

void PrintTable(const std::vector<TableLine>& lines, const std::vector<bool>& rightAligned,
                std::ostream& out) {
    std::vector<std::size_t> widths;
    for (const TableLine& line : lines) {
        // Widths grow to the longest line, so lines may differ in their number of cells.
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t column = 0; column < line.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(line[column]));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text;
        for (std::size_t column = 0; column < lines[i].size(); ++column) {
            const std::string& cell = lines[i][column];
            // The unsigned subtraction cannot wrap, because the first pass made each width at
            // least as large as this cell's.
            const std::string pad(widths[column] - DisplayWidth(cell), ' ');
            const bool right = column < rightAligned.size() && rightAligned[column];
            text += (column ? "  " : "") + (right ? pad + cell : cell + pad);
        }
        // Trailing blanks are cut. For a line with nothing but blanks the search gives npos, and
        // npos + 1 is 0, which leaves an empty line.
        out << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
        if (i == 0) {
            // Two blanks stand between columns: widths 4, 3 and 5 give a rule of 2 * 2 + 12 = 16
            // dashes. The test for empty keeps size() - 1 from wrapping.
            std::size_t total = widths.empty() ? 0 : 2 * (widths.size() - 1);
            for (const std::size_t width : widths) total += width;
            out << std::string(total, '-') << '\n';
        }
    }
}

void PrintSchedule(CApsApp& slab, std::ostream& out) {
    std::vector<TableLine> lines = {{"Mark", "Bar", "Dia", "Shape", "Count", "Length mm", "Laps"}};
    for (long kind = 0; kind < underspan::kApsBarKinds; ++kind) {
        CRebar& row = *slab.m_pArrRebar[kind];
        if (!row.IsTrue(FALSE)) continue;
        // The kinds from kApsDowel1 upward take their diameter text from the dowel member.
        const CString dia = kind >= underspan::kApsDowel1 ? slab.GetStringDiaDowelBar(row.m_dDia)
                                                          : slab.GetStringDia(row.m_dDia);
        lines.push_back({ToUtf8(row.m_sMark), ToUtf8(row.m_sDescription), ToUtf8(dia),
                         std::to_string(row.m_nTypeRebar), std::to_string(row.m_nCount),
                         Number("%.0f", row.GetLength(TRUE, 0)), Laps(row)});
    }
    // The flags go by position, so a new column needs its heading, its cell and its flag at the
    // same place.
    PrintTable(lines, {false, false, false, true, true, true, true}, out);
}

void PrintSchedule(CExPileApp& piles, std::ostream& out) {
    std::vector<TableLine> lines = {
        {"Row", "Mark", "Bar", "Dia", "Shape", "Count", "Legs mm", "Length mm", "Laps", "Loss"}};
    for (CRebar* row : piles.m_pRebar->m_arrRebar) {
        if (!row->IsTrue(FALSE)) continue;
        lines.push_back({std::to_string(row->m_nIndex), ToUtf8(row->m_sMark),
                         ToUtf8(row->m_sDescription), ToUtf8(row->GetStringDia()),
                         std::to_string(row->m_nTypeRebar), std::to_string(row->m_nCount),
                         Legs(*row), Number("%.0f", row->GetLength(TRUE, 0)), Laps(*row),
                         Number("%.2f", row->m_dRateAdd)});
    }
    PrintTable(lines, {true, false, false, false, true, true, false, true, true, true}, out);
}

void PrintPilePlan(const CExPileApp& piles, std::ostream& out) {
    // The heading starts with one cell and gains a pile column whenever a row turns out longer
    // than those before.
    std::vector<TableLine> lines = {{"Row"}};
    for (long row = 0; row < piles.m_arrOrgInfo.GetSize(); ++row) {
        TableLine& line = lines.emplace_back(TableLine{std::to_string(row)});
        for (long index = 0; index < piles.m_arrOrgInfo[row]->m_nQtyPile; ++index) {
            const CPileAttr* pile = piles.GetPileAttr(row, index);
            // A missing pile still takes a cell, which keeps the later piles of the row under
            // their own headings.
            line.push_back(
                pile ? Millimetres(pile->m_xyPlan.x) + ", " + Millimetres(pile->m_xyPlan.y) : "-");
            if (lines[0].size() < line.size()) {
                lines[0].push_back("Pile " + std::to_string(index) + " x, y mm");
            }
        }
    }
    // The flags are counted here, once the heading has its final length.
    PrintTable(lines, std::vector<bool>(lines[0].size(), true), out);
}
