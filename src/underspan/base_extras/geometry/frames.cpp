#include "underspan/base_extras/geometry/frames.h"

#include "underspan/base_extras/geometry/predicates.h"

using namespace underspan;

namespace {

// Functions, since a host may call from its own static initialisers.
CVector AlongX() { return {1, 0, 0}; }
CVector AlongY() { return {0, 1, 0}; }
CVector Up() { return {0, 0, 1}; }

/// By default, no turn at all.
struct Turn {
    CVector Apply(const CVector& point, const CVector& origin) const {
        return point.RotateByAxis(origin, axis, angle);
    }

    CVector axis;
    CDPoint angle;
};

/// The shortest turn from one direction to another. Between opposite ones there are many, and
/// `reference` picks the plane of the half turn.
Turn Swing(const CVector& from, const CVector& to, const CVector& reference) {
    if (!AreParallel(from, to)) return {CommonNormal(from, to), from.GetAngleWith(to)};
    if (from.GetDot(to) < 0) return {CommonNormal(from, reference), {-1, 0}};
    return {};
}

/// The turn about `axis` that brings `from` into the half plane of `to`.
Turn Twist(const CVector& axis, const CVector& from, const CVector& to) {
    CDPoint angle = CommonNormal(axis, from).GetAngleWith(CommonNormal(axis, to));
    if (from.GetCrossProduct(to).GetDot(axis) < 0) angle.Conjugate();
    return {axis, angle};
}

}  // namespace

void AlignXyzArray(CVectorArray& points, const CVector& fromOrigin, const CVector& toOrigin,
                   const CVector& fromDirection, const CVector& toDirection,
                   const CVector& fromReference, const CVector& toReference) {
    const CVector pivot = toOrigin;
    const CVector shift = toOrigin - fromOrigin;
    const Turn swing = Swing(fromDirection, toDirection, fromReference);
    const Turn twist = Twist(toDirection, swing.Apply(fromReference, CVector()), toReference);
    for (CVector& point : points) point = twist.Apply(swing.Apply(point + shift, pivot), pivot);
}

void AlignXyz(CVector& point, const CVector& fromOrigin, const CVector& toOrigin,
              const CVector& fromDirection, const CVector& toDirection,
              const CVector& fromReference, const CVector& toReference) {
    CVectorArray alone{point};
    AlignXyzArray(alone, fromOrigin, toOrigin, fromDirection, toDirection, fromReference,
                  toReference);
    point = alone[0];
}

void AlignXyzArrayOnPlan(CVectorArray& points, const CVector& fromOrigin, const CVector& toOrigin,
                         const CDPoint& planDirection) {
    AlignXyzArray(points, fromOrigin, toOrigin, Up(), Up(), AlongX(), planDirection);
}

void AlignXyzArrayOnVertical(CVectorArray& points, const CVector& fromOrigin,
                             const CVector& toOrigin, const CDPoint& planDirection) {
    AlignXyzArray(points, fromOrigin, toOrigin, AlongY(), Up(), AlongX(), planDirection);
}

void ConvertXyzArrayToPlane(CVectorArray& polygon, CDPointArray& inPlane) {
    const CVector firstEdge = (polygon[1] - polygon[0]).Unit();
    CVectorArray corners = polygon;
    corners.RemoveCollinearPoint();
    AlignXyzArray(polygon, polygon[0], CVector(), corners.GetNormal(0), Up(), firstEdge, AlongX());
    inPlane.RemoveAll();
    inPlane.AddAll(polygon);
}
