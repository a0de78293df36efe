// The element under the mouse: picking and dragging.
#include "underspan/outline/element.h"

using namespace underspan;

namespace {

/// One bit for each side of the box beyond which the point lies.
unsigned SidesBeyond(const CDRect& box, CDPoint point) {
    return (point.x < box.left) << 0 | (point.x > box.right) << 1 | (point.y < box.bottom) << 2 |
           (point.y > box.top) << 3;
}

/// `box` has `top` as the larger y. A segment that passes by and only grazes it misses.
bool SegmentTouches(const CDRect& box, CDPoint from, CDPoint to) {
    const unsigned fromSides = SidesBeyond(box, from);
    const unsigned toSides = SidesBeyond(box, to);
    if (fromSides == 0 || toSides == 0) return true;
    if (fromSides & toSides) return false;

    // The segment reaches across the box in x and y, so it enters when its line parts the corners.
    const auto side = [&](CDPoint corner) { return (to - from).GetCrossProduct(corner - from); };
    const auto [least, most] =
        std::minmax({side({box.left, box.top}), side({box.right, box.top}),
                     side({box.left, box.bottom}), side({box.right, box.bottom})});
    return least < 0 && most > 0;
}

bool ArcPassesWithin(const CTwinVector& arc, CDPoint point, double reach) {
    const CDPoint centre = arc.GetXyCircleCenter();
    return std::abs(Distance(centre, point) - RadiusOf(arc)) < reach &&
           IsInSweepOf(arc, centre, point);
}

/// Applies the whole steps of one axis's drag to its linked number, and returns the rest.
double ApplyWholeSteps(double drag, double step, double* linked, bool inverted) {
    if (!linked) return 0;
    const double steps = std::trunc(drag / step);
    if (std::abs(drag) < step || !std::isfinite(steps)) return drag;
    const double applied = std::copysign(steps * step, drag);
    *linked += inverted ? -applied : applied;
    return drag - applied;
}

}  // namespace

constinit double CTwinVector::dPickBox = 50;

void CTwinVector::SetPickBoxSize(double halfSize) { dPickBox = halfSize; }

CDRect CTwinVector::GetRectPickBox(CDPoint point) const {
    return {point.x - dPickBox, point.y + dPickBox, point.x + dPickBox, point.y - dPickBox};
}

BOOL CTwinVector::IsSelect(CDPoint point, BOOL set) {
    const CDRect box = GetRectPickBox(point);
    const bool curved = IsArc(*this) && RadiusOf(*this) != 0;
    SetSelected(curved ? ArcPassesWithin(*this, point, dPickBox) : SegmentTouches(box, m_v1, m_v2),
                set);
    SetSelectedMid(box.PtInRect(GetXyMid(), FALSE), set);
    SetSelectedV1(box.PtInRect(m_v1, FALSE), set);
    SetSelectedV2(box.PtInRect(m_v2, FALSE), set);
    return IsSelected(set);
}

CDPoint CTwinVector::MoveValue(CDPoint drag) {
    return {ApplyWholeSteps(drag.x, m_xyMoveStep.x, m_pMoveX, m_bMoveInvX),
            ApplyWholeSteps(drag.y, m_xyMoveStep.y, m_pMoveY, m_bMoveInvY)};
}
