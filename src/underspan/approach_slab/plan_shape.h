/// Whether an approach slab's plan is a region a slab can stand on. Internal.
#pragma once

#include <optional>

#include "underspan/outline/twin_vector_array.h"

namespace underspan::approach_slab {

/// Whether the plan of `CApsApp::GetTvPlan` encloses one region: its base line, haunches, sides
/// and end edge follow one another end to end, no two of them cross (arcs as arcs), and each
/// haunch whose side runs along the slab runs outward from the base line's end, to the outer side
/// of that side, away from the slab's middle. A haunch turned into the slab, or a base line that
/// bulges past the end edge, gives a plan that either leaves a gap or crosses itself, or puts the
/// wing wall beyond the haunch across the slab: no slab stands on it, and its covers and areas
/// would be measured on a figure that does not exist. `leftSide` and `rightSide` are the unit
/// slab direction, in the plan's frame, for a side that runs along it, and nothing for a side
/// that follows its wing wall: the slab then runs beside the wall, whatever way the haunch turns,
/// and only the plan's closure and crossings decide. Left and right are as seen along the slab,
/// so the slab lies to the right of its left side and to the left of its right side. A haunch of
/// no length is not judged.
bool EnclosesOneRegion(const CTwinVectorArray& plan, std::optional<CDPoint> leftSide,
                       std::optional<CDPoint> rightSide);

/// The part of `EnclosesOneRegion` that the haunches decide: each runs outward, and the plan's
/// elements follow one another end to end. The four-sided figure of the concrete areas makes its
/// haunches points, so this is asked of the plan it comes from.
bool HaunchesTurnOutward(const CTwinVectorArray& plan, std::optional<CDPoint> leftSide,
                         std::optional<CDPoint> rightSide);

}  // namespace underspan::approach_slab
