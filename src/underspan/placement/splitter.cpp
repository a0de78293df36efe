/*
 * Cuts a straight or arc piece at points of its own line or circle and records each cut with its
 * distance along the piece. `Begin` comes first, because the other methods read the heading, arc
 * and length that it stores. Cuts then collect through `CutAt` and `CutNear`, and `Keep` has them
 * sorted before it tests the midpoint of each stretch.
 */
#include "underspan/placement/splitter.h"

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/insertion_sort.h"

using namespace underspan;

namespace {

ArcHits CirclesMeet(CDPoint centre, double radius, CDPoint otherCentre, double otherRadius) {
    ArcHits hits;
    // Circles about one centre give no direction to step in, and equal ones would share every
    // point, so they count as not meeting.
    if (AlmostEqual(centre, otherCentre)) return hits;

    const double spacing = Distance(centre, otherCentre);
    const CDPoint towardsOther = Direction(centre, otherCentre) * radius;
    // Radii 5 and 2 touch at spacing 7 from outside and at spacing 3 from within; either way the
    // point lies 5 from `centre` towards the other.
    if (AlmostEqual(spacing, radius + otherRadius) || AlmostEqual(spacing, radius - otherRadius)) {
        hits.Add(centre + towardsOther);
    } else if (AlmostEqual(spacing, otherRadius - radius)) {
        // Here this circle is the inner one: radii 2 and 5 at spacing 3 touch 2 behind `centre`,
        // seen from the other centre.
        hits.Add(centre - towardsOther);
    } else {
        hits.count = GetXyMatchCircleAndCircle(centre, radius, otherCentre, otherRadius,
                                               hits.points[0], hits.points[1]);
    }
    return hits;
}

/// `LineMeetsCircle`, with `unitDirection()` giving the direction as `CDPoint::Unit` leaves it.
ArcHits LineMeetsCircleWith(CDPoint point, CDPoint direction, CDPoint centre, double radius,
                            double reach, auto unitDirection) {
    ArcHits hits;
    // This is the distance from the centre to the line only because `direction` has length 1.
    const double clearance = std::abs(direction.GetCrossProduct(centre - point));
    if (ClearlyLess(clearance, radius)) {
        hits.count = LineMeetsCircleAlong(point, unitDirection(), centre, radius, hits.points[0],
                                          hits.points[1]);
    } else if (AtMost(clearance, radius, reach)) {
        hits.Add(point + direction * direction.GetDot(centre - point));
    }
    return hits;
}

}  // namespace

ArcHits underspan::LineMeetsCircle(CDPoint point, CDPoint direction, CDPoint centre, double radius,
                                   double reach) {
    return LineMeetsCircleWith(point, direction, centre, radius, reach,
                               [&] { return direction.Unit(); });
}

void Splitter::Begin(const CVector& start, const CVector& end, const ChordHeading& chord) {
    m_piece = {start, end};
    m_heading = chord.heading;
    m_arc.reset();
    // An arc needs a nonzero z at its end point and two distinct ends; otherwise the piece runs
    // along its chord.
    if (m_piece.IsArc() && !AlmostEqual(end.z, 0) && !AlmostEqual(start, end))
        m_arc = m_piece.ToArc();
    m_length = m_arc ? m_arc->DistanceTo(end) : chord.length;
    // The cached unit belongs to the previous piece's heading.
    m_unitHeading.reset();
    m_cuts.clear();
}

void Splitter::CutNear(CDPoint point, double reach) {
    const CDPoint start = m_piece.start;
    // The nearest point is sought on the whole circle or endless line, so it may lie past an end;
    // `CutAt` then drops it. From (0, 0) along (1, 0), the point (3, 0.2) gives (3, 0).
    const CDPoint nearest = m_arc ? m_arc->centre + Direction(m_arc->centre, point) * m_arc->radius
                                  : start + m_heading * m_heading.GetDot(point - start);
    if (AlmostEqual(nearest, point, reach)) CutAt(nearest);
}

ArcHits Splitter::MeetCircle(const CDPoint& centre, double radius) const {
    if (m_arc) return CirclesMeet(m_arc->centre, m_arc->radius, centre, radius);
    // A piece meets many circles, so the unit of its heading is worked out once.
    return LineMeetsCircleWith(m_piece.start, m_heading, centre, radius, kTolerance, [&] {
        if (!m_unitHeading) m_unitHeading = m_heading.Unit();
        return *m_unitHeading;
    });
}

void Splitter::SortCuts() {
    // A few cuts are sorted by insertion, which leaves equal distances as they were found, as
    // `std::sort` does for so short a list.
    constexpr std::size_t kFewCuts = 16;
    if (m_cuts.size() > kFewCuts) {
        // Equal distances may change places here, but `Keep` treats cuts that close as one.
        std::ranges::sort(m_cuts, {}, &Cut::distance);
    } else {
        SortByInsertion(m_cuts.begin(), m_cuts.end(),
                        [](const Cut& a, const Cut& b) { return a.distance < b.distance; });
    }
}

CDPoint Splitter::MidpointOnArc(const Cut& from, const Cut& to) const {
    // Halving the distances keeps the point on the curve: cuts at 2 and 6 give the point 4 along
    // it. `m_arc` must be set.
    return m_arc->PointAt((from.distance + to.distance) / 2);
}
