/*
 * Finds meeting points by stepping from a known point along a direction until it reaches a plane.
 * The segment test takes one such step and then checks it against the ends. The test of three
 * planes chains two steps, first to the seam of two planes, then along the seam to the third.
 */
#include "underspan/base_extras/geometry/planes_3d.h"

#include "underspan/base_extras/geometry/predicates.h"

using namespace underspan;

BOOL GetXyzMatchLineAndPlane(const CVector& planePoint, const CVector& unitNormal,
                             const CVector& linePoint, const CVector& direction, CVector& meeting) {
    if (unitNormal.IsZero()) return FALSE;
    // The way from `linePoint` square to the plane. A normal of length 2 instead of 1 would make
    // the step below four times as long.
    const CVector toPlane = unitNormal * unitNormal.GetDot(planePoint - linePoint);
    if (toPlane.IsZero()) {
        meeting = linePoint;
        return TRUE;
    }
    const double approach = direction.GetDot(toPlane);
    if (approach == 0) return FALSE;
    const double gap = toPlane.GetLength();
    // With the plane z = 0, the point (0, 0, 2) and the direction (1, 0, -4), the gap is 2 and the
    // approach 8, so half the direction leads to (0.5, 0, 0).
    meeting = linePoint + direction * (gap * gap / approach);
    return TRUE;
}

BOOL GetXyzMatchSegAndPlane(const CVector& planePoint, const CVector& unitNormal,
                            const CVector& start, const CVector& end, CVector& meeting,
                            double tolerance) {
    CVector onLine;
    if (!GetXyzMatchLineAndPlane(planePoint, unitNormal, start, (end - start).Unit(), onLine)) {
        return FALSE;
    }
    // Judged before `meeting` is written, as that may be `start` or `end` itself.
    const bool isWithin = Overshoot(onLine, start, end) <= tolerance;
    meeting = onLine;
    return isWithin;
}

BOOL GetXyzMatch3Plane(const CVector& point1, const CVector& normal1, const CVector& point2,
                       const CVector& unitNormal2, const CVector& point3,
                       const CVector& unitNormal3, CVector& meeting) {
    const CVector alongSeam = normal1.GetCrossProduct(unitNormal2).Unit();
    if (alongSeam.IsZero()) return FALSE;
    // Lies in the first plane, square to the seam, so the first step ends at the seam's point
    // nearest to `point1`.
    const CVector towardsSeam = normal1.GetCrossProduct(alongSeam);
    CVector onSeam;
    return GetXyzMatchLineAndPlane(point2, unitNormal2, point1, towardsSeam, onSeam) &&
           GetXyzMatchLineAndPlane(point3, unitNormal3, onSeam, alongSeam, meeting);
}
