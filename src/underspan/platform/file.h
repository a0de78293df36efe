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

    /// `path` is in the system's own encoding. `modeCreate` makes the file or empties it.
    BOOL Open(const char* path, UINT flags);
    virtual void Close();

    /// Returns the number of bytes read, which is short at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();

    virtual void SeekToBegin();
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

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void SeekToBegin() override { m_next = 0; }
    std::uint64_t GetPosition() const override { return m_next; }
    std::uint64_t GetLength() const override { return m_bytes.size(); }

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_next = 0;
};
