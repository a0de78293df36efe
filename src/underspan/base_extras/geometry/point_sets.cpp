/*
 * Turns, transforms and moves points in space. The methods of a single point hold the arithmetic,
 * and the array methods apply the turn and the offset to their points in place. The free functions
 * that turn or move pass on to these methods.
 */
#include "underspan/base_extras/geometry/point_sets.h"

using namespace underspan;

CVector CVector::RotateByAxis(const CVector& origin, const CVector& unitAxis,
                              const CDPoint& angle) const {
    // A zero pair would otherwise drop the part across the axis and drop the point onto the axis.
    if (angle.IsZero() || unitAxis.IsZero()) return *this;
    const CVector fromOrigin = *this - origin;
    const CVector along = unitAxis * fromOrigin.GetDot(unitAxis);
    const CVector across = fromOrigin - along;
    // Only the part across the axis turns; the cross product is that part after a quarter turn.
    // About the z axis with the angle (0, 1), the point (1, 0, 5) becomes (0, 1, 5).
    return origin + along + across * angle.x + unitAxis.GetCrossProduct(across) * angle.y;
}

CVector CVector::Transform(const double* matrix) const {
    // The matrix is nine doubles, row after row, without a shift.
    const auto timesRow = [&](const double* row) { return GetDot({row[0], row[1], row[2]}); };
    return {timesRow(matrix), timesRow(matrix + 3), timesRow(matrix + 6)};
}

// These two take their arguments by value because each may be one of the points.

CVectorArray& CVectorArray::RotateByAxis(CVector origin, CVector unitAxis, CDPoint angle) {
    for (CVector& point : *this) point = point.RotateByAxis(origin, unitAxis, angle);
    return *this;
}

CVectorArray& CVectorArray::Move(CVector offset) {
    for (CVector& point : *this) point += offset;
    return *this;
}

CVectorArray& CVectorArray::Append(const CVectorArray& other) {
    AddAll(other);
    return *this;
}

void CVectorArray::Reverse() { std::reverse(begin(), end()); }

void CVectorArray::ConvertLineArrayToPolygon() { ReorderPairsToRing(*this); }

CVector RotateXyzByAxis(const CVector& point, const CVector& origin, const CVector& unitAxis,
                        const CDPoint& angle) {
    return point.RotateByAxis(origin, unitAxis, angle);
}

void RotateXyzArray(CVectorArray& points, const CVector& origin, const CVector& unitAxis,
                    const CDPoint& angle) {
    points.RotateByAxis(origin, unitAxis, angle);
}

void MoveXyzArray(CVectorArray& points, const CVector& offset) { points.Move(offset); }

void GetXyzArrayByMove(const CVectorArray& source, CVectorArray& moved, const CVector& direction,
                       double distance) {
    // Worked out before `moved` is overwritten, since `direction` may be one of its points.
    const CVector offset = direction * distance;
    moved = source;
    moved.Move(offset);
}

void MakeVectorArray(const CVector* points, int count, CVectorArray& array) {
    // Gathered apart from `array`, because `points` may point into it.
    CVectorArray copies;
    for (int i = 0; i < count; ++i) copies.Add(points[i]);
    array = std::move(copies);
}
