/*
 * Sorts numbers and points through `StableSortBy` and finds the largest number.
 */
#include "underspan/geometry/value_arrays.h"

using namespace underspan;

void CDoubleArray::Sort(BOOL ascending) {
    const auto itself = [](double value) { return value; };
    StableSortBy(*this, itself, ascending);
}

long CDoubleArray::GetIndexMax(BOOL byMagnitude) const {
    if (IsEmpty()) return -1;
    const auto key = [&](long i) { return byMagnitude ? std::abs(GetAt(i)) : GetAt(i); };
    long largest = 0;
    for (long i = 1; i < GetSize(); ++i) {
        // Comparisons with NaN fail, so a NaN at index 0 stays the answer and a later one is never
        // taken.
        if (key(i) >= key(largest)) largest = i;
    }
    return largest;
}

void CDPointArray::Sort(BOOL byX, BOOL ascending) {
    const auto coordinate = [byX](const CDPoint& point) { return byX ? point.x : point.y; };
    StableSortBy(*this, coordinate, ascending);
}
