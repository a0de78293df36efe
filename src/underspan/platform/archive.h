/// The binary form in which hosts keep records in their documents.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "underspan/platform/file.h"
#include "underspan/platform/text.h"

namespace underspan {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The numbers that have one size in archives on every platform. `bool` and `size_t` have not.
template <class T>
concept ArchiveNumber = OneOf<T, char, BYTE, short, WORD, int, UINT, long, DWORD, float, double>;

/// The type that stands for T in an archive.
template <ArchiveNumber T>
using Archived = std::conditional_t<std::same_as<T, long>, std::int32_t, T>;

static_assert(std::endian::native == std::endian::little, "archives are little-endian");

}  // namespace underspan

/// Stores values in a file or loads them from it: little-endian, with no header and no padding.
/// A `long` takes four bytes on every platform.
///
/// Archives are outside input. A short read, a failed write, or a count that the remaining bytes
/// cannot hold raises `CArchiveException`.
class UNDERSPAN_API CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    /// Works on `file` from its current position. The file must outlive the archive.
    CArchive(CFile* file, UINT mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return !m_loading; }
    BOOL IsLoading() const { return m_loading; }
    CFile* GetFile() const { return m_file; }

    /// Hands the stored bytes to the system, and raises if it refuses them. The file stays open.
    void Close();

    void Write(const void* bytes, UINT count);
    /// Reads exactly `count` bytes.
    void Read(void* bytes, UINT count);

    /// The framework's own list count: 16 bits, or FF FF and 32 bits.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    /// Raises unless `count` items of at least `bytesEach` can still follow; so does a negative
    /// count. Call it on every loaded count before allocating for it.
    void CheckRoomFor(long long count, std::size_t bytesEach) const;

    template <underspan::ArchiveNumber T>
    CArchive& operator<<(T value) {
        const auto archived = static_cast<underspan::Archived<T>>(value);
        Write(&archived, sizeof archived);
        return *this;
    }

    template <underspan::ArchiveNumber T>
    CArchive& operator>>(T& value) {
        underspan::Archived<T> archived;
        Read(&archived, sizeof archived);
        value = archived;
        return *this;
    }

    /// A text is its length in one, three or seven bytes, then its bytes. Text that was stored as
    /// UTF-16 is converted on loading.
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);

private:
    CFile* m_file;
    bool m_loading;
};
