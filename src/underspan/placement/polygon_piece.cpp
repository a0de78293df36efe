#include "underspan/placement/polygon_piece.h"

#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

bool PolygonPiece::Holds(CDPoint point) const {
    const double atEnd = CRebarPlacing::GetCorrectLevelOfDouble();
    if (AlmostEqual(point, start, atEnd) || AlmostEqual(point, end, atEnd)) return true;
    if (AlmostEqual(start, end)) return AlmostEqual(point, start);
    if (!IsStraight()) return ToArc().Holds(point);
    return AlmostEqual(Direction(point, start), Direction(end, point));
}

PolygonPiece PolygonPiece::Portion(CDPoint from, CDPoint to) const {
    if (!IsArc()) return {CVector(from, start.z), CVector(to, end.z)};
    return Portion(from, to, ArcCentre(start, end, end.z, start.z == kArcCentreLeft));
}

PolygonPiece PolygonPiece::Portion(CDPoint from, CDPoint to, CDPoint centre) const {
    PolygonPiece portion{CVector(from, start.z), CVector(to, end.z)};
    if (IsArc()) {
        const double leftOfChord = Direction(from, to).GetCrossProduct(centre - from);
        if (!AlmostEqual(leftOfChord, 0))
            portion.start.z = leftOfChord > 0 ? kArcCentreLeft : kArcCentreRight;
    }
    return portion;
}

PolygonPieces underspan::PiecesOf(const CVectorArray& polygon) {
    PolygonPieces pieces;
    pieces.reserve(polygon.GetSize() / 2);
    for (INT_PTR i = 0; i + 1 < polygon.GetSize(); i += 2)
        pieces.push_back({polygon.ElementAt(i), polygon.ElementAt(i + 1)});
    return pieces;
}

PolygonPieces underspan::PlainPiecesOf(const CVectorArray& polygon) {
    return WithoutCorners(PiecesOf(polygon));
}

PolygonPieces underspan::WithoutCorners(PolygonPieces pieces) {
    pieces = WithCornersRounded(std::move(pieces));
    if (!pieces.empty() && IsCornerCode(pieces.back().start.z))
        pieces.back().start.z = pieces.back().end.z = kStraight;
    return pieces;
}

PolygonPieces underspan::WithCornersRounded(PolygonPieces pieces) {
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        PolygonPiece& leg = pieces[i];
        if (!IsCornerCode(leg.start.z)) continue;

        PolygonPiece& next = pieces[i + 1];
        const double radius = leg.end.z;
        const ArcPiece rounding = CornerRounding(leg.start, leg.end, next.end, radius);
        leg = {CVector(leg.start, kStraight), CVector(rounding.from), true};
        next.start = rounding.to;
        next.ofCorner = true;
        pieces.insert(pieces.begin() + i + 1,
                      {CVector(rounding.from, kArcCentreLeft), CVector(rounding.to, radius), true});
    }
    return pieces;
}

void underspan::ReplacePieces(CVectorArray& polygon, const PolygonPieces& pieces) {
    CVectorArray vectors;
    for (const PolygonPiece& piece : pieces) {
        vectors.Add(piece.start);
        vectors.Add(piece.end);
    }
    if (polygon.GetSize() % 2 != 0) {
        // Left behind, an area's closing copy would later pair up into a stray piece.
        const CVector& odd = polygon[polygon.GetUpperBound()];
        const bool closes = !pieces.empty() && CDPoint(odd) == CDPoint(polygon[0]);
        vectors.Add(closes ? pieces.front().start : odd);
    }
    polygon = std::move(vectors);
}

std::optional<ArcPiece> underspan::CommonCircle(const PolygonPieces& pieces) {
    if (pieces.empty() || !std::ranges::all_of(pieces, &PolygonPiece::IsArc)) return std::nullopt;
    const ArcPiece first = pieces.front().ToArc();
    const auto agrees = [&](const PolygonPiece& piece) {
        return AlmostEqual(piece.end.z, pieces.front().end.z) &&
               AlmostEqual(piece.ToArc().centre, first.centre, kChainTolerance);
    };
    return std::ranges::all_of(pieces, agrees) ? std::optional(first) : std::nullopt;
}

ArcPiece underspan::CornerRounding(CDPoint before, CDPoint corner, CDPoint after, double radius) {
    ArcPiece arc;
    GetXyCornerArc(corner, before, after, -radius, arc.centre, arc.from, arc.to);
    arc.radius = std::abs(radius);
    arc.span = ArcSpan(arc.centre, arc.from, arc.to, arc.clockwise);
    return arc;
}

CDPoint underspan::UpwardDirection(CDPoint a, CDPoint b) {
    const bool level = AlmostEqual(a.y, b.y, CRebarPlacing::GetCorrectLevelOfDouble());
    return (level ? b.x > a.x : b.y > a.y) ? Direction(a, b) : Direction(b, a);
}

bool underspan::SegmentsOverlap(CDPoint from1, CDPoint to1, CDPoint from2, CDPoint to2,
                                double tolerance) {
    const CDPoint along = UpwardDirection(from1, to1);
    if (!AlmostEqual(along, UpwardDirection(from2, to2))) return false;

    if (!IsInStandardOrder(from1, to1)) std::swap(from1, to1);
    if (!IsInStandardOrder(from2, to2)) std::swap(from2, to2);
    if (!AlmostEqual(along.GetCrossProduct(from2 - from1), 0, tolerance)) return false;

    const auto station = [&](CDPoint point) { return along.GetDot(point - from1); };
    const auto [low1, high1] = std::minmax({station(from1), station(to1)});
    const auto [low2, high2] = std::minmax({station(from2), station(to2)});
    const double least = std::max(tolerance, kTolerance);
    return ClearlyGreater(high2, low1, least) && ClearlyGreater(high1, low2, least);
}
