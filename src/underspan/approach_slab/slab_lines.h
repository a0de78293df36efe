/// Where the lines and segments of the approach slab's outline elements meet. Internal.
#pragma once

#include <algorithm>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"

namespace underspan::approach_slab {

/// Where the line through `point` along `direction` meets the line of `element`, or `kept` where
/// the two do not meet: parallel lines, and an element or a direction of no length, leave a bar's
/// point where it is, never at the frame's origin, so that no figure depends on the frame.
inline CDPoint MeetingOr(CDPoint kept, CDPoint point, CDPoint direction,
                         const CTwinVector& element) {
    GetXyMatchLineAndLine(point, direction, StartOf(element), element.GetXyDir(FALSE), kept);
    return kept;
}

/// Where the lines of two elements meet, or `kept`.
inline CDPoint MeetingOr(CDPoint kept, const CTwinVector& first, const CTwinVector& second) {
    return MeetingOr(kept, StartOf(first), first.GetXyDir(FALSE), second);
}

/// Whether the two elements meet within both of their extents, and where.
inline bool SegmentsMeet(const CTwinVector& first, const CTwinVector& second, CDPoint& hit) {
    return GetXyMatchSegAndSeg(StartOf(first), EndOf(first), StartOf(second), EndOf(second), hit,
                               kSegmentHitTolerance) != FALSE;
}

/// How far the element reaches along `toward`, as a dot product: at its point farthest that way,
/// which on an arc is where its circle's radius points along `toward` if the arc holds that
/// point, and else one of its ends.
inline double ReachAlong(const CTwinVector& element, CDPoint toward) {
    double reach = std::max(toward.GetDot(StartOf(element)), toward.GetDot(EndOf(element)));
    if (!IsArc(element) || element.m_v2.z == 0) return reach;
    const ArcPiece arc = ArcPiece::Of(element.m_v1, element.m_v2);
    const CDPoint apex = arc.centre + toward.Unit() * arc.radius;
    if (arc.Faces(apex)) reach = std::max(reach, toward.GetDot(apex));
    return reach;
}

/// Whether the side view's cover outline `sideCover` runs inside out: its start face's cover line
/// lies beyond the far-end face's, as where the covers along the slab at an arc base line that
/// runs nearly along the slab at an end add up to more than the side. Every point of such a side
/// view then lies within the cover of one face or the other, and no bar stands in it at its
/// covers. The slab lies toward smaller x at the start of the bridge (`atStart`).
inline bool IsSideCoverInsideOut(const CTwinVectorArray& sideCover, BOOL atStart) {
    CTwinVector top;
    if (!sideCover.GetTvByInfo(aps_names::TopFace(), top)) return false;
    const double run = atStart ? top.m_v1.x - top.m_v2.x : top.m_v2.x - top.m_v1.x;
    return run < 0;
}

/// How far an upright bar of the side view may stand past the end of the element that it must
/// stand over and still count as standing over it, in millimetres: its stations come out of the
/// plan's crossings, so that rounding may set a bar on a cover line a little past it, differently
/// in every frame.
inline constexpr double kSideStationReach = kChainTolerance;

/// Whether an upright bar of the side view at `x` stands over `element`: within its stretch along
/// x, ends included, within `kSideStationReach`.
inline bool StandsOver(const CTwinVector& element, double x) {
    const double from = std::min(element.m_v1.x, element.m_v2.x);
    const double to = std::max(element.m_v1.x, element.m_v2.x);
    return AtLeast(x, from, kSideStationReach) && AtMost(x, to, kSideStationReach);
}

/// Whether the slab is longer along its left side than along its right; for sides of one length,
/// whether it lies on the start side of its base line. This picks the end of the base line at
/// which the covers along the slab are measured.
inline BOOL IsLeftSideLonger(const CApsApp& slab) {
    const double left = slab.GetWidth(0);
    const double right = slab.GetWidth(1);
    if (Compare(left, right, "=", kTolerance)) return slab.m_bStt != 0;
    return right < left;
}

}  // namespace underspan::approach_slab
