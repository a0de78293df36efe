/// The library's exceptions. They are thrown by value; `what()` says what was wrong.
#pragma once

#include <stdexcept>

#include "underspan/platform/types.h"

class UNDERSPAN_API CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~CException() override;
};

/// An index or count outside its range, or a format that does not fit its arguments.
class UNDERSPAN_API CInvalidArgException : public CException {
public:
    using CException::CException;
    ~CInvalidArgException() override;
};

/// An archive that is cut short or corrupt, or that could not be written.
class UNDERSPAN_API CArchiveException : public CException {
public:
    using CException::CException;
    ~CArchiveException() override;
};

/// A file that could not be opened, positioned or written.
class UNDERSPAN_API CFileException : public CException {
public:
    using CException::CException;
    ~CFileException() override;
};

namespace underspan {

[[noreturn]] UNDERSPAN_API void ThrowBadIndex(INT_PTR index, INT_PTR size);

/// Raises `CInvalidArgException` unless 0 <= index < size.
inline void CheckIndex(INT_PTR index, INT_PTR size) {
    if (index < 0 || index >= size) [[unlikely]] {
        ThrowBadIndex(index, size);
    }
}

/// Raises `CInvalidArgException` with the text `problem` unless `valid`.
inline void CheckArgument(bool valid, const char* problem) {
    if (!valid) throw CInvalidArgException(problem);
}

}  // namespace underspan
