#pragma once

#include <utility>

#include "underspan/geometry/typed_ptr_array.h"

namespace underspan {

/// A list of heap records that deletes those it still holds when it is destroyed, and copies
/// deeply, so that the record around it needs no copy code of its own.
///
/// It is still a plain pointer array: `Add` hands a record over, and `RemoveAt` and `RemoveAll`
/// hand records back without deleting them.
template <class T>
class OwnedRecords : public CSafetyTypedPtrArray<CObArray, T*> {
public:
    OwnedRecords() = default;
    /// Starts with `count` default records.
    explicit OwnedRecords(long count) : OwnedRecords() { SetSizeTypedPtrArray(count, *this); }
    OwnedRecords(const OwnedRecords& other) : OwnedRecords() { *this = other; }
    ~OwnedRecords() override { DeleteAllTypedPtrArray(*this); }

    /// The records already held keep their addresses.
    OwnedRecords& operator=(const OwnedRecords& other) {
        if (this != &other) CopyTypedPtrArray(*this, other);
        return *this;
    }
    /// The base array's would share the records; assign instead.
    void Copy(const CObArray&) = delete;

    /// Appends a default record and returns it.
    T& AddNew() { return AddOwned(*this, std::make_unique<T>()); }

    /// Deletes every record that satisfies `unwanted`, in one pass that keeps the order.
    template <class Predicate>
    void DeleteIf(Predicate unwanted) {
        for (CObject*& slot : this->m_slots) {
            if (unwanted(*static_cast<const T*>(slot))) delete std::exchange(slot, nullptr);
        }
        std::erase(this->m_slots, nullptr);
    }

    /// A 32-bit count, then each record. Unlike `SerializeTypedPtrArray`, loading starts from new
    /// records, so what an older version lacks is reset rather than kept.
    void Serialize(CArchive& ar) override {
        const long count = ExchangeCount(ar, this->GetSize(), 1);
        if (ar.IsLoading()) DeleteAllTypedPtrArray(*this);
        for (long i = 0; i < count; ++i) (ar.IsLoading() ? AddNew() : *(*this)[i]).Serialize(ar);
    }
};

}  // namespace underspan
