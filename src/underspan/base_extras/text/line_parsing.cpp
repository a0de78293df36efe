/*
 * Splits lines into fields, finds the line range of a section and pads text with blanks.
 */
#include "underspan/base_extras/text/line_parsing.h"

BOOL ParseLine(CStringArray& fields, CString line, char separator, const CString& commentMark,
               BOOL skipEmpty) {
    if (const int comment = line.Find(commentMark); comment >= 0 && !commentMark.IsEmpty()) {
        line = line.Left(comment);
    }
    if (line.View().find_first_not_of(' ') == std::string_view::npos) return FALSE;

    fields.RemoveAll();
    // The end position itself is included, so a trailing separator yields a last empty field:
    // "a,b," cut at commas gives a, b and an empty one, unless `skipEmpty` drops it.
    for (int start = 0; start <= line.GetLength();) {
        const int found = line.Find(separator, start);
        const int end = found < 0 ? line.GetLength() : found;
        const CString field = line.Mid(start, end - start).Trim();
        if (!(skipEmpty && field.IsEmpty())) fields.Add(field);
        start = end + 1;
    }
    return TRUE;
}

std::pair<long, long> GetSectionRange(const CStringArray* lines, const CString& section) {
    if (!lines) return {0, 0};
    const auto namesSection = [&](const CString& line) { return line.Find(section) >= 0; };
    const auto isHeader = [](const CString& line) {
        return line.Find('[') >= 0 && line.Find(']') >= 0;
    };
    const CString* const header = std::find_if(lines->begin(), lines->end(), namesSection);
    if (header == lines->end()) return {lines->GetSize(), lines->GetSize()};
    const CString* const nextHeader = std::find_if(header + 1, lines->end(), isHeader);
    // With the section's header at 0 and the next one at 3 this gives 1 and 2. Without a next
    // header the search stops at the end, so the range runs to the last line.
    return {header + 1 - lines->begin(), nextHeader - 1 - lines->begin()};
}

void AddBlank(CString& text, long count, BOOL inFront) {
    const CString blanks(' ', static_cast<int>(count));
    text = inFront ? blanks + text : text + blanks;
}
