#include "underspan/sibling_inline/pixhold/picture.h"

#include <algorithm>
#include <array>
#include <string>

#include "underspan/platform/file.h"

namespace {

std::string SystemPath(const CString& path) {
#ifdef _WIN32
    return path.GetString();
#else
    std::string converted = ToUtf8(path);
    std::ranges::replace(converted, '\\', '/');
    return converted;
#endif
}

/// Empty unless the whole file could be read.
std::vector<BYTE> ReadWhole(CFile& file) {
    // In blocks, because a folder opens like a file and may claim any length.
    std::array<BYTE, 4096> block;
    std::vector<BYTE> bytes;
    while (bytes.size() < file.GetLength()) {
        const UINT count = file.Read(block.data(), block.size());
        if (count == 0) return {};
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return bytes;
}

}  // namespace

BOOL CPicture::Load(const CString& path) {
    m_bytes.clear();
    CFile file;
    if (file.Open(SystemPath(path).c_str(), CFile::modeRead)) m_bytes = ReadWhole(file);
    return !m_bytes.empty();
}

BOOL CPicture::Show(CDC* surface, CRect area) const {
    return surface && !m_bytes.empty() && surface->DrawPicture(m_bytes, area);
}
