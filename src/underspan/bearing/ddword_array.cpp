/*
 * Stores eight-byte elements as two parallel arrays of words. An element is the pair at one index,
 * so whatever changes the size or order of one array must do the same to the other.
 */
#include "underspan/bearing/ddword_array.h"

#include <bit>

#include "underspan/platform/archive_fields.h"

using namespace underspan;

void CDDWordArray::SetSize(long size, long growBy) {
    m_arrFirst.SetSize(size, growBy);
    m_arrSecond.SetSize(size, growBy);
}

// The bits are reinterpreted, not converted: 1.0 is the pair 0 and 0x3FF00000.
double CDDWordArray::GetAt(long index) const { return std::bit_cast<double>(GetPairAt(index)); }

void CDDWordArray::SetAt(long index, double value) { SetAt(index, std::bit_cast<DDWORD>(value)); }

void CDDWordArray::SetAt(long index, const DDWORD& pair) {
    m_arrFirst.SetAt(index, pair.dw1);
    m_arrSecond.SetAt(index, pair.dw2);
}

long CDDWordArray::Add(double value) { return Add(std::bit_cast<DDWORD>(value)); }

long CDDWordArray::Add(const DDWORD& pair) {
    m_arrFirst.Add(pair.dw1);
    // The arrays are equally long, so the index from the second holds for both.
    return m_arrSecond.Add(pair.dw2);
}

void CDDWordArray::InsertAt(long index, double value, long count) {
    const auto pair = std::bit_cast<DDWORD>(value);
    m_arrFirst.InsertAt(index, pair.dw1, count);
    m_arrSecond.InsertAt(index, pair.dw2, count);
}

void CDDWordArray::RemoveAt(long index, long count) {
    m_arrFirst.RemoveAt(index, count);
    m_arrSecond.RemoveAt(index, count);
}

void CDDWordArray::Serialize(CArchive& ar) {
    // When loading, the arrays need their new size before the loop can fill the elements in place.
    SetSize(ExchangeCount(ar, GetSize(), sizeof(DDWORD)));
    for (long i = 0; i < GetSize(); ++i) Exchange(ar, m_arrFirst[i], m_arrSecond[i]);
}
