// Points and bars against polygons of straight edges.
#include "underspan/geometry/intersections.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/prepared_area.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

// Takes the corners by value, because the conversion changes the array in place and callers pass a
// polygon they keep.
CVectorArray AreaOfPointRun(CDPointArray corners) {
    CRebarPlacing::ConvertPolyLineToEachLine(corners);
    CVectorArray area;
    area.AddAll(corners);
    return area;
}

// Unlike `AreaOfPointRun`, this expects points that already stand in pairs, one pair for each
// edge.
CVectorArray AreaOfEdgeList(CDPointArray edges) {
    DropUnpairedPoint(edges);
    CVectorArray area;
    area.AddAll(edges);
    return area;
}

/// Where the infinite line of a bar meets a segment.
std::optional<CDPoint> Reach(CDPoint barStart, CDPoint barEnd, CDPoint from, CDPoint to) {
    CDPoint hit;
    // The segment limits the hit but the bar does not, so the hit may lie past the bar's end or
    // behind its start.
    if (!GetXyMatchSegAndLine(from, to, barStart, Direction(barStart, barEnd), hit))
        return std::nullopt;
    return hit;
}

}  // namespace

BOOL CRebarPlacing::CheckXyByPolygon(CDPoint point, const CDPointArray& polygon, BOOL inside) {
    return PreparedArea(AreaOfPointRun(polygon)).Passes(point, inside);
}

void CRebarPlacing::GetXyByPolygon(CDPointArray& points, const CDPointArray& polygon, BOOL inside) {
    CVectorArray area = AreaOfPointRun(polygon);
    GetXyByVectorArrayArea(points, area, inside, TRUE);
}

void CRebarPlacing::TrimLineArrayByPolygon(CDPointArray& bars, const CDPointArray& polygon,
                                           BOOL trimLeft, BOOL trimParallel, BOOL keepUncrossed) {
    TrimLineArrayByVectorArray(bars, AreaOfPointRun(polygon), trimLeft, trimParallel,
                               keepUncrossed);
}

void CRebarPlacing::ExtendLineArrayByLine(CDPointArray& bars, CDPoint from, CDPoint to) {
    // The start stays and the end moves to the hit, so a bar can also become shorter. A bar from
    // (0, 0) to (4, 0) ends at (10, 0) if the segment crosses there; without a hit it is
    // unchanged.
    for (INT_PTR i = 0; i + 1 < bars.GetSize(); i += 2)
        bars[i + 1] = Reach(bars[i], bars[i + 1], from, to).value_or(bars[i + 1]);
}

void CRebarPlacing::ExtendLineArrayByPolygon(CDPointArray& bars, const CDPointArray& edges) {
    // Each edge works on the ends that the edges before it left, so the order of the edges
    // matters: a later hit replaces an earlier one.
    ForEachLine(edges, [&](CDPoint from, CDPoint to) { ExtendLineArrayByLine(bars, from, to); });
}

// Chooses among the hits of all edges by distance from the bar's start: with hits at 3 and 8,
// `farthest` takes 8 and otherwise 3 wins. Distance has no sign, so hits behind the start compete
// too, and of equal ones the first stays.
void CRebarPlacing::ExtendLineArrayByPolygon(CDPointArray& bars, const CDPointArray& edges,
                                             BOOL farthest) {
    for (INT_PTR i = 0; i + 1 < bars.GetSize(); i += 2) {
        const CDPoint start = bars[i];
        const auto isBetter = [&](CDPoint hit, CDPoint best) {
            return farthest ? Distance(start, hit) > Distance(start, best)
                            : Distance(start, hit) < Distance(start, best);
        };
        std::optional<CDPoint> best;
        ForEachLine(edges, [&](CDPoint from, CDPoint to) {
            const auto hit = Reach(start, bars[i + 1], from, to);
            if (hit && (!best || isBetter(*hit, *best))) best = hit;
        });
        // The end moves only after every edge has been tried, so all of them are met by the same
        // bar line.
        if (best) bars[i + 1] = *best;
    }
}

BOOL CRebarPlacing::IsIncludeAcuteAngle(CDPoint direction, CDPoint from, CDPoint to) {
    // The direction lies between the bounds when it crosses the chord between their tips.
    constexpr double kArmLength = 1000;
    CDPoint hit;
    // With bounds (1, 0) and (0, 1), the diagonal direction meets the chord at (500, 500), about
    // 707 along its arm of 1000. The arm stops at the origin, so the opposite direction misses.
    return GetXyMatchSegAndSeg(from * kArmLength, to * kArmLength, direction * kArmLength,
                               CDPoint(), hit, kSegmentHitTolerance);
}

// Corners A, B, C, D passed here would be read as the edges AB and CD only, whereas
// `CheckXyByPolygon` first turns its corners into lines.
void CRebarPlacing::GetLineArrayByCrossPolygonArea(CDPointArray& bars, const CDPointArray& edges,
                                                   BOOL inside) {
    CVectorArray area = AreaOfEdgeList(edges);
    GetLineArrayByCrossVectorArrayArea(bars, area, inside, TRUE);
}

void CRebarPlacing::GetLineXyByCrossPolygonArea(CDPointArray& bar, const CDPointArray& edges,
                                                BOOL inside) {
    CVectorArray area = AreaOfEdgeList(edges);
    GetLineXyByCrossVectorArrayArea(bar, area, inside, TRUE);
}
