/// Byte stores for archives: a file on disk and a file in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "underspan/platform/types.h"

/// A binary file. Failures other than a short read raise `CFileException`.
class UNDERSPAN_API CFile {
public:
    enum OpenFlags : UINT { modeRead = 0, modeWrite = 1, modeReadWrite = 2, modeCreate = 0x1000 };

    CFile() = default;
    /// Opens the file as `Open` does, or raises.
    CFile(const char* path, UINT flags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    /// Closes silently: call `Close` to learn whether the last bytes were written.
    virtual ~CFile();

    /// Closes any open file first. `path` is in the system's own encoding. `modeCreate` makes the
    /// file or empties it. FALSE, with no file open, when it cannot be opened or `path` is NULL.
    BOOL Open(const char* path, UINT flags);
    /// Raises when the last bytes could not be written. Without an open file it does nothing.
    virtual void Close();

    /// Returns the number of bytes read, which is short at the end of the file and 0 without one.
    virtual UINT Read(void* buffer, UINT count);
    /// Writes all `count` bytes at the position, or raises; so does writing without an open file.
    virtual void Write(const void* buffer, UINT count);
    /// Hands the buffered bytes to the system. Without an open file it does nothing.
    virtual void Flush();

    /// Goes back to the first byte. Raises without an open file.
    virtual void SeekToBegin();
    /// The position and the size, in bytes.
    virtual std::uint64_t GetPosition() const { return m_position; }
    virtual std::uint64_t GetLength() const { return m_length; }

private:
    void SetDirection(bool writing);

    std::FILE* m_stream = nullptr;
    bool m_writing = false;
    std::uint64_t m_position = 0;
    std::uint64_t m_length = 0;
};

/// A file in memory that grows as it is written.
class UNDERSPAN_API CMemFile : public CFile {
public:
    CMemFile() = default;
    /// Starts with a copy of the bytes, positioned at the first.
    CMemFile(const BYTE* bytes, std::size_t count) : m_bytes(bytes, bytes + count) {}

    /// All that the file holds, whatever the position.
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

    /// Reads from the position; short at the end.
    UINT Read(void* buffer, UINT count) override;
    /// Overwrites from the position, and grows the file where it runs past the end.
    void Write(const void* buffer, UINT count) override;
    void SeekToBegin() override { m_next = 0; }
    std::uint64_t GetPosition() const override { return m_next; }
    std::uint64_t GetLength() const override { return m_bytes.size(); }

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_next = 0;
};
