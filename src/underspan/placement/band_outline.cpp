// Cutting the region within an outline into horizontal bands.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "underspan/geometry/arcs.h"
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

CDPoint CentreOf(const CTwinVector& arc) {
    return ArcCentre(StartOf(arc), EndOf(arc), RadiusOf(arc), CodeOf(arc) == kArcCentreLeft);
}

/// Where the line or circle of `first` meets that of `second` nearest to `point`, if they meet.
std::optional<CDPoint> MeetingNear(const CTwinVector& first, const CTwinVector& second,
                                   CDPoint point) {
    if (IsStraight(first) && IsStraight(second)) {
        return FiniteLinesMeet(StartOf(first), EndOf(first) - StartOf(first), StartOf(second),
                               EndOf(second) - StartOf(second));
    }
    CDPoint hit1, hit2;
    long hits = 0;
    if (IsArc(first) && IsArc(second)) {
        hits = GetXyMatchCircleAndCircle(CentreOf(first), RadiusOf(first), CentreOf(second),
                                         RadiusOf(second), hit1, hit2);
    } else {
        const CTwinVector& line = IsArc(first) ? second : first;
        const CTwinVector& arc = IsArc(first) ? first : second;
        hits = GetXyMatchLineAndCircle(StartOf(line), EndOf(line) - StartOf(line), CentreOf(arc),
                                       RadiusOf(arc), hit1, hit2);
    }
    if (hits <= 0 || !IsFinite(hit1)) return std::nullopt;
    if (hits == 1 || !IsFinite(hit2)) return hit1;
    return Distance(hit1, point) <= Distance(hit2, point) ? hit1 : hit2;
}

/// Whether `element` still runs the same way, and over some length, once its end (`atEnd`) or
/// its start is moved to `point`.
bool StaysItselfWithEndAt(const CTwinVector& element, CDPoint point, bool atEnd) {
    const CDPoint fixed = atEnd ? StartOf(element) : EndOf(element);
    const CDPoint moved = atEnd ? EndOf(element) : StartOf(element);
    return (point - fixed).GetDot(moved - fixed) > 0;
}

/// The one point at which the elements on either side of a dropped one meet: where their lines
/// or circles cross, when that lies within reach of the gap between them; else between their
/// ends, keeping a level element level and a plumb one plumb, and an arc on its circle.
CDPoint JointOver(const CTwinVector& before, const CTwinVector& after) {
    const CDPoint end = EndOf(before), start = StartOf(after);
    const auto isLineOrCircle = [](const CTwinVector& element) {
        return IsStraight(element) || IsArc(element);
    };
    if (isLineOrCircle(before) && isLineOrCircle(after)) {
        const std::optional<CDPoint> meeting = MeetingNear(before, after, Midpoint(end, start));
        if (meeting && Distance(*meeting, end) <= kChainTolerance &&
            Distance(*meeting, start) <= kChainTolerance &&
            StaysItselfWithEndAt(before, *meeting, true) &&
            StaysItselfWithEndAt(after, *meeting, false)) {
            return *meeting;
        }
    }
    // Nearly parallel neighbours: a level or plumb one keeps its line, an arc its circle.
    CDPoint joint = Midpoint(end, start);
    if (IsStraight(before) && IsStraight(after)) {
        const bool beforeLevel = AlmostEqual(before.m_v1.y, before.m_v2.y);
        const bool afterLevel = AlmostEqual(after.m_v1.y, after.m_v2.y);
        const bool beforePlumb = AlmostEqual(before.m_v1.x, before.m_v2.x);
        const bool afterPlumb = AlmostEqual(after.m_v1.x, after.m_v2.x);
        if (beforeLevel != afterLevel) joint.y = beforeLevel ? end.y : start.y;
        if (beforePlumb != afterPlumb) joint.x = beforePlumb ? end.x : start.x;
    } else if (IsArc(before) != IsArc(after)) {
        const CTwinVector& arc = IsArc(before) ? before : after;
        const CDPoint centre = CentreOf(arc);
        const CDPoint outward = (joint - centre).Unit();
        if (!outward.IsZero()) joint = centre + outward * RadiusOf(arc);
    }
    return joint;
}

/// Drops the elements of a chained region no longer than `minLength`, as `RemoveMinLengthLine`
/// does, within the tolerance. Where a dropped element was longer than `minLength` itself, its
/// ends lie far enough apart for the comparisons to take them now for one corner, now for two,
/// and a band cut from that corner loses its bottom edge or takes the corner for an edge; so the
/// elements on either side of it are made to meet at one point. Short elements side by side make
/// one gap: all of them go before the elements beside the run meet, since moving the end of one
/// still to be looked at may leave it too long to drop.
void DropShortElements(CTwinVectorArray& region, double minLength) {
    const auto isShort = [&](long at) { return AtMost(region[at].GetLength(FALSE), minLength); };
    for (long i = 0; i < region.GetSize();) {
        const double length = region[i].GetLength(FALSE);
        if (!isShort(i)) {
            ++i;
            continue;
        }
        region.RemoveAt(i);
        if (length <= minLength) continue;
        while (i < region.GetSize() && isShort(i)) region.RemoveAt(i);
        while (i == 0 && !region.IsEmpty() && isShort(region.GetUpperBound())) {
            region.RemoveAt(region.GetUpperBound());
        }
        if (region.GetSize() < 2) continue;
        CTwinVector& before = region[i == 0 ? region.GetUpperBound() : i - 1];
        CTwinVector& after = region[i < region.GetSize() ? i : 0];
        if (!AlmostEqual(EndOf(before), StartOf(after), kChainTolerance)) continue;
        const CDPoint joint = JointOver(before, after);
        before.m_v2 = CVector(joint, before.m_v2.z);
        after.m_v1 = CVector(joint, after.m_v1.z);
    }
}

/// Whether both ends of an element of some length touch one joint of a chain.
bool IsShorterThanAJoint(const CTwinVector& element) {
    return StartOf(element) != EndOf(element) &&
           AlmostEqual(StartOf(element), EndOf(element), kChainTolerance);
}

/// Whether every element of a loop starts where the one before it ends, and each short enough for
/// both of its ends to touch one joint runs the way that joins it more closely.
bool ChainsSoundly(const CTwinVectorArray& loop) {
    const long size = loop.GetSize();
    for (long i = 0; i < size; ++i) {
        const CTwinVector& element = loop[i];
        const CDPoint before = EndOf(loop[(i + size - 1) % size]);
        const CDPoint after = StartOf(loop[(i + 1) % size]);
        if (!AlmostEqual(StartOf(element), before, kChainTolerance)) return false;
        if (!IsShorterThanAJoint(element)) continue;
        const double asItRuns =
            Distance(before, StartOf(element)) + Distance(EndOf(element), after);
        const double turned = Distance(before, EndOf(element)) + Distance(StartOf(element), after);
        if (turned < asItRuns) return false;
    }
    return true;
}

/// Chains the region from its first element on: behind each element comes the later one with an
/// end nearest to its end, within the chaining tolerance, turned to start there.
void ChainByNearestEnds(CTwinVectorArray& region) {
    for (long i = 0; i + 1 < region.GetSize(); ++i) {
        const CDPoint joint = EndOf(region[i]);
        // An element that starts on the joint itself is the nearest: a chained run costs no search.
        if (StartOf(region[i + 1]) == joint) continue;
        long nearest = -1;
        bool turned = false;
        double nearestDistance = 0;
        for (long j = i + 1; j < region.GetSize(); ++j) {
            for (const bool atEnd : {false, true}) {
                const CDPoint end = atEnd ? EndOf(region[j]) : StartOf(region[j]);
                const double distance = Distance(joint, end);
                if (!AlmostEqual(end, joint, kChainTolerance) ||
                    (nearest >= 0 && distance >= nearestDistance)) {
                    continue;
                }
                nearest = j;
                turned = atEnd;
                nearestDistance = distance;
            }
        }
        if (nearest < 0) continue;
        if (turned) ReverseElement(region[nearest]);
        if (nearest != i + 1) std::swap(region[nearest], region[i + 1]);
    }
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

void underspan::ChainRegion(CTwinVectorArray& region) {
    if (std::ranges::none_of(region, IsShorterThanAJoint)) {
        region.Sort(kChainTolerance, FALSE);
        return;
    }
    const CTwinVectorArray asGiven = region;
    region.Sort(kChainTolerance, FALSE);
    if (ChainsSoundly(region)) return;
    region = asGiven;
    ChainByNearestEnds(region);
}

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
        ChainRegion(region);
        if (mergeCollinear) RemoveMeanlessTwinVector(region);
        DropShortElements(region, m_dCorrectLevelOfDouble);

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
