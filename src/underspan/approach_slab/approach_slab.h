/// The approach slab: its record, its computations and its concrete area shapes.
#pragma once

#include "underspan/approach_slab/approach_slab_dims.h"
#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/aps_data.h"
#include "underspan/approach_slab/area_shape.h"
