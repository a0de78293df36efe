#include "underspan/placement/prepared_area.h"

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

AreaEdge EdgeOf(const PolygonPiece& piece) {
    // A straight piece holds the points from which its ends lie in opposite directions within the
    // tolerance, so its reach grows with its length.
    const double atEnds = std::max(CRebarPlacing::GetCorrectLevelOfDouble(), kChainTolerance);
    const double reach = 2 * (kTolerance * Distance(piece.start, piece.end) + atEnds);
    AreaEdge edge{piece, piece.Heading(), std::nullopt, reach};
    if (piece.IsArc() && !AlmostEqual(piece.start, piece.end)) edge.arc = piece.ToArc();
    return edge;
}

/// A direction that no chord has. Its odd angle keeps the ray clear of the gaps and vertices of
/// usual shapes, and decides what counts as inside a boundary that is not closed.
CDPoint RayAcross(const std::vector<AreaEdge>& edges) {
    constexpr double kFirstDegrees = 3.34;
    CDPoint ray;
    const auto isParallel = [&](const AreaEdge& edge) {
        return !edge.heading.IsZero() &&
               AlmostEqual(ray.GetCrossProduct(edge.heading), 0, ToRadian(kTolerance));
    };
    for (int degrees = 0; degrees < 180; ++degrees) {
        ray = ToDPointFromDegree(kFirstDegrees + degrees);
        if (std::ranges::none_of(edges, isParallel)) break;
    }
    return ray;
}

void CutLineAtStraightEdge(Splitter& splitter, const AreaEdge& edge) {
    const CDPoint origin = splitter.Piece().start;
    const CDPoint from = edge.piece.start;
    const CDPoint to = edge.piece.end;
    const double fromOffset = splitter.Heading().GetCrossProduct(from - origin);
    const double toOffset = splitter.Heading().GetCrossProduct(to - origin);
    const double nearer = std::min(std::abs(fromOffset), std::abs(toOffset));
    const double farther = std::max(std::abs(fromOffset), std::abs(toOffset));

    CDPoint hit;
    if (fromOffset * toOffset < 0 && farther > kTolerance &&
        GetXyMatchLineAndLine(from, edge.heading, origin, splitter.Heading(), hit)) {
        splitter.CutAt(hit);
    }
    // Beside an edge within its reach the line counts as on it, from one end to the other.
    const double reach = farther <= edge.reach ? edge.reach : kChainTolerance;
    if (nearer > reach) return;
    splitter.CutNear(from, reach);
    splitter.CutNear(to, reach);
}

void CutAtEdge(Splitter& splitter, const AreaEdge& edge) {
    const auto& curve = splitter.Curve();
    if (!edge.arc && !curve) return CutLineAtStraightEdge(splitter, edge);

    if (edge.arc) {
        for (const CDPoint hit : splitter.MeetCircle(edge.arc->centre, edge.arc->radius)) {
            if (edge.arc->Faces(hit)) splitter.CutAt(hit);
        }
    } else {
        for (const CDPoint hit : LineMeetsCircle(edge.piece.start, edge.heading, curve->centre,
                                                 curve->radius, edge.reach)) {
            if (LiesBetween(hit, edge.piece.start, edge.piece.end)) splitter.CutAt(hit);
        }
    }
    splitter.CutNear(edge.piece.start, kChainTolerance);
    splitter.CutNear(edge.piece.end, kChainTolerance);
}

}  // namespace

PreparedArea::PreparedArea(const CVectorArray& polygon) {
    Prepare(PiecesOf(polygon));
    m_isEmpty = m_isEmpty && polygon.GetSize() % 2 == 0;
}

PreparedArea::PreparedArea(const CTwinVectorArray& outline) {
    PolygonPieces pieces;
    pieces.reserve(outline.GetSize());
    for (const CTwinVector& element : outline) pieces.push_back({element.m_v1, element.m_v2});
    Prepare(std::move(pieces));
}

void PreparedArea::Prepare(PolygonPieces pieces) {
    std::erase_if(pieces,
                  [](const PolygonPiece& piece) { return Distance(piece.start, piece.end) == 0; });
    pieces = WithoutCorners(std::move(pieces));
    m_edges.reserve(pieces.size());
    std::ranges::transform(pieces, std::back_inserter(m_edges), EdgeOf);
    m_isEmpty = m_edges.empty();
    m_ray = RayAcross(m_edges);
}

Location PreparedArea::Locate(CDPoint point) const {
    // A vertex on the ray counts as below it, for both of its edges alike.
    const double level = m_ray.GetCrossProduct(point);
    const auto isAbove = [&](const CDPoint& vertex) {
        return m_ray.GetCrossProduct(vertex) > level;
    };

    bool oddArcs = false;
    m_crossings.clear();
    for (const AreaEdge& edge : m_edges) {
        const PolygonPiece& piece = edge.piece;
        const double offset = edge.heading.GetCrossProduct(point - piece.start);
        if ((std::abs(offset) <= edge.reach || !edge.Bounds()) && piece.Holds(point))
            return Location::kBoundary;

        const bool isLeft = offset > 0;
        const bool rises = isAbove(piece.end);
        const bool crossesChord = isAbove(piece.start) != rises && isLeft == rises;
        if (edge.arc) {
            const double outside = Distance(edge.arc->centre, point) - edge.arc->radius;
            if (std::abs(outside) <= edge.reach && piece.Holds(point)) return Location::kBoundary;
            // An arc is crossed like its chord, and once more from between the two.
            const bool inBulge = outside < 0 && isLeft == edge.arc->clockwise;
            oddArcs ^= crossesChord != inBulge;
        } else if (crossesChord && edge.Bounds()) {
            const double distance = offset / m_ray.GetCrossProduct(edge.heading);
            if (!std::isnan(distance)) m_crossings.push_back({distance, rises ? 1 : -1});
        }
    }
    return oddArcs != HasOddCrossings() ? Location::kInside : Location::kOutside;
}

bool PreparedArea::HasOddCrossings() const {
    // An edge listed twice is one boundary, while one run out and back, as to a hole, is none.
    std::ranges::sort(m_crossings, {}, &Crossing::distance);
    bool odd = false;
    for (auto crossing = m_crossings.begin(); crossing != m_crossings.end();) {
        const double place = crossing->distance;
        int net = 0;
        do {
            net += crossing->sense;
        } while (++crossing != m_crossings.end() &&
                 AtMost(crossing->distance, place, kSameCutTolerance));
        odd ^= net != 0;
    }
    return odd;
}

bool PreparedArea::Passes(CDPoint point, bool inside, bool boundaryInside) const {
    if (m_isEmpty) return false;
    const Location location = Locate(point);
    return inside ==
           (location == Location::kBoundary ? boundaryInside : location == Location::kInside);
}

void PreparedArea::Cut(Splitter& splitter, const CLineInfoApp* alignment) const {
    const PolygonPiece& piece = splitter.Piece();
    if (piece.FollowsAlignment()) {
        for (const CDPoint hit : Hits(piece.start, piece.end, false, alignment))
            splitter.CutAt(hit);
        return;
    }
    for (const AreaEdge& edge : m_edges) {
        if (edge.Bounds()) CutAtEdge(splitter, edge);
    }
}
