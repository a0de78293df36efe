#include <optional>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::approach_slab;
namespace names = underspan::aps_names;

namespace {

/// How far each half zone stands off the centre line toward its own side.
constexpr double kCentreClearance = 0.1;
/// The joint tolerance by which the zone beside the cut line is chained.
constexpr double kZoneChainTolerance = 0.001;

/// A copy of `element` under another name, its other fields kept.
CTwinVector Renamed(CTwinVector element, const CString& name) {
    element.m_strInfo = name;
    return element;
}

/// The straight element from `from` on, or up to `to`, its other fields kept.
CTwinVector From(CTwinVector element, CDPoint from) {
    element.m_v1.x = from.x;
    element.m_v1.y = from.y;
    return element;
}
CTwinVector To(CTwinVector element, CDPoint to) {
    element.m_v2.x = to.x;
    element.m_v2.y = to.y;
    return element;
}

/// A new straight element.
CTwinVector Piece(CDPoint from, CDPoint to, const CString& name) {
    CTwinVector piece;
    piece.m_v1 = from;
    piece.m_v2 = to;
    piece.m_strInfo = name;
    return piece;
}

/// A new element from `from` to `to` along `edge`: straight, or on an arc edge the stretch of the
/// arc between the two points, so that the bars that the zone clips reach the arc. Both points
/// lie on the edge or on its circle.
CTwinVector PieceAlong(const CTwinVector& edge, CDPoint from, CDPoint to, const CString& name) {
    CTwinVector piece = Piece(from, to, name);
    if (!IsArc(edge) || from == to) return piece;
    // A piece that runs back along the edge turns the other way about the same centre.
    const double sense = (to - from).GetDot(EndOf(edge) - StartOf(edge)) < 0 ? -1 : 1;
    piece.m_v1.z = sense * edge.m_v1.z;
    piece.m_v2.z = sense * edge.m_v2.z;
    return piece;
}

/// Whether the far end's end lies inside the base line's, from how far inside it lies in the cover
/// outline (`inside`, negative outside); within the tolerance the concrete plan's answer stands.
bool NarrowerWithin(bool concrete, double inside) {
    if (inside > kTolerance) return true;
    if (inside < -kTolerance) return false;
    return concrete;
}

/// The plan cover outline and what every zone reads of it.
struct ZoneFrame {
    CTwinVectorArray cover;
    CTwinVector base;
    CTwinVector end;
    CTwinVector leftSide;
    CTwinVector rightSide;
    std::optional<CTwinVector> leftHaunch;
    std::optional<CTwinVector> rightHaunch;
    CDPoint along;
    /// The base line's direction as the far end is drawn from it. An arc counts by the concrete
    /// base line's chord, to which the far end runs parallel: the distribution bars, parallel to
    /// the far end, then lie in the one zone that the arc bounds. The arc of the cover outline
    /// is cut by the sides, so its own chord turns on a skewed slab.
    CDPoint baseDirection;
    /// Whether the far end's end lies inside the base line's on the left (start points) or on
    /// the right (end points).
    bool narrowLeft = false;
    bool narrowRight = false;
    double rightward = 1;

    ZoneFrame(CApsApp& slab, const CTwinVectorArray& planCover)
        : cover(planCover),
          along(slab.m_xyDir),
          narrowLeft(slab.IsMoreSmallEndThanOrg(TRUE) != 0),
          narrowRight(slab.IsMoreSmallEndThanOrg(FALSE) != 0),
          rightward(slab.m_bStt ? 1 : -1) {
        base = ElementOrDefault(cover, names::BaseLine());
        end = ElementOrDefault(cover, names::EndEdge());
        // The zones divide the cover outline, so its own ends tell which end is narrower. The
        // concrete's tell the same, unless the covers turn it round: at an arc base line that
        // runs nearly along the slab its cover arc meets a haunch's cover far from the concrete
        // corner. Ends level within the tolerance keep the concrete's word.
        const double leftInward = slab.m_bStt ? 1 : -1;
        narrowLeft = NarrowerWithin(narrowLeft, leftInward * (end.m_v1.y - base.m_v1.y));
        narrowRight = NarrowerWithin(narrowRight, -leftInward * (end.m_v2.y - base.m_v2.y));
        leftSide = ElementOrDefault(cover, names::LeftSide());
        rightSide = ElementOrDefault(cover, names::RightSide());
        leftHaunch = FindElement(cover, names::LeftHaunch());
        rightHaunch = FindElement(cover, names::RightHaunch());
        if (IsArc(base)) {
            const CTwinVector concreteBase = ElementOrDefault(slab.m_tvArrPlan, names::BaseLine());
            baseDirection = Direction(StartOf(concreteBase), EndOf(concreteBase));
        } else {
            baseDirection = base.GetXyDir(FALSE);
        }
    }

    /// Where the line through `point` along the slab meets the line of `element`.
    CDPoint Foot(CDPoint point, const CTwinVector& element) const {
        return FootOn(point, along, element);
    }

    /// How far the point lies toward the slab's right, across it: the left side lies at the
    /// lower y at the start of the bridge.
    double Level(CDPoint point) const { return rightward * point.y; }
    /// Whether the far end lies wholly beside the base line across the slab, on the left or on
    /// the right: as where both sides lean one way beside a base line that runs nearly along
    /// the slab, no main bar then runs from the base line to the far end, and the line along the
    /// slab through the base line's end on that side parts the zones beside each other.
    bool EndWhollyLeft() const { return Level(end.m_v2) < Level(base.m_v1) - kTolerance; }
    bool EndWhollyRight() const { return Level(end.m_v1) > Level(base.m_v2) + kTolerance; }

    bool EdgesParallel() const {
        return CRebarPlacing::IsParallel(baseDirection, end.GetXyDir(FALSE), kParallelDegrees);
    }
};

using ZoneBuilder = void (*)(const ZoneFrame&, CTwinVectorArray&);

/// The full-length strip of main bars 1, between the feet of the narrower ends.
void BuildMainStrip(const ZoneFrame& frame, CTwinVectorArray& zone) {
    if (frame.EndWhollyLeft() || frame.EndWhollyRight()) return;
    const CDPoint baseStart = frame.base.m_v1, baseEnd = frame.base.m_v2;
    const CDPoint endStart = frame.end.m_v1, endEnd = frame.end.m_v2;
    const CDPoint baseLeft = frame.narrowLeft ? frame.Foot(endStart, frame.base) : baseStart;
    const CDPoint baseRight = frame.narrowRight ? frame.Foot(endEnd, frame.base) : baseEnd;
    const CDPoint farLeft = frame.narrowLeft ? endStart : frame.Foot(baseStart, frame.end);
    const CDPoint farRight = frame.narrowRight ? endEnd : frame.Foot(baseEnd, frame.end);

    zone.m_strName = zone_names::MainStrip();
    zone.Add(PieceAlong(frame.base, baseLeft, baseRight, names::BaseLine()));
    zone.Add(Piece(baseLeft, farLeft, zone_names::LeftEdge()));
    zone.Add(Piece(farLeft, farRight, zone_names::FarEdge()));
    zone.Add(Piece(farRight, baseRight, zone_names::RightEdge()));
}

/// What lies beside the strip on the left: the left haunch and side, closed toward the strip.
void BuildLeftSideZone(const ZoneFrame& frame, CTwinVectorArray& zone) {
    if (frame.leftHaunch) zone.Add(Renamed(*frame.leftHaunch, zone_names::LeftHaunch()));
    const CTwinVector& side = frame.leftSide;
    zone.Add(Renamed(side, zone_names::LeftEdge()));
    // A side along the slab leaves nothing beside the strip unless a haunch widens the base.
    if (RunsAlong(side.GetXyDir(TRUE), frame.along) && AlmostEqual(LengthOf(frame.leftHaunch), 0)) {
        zone.RemoveAll();
        return;
    }

    const CDPoint baseStart = frame.base.m_v1;
    if (frame.EndWhollyLeft()) {
        // The whole far end, and the right side as far as the line through the base line's
        // start; a main bar along that line is this zone's.
        const CDPoint parting = frame.Foot(baseStart, frame.rightSide);
        zone.Add(Renamed(frame.end, zone_names::FarEdge()));
        zone.Add(To(Renamed(frame.rightSide, zone_names::RightEdge()), parting));
        zone.Add(Piece(parting, baseStart, zone_names::RightEdge()));
    } else if (frame.EndWhollyRight()) {
        // The side as far as the line through the base line's end, which the right-side zone
        // keeps.
        const CDPoint baseEnd = frame.base.m_v2;
        const CDPoint parting = frame.Foot(baseEnd, side);
        zone[zone.GetUpperBound()] = To(zone[zone.GetUpperBound()], parting);
        zone.Add(Piece(parting, baseEnd, zone_names::RightEdge()));
        zone.Add(PieceAlong(frame.base, baseEnd, baseStart, names::BaseLine()));
    } else if (frame.narrowLeft) {
        const CDPoint foot = frame.Foot(frame.end.m_v1, frame.base);
        zone.Add(Piece(side.m_v2, foot, zone_names::RightEdge()));
        zone.Add(PieceAlong(frame.base, foot, baseStart, names::BaseLine()));
    } else {
        const CDPoint foot = frame.Foot(baseStart, frame.end);
        zone.Add(Piece(side.m_v2, foot, zone_names::FarEdge()));
        zone.Add(Piece(foot, baseStart, zone_names::RightEdge()));
    }
}

/// What lies beside the strip on the right: the right side and haunch, closed toward the strip.
void BuildRightSideZone(const ZoneFrame& frame, CTwinVectorArray& zone) {
    const CTwinVector& side = frame.rightSide;
    zone.Add(Renamed(side, zone_names::RightEdge()));
    if (RunsAlong(side.GetXyDir(FALSE), frame.along) &&
        AlmostEqual(LengthOf(frame.rightHaunch), 0)) {
        zone.RemoveAll();
        return;
    }
    if (frame.rightHaunch) zone.Add(Renamed(*frame.rightHaunch, zone_names::RightHaunch()));
    const CTwinVector& towardBase = frame.rightHaunch ? *frame.rightHaunch : side;

    const CDPoint endEnd = frame.end.m_v2;
    if (frame.EndWhollyLeft()) {
        // The side from the line through the base line's start, which the left-side zone keeps:
        // a main bar along it is that zone's.
        const CDPoint baseStart = frame.base.m_v1;
        const CDPoint parting = frame.Foot(baseStart, side);
        zone[0] = From(zone[0], parting);
        zone.Add(PieceAlong(frame.base, towardBase.m_v2, baseStart, names::BaseLine()));
        zone.Add(Piece(baseStart, parting, zone_names::LeftEdge()));
    } else if (frame.EndWhollyRight()) {
        // The whole far end, and the left side from the line through the base line's end, which
        // this zone keeps: its first left edge is the side's, which no main bar runs along.
        const CDPoint baseEnd = frame.base.m_v2;
        const CDPoint parting = frame.Foot(baseEnd, frame.leftSide);
        zone.InsertAt(0, Renamed(frame.end, zone_names::FarEdge()));
        zone.InsertAt(0, From(Renamed(frame.leftSide, zone_names::LeftEdge()), parting));
        zone.Add(Piece(towardBase.m_v2, parting, zone_names::LeftEdge()));
    } else if (frame.narrowRight) {
        const CDPoint foot = frame.Foot(endEnd, frame.base);
        zone.Add(PieceAlong(frame.base, towardBase.m_v2, foot, names::BaseLine()));
        zone.Add(Piece(foot, endEnd, zone_names::LeftEdge()));
    } else {
        const CDPoint foot = frame.Foot(frame.base.m_v2, frame.end);
        zone.Add(Piece(frame.base.m_v2, foot, zone_names::LeftEdge()));
        zone.Add(Piece(foot, endEnd, zone_names::FarEdge()));
    }
}

/// The cut line square to the slab between the distribution zones. It starts where the side that
/// lies nearer the far end leaves its haunch (or the base line's end there) and reaches across to
/// the other side's haunch, or else to that side's line; it runs from the right toward the left.
CTwinVector CutLine(const ZoneFrame& frame) {
    const CDPoint leftFoot = frame.leftHaunch ? EndOf(*frame.leftHaunch) : StartOf(frame.base);
    const CDPoint rightFoot = frame.rightHaunch ? StartOf(*frame.rightHaunch) : EndOf(frame.base);
    const double leftDepth = Distance(leftFoot, frame.Foot(leftFoot, frame.end));
    const double rightDepth = Distance(rightFoot, frame.Foot(rightFoot, frame.end));
    const bool rightLonger = rightDepth > leftDepth;

    const CDPoint from = rightLonger ? leftFoot : rightFoot;
    const auto& haunch = rightLonger ? frame.rightHaunch : frame.leftHaunch;
    const CTwinVector& side = rightLonger ? frame.rightSide : frame.leftSide;
    const double turn = rightLonger ? 90 : -90;
    const CDPoint across = ToDPointFromDegree(frame.along.GetAngleDegree() + turn);

    CDPoint other = from;
    if (!haunch || !GetXyMatchSegAndLine(haunch->m_v1, haunch->m_v2, from, across, other)) {
        GetXyMatchSegAndLine(side.m_v1, side.m_v2, from, across, other);
    }
    return rightLonger ? Piece(other, from, {}) : Piece(from, other, {});
}

/// Distribution bars 1: beyond the cut line, or the whole outline when the base line and the far
/// end are parallel.
void BuildBeyondCut(const ZoneFrame& frame, CTwinVectorArray& zone) {
    if (frame.EdgesParallel()) {
        zone = frame.cover;
        return;
    }
    const CTwinVector cut = CutLine(frame);
    zone.Add(Renamed(cut, zone_names::BeyondCutLine()));
    zone.Add(Piece(cut.m_v2, frame.end.m_v1, zone_names::BeyondCutLeft()));
    zone.Add(Renamed(frame.end, zone_names::BeyondCutFarEnd()));
    zone.Add(Piece(frame.end.m_v2, cut.m_v1, zone_names::BeyondCutRight()));
}

/// Distribution bars 2: between the base line and the cut line; none when the two transverse
/// edges are parallel.
void BuildBeforeCut(const ZoneFrame& frame, CTwinVectorArray& zone) {
    if (frame.EdgesParallel()) return;
    const CTwinVector cut = CutLine(frame);
    // A haunch that the cover outline made a point, one that reaches across the slab less than
    // its cover or that the plan made a point, touches the base line with both of its ends.
    // Unless the cut line ends on it, it would be chained behind the cut line in place of the
    // closing edge along the side, which leaves the zone open there and without bars: it is
    // left out.
    const auto addHaunch = [&](const std::optional<CTwinVector>& haunch, const CString& name) {
        if (!haunch) return;
        const CDPoint at = StartOf(*haunch);
        const bool isPoint = AlmostEqual(at, EndOf(*haunch), kZoneChainTolerance);
        const bool cutEndsOnIt = AlmostEqual(at, StartOf(cut), kZoneChainTolerance) ||
                                 AlmostEqual(at, EndOf(cut), kZoneChainTolerance);
        if (!isPoint || cutEndsOnIt) zone.Add(Renamed(*haunch, name));
    };
    zone.Add(Renamed(frame.base, zone_names::BeforeCutBase()));
    addHaunch(frame.leftHaunch, zone_names::BeforeCutLeftHaunch());
    addHaunch(frame.rightHaunch, zone_names::BeforeCutRightHaunch());
    zone.Add(Renamed(cut, zone_names::BeforeCutLine()));
    zone.Sort(kZoneChainTolerance, FALSE);
    zone.Close({});
}

void BuildWhole(const ZoneFrame& frame, CTwinVectorArray& zone) {
    zone = frame.cover;
    zone.m_strName = zone_names::Whole();
}

struct ZoneKind {
    long index;
    ZoneBuilder build;
};

/// The zones by index, with the left-side zone as 1 and the right-side zone as 2 (a slab at the
/// start abutment; at the end abutment the two exchange).
constexpr ZoneKind kZones[] = {
    {0, BuildMainStrip}, {1, BuildLeftSideZone}, {2, BuildRightSideZone},
    {3, BuildBeyondCut}, {4, BuildBeforeCut},    {10, BuildWhole},
};

constexpr long kLeftSideZone = 1;
constexpr long kRightSideZone = 2;
constexpr long kSupBeforeCutZone = 4;

/// Whether the zone beside the strip on that side of the slab exists, whatever `m_bStt` says.
bool HasSideZone(CApsApp& slab, bool left) {
    const bool asNumbered = left == (slab.m_bStt != 0);
    CTwinVectorArray zone;
    slab.GetTvRebarArea(asNumbered ? kLeftSideZone : kRightSideZone, zone);
    return zone.GetSize() > 2;
}

/// `side`'s edge line when the zone beside it exists; its ends go to (0, 0) when it runs along
/// the slab, since the main bars already lie there.
CTwinVector SideEdgeLine(CApsApp& slab, bool left) {
    if (!HasSideZone(slab, left)) return {};
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    CTwinVector side = ElementOrDefault(cover, left ? names::LeftSide() : names::RightSide());
    if (RunsAlong(side.GetXyDir(FALSE), slab.m_xyDir)) {
        side.m_v1 = CVector();
        side.m_v2 = CVector();
    }
    return side;
}

bool PicksRightSide(int nSide, BOOL stt) { return (nSide != 0) == (stt != 0); }

}  // namespace

void underspan::approach_slab::BuildBarZone(CApsApp& slab, const CTwinVectorArray& planCover,
                                            long index, CTwinVectorArray& zone) {
    zone.RemoveAll();
    long builder = index;
    if (!slab.m_bStt && (index == kLeftSideZone || index == kRightSideZone)) {
        builder = kLeftSideZone + kRightSideZone - index;
    }
    for (const ZoneKind& kind : kZones) {
        if (kind.index != builder) continue;
        kind.build(ZoneFrame(slab, planCover), zone);
        return;
    }
}

void CApsApp::GetTvRebarArea(long nIdxArea, CTwinVectorArray& tvArrOut) {
    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);
    BuildBarZone(*this, cover, nIdxArea, tvArrOut);
}

BOOL CApsApp::IsMainArea2() {
    CTwinVectorArray zone;
    GetTvRebarArea(kLeftSideZone, zone);
    return zone.GetSize() > 2;
}

BOOL CApsApp::IsMainArea3() {
    CTwinVectorArray zone;
    GetTvRebarArea(kRightSideZone, zone);
    return zone.GetSize() > 2;
}

BOOL CApsApp::IsSupArea2() {
    CTwinVectorArray zone;
    GetTvRebarArea(kSupBeforeCutZone, zone);
    return zone.GetSize() > 2;
}

CTwinVector CApsApp::GetTvRebarPlanOut(long nKind) {
    switch (nKind) {
        case 0: {
            CTwinVectorArray cover;
            GetTvRebarPlanOut(cover);
            const CTwinVector base = ElementOrDefault(cover, names::BaseLine());
            const CTwinVector end = ElementOrDefault(cover, names::EndEdge());
            const bool haunched =
                ClearlyGreater(LengthOf(FindElement(cover, names::LeftHaunch())), 0) ||
                ClearlyGreater(LengthOf(FindElement(cover, names::RightHaunch())), 0);
            // A base line as long as the far end, without haunches, is already a distribution
            // bar.
            if (AlmostEqual(end.GetLength(FALSE), base.GetLength(FALSE)) && !haunched) return {};
            return base;
        }
        // Each side's edge bar follows the zone on its own side, also at the end abutment.
        case 1: return SideEdgeLine(*this, true);
        case 2: return SideEdgeLine(*this, false);
        default: return {};
    }
}

void CApsApp::GetTvRebarArea(int nSide, CTwinVectorArray& tvArrOut) {
    tvArrOut.RemoveAll();
    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);

    CTwinVector centre = GetTvCenterPlan();
    const CDPoint aside =
        (nSide != 0 ? m_xyDir.RotateInv90() : m_xyDir.Rotate90()) * kCentreClearance;
    centre.m_v1 = CDPoint(centre.m_v1) + aside;
    centre.m_v2 = CDPoint(centre.m_v2) + aside;

    CTwinVector base = ElementOrDefault(cover, names::BaseLine());
    CTwinVector end = ElementOrDefault(cover, names::EndEdge());
    CDPoint onBase, onEnd;
    GetXyMatchSegAndSeg(base.m_v1, base.m_v2, centre.m_v1, centre.m_v2, onBase,
                        kSegmentHitTolerance);
    GetXyMatchSegAndSeg(end.m_v1, end.m_v2, centre.m_v1, centre.m_v2, onEnd, kSegmentHitTolerance);
    // An arc edge is met on its own circle, not on its chord's line, so that the half zone's
    // piece of it is a piece of the cover arc.
    const CDPoint alongCentre = CDPoint(centre.m_v2) - CDPoint(centre.m_v1);
    if (const auto onArc = MeetingWithArc(centre.m_v1, alongCentre, base)) onBase = *onArc;
    if (const auto onArc = MeetingWithArc(centre.m_v1, alongCentre, end)) onEnd = *onArc;

    const bool right = PicksRightSide(nSide, m_bStt);
    CTwinVector side = ElementOrDefault(cover, right ? names::RightSide() : names::LeftSide());
    // The right side runs from the far end to the base line: turn it to run as the left one.
    if (right) Swap(side.m_v1, side.m_v2);
    const auto haunch = FindElement(cover, right ? names::RightHaunch() : names::LeftHaunch());

    const CDPoint baseCorner = !haunch ? StartOf(side) : right ? EndOf(*haunch) : StartOf(*haunch);
    // An arc edge gives the stretch of its own arc between the new ends, turned the other way
    // where the piece runs back along it; a straight one keeps its fields.
    const auto cutTo = [](CTwinVector& edge, CDPoint from, CDPoint to) {
        if (IsArc(edge)) {
            edge = PieceAlong(edge, from, to, edge.m_strInfo);
            return;
        }
        edge.m_v1 = from;
        edge.m_v2 = to;
    };
    cutTo(base, baseCorner, onBase);
    centre.m_v1 = onBase;
    centre.m_v2 = onEnd;
    cutTo(end, onEnd, side.m_v2);

    tvArrOut.Add(side);
    if (ClearlyGreater(LengthOf(haunch), 0)) tvArrOut.Add(*haunch);
    tvArrOut.Add(base);
    tvArrOut.Add(centre);
    tvArrOut.Add(end);
}

void CApsApp::GetInfoCuttingCircle(int nSide, CDPoint& xyCen, double& dR, double& dAngStt,
                                   double& dAngEnd) {
    const CTwinVector end = ElementOrDefault(m_tvArrPlan, names::EndEdge());
    const bool right = PicksRightSide(nSide, m_bStt);
    const CTwinVector side =
        ElementOrDefault(m_tvArrPlan, right ? names::RightSide() : names::LeftSide());

    // The arc spans the slab's inside angle at the corner, counter-clockwise.
    xyCen = right ? end.m_v2 : end.m_v1;
    const CDPoint towardStart = right ? end.m_v1 : side.m_v1;
    const CDPoint towardEnd = right ? side.m_v1 : end.m_v2;
    dAngStt = (towardStart - xyCen).GetAngleDegree();
    dAngEnd = (towardEnd - xyCen).GetAngleDegree();
    if (dAngStt > dAngEnd) dAngEnd += 360;

    dR = std::min(GetWidth(-1) / 3, end.GetLength(FALSE) / 5);
    if (RunsAlong(side.GetXyDir(FALSE), m_xyDir)) dR = 0;
}
