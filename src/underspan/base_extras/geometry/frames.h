/// Carrying points from one frame to another. A frame is an origin, a main direction, and a
/// reference direction that fixes the turn about the main one.
#pragma once

#include "underspan/geometry/value_arrays.h"

/// Moves and turns the points as one body, so that the first frame comes to lie on the second.
/// `toDirection` must be of unit length. A turn that zero or parallel directions leave undefined
/// is skipped. Any argument may be one of the points.
UNDERSPAN_API void AlignXyzArray(CVectorArray& points, const CVector& fromOrigin,
                                 const CVector& toOrigin, const CVector& fromDirection,
                                 const CVector& toDirection, const CVector& fromReference,
                                 const CVector& toReference);
/// The same for one point.
UNDERSPAN_API void AlignXyz(CVector& point, const CVector& fromOrigin, const CVector& toOrigin,
                            const CVector& fromDirection, const CVector& toDirection,
                            const CVector& fromReference, const CVector& toReference);

/// Lays a drawing made in the xy plane flat, with its x axis along `planDirection`.
UNDERSPAN_API void AlignXyzArrayOnPlan(CVectorArray& points, const CVector& fromOrigin,
                                       const CVector& toOrigin, const CDPoint& planDirection);
/// Stands such a drawing upright, with its x axis along `planDirection` and its y axis up.
UNDERSPAN_API void AlignXyzArrayOnVertical(CVectorArray& points, const CVector& fromOrigin,
                                           const CVector& toOrigin, const CDPoint& planDirection);

/// Lays a flat polygon into the xy plane, in place: counter-clockwise from the origin, with its
/// first edge along +x. Replaces `inPlane` by the new x and y.
/// Fewer than two points raise `CInvalidArgException`.
UNDERSPAN_API void ConvertXyzArrayToPlane(CVectorArray& polygon, CDPointArray& inPlane);
