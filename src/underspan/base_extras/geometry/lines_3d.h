/// Lines and segments in space: closest points, meeting points, feet and distances.
#pragma once

#include "underspan/geometry/vector.h"

/// The point of each line that is nearest to the other. The directions may have any length.
/// FALSE, with nothing written, when one is zero or they are parallel (to a sine of 1e-12).
/// One object passed for both outputs receives `nearest2`.
UNDERSPAN_API BOOL GetXyzNearestLineAndLine(const CVector& point1, const CVector& direction1,
                                            const CVector& point2, const CVector& direction2,
                                            CVector& nearest1, CVector& nearest2);

// In the next three, parallel segments and segments of no length never meet, and `meeting` lies on
// the second.

/// Whether the lines of the segments pass within `tolerance` of each other at a point of the second
/// line that lies within both segments, to 1e-7 mm² in the same sense as below. That point stands
/// off the first line by up to `tolerance`, so near the first segment's ends it must fall a little
/// inside them, the more so the larger the distance. `meeting` receives it, and only on TRUE.
UNDERSPAN_API BOOL GetXyzMatchSegAndSeg(const CVector& start1, const CVector& end1,
                                        const CVector& start2, const CVector& end2,
                                        CVector& meeting, double tolerance);
/// The same for the unbounded line through `linePoint1` and `linePoint2`: only the second segment
/// bounds the point.
UNDERSPAN_API BOOL GetXyzMatchLineAndSeg(const CVector& linePoint1, const CVector& linePoint2,
                                         const CVector& start, const CVector& end, CVector& meeting,
                                         double tolerance);
/// Whether the segments cross when seen along their common perpendicular, however far apart they
/// are: each end p of that perpendicular lies within its own segment, taken as
/// (start - p) . (end - p) <= 1e-4 mm², which lets it pass an end by a hair. `meeting` receives
/// the end on the second segment's line also on FALSE, unless they are parallel or of no length.
UNDERSPAN_API BOOL GetXyzCrossSegAndSeg(const CVector& start1, const CVector& end1,
                                        const CVector& start2, const CVector& end2,
                                        CVector& meeting);

/// The foot of the perpendicular from `point` on a line. A zero direction gives `linePoint`.
UNDERSPAN_API CVector GetXyzVerticalOnLine(const CVector& point, const CVector& linePoint,
                                           const CVector& unitDirection);
/// Writes the same foot, unless the direction is zero. TRUE when the foot lies off the plane
/// through `linePoint` with `normal`; the test is exact.
UNDERSPAN_API BOOL GetXyzFootOnLine(const CVector& point, const CVector& unitDirection,
                                    const CVector& linePoint, const CVector& normal, CVector& foot);

/// The distance from `point` to its foot on the line.
UNDERSPAN_API double GetDistXyzAndLine(const CVector& point, const CVector& linePoint,
                                       const CVector& unitDirection);
/// The shortest distance to a segment, which may be a single point.
UNDERSPAN_API double GetDistXyzAndSeg(const CVector& point, const CVector& start,
                                      const CVector& end);
/// The shortest distance between two segments, which may be parallel or single points.
UNDERSPAN_API double GetDistSegAndSeg(const CVector& start1, const CVector& end1,
                                      const CVector& start2, const CVector& end2);
