#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
namespace names = underspan::aps_names;

namespace {

/// The distance from `point` along `along` to the line through `other` along `otherDirection`:
/// the cover measured in the slab's direction. Lines that do not meet, or meet too far off for the
/// meeting to be computed, leave no cover to measure, and give 0: measured to the origin, it would
/// grow with the plan's distance from it.
double DistanceAlong(CDPoint point, CDPoint along, CDPoint other, CDPoint otherDirection) {
    CDPoint hit;
    if (!GetXyMatchLineAndLine(point, along, other, otherDirection, hit)) return 0;
    return Distance(point, hit);
}

/// The cover along the slab from `point` where its line along `along` passes by the circle of
/// the cover arc `coverArc`: the length of the tangent from `point` to the circle. As the slab's
/// line turns toward the circle's tangent its meeting with the circle runs out to the point
/// where it touches, that length away; beyond, the line along the slab that touches the circle
/// runs that length from the edge's circle to the cover circle. 0 for an arc of no circle, or no
/// line to measure along.
double CoverPassingBy(CDPoint point, CDPoint along, const CTwinVector& coverArc) {
    if (!(RadiusOf(coverArc) > 0) || along.IsZero() || StartOf(coverArc) == EndOf(coverArc)) {
        return 0;
    }
    const ArcPiece arc = ArcPiece::Of(coverArc.m_v1, coverArc.m_v2);
    const double fromCentre = Distance(point, arc.centre);
    // Factored, as the two radii nearly cancel.
    const double squared = (fromCentre - arc.radius) * (fromCentre + arc.radius);
    const double tangent = squared > 0 ? std::sqrt(squared) : 0;
    return std::isfinite(tangent) ? tangent : 0;
}

/// The cover in the slab's direction from the concrete edge's end `point` to the cover outline's
/// edge `coverEdge`. A straight cover edge is measured at its line through `coverPoint` along
/// `edgeDirection`, the concrete edge's direction: for straight edges either end gives the same.
/// An arc is measured at the arc itself, continued round its circle: the line through one of its
/// ends along the tangent there runs off the arc, by more the farther the arc's other end lies.
/// A line that passes by the circle, as at an end where it runs nearly along an arc whose centre
/// lies on the slab's side, is measured along the tangent from the edge's end to the circle.
double CoverAlong(CDPoint point, CDPoint along, const CTwinVector& coverEdge, CDPoint coverPoint,
                  CDPoint edgeDirection) {
    if (IsArc(coverEdge)) {
        const auto hit = approach_slab::MeetingWithArc(point, along, coverEdge);
        return hit ? Distance(point, *hit) : CoverPassingBy(point, along, coverEdge);
    }
    return DistanceAlong(point, along, coverPoint, edgeDirection);
}

/// Where the line through `point` along `direction` meets the line through `other` along
/// `otherDirection`; `corner` where they are parallel.
CDPoint Meeting(CDPoint point, CDPoint direction, CDPoint other, CDPoint otherDirection,
                CDPoint corner) {
    GetXyMatchLineAndLine(point, direction, other, otherDirection, corner);
    return corner;
}

/// A copy of `element`, its other fields kept, running from `from` to `to`.
CTwinVector Between(CTwinVector element, CDPoint from, CDPoint to) {
    element.m_v1 = from;
    element.m_v2 = to;
    return element;
}

/// Joins two moved faces where they meet within both of their extents: the corner becomes the end
/// of `before` and the start of `after`.
void JoinCorner(CTwinVector& before, CTwinVector& after) {
    CDPoint corner;
    if (GetXyMatchSegAndSeg(StartOf(before), EndOf(before), StartOf(after), EndOf(after), corner,
                            kSegmentHitTolerance)) {
        before.m_v2 = corner;
        after.m_v1 = corner;
    }
}

/// Where the line of the straight `line` meets the course of `other`: an arc's circle, beyond the
/// arc's ends too, or the other line. Nothing where they do not meet.
std::optional<CDPoint> MeetingOfCourses(const CTwinVector& line, const CTwinVector& other) {
    if (IsArc(other)) {
        return approach_slab::MeetingWithArc(StartOf(line), line.GetXyDir(FALSE), other);
    }
    CDPoint hit;
    if (!GetXyMatchLineAndLine(StartOf(line), line.GetXyDir(FALSE), StartOf(other),
                               other.GetXyDir(FALSE), hit)) {
        return std::nullopt;
    }
    return hit;
}

/// The end of `haunch` at which the concrete outline arrives from `before`.
CDPoint ArrivingEnd(const CTwinVector& haunch, const CTwinVector& before) {
    const auto gap = [&](CDPoint point) {
        return std::min(Distance(point, StartOf(before)), Distance(point, EndOf(before)));
    };
    return gap(StartOf(haunch)) <= gap(EndOf(haunch)) ? StartOf(haunch) : EndOf(haunch);
}

/// A wing-wall haunch shorter than its cover can leave its moved line beyond the meeting of its
/// neighbours' moved courses. Where one of them is an arc whose moved piece stops short of the
/// other's line, the offset does not see that meeting and joins the three one by one: the
/// haunch's cover element then runs back to front, nearer to the slab's side than its cover.
/// Such a haunch has no room for a cover element of its own: its neighbours meet where their
/// courses do, and it stays there as a point, as the offset leaves a vanished element.
void SettleBackwardHaunch(CTwinVectorArray& cover, const CTwinVectorArray& plan,
                          const CString& name) {
    const long count = cover.GetSize();
    const long index = cover.GetIdxByInfo(name);
    CTwinVector concrete;
    if (index < 0 || count < 3 || !plan.GetTvByInfo(name, concrete)) return;
    CTwinVector& haunch = cover[index];
    CTwinVector& before = cover[(index + count - 1) % count];
    CTwinVector& after = cover[(index + 1) % count];
    CTwinVector concreteBefore;
    if (AlmostEqual(StartOf(haunch), EndOf(haunch)) ||
        !AlmostEqual(EndOf(before), StartOf(haunch)) ||
        !AlmostEqual(EndOf(haunch), StartOf(after)) ||
        !plan.GetTvByInfo(before.m_strInfo, concreteBefore)) {
        return;
    }
    const CDPoint from = ArrivingEnd(concrete, concreteBefore);
    const CDPoint onward = (from == StartOf(concrete) ? EndOf(concrete) : StartOf(concrete)) - from;
    if ((EndOf(haunch) - StartOf(haunch)).GetDot(onward) >= 0) return;

    if (IsArc(before) && IsArc(after)) return;
    const std::optional<CDPoint> meeting =
        IsArc(after) ? MeetingOfCourses(before, after) : MeetingOfCourses(after, before);
    // Each neighbour keeps its sense, or the haunch is left as the offset joined it.
    if (!meeting || (*meeting - StartOf(before)).GetDot(EndOf(before) - StartOf(before)) <= 0 ||
        (EndOf(after) - *meeting).GetDot(EndOf(after) - StartOf(after)) <= 0) {
        return;
    }
    ShrinkTo(before, StartOf(before), *meeting);
    ShrinkTo(after, *meeting, EndOf(after));
    haunch.SetFromVector(*meeting, *meeting);
}

}  // namespace

void CApsApp::GetTvRebarPlanOut(CTwinVectorArray& tvArrOut) {
    tvArrOut.RemoveAll();
    tvArrOut = m_tvArrPlan;
    CRebarPlacing::GetOffsetTvArray(tvArrOut, m_dCoverSide, FALSE, kChainTolerance);
    SettleBackwardHaunch(tvArrOut, m_tvArrPlan, names::LeftHaunch());
    SettleBackwardHaunch(tvArrOut, m_tvArrPlan, names::RightHaunch());

    // The bar zones read the transverse edges' start points as the slab's left side.
    const auto orderAcross = [&](const CString& name) {
        const long index = tvArrOut.GetIdxByInfo(name);
        if (index < 0) return;
        CTwinVector edge = tvArrOut[index];
        edge.Sort(FALSE, m_bStt == 0);
        tvArrOut.SetAt(index, edge);
    };
    orderAcross(names::BaseLine());
    orderAcross(names::EndEdge());
}

void CApsApp::GetCoverPlan(double& dCoverStt, double& dCoverEnd, int nSide) {
    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);

    // An edge that the cover outline has lost leaves no cover to measure: read as an element at
    // the origin, it would measure to a line through the origin.
    const CTwinVector base = m_tvArrPlan.GetTvByInfo(names::BaseLine());
    CTwinVector coverBase;
    const bool hasCoverBase = cover.GetTvByInfo(names::BaseLine(), coverBase);
    const CDPoint baseEnd = nSide ? EndOf(base) : StartOf(base);
    const CDPoint coverBaseEnd = nSide ? StartOf(coverBase) : EndOf(coverBase);
    dCoverStt = hasCoverBase
                    ? CoverAlong(baseEnd, m_xyDir, coverBase, coverBaseEnd, base.GetXyDir(FALSE))
                    : 0;

    const CTwinVector end = m_tvArrPlan.GetTvByInfo(names::EndEdge());
    CTwinVector coverEnd;
    const bool hasCoverEnd = cover.GetTvByInfo(names::EndEdge(), coverEnd);
    dCoverEnd = hasCoverEnd ? CoverAlong(StartOf(end), m_xyDir, coverEnd, StartOf(coverEnd),
                                         end.GetXyDir(FALSE))
                            : 0;
}

void CApsApp::GetCoverPlanEnd(double& dCoverFirst, double& dCoverSecond) {
    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);

    const auto across = [&](const CString& name) {
        const CTwinVector concrete = m_tvArrPlan.GetTvByInfo(name);
        const CTwinVector inner = cover.GetTvByInfo(name);
        return std::pair(std::abs(inner.m_v1.y - concrete.m_v1.y),
                         std::abs(inner.m_v2.y - concrete.m_v2.y));
    };
    std::tie(dCoverFirst, dCoverSecond) = across(names::EndEdge());
    const auto [baseFirst, baseSecond] = across(names::BaseLine());
    if (baseFirst > dCoverFirst) dCoverFirst = baseFirst;
    if (baseSecond > dCoverSecond) dCoverSecond = baseSecond;
}

void CApsApp::GetTvRebarSideOut(CTwinVectorArray& tvArrOut, int bCoverPlan) {
    tvArrOut.RemoveAll();
    GetTvSide(TRUE);

    const CTwinVector top = m_tvArrSide.GetTvByInfo(names::TopFace());
    const CTwinVector endFace = m_tvArrSide.GetTvByInfo(names::EndFace());
    const CTwinVector startFace = m_tvArrSide.GetTvByInfo(names::StartFace());
    CTwinVector bottom = top;
    bottom.m_strInfo = names::BottomFace();

    double startCover = m_dCoverSide;
    double endCover = m_dCoverSide;
    if (bCoverPlan) {
        const double leftLength = GetWidth(0);
        const double rightLength = GetWidth(1);
        // A slab longer on its left is measured at the base line's right end; a tie goes by the
        // abutment side. Straight edges give the same covers at either end.
        const BOOL atRightEnd = Compare(rightLength, leftLength, "=", kTolerance)
                                    ? m_bStt != 0
                                    : rightLength < leftLength;
        GetCoverPlan(startCover, endCover, atRightEnd);
    }

    // The bottom lies one thickness below the top, whatever haunch the concrete shows.
    const double topLevel = top.m_v1.y - m_dCoverUpper;
    const double bottomLevel = top.m_v1.y - m_dThick + m_dCoverLower;
    const double endStation = endFace.m_v1.x + (m_bStt ? endCover : -endCover);
    const double startStation = startFace.m_v1.x - (m_bStt ? startCover : -startCover);

    const CDPoint alongTop = top.GetXyDir(FALSE);
    const CDPoint alongEnd = endFace.GetXyDir(FALSE);
    const CDPoint alongStart = startFace.GetXyDir(FALSE);
    const CDPoint topLine(top.m_v1.x, topLevel);
    const CDPoint bottomLine(top.m_v1.x, bottomLevel);
    const CDPoint endLine(endStation, endFace.m_v1.y);
    const CDPoint startLine(startStation, startFace.m_v1.y);
    const CDPoint endTop =
        Meeting(topLine, alongTop, endLine, alongEnd, CDPoint(endStation, topLevel));
    const CDPoint endBottom =
        Meeting(bottomLine, alongTop, endLine, alongEnd, CDPoint(endStation, bottomLevel));
    const CDPoint startBottom =
        Meeting(bottomLine, alongTop, startLine, alongStart, CDPoint(startStation, bottomLevel));
    const CDPoint startTop =
        Meeting(topLine, alongTop, startLine, alongStart, CDPoint(startStation, topLevel));

    tvArrOut.Add(Between(top, startTop, endTop));
    tvArrOut.Add(Between(endFace, endTop, endBottom));
    tvArrOut.Add(Between(bottom, endBottom, startBottom));
    tvArrOut.Add(Between(startFace, startBottom, startTop));
}

void CApsApp::GetTvRebarFrontOut(CTwinVectorArray& tvArrOut) {
    tvArrOut.RemoveAll();
    CTwinVectorArray front;
    GetTvFront(front);
    CTwinVector right = front.GetTvByInfo(names::RightFace());
    CTwinVector left = front.GetTvByInfo(names::LeftFace());
    CTwinVector bottom = front.GetTvByInfo(names::BottomFace());
    CTwinVector top = front.GetTvByInfo(names::TopFace());

    double rightCover = 0;
    double leftCover = 0;
    GetCoverPlanEnd(rightCover, leftCover);
    if (m_bStt) std::swap(rightCover, leftCover);

    // The front outline runs clockwise, so a positive offset moves each face inward.
    CRebarPlacing::Offset(right.m_v1, right.m_v2, rightCover);
    CRebarPlacing::Offset(left.m_v1, left.m_v2, leftCover);
    CRebarPlacing::Offset(bottom.m_v1, bottom.m_v2, m_dCoverLower);
    CRebarPlacing::Offset(top.m_v1, top.m_v2, m_dCoverUpper);

    JoinCorner(right, bottom);
    JoinCorner(bottom, left);
    JoinCorner(left, top);
    JoinCorner(top, right);

    tvArrOut.Add(right);
    tvArrOut.Add(bottom);
    tvArrOut.Add(left);
    tvArrOut.Add(top);
}
