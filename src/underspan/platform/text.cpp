#include "underspan/platform/text.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

CString CString::Mid(int first, int count) const {
    return CString(View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

int CString::Find(std::string_view text, int start) const {
    if (start < 0) return -1;
    for (std::size_t at = start; at + text.size() <= m_bytes.size();
         at += underspan::IsLeadByte(m_bytes[at]) ? 2 : 1) {
        if (View().substr(at).starts_with(text)) return static_cast<int>(at);
    }
    return -1;
}

int CString::Replace(std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    std::string replaced;
    int count = 0;
    int rest = 0;
    for (int at = Find(from); at >= 0; at = Find(from, rest), ++count) {
        replaced.append(m_bytes, rest, at - rest).append(to);
        rest = at + static_cast<int>(from.size());
    }
    if (count > 0) m_bytes = replaced.append(m_bytes, rest);
    return count;
}

CString& CString::TrimLeft() {
    m_bytes.erase(0, m_bytes.find_first_not_of(kWhiteSpace));
    return *this;
}

CString& CString::TrimRight() {
    // No second byte of a character is white space, so this may go byte by byte.
    m_bytes.erase(m_bytes.find_last_not_of(kWhiteSpace) + 1);
    return *this;
}
