// Where a segment, an arc or a run along the alignment meets the boundary of an area.
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/prepared_area.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;

namespace {

/// Gathers the hits of one query, edge by edge.
class HitCollector {
public:
    /// `alignment` is read only, and then required, for a query that follows it.
    HitCollector(const PolygonPiece& query, bool skipEndHit, const CLineInfoApp* alignment)
        : m_query(query),
          m_from(query.start),
          m_to(query.end),
          m_skipEndHit(skipEndHit),
          m_alignment(alignment) {
        // Segments and queries along the alignment or profile leave m_arc empty, and
        // MeetStraightEdge and MeetArcEdge test it before anything else.
        if (query.IsArc()) m_arc = query.ToArc();
        // The stations of both ends bound what AddStation lets through, so they have to be known
        // before the first edge is met.
        if (query.start.z == kAlongAlignment) {
            alignment->GetStationMatchVerticalByXy(m_from, m_firstStation, 0, 0);
            alignment->GetStationMatchVerticalByXy(m_to, m_lastStation, 0, 0);
        }
    }

    // The order of the tests matters. An edge on the query's own course has no single crossing, so
    // it is settled first, with the query's end as its one hit; a corner comes next, before its
    // arc or line could be met in the usual way.
    void Meet(const AreaEdge& edge) {
        if (RunsAlong(edge)) {
            if (!m_skipEndHit) Add(m_to);
        } else if (edge.piece.ofCorner) {
            MeetCornerWithChord(edge);
        } else if (edge.arc) {
            MeetArcEdge(*edge.arc);
        } else {
            MeetStraightEdge(edge.piece.start, edge.piece.end);
        }
    }

    std::vector<CDPoint> Finish() && {
        // With m_skipEndHit, a pair whose first hit was at an end of the query loses that hit, and
        // the second goes too if it is the same cut within kSameCutTolerance. So end hit A and a
        // distant B leave B, while A and a near copy of A leave nothing. A single hit, or three
        // and more, stay as they are.
        if (m_firstIsAtEnd && m_skipEndHit && m_hits.size() == 2) {
            if (AlmostEqual(m_hits[0], m_hits[1], kSameCutTolerance)) m_hits.pop_back();
            m_hits.erase(m_hits.begin());
        }
        // A member is not moved implicitly on return, so without std::move the hits would be
        // copied.
        return std::move(m_hits);
    }

private:
    void Add(CDPoint hit, bool atEnd = false) {
        // Only the first hit sets the flag, since Finish asks about that one alone.
        if (m_hits.empty()) m_firstIsAtEnd = atEnd;
        m_hits.push_back(hit);
    }

    void Add(const ArcHits& hits, bool atEnd = false) {
        for (const CDPoint hit : hits) Add(hit, atEnd);
    }

    bool IsEnd(CDPoint point) const {
        return AlmostEqual(point, m_from) || AlmostEqual(point, m_to);
    }

    /// Overlapping chords mean a shared course only for two lines, or two arcs of one circle.
    bool RunsAlong(const AreaEdge& edge) const {
        if (m_arc.has_value() != edge.arc.has_value()) return false;
        if (m_arc && !AlmostEqual(m_arc->centre, edge.arc->centre, kChainTolerance)) return false;
        return SegmentsOverlap(m_from, m_to, edge.piece.start, edge.piece.end, kTolerance);
    }

    void MeetStraightEdge(CDPoint from, CDPoint to) {
        if (m_arc) return Add(MeetSegment(*m_arc, from, to));
        if (m_query.start.z == kAlongProfile) return MeetWithProfile(from, to);
        if (m_query.start.z != kAlongAlignment) return MeetWithSegment(from, to);

        double station = 0;
        if (m_alignment->GetStationMatchSegment(from, to, station, Offset())) AddStation(station);
    }

    void MeetArcEdge(const ArcPiece& arc) {
        if (m_arc) return Add(MeetArc(arc, *m_arc));
        if (m_query.start.z == kAlongAlignment) return MeetWithAlignment(arc);

        // This measures against the full circle, not the arc's own span, so an end of the query
        // beyond the arc counts as well.
        const auto isOnCircle = [&](CDPoint point) {
            return AlmostEqual(Distance(arc.centre, point), arc.radius);
        };
        Add(HitsOfChord(arc), isOnCircle(m_from) || isOnCircle(m_to));
    }

    /// A rounded corner is met by the query's chord, whatever its code.
    void MeetCornerWithChord(const AreaEdge& edge) {
        // Corner hits carry no end flag, so Finish removes nothing when one of them comes first.
        if (edge.arc) return Add(HitsOfChord(*edge.arc));

        CDPoint hit;
        if (!LinesMeet(edge.piece.start, edge.piece.end, hit) ||
            !LiesBetween(hit, edge.piece.start, edge.piece.end, kSegmentHitTolerance)) {
            return;
        }
        if (LiesBetween(hit, m_from, m_to, kSegmentHitTolerance) ||
            AlmostEqual(hit, m_from, kChainTolerance) || AlmostEqual(hit, m_to, kChainTolerance)) {
            Add(hit);
        }
    }

    // The crossing is that of the unbounded lines, so each caller checks for itself whether it
    // lies on the pieces.
    bool LinesMeet(CDPoint from, CDPoint to, CDPoint& hit) const {
        return GetXyMatchLineAndLine(from, Direction(from, to), m_from, m_query.Heading(), hit);
    }

    void MeetWithSegment(CDPoint from, CDPoint to) {
        CDPoint hit;
        if (!LinesMeet(from, to, hit)) return;
        if (LiesBetween(hit, from, to, kSegmentHitTolerance) &&
            LiesBetween(hit, m_from, m_to, kSegmentHitTolerance)) {
            return Add(hit, IsEnd(hit));
        }

        // That tolerance bounds a product of lengths, so long pieces can just miss at their ends.
        const double queryLength = (m_query.end - m_query.start).GetLength();
        // The distances add up to the query's length only when the hit lies between its ends: on a
        // length of 10, a hit at 4 gives 4 + 6 = 10, but one at 12 gives 12 + 2 = 14.
        if (!AlmostEqual(Distance(hit, m_from) + Distance(hit, m_to), queryLength)) return;
        if (IsEnd(from) || IsEnd(to)) Add(IsEnd(from) ? from : to, true);
        if (AlmostEqual(from.y, m_from.y) && AlmostEqual(to.y, m_from.y) &&
            ClearlyGreater(from.x, m_from.x) && ClearlyLess(to.x, m_from.x)) {
            Add(hit, true);
        }
    }

    ArcHits HitsOfChord(const ArcPiece& arc) const {
        // A level line through the centre meets a last quadrant exactly at its end, where rounding
        // would decide.
        const CDPoint rightmost = arc.centre + CDPoint(arc.radius, 0);
        // With centre (0, 0), radius 5 and a query from (-1, 0) to (6, 0), the hit is (5, 0),
        // taken straight from centre and radius.
        if (arc.span.start >= 270 && arc.span.end == 360 && m_from.y == arc.centre.y &&
            m_to.y == arc.centre.y && m_from.x <= arc.centre.x && m_to.x >= rightmost.x) {
            return {1, {rightmost}};
        }
        return MeetSegment(arc, m_from, m_to);
    }

    double Offset() const { return m_query.end.z; }

    // Both bounds are inclusive. Hits added here carry no end flag, so Finish drops none from a
    // query along the alignment.
    void AddStation(double station) {
        if (m_firstStation <= station && station <= m_lastStation)
            Add(m_alignment->GetXyLineDis(station, Offset()));
    }

    void MeetWithAlignment(const ArcPiece& arc) {
        CDPoint first = Direction(arc.centre, arc.from);
        CDPoint last = Direction(arc.centre, arc.to);
        // After the swap the directions run counter-clockwise from first to last, whichever way
        // the arc is drawn.
        if (arc.clockwise) std::swap(first, last);

        double station1 = 0;
        double station2 = 0;
        const long count = m_alignment->GetStationMatchArcFull(arc.centre, arc.radius, first, last,
                                                               station1, station2, Offset());
        if (count >= 1) AddStation(station1);
        if (count == 2) AddStation(station2);
    }

    /// In profile x is a station and y an elevation, and only upright edges are met.
    void MeetWithProfile(CDPoint from, CDPoint to) {
        const auto [first, last] = std::minmax(m_from.x, m_to.x);
        if (!AlmostEqual(from.x, to.x) || !(first <= from.x && from.x <= last)) return;
        // The query keeps its height relative to GetElevationPlanEl: starting at 12 where that
        // gives 10, it is at 13 where that gives 11.
        Add(CDPoint(from.x, m_alignment->GetElevationPlanEl(from.x) + m_from.y -
                                m_alignment->GetElevationPlanEl(m_from.x)));
    }

    const PolygonPiece m_query;
    const CDPoint m_from;
    const CDPoint m_to;
    const bool m_skipEndHit;
    // Not owned, so it has to outlive the collector.
    const CLineInfoApp* const m_alignment;
    std::optional<ArcPiece> m_arc;
    double m_firstStation = 0;
    double m_lastStation = 0;

    // Hits stand in the order of the area's edges, not sorted along the query.
    std::vector<CDPoint> m_hits;
    bool m_firstIsAtEnd = false;
};

}  // namespace

std::vector<CDPoint> PreparedArea::Hits(const CVector& start, const CVector& end, bool skipEndHit,
                                        const CLineInfoApp* alignment) const {
    const PolygonPiece query{start, end};
    // The collector calls through the pointer unchecked, so such a query is turned away here with
    // no hits.
    if (query.FollowsAlignment() && alignment == nullptr) return {};

    HitCollector collector(query, skipEndHit, alignment);
    for (const AreaEdge& edge : m_edges) {
        if (edge.Bounds() && !AlmostEqual(edge.piece.start, edge.piece.end)) collector.Meet(edge);
    }
    return std::move(collector).Finish();
}
