/// Copying, comparing and filling the fixed-size array fields of records, which the language does
/// not assign or compare as wholes.
#pragma once

#include <cstddef>
#include <type_traits>

namespace underspan {

/// Copies `source` into `target` element by element, in every dimension.
template <class T, std::size_t N>
void CopyArray(T (&target)[N], const T (&source)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if constexpr (std::is_array_v<T>) {
            CopyArray(target[i], source[i]);
        } else {
            target[i] = source[i];
        }
    }
}

/// Sets `target` to the listed values, as initialising it with them would: `SetArray(m_dCTCMain,
/// {250, 125})`. Elements beyond the list become 0; a longer list does not compile.
template <class T, std::size_t N>
void SetArray(T (&target)[N], std::type_identity_t<const T (&)[N]> values) {
    CopyArray(target, values);
}

/// Whether every element of `a` equals that of `b` at the same place, exactly.
template <class T, std::size_t N>
bool EqualArrays(const T (&a)[N], const T (&b)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if constexpr (std::is_array_v<T>) {
            if (!EqualArrays(a[i], b[i])) return false;
        } else if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

/// Gives every element of `target`, in every dimension, the same value.
template <class T, std::size_t N, class Value>
void FillArray(T (&target)[N], const Value& value) {
    for (T& element : target) {
        if constexpr (std::is_array_v<T>) {
            FillArray(element, value);
        } else {
            element = value;
        }
    }
}

}  // namespace underspan
