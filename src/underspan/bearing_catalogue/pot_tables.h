#pragma once

#include "underspan/bearing_catalogue/size_tables.h"

namespace underspan {

/// Most dimensions of these two are ESTIMATES, NOT FOR DESIGN: see pot_tables.cpp.
SizeTable FixedPotTable();
SizeTable OneDirectionPotTable();

SizeTable AllDirectionPotTable();

/// The vertical forces in kN for which pot bearings are made, ascending.
std::vector<double> PotCapacities();

}  // namespace underspan
