/*
 * Files on disk go through a C stream, with position and length tracked alongside it; memory files
 * use a growing byte vector and one index. Both share the CFile interface, so an archive can use
 * either.
 */
#include "underspan/platform/file.h"

#include <algorithm>
#include <string>
#include <utility>

#include "underspan/platform/exceptions.h"

namespace {

const char* StreamMode(UINT flags) {
    // modeCreate wins over the other flags and empties the file. modeWrite alone gives "r+b",
    // which needs an existing file and keeps its bytes.
    if (flags & CFile::modeCreate) return "w+b";
    return flags & (CFile::modeWrite | CFile::modeReadWrite) ? "r+b" : "rb";
}

void CheckWritten(bool written) {
    if (!written) throw CFileException("the file could not be written");
}

}  // namespace

CFile::CFile(const char* path, UINT flags) {
    if (!Open(path, flags)) throw CFileException(std::string("cannot open ") + (path ? path : ""));
}

CFile::~CFile() {
    if (m_stream) std::fclose(m_stream);
}

BOOL CFile::Open(const char* path, UINT flags) {
    // The qualified name bypasses any override in a derived class. If closing the old file raises,
    // the new one is not opened.
    CFile::Close();
    m_stream = path ? std::fopen(path, StreamMode(flags)) : nullptr;
    if (!m_stream) return FALSE;
    std::fseek(m_stream, 0, SEEK_END);
    m_length = std::max(std::ftell(m_stream), 0L);
    std::rewind(m_stream);
    return TRUE;
}

void CFile::Close() {
    m_position = m_length = 0;
    // m_stream is cleared before the result is checked, so after a throw the destructor does not
    // close the stream again.
    if (m_stream) CheckWritten(std::fclose(std::exchange(m_stream, nullptr)) == 0);
}

// A C stream must be positioned between reading and writing; on Windows it goes astray otherwise.
void CFile::SetDirection(bool writing) {
    const bool turns = std::exchange(m_writing, writing) != writing;
    // At position 0 no seek is needed. The position is also 0 whenever no file is open, so fseek
    // is not given a null stream.
    if (turns && m_position > 0) CheckWritten(std::fseek(m_stream, 0, SEEK_CUR) == 0);
}

UINT CFile::Read(void* buffer, UINT count) {
    SetDirection(false);
    const std::size_t read = m_stream ? std::fread(buffer, 1, count, m_stream) : 0;
    m_position += read;
    return static_cast<UINT>(read);
}

void CFile::Write(const void* buffer, UINT count) {
    SetDirection(true);
    CheckWritten(m_stream && std::fwrite(buffer, 1, count, m_stream) == count);
    m_position += count;
    // Overwriting does not lengthen the file: 3 bytes written at position 4 of 10 leave the length
    // at 10.
    m_length = std::max(m_length, m_position);
}

void CFile::Flush() {
    if (m_stream) CheckWritten(std::fflush(m_stream) == 0);
}

void CFile::SeekToBegin() {
    if (!m_stream || std::fseek(m_stream, 0, SEEK_SET) != 0) {
        throw CFileException("the file could not be rewound");
    }
    m_position = 0;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // m_next never passes the end of m_bytes, so the subtraction cannot wrap.
    const std::size_t read = std::min<std::size_t>(count, m_bytes.size() - m_next);
    std::copy_n(m_bytes.data() + m_next, read, static_cast<BYTE*>(buffer));
    m_next += read;
    return static_cast<UINT>(read);
}

void CMemFile::Write(const void* buffer, UINT count) {
    // With 4 bytes held and m_next at 3, writing 2 grows the vector to 5 and replaces the last old
    // byte.
    m_bytes.resize(std::max(m_bytes.size(), m_next + count));
    std::copy_n(static_cast<const BYTE*>(buffer), count, m_bytes.data() + m_next);
    m_next += count;
}
