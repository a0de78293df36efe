#include "underspan/placement/arc_piece.h"

#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"

using namespace underspan;

ArcPiece ArcPiece::Between(CDPoint from, CDPoint to, double radius, bool centreOnLeft,
                           bool clockwise) {
    const CDPoint centre = ArcCentre(from, to, radius, centreOnLeft);
    return {from, to, centre, std::abs(radius), ArcSpan(centre, from, to, clockwise), clockwise};
}

ArcPiece ArcPiece::Of(const CVector& start, const CVector& end) {
    return Between(start, end, end.z, start.z == kArcCentreLeft, end.z < 0);
}

double ArcPiece::DistanceTo(CDPoint point) const {
    const CDPoint turn = (from - centre).GetRelativeAngle(point - centre);
    const double radians = std::atan2(clockwise ? -turn.y : turn.y, turn.x);
    return radius * (radians < 0 ? radians + kTwoPi : radians);
}

CDPoint ArcPiece::PointAt(double distance) const {
    if (radius == 0) return centre;
    const CDPoint turn = ToDPointFromRadian((clockwise ? -distance : distance) / radius);
    return centre + Direction(centre, from).Rotate(turn) * radius;
}

bool ArcPiece::Faces(CDPoint point) const {
    // Compared as given and one turn on, so that the tolerance reaches across 0 degrees.
    const double start = ToRadian(span.start) - kSweepTolerance;
    const double end = ToRadian(span.end) + kSweepTolerance;
    const double angle = RadiansAbout(centre, point);
    const auto isInSpan = [&](double radians) { return start <= radians && radians <= end; };
    return isInSpan(angle) || isInSpan(angle + kTwoPi) || isInSpan(angle - kTwoPi);
}

bool ArcPiece::Holds(CDPoint point) const {
    if (!AlmostEqual(Distance(centre, point), radius)) return false;
    const double degrees = DegreesAbout(centre, point);
    return (degrees < span.start ? degrees + 360 : degrees) <= span.end;
}

namespace {

ArcHits Facing(const ArcPiece& arc, const ArcHits& candidates) {
    ArcHits hits;
    for (const CDPoint point : candidates) {
        if (arc.Faces(point)) hits.Add(point);
    }
    return hits;
}

}  // namespace

ArcHits underspan::MeetLine(const ArcPiece& arc, CDPoint point, CDPoint direction) {
    ArcHits onCircle;
    onCircle.count = GetXyMatchLineAndCircle(point, direction.Unit(), arc.centre, arc.radius,
                                             onCircle.points[0], onCircle.points[1]);
    return Facing(arc, onCircle);
}

ArcHits underspan::MeetSegment(const ArcPiece& arc, CDPoint from, CDPoint to) {
    ArcHits onCircle;
    onCircle.count = GetXyMatchSegAndCircle(from, to, arc.centre, arc.radius, onCircle.points[0],
                                            onCircle.points[1]);
    return Facing(arc, onCircle);
}

ArcHits underspan::MeetArc(const ArcPiece& arc, const ArcPiece& other) {
    if (AlmostEqual(arc.centre, other.centre)) return {};
    ArcHits onCircles;
    onCircles.count = GetXyMatchCircleAndCircle(arc.centre, arc.radius, other.centre, other.radius,
                                                onCircles.points[0], onCircles.points[1]);
    return Facing(other, Facing(arc, onCircles));
}
