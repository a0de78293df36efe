/// Arrays of numbers, points and vectors.
#pragma once

#include "underspan/geometry/simple_typed_array.h"
#include "underspan/geometry/vector.h"

class UNDERSPAN_API CLongArray : public CSimpleTypedArray<long> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;
};

class UNDERSPAN_API CDoubleArray : public CSimpleTypedArray<double> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    /// Stable. Nothing moves past a NaN.
    void Sort(BOOL ascending);

    /// The index of the largest value, or of the largest magnitude with `byMagnitude`; the last
    /// among equals, and -1 when the array is empty.
    long GetIndexMax(BOOL byMagnitude) const;
};

/// Single points, or lines as consecutive pairs of start and end.
class UNDERSPAN_API CDPointArray : public CSimpleTypedArray<CDPoint> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    /// Stable, by x or by y alone. Nothing moves past a NaN.
    void Sort(BOOL byX, BOOL ascending);
};

/// Points in space, or an arc polygon: pairs of start and end whose z hold code and radius.
class UNDERSPAN_API CVectorArray : public CSimpleTypedArray<CVector> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;
};

namespace underspan {

/// Sorts a random-access range stably by the number `key` gives. A NaN key orders with nothing, so
/// its element stays in place and the runs between such elements are sorted on their own.
template <class Range, class Key>
void StableSortBy(Range& range, Key key, bool ascending = true) {
    const auto precedes = [&](const auto& a, const auto& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    };
    const auto isUnordered = [&](const auto& element) { return std::isnan(key(element)); };
    const auto last = std::end(range);
    for (auto run = std::begin(range); run != last;) {
        const auto runEnd = std::find_if(run, last, isUnordered);
        std::stable_sort(run, runEnd, precedes);
        run = std::find_if_not(runEnd, last, isUnordered);
    }
}

}  // namespace underspan
