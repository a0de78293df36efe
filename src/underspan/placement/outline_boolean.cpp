// Intersection, union and difference of areas, and an area cut by a line.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/arc_piece.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/prepared_area.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// How far beside a stretch of boundary a point is tested to learn on which side the area lies.
constexpr double kProbeDistance = 0.1;

/// The direction of a stretch at its midpoint, where it is probed: at the middle of an arc it runs
/// along the chord.
CDPoint DirectionAtMiddle(const CTwinVector& stretch) {
    return IsArc(stretch) ? Direction(StartOf(stretch), EndOf(stretch)) : stretch.GetXyDir(FALSE);
}

CDPoint ProbeLeftOf(const CTwinVector& stretch) {
    return stretch.GetXyMid() + DirectionAtMiddle(stretch).Rotate90() * kProbeDistance;
}
CDPoint ProbeRightOf(const CTwinVector& stretch) {
    return stretch.GetXyMid() + DirectionAtMiddle(stretch).RotateInv90() * kProbeDistance;
}

/// A stretch of an arc, from and to distances travelled along it.
struct ArcStretch {
    double from;
    double to;
};

/// The stretches of `arc`, of length `length`, that an arc about the same circle covers.
void AddCovered(const ArcPiece& arc, double length, const ArcPiece& other,
                std::vector<ArcStretch>& covered) {
    const double turn = arc.radius * kTwoPi;
    const bool sameWay = arc.clockwise == other.clockwise;
    const double from = arc.DistanceTo(sameWay ? other.from : other.to);
    const double reach =
        std::fmod(arc.DistanceTo(sameWay ? other.to : other.from) - from + turn, turn);
    // Where the other arc starts just behind this one's start, its start comes out near a turn.
    for (const double start : {from, from - turn}) {
        const double low = std::max(start, 0.0), high = std::min(start + reach, length);
        if (ClearlyLess(low, high)) covered.push_back({low, high});
    }
}

/// The pieces of an arc element that arcs of `other` about the same circle run along, or those
/// that none does. Empty when no arc of `other` lies on its circle.
std::optional<CTwinVectorArray> ArcPieces(const CTwinVector& element, const CTwinVectorArray& other,
                                          bool shared, double tolerance) {
    const ArcPiece arc = ArcPiece::Of(element.m_v1, element.m_v2);
    const double length = arc.Length();
    std::vector<ArcStretch> covered;
    bool onCircle = false;
    for (const CTwinVector& edge : other) {
        if (!IsArc(edge)) continue;
        const ArcPiece candidate = ArcPiece::Of(edge.m_v1, edge.m_v2);
        if (!AlmostEqual(candidate.centre, arc.centre, tolerance) ||
            !AlmostEqual(candidate.radius, arc.radius, tolerance)) {
            continue;
        }
        onCircle = true;
        AddCovered(arc, length, candidate, covered);
    }
    if (!onCircle || !std::isfinite(length)) return std::nullopt;

    std::ranges::sort(covered, {}, &ArcStretch::from);
    std::vector<ArcStretch> kept;
    double reached = 0;
    for (const ArcStretch& stretch : covered) {
        if (!shared && ClearlyLess(reached, stretch.from)) kept.push_back({reached, stretch.from});
        if (shared && !kept.empty() && AtMost(stretch.from, kept.back().to)) {
            kept.back().to = std::max(kept.back().to, stretch.to);
        } else if (shared) {
            kept.push_back(stretch);
        }
        reached = std::max(reached, stretch.to);
    }
    if (!shared && ClearlyLess(reached, length)) kept.push_back({reached, length});

    CTwinVectorArray pieces;
    for (const ArcStretch& stretch : kept) {
        const CDPoint from =
            AlmostEqual(stretch.from, 0) ? StartOf(element) : arc.PointAt(stretch.from);
        const CDPoint to =
            AlmostEqual(stretch.to, length) ? EndOf(element) : arc.PointAt(stretch.to);
        // A piece of more than half a turn has its centre on the other side of its chord.
        const bool minor = stretch.to - stretch.from <= arc.radius * kPi;
        const double code = minor == !arc.clockwise ? kArcCentreLeft : kArcCentreRight;
        CTwinVector& piece = pieces[pieces.Add(element)];
        piece.m_v1 = CVector(from.x, from.y, code);
        piece.m_v2 = CVector(to.x, to.y, SignedRadiusOf(element));
    }
    return pieces;
}

/// Two areas laid over each other. A boolean picks from the stretches of boundary that each has to
/// itself by the side of the other on which they lie, and from the shared ones by probing.
class Overlay {
public:
    Overlay(const CRebarPlacing& engine, CTwinVectorArray& first, CTwinVectorArray& second,
            double tolerance)
        : m_engine(engine), m_first(first), m_second(second), m_tolerance(tolerance) {
        CRebarPlacing::RemoveMeanlessTwinVector(first);
        CRebarPlacing::RemoveMeanlessTwinVector(second);
    }

    /// In the direction of the first boundary.
    CTwinVectorArray Shared() const { return Stretches(m_first, m_second, true); }

    /// The first boundary inside or outside the second area, then the second likewise.
    /// Clipping re-chains both operands, so take the shared stretches first.
    CTwinVectorArray Unshared(bool firstInside, bool secondInside) const {
        CTwinVectorArray ofFirst = Stretches(m_first, m_second, false);
        CTwinVectorArray ofSecond = Stretches(m_second, m_first, false);
        m_engine.GetTvArrayByCrossTvArrayArea(ofFirst, m_second, firstInside, FALSE, FALSE);
        m_engine.GetTvArrayByCrossTvArrayArea(ofSecond, m_first, secondInside, FALSE, FALSE);
        ofFirst.AddAll(ofSecond);
        return ofFirst;
    }

    bool InFirst(CDPoint point) const {
        return CRebarPlacing::CheckXyByTvArrayArea(point, m_first, TRUE);
    }
    bool InSecond(CDPoint point) const {
        return CRebarPlacing::CheckXyByTvArrayArea(point, m_second, TRUE);
    }

private:
    CTwinVectorArray Stretches(const CTwinVectorArray& boundary, const CTwinVectorArray& other,
                               bool shared) const {
        CTwinVectorArray stretches;
        for (const CTwinVector& element : boundary) {
            // Arcs about one circle share their common stretch as straight elements on one line do.
            if (IsArc(element)) {
                if (auto pieces = ArcPieces(element, other, shared, m_tolerance)) {
                    stretches.AddAll(*pieces);
                    continue;
                }
            }
            CTwinVectorArray pieces{element};
            const bool cut = CRebarPlacing::CheckOverlapTvByTvArrArea(pieces, other, shared, FALSE,
                                                                      TRUE, m_tolerance);
            if (cut || !shared) stretches.AddAll(pieces);
        }
        return stretches;
    }

    const CRebarPlacing& m_engine;
    CTwinVectorArray& m_first;
    CTwinVectorArray& m_second;
    double m_tolerance;
};

void RemoveRepeats(CTwinVectorArray& outline) {
    ReplaceEach(outline, [](const CTwinVector& element, CTwinVectorArray& kept) {
        const auto repeats = [&](const CTwinVector& earlier) { return Coincide(earlier, element); };
        if (std::ranges::none_of(kept, repeats)) kept.Add(element);
    });
}

/// The intersection and the difference, which differ only in what they pick.
CTwinVectorArray PickInsideFirst(const Overlay& overlay, bool insideSecond, auto keepsShared) {
    CTwinVectorArray shared = overlay.Shared();
    CRebarPlacing::RemoveMeanlessTwinVector(shared);
    shared.RemoveIf(std::not_fn(keepsShared));

    CTwinVectorArray boundary = overlay.Unshared(insideSecond, true);
    CRebarPlacing::RemoveMeanlessTwinVector(boundary);
    // Where one boundary only touches the other area, clipping leaves a piece of no length.
    CRebarPlacing::RemoveMinLengthLine(boundary, 0);
    RemoveRepeats(boundary);
    boundary.AddAll(shared);
    return boundary;
}

bool RunsAlong(const CTwinVectorArray& outline, const CTwinVectorArray& other) {
    const auto isOnOther = [&](CDPoint point) { return other.IsXyOnTvArr(&point, kTolerance); };
    return std::ranges::all_of(outline, [&](const CTwinVector& element) {
        return isOnOther(StartOf(element)) && isOnOther(element.GetXyMid()) &&
               isOnOther(EndOf(element));
    });
}

bool AreSameArea(const CTwinVectorArray& first, const CTwinVectorArray& second) {
    const CDRect firstExtent = first.GetRect();
    const CDRect secondExtent = second.GetRect();
    return first == second ||
           (AlmostEqual(firstExtent.GetBottomLeft(), secondExtent.GetBottomLeft()) &&
            AlmostEqual(firstExtent.GetTopRight(), secondExtent.GetTopRight()) &&
            AlmostEqual(first.GetLength(), second.GetLength()) && RunsAlong(first, second) &&
            RunsAlong(second, first));
}

/// Makes ends that meet within `tolerance` meet exactly; the earlier element's end stays.
void SnapEnds(CTwinVectorArray& outline, double tolerance) {
    for (auto earlier = outline.begin(); earlier != outline.end(); ++earlier) {
        for (auto later = std::next(earlier); later != outline.end(); ++later) {
            CTwinVector& element = *later;
            for (const CDPoint end : {StartOf(*earlier), EndOf(*earlier)}) {
                if (AlmostEqual(StartOf(element), end, tolerance)) {
                    element.m_v1 = end;
                } else if (AlmostEqual(EndOf(element), end, tolerance)) {
                    element.m_v2 = end;
                }
            }
        }
    }
}

/// The places where `line` meets the boundary, each once, in its direction.
std::vector<CDPoint> CrossingsAlong(const CTwinVector& line, const PreparedArea& area) {
    std::vector<CDPoint> crossings = area.Hits(StartOf(line), EndOf(line), false, nullptr);
    StableSortBy(crossings, [&](CDPoint crossing) { return Distance(line.m_v1, crossing); });
    const auto areOne = [](CDPoint a, CDPoint b) { return AlmostEqual(a, b, kSameCutTolerance); };
    crossings.erase(std::unique(crossings.begin(), crossings.end(), areOne), crossings.end());
    return crossings;
}

}  // namespace

void CRebarPlacing::SubTractTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                                          CTwinVectorArray& result) const {
    const Overlay overlay(*this, first, second, kTolerance);
    const auto hasBothOnOneSide = [&](const CTwinVector& stretch) {
        const CDPoint left = ProbeLeftOf(stretch);
        const bool eitherOnLeft = overlay.InFirst(left) || overlay.InSecond(left);
        const CDPoint probe = eitherOnLeft ? left : ProbeRightOf(stretch);
        return overlay.InFirst(probe) && overlay.InSecond(probe);
    };
    ReplaceElements(result, PickInsideFirst(overlay, true, hasBothOnOneSide));
}

void CRebarPlacing::RelativeTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                                          CTwinVectorArray& result) const {
    const Overlay overlay(*this, first, second, kTolerance);
    const auto partsThem = [&](const CTwinVector& stretch) {
        const CDPoint left = ProbeLeftOf(stretch);
        return overlay.InFirst(left) != overlay.InSecond(left);
    };
    ReplaceElements(result, PickInsideFirst(overlay, false, partsThem));
}

void CRebarPlacing::UnionTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                                       CTwinVectorArray& result) const {
    if (AreSameArea(first, second)) return ReplaceElements(result, first);

    const Overlay overlay(*this, first, second, m_dCorrectLevelOfDouble);
    CTwinVectorArray shared = overlay.Shared();
    shared.RemoveIf([&](const CTwinVector& stretch) {
        return overlay.InFirst(ProbeLeftOf(stretch)) == overlay.InSecond(ProbeRightOf(stretch));
    });
    CTwinVectorArray boundary = overlay.Unshared(false, false);
    boundary.AddAll(shared);
    RemoveMeanlessTwinVector(boundary);
    SnapEnds(boundary, m_dCorrectLevelOfDouble);
    ReplaceElements(result, std::move(boundary));
}

void CRebarPlacing::SubtractLineAndTvArr(const CTwinVectorArray& area, CTwinVector line,
                                         CTwinVectorArray& result, BOOL keepRight) const {
    const PreparedArea prepared(area);
    const auto isInside = [&](CDPoint point) {
        return prepared.Locate(point) == Location::kInside;
    };
    ReplaceElements(result, area);
    if (isInside(line.m_v1) || isInside(line.m_v2)) return;
    TrimTvArrayByLine(result, line.m_v1, line.m_v2, keepRight);

    const CDPoint left = Direction(line.m_v1, line.m_v2).Rotate90();
    const auto isOnLine = [&](CDPoint point) {
        return AlmostEqual(left.GetDot(point - line.m_v1), 0, kSameCutTolerance);
    };
    const auto liesAlongLine = [&](const CTwinVector& edge) {
        return !left.IsZero() && IsStraight(edge) && isOnLine(edge.m_v1) && isOnLine(edge.m_v2);
    };
    const auto boundsKeptSide = [&](const CTwinVector& stretch) {
        return isInside(stretch.GetXyMid() + (keepRight ? -left : left) * kProbeDistance);
    };
    result.RemoveIf(
        [&](const CTwinVector& edge) { return liesAlongLine(edge) && !boundsKeptSide(edge); });

    const std::vector<CDPoint> crossings = CrossingsAlong(line, prepared);
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const CTwinVector closer = Segment(crossings[i - 1], crossings[i]);
        const CDPoint middle = closer.GetXyMid();
        const bool isEdgeAlready = std::ranges::any_of(result, [&](const CTwinVector& edge) {
            return liesAlongLine(edge) && LiesBetween(middle, edge.m_v1, edge.m_v2);
        });
        if (!isEdgeAlready && boundsKeptSide(closer)) result.Add(closer);
    }
}
