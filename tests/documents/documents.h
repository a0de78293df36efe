/// Documents as a host stores them: a scheduled approach slab, a pile foundation with its cage
/// schedule, and a bearing taken from the catalogue.
#pragma once

#include <string_view>
#include <vector>

#include "underspan/underspan.h"

namespace underspan::test {

using Bytes = std::vector<BYTE>;

/// The names of the documents, each stored in data/NAME.bin.
inline constexpr std::string_view kDocumentNames[] = {"slab", "piles", "bearing"};

/// The bytes of the document as it was stored on Linux and committed.
const Bytes& StoredDocument(std::string_view name);

/// Loads the bytes into a new record of the document's kind and stores that record again.
Bytes LoadedAndStoredAgain(std::string_view name, const Bytes& bytes);

/// Builds the document from a host's input and stores it, then loads and stores it once more,
/// so that values that only a load sets are in their stored state.
Bytes BuildDocument(std::string_view name);

}  // namespace underspan::test
