/// Where lines and planes meet in space. A plane is a point on it and its normal.
///
/// The tests for a parallel are exact. A zero normal meets nothing.
#pragma once

#include "underspan/geometry/vector.h"

/// Where a line, with a direction of any length, meets a plane. A `linePoint` on the plane is the
/// answer whatever the direction; otherwise a parallel gives FALSE and writes nothing.
UNDERSPAN_API BOOL GetXyzMatchLineAndPlane(const CVector& planePoint, const CVector& unitNormal,
                                           const CVector& linePoint, const CVector& direction,
                                           CVector& meeting);

/// The same for a segment. `meeting` is written also when only its line meets the plane.
/// `tolerance` bounds the product of the distances to both ends of a point beyond one, in mm².
UNDERSPAN_API BOOL GetXyzMatchSegAndPlane(const CVector& planePoint, const CVector& unitNormal,
                                          const CVector& start, const CVector& end,
                                          CVector& meeting, double tolerance);

/// The common point of three planes; of a common line, the point nearest to `point1`. FALSE, with
/// nothing written, when the first two are parallel or the third misses their line.
UNDERSPAN_API BOOL GetXyzMatch3Plane(const CVector& point1, const CVector& normal1,
                                     const CVector& point2, const CVector& unitNormal2,
                                     const CVector& point3, const CVector& unitNormal3,
                                     CVector& meeting);
