/*
 * Draws region outlines, line arrays and coded polygons on a canvas. The outline methods trace a
 * grown or shrunken copy of the region, by quadrants where it has corners, and then move the
 * canvas. The line methods first cut their lines at a circle or a polygon and then draw the
 * remaining pieces as pairs of points. Polygons are pairs too, but the z of a piece's first point
 * tells whether it is straight, an arc or a corner to round. Line arrays and polygons passed by
 * non-const reference may be changed while they are drawn.
 */
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/sibling_inline/dessel/canvas.h"

using namespace underspan;

namespace {

constexpr long kDefaultLineType = -1;

void DrawLine(CDessel& canvas, CDPoint from, CDPoint to) {
    canvas.LineTo(from, to, kDefaultLineType);
}

// The canvas takes a start angle and a sweep, not an end angle, both in degrees.
void DrawArc(CDessel& canvas, const ArcPiece& arc) {
    canvas.Arc(arc.centre, arc.radius, arc.span.start, arc.span.Sweep());
}

/// A circle region has no angles of its own: it is whole unless a sector left some behind.
void DrawCircle(CDessel& canvas, const BarRegion& region) {
    // A sweep of 0 would draw nothing, so it stands for the full circle.
    if (region.m_dAngleSweep == 0) return canvas.Arc(region.m_xyCenter, region.m_dR1, 0, 360);
    canvas.Arc(region.m_xyCenter, region.m_dR1, region.m_dAngleStart, region.m_dAngleSweep);
}

/// Counter-clockwise from the origin. A quadrant owns its corner and half of each edge beside it.
void DrawContour(CDessel& canvas, const RoundedRect& rect, DWORD quadrants) {
    // Top and left are stored running the same way as bottom and right, so their ends are swapped
    // here to keep the round trip going. Each corner follows its side and belongs to the quadrant
    // that the side ends in.
    const struct {
        CDPoint from, to;
        DWORD fromQuadrant, toQuadrant;
        CDPoint cornerCentre;
        double cornerStart;
    } sides[] = {
        {rect.Bottom().from, rect.Bottom().to, kLowerLeft, kLowerRight, rect.LowerRight(), 270},
        {rect.Right().from, rect.Right().to, kLowerRight, kUpperRight, rect.UpperRight(), 0},
        {rect.Top().to, rect.Top().from, kUpperRight, kUpperLeft, rect.UpperLeft(), 90},
        {rect.Left().to, rect.Left().from, kUpperLeft, kLowerLeft, rect.LowerLeft(), 180},
    };
    // With its quadrant switched off the pen still travels to the point, so that the next half
    // edge starts in the right place.
    const auto advance = [&](CDPoint point, DWORD quadrant) {
        if (quadrants & quadrant) {
            canvas.LineTo(point, kDefaultLineType);
        } else {
            canvas.MoveTo(point);
        }
    };
    for (const auto& side : sides) {
        // Each side sets its own start, so nothing depends on where the arc before it left the
        // pen.
        canvas.MoveTo(side.from);
        // With only `kLowerLeft` set, this draws the left half of the bottom edge, the lower half
        // of the left edge and the arc between them.
        advance(Midpoint(side.from, side.to), side.fromQuadrant);
        advance(side.to, side.toQuadrant);
        if (quadrants & side.toQuadrant) {
            canvas.Arc(side.cornerCentre, rect.radius, side.cornerStart, 90);
        }
    }
}

/// Draws the piece at `index` up to its corner and round it. A following corner piece is shortened
/// to start there; any other is drawn at once, straight, and then the result is true.
bool DrawCorner(CDessel& canvas, CVectorArray& polygon, int index) {
    // Reads three points beyond `index`; the caller must make sure that they exist.
    const CVector& corner = polygon[index + 1];
    CVector& nextStart = polygon[index + 2];
    const CVector& nextEnd = polygon[index + 3];

    // The corner point holds the rounding radius in its z, where the first point of a piece holds
    // a code.
    const ArcPiece rounding = CornerRounding(polygon[index], corner, nextEnd, corner.z);
    DrawLine(canvas, polygon[index], rounding.from);
    DrawArc(canvas, rounding);
    if (IsCornerCode(nextStart.z)) {
        // Written through the reference into the array itself, so the loop in `DrawVectorArray`
        // meets the next piece already shortened.
        nextStart = rounding.to;
        return false;
    }
    DrawLine(canvas, rounding.to, nextEnd);
    return true;
}

}  // namespace

// Returns false for a region kind it does not draw, yet moves the canvas in that case too. Only a
// missing canvas or region skips the move.
int CRebarPlacing::DrawRebarOutLine(CDessel* canvas, double cover, double holeCover,
                                    double reduction, DWORD quadrants, CDPoint move) const {
    if (!canvas || !HasRegion()) return FALSE;

    // A cover above the reduction shrinks the outline: a reduction of 10 with a cover of 40 grows
    // it by -30.
    const BarRegion inset = m_region.Grown(reduction - cover);
    bool drawable = true;
    switch (m_region.m_nRegionKind) {
        case kCircleRegion: DrawCircle(*canvas, inset); break;
        case kRoundedRegion: DrawContour(*canvas, inset.Outer(), quadrants); break;
        // A cover of 0 leaves out its contour: `cover` governs the outer one, `holeCover` the
        // hole.
        case kHollowRegion:
            if (cover != 0) DrawContour(*canvas, inset.Outer(), quadrants);
            if (holeCover != 0) {
                // Starts again from `m_region` rather than `inset`, so the two covers do not add
                // up.
                DrawContour(*canvas, m_region.Grown(reduction - holeCover).Hole(), quadrants);
            }
            break;
        default: drawable = false;
    }
    canvas->Move(CVector(move));
    return drawable;
}

// Takes separate covers for x and y, and draws plain rectangles as well.
BOOL CRebarPlacing::DrawRebarOutLine(CDessel* canvas, double coverX, double coverY,
                                     double holeCoverX, double holeCoverY, double reduction,
                                     DWORD quadrants, CDPoint move) const {
    if (!canvas || !HasRegion()) return FALSE;

    const BarRegion inset = m_region.Grown(reduction - coverX, reduction - coverY);
    bool drawable = true;
    switch (m_region.m_nRegionKind) {
        case kCircleRegion: DrawCircle(*canvas, inset); break;
        case kRectangleRegion:
        case kRoundedRegion: DrawContour(*canvas, inset.Outer(), quadrants); break;
        case kHollowRegion:
            // The outer contour is drawn whatever its covers are; the hole needs at least one
            // cover that is not 0.
            DrawContour(*canvas, inset.Outer(), quadrants);
            if (holeCoverX != 0 || holeCoverY != 0) {
                const BarRegion widened =
                    m_region.Grown(reduction - holeCoverX, reduction - holeCoverY);
                DrawContour(*canvas, widened.Hole(), quadrants);
            }
            break;
        default: drawable = false;
    }
    canvas->Move(CVector(move));
    return drawable;
}

void CRebarPlacing::DrawLineArray(CDessel* canvas, CDPointArray& lines) {
    if (!canvas) return;
    // Points are read in pairs, so an odd last one is removed, and from the caller's array: 5
    // points become 4 and give two lines.
    DropUnpairedPoint(lines);
    ForEachLine(lines, [&](CDPoint from, CDPoint to) { DrawLine(*canvas, from, to); });
}

int CRebarPlacing::DrawLineByCircleArea(CDessel* canvas, CDPoint from, CDPoint to, CDPoint centre,
                                        double radius, BOOL keepInside) {
    if (!canvas) return FALSE;
    CDPointArray pieces;
    SelectLineByCircleArea(from, to, pieces, centre, radius, keepInside, FALSE);
    DrawLineArray(canvas, pieces);

    CDPoint hit1, hit2;
    // Tells whether the segment meets the circle, not whether something was drawn. The hit points
    // are needed only for the call, and a radius of 0 counts as no hit.
    return radius != 0 && GetXyMatchSegAndCircle(from, to, centre, radius, hit1, hit2) > 0;
}

void CRebarPlacing::DrawLineArrayByCircleArea(CDessel* canvas, const CDPointArray& lines,
                                              CDPoint centre, double radius, BOOL keepInside) {
    ForEachLine(lines, [&](CDPoint from, CDPoint to) {
        DrawLineByCircleArea(canvas, from, to, centre, radius, keepInside);
    });
}

void CRebarPlacing::DrawLineByCrossPolygonArea(CDessel* canvas, const CDPointArray& edges,
                                               const CDPointArray& lines, BOOL keepInside) {
    // The cutting rewrites its array in place, so it works on a copy and the caller's lines stay
    // whole.
    CDPointArray pieces = lines;
    GetLineArrayByCrossPolygonArea(pieces, edges, keepInside);
    DrawLineArray(canvas, pieces);
}

void CRebarPlacing::DrawVectorArray(CDessel* canvas, CVectorArray& polygon) {
    if (!canvas || polygon.GetSize() == 0) return;
    // Copies, not references, because adding to the array may move its elements.
    const CVector first = polygon[0];
    const CVector last = polygon[polygon.GetUpperBound()];
    if (first != last) {
        // Adds the closing piece as a pair of its own: A B, B C gains C A. The array then ends
        // with its first point, so drawing it again adds nothing.
        polygon.Add(last);
        polygon.Add(first);
    }

    const int size = polygon.GetSize();
    for (int i = 0; i + 1 < size; i += 2) {
        const PolygonPiece piece{polygon[i], polygon[i + 1]};
        // A last pair is no arc: it may be the closing one, with a radius for its code.
        if (piece.IsStraight()) {
            DrawLine(*canvas, piece.start, piece.end);
        } else if (piece.IsArc() && i + 2 < size) {
            const ArcPiece arc = piece.ToArc();
            // No circle of this radius passes through two points further apart than its diameter.
            // With a radius of 50 and ends 120 apart the piece is left out.
            if (AtMost(Distance(arc.from, arc.to), 2 * arc.radius)) DrawArc(*canvas, arc);
        } else if (IsCornerCode(piece.start.z) && i + 3 < size) {
            const bool drewNextPiece = DrawCorner(*canvas, polygon, i);
            // Together with the loop's own step this passes over the following piece, which
            // `DrawCorner` has already drawn.
            if (drewNextPiece) i += 2;
        }
    }
}
