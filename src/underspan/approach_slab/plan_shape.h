/// Whether an approach slab's plan is a region a slab can stand on. Internal.
#pragma once

#include "underspan/outline/twin_vector_array.h"

namespace underspan::approach_slab {

/// Whether the plan of `CApsApp::GetTvPlan`, in the normal frame, encloses one region: its base
/// line, haunches, sides and end edge follow one another end to end, no two of them cross
/// (arcs as arcs), and each haunch runs outward from the base line's end, away from the slab's
/// middle. A haunch turned into the slab, or a base line that bulges past the end edge, gives a
/// plan that either leaves a gap or crosses itself: no slab stands on it, and its covers and
/// areas would be measured on a figure that does not exist. `atStart` is `m_bStt`: the left
/// side lies at the lower y when it is set.
bool EnclosesOneRegion(const CTwinVectorArray& plan, bool atStart);

/// The part of `EnclosesOneRegion` that the haunches decide: each runs outward, and the plan's
/// elements follow one another end to end. The four-sided figure of the concrete areas makes its
/// haunches points, so this is asked of the plan it comes from.
bool HaunchesTurnOutward(const CTwinVectorArray& plan, bool atStart);

}  // namespace underspan::approach_slab
