// The region above a band: the corners that reach down into a band, and the parts into which a
// band's top leaves the region where the region touches itself there.
#include <algorithm>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/bands.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan {

namespace {

// An arc is refused even when both of its ends are at `level`, since it leaves that height between
// them.
bool IsLevel(const CTwinVector& element, double level) {
    return IsStraight(element) && AlmostEqual(element.m_v1.y, level) &&
           AlmostEqual(element.m_v2.y, level);
}

/// Whether `element` runs back along `top` from one of its ends, so that merging collinear
/// elements takes it into `top`.
bool RunsBackAlong(const CTwinVector& element, const CTwinVector& top) {
    return IsLevel(element, top.m_v1.y) &&
           (HasEndAt(element, StartOf(top)) || HasEndAt(element, EndOf(top)));
}

}  // namespace

CDPoint SideAtHeight(const CTwinVector& side, CDPoint level) {
    constexpr CDPoint kRightwards(1, 0);
    // This end stays the answer when an arc gives no hit. For a side from height 2 to 10 and a
    // level of 3 it is the lower end, 1 away against 7; a tie goes to the upper end.
    CDPoint cut = EndNearestHeight(side.GetXyBottom(), side.GetXyTop(), level.y);
    if (!IsArc(side)) {
        GetXyMatchLineAndLine(level, kRightwards, StartOf(side), side.GetXyDir(FALSE), cut);
        return cut;
    }
    CDPointArray hits;
    CRebarPlacing::GetXyMatchLineAndArc2(level, kRightwards, side.m_v1, side.m_v2, RadiusOf(side),
                                         CodeOf(side) == kArcCentreLeft, SignedRadiusOf(side) > 0,
                                         hits, TRUE);
    return hits.IsEmpty() ? cut : hits[0];
}

// Both ends of each element are tested, so the region need not be chained. Corners on the sides
// themselves, or level with `bottom` or `top`, do not count.
std::optional<double> LowestCornerWithin(const CTwinVectorArray& region, const CTwinVector& rising,
                                         const CTwinVector& falling, double bottom, double top) {
    std::optional<double> lowest;
    for (const CTwinVector& element : region) {
        for (const CDPoint corner : {StartOf(element), EndOf(element)}) {
            // The ceiling sinks to the lowest corner found so far: with `top` at 10, corners at 6,
            // 4 and 8 give 6, then 4, and 8 is passed over.
            const double below = lowest.value_or(top);
            if (!ClearlyGreater(corner.y, bottom) || !ClearlyLess(corner.y, below)) continue;
            const double oneSide = SideAtHeight(rising, corner).x;
            const double otherSide = SideAtHeight(falling, corner).x;
            if (ClearlyGreater(corner.x, std::min(oneSide, otherSide)) &&
                ClearlyLess(corner.x, std::max(oneSide, otherSide))) {
                lowest = corner.y;
            }
        }
    }
    return lowest;
}

// Needs a chained loop whose element `top` is level. Each pass folds in at most one neighbour and
// removes it, so the passes come to an end. If `top` runs from x = 2 to 8 and the next element
// back from 8 to 5, `top` becomes 2 to 5.
long FoldLevelNeighbours(CTwinVectorArray& loop, long top) {
    const double level = loop[top].m_v1.y;
    for (bool folded = true; folded && loop.GetSize() > 1;) {
        folded = false;
        const long count = loop.GetSize();
        const long before = (top + count - 1) % count, after = (top + 1) % count;
        for (const long other : {before, after}) {
            if (other == top || !IsLevel(loop[other], level)) continue;
            const CDPoint from = other == before ? StartOf(loop[other]) : StartOf(loop[top]);
            const CDPoint to = other == before ? EndOf(loop[top]) : EndOf(loop[other]);
            loop[top].SetFromPoint(from, to);
            loop.RemoveAt(other);
            // Removing an element before `top` moves `top` down by one; the indices of both
            // neighbours are stale as well, hence the fresh pass.
            if (other < top) --top;
            // The neighbour ran back along the whole of `top`. The elements on either side now
            // meet at one point, so the loop stays chained without it.
            if (AlmostEqual(from, to)) {
                loop.RemoveAt(top);
                return -1;
            }
            folded = true;
            break;
        }
    }
    return top;
}

namespace {

/// Splits a chained loop at a corner that lies clearly within its element `top`, which is level:
/// the loop touches itself there, and each side of the corner is a region of its own. A corner
/// where the loop runs back along the top is left to the merging of collinear elements.
void PartAtCornersOnTop(CTwinVectorArray loop, long top, std::vector<CTwinVectorArray>& regions) {
    const long count = loop.GetSize();
    // Folding has used up the top, so there is no edge left to part along.
    if (top < 0) {
        if (count >= kTriangle) regions.push_back(std::move(loop));
        return;
    }
    const CTwinVector edge = loop[top];
    const double level = edge.m_v1.y;
    // Step 0 would test the end of the top and step `count - 1` its start, which are ordinary
    // joints.
    for (long step = 1; step + 1 < count; ++step) {
        const long k = (top + step) % count;
        const CTwinVector& before = loop[k];
        const CTwinVector& after = loop[(k + 1) % count];
        const CDPoint corner = EndOf(before);
        if (!AlmostEqual(corner.y, level) || !LiesBetween(corner, edge.m_v1, edge.m_v2) ||
            AlmostEqual(corner, StartOf(edge)) || AlmostEqual(corner, EndOf(edge))) {
            continue;
        }
        if (RunsBackAlong(before, edge) || RunsBackAlong(after, edge)) continue;

        // Each half closes with its own share of the top. With 6 elements and a touch after step
        // 2, `ahead` gets 2 elements and a segment, `behind` 3 and a segment. Both are smaller
        // than the loop, which bounds the recursion.
        CTwinVectorArray ahead, behind;
        ahead.Add(Segment(corner, EndOf(edge), edge.m_strInfo));
        for (long i = 1; i <= step; ++i) ahead.Add(loop[(top + i) % count]);
        for (long i = step + 1; i < count; ++i) behind.Add(loop[(top + i) % count]);
        behind.Add(Segment(StartOf(edge), corner, edge.m_strInfo));
        // A level element at the corner may now adjoin the shortened top, so it is folded in
        // before the next search. The top stands first in `ahead` and last in `behind`.
        const long aheadTop = FoldLevelNeighbours(ahead, 0);
        const long behindTop = FoldLevelNeighbours(behind, behind.GetUpperBound());
        PartAtCornersOnTop(std::move(ahead), aheadTop, regions);
        PartAtCornersOnTop(std::move(behind), behindTop, regions);
        return;
    }
    if (count >= kTriangle) regions.push_back(std::move(loop));
}

}  // namespace

bool TouchesItselfOn(const CTwinVectorArray& region, const CTwinVector& top) {
    const double level = top.m_v1.y;
    // With a top from x = 0 to 10, an element running back from 10 to 6 excuses the corner at 6,
    // but not one at 4.
    const auto goesOnAlongTop = [&](CDPoint corner) {
        return std::ranges::any_of(region, [&](const CTwinVector& element) {
            return RunsBackAlong(element, top) && HasEndAt(element, corner);
        });
    };
    return std::ranges::any_of(region, [&](const CTwinVector& element) {
        const CDPoint corner = EndOf(element);
        return AlmostEqual(corner.y, level) && LiesBetween(corner, top.m_v1, top.m_v2) &&
               !AlmostEqual(corner, StartOf(top)) && !AlmostEqual(corner, EndOf(top)) &&
               !goesOnAlongTop(corner);
    });
}

std::vector<CTwinVectorArray> PartsAbove(CTwinVectorArray& region, const CTwinVector& top) {
    // Parting walks the loop by index, so the elements must follow one another end to start.
    ChainRegion(region);
    std::vector<CTwinVectorArray> parts;
    for (long i = 0; i < region.GetSize(); ++i) {
        const CTwinVector& element = region[i];
        // Chaining may have turned the element round, so either direction matches. If none
        // matches, the result is empty.
        const bool isTop = (AlmostEqual(StartOf(element), StartOf(top)) &&
                            AlmostEqual(EndOf(element), EndOf(top))) ||
                           (AlmostEqual(StartOf(element), EndOf(top)) &&
                            AlmostEqual(EndOf(element), StartOf(top)));
        if (isTop) {
            PartAtCornersOnTop(region, i, parts);
            break;
        }
    }
    return parts;
}

}  // namespace underspan
