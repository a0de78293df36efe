// Where outlines meet elements, other outlines and endless lines.
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// Hosts mark straight elements of their own with the codes 10 to 12.
bool IsMetAsStraight(const CTwinVector& element) {
    const double code = CodeOf(element);
    return code == kStraight || code == 10 || code == 11 || code == 12;
}

// Elements of other kinds, and arcs of zero radius, give no hits.
CDPointArray LineHits(const CTwinVector& element, CDPoint point, CDPoint direction) {
    CDPointArray hits;
    if (IsMetAsStraight(element)) {
        CDPoint hit;
        if (element.GetXyMatchbyLine(point, direction, hit)) hits.Add(hit);
    } else if (IsArc(element) && RadiusOf(element) != 0) {
        CRebarPlacing::GetXyMatchLineAndArc2(point, direction, element.m_v1, element.m_v2,
                                             RadiusOf(element), CodeOf(element) == kArcCentreLeft,
                                             SignedRadiusOf(element) > 0, hits, FALSE);
    }
    return hits;
}

/// The line's hit on the tangent at either end of the outline, whichever is nearer to its end.
std::optional<CDPoint> EndTangentHit(const CTwinVectorArray& outline, CDPoint point,
                                     CDPoint direction) {
    // The outline must not be empty; the caller checks that.
    const CTwinVector& first = outline.ElementAt(0);
    const CTwinVector& last = outline.ElementAt(outline.GetUpperBound());
    CDPoint before;
    CDPoint after;
    const bool meetsBefore =
        GetXyMatchLineAndLine(point, direction, StartOf(first), first.GetVAngTan(TRUE), before);
    const bool meetsAfter =
        GetXyMatchLineAndLine(point, direction, EndOf(last), last.GetVAngTan(FALSE), after);
    if (meetsBefore && meetsAfter) {
        // With hits 3 from the start and 5 from the end, the one at the start wins; equal
        // distances go to the end.
        return Distance(before, StartOf(first)) < Distance(after, EndOf(last)) ? before : after;
    }
    if (meetsBefore || meetsAfter) return meetsBefore ? before : after;
    return std::nullopt;
}

}  // namespace

void CRebarPlacing::GetXyMatchTvArrAndTv(const CTwinVectorArray& outline,
                                         const CTwinVector& element, CDPointArray& hits,
                                         BOOL skipEndHit) const {
    // The outline is turned into a polygon and the element is taken as its chord, so a curved
    // element is met along the straight line between its ends.
    CVectorArray polygon;
    outline.GetToVectorArray(polygon);
    GetXyMatchSegAndVectorArrayPolygon(element.m_v1, element.m_v2, polygon, hits, skipEndHit);
}

void CRebarPlacing::GetXyMatchTvArrAndSeg(const CTwinVectorArray& outline, CDPoint from, CDPoint to,
                                          CDPointArray& hits, BOOL skipEndHit) const {
    GetXyMatchTvArrAndTv(outline, Segment(from, to), hits, skipEndHit);
}

// The return value is the index in first of the first element with a hit, or -1. If elements 2 and
// 3 meet the second outline, it is 2, and the hits of both are gathered without removing
// duplicates.
long CRebarPlacing::GetXyMatchTvArrAndTvArr(const CTwinVectorArray& first,
                                            const CTwinVectorArray& second, CDPointArray& hits,
                                            BOOL skipEndHit) const {
    hits.RemoveAll();
    long firstMet = -1;
    CDPointArray ofElement;
    for (int i = 0; i < first.GetSize(); ++i) {
        GetXyMatchTvArrAndTv(second, first.ElementAt(i), ofElement, skipEndHit);
        // This has to be asked before the element's hits are added, or hits would no longer be
        // empty.
        if (hits.IsEmpty() && !ofElement.IsEmpty()) firstMet = i;
        hits.AddAll(ofElement);
    }
    return firstMet;
}

long CRebarPlacing::GetXyMatchTvArrAndLine(const CTwinVectorArray& outline, CDPoint point,
                                           CDPoint direction, CDPointArray& hits, BOOL extend,
                                           BOOL forwardOnly) {
    hits.RemoveAll();
    long firstMet = -1;
    for (int i = 0; i < outline.GetSize(); ++i) {
        for (const CDPoint hit : LineHits(outline.ElementAt(i), point, direction)) {
            // The comparison is with what Direction returns, so direction must come in the same
            // form for forwardOnly to keep a hit.
            if (forwardOnly && !AlmostEqual(Direction(point, hit), direction)) continue;
            if (hits.IsEmpty()) firstMet = i;
            hits.Add(hit);
        }
    }
    // The tangents at the ends are tried only when no element gave a hit. A hit found this way
    // belongs to no element, so the return value stays -1 and the caller has to look at hits.
    if (extend && hits.IsEmpty() && !outline.IsEmpty()) {
        if (const auto hit = EndTangentHit(outline, point, direction)) hits.Add(*hit);
    }
    return firstMet;
}
