/// Plan tests of rectangles and polygons. `CDRect` declares its members of this kind itself.
#pragma once

#include "underspan/geometry/value_arrays.h"

/// Whether `point` lies inside the polygon, or within 1e-5 mm of its boundary. An empty polygon
/// holds nothing.
UNDERSPAN_API BOOL CheckXyByPointArrayArea(CDPoint point, const CDPointArray& polygon);
