/// Offsets of plan polygons and polylines by a distance, in millimetres.
#pragma once

#include "underspan/geometry/value_arrays.h"

/// Moves every corner so that each edge lies `distance` further out, or inwards for a negative
/// distance, whichever way the polygon runs. The tip of a spike moves square to its incoming
/// edge. TRUE when some edge turned over, the offset being too deep for it; the polygon is moved
/// all the same. A polygon without a sense, one that lies on one line (two points included), or a
/// distance of 0 gives FALSE and stays unchanged.
UNDERSPAN_API BOOL OffsetPolygon(CDPointArray& polygon, double distance);

/// The polyline moved `distance` to the right of its direction of travel, with its first point
/// moved along `startDirection` instead. Repeated points and straight inner points are dropped
/// first. Where the polyline turns straight back, the corner is the end of the moved incoming
/// segment. Fewer than two distinct points give an empty list.
UNDERSPAN_API CDPointArray GetOffsetPolyLine(const CDPointArray& points, double distance,
                                             CDPoint startDirection);
