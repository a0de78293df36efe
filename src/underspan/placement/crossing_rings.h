/// Whether a point test by counting the crossings of a ray tells the sides of a boundary as its
/// rings do, wherever the point is tested.
#pragma once

#include <span>

#include "underspan/geometry/point.h"

namespace underspan {

struct StraightEdge {
    CDPoint from;
    CDPoint to;
};

/// True when the edges close into rings, every vertex being left as often as it is reached by the
/// very same coordinates, and no two edges that a ray along the unit `ray` could cross the same way
/// come within `apart` of each other along it. A point's ray then crosses the boundary an odd
/// number of times, groups of crossings within `apart` counted once, exactly when a path from the
/// point out of reach crosses the edges an odd number of times, whatever its line. Rings may nest,
/// touch at a vertex and run either way; edges along the ray are not allowed for.
bool RingsKeepApartAlong(std::span<const StraightEdge> edges, CDPoint ray, double apart);

}  // namespace underspan
