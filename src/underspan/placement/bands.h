/// What the two band decompositions share. Internal to the placement engine.
#pragma once

#include "underspan/placement/rebar_placing.h"

namespace underspan {

// The kinds of pieces: their numbers of edges.
inline constexpr int kTriangle = 3;
inline constexpr int kQuadrilateral = 4;

/// Every pass uses up an edge or levels one, so only a broken region could need more than this.
constexpr long MostPasses(long edges) { return 4 * edges; }

/// Stands in for a cut that misses its side.
inline CDPoint EndNearestHeight(CDPoint lower, CDPoint upper, double height) {
    return std::abs(lower.y - height) < std::abs(upper.y - height) ? lower : upper;
}

}  // namespace underspan
