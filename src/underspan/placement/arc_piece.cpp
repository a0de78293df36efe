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

SpanFacing::SpanFacing(const ArcPiece& arc) {
    // Far more than the angle of a direction may be out by, even where its cosine is near 1.
    constexpr double kClearance = 1e-6;
    // The bounds that `Faces` takes, and a clearance more. The span is asked about one turn
    // either way of the angle, so beyond that the angle is always measured.
    const double start = ToRadian(arc.span.start);
    const double end = ToRadian(arc.span.end);
    const double low = start - kSweepTolerance - kClearance;
    const double high = end + kSweepTolerance + kClearance;
    if (!(std::isfinite(low) && std::isfinite(high) && start <= end && -kTwoPi <= low &&
          high <= 2 * kTwoPi)) {
        return;
    }
    const double halfSweep = (end - start) / 2;
    m_middle = ToDPointFromRadian(start + halfSweep);
    // Next to the middle and to its opposite a cosine tells an angle poorly, so the bounds keep
    // clear of both.
    const double within = halfSweep - kClearance;
    const double beyond = halfSweep + kSweepTolerance + kClearance;
    if (kClearance < within && within < kPi - kClearance) m_cosWithin = std::cos(within);
    if (beyond < kPi - kClearance) m_cosBeyond = std::cos(beyond);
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
