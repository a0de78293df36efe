/// Unfolding a triangle strip in space into the plane with its true lengths. A strip's triangles
/// are its points (i - 2, i - 1, i); its development holds the unfolded place of point i at i.
#pragma once

#include "underspan/geometry/value_arrays.h"

/// Replaces `developed` by the development of the strip. The first point keeps its plan place
/// and the first side its plan direction, or -y when it is vertical; the first triangle keeps its
/// turn as seen from above, and each later one lies across the side that it shares.
/// Fewer than three points raise `CInvalidArgException`, after the places of those there are.
UNDERSPAN_API void GetDevelopTriangleStrip(const CVectorArray& strip, CDPointArray& developed);

/// Where `point` of the strip's surface lies in its development: in the first triangle that holds
/// it, or failing that the first with a side within 1e-6 mm of it. (0, 0) when there is none.
/// A development shorter than the strip raises `CInvalidArgException`.
UNDERSPAN_API CDPoint GetXyDevelopTriangleStrip(CVector point, const CVectorArray& strip,
                                                const CDPointArray& developed);

/// Whether `point` falls inside the triangle or on its boundary, seen along the triangle's
/// normal, or from above for a point with z exactly 0. `projected` receives the point of the
/// triangle's plane that stands for it, unless the triangle has no area or a plan point meets a
/// vertical one; both of these give FALSE.
UNDERSPAN_API BOOL IsXyzInTriangle(const CVector& point, const CVector& a, const CVector& b,
                                   const CVector& c, CVector& projected);
