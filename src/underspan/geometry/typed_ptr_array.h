/// Lists of heap records. The array does not delete its elements: the record that holds it does,
/// through the functions below. Their last argument only names the element type and is never read.
#pragma once

#include <memory>
#include <type_traits>

#include "underspan/platform/archive_fields.h"
#include "underspan/platform/arrays.h"

template <class Base, class Pointer>
class CSafetyTypedPtrArray : public CTypedPtrArray<Base, Pointer> {
public:
    /// NULL past the end. A negative index raises `CInvalidArgException`.
    Pointer GetAt(INT_PTR index) const {
        return index < this->GetSize() ? CTypedPtrArray<Base, Pointer>::GetAt(index) : nullptr;
    }
};

namespace underspan {

/// Hands `record` over to the list, at its end, and returns it.
template <class Base, class T>
T& AddOwned(CTypedPtrArray<Base, T*>& list, std::unique_ptr<T> record) {
    list.Add(record.get());
    return *record.release();
}

}  // namespace underspan

/// Appends default records, or deletes records from the end, until the list holds `size`.
/// Returns the change in size. A negative size changes nothing.
template <class T, class Base>
long SetSizeTypedPtrArray(long size, CTypedPtrArray<Base, T*>& list,
                          std::type_identity_t<T>* = nullptr) {
    if (size < 0) return 0;
    const long change = size - list.GetSize();
    while (list.GetSize() < size) underspan::AddOwned(list, std::make_unique<T>());
    while (list.GetSize() > size) {
        delete list[list.GetUpperBound()];
        list.RemoveAt(list.GetUpperBound());
    }
    return change;
}

/// Deletes every record and empties the list.
template <class T, class Base>
void DeleteAllTypedPtrArray(CTypedPtrArray<Base, T*>& list, std::type_identity_t<T>* = nullptr) {
    for (T* record : list) delete record;
    list.RemoveAll();
}

/// Sizes `target` like `source`, assigns record by record, and returns the size.
/// The records that `target` already held keep their addresses.
template <class T, class Base>
long CopyTypedPtrArray(CTypedPtrArray<Base, T*>& target, const CTypedPtrArray<Base, T*>& source,
                       std::type_identity_t<T>* = nullptr) {
    SetSizeTypedPtrArray(source.GetSize(), target);
    for (int i = 0; i < source.GetSize(); ++i) *target[i] = *source[i];
    return source.GetSize();
}

/// A 32-bit count, then each record. Loading reuses the records that the list holds; a negative
/// count loads nothing and leaves the list alone.
template <class T, class Base>
void SerializeTypedPtrArray(CArchive& ar, CTypedPtrArray<Base, T*>& list,
                            std::type_identity_t<T>* = nullptr) {
    long count = list.GetSize();
    underspan::Exchange(ar, count);
    if (count < 0) return;
    if (ar.IsLoading()) ar.CheckRoomFor(count, 1);
    SetSizeTypedPtrArray(count, list);
    for (T* record : list) record->Serialize(ar);
}
