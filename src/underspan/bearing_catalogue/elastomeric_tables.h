/// The tables of laminated rubber bearings, computed from their plan sizes and layer counts.
///
/// The spring constant Kv of the Unison, Buheung, AASHTO and NRB tables, and Kh of the AASHTO
/// table, are ESTIMATES, NOT FOR DESIGN: formulas that we fitted to the few rows and to the ranges
/// that we hold from the makers. Every other figure is the maker's.
#pragma once

#include "underspan/bearing_catalogue/size_tables.h"

namespace underspan {

/// By shear modulus: 0.9 MPa (9.18 kgf/cm²) or 1.15 MPa (11.73 kgf/cm²).
enum class Rubber { kSoft, kStiff };

SizeTable UnisonTable(Rubber rubber);
SizeTable BuheungTable(Rubber rubber);
SizeTable AashtoTable();
SizeTable MacrodTable(Rubber rubber);
SizeTable ErbTable(Rubber rubber);
SizeTable NrbTable(Rubber rubber);

}  // namespace underspan
