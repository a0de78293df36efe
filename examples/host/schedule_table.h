#pragma once

#include <underspan/underspan.h>

#include <iosfwd>

/// Prints the slab's usable schedule rows as a table in UTF-8, its columns aligned for a terminal
/// that shows Hangul two columns wide.
void PrintSchedule(CApsApp& slab, std::ostream& out);
