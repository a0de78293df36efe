/// Values, arrays, rounding, units and free plane geometry.
#pragma once

#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/cube.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"
#include "underspan/geometry/owned_records.h"
#include "underspan/geometry/point.h"
#include "underspan/geometry/rect.h"
#include "underspan/geometry/rounding.h"
#include "underspan/geometry/simple_typed_array.h"
#include "underspan/geometry/thread_work.h"
#include "underspan/geometry/typed_ptr_array.h"
#include "underspan/geometry/units.h"
#include "underspan/geometry/value_arrays.h"
#include "underspan/geometry/vector.h"
