/// Turning, moving and copying points in space. An angle is the unit pair (cos, sin).
#pragma once

#include <algorithm>

#include "underspan/geometry/value_arrays.h"

/// As `CVector::RotateByAxis`.
UNDERSPAN_API CVector RotateXyzByAxis(const CVector& point, const CVector& origin,
                                      const CVector& unitAxis, const CDPoint& angle);
/// As `CVectorArray::RotateByAxis`.
UNDERSPAN_API void RotateXyzArray(CVectorArray& points, const CVector& origin,
                                  const CVector& unitAxis, const CDPoint& angle);
/// As `CVectorArray::Move`.
UNDERSPAN_API void MoveXyzArray(CVectorArray& points, const CVector& offset);

/// Replaces `moved`, which may be `source`, by the source's points plus direction × distance.
UNDERSPAN_API void GetXyzArrayByMove(const CVectorArray& source, CVectorArray& moved,
                                     const CVector& direction, double distance);
/// Replaces `array` by the first `count` of `points`; by nothing for a count of 0 or less.
UNDERSPAN_API void MakeVectorArray(const CVector* points, int count, CVectorArray& array);

namespace underspan {

/// Reorders the pairs p0 q0 p1 q1 ... of lines that lie side by side into their outline,
/// p0 p1 ... q1 q0. Of an odd count, the pairs are counted from the end.
template <class Point>
void ReorderPairsToRing(CSimpleTypedArray<Point>& points) {
    for (int i = points.GetSize() - 3; i > 0; i -= 2) {
        std::rotate(points.begin() + i, points.begin() + i + 1, points.end());
    }
}

}  // namespace underspan
