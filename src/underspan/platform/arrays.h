/// The framework's growable arrays. A bad index or count raises `CInvalidArgException` before
/// anything changes. None of them owns what its pointers point to.
#pragma once

#include <compare>
#include <iterator>
#include <type_traits>
#include <vector>

#include "underspan/platform/exceptions.h"
#include "underspan/platform/object.h"
#include "underspan/platform/text.h"

namespace underspan {

/// The growable array that the framework's arrays share: a contiguous list of `T`.
template <class T>
class BasicArray : public CObject {
public:
    using Slot = T;

    /// The number of elements; `GetUpperBound` is one less, -1 when empty.
    int GetSize() const { return static_cast<int>(m_slots.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_slots.empty(); }

    /// The element at `index`; an index outside the array raises.
    T& operator[](INT_PTR index) { return m_slots[Checked(index)]; }
    const T& operator[](INT_PTR index) const { return m_slots[Checked(index)]; }
    const T& GetAt(INT_PTR index) const { return (*this)[index]; }
    void SetAt(INT_PTR index, const T& value) { (*this)[index] = value; }

    /// Appends `value` and returns its index.
    int Add(const T& value) {
        m_slots.push_back(value);
        return GetUpperBound();
    }

    /// Inserts `count` >= 1 copies before `index`; the size itself appends.
    void InsertAt(INT_PTR index, const T& value, INT_PTR count = 1) {
        CheckInsertion(index, count);
        m_slots.insert(m_slots.begin() + index, count, value);
    }

    /// Removes `count` elements from `index`; the range must lie inside the array.
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        CheckRange(index, count);
        m_slots.erase(m_slots.begin() + index, m_slots.begin() + index + count);
    }

    void RemoveAll() { m_slots.clear(); }

    /// New elements are 0, NULL or empty. The growth step is a hint that has no effect here.
    void SetSize(INT_PTR size, [[maybe_unused]] INT_PTR growBy = -1) {
        CheckArgument(size >= 0, "an array cannot have a negative size");
        m_slots.resize(size);
    }

    /// Replaces the contents by those of `source`.
    void Copy(const BasicArray& source) { m_slots = source.m_slots; }

    /// The elements for range-for; they move when the array changes size.
    T* begin() { return m_slots.data(); }
    T* end() { return begin() + m_slots.size(); }
    const T* begin() const { return m_slots.data(); }
    const T* end() const { return begin() + m_slots.size(); }

protected:
    void CheckInsertion(INT_PTR index, INT_PTR count) const {
        CheckIndex(index, GetSize() + 1);
        CheckArgument(count >= 1, "an insertion needs at least one element");
    }

    void CheckRange(INT_PTR index, INT_PTR count) const {
        CheckArgument(index >= 0 && count >= 0 && count <= GetSize() - index,
                      "the range does not lie inside the array");
    }

    std::vector<T> m_slots;

private:
    INT_PTR Checked(INT_PTR index) const {
        CheckIndex(index, GetSize());
        return index;
    }
};

/// Walks untyped pointer slots and yields each as a `Reference`: a typed pointer, or a reference
/// to the object that the slot points to.
template <class Slot, class Reference>
class SlotIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_cvref_t<Reference>;
    using difference_type = std::ptrdiff_t;
    using reference = Reference;

    SlotIterator() = default;
    explicit SlotIterator(const Slot* slot) : m_slot(slot) {}

    Reference operator*() const {
        if constexpr (std::is_reference_v<Reference>) {
            return *static_cast<std::add_pointer_t<Reference>>(*m_slot);
        } else {
            return static_cast<Reference>(*m_slot);
        }
    }
    auto operator->() const { return &**this; }
    Reference operator[](difference_type n) const { return *(*this + n); }

    SlotIterator operator+(difference_type n) const { return SlotIterator(m_slot + n); }
    SlotIterator operator-(difference_type n) const { return SlotIterator(m_slot - n); }
    friend SlotIterator operator+(difference_type n, SlotIterator it) { return it + n; }
    difference_type operator-(SlotIterator other) const { return m_slot - other.m_slot; }
    SlotIterator& operator+=(difference_type n) { return *this = *this + n; }
    SlotIterator& operator-=(difference_type n) { return *this = *this - n; }
    SlotIterator& operator++() { return *this += 1; }
    SlotIterator& operator--() { return *this -= 1; }
    SlotIterator operator++(int) { return SlotIterator(m_slot++); }
    SlotIterator operator--(int) { return SlotIterator(m_slot--); }
    auto operator<=>(const SlotIterator&) const = default;

private:
    const Slot* m_slot = nullptr;
};

}  // namespace underspan

/// Untyped pointers, and pointers to framework objects. Their `Serialize` does nothing.
class UNDERSPAN_API CPtrArray : public underspan::BasicArray<void*> {
public:
    CRuntimeClass* GetRuntimeClass() const override;
};

class UNDERSPAN_API CObArray : public underspan::BasicArray<CObject*> {
public:
    CRuntimeClass* GetRuntimeClass() const override;
};

/// Archived as the framework's count, then the values.
class UNDERSPAN_API CDWordArray : public underspan::BasicArray<DWORD> {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(CArchive& ar) override;
};

/// Archived as the framework's count, then the texts.
class UNDERSPAN_API CStringArray : public underspan::BasicArray<CString> {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(CArchive& ar) override;
};

/// A `CPtrArray` or `CObArray` whose slots all hold a `Pointer`.
template <class Base, class Pointer>
class CTypedPtrArray : public Base {
public:
    using Iterator = underspan::SlotIterator<typename Base::Slot, Pointer>;

    /// The base array's members, typed. Iteration yields the pointers.
    Pointer GetAt(INT_PTR index) const { return static_cast<Pointer>(Base::GetAt(index)); }
    Pointer operator[](INT_PTR index) const { return GetAt(index); }
    void SetAt(INT_PTR index, Pointer element) { Base::SetAt(index, element); }
    int Add(Pointer element) { return Base::Add(element); }
    void InsertAt(INT_PTR index, Pointer element, INT_PTR count = 1) {
        Base::InsertAt(index, element, count);
    }

    Iterator begin() const { return Iterator(Base::begin()); }
    Iterator end() const { return Iterator(Base::end()); }
};
