#include "underspan/platform/exceptions.h"

#include <string>

// Defined here so that each exception's type information lives in the library alone.
CException::~CException() = default;
CInvalidArgException::~CInvalidArgException() = default;
CArchiveException::~CArchiveException() = default;
CFileException::~CFileException() = default;

void underspan::ThrowBadIndex(INT_PTR index, INT_PTR size) {
    throw CInvalidArgException("index " + std::to_string(index) + " is outside a list of " +
                               std::to_string(size));
}
