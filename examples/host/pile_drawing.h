#pragma once

#include <underspan/underspan.h>

#include <filesystem>

/// Draws the footing's plan outline and its piles, as circles of the pile's diameter, into an SVG
/// file. Call it after the plan points are computed.
void WritePilePlan(const CExPileApp& piles, const std::filesystem::path& file);
