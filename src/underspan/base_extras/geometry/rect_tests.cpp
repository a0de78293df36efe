#include "underspan/base_extras/geometry/rect_tests.h"

#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/rect.h"

using namespace underspan;

namespace {

bool SegmentsMeet(CDPoint from1, CDPoint to1, CDPoint from2, CDPoint to2) {
    CDPoint hit;
    return GetXyMatchSegAndSeg(from1, to1, from2, to2, hit, kSegmentHitTolerance);
}

/// Whether a corner of `inner` lies in `outer`.
bool HasCornerIn(const CDRect& inner, const CDRect& outer, BOOL includeEdge) {
    for (const CDPoint corner :
         {inner.GetTopLeft(), inner.GetBottomRight(), inner.GetBottomLeft(), inner.GetTopRight()}) {
        if (outer.PtInRect(corner, includeEdge)) return true;
    }
    return false;
}

/// Whether the top or bottom edge of `across` meets the left or right edge of `upright`.
bool EdgesCross(const CDRect& across, const CDRect& upright) {
    for (const auto& [from, to] : {std::pair(across.GetTopLeft(), across.GetTopRight()),
                                   std::pair(across.GetBottomLeft(), across.GetBottomRight())}) {
        if (SegmentsMeet(from, to, upright.GetTopLeft(), upright.GetBottomLeft()) ||
            SegmentsMeet(from, to, upright.GetTopRight(), upright.GetBottomRight())) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CDRect::NormalizeRect() {
    const auto [low, high] = std::minmax(top, bottom);
    const auto [first, last] = std::minmax(left, right);
    *this = CDRect(first, low, last, high);
}

CDPoint CDRect::GetTopLeft() const { return {left, top}; }

CDPoint CDRect::GetBottomRight() const { return {right, bottom}; }

BOOL CDRect::IsIntersectRect(CDRect rect, BOOL includeEdge) const {
    CDRect own = *this;
    own.NormalizeRect();
    rect.NormalizeRect();
    // Two bands that cross like a plus sign have no corner in each other, nor does either the
    // edges that the other's top and bottom meet, so both ways are tried.
    return HasCornerIn(own, rect, includeEdge) || HasCornerIn(rect, own, includeEdge) ||
           EdgesCross(rect, own) || EdgesCross(own, rect);
}

BOOL CDRect::IsIntersectSegment(const CDPoint& p1, const CDPoint& p2) const {
    if (PtInRect(p1, TRUE) || PtInRect(p2, TRUE)) return TRUE;
    const CDPoint edgeEnds[] = {GetTopLeft(), GetBottomLeft(), GetBottomRight(), GetTopRight(),
                                GetTopLeft()};
    for (int i = 0; i < 4; ++i) {
        if (SegmentsMeet(p1, p2, edgeEnds[i], edgeEnds[i + 1])) return TRUE;
    }
    return FALSE;
}

BOOL CheckXyByPointArrayArea(CDPoint point, const CDPointArray& polygon) {
    return PlanPolygonHolds(
        polygon.GetSize(), [&](long i) { return polygon.ElementAt(i); }, point);
}
