/// The approach slab: its record, its computations and its concrete area shapes.
#pragma once

#include "underspan/approach_slab/area_shape.h"
