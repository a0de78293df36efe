// Cutting the region within an outline into horizontal bands.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/bands.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

CTwinVector PartOf(const CTwinVector& side, CDPoint from, CDPoint to) {
    CTwinVector part({from, CodeOf(side)}, {to, SignedRadiusOf(side)}, {}, {}, side.m_strInfo);
    part.m_xyRCenter = side.m_xyRCenter;
    return part;
}

/// Where the horizontal line through `level` meets `side`.
CDPoint CutPoint(const CTwinVector& side, CDPoint level) {
    constexpr CDPoint kRightwards(1, 0);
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

/// The height of the lowest corner of the region that lies clearly within the band between the
/// two sides, from `bottom` up to `top`: a notch that reaches down into the band from above.
std::optional<double> LowestCornerWithin(const CTwinVectorArray& region, const CTwinVector& rising,
                                         const CTwinVector& falling, double bottom, double top) {
    std::optional<double> lowest;
    for (const CTwinVector& element : region) {
        for (const CDPoint corner : {StartOf(element), EndOf(element)}) {
            const double below = lowest.value_or(top);
            if (!ClearlyGreater(corner.y, bottom) || !ClearlyLess(corner.y, below)) continue;
            const double oneSide = CutPoint(rising, corner).x;
            const double otherSide = CutPoint(falling, corner).x;
            if (ClearlyGreater(corner.x, std::min(oneSide, otherSide)) &&
                ClearlyLess(corner.x, std::max(oneSide, otherSide))) {
                lowest = corner.y;
            }
        }
    }
    return lowest;
}

/// Moves both sides, up to `level`, from the region to the piece; the edge between them closes
/// both. Gives that edge.
CTwinVector CutBothAt(CTwinVectorArray& region, long risingIndex, long fallingIndex, double level,
                      CTwinVectorArray& piece) {
    CTwinVector& rising = region[risingIndex];
    CTwinVector& falling = region[fallingIndex];
    const CDPoint risingCut(CutPoint(rising, {0, level}).x, level);
    const CDPoint fallingCut(CutPoint(falling, {0, level}).x, level);
    const CTwinVector top = Segment(risingCut, fallingCut);
    piece.AddAll(std::array{PartOf(rising, rising.GetXyBottom(), risingCut), top,
                            PartOf(falling, fallingCut, falling.GetXyBottom())});
    rising = PartOf(rising, risingCut, rising.GetXyTop());
    falling = PartOf(falling, falling.GetXyTop(), fallingCut);
    region.Add(top);
    return top;
}

/// Moves the sides, up to the lower of their tops, from the region to the piece, and gives both
/// the edge between them. Gives that edge.
CTwinVector CutAtLowerTop(CTwinVectorArray& region, long risingIndex, long fallingIndex,
                          CTwinVectorArray& piece) {
    CTwinVector& rising = region[risingIndex];
    CTwinVector& falling = region[fallingIndex];
    const CDPoint risingTop = rising.GetXyTop();
    const CDPoint fallingTop = falling.GetXyTop();

    if (AlmostEqual(fallingTop.y, risingTop.y)) {
        const CTwinVector top = Segment(risingTop, fallingTop);
        piece.AddAll(std::array{rising, top, falling});
        falling = top;
        region.RemoveAt(risingIndex);
        return top;
    }
    if (ClearlyLess(fallingTop.y, risingTop.y)) {
        const CDPoint cut = CutPoint(rising, fallingTop);
        const CTwinVector top = Segment(cut, fallingTop);
        piece.AddAll(std::array{PartOf(rising, rising.GetXyBottom(), cut), top, falling});
        rising = PartOf(rising, cut, risingTop);
        falling = top;
        return top;
    }
    {
        const CDPoint cut = CutPoint(falling, risingTop);
        const CTwinVector top = Segment(risingTop, cut);
        piece.AddAll(std::array{rising, top, PartOf(falling, cut, falling.GetXyBottom())});
        falling = PartOf(falling, fallingTop, cut);
        rising = top;
        return top;
    }
}

bool HasEndAt(const CTwinVector& element, CDPoint point) {
    return AlmostEqual(StartOf(element), point) || AlmostEqual(EndOf(element), point);
}

/// Whether `element` runs back along `top` from one of its ends, so that merging collinear
/// elements takes it into `top`.
bool RunsBackAlong(const CTwinVector& element, const CTwinVector& top) {
    const double level = top.m_v1.y;
    return IsStraight(element) && AlmostEqual(element.m_v1.y, level) &&
           AlmostEqual(element.m_v2.y, level) &&
           (HasEndAt(element, StartOf(top)) || HasEndAt(element, EndOf(top)));
}

bool IsLevel(const CTwinVector& element, double level) {
    return IsStraight(element) && AlmostEqual(element.m_v1.y, level) &&
           AlmostEqual(element.m_v2.y, level);
}

/// Takes the level elements that go on from the part of a band's top at `top` in a chained loop
/// into it: where the region runs back along the top, the two cancel. Gives where the top now
/// stands in the loop, or -1 once nothing is left of it.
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
            if (other < top) --top;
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

/// Parts a chained loop at a corner that lies clearly within its element `top`, which is level:
/// the loop touches itself there, and each side of the corner is a region of its own. With
/// `mergesLevelRuns`, a corner where the loop goes on along the top is left to the merging of
/// collinear elements.
void PartAtCornersOnTop(CTwinVectorArray loop, long top, bool mergesLevelRuns,
                        std::vector<CTwinVectorArray>& regions) {
    const long count = loop.GetSize();
    if (top < 0) {
        if (count >= kTriangle) regions.push_back(std::move(loop));
        return;
    }
    const CTwinVector edge = loop[top];
    const double level = edge.m_v1.y;
    for (long step = 1; step + 1 < count; ++step) {
        const long k = (top + step) % count;
        const CTwinVector& before = loop[k];
        const CTwinVector& after = loop[(k + 1) % count];
        const CDPoint corner = EndOf(before);
        if (!AlmostEqual(corner.y, level) || !LiesBetween(corner, edge.m_v1, edge.m_v2) ||
            AlmostEqual(corner, StartOf(edge)) || AlmostEqual(corner, EndOf(edge))) {
            continue;
        }
        if (mergesLevelRuns && (RunsBackAlong(before, edge) || RunsBackAlong(after, edge))) {
            continue;
        }

        CTwinVectorArray ahead, behind;
        ahead.Add(Segment(corner, EndOf(edge), edge.m_strInfo));
        for (long i = 1; i <= step; ++i) ahead.Add(loop[(top + i) % count]);
        for (long i = step + 1; i < count; ++i) behind.Add(loop[(top + i) % count]);
        behind.Add(Segment(StartOf(edge), corner, edge.m_strInfo));
        const long aheadTop = FoldLevelNeighbours(ahead, 0);
        const long behindTop = FoldLevelNeighbours(behind, behind.GetUpperBound());
        PartAtCornersOnTop(std::move(ahead), aheadTop, mergesLevelRuns, regions);
        PartAtCornersOnTop(std::move(behind), behindTop, mergesLevelRuns, regions);
        return;
    }
    if (count >= kTriangle) regions.push_back(std::move(loop));
}

/// Whether a corner of the region lies clearly within the level `top` where the region does not go
/// on along it, so that the region touches itself there.
bool TouchesItselfOn(const CTwinVectorArray& region, const CTwinVector& top,
                     bool mergesLevelRuns) {
    const double level = top.m_v1.y;
    const auto goesOnAlongTop = [&](CDPoint corner) {
        return mergesLevelRuns && std::ranges::any_of(region, [&](const CTwinVector& element) {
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

/// The region left above a band, in one or more parts.
std::vector<CTwinVectorArray> PartsAbove(CTwinVectorArray& region, const CTwinVector& top,
                                         bool mergesLevelRuns) {
    region.Sort(kChainTolerance, FALSE);
    std::vector<CTwinVectorArray> parts;
    for (long i = 0; i < region.GetSize(); ++i) {
        const CTwinVector& element = region[i];
        const bool isTop = (AlmostEqual(StartOf(element), StartOf(top)) &&
                            AlmostEqual(EndOf(element), EndOf(top))) ||
                           (AlmostEqual(StartOf(element), EndOf(top)) &&
                            AlmostEqual(EndOf(element), StartOf(top)));
        if (isTop) {
            PartAtCornersOnTop(region, i, mergesLevelRuns, parts);
            break;
        }
    }
    return parts;
}

/// Takes the lowest band off a chained region. Empty when there is none to take. Where the band
/// leaves the region in parts, the first stays in `region` and the others go to `parted`.
CTwinVectorArray TakeLowestBand(CTwinVectorArray& region, bool mergesLevelRuns,
                                std::vector<CTwinVectorArray>& parted) {
    if (region.GetSize() < kTriangle) return {};
    long lowest = CRebarPlacing::GetIdxLeftBottomOfTvArr(region);
    const bool flatBottom = AlmostEqual(region[lowest].m_v1.y, region[lowest].m_v2.y);
    // Unmerged, the tops of two bands may lie end to end: a bottom takes in what goes on from it.
    if (flatBottom && !mergesLevelRuns) {
        lowest = FoldLevelNeighbours(region, lowest);
        if (lowest < 0 || region.GetSize() < kTriangle) return {};
    }
    if (flatBottom && region.GetSize() == kTriangle) return std::move(region);

    long falling = CRebarPlacing::GetIdxSideOfTvArr(region, lowest, TRUE);
    long rising = CRebarPlacing::GetIdxSideOfTvArr(region, lowest, FALSE);
    CTwinVectorArray piece;
    if (flatBottom) {
        piece.Add(region[lowest]);
        piece[0].SetFromPoint(region[falling].GetXyBottom(), region[rising].GetXyBottom());
        region.RemoveAt(lowest);
        if (falling > lowest) --falling;
        if (rising > lowest) --rising;
    } else if (ClearlyLess(region[falling].GetXyBottom().y, region[rising].GetXyBottom().y)) {
        rising = lowest;
    } else {
        falling = lowest;
    }
    // No cut gets past a corner that is not a number.
    if (!std::isfinite(region[rising].GetDist() + region[falling].GetDist())) return {};
    // A band reaches no higher than a notch that comes down between its sides, so that it
    // covers the region alone.
    const double bottom = region[rising].GetXyBottom().y;
    const double top = std::min(region[rising].GetXyTop().y, region[falling].GetXyTop().y);
    const std::optional<double> notch =
        LowestCornerWithin(region, region[rising], region[falling], bottom, top);
    const CTwinVector edge = notch ? CutBothAt(region, rising, falling, *notch, piece)
                                   : CutAtLowerTop(region, rising, falling, piece);
    if (TouchesItselfOn(region, edge, mergesLevelRuns)) {
        std::vector<CTwinVectorArray> parts = PartsAbove(region, edge, mergesLevelRuns);
        region = parts.empty() ? CTwinVectorArray() : std::move(parts.front());
        for (std::size_t i = 1; i < parts.size(); ++i) parted.push_back(std::move(parts[i]));
    }
    return piece;
}

bool IsLargerThan(const CTwinVectorArray& piece, double size) {
    const CDRect extent = piece.GetRect();
    return ClearlyGreater(std::abs(extent.Width()), size) &&
           ClearlyGreater(std::abs(extent.Height()), size);
}

/// The rectangle within a trapezoid and the triangles beside it, from left to right; the piece
/// itself when it is no trapezoid or holds no rectangle.
std::vector<CTwinVectorArray> SplitTrapezoid(const CTwinVectorArray& piece) {
    if (piece.GetSize() != kQuadrilateral) return {piece};
    const CTwinVector& bottom = piece.ElementAt(0);
    const CTwinVector& top = piece.ElementAt(2);
    const CDPoint bottomLeft = bottom.GetXyLeft(), bottomRight = bottom.GetXyRight();
    const CDPoint topLeft = top.GetXyLeft(), topRight = top.GetXyRight();
    const double left = std::max(bottomLeft.x, topLeft.x);
    const double right = std::min(bottomRight.x, topRight.x);
    if (AlmostEqual(bottom.GetLength(FALSE), top.GetLength(FALSE)) || left > right) return {piece};
    const double low = bottom.m_v1.y, high = top.m_v1.y;

    std::vector<CTwinVectorArray> parts;
    const auto addTriangle = [&](CTwinVector first, CTwinVector second, CTwinVector third) {
        parts.push_back({first, second, third});
    };
    if (ClearlyLess(topLeft.x, bottomLeft.x)) {
        const CDPoint square(bottomLeft.x, high);
        addTriangle(Segment(bottomLeft, topLeft), Segment(bottomLeft, square),
                    Segment(topLeft, square));
    } else if (ClearlyGreater(topLeft.x, bottomLeft.x)) {
        const CDPoint square(topLeft.x, low);
        addTriangle(Segment(bottomLeft, square), Segment(bottomLeft, topLeft),
                    Segment(square, topLeft));
    }
    parts.push_back({Segment({left, bottomLeft.y}, {right, bottomRight.y}),
                     Segment({right, bottomRight.y}, {right, high}),
                     Segment({right, high}, {left, high}), Segment({left, high}, {left, low})});
    if (ClearlyGreater(topRight.x, bottomRight.x)) {
        const CDPoint square(bottomRight.x, high);
        addTriangle(Segment(bottomRight, square), Segment(bottomRight, {topRight.x, high}),
                    Segment(square, topRight));
    } else if (ClearlyLess(topRight.x, bottomRight.x)) {
        const CDPoint square(topRight.x, low);
        addTriangle(Segment(square, bottomRight), Segment(square, topRight),
                    Segment(bottomRight, topRight));
    }
    return parts;
}

}  // namespace

long CRebarPlacing::SeperatorTwinVectorArea(CTwinVectorArray& region, CTwinVectorArray& pieces,
                                            CDoubleArray& kinds, double minSize,
                                            BOOL splitTrapezoids, BOOL mergeCollinear) {
    pieces.RemoveAll();
    kinds.RemoveAll();
    const auto store = [&](const CTwinVectorArray& piece) {
        pieces.AddAll(piece);
        kinds.Add(piece.GetSize());
    };
    // Parts of the region that a band has cut off from the one worked on, and yet to be cut.
    std::vector<CTwinVectorArray> parted;
    for (long passes = MostPasses(region.GetSize()); passes > 0; --passes) {
        region.Sort(kChainTolerance, FALSE);
        if (mergeCollinear) RemoveMeanlessTwinVector(region);
        RemoveMinLengthLine(region, m_dCorrectLevelOfDouble);

        const std::size_t partsBefore = parted.size();
        const CTwinVectorArray band = TakeLowestBand(region, mergeCollinear, parted);
        for (std::size_t i = partsBefore; i < parted.size(); ++i) {
            passes += MostPasses(parted[i].GetSize());
        }
        if (band.IsEmpty()) {
            if (parted.empty()) break;
            region = std::move(parted.back());
            parted.pop_back();
            continue;
        }
        if (!IsLargerThan(band, minSize)) continue;
        if (splitTrapezoids) {
            std::ranges::for_each(SplitTrapezoid(band), store);
        } else {
            store(band);
        }
    }
    for (CTwinVector& element : pieces) element.m_vExtra1 = element.m_vExtra2 = CVector();
    return 0;
}

void CRebarPlacing::SeparateVarTvArr(const CTwinVectorArray& elements,
                                     CTwinVectorArrayArray* groups) {
    if (!groups) return;
    DeleteAllTypedPtrArray(*groups);
    const auto stepTo = [&](int i) {
        return elements.ElementAt(i).GetLength(FALSE) - elements.ElementAt(i - 1).GetLength(FALSE);
    };
    for (int i = 0; i < elements.GetUpperBound();) {
        CTwinVectorArray& group = AddOwned(*groups, std::make_unique<CTwinVectorArray>());
        do {
            group.Add(elements.ElementAt(i++));
        } while (i < elements.GetSize() &&
                 (group.GetSize() == 1 || AlmostEqual(stepTo(i), stepTo(i - 1))));
    }
}
