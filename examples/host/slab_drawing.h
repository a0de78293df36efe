#pragma once

#include <underspan/underspan.h>

#include <filesystem>

/// Draws the slab's plan and side view with their bars into an SVG file. Call it after the
/// schedule: the bar members read the outlines in the slab's own frame, which the schedule sets.
void WriteDrawing(CApsApp& slab, const std::filesystem::path& file);
