// Where lines, segments, arcs and outline elements meet.
#include <optional>

#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// An infinite line, or with `end` the segment from `point` to there.
struct Cutter {
    // With `end` set, only hits on the segment count. `direction` is not read here then, but
    // `MeetInfinite` and the parallel test in `CutArc` still use it.
    ArcHits Meet(const ArcPiece& arc) const {
        return end ? MeetSegment(arc, point, *end) : MeetLine(arc, point, direction);
    }

    // Ignores `end`, so a segment is lengthened to its full line, as is the stretch from `from` to
    // `through`. Gives nothing when the two lines have no single crossing.
    std::optional<CDPoint> MeetInfinite(CDPoint from, CDPoint through) const {
        CDPoint hit;
        if (!GetXyMatchLineAndLine(point, direction, from, Direction(from, through), hit))
            return std::nullopt;
        return hit;
    }

    CDPoint point;
    CDPoint direction;
    std::optional<CDPoint> end;
};

// Takes the arc by value, so the caller's span stays as it is. With the full turn the angle test
// in `Faces` turns no hit away, while the ends remain available to the caller.
ArcPiece WholeCircleOf(ArcPiece arc) {
    arc.span = {0, 360};
    return arc;
}

/// The ends of the arc at which the cutter meets its circle; the angle test can just miss them.
ArcHits EndsMet(const Cutter& cutter, const ArcPiece& arc) {
    const ArcHits onCircle = cutter.Meet(WholeCircleOf(arc));
    ArcHits ends;
    // The arc's own end is added rather than the computed hit, so the result is free of rounding.
    // Hits come in the order from, to, and not along the cutter. Two ends at most fit the two
    // places of `ArcHits`.
    for (const CDPoint end : {arc.from, arc.to}) {
        if (std::ranges::any_of(onCircle, [&](CDPoint hit) { return AlmostEqual(hit, end); }))
            ends.Add(end);
    }
    return ends;
}

/// Where the line meets the circle or, failing that, the radial line through an end of the arc:
/// the one that it meets nearer to the circle.
ArcHits ExtendedHits(const Cutter& cutter, const ArcPiece& arc, double signedRadius) {
    // Uses the infinite line even when the cutter is a segment, so both the cutter and the arc are
    // extended here.
    ArcHits hits = MeetLine(WholeCircleOf(arc), cutter.point, cutter.direction);
    if (hits.count > 0) return hits;

    // The sign of the radius does not alter the choice. The line misses the circle, so both hits
    // lie outside it: at distances 8 and 6 a radius of 5 gives 3 and 1, a radius of -5 gives 13
    // and 11, and the second hit wins either way.
    const auto miss = [&](CDPoint hit) {
        return std::abs(Distance(arc.centre, hit) - signedRadius);
    };
    const auto atStart = cutter.MeetInfinite(arc.centre, arc.from);
    const auto atEnd = cutter.MeetInfinite(arc.centre, arc.to);
    // The end of the arc wins a tie. A radial line parallel to the cutter offers no hit, and if
    // both are parallel the result stays empty.
    if (atEnd && (!atStart || miss(*atEnd) <= miss(*atStart)))
        hits.Add(*atEnd);
    else if (atStart)
        hits.Add(*atStart);
    return hits;
}

// Tries the arc proper, then its two ends, then the extension, each only if the step before found
// nothing. An extended hit therefore never appears beside a real one.
ArcHits CutArc(const Cutter& cutter, const ArcPiece& arc, double signedRadius, bool extend) {
    ArcHits hits;
    // A zero radius stands for a straight piece. It is met as an infinite line, so neither its
    // ends nor those of a segment cutter limit the hit, and `extend` plays no part.
    if (AlmostEqual(signedRadius, 0)) {
        if (CRebarPlacing::IsParallel(Direction(arc.from, arc.to), cutter.direction, kTolerance))
            return hits;
        if (const auto hit = cutter.MeetInfinite(arc.from, arc.to)) hits.Add(*hit);
        return hits;
    }
    hits = cutter.Meet(arc);
    if (hits.count == 0) hits = EndsMet(cutter, arc);
    if (hits.count == 0 && extend) hits = ExtendedHits(cutter, arc, signedRadius);
    return hits;
}

// Clears first, so an empty array tells the caller that nothing was met.
void Assign(CDPointArray& points, const ArcHits& hits) {
    points.RemoveAll();
    points.AddAll(hits);
}

/// Writes only the points that there are.
long Report(const ArcHits& hits, CDPoint& hit1, CDPoint& hit2) {
    if (hits.count >= 1) hit1 = hits.points[0];
    if (hits.count == 2) hit2 = hits.points[1];
    return hits.count;
}

bool IsInSweep(CDPoint centre, CDPoint point, double startDegrees, double endDegrees) {
    return IsAngleInRange(RadiansAbout(centre, point), ToRadian(startDegrees), ToRadian(endDegrees),
                          kSweepTolerance);
}

/// Against a segment an element runs clockwise unless its radius is positive, and against another
/// arc when its code is +1. The two rules agree on arcs of up to half a turn.
ArcPiece ArcOfElement(const CTwinVector& element, bool clockwise) {
    // `Between` needs the signed radius to place the centre, though the piece it returns keeps
    // only the absolute value.
    return ArcPiece::Between(StartOf(element), EndOf(element), SignedRadiusOf(element),
                             CodeOf(element) == kArcCentreLeft, clockwise);
}

Cutter SegmentCutter(CDPoint from, CDPoint to) { return {from, Direction(from, to), to}; }

}  // namespace

void CRebarPlacing::GetXyMatchLineAndArc2(CDPoint point, CDPoint direction, CDPoint arcFrom,
                                          CDPoint arcTo, double radius, BOOL centreOnLeft,
                                          BOOL counterClockwise, CDPointArray& hits, BOOL extend) {
    // `Between` asks whether the arc runs clockwise, hence the negation.
    const auto arc = ArcPiece::Between(arcFrom, arcTo, radius, centreOnLeft, !counterClockwise);
    // The radius is passed beside the arc because `arc.radius` has lost its sign.
    Assign(hits, CutArc({point, direction, std::nullopt}, arc, radius, extend));
}

void CRebarPlacing::GetXyMatchSegAndArc2(CDPoint from, CDPoint to, CDPoint arcFrom, CDPoint arcTo,
                                         double radius, BOOL centreOnLeft, BOOL counterClockwise,
                                         CDPointArray& hits, BOOL extend) {
    const auto arc = ArcPiece::Between(arcFrom, arcTo, radius, centreOnLeft, !counterClockwise);
    Assign(hits, CutArc(SegmentCutter(from, to), arc, radius, extend));
}

long CRebarPlacing::GetXyMatchSegAndArc1(CDPoint from, CDPoint to, CDPoint centre, double radius,
                                         double startRadians, double endRadians, CDPoint& hit1,
                                         CDPoint& hit2) {
    // Turns down a hit off the segment first and resets it to a default point. A hit that fails
    // only the angle test keeps its coordinates, so callers must go by the returned count.
    const auto accept = [&](CDPoint& candidate) {
        if (!LiesBetween(candidate, from, to)) {
            candidate = CDPoint();
            return false;
        }
        const double angle = GetNormalizedRadian(RadiansAbout(centre, candidate));
        return IsAngleInRange(angle, startRadians, endRadians, kSweepTolerance) != FALSE;
    };
    const long found =
        GetXyMatchLineAndCircle(from, Direction(from, to), centre, radius, hit1, hit2);
    // The count is tested first because `accept` may overwrite its argument, which holds a hit
    // only if one was found.
    const bool first = found >= 1 && accept(hit1);
    const bool second = found == 2 && accept(hit2);
    // Moves a lone second hit to the front, so that the first points up to the count are the valid
    // ones. `hit2` keeps its copy.
    if (second && !first) hit1 = hit2;
    return first + second;
}

long CRebarPlacing::GetXyMatchArcAndArc(CDPoint centre1, double radius1, double start1, double end1,
                                        CDPoint centre2, double radius2, double start2, double end2,
                                        CDPoint& hit1, CDPoint& hit2) {
    // Circles about one centre have no separate crossing points. The outputs are left untouched.
    if (AlmostEqual(centre1, centre2)) return 0;
    const auto isOnBoth = [&](CDPoint point) {
        return IsInSweep(centre1, point, start1, end1) && IsInSweep(centre2, point, start2, end2);
    };
    const long found = GetXyMatchCircleAndCircle(centre1, std::abs(radius1), centre2,
                                                 std::abs(radius2), hit1, hit2);
    const bool first = found >= 1 && isOnBoth(hit1);
    const bool second = found == 2 && isOnBoth(hit2);
    if (second && !first) hit1 = hit2;
    // With exactly one hit accepted, `hit2` is reset. If only the second passes, it has already
    // been copied to `hit1` and the count is 1. With both turned down, the outputs still hold the
    // circles' crossings and the count is 0.
    if (first != second) hit2 = CDPoint();
    return first + second;
}

long CRebarPlacing::GetXyMatchTvAndTv(const CTwinVector* first, const CTwinVector* second,
                                      CDPoint& hit1, CDPoint& hit2) {
    if (first == nullptr || second == nullptr) return 0;
    const bool firstIsStraight = AlmostEqual(CodeOf(*first), kStraight);
    const bool secondIsStraight = AlmostEqual(CodeOf(*second), kStraight);

    // Two straight elements have one hit at most, so `hit2` is not written.
    if (firstIsStraight && secondIsStraight) {
        return GetXyMatchSegAndSeg(StartOf(*first), EndOf(*first), StartOf(*second), EndOf(*second),
                                   hit1, kSegmentHitTolerance);
    }
    if (firstIsStraight || secondIsStraight) {
        const CTwinVector& segment = firstIsStraight ? *first : *second;
        const CTwinVector& arc = firstIsStraight ? *second : *first;
        const double radius = SignedRadiusOf(arc);
        const Cutter cutter = SegmentCutter(StartOf(segment), EndOf(segment));
        // The arc is never extended for elements: a segment that stops short of it gives 0.
        return Report(CutArc(cutter, ArcOfElement(arc, radius <= 0), radius, false), hit1, hit2);
    }
    return Report(MeetArc(ArcOfElement(*first, CodeOf(*first) == kArcCentreRight),
                          ArcOfElement(*second, CodeOf(*second) == kArcCentreRight)),
                  hit1, hit2);
}

double CRebarPlacing::GetAngleBetweenTvAndTv(const CTwinVector* first, const CTwinVector* second,
                                             BOOL smallest) {
    if (first == nullptr || second == nullptr) return 0;

    CDoubleArray angles;
    for (const BOOL firstAtStart : {TRUE, FALSE}) {
        for (const BOOL secondAtStart : {TRUE, FALSE}) {
            // Compares the directions at either end of both elements, four pairs in all.
            // Differences of 180 degrees or more are dropped, not folded back: 30 is kept, while
            // 340 does not become 20.
            const double angle =
                GetNormalizedDegree(std::abs(first->GetXyDir(firstAtStart).GetAngleDegree() -
                                             second->GetXyDir(secondAtStart).GetAngleDegree()));
            if (angle < 180) angles.Add(angle);
        }
    }
    angles.Sort(smallest);
    // The sort order set by `smallest` decides which angle comes first. A result of 0 can also
    // mean that no angle was left or that an element was null.
    return angles.GetSize() == 0 ? 0 : angles[0];
}
