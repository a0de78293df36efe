/// Reading and filling line arrays, which hold each line as a pair of points.
#pragma once

#include <vector>

#include "underspan/geometry/value_arrays.h"

namespace underspan {

/// Calls `visit(from, to)` for each line. A last point without a partner is passed over.
void ForEachLine(const CDPointArray& lines, auto visit) {
    const int size = lines.GetSize();
    for (int i = 0; i + 1 < size; i += 2) visit(lines.ElementAt(i), lines.ElementAt(i + 1));
}

inline void AddLine(CDPointArray& lines, CDPoint from, CDPoint to) {
    lines.Add(from);
    lines.Add(to);
}

inline void DropUnpairedPoint(CDPointArray& lines) {
    if (lines.GetSize() % 2 != 0) lines.RemoveAt(lines.GetUpperBound());
}

/// Makes `array` hold `values`, reusing the elements that it has.
template <class T>
void Overwrite(CSimpleTypedArray<T>& array, const std::vector<T>& values) {
    const auto size = static_cast<INT_PTR>(values.size());
    const INT_PTR reused = std::min<INT_PTR>(size, array.GetSize());
    for (INT_PTR i = 0; i < reused; ++i) array.ElementAt(i) = values[i];
    for (INT_PTR i = reused; i < size; ++i) array.Add(values[i]);
    array.SetSize(size);
}

/// Hands finished results to a caller's array, which may therefore be one of the inputs as well.
template <class Array>
void Deliver(Array results, Array& out, bool append) {
    if (append) {
        out.AddAll(results);
    } else {
        out = std::move(results);
    }
}

}  // namespace underspan
