#include "underspan/approach_slab/bar_rows.h"

#include <algorithm>

#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::approach_slab {

void PullRowEndsIn(std::vector<CDPoint>& positions, const CTwinVector& row) {
    // On a row shorter than the offset, as between the covers along a very short slab, an end
    // bar pulled in by the whole offset would stand past the row's other end, within the cover
    // there: it stops on that end.
    const auto pullToward = [](CDPoint& position, CDPoint otherEnd, CDPoint direction) {
        position += direction * std::min(kBarOffset, Distance(position, otherEnd));
    };
    if (!positions.empty()) pullToward(positions.front(), EndOf(row), row.GetXyDir(FALSE));
    if (positions.size() > 1) pullToward(positions.back(), StartOf(row), row.GetXyDir(TRUE));
}

std::optional<CDPoint> MeetingWithArc(CDPoint point, CDPoint direction,
                                      const CTwinVector& element) {
    // A point that carries an arc's codes is no arc.
    if (!IsArc(element) || !(RadiusOf(element) > 0) || direction.IsZero() ||
        StartOf(element) == EndOf(element)) {
        return std::nullopt;
    }
    // The circle that the clipping of bars takes for the arc.
    const ArcPiece arc = ArcPiece::Of(element.m_v1, element.m_v2);
    CDPoint ahead, behind;
    const long count =
        GetXyMatchLineAndCircle(point, direction.Unit(), arc.centre, arc.radius, ahead, behind);
    if (count == 0) return std::nullopt;
    if (count == 1) return ahead;
    // The meeting on the arc's own half of the circle, not the one across it.
    const CDPoint middle = element.GetXyMid();
    return Distance(middle, behind) < Distance(middle, ahead) ? behind : ahead;
}

CDPoint FootOn(CDPoint point, CDPoint direction, const CTwinVector& element) {
    if (const auto onArc = MeetingWithArc(point, direction, element)) return *onArc;
    CDPoint foot = point;
    GetXyMatchSegAndLine(element.m_v1, element.m_v2, point, direction, foot);
    return foot;
}

bool LiesAlong(const CTwinVector& piece, const CTwinVector& edge) {
    const CDPoint from = edge.m_v1;
    const CDPoint to = edge.m_v2;
    const double length = Distance(from, to);
    const CDPoint along = Direction(from, to);
    const auto onEdge = [&](CDPoint point) {
        if (length == 0) return AlmostEqual(Distance(point, from), 0);
        const CDPoint offset = point - from;
        const double station = offset.GetDot(along);
        return AlmostEqual(along.GetCrossProduct(offset), 0) && AtLeast(station, 0) &&
               AtMost(station, length);
    };
    return onEdge(piece.m_v1) && onEdge(piece.m_v2);
}

bool RunsAlong(CDPoint direction, CDPoint slabDirection) {
    // A missing element has no direction, and runs along any slab direction, even one that is not
    // finite.
    if (direction.IsZero()) return true;
    return CRebarPlacing::IsParallel(direction, slabDirection, kParallelDegrees);
}

std::optional<CTwinVector> FindElement(const CTwinVectorArray& outline, const CString& name) {
    CTwinVector element;
    if (!outline.GetTvByInfo(name, element)) return std::nullopt;
    return element;
}

CTwinVector ElementOrDefault(const CTwinVectorArray& outline, const CString& name) {
    return FindElement(outline, name).value_or(CTwinVector());
}

double LengthOf(const std::optional<CTwinVector>& element) {
    return element ? element->GetLength(FALSE) : 0.0;
}

}  // namespace underspan::approach_slab
