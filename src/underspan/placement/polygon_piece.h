/// Arc polygons, read piece by piece.
#pragma once

#include <optional>
#include <vector>

#include "underspan/geometry/value_arrays.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"

namespace underspan {

// The codes that arc polygons know beside those of outline elements.
inline constexpr long kRoundedCorner = 2;
inline constexpr long kAlongProfile = 5;

constexpr bool IsCornerCode(double code) {
    return code == kRoundedCorner || code == -kRoundedCorner;
}

/// One pair of an arc polygon. The z of `start` is its code and that of `end` its signed radius.
struct PolygonPiece {
    bool IsStraight() const { return start.z == kStraight; }
    bool IsArc() const { return IsArcCode(start.z); }
    bool FollowsAlignment() const { return start.z == kAlongAlignment || start.z == kAlongProfile; }
    CDPoint Heading() const { return Direction(start, end); }
    ArcPiece ToArc() const { return ArcPiece::Of(start, end); }

    /// Whether `point` lies on the piece. Any code but 0 is read as an arc.
    bool Holds(CDPoint point) const;

    /// The portion between two of its points. An arc keeps its centre, and so changes its code when
    /// it is cut down from more than half a turn.
    PolygonPiece Portion(CDPoint from, CDPoint to) const;
    /// The same for a piece whose centre is known already, as `ArcCentre` gives it.
    PolygonPiece Portion(CDPoint from, CDPoint to, CDPoint centre) const;

    CVector start;
    CVector end;
    /// The piece is the rounding of a corner, or a leg that the rounding has shortened.
    bool ofCorner = false;
};

using PolygonPieces = std::vector<PolygonPiece>;

/// The pairs as they stand. A trailing odd vector is left out.
PolygonPieces PiecesOf(const CVectorArray& polygon);

/// The same with no corner codes left: each corner is rounded, and a last one is made straight.
PolygonPieces PlainPiecesOf(const CVectorArray& polygon);
PolygonPieces WithoutCorners(PolygonPieces pieces);

/// Expands each rounded corner but a last one into a straight piece and an arc.
PolygonPieces WithCornersRounded(PolygonPieces pieces);

/// Replaces the pairs of `polygon`. A trailing odd vector stays at the end; one that repeated the
/// first point still does.
void ReplacePieces(CVectorArray& polygon, const PolygonPieces& pieces);

/// The first piece, when all are arcs of one signed radius about one centre.
std::optional<ArcPiece> CommonCircle(const PolygonPieces& pieces);

/// The arc of `radius` that rounds the left turn of before→corner→after.
ArcPiece CornerRounding(CDPoint before, CDPoint corner, CDPoint after, double radius);

/// The unit direction of the line through both points that points up, or right when it is level.
CDPoint UpwardDirection(CDPoint a, CDPoint b);

/// Whether a bar runs from its lower end, or from its left end when it is exactly level.
constexpr bool IsInStandardOrder(const CDPoint& from, const CDPoint& to) {
    return !(from.y > to.y || (from.y == to.y && from.x > to.x));
}

/// Whether two segments lie on one line, within `tolerance`, and share more than an end.
bool SegmentsOverlap(CDPoint from1, CDPoint to1, CDPoint from2, CDPoint to2, double tolerance);

}  // namespace underspan
