/*
 * Builds the meeting tests and the segment distance on one construction, the common perpendicular
 * of two lines, and the point distances on projection to a line. The perpendicular is found for
 * unbounded lines, and `Overshoot` then tells whether its ends lie within the segments: negative
 * between the ends, 0 at an end, positive beyond. The tests differ in which end they judge, how
 * much slack they allow, and whether `meeting` is written on failure. Parallel lines have no
 * single perpendicular, so the tests fail on them while the segment distance falls back to the end
 * points.
 */
#include "underspan/base_extras/geometry/lines_3d.h"

#include <algorithm>
#include <optional>

#include "underspan/base_extras/geometry/predicates.h"

using namespace underspan;

namespace {

/// The `Overshoot` that still counts as within a segment.
constexpr double kMeetingSlack = 1e-7;
// The slack is a product of two distances, so the length it allows past an end shrinks as the
// segment grows: about 1e-4 mm on a 1 mm segment, but about 1e-6 mm on one of 100 mm.
constexpr double kCrossingSlack = 1e-4;

/// The shortest link between two lines.
struct Perpendicular {
    double Length() const { return (onFirst - onSecond).GetLength(); }

    // Ends of the link, in the order in which the lines were passed.
    CVector onFirst, onSecond;
};

/// Of the lines of two segments.
std::optional<Perpendicular> CommonPerpendicular(const CVector& start1, const CVector& end1,
                                                 const CVector& start2, const CVector& end2) {
    Perpendicular link;
    if (!GetXyzNearestLineAndLine(start1, (end1 - start1).Unit(), start2, (end2 - start2).Unit(),
                                  link.onFirst, link.onSecond)) {
        return std::nullopt;
    }
    return link;
}

}  // namespace

BOOL GetXyzNearestLineAndLine(const CVector& point1, const CVector& direction1,
                              const CVector& point2, const CVector& direction2, CVector& nearest1,
                              CVector& nearest2) {
    // This must come before the division by the length of the cross product, which vanishes for
    // parallel directions.
    if (direction1.IsZero() || direction2.IsZero() || AreParallel(direction1, direction2)) {
        return FALSE;
    }
    const CVector across = direction1.GetCrossProduct(direction2);
    const CVector normal = across.Unit();
    const CVector between = point2 - point1;
    // The factor counts lengths of `direction1`, which is why that vector needs no unit length.
    // From the origin along (2, 0, 0), and from (3, 4, 5) along (0, 1, 0), it is 3 / 2 = 1.5,
    // giving (3, 0, 0) and then (3, 0, 5).
    const double along = between.GetCrossProduct(direction2).GetDot(normal) / across.GetLength();
    nearest1 = point1 + direction1 * along;
    // The inputs are no longer read once `nearest1` is written, so an output may be the same
    // object as an input point.
    nearest2 = nearest1 + normal * between.GetDot(normal);
    return TRUE;
}

BOOL GetXyzMatchLineAndSeg(const CVector& linePoint1, const CVector& linePoint2,
                           const CVector& start, const CVector& end, CVector& meeting,
                           double tolerance) {
    const auto link = CommonPerpendicular(linePoint1, linePoint2, start, end);
    const bool meets = link && link->Length() <= tolerance &&
                       Overshoot(link->onSecond, start, end) <= kMeetingSlack;
    if (meets) meeting = link->onSecond;
    return meets;
}

BOOL GetXyzMatchSegAndSeg(const CVector& start1, const CVector& end1, const CVector& start2,
                          const CVector& end2, CVector& meeting, double tolerance) {
    CVector onSecond;
    // The point judged here lies on the second line, and its squared distance from the first adds
    // to `Overshoot`. At 0.1 mm off a 10 mm segment that is 0.01, so the point must fall about
    // 0.001 mm inside the end. The local variable keeps `meeting` untouched when this second test
    // fails.
    const bool meets = GetXyzMatchLineAndSeg(start1, end1, start2, end2, onSecond, tolerance) &&
                       Overshoot(onSecond, start1, end1) <= kMeetingSlack;
    if (meets) meeting = onSecond;
    return meets;
}

BOOL GetXyzCrossSegAndSeg(const CVector& start1, const CVector& end1, const CVector& start2,
                          const CVector& end2, CVector& meeting) {
    const auto link = CommonPerpendicular(start1, end1, start2, end2);
    if (!link) return FALSE;
    // Each foot is judged on its own segment: the foot on the second line stands off the first
    // by the whole distance, and would fail the first segment's test once that distance matters.
    const bool crosses = Overshoot(link->onFirst, start1, end1) <= kCrossingSlack &&
                         Overshoot(link->onSecond, start2, end2) <= kCrossingSlack;
    // Written before the verdict is returned, so a caller also learns where the perpendicular ends
    // when the segments miss.
    meeting = link->onSecond;
    return crosses;
}

CVector GetXyzVerticalOnLine(const CVector& point, const CVector& linePoint,
                             const CVector& unitDirection) {
    // The direction enters twice, so it must have unit length: one of length 2 would put the foot
    // four times as far from `linePoint`.
    return linePoint + unitDirection * (point - linePoint).GetDot(unitDirection);
}

BOOL GetXyzFootOnLine(const CVector& point, const CVector& unitDirection, const CVector& linePoint,
                      const CVector& normal, CVector& foot) {
    if (unitDirection.IsZero()) return FALSE;
    const CVector toFoot = unitDirection * unitDirection.GetDot(point - linePoint);
    // The plane passes through `linePoint`, so the step from there to the foot decides alone.
    // FALSE can therefore come with a foot written.
    const bool leavesPlane = !toFoot.IsZero() && normal.GetDot(toFoot) != 0;
    foot = linePoint + toFoot;
    return leavesPlane;
}

double GetDistXyzAndLine(const CVector& point, const CVector& linePoint,
                         const CVector& unitDirection) {
    return (GetXyzVerticalOnLine(point, linePoint, unitDirection) - point).GetLength();
}

double GetDistXyzAndSeg(const CVector& point, const CVector& start, const CVector& end) {
    const CVector foot = GetXyzVerticalOnLine(point, start, (end - start).Unit());
    // For the segment (0, 0, 0) to (10, 0, 0) and the point (13, 4, 0), the foot (13, 0, 0) gives
    // 13 * 3 = 39, so the nearer end answers with 5. A segment of a single point cannot give a
    // negative value and also ends there.
    if (Overshoot(foot, start, end) < 0) return (foot - point).GetLength();
    return std::min((start - point).GetLength(), (end - point).GetLength());
}

double GetDistSegAndSeg(const CVector& start1, const CVector& end1, const CVector& start2,
                        const CVector& end2) {
    const auto link = CommonPerpendicular(start1, end1, start2, end2);
    // No slack is needed: at an end the perpendicular and the end distances agree.
    if (link && Overshoot(link->onFirst, start1, end1) <= 0 &&
        Overshoot(link->onSecond, start2, end2) <= 0) {
        return link->Length();
    }
    // Without a perpendicular inside both segments, the shortest distance is reached at an end of
    // one of them, so four point distances cover it, parallel segments included.
    return std::min({GetDistXyzAndSeg(start1, start2, end2), GetDistXyzAndSeg(end1, start2, end2),
                     GetDistXyzAndSeg(start2, start1, end1), GetDistXyzAndSeg(end2, start1, end1)});
}
