/*
 * Writes the library's values as short text for test failure messages, with rectangles and
 * elements composed from the printers for points, vectors and text.
 */
#include "support/printers.h"

#include <ostream>

using underspan::Formatted;

void PrintTo(const CString& text, std::ostream* out) { *out << '"' << ToUtf8(text) << '"'; }

void PrintTo(const CDPoint& point, std::ostream* out) {
    *out << Formatted("(%.12g, %.12g)", point.x, point.y).View();
}

void PrintTo(const CVector& vector, std::ostream* out) {
    *out << Formatted("(%.12g, %.12g, %.12g)", vector.x, vector.y, vector.z).View();
}

void PrintTo(const CDRect& rect, std::ostream* out) {
    PrintTo(CDPoint(rect.left, rect.top), out);
    // The separator is written while the argument is evaluated, and the same stream is then passed
    // on.
    PrintTo(rect.BottomRight(), &(*out << " to "));
}

void PrintTo(const CTwinVector& element, std::ostream* out) {
    PrintTo(element.m_strInfo, out);
    PrintTo(element.m_v1, &(*out << " from "));
    PrintTo(element.m_v2, &(*out << " to "));
}
