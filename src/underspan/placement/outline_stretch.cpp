// Lengthening and shortening outlines along their own path, and thinning out points.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

void StretchAlongCircle(CTwinVector& arc, bool atStart, double growth) {
    const double radius = RadiusOf(arc);
    const double sweep = 360 * (arc.GetLength(FALSE) + growth) / (kTwoPi * radius);
    if (!(sweep < 360)) return;

    const bool counterClockwise = SignedRadiusOf(arc) > 0;
    const CDPoint centre = arc.GetXyCircleCenter();
    const double fixedAngle = (CDPoint(EndAt(arc, !atStart)) - centre).GetAngleDegree();
    const double movedAngle = counterClockwise != atStart ? fixedAngle + sweep : fixedAngle - sweep;
    EndAt(arc, atStart) = centre + ToDPointFromDegree(movedAngle) * radius;

    // The chord sweeps across the centre as the arc passes half a turn.
    const bool longWayRound = ClearlyGreater(sweep, 180);
    arc.m_v1.z = counterClockwise != longWayRound ? kArcCentreLeft : kArcCentreRight;
    StraightenIfCollapsed(arc);
}

CTwinVector TangentPiece(CTwinVector arc, bool atStart, double length) {
    const CDPoint joint = EndAt(arc, atStart);
    const CDPoint tip = joint + arc.GetXyDir(atStart) * length;
    atStart ? arc.SetFromVector(tip, joint) : arc.SetFromVector(joint, tip);
    return arc;
}

/// Removes the elements that shortening by -`growth` uses up, and returns the growth still due.
double RemoveUsedUp(CTwinVectorArray& outline, bool atStart, double growth) {
    while (!outline.IsEmpty()) {
        const int outermost = atStart ? 0 : outline.GetUpperBound();
        const double length = outline[outermost].GetLength(FALSE);
        if (ClearlyGreater(length, std::abs(growth), atStart ? kTolerance : 0)) break;
        growth += length;
        outline.RemoveAt(outermost);
    }
    return growth;
}

void StretchEnd(CTwinVectorArray& outline, bool atStart, double growth, bool alongTangent) {
    if (ClearlyLess(growth, 0)) growth = RemoveUsedUp(outline, atStart, growth);
    if (outline.IsEmpty() || AlmostEqual(growth, 0)) return;

    CTwinVector& element = outline[atStart ? 0 : outline.GetUpperBound()];
    if (!AlmostEqual(std::abs(CodeOf(element)), 1)) {
        CVector& end = EndAt(element, atStart);
        end = CDPoint(end) + element.GetXyDir(atStart) * growth;
    } else if (RadiusOf(element) == 0) {
        return;
    } else if (alongTangent && growth > 0) {
        outline.InsertAt(atStart ? 0 : outline.GetSize(), TangentPiece(element, atStart, growth));
    } else {
        StretchAlongCircle(element, atStart, growth);
    }
}

/// Of points that lie on an element, the one that it reaches first.
CDPoint FirstAlong(const CTwinVector& element, const CDPointArray& points) {
    return std::ranges::min(points, {}, [&](CDPoint point) {
        CTwinVector leadIn = element;
        ShrinkTo(leadIn, StartOf(element), point);
        return leadIn.GetLength(FALSE);
    });
}

/// Ends `outline` at `point` on its element `index`, and returns what came after.
CTwinVectorArray SplitOff(CTwinVectorArray& outline, int index, CDPoint point) {
    CTwinVectorArray rest;
    for (int i = index; i < outline.GetSize(); ++i) rest.Add(outline[i]);
    outline.SetSize(index + 1);
    ShrinkTo(outline[index], StartOf(outline[index]), point);
    ShrinkTo(rest[0], point, EndOf(rest[0]));
    return rest;
}

}  // namespace

void CRebarPlacing::StretchTvArr(CTwinVectorArray& outline, double atStart, double atEnd,
                                 BOOL alongTangent) {
    StretchEnd(outline, true, atStart, alongTangent);
    StretchEnd(outline, false, atEnd, alongTangent);
}

void CRebarPlacing::StretchTvArr(CTwinVectorArray& outline, CDRect window, CDPoint shift) {
    for (CTwinVector& element : outline) {
        for (CVector* end : {&element.m_v1, &element.m_v2}) {
            if (window.PtInRect(*end, FALSE)) *end += CVector(shift);
        }
    }
}

void CRebarPlacing::TrimAndStretchByTvAndLength(CTwinVectorArray& outline,
                                                const CTwinVectorArray& cutter,
                                                double length) const {
    CDPointArray hits;
    const long met = GetXyMatchTvArrAndTvArr(outline, cutter, hits, TRUE);
    if (met < 0) return;
    GetXyMatchTvArrAndTv(cutter, outline[met], hits, TRUE);
    const CDPoint crossing = FirstAlong(outline[met], hits);

    CTwinVectorArray rest = SplitOff(outline, met, crossing);
    // A rest of no length has no direction to go on in, but the outline before it has.
    if (length <= 0 || AlmostEqual(rest.GetLength(), 0)) {
        StretchEnd(outline, false, length, false);
    } else {
        StretchEnd(rest, false, length - rest.GetLength(), false);
        outline.AddAll(rest);
    }
}

void CRebarPlacing::TrimXyArrayByLine(CDPointArray& points, CDPoint from, CDPoint to,
                                      BOOL keepRight) {
    const double heading = DegreesAbout(from, to);
    const DegreeSpan leftSide{heading, heading + 180};
    const CDPoint middle = Midpoint(from, to);
    points.RemoveIf([&](CDPoint point) {
        // The midpoint itself has the zero direction, whose angle is 0.
        const bool onLeft = leftSide.Contains(DegreesAbout(middle, point));
        return onLeft != !keepRight;
    });
}

void CRebarPlacing::GetXyByCircleArea(CDPointArray& points, CDPoint centre, double radius,
                                      BOOL keepInside) {
    points.RemoveIf(
        [&](CDPoint point) { return !CheckXyByCircleArea(point, centre, radius, keepInside); });
}

void CRebarPlacing::GetXyByTvArrArea(CDPointArray& points, const CTwinVectorArray& area,
                                     BOOL keepInside) {
    CVectorArray polygon;
    area.GetToVectorArray(polygon);
    GetXyByVectorArrayArea(points, polygon, keepInside, keepInside);
}
