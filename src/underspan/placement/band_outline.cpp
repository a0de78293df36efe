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

/// Moves both sides, up to `level`, from the region to the piece; the edge between them closes
/// both. Gives that edge.
CTwinVector CutBothAt(CTwinVectorArray& region, long risingIndex, long fallingIndex, double level,
                      CTwinVectorArray& piece) {
    CTwinVector& rising = region[risingIndex];
    CTwinVector& falling = region[fallingIndex];
    const CDPoint risingCut(SideAtHeight(rising, {0, level}).x, level);
    const CDPoint fallingCut(SideAtHeight(falling, {0, level}).x, level);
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
        const CDPoint cut = SideAtHeight(rising, fallingTop);
        const CTwinVector top = Segment(cut, fallingTop);
        piece.AddAll(std::array{PartOf(rising, rising.GetXyBottom(), cut), top, falling});
        rising = PartOf(rising, cut, risingTop);
        falling = top;
        return top;
    }
    {
        const CDPoint cut = SideAtHeight(falling, risingTop);
        const CTwinVector top = Segment(risingTop, cut);
        piece.AddAll(std::array{rising, top, PartOf(falling, cut, falling.GetXyBottom())});
        falling = PartOf(falling, fallingTop, cut);
        rising = top;
        return top;
    }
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
    if (TouchesItselfOn(region, edge)) {
        std::vector<CTwinVectorArray> parts = PartsAbove(region, edge);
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
    // Regions that a band's top has split off from the one worked on, yet to be cut.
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
