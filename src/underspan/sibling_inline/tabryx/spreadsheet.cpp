/*
 * Turns the operators of a sheet writer into calls of its virtual `GoPosition` and `AddText`, so a
 * host's overrides receive each move and each repeated code.
 */
#include "underspan/sibling_inline/tabryx/spreadsheet.h"

namespace {

constexpr long kCurrent = -1;

}  // namespace

BOOL CXLFormatText::operator()(long row, long column) { return GoPosition(row, column); }

BOOL CXLFormatText::operator()(long column) { return GoPosition(kCurrent, column); }

CXLFormatText& CXLFormatText::operator+=(long count) { return Repeat("$n", count); }

CXLFormatText& CXLFormatText::operator>=(long count) { return Repeat("$r", count); }

CXLFormatText& CXLFormatText::operator<=(long count) { return Repeat("$l", count); }

CXLFormatText& CXLFormatText::Repeat(const CString& code, long count) {
    // A count of 0 or less adds nothing.
    for (long i = 0; i < count; ++i) AddText(code, kCurrent);
    return *this;
}
