/// The fourteen size tables. Forces are in kN, spring constants in kN/m and lengths in mm.
#pragma once

#include <vector>

#include "underspan/platform/text.h"

namespace underspan {

/// The values row by row, in the columns of the product's layout.
using SizeTable = std::vector<double>;

/// The table of the bearing type with this name; empty when there is none.
SizeTable SizeTableFor(const CString& typeName);

}  // namespace underspan
