// Offsetting arc polygons.
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

// The second line is followed backwards from its end. Parallel lines give no joint, as they have
// no single crossing.
std::optional<CDPoint> JointOfLines(const PolygonPiece& first, const PolygonPiece& second) {
    CDPoint joint;
    if (CRebarPlacing::IsParallel(first.Heading(), second.Heading(), kTolerance) ||
        !GetXyMatchLineAndLine(first.start, first.Heading(), second.end, -second.Heading(),
                               joint)) {
        return std::nullopt;
    }
    return joint;
}

/// The crossing nearest to `arcEnd`, the end at which the arc adjoined the line.
std::optional<CDPoint> JointOfLineAndArc(const PolygonPiece& line, const PolygonPiece& arc,
                                         CDPoint arcEnd) {
    CDPointArray hits;
    CRebarPlacing::GetXyMatchLineAndArc2(line.start, line.Heading(), arc.start, arc.end, arc.end.z,
                                         arc.start.z == kArcCentreLeft, arc.end.z >= 0, hits,
                                         FALSE);
    // The minimum of an empty range is undefined, so this check has to come before it.
    if (hits.GetSize() == 0) return std::nullopt;
    return std::ranges::min(hits, {}, [&](CDPoint hit) { return Distance(hit, arcEnd); });
}

std::optional<CDPoint> JointOf(const PolygonPiece& first, const PolygonPiece& second) {
    if (first.IsStraight() && second.IsStraight()) return JointOfLines(first, second);
    // Two arcs get no joint, so Rejoin leaves both with the ends their offset gave them.
    if (!first.IsStraight() && !second.IsStraight()) return std::nullopt;

    const CDPoint arcEnd = first.IsStraight() ? second.start : first.end;
    // A tangent joint has stayed closed, and intersecting would only add noise.
    if (AlmostEqual(first.end, second.start)) return arcEnd;
    return first.IsStraight() ? JointOfLineAndArc(first, second, arcEnd)
                              : JointOfLineAndArc(second, first, arcEnd);
}

// Without a joint both pieces stay untouched. Otherwise only the ends that face each other move,
// so a piece can be rejoined at its start and later at its end.
void Rejoin(PolygonPiece& first, PolygonPiece& second) {
    const auto joint = JointOf(first, second);
    if (!joint) return;
    first = first.Portion(first.start, *joint);
    second = second.Portion(*joint, second.end);
}

}  // namespace

void CRebarPlacing::GetOffsetVectorArrayArea(CVectorArray& area, double distance, BOOL asOutline) {
    if (asOutline) {
        CTwinVectorArray outline;
        outline.SetFromVectorArray(area);
        GetOffsetTvArray(outline, distance, TRUE, kChainTolerance);
        outline.GetToVectorArray(area);
        return;
    }

    // A piece of no length has no heading to offset along.
    RemoveMinLengthLine(area, 0);
    PolygonPieces pieces = PiecesOf(area);
    // This must be read before the offset, which moves the ends apart. Only x and y are compared,
    // since z holds a piece's codes.
    const bool closed =
        pieces.size() > 1 && CDPoint(pieces.front().start) == CDPoint(pieces.back().end);

    // Each piece moves on its own, which opens or crosses the corners. Lines (0, 0)-(10, 0) and
    // (10, 0)-(10, 10) moved inward by 1 become (0, 1)-(10, 1) and (9, 0)-(9, 10), and Rejoin
    // brings them together at (9, 1).
    for (PolygonPiece& piece : pieces) Offset(piece.start, piece.end, distance);
    for (std::size_t i = 1; i < pieces.size(); ++i) Rejoin(pieces[i - 1], pieces[i]);
    if (closed) Rejoin(pieces.back(), pieces.front());
    ReplacePieces(area, pieces);
}
