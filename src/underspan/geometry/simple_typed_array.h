#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "underspan/platform/archive_fields.h"
#include "underspan/platform/arrays.h"

namespace underspan {

/// How a `CSimpleTypedArray` archives one element, and the fewest bytes that this takes, against
/// which a loaded count is checked. A type with a form of its own specialises it.
template <class T>
struct ArrayElementForm {
    static constexpr std::size_t kLeastBytes = [] {
        if constexpr (ArchiveNumber<T>) return sizeof(Archived<T>);
        return std::size_t{4};
    }();
    static void Exchange(CArchive& ar, T& element) { ExchangeField(ar, element); }
};

}  // namespace underspan

/// An array of values that keeps each as its own heap object, so an element's address stays valid
/// until that element is removed. Copies are deep.
///
/// A bad index or count raises `CInvalidArgException` before anything changes.
template <class T>
class CSimpleTypedArray : public CPtrArray {
public:
    using Iterator = underspan::SlotIterator<void*, T&>;
    using ConstIterator = underspan::SlotIterator<void*, const T&>;

    /// Copies hold copies of the elements; a move takes them over and leaves `other` empty.
    CSimpleTypedArray() = default;
    CSimpleTypedArray(std::initializer_list<T> values) : CSimpleTypedArray() { AddAll(values); }
    CSimpleTypedArray(const CSimpleTypedArray& other) : CSimpleTypedArray() { AddAll(other); }
    CSimpleTypedArray(CSimpleTypedArray&& other) noexcept { m_slots.swap(other.m_slots); }
    ~CSimpleTypedArray() override { RemoveAll(); }

    CSimpleTypedArray& operator=(const CSimpleTypedArray& other) {
        if (this != &other) *this = CSimpleTypedArray(other);
        return *this;
    }
    CSimpleTypedArray& operator=(CSimpleTypedArray&& other) noexcept {
        if (this != &other) {
            RemoveAll();
            m_slots.swap(other.m_slots);
        }
        return *this;
    }

    /// Element by element.
    BOOL operator==(const CSimpleTypedArray& other) const {
        return this == &other || std::equal(begin(), end(), other.begin(), other.end());
    }
    BOOL operator!=(const CSimpleTypedArray& other) const { return !(*this == other); }

    /// The element itself.
    T& ElementAt(INT_PTR index) { return *static_cast<T*>(CPtrArray::GetAt(index)); }
    const T& ElementAt(INT_PTR index) const { return *GetPAt(index); }

    /// The element itself; of a const array, a copy.
    T& GetAt(INT_PTR index) { return ElementAt(index); }
    T GetAt(INT_PTR index) const { return ElementAt(index); }
    T& operator[](INT_PTR index) { return ElementAt(index); }
    T operator[](INT_PTR index) const { return ElementAt(index); }

    /// The slot's pointer. The array deletes whatever the slot holds.
    T*& GetPAt(INT_PTR index) {
        // Every supported compiler lets a void* alias any object pointer.
        return reinterpret_cast<T*&>(CPtrArray::operator[](index));
    }
    T* GetPAt(INT_PTR index) const { return static_cast<T*>(CPtrArray::GetAt(index)); }

    /// Assigns to the existing element.
    void SetAt(INT_PTR index, const T& value) { ElementAt(index) = value; }

    /// Appends a copy and returns its index.
    int Add(const T& value) { return Adopt(std::make_unique<T>(value)); }

    /// Appends a copy of each of `values`, which may be this array.
    template <class Values>
    void AddAll(const Values& values) {
        const auto count = std::ranges::ssize(values);
        for (std::ptrdiff_t i = 0; i < count; ++i) Add(std::ranges::begin(values)[i]);
    }

    /// Inserts `count` >= 1 copies before `index`; the size itself appends.
    void InsertAt(INT_PTR index, const T& value, INT_PTR count = 1) {
        CheckInsertion(index, count);
        for (INT_PTR i = 0; i < count; ++i) Add(value);
        std::rotate(m_slots.begin() + index, m_slots.end() - count, m_slots.end());
    }

    /// Deletes `count` elements from `index`; the range must lie inside the array.
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        CheckRange(index, count);
        for (INT_PTR i = index; i < index + count; ++i) delete static_cast<T*>(m_slots[i]);
        CPtrArray::RemoveAt(index, count);
    }

    /// Removes every element that satisfies `unwanted`, in one pass that keeps the order.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        int kept = 0;
        for (int i = 0; i < GetSize(); ++i) {
            if (!unwanted(ElementAt(i))) Swap(kept++, i);
        }
        RemoveAt(kept, GetSize() - kept);
    }

    /// Deletes every element.
    void RemoveAll() {
        for (void* slot : m_slots) delete static_cast<T*>(slot);
        m_slots.clear();
    }

    /// Appends default elements, or removes elements from the end.
    void SetSize(INT_PTR size, [[maybe_unused]] INT_PTR growBy = -1) {
        underspan::CheckArgument(size >= 0, "an array cannot have a negative size");
        while (GetSize() < size) Adopt(std::make_unique<T>());
        while (GetSize() > size) RemoveAt(GetUpperBound());
    }

    /// Exchanges two slots; the elements keep their addresses.
    void Swap(INT_PTR i, INT_PTR j) {
        std::swap(CPtrArray::operator[](i), CPtrArray::operator[](j));
    }

    /// The base array's would share the elements; assign instead.
    void Copy(const CPtrArray&) = delete;

    /// A 32-bit count, then the elements. Loading replaces the contents.
    void Serialize(CArchive& ar) override {
        using Form = underspan::ArrayElementForm<T>;
        SerializeElements(ar, Form::kLeastBytes, Form::Exchange);
    }

    /// Iteration yields the elements themselves.
    Iterator begin() { return Iterator(CPtrArray::begin()); }
    Iterator end() { return Iterator(CPtrArray::end()); }
    ConstIterator begin() const { return ConstIterator(CPtrArray::begin()); }
    ConstIterator end() const { return ConstIterator(CPtrArray::end()); }

protected:
    /// Loads through a default element, so that what the form lacks is reset rather than kept.
    void SerializeElements(CArchive& ar, std::size_t leastBytes, void (*exchange)(CArchive&, T&)) {
        SetSize(underspan::ExchangeCount(ar, GetSize(), leastBytes));
        T loaded{};
        for (T& element : *this) {
            exchange(ar, ar.IsStoring() ? element : loaded);
            if (ar.IsLoading()) element = loaded;
        }
    }

private:
    int Adopt(std::unique_ptr<T> element) {
        m_slots.push_back(nullptr);
        m_slots.back() = element.release();
        return GetUpperBound();
    }
};
