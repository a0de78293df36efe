/// The orders in which schedules list their rows.
#include "underspan/platform/numeric.h"
#include "underspan/rebar/rebar_row.h"

using namespace underspan;

namespace {

// Works for numbers, flags and pairs alike: false comes before true, and the second part of a pair
// counts only when the first parts are equal.
int Ascending(const auto& first, const auto& second) {
    if (first == second) return 0;
    return first > second ? 1 : -1;
}

const CRebar& RowAt(const CRebar* row) {
    CheckArgument(row != nullptr, "there is no row to compare with");
    return *row;
}

}  // namespace

int CRebar::CompareForList(const CRebar* other) const {
    const CRebar& row = RowAt(other);
    // A nonzero result is true in the condition and returns at once, so a later key decides only
    // between rows that tie on the earlier ones.
    if (const int byShape = Ascending(m_nTypeRebar, row.m_nTypeRebar)) return byShape;
    if (const int byLaps = Ascending(m_nJoint > 0, row.m_nJoint > 0)) return byLaps;
    return CompareForMark(other);
}

int CRebar::CompareForTable(const CRebar* other) const {
    // The operands are swapped to put greater diameters first: 25 against another row's 19 calls
    // Ascending(19, 25), which gives -1.
    if (const int byDiameter = Ascending(RowAt(other).m_dDia, m_dDia)) return byDiameter;
    return CompareForMark(other);
}

int CRebar::CompareForMark(const CRebar* other) const {
    return CompareMark(m_sMark, RowAt(other).m_sMark);
}

int CRebar::CompareMark(const CString& first, const CString& second) const {
    const auto prefixAndNumber = [this](const CString& mark) -> std::pair<CString, double> {
        const long digit = FindPosNumberInString(mark);
        // A mark without a digit loses its text too: it becomes an empty prefix and 0, which goes
        // before S1.
        if (digit < 0) return {};
        return {mark.Left(digit), ParseDouble(mark.Mid(digit))};
    };
    return Ascending(prefixAndNumber(first), prefixAndNumber(second));
}

long CRebar::FindPosNumberInString(const CString& text) const {
    // The second byte of a character is never a digit, so the search may go byte by byte.
    const std::size_t position = text.View().find_first_of("0123456789");
    return position == std::string_view::npos ? -1 : static_cast<long>(position);
}
