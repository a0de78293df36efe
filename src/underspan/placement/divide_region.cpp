/*
 * Spreads bars along a single arc or along the outline of the current region, giving each bar of
 * an outline the code of the edge or arc it lies on. The contour methods pack their spacing
 * arguments into one pattern and hand it to a shared layer, which picks the circle, the
 * sharp-cornered or the rounded case. That layer first grows the region by the bar shift and then
 * lays the pieces one after another. The object's region and shift are only read; results go into
 * the caller's array, which is emptied first unless appending is asked for.
 */
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// How many bars go on each arc of a contour, and how they are spaced along its edges.
struct ContourPattern {
    // Holds for each arc laid, be it a quarter, a half circle or the whole circle. A stadium with
    // a count of 5 thus asks for 5 on each of its two half circles. Sharp-cornered contours do not
    // read it.
    long arcCount = 0;
    // Serves the bottom and the top edge alike.
    SpacingGroup horizontal;
    // Serves the right and the left edge alike.
    SpacingGroup vertical;
};

void AddTagged(CVectorArray& out, const CDPointArray& positions, long piece) {
    for (const CDPoint& position : positions) out.Add(CVector(position, piece));
}

/// Runs counter-clockwise. Each edge is lengthened or shortened to the shifted corners.
void LayRectangle(CVectorArray& out, const RoundedRect& rect, const ContourPattern& pattern,
                  const BarShift& shift) {
    // Positive when the shift points inwards. With an outward x of -30, a bottom edge from 0 to
    // 400 is laid from 30 to 370; an outward x of 30 would lay it from -30 to 430. The same amount
    // is taken off the upright edges. The move across an edge is left to `PositionsOnEdge`, which
    // gets the shift as well.
    const double inset = -shift.Outward(rect.width > 0).x;
    const auto [left, bottom] = rect.origin;
    const double right = left + rect.width;
    const double top = bottom + rect.height;
    const auto edge = [&](CDPoint from, CDPoint to, const SpacingGroup& group, long piece) {
        AddTagged(out, PositionsOnEdge({from, to}, group, shift), piece);
    };
    edge({left + inset, bottom}, {right - inset, bottom}, pattern.horizontal, kOnBottomEdge);
    edge({right, bottom + inset}, {right, top - inset}, pattern.vertical, kOnRightEdge);
    edge({right - inset, top}, {left + inset, top}, pattern.horizontal, kOnTopEdge);
    edge({left, top - inset}, {left, bottom + inset}, pattern.vertical, kOnLeftEdge);
}

/// Opposite edges run the same way, so that their bars face each other.
void LayRounded(CVectorArray& out, const RoundedRect& rect, const ContourPattern& pattern,
                const BarShift& shift) {
    // The top and left edges thus run against the contour, which exchanges their sides.
    BarShift against = shift;
    // Only the side is exchanged. The arcs keep `shift`, since they all run counter-clockwise.
    against.m_bLeftSide = !shift.m_bLeftSide;

    const auto across = [&](RoundedRect::Edge edge, const BarShift& side, long piece) {
        AddTagged(out, PositionsOnEdge(edge, pattern.horizontal, side), piece);
    };
    const auto upright = [&](RoundedRect::Edge edge, const BarShift& side, long piece) {
        AddTagged(out, PositionsOnEdge(edge, pattern.vertical, side), piece);
    };
    // Angles are in degrees, counter-clockwise from the positive x axis, so -90 to 0 is the lower
    // right quarter.
    const auto arc = [&](CDPoint centre, double start, double end, long piece) {
        const BarArc corner{centre, rect.radius, start, end};
        AddTagged(out, PositionsOnArc(corner, pattern.arcCount, shift), piece);
    };

    // Neighbouring pieces meet at their ends, so a bar may be laid twice there. `LayContour`
    // therefore passes the result through `RemoveSamePoint`.
    if (rect.width > 0 && rect.height > 0) {
        across(rect.Bottom(), shift, kOnBottomEdge);
        arc(rect.LowerRight(), -90, 0, kOnLowerRightArc);
        upright(rect.Right(), shift, kOnRightEdge);
        arc(rect.UpperRight(), 0, 90, kOnUpperRightArc);
        across(rect.Top(), against, kOnTopEdge);
        arc(rect.UpperLeft(), 90, 180, kOnUpperLeftArc);
        upright(rect.Left(), against, kOnLeftEdge);
        arc(rect.LowerLeft(), 180, 270, kOnLowerLeftArc);
    } else if (rect.width > 0) {
        // Without height the two corner centres on a side coincide, so a single half circle
        // replaces two quarters. It carries the code of the upper corner.
        across(rect.Bottom(), shift, kOnBottomEdge);
        arc(rect.LowerRight(), -90, 90, kOnUpperRightArc);
        across(rect.Top(), against, kOnTopEdge);
        arc(rect.UpperLeft(), 90, 270, kOnUpperLeftArc);
    } else if (rect.height > 0) {
        // Without width the half circles close the bottom and the top instead: 180 to 360 below, 0
        // to 180 above.
        arc(rect.LowerLeft(), 180, 360, kOnLowerLeftArc);
        upright(rect.Right(), shift, kOnRightEdge);
        arc(rect.UpperLeft(), 0, 180, kOnUpperRightArc);
        // Hosts know the left edge of an upright stadium by the top edge's code.
        upright(rect.Left(), against, kOnTopEdge);
    }
}

/// Lays the outer contour of `region`, and returns the size of `out`.
long LayContour(CVectorArray& out, const BarRegion& region, const ContourPattern& pattern,
                BarShift shift, bool append) {
    // The contour takes the whole shift. The radius then acts on its pieces a second time.
    const CDPoint growth = shift.Outward(region.m_dB1 >= 0);
    const RoundedRect contour = region.Grown(growth.x, growth.y).Outer();
    // Left set, the flag would have the pieces shifted by what the grown contour already contains.
    // `shift` is a copy, so the caller's flag stays as it was.
    shift.m_bApplyCover = false;

    const bool isCircle = contour.radius > 0 && contour.width == 0 && contour.height == 0;
    // Returns before the array is emptied, so `out` keeps its contents here even when `append` is
    // false.
    if (region.m_nRegionKind == kNoRegion && !isCircle) return 0;
    if (!append) out.RemoveAll();

    if (isCircle) {
        // With no width and no height all four corner centres are the same point, so any of them
        // is the circle's centre.
        const BarArc circle{contour.LowerLeft(), contour.radius, 0, 360};
        AddTagged(out, PositionsOnArc(circle, pattern.arcCount, shift), kOnWholeCircle);
    } else if (contour.radius <= 0) {
        LayRectangle(out, contour, pattern, shift);
    } else {
        LayRounded(out, contour, pattern, shift);
        // Works on the whole of `out`, which includes bars that earlier calls left there when
        // appending.
        CRebarPlacing::RemoveSamePoint(out, TRUE);
    }
    return out.GetSize();
}

}  // namespace

BOOL CRebarPlacing::GetXyDivideSector(CDPointArray& out, CDPoint centre, double radius, long count,
                                      double startAngle, double endAngle, BOOL withStart,
                                      BOOL withEnd, BOOL append) const {
    // Needs no region, only the shift. The positions are worked out before `out` is touched, so a
    // FALSE result leaves the caller's array unchanged.
    CDPointArray positions =
        PositionsOnArc({centre, radius, startAngle, endAngle}, count, m_shift, withStart, withEnd);
    if (positions.GetSize() == 0) return FALSE;
    Deliver(std::move(positions), out, append);
    return TRUE;
}

// Cuts an arc in the middle, pushes its second half away along the tangent and fills the gap with
// a straight row of bars.
long CRebarPlacing::GetXyDivideSectorLineSector(CDPointArray& out, long arcCount, double first,
                                                double spacing, long count, double last,
                                                BOOL append) const {
    if (!HasRegion()) return 0;
    if (!append) out.RemoveAll();

    const double start = m_region.m_dAngleStart;
    // The stored sweep is half of the arc: a start of 0 with a sweep of 90 gives an arc from 0 to
    // 180 whose middle lies at 90.
    const double halfSweep = m_region.m_dAngleSweep;
    const BarArc arc{m_region.m_xyCenter, m_region.m_dR1, start, start + 2 * halfSweep};
    const CDPoint middle = arc.centre + ToDPointFromDegree(start + halfSweep) * arc.radius;
    // The direction of travel at the middle, a quarter turn on from the radius. In the example of
    // 0 to 180 it is 180 degrees, so the second half moves to the left by the length of the
    // stretch.
    const CDPoint straight = ToDPointFromDegree(start + halfSweep + 90) * m_region.m_dH1;

    // With a straight stretch, `arcCount` holds for each half, and one more bar ends the stretch.
    const double total = m_region.m_dH1 > 0 ? 2.0 * arcCount + 1 : arcCount;
    // The count is formed as a double so that doubling it cannot overflow a long; it is checked
    // before it is narrowed.
    if (!IsUsableCount(total)) return out.GetSize();
    const CDPointArray onArc = PositionsOnArc(arc, TruncateToCount(total), m_shift);
    // Rounds down, so an odd bar falls to the second half. With 5 bars to a half there are 11 on
    // the arc: 0 to 4 stay, 5 to 10 move, and bar 5, the middle one, ends the stretch.
    const int half = onArc.GetSize() / 2;

    for (int i = 0; i < half; ++i) out.Add(onArc[i]);
    out.AddAll(
        PositionsOnEdge({middle, middle + straight}, {first, spacing, count, last}, m_shift));
    for (int i = half; i < onArc.GetSize(); ++i) out.Add(onArc[i] + straight);
    return out.GetSize();
}

long CRebarPlacing::GetXyDivideRectangle(CVectorArray& out, double firstX, double spacingX,
                                         long countX, double lastX, double firstY, double spacingY,
                                         long countY, double lastY, BOOL append) const {
    if (!HasRegion()) return 0;
    if (!append) out.RemoveAll();
    const ContourPattern pattern{
        0, {firstX, spacingX, countX, lastX}, {firstY, spacingY, countY, lastY}};
    // Lays the outline as stored, with the shift left whole for the edges to apply; `LayContour`
    // would grow the region first.
    LayRectangle(out, m_region.Outer(), pattern, m_shift);
    return out.GetSize();
}

long CRebarPlacing::GetXyDivideRoundRect(CVectorArray& out, long arcCount, double firstX,
                                         double spacingX, long countX, double lastX, double firstY,
                                         double spacingY, long countY, double lastY,
                                         BOOL append) const {
    const ContourPattern pattern{
        arcCount, {firstX, spacingX, countX, lastX}, {firstY, spacingY, countY, lastY}};
    // There is no region check here because `LayContour` makes its own, which still lets a plain
    // circle through when no kind is set.
    return LayContour(out, m_region, pattern, m_shift, append);
}

long CRebarPlacing::GetXyDivideHollow(CVectorArray& out, long arcCount, double firstX,
                                      double spacingX, long countX, double lastX, double firstY,
                                      double spacingY, long countY, double lastY, BOOL inner,
                                      BOOL append) const {
    if (!HasRegion()) return 0;
    BarRegion region = m_region;
    // The hole takes the place of the outer contour in a copy, so the same code lays either one
    // and the object's region stays as it is.
    if (inner) region.SetOuter(m_region.Hole());
    const ContourPattern pattern{
        arcCount, {firstX, spacingX, countX, lastX}, {firstY, spacingY, countY, lastY}};
    return LayContour(out, region, pattern, m_shift, append);
}
