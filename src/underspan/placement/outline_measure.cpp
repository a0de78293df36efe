// Areas of outlines, and where points lie in relation to them.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/lines.h"
#include "underspan/outline/element.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// The direction of the line through `point` that meets `element` at right angles.
CDPoint NormalThrough(const CTwinVector& element, CDPoint point) {
    return IsStraight(element) ? element.GetXyDir(FALSE).Rotate90()
                               : Direction(point, element.GetXyCircleCenter());
}

/// Where the line through `point` that is normal to `element` meets `figure`.
CDPointArray NormalHits(const CTwinVectorArray& figure, const CTwinVector& element, CDPoint point) {
    CDPointArray hits;
    CRebarPlacing::GetXyMatchTvArrAndLine(figure, point, NormalThrough(element, point), hits, FALSE,
                                          FALSE);
    return hits;
}

CDPoint NearestPointOf(const CTwinVector& element, CDPoint point) {
    // The ends always compete: the normal may meet an arc on its far side only.
    CDPointArray candidates = NormalHits({element}, element, point);
    // From (4,3) the foot (4,0) on a segment from (0,0) to (10,0) wins; from (14,3) the normal
    // misses and the end (10,0), at distance 5, is taken.
    candidates.Add(StartOf(element));
    candidates.Add(EndOf(element));
    return std::ranges::min(candidates, {},
                            [&](CDPoint candidate) { return Distance(point, candidate); });
}

bool LiesBetweenArcAndChord(const CTwinVector& arc, CDPoint point) {
    const CDPointArray hits = NormalHits({Segment(StartOf(arc), EndOf(arc)), arc}, arc, point);
    // Between the two hits, the distances to them add up to the distance from one to the other: 2
    // and 3 make 5. Outside, 1 and 4 add up to 5 while the hits are only 3 apart.
    return hits.GetSize() == 2 && AlmostEqual(Distance(hits[0], hits[1]),
                                              Distance(point, hits[0]) + Distance(point, hits[1]));
}

bool LiesLeftOf(const CTwinVector& element, CDPoint point) {
    const bool leftOfChord = IsLeftOfLine(point, StartOf(element), EndOf(element));
    // Between an arc and its chord the sides are swapped: a point left of the chord there is right
    // of the arc.
    if (IsArc(element)) return leftOfChord != LiesBetweenArcAndChord(element, point);
    return IsStraight(element) && leftOfChord;
}

/// The length of `element` from its start to a point on it.
double LengthUpTo(CTwinVector element, CDPoint point) {
    ShrinkTo(element, StartOf(element), point);
    return element.GetLength(FALSE);
}

/// Pairs of right and left points, level with the middle of `edge`, that crowd towards its ends
/// like equal steps down a quarter circle.
std::vector<CDPoint> PatternPoints(const CTwinVector& edge, double radius) {
    constexpr int kStepsPerRadius = 5;
    // Without a radius every step of the whole diameter gives the two ends.
    const int steps = radius > 0 ? kStepsPerRadius : radius == 0 ? 2 * kStepsPerRadius : 0;
    const CDPoint middle = edge.GetXyMid();
    const double flatHalfWidth = edge.GetHorLength(FALSE) / 2 - radius;

    std::vector<CDPoint> points;
    for (int step = 1; step <= steps; ++step) {
        // For an edge 20 wide and a radius of 5, half the flat part is 5; step 3 has a sine of
        // 0.6, so its points lie 5 + 5 * 0.8 = 9 to either side of the middle, and those of step 5
        // lie 5 to either side.
        const double sine = std::min(static_cast<double>(step) / kStepsPerRadius, 1.0);
        const CDPoint reach(flatHalfWidth + radius * std::sqrt(1 - sine * sine), 0);
        points.push_back(middle + reach);
        points.push_back(middle - reach);
    }
    return points;
}

}  // namespace

// The starts of the elements form the polygon, so an arc counts as its chord, and an open outline
// gives 0. A square of side 10 sums up to 200 in size, which gives 100; dropping the sign makes
// the direction of travel irrelevant.
double CRebarPlacing::GetAreaTvArr(const CTwinVectorArray& outline) {
    if (!IsClosed(outline)) return 0;
    const CDPoint lastEnd = EndOf(outline.ElementAt(outline.GetUpperBound()));
    double twiceTheArea = 0;
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CDPoint next =
            i < outline.GetUpperBound() ? StartOf(outline.ElementAt(i + 1)) : lastEnd;
        twiceTheArea += StartOf(outline.ElementAt(i)).GetCrossProduct(next);
    }
    twiceTheArea += lastEnd.GetCrossProduct(StartOf(outline.ElementAt(0)));
    return std::abs(twiceTheArea / 2);
}

CDPoint CRebarPlacing::GetXyOnTvArrMinDistTvArrAndXy(const CTwinVectorArray& outline, CDPoint point,
                                                     long& index) {
    CDPoint nearest = point;
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CDPoint candidate = NearestPointOf(outline.ElementAt(i), point);
        // The first element is taken unconditionally because nearest starts as the point itself,
        // at distance 0. On a tie the earlier element keeps its index; an empty outline leaves
        // index untouched.
        if (i == 0 || Distance(point, candidate) < Distance(point, nearest)) {
            nearest = candidate;
            index = i;
        }
    }
    return nearest;
}

double CRebarPlacing::GetMinDistTvArrAndXyArr(const CTwinVectorArray& outline,
                                              const CDPointArray& points, BOOL absolute) {
    if (outline.IsEmpty() || points.IsEmpty()) return 0;
    struct Approach {
        CDPoint point;
        long index = 0;
        double distance = 0;
    } closest;
    for (int i = 0; i < points.GetSize(); ++i) {
        Approach approach{points[i]};
        approach.distance = Distance(
            approach.point, GetXyOnTvArrMinDistTvArrAndXy(outline, approach.point, approach.index));
        if (i == 0 || approach.distance < closest.distance) closest = approach;
    }
    // The side is judged by the element nearest to the closest point; left gives a negative
    // distance.
    const bool negative = !absolute && LiesLeftOf(outline.ElementAt(closest.index), closest.point);
    return negative ? -closest.distance : closest.distance;
}

double CRebarPlacing::GetDistTvArrSttToXy(const CTwinVectorArray& outline, CDPoint point) {
    if (outline.IsEmpty() || AlmostEqual(point, StartOf(outline.ElementAt(0)))) return 0;
    long index = 0;
    const CDPoint nearest = GetXyOnTvArrMinDistTvArrAndXy(outline, point, index);
    double walked = 0;
    for (const CTwinVector& element : outline) {
        // With elements 10 and 5 long and the nearest point 2 along the second, the result is 12.
        // Where the outline passes the point twice, the first pass counts.
        if (element.IsXyOnTv(&nearest, kTolerance)) return walked + LengthUpTo(element, nearest);
        walked += element.GetLength(FALSE);
    }
    return walked;
}

BOOL CRebarPlacing::IsXyOnTv(const CTwinVector* element, const CDPoint* point, double tolerance) {
    return element && element->IsXyOnTv(point, tolerance);
}

BOOL CRebarPlacing::IsXyOnTvArr(const CTwinVectorArray& outline, const CDPoint* point) {
    return outline.IsXyOnTvArr(point, kTolerance);
}

BOOL CRebarPlacing::IsLeft(const CTwinVector* element, const CDPoint* point) {
    if (!element || !point || !(IsStraight(*element) || IsArc(*element))) return TRUE;
    const CDPoint start = StartOf(*element);
    // For an arc the heading runs from the start to the arc's point nearest to the given one,
    // since the side of the chord alone would mislead between arc and chord.
    const CDPoint ahead = IsArc(*element) ? NearestPointOf(*element, *point) : EndOf(*element);
    const double heading = DegreesAbout(start, ahead);
    // Along (0,0) to (10,0) the heading is 0: (5,3) lies at about 31 degrees and is left, while
    // (5,-3) lies on the other side and is not.
    return DegreeSpan{heading, heading + 180}.Contains(DegreesAbout(start, *point));
}

void CRebarPlacing::GetTvPattern(CTwinVectorArray& pattern, CTwinVector firstEdge,
                                 CTwinVector secondEdge, double firstRadius, double secondRadius) {
    const std::vector<CDPoint> ends = PatternPoints(firstEdge, firstRadius);
    const std::vector<CDPoint> starts = PatternPoints(secondEdge, secondRadius);
    pattern.RemoveAll();
    // Points are paired by index, and since both lists alternate right and left, right joins
    // right. Lists of 10 and 20 points give 10 lines; an empty one gives none.
    for (std::size_t i = 0; i < std::min(starts.size(), ends.size()); ++i) {
        pattern.Add(Segment(starts[i], ends[i], "PATTERN"));
    }
}
