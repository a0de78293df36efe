/// Whether a point test by counting the crossings of a ray, crossings close together counted as
/// one, counts as many as the boundary has, and where the boundary's rings are left open.
#pragma once

#include <span>
#include <vector>

#include "underspan/geometry/point.h"

namespace underspan {

struct StraightEdge {
    CDPoint from;
    CDPoint to;
};

/// True when no two `edges` that a ray along the unit `ray` could cross the same way come within
/// `apart` of each other along it, and none of `eitherWay` comes within `apart` of any edge at
/// all. Where a ray's crossings within `apart` count as one group, each group then holds at most
/// one edge crossed either way, or one of `eitherWay` alone. Edges along the ray are not allowed
/// for.
bool CrossingsKeepApartAlong(std::span<const StraightEdge> edges,
                             std::span<const StraightEdge> eitherWay, CDPoint ray, double apart);

/// The points that `ends` holds an odd number of times by the very same coordinates, each once,
/// in no particular order: where the edges whose ends they are leave a ring open.
std::vector<CDPoint> OddEnds(std::vector<CDPoint> ends);

}  // namespace underspan
