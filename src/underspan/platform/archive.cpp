/*
 * Moves raw bytes between memory and a `CFile`, and builds counts and texts on top of that.
 * `Write` and `Read` refuse an archive opened for the other direction, and the operators go
 * through them, so the mode is checked in one place. Counts and text lengths start in a narrow
 * field whose highest value announces a wider one.
 */
#include "underspan/platform/archive.h"

#include <optional>
#include <string>

using namespace underspan;

namespace {

// A length that fills its field says that a wider field follows.
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWordEscape = 0xFFFF;
// The mark takes a value just below the escape, so a text of 0xFFFE bytes or more needs the
// four-byte length.
constexpr WORD kUtf16Mark = 0xFFFE;

template <class T>
T Next(CArchive& ar) {
    T value;
    ar >> value;
    return value;
}

/// The length of the next text, or nothing when the UTF-16 mark stands in its place.
std::optional<DWORD> ReadTextLength(CArchive& ar) {
    if (const auto length = Next<BYTE>(ar); length != kByteEscape) return length;
    const auto length = Next<WORD>(ar);
    if (length == kUtf16Mark) return std::nullopt;
    return length == kWordEscape ? Next<DWORD>(ar) : length;
}

template <class Unit>
std::basic_string<Unit> ReadUnits(CArchive& ar, DWORD length) {
    // Checked before allocating, so a damaged length raises instead of claiming up to four billion
    // units.
    ar.CheckRoomFor(length, sizeof(Unit));
    std::basic_string<Unit> units(length, 0);
    ar.Read(units.data(), length * sizeof(Unit));
    return units;
}

// Turns a file failure into `CArchiveException`, so that callers of `Write` and `Close` can catch
// one type.
template <class Operation>
void AsArchiveOperation(Operation operation) {
    try {
        operation();
    } catch (const CFileException& failure) {
        throw CArchiveException(failure.what());
    }
}

}  // namespace

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_loading(mode & load) {
    CheckArgument(file != nullptr, "an archive needs a file");
}

void CArchive::Close() {
    if (IsStoring()) AsArchiveOperation([&] { m_file->Flush(); });
}

void CArchive::Write(const void* bytes, UINT count) {
    if (IsLoading()) throw CArchiveException("the archive is open for loading");
    AsArchiveOperation([&] { m_file->Write(bytes, count); });
}

void CArchive::Read(void* bytes, UINT count) {
    if (IsStoring()) throw CArchiveException("the archive is open for storing");
    if (m_file->Read(bytes, count) != count) throw CArchiveException("the archive ends too early");
}

void CArchive::WriteCount(DWORD count) {
    // 65535 itself must take the long form, since as a short count it would read as the escape.
    if (count < kWordEscape) {
        *this << static_cast<WORD>(count);
    } else {
        *this << kWordEscape << count;
    }
}

DWORD CArchive::ReadCount() {
    const auto count = Next<WORD>(*this);
    return count == kWordEscape ? Next<DWORD>(*this) : count;
}

void CArchive::CheckRoomFor(long long count, std::size_t bytesEach) const {
    const std::uint64_t remaining = m_file->GetLength() - m_file->GetPosition();
    // The sign is tested first, because the cast would make a negative count huge. Dividing avoids
    // the overflow that `count * bytesEach` could cause: 10 bytes left hold two items of 4, and a
    // third raises. `bytesEach` must not be 0.
    if (count < 0 || static_cast<std::uint64_t>(count) > remaining / bytesEach) {
        throw CArchiveException("the archive cannot hold " + std::to_string(count) + " more items");
    }
}

CArchive& CArchive::operator<<(const CString& text) {
    const DWORD length = text.GetLength();
    // A length of 254 takes one byte; 300 is stored as FF 2C 01.
    if (length < kByteEscape) {
        *this << static_cast<BYTE>(length);
    } else if (length < kUtf16Mark) {
        *this << kByteEscape << static_cast<WORD>(length);
    } else {
        *this << kByteEscape << kWordEscape << length;
    }
    Write(text.GetString(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& text) {
    // After the mark a second length follows, counted in 16-bit units: FF FE FF 03 announces three
    // units, or six bytes.
    if (const auto bytes = ReadTextLength(*this)) {
        text = CString(ReadUnits<char>(*this, *bytes));
    } else if (const auto units = ReadTextLength(*this)) {
        text = FromUtf16(ReadUnits<char16_t>(*this, *units));
    } else {
        throw CArchiveException("a text is marked as UTF-16 twice");
    }
    return *this;
}
