/// How much the library lays at most, and which spacings lay anything at all.
#pragma once

#include <cmath>

#include "underspan/geometry/compare.h"

namespace underspan {

/// The most that one computation lays: positions along one line or round one arc, bars in one
/// slab row or shear-bar lattice, levels in one pile cage, and piles (or rows) in one foundation.
/// It lies far above any structure, and it bounds the time and memory of a computation whatever
/// its record holds. A division, row, lattice or cage that would lay more lays none at all, and a
/// foundation that would hold more piles or rows holds none, exactly as where a spacing is
/// unusable: nothing is cut short, so that no schedule counts a part of what was asked for.
inline constexpr long kMaxPositions = 1'000'000;

/// Whether a spacing can lay bars: finite and above the dimension tolerance. Zero, negative, NaN
/// and infinite spacings lay none.
inline bool IsUsableSpacing(double spacing) {
    return spacing > kTolerance && std::isfinite(spacing);
}

}  // namespace underspan
