#include "underspan/sibling_inline/pixhold/picture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

/// By way of UTF-16, so that Korean names are found whatever the system's own code page is.
std::filesystem::path SystemPath(const CString& path) {
    std::u16string units = underspan::ToUtf16(path);
    std::ranges::replace(units, u'\\', u'/');
    return std::filesystem::path(units).make_preferred();
}

/// Empty unless the whole file could be read.
std::vector<BYTE> ReadWhole(const std::filesystem::path& path) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return {};
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return {};
    return bytes;
}

}  // namespace

BOOL CPicture::Load(const CString& path) {
    m_bytes = ReadWhole(SystemPath(path));
    return !m_bytes.empty();
}

BOOL CPicture::Show(CDC* surface, CRect area) const {
    return surface && !m_bytes.empty() && surface->DrawPicture(m_bytes, area);
}
