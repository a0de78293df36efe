/*
 * Archives an array as its count and then its elements, with one helper for both directions. A
 * loaded count is checked against the remaining bytes before the array is resized.
 */
#include "underspan/platform/arrays.h"

#include "underspan/platform/archive_fields.h"

namespace {

template <class T>
void SerializeWithCount(CArchive& ar, std::vector<T>& values, std::size_t bytesEach) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(values.size()));
    } else {
        const DWORD count = ar.ReadCount();
        ar.CheckRoomFor(count, bytesEach);
        values.resize(count);
    }
    underspan::Exchange(ar, values);
}

}  // namespace

void CDWordArray::Serialize(CArchive& ar) { SerializeWithCount(ar, m_slots, sizeof(DWORD)); }

// Even an empty text takes one length byte, so 1 is the least size of an element.
void CStringArray::Serialize(CArchive& ar) { SerializeWithCount(ar, m_slots, 1); }
