/// Archive layouts that are written once and serve both storing and loading.
#pragma once

#include <cstring>
#include <iterator>

#include "underspan/platform/archive.h"

namespace underspan {

/// Stores or loads one field: a record by its `Serialize`, a fixed array element by element
/// without a count, anything else by the archive operators.
template <class Field>
void ExchangeField(CArchive& ar, Field& field) {
    if constexpr (requires { field.Serialize(ar); }) {
        field.Serialize(ar);
    } else if constexpr (requires { std::begin(field); }) {
        for (auto& element : field) ExchangeField(ar, element);
    } else if (ar.IsStoring()) {
        ar << field;
    } else {
        ar >> field;
    }
}

/// Stores numbers one after another in a single write: the bytes that storing each on its own
/// gives, with one call to the file instead of one for each. Records store many short runs of
/// numbers, and a foundation may hold a million piles.
template <ArchiveNumber... Numbers>
void StoreNumbers(CArchive& ar, const Numbers&... numbers) {
    BYTE bytes[(sizeof(Archived<Numbers>) + ...)];
    BYTE* next = bytes;
    const auto put = [&]<class Number>(const Number& number) {
        const auto archived = static_cast<Archived<Number>>(number);
        std::memcpy(next, &archived, sizeof archived);
        next += sizeof archived;
    };
    (put(numbers), ...);
    ar.Write(bytes, sizeof bytes);
}

/// Stores or loads the fields in order.
template <class... Fields>
void Exchange(CArchive& ar, Fields&... fields) {
    if constexpr (sizeof...(Fields) > 1 && (ArchiveNumber<Fields> && ...)) {
        if (ar.IsStoring()) return StoreNumbers(ar, fields...);
    }
    (ExchangeField(ar, fields), ...);
}

/// Stores `count`, or loads a count of items that take at least `bytesEach`, and returns it.
/// A loaded count that is negative or too large for the archive raises `CArchiveException`.
inline long ExchangeCount(CArchive& ar, long count, std::size_t bytesEach) {
    Exchange(ar, count);
    if (ar.IsLoading()) ar.CheckRoomFor(count, bytesEach);
    return count;
}

/// A layout that begins with its version. Fields that a loaded version lacks keep their values.
///
///     VersionedArchive fields(ar, kCurrentVersion);
///     fields(m_dDepth, m_sName);
///     fields.Since(2)(m_dUnitWeight);
class VersionedArchive {
public:
    /// Stores `currentVersion`, or loads the stored one.
    VersionedArchive(CArchive& ar, long currentVersion) : m_ar(ar), m_version(currentVersion) {
        Exchange(ar, m_version);
    }

    /// The version being stored or loaded.
    long Version() const { return m_version; }

    void operator()(auto&... fields) const { Exchange(m_ar, fields...); }

    /// Takes fields that the archive holds only when `present`.
    [[nodiscard]] auto When(bool present) const {
        return [this, present](auto&... fields) {
            if (present) Exchange(m_ar, fields...);
        };
    }

    /// Takes fields that the archive holds from `version` on.
    [[nodiscard]] auto Since(long version) const { return When(m_version >= version); }

private:
    CArchive& m_ar;
    long m_version;
};

}  // namespace underspan
