/// Turning sense, convex hull and bounding rectangles of plan point sets. A polygon's corners come
/// in order, closed from the last back to the first, with no repeated closing point.
#pragma once

#include "underspan/geometry/value_arrays.h"

/// +1 when the polygon's edges turn once round counter-clockwise in all, -1 clockwise, and 0 for
/// any other total: a figure eight, a double winding, or fewer than two distinct points. Edges of
/// no length are skipped. Three or more edges that lie on one line, up to rounding, enclose
/// nothing and give 0 as well; two, there and back, count as once round counter-clockwise.
UNDERSPAN_API long GetTurnSignPolygon(const CDPointArray& polygon);

/// Removes, until none is left, every corner that does not turn in the polygon's own sense:
/// straight ones, spikes and reflex ones. A polygon that lies on one line loses every corner;
/// any other polygon without a sense is left alone.
UNDERSPAN_API void RemoveNonConvexPoint(CDPointArray& polygon);

/// Appends the convex hull of the points to `hull`, counter-clockwise, from the corner after the
/// lowest point (the first of equally low ones) to that point itself. Each point comes at most
/// once; points on an edge may come too. An empty array raises `CInvalidArgException`.
UNDERSPAN_API void GetConvexHull(const CDPointArray& points, CDPointArray& hull);

/// The rectangle of the points along the axis `direction`, or with `leastArea` along the edge
/// direction of least area, the one nearest to `direction` among equals. `mode` chooses the
/// result: 0 to 3 the corners (min, min), (min, max), (max, min), (max, max) in the axis and its
/// left normal, 4 the extents along both, 5 the axis; any other mode, and no points, give (0, 0).
/// A zero `direction` stands for the first edge, or with `isPolygon` FALSE for the first line of
/// the pairs p0 q0 p1 q1 ... With `leastArea`, the points are first made a ring, if they are pairs,
/// and cleared of non-convex corners, in place. Too few points for the default axis raise
/// `CInvalidArgException`.
UNDERSPAN_API CDPoint GetOrientedBoundRect(CDPointArray& points, BOOL isPolygon, long mode,
                                           BOOL leastArea, CDPoint direction);

/// The direction in the points' plane along which their bounding rectangle has the least area,
/// turned from `reference` by less than a quarter. `normal` and `reference` are unit vectors, the
/// reference in the plane. Points on one line, or a reference along the normal, give the
/// reference. No points, or all on one line along the normal, raise `CInvalidArgException`.
UNDERSPAN_API CVector GetDirBoundRectOnPlane(const CVectorArray& points, CVector normal,
                                             CVector reference);

namespace underspan {

/// Whether the polygon's edges of some length all lie on one line, up to rounding, and so enclose
/// nothing. FALSE for a polygon without such edges.
bool LiesOnOneLine(const CDPointArray& polygon);

}  // namespace underspan
