/// What each fuzz target does with one input. The fuzzers call these from their entry, and the
/// regression test replays the inputs once found through the same functions.
#pragma once

#include <cstdint>
#include <span>

namespace underspan::fuzz {

/// The first byte picks a stored record kind, the rest is loaded as its archive.
void RunRecords(std::span<const std::uint8_t> bytes);
/// The bytes draw small outlines on a grid and pick an outline operation to run on them.
void RunOutlines(std::span<const std::uint8_t> bytes);
/// The bytes are read as text and numbers in every encoding the library takes.
void RunTexts(std::span<const std::uint8_t> bytes);

}  // namespace underspan::fuzz
