#pragma once

#include "underspan/platform/archive.h"
#include "underspan/platform/arrays.h"

/// Two 32-bit words. As a double, `dw1` is the lower half of the bits and `dw2` the upper.
struct DDWORD {
    constexpr DDWORD() = default;
    constexpr DDWORD(DWORD first, DWORD second) : dw1(first), dw2(second) {}

    DWORD dw1 = 0;
    DWORD dw2 = 0;
};

/// An array of eight-byte elements, each of which can be taken as a double or as a `DDWORD`.
/// A bad index or count raises `CInvalidArgException` before anything changes.
class UNDERSPAN_API CDDWordArray {
public:
    CDDWordArray() = default;
    CDDWordArray(const CDDWordArray&) = default;
    CDDWordArray& operator=(const CDDWordArray&) = default;
    virtual ~CDDWordArray() = default;

    /// The number of elements.
    long GetSize() const { return m_arrFirst.GetSize(); }
    /// New elements are 0.
    void SetSize(long size, long growBy = -1);
    void RemoveAll() { SetSize(0); }

    /// The element's eight bytes, taken as a double or as a pair of words.
    double GetAt(long index) const;
    double operator[](long index) const { return GetAt(index); }
    DDWORD GetPairAt(long index) const { return {m_arrFirst[index], m_arrSecond[index]}; }

    /// Replaces the element's eight bytes by those of a double or a pair.
    void SetAt(long index, double value);
    void SetAt(long index, const DDWORD& pair);

    /// Append an element and return its index.
    long Add(double value);
    long Add(const DDWORD& pair);

    /// Inserts `count` copies before `index`; the size itself appends.
    void InsertAt(long index, double value, long count = 1);
    /// Removes `count` elements from `index`; the range must lie inside the array.
    void RemoveAt(long index, long count = 1);

    /// A 32-bit count, then eight bytes for each element.
    void Serialize(CArchive& ar);

    /// The elements' `dw1` and `dw2`; always of one size.
    CDWordArray m_arrFirst;
    CDWordArray m_arrSecond;
};
