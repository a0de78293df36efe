#include "underspan/geometry/arcs.h"

#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"

using namespace underspan;

namespace {

/// Nothing for a corner of no angle, where the centre would be infinitely far away.
std::optional<CDPoint> CornerCentre(CDPoint corner, CDPoint a, CDPoint b, double radius) {
    const CDPoint normalA = Direction(corner, a).Rotate90();
    const CDPoint normalB = Direction(corner, b).RotateInv90();
    if (corner == a) return corner + normalB * radius;
    if (corner == b) return corner + normalA * radius;

    constexpr double kNoAngle = 1e-12;
    const double opening = 1 + normalA.GetDot(normalB);
    if (opening <= kNoAngle) return std::nullopt;
    return corner + (normalA + normalB).Unit() * (radius * std::sqrt(2 / opening));
}

/// How far a distance between these points can be off through the rounding of their coordinates.
double RoundingNoise(CDPoint a, CDPoint b) {
    return 8 * std::numeric_limits<double>::epsilon() * (a.GetLength() + b.GetLength());
}

}  // namespace

double GetArcLengthByCenter(CDPoint start, CDPoint centre, CDPoint end) {
    const CDPoint toStart = start - centre;
    const CDPoint toEnd = end - centre;
    const CDPoint turn = GetTurnSign(start, centre, end) < 0 ? toStart.GetRelativeAngle(toEnd)
                                                             : toEnd.GetRelativeAngle(toStart);
    return toStart.GetLength() * turn.Unit().GetAngleRadian();
}

double GetAreaCircleSegment(CDPoint start, CDPoint centre, CDPoint end, double radius) {
    const double degrees = ToDegree(GetAngleAtCenter(start, centre, end));
    const double sector = degrees / 360 * kPi * (radius * radius);
    const double triangle = 0.5 * (radius * radius) * std::sin(ToRadian(degrees));
    return std::abs(sector - triangle);
}

CDPoint GetXyCircleCenterBy3Point(CDPoint first, CDPoint second, CDPoint third) {
    CDPoint centre = first;
    GetXyMatchLineAndLine(Midpoint(first, second), Direction(second, first).Rotate90(),
                          Midpoint(second, third), Direction(third, second).Rotate90(), centre);
    return centre;
}

CDPoint GetArcAngles(double startHeading, double endHeading, long turn) {
    const CDPoint angles = turn < 0 ? CDPoint(endHeading + 90, startHeading - endHeading)
                                    : CDPoint(startHeading - 90, endHeading - startHeading);
    return {GetNormalizedAngle(angles.x, FALSE), GetNormalizedAngle(angles.y, FALSE)};
}

long GetXyTangentToCircle(CDPoint point, CDPoint centre, double radius, CDPoint& touch1,
                          CDPoint& touch2) {
    const double distance = Distance(centre, point);
    if (distance == 0 || !AtMost(std::abs(radius), distance, RoundingNoise(point, centre)))
        return 0;

    const double toChord = radius * radius / distance;
    const double halfChord = std::sqrt(std::max(radius * radius - toChord * toChord, 0.0));
    const CDPoint axis = Direction(centre, point);
    const CDPoint chordMiddle = centre + axis * toChord;
    touch1 = chordMiddle + axis.RotateInv90() * halfChord;
    touch2 = chordMiddle + axis.Rotate90() * halfChord;
    return halfChord == 0 ? 1 : 2;
}

CDPoint GetXyArcCenterByRadius(CDPoint corner, CDPoint a, CDPoint b, double radius) {
    return CornerCentre(corner, a, b, radius).value_or(corner);
}

long GetXyCornerArc(CDPoint corner, CDPoint a, CDPoint b, double radius, CDPoint& centre,
                    CDPoint& touch1, CDPoint& touch2) {
    centre = touch1 = touch2 = corner;
    if (radius == 0 || corner == a || corner == b || a == b) return 0;
    centre = GetXyArcCenterByRadius(corner, a, b, radius);
    return GetXyTangentToCircle(corner, centre, radius, touch1, touch2);
}

double underspan::DistanceOfChordFromCentre(double halfChord, double radius) {
    if (AlmostEqual(halfChord, std::abs(radius))) return 0;
    constexpr double kUnreasonablyFar = 1e64;
    const double distance = std::sqrt(radius * radius - halfChord * halfChord);
    return distance < kUnreasonablyFar ? distance : 0;  // NaN when the radius is too short.
}

CDPoint underspan::ArcCentre(CDPoint from, CDPoint to, double radius, bool centreOnLeft) {
    const CDPoint along = Direction(from, to);
    const CDPoint normal = centreOnLeft ? along.Rotate90() : along.RotateInv90();
    return Midpoint(from, to) + normal * DistanceOfChordFromCentre(Distance(from, to) / 2, radius);
}

DegreeSpan underspan::ArcSpan(CDPoint centre, CDPoint from, CDPoint to, bool clockwise) {
    if (clockwise) std::swap(from, to);
    return DegreeSpan::Between(DegreesAbout(centre, from), DegreesAbout(centre, to));
}
