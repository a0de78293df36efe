/// What the two band decompositions share. Internal to the placement engine.
#pragma once

#include <optional>
#include <vector>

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

/// Chains the region from its first element on, as `CTwinVectorArray::Sort` does at the chaining
/// tolerance. That sort takes the first element that touches a joint, which may be one short
/// enough for both of its ends to touch it, turned backward, or the element after it, leaving it
/// out of the chain; where it does so, each joint takes the element with the end nearest to it.
void ChainRegion(CTwinVectorArray& region);

/// Where the horizontal line through `level` meets `side`; the end of `side` nearest in height
/// when it misses.
CDPoint SideAtHeight(const CTwinVector& side, CDPoint level);

/// The height of the lowest corner of the region that lies clearly within the band between the
/// two sides, from `bottom` up to `top`: a notch that reaches down into the band from above.
std::optional<double> LowestCornerWithin(const CTwinVectorArray& region, const CTwinVector& rising,
                                         const CTwinVector& falling, double bottom, double top);

/// Takes the level elements that go on from the element `top` of a chained loop into it: where
/// the loop runs back along it, the two cancel. Gives where `top` now stands in the loop, or -1
/// once nothing is left of it.
long FoldLevelNeighbours(CTwinVectorArray& loop, long top);

/// Whether a corner of the region lies clearly within the level `top` where the region does not
/// go on along it, so that the region touches itself there. An element that runs back along `top`
/// from one of its ends is left to the merging of collinear elements.
bool TouchesItselfOn(const CTwinVectorArray& region, const CTwinVector& top);

/// The region left above a band whose top is `top`, parted at the corners where it touches
/// itself on that top, each part a chained loop of three elements or more. Chains `region`.
std::vector<CTwinVectorArray> PartsAbove(CTwinVectorArray& region, const CTwinVector& top);

}  // namespace underspan
