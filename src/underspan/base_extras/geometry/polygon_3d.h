/// Flat polygons in space given as plain points. `CVectorArray` has the full set of measures.
#pragma once

#include "underspan/geometry/vector.h"

/// The unit normal from whose tip the three points run counter-clockwise, or else clockwise.
/// Zero when they lie in a line.
UNDERSPAN_API CVector GetXyzNormal(const CVector& first, const CVector& second,
                                   const CVector& third, BOOL counterClockwise);

/// The area, never negative, of the polygon of `count` corners; 0 for fewer than three.
UNDERSPAN_API double GetXyzPolygonArea(long count, const CVector* corners);
