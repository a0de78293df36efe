#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/approach_slab/slab_lines.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/rounding.h"
#include "underspan/outline/element.h"
#include "underspan/placement/bar_clipper.h"
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/outline_clipper.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::approach_slab;
namespace names = underspan::aps_names;

namespace {

constexpr long kUpperLayer = 0;
constexpr long kLowerLayer = 1;

/// A remainder of a row below this is too short an end gap: it takes one spacing more.
constexpr double kShortestEndGap = 200;
/// A remainder that exceeds a spacing by more than this gives spacings back to the row.
constexpr double kEndGapSurplus = 100;
/// The raw main bar lines are this many slab lengths long, and the raw distribution bar lines
/// this long, so that one clip by the zone gives their ends.
constexpr double kMainLineSlabLengths = 10;
constexpr double kSupLineLength = 600000;

long LayerOf(BOOL bUpper) { return bUpper ? kUpperLayer : kLowerLayer; }

/// How a piece is cut from the element it lies on.
using PieceCut = void (*)(CTwinVector& piece, CDPoint from, CDPoint to);

/// Widens a remainder that lies between 0 and `kShortestEndGap` by one spacing.
void WidenShortRemainder(SpacingFit& fit, double spacing) {
    if (ClearlyGreater(fit.remainder, 0) && ClearlyLess(fit.remainder, kShortestEndGap)) {
        fit.remainder += spacing;
        fit.count -= 1;
    }
}

/// (count, spacing) groups as the placement engine reads them.
CDPointArray Groups(std::initializer_list<std::pair<long, double>> groups) {
    CDPointArray out;
    for (const auto& [count, spacing] : groups) out.Add(CDPoint(count, spacing));
    return out;
}

/// Positions after each step of the groups, from the row's start, as
/// `CRebarPlacing::GetXyDivideLine` lays them. A row may hold a great many, so they are kept as
/// plain points.
using Positions = std::vector<CDPoint>;
void DivideRow(Positions& positions, const CTwinVector& row, const CDPointArray& groups) {
    positions.clear();
    LayGroups(positions, row.m_v1, row.m_v2, groups, BarShift(), true, false);
}

/// `CRebarPlacing::MoveRebar` on plain points.
void MoveAll(Positions& positions, CDPoint offset) {
    for (CDPoint& position : positions) position += offset;
}

/// The front view's cover line of the layer, running toward rising y in both layers.
CTwinVector FrontRow(CApsApp& slab, BOOL bUpper) {
    CTwinVectorArray front;
    slab.GetTvRebarFrontOut(front);
    if (bUpper) return ElementOrDefault(front, names::TopFace());
    CTwinVector row = ElementOrDefault(front, names::BottomFace());
    Swap(row.m_v1, row.m_v2);
    return row;
}

/// How far the main bars stand off their cover line: toward the layer's own face of the front
/// view, (-22.5, 0) above and (22.5, 0) below in the normal frame.
CDPoint FrontStandOff(const CApsApp& slab, BOOL bUpper) {
    const double sign = (bUpper != 0) == (slab.m_bStt != 0) ? 1 : -1;
    return slab.m_xyDir * (sign * kBarOffset);
}

/// How far the distribution bars stand into the slab from their cover line in the side view.
CDPoint SideStandOff(BOOL bUpper) { return {0, bUpper ? -kBarOffset : kBarOffset}; }

/// Where the side view's far-end face lands in plan, with the far end's direction `across`: the
/// far end's left corner on the plan cover outline `cover` or, when the far end is narrower on
/// the left, where the line along the slab through the left side's start meets the far end's
/// line. The side view's x becomes the plan's.
CDPoint SideAnchor(CApsApp& slab, const CTwinVectorArray& cover, CDPoint across) {
    const CTwinVector leftSide = ElementOrDefault(cover, names::LeftSide());
    CDPoint anchor;
    GetXyMatchLineAndLine(leftSide.m_v2, across, leftSide.m_v1, slab.m_xyDir, anchor);
    if (!slab.IsMoreSmallEndThanOrg(TRUE)) anchor = leftSide.m_v2;
    return anchor;
}

/// The far end's direction on the plan cover outline `cover`, from the slab's left to its right;
/// (0, 0) without a far end. Where the covers shrink the far end to a point (0.001 long or
/// less), as on a slab that narrows toward it, the point has no direction of its own, and the
/// concrete far end's is taken, to which the cover's runs parallel wherever it has a length: the
/// distribution bars still run across the slab, rather than shrinking to points themselves.
CDPoint AcrossSlab(const CApsApp& slab, const CTwinVectorArray& cover) {
    const auto end = FindElement(cover, names::EndEdge());
    if (!end) return CDPoint();
    if (LengthOf(end) > kChainTolerance) return end->GetXyDir(FALSE);
    return ElementOrDefault(slab.m_tvArrPlan, names::EndEdge()).GetXyDir(FALSE);
}

/// The side view's upper cover line from the far-end face toward the start face. The side view
/// is measured at the base line's ends; an arc base line that bulges away from the slab runs
/// farther along it between them. The row then reaches the line parallel to the far end through
/// the cover arc's farthest point, so that the bars reach the ground between, and the last of
/// its positions is the cover arc itself. Where the arc runs within a few degrees of the slab at
/// an end, its cover along the slab there may be longer than the slab beside it, and the side
/// view's cover outline runs inside out: the row still runs from the far-end face back along the
/// slab, as far as the cover arc reaches.
CTwinVector SideRow(CApsApp& slab, const CTwinVectorArray& sideCover,
                    const CTwinVectorArray& planCover) {
    CTwinVector row;
    row.m_v1 = ElementOrDefault(sideCover, names::EndFace()).GetXyTop();
    row.m_v2 = ElementOrDefault(sideCover, names::StartFace()).GetXyTop();
    const auto coverArc = FindElement(planCover, names::BaseLine());
    if (!coverArc || !IsArc(*coverArc) || !(RadiusOf(*coverArc) > 0)) return row;

    // A row position t from the far-end face stands in plan at anchor + t along the row, its bar
    // parallel to the far end: the bar through a point p stands at
    // t = cross(across, p - anchor) / cross(across, along).
    const CDPoint across = AcrossSlab(slab, planCover);
    const CDPoint along(slab.m_bStt ? 1 : -1, 0);
    const double step = across.GetCrossProduct(along);
    if (!std::isfinite(step) || step == 0) return row;
    const CDPoint toward = CDPoint(-across.y, across.x) * (1 / step);
    const double farthest =
        ReachAlong(*coverArc, toward) - toward.GetDot(SideAnchor(slab, planCover, across));
    if (std::isfinite(farthest) && farthest > along.GetDot(EndOf(row) - StartOf(row))) {
        row.m_v2 = StartOf(row) + along * farthest;
    }
    return row;
}

/// The front view's edge positions are not used in plan.
void DropMainEdgePositions(Positions& positions) {
    if (!positions.empty()) positions.erase(positions.begin());
    if (!positions.empty()) positions.pop_back();
}

/// The far end's bar is its edge line itself, and the start end's is dropped.
void DropSupEdgePositions(Positions& positions) {
    if (!positions.empty()) positions.erase(positions.begin());
    if (positions.size() > 1) positions.pop_back();
}

/// How far along `along` the zone reaches, as a dot product: an arc may bulge beyond its ends by
/// at most half its chord.
double FarthestAlong(const CTwinVectorArray& zone, CDPoint along) {
    double farthest = -std::numeric_limits<double>::infinity();
    for (const CTwinVector& element : zone) {
        const double bulge = IsArc(element) ? Distance(StartOf(element), EndOf(element)) / 2 : 0;
        for (const CDPoint end : {StartOf(element), EndOf(element)}) {
            farthest = std::max(farthest, along.GetDot(end) + bulge);
        }
    }
    return farthest;
}

/// How far past the zone's farthest point a main bar line is drawn at least.
constexpr double kPastZoneEnd = 1000;

/// Which positions have lines along a direction that can reach a zone: a line that passes the
/// zone by more than `kClearOfZone` has nothing to keep in it but what the clip holds as on an
/// edge. Beside a long edge that runs along the line the clip holds a line up to some 2.5
/// millionths of the edge's length off it, a bar that lies in the zone beyond, which lays it too;
/// leaving such lines out before the clip keeps every bar inside its own zone, laid once, and
/// saves building and cutting them. With `acrossArcs` clear a zone with an arc, and along no
/// direction any zone, is reached by every position.
class ZoneReach {
public:
    ZoneReach(CDPoint direction, const CTwinVectorArray& zone, bool acrossArcs)
        : m_across(direction.Unit().Rotate90()) {
        if (m_across.IsZero()) return;
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const CTwinVector& element : zone) {
            if (!acrossArcs && !IsStraight(element)) return;
            // On a straight element both are its ends' extremes across.
            low = std::min(low, -ReachAlong(element, -m_across));
            high = std::max(high, ReachAlong(element, m_across));
        }
        m_span = Span{low, high};
    }

    bool Reaches(CDPoint position) const {
        if (!m_span) return true;
        const double at = m_across.GetDot(position);
        return !(at < m_span->low - kClearOfZone || at > m_span->high + kClearOfZone);
    }

private:
    /// As far off its edge as a bar on it may lie (`LiesAlong`).
    static constexpr double kClearOfZone = kTolerance;
    /// The zone's extent across the lines.
    struct Span {
        double low;
        double high;
    };
    CDPoint m_across;
    std::optional<Span> m_span;
};

/// Which distribution lines lie on the cut line `cut` or beyond it, toward the far end along
/// `towardFarEnd`: the zone beyond the cut line lays them, and the zone before it keeps none of
/// their pieces. Beside so long an edge the clip holds a line up to some 2.5 millionths of the
/// edge's length off it as on it, and a piece that passes the cut line's end lies along no part
/// of it, so the zone before would lay a bar of the zone beyond as well. Lines along the cut
/// line within the tolerance lie on it. Only lines parallel to the cut line are told: a line
/// across it lies on both sides, and each zone keeps its own piece.
class BeyondCutLine {
public:
    BeyondCutLine(const CTwinVector& cut, CDPoint lines, CDPoint towardFarEnd)
        : m_from(StartOf(cut)), m_along(Direction(StartOf(cut), EndOf(cut))) {
        if (m_along.IsZero() || !CRebarPlacing::IsParallel(lines, m_along, kParallelDegrees)) {
            m_along = CDPoint();
            return;
        }
        // The side is the slab's own: the zone beyond may have no breadth, as where the far end
        // runs through a corner of the base line, and the zone before may bulge past the cut
        // line where an arc base line does.
        const CDPoint square = m_along.Rotate90();
        m_before = square.GetDot(towardFarEnd) > 0 ? -square : square;
    }

    /// Whether the line through `position`, parallel to the cut line, lies on it or beyond it.
    bool Holds(CDPoint position) const {
        if (m_along.IsZero()) return false;
        return !(m_before.GetDot(position - m_from) > kTolerance);
    }

private:
    CDPoint m_from;
    CDPoint m_along;
    /// Square to the cut line, toward the zone before it.
    CDPoint m_before;
};

/// Names the lines by their numbers, from `first`, in decimal.
void NameLines(CTwinVectorArray& lines, long first) {
    for (long i = 0; i < lines.GetSize(); ++i) {
        lines[i].m_strInfo = CString(std::string_view(std::to_string(first + i)));
    }
}

/// The main bar positions along the front view's cover line `row` of the layer.
void LayFrontMain(const CApsApp& slab, const CTwinVector& row, BOOL bUpper, Positions& positions) {
    const long layer = LayerOf(bUpper);
    const double spacing = slab.m_dCTCMain[layer];
    if (!IsUsableSpacing(spacing)) return;
    const double other = slab.m_dCTCMain[1 - layer];
    // The sparser layer divides the row; the denser one then fits its spacing into that span.
    const double coarse = IsUsableSpacing(other) && other > spacing ? other : spacing;

    const double length = Round(row.GetLength(FALSE), 0);
    SpacingFit fit = FitSpacings(length, coarse);
    WidenShortRemainder(fit, coarse);

    if (spacing != coarse) {
        const double span = fit.count * coarse;
        const long dense = WholeSpacings(span, spacing);
        if (AlmostEqual(span - dense * spacing, 0)) {
            // Every bar of the sparser layer lies on one of this layer's.
            fit.count = dense;
        } else {
            fit = FitSpacings(length, spacing);
            WidenShortRemainder(fit, spacing);
        }
        if (AtLeast(fit.remainder / 2, spacing + kEndGapSurplus)) {
            fit.remainder -= 2 * spacing;
            fit.count += 2;
        }
    }

    const double endGap = fit.remainder / 2;
    DivideRow(positions, row,
              ClearlyGreater(fit.remainder, 0)
                  ? Groups({{1, endGap}, {fit.count, spacing}, {1, endGap}})
                  : Groups({{fit.count, spacing}}));
    PullRowEndsIn(positions, row);
    MoveAll(positions, FrontStandOff(slab, bUpper));
}

/// The distribution bar positions of the layer along the upper cover line of `sideCover`, the
/// side view's cover outline with the plan's covers, as far as `SideRow` reaches in
/// `planCover`, the plan cover outline.
void LaySideSup(CApsApp& slab, const CTwinVectorArray& sideCover, const CTwinVectorArray& planCover,
                BOOL bUpper, Positions& positions) {
    const long layer = LayerOf(bUpper);
    const double spacing = slab.m_dCTCSup[layer];
    // The lower spacing is also the end gap of both layers.
    const double endGap = slab.m_dCTCSup[kLowerLayer];
    const double upperSpacing = slab.m_dCTCSup[kUpperLayer];
    if (!IsUsableSpacing(spacing) || !std::isfinite(endGap)) return;

    const CTwinVector row = SideRow(slab, sideCover, planCover);
    const double inner = Round(row.GetLength(FALSE), 0) - 2 * endGap;
    SpacingFit fit = FitSpacings(inner, spacing);

    // With a lower spacing of half the upper one, this keeps every upper bar on a lower one.
    if (layer == kLowerLayer && IsUsableSpacing(upperSpacing) &&
        !AlmostEqual(endGap, upperSpacing, 0.1) &&
        2 * WholeSpacings(inner, upperSpacing) != fit.count) {
        fit.remainder += endGap;
        fit.count -= 1;
    }
    if (spacing + kEndGapSurplus < fit.remainder) {
        const long added = layer == kUpperLayer ? 1 : 2;
        fit.remainder -= added * spacing;
        fit.count += added;
    }

    const double endStep = fit.remainder / 2 + endGap;
    DivideRow(positions, row, Groups({{1, endStep}, {fit.count, spacing}, {1, endStep}}));
    PullRowEndsIn(positions, row);
    if (layer == kLowerLayer) {
        const double lowerCoverLine = slab.m_dCoverUpper + slab.m_dCoverLower - slab.m_dThick;
        MoveAll(positions, CDPoint(0, lowerCoverLine));
    }
    MoveAll(positions, SideStandOff(bUpper));
}

/// Whether a piece cut from a bar line is kept as a bar: longer than `kShortestBar`, and not
/// along `leave`, the edge of the zone beside it, when there is one.
bool IsKeptBar(const CTwinVector& piece, const std::optional<CTwinVector>& leave) {
    return piece.GetLength(FALSE) > kShortestBar && !(leave && LiesAlong(piece, *leave));
}

/// Holds a layer's plan bars as they are laid, for the plan's callers: each a copy of the element
/// it is cut from, cut down by `cut` (`ShrinkTo` or `ShrinkToChord`). A piece of no length
/// (`kShortestBar`) is no bar, and one that lies along the edge given to `Leave` belongs to the
/// zone beside it: neither is kept.
class BarArray {
public:
    explicit BarArray(CTwinVectorArray& bars) : m_bars(bars) { m_bars.RemoveAll(); }

    int Count() const { return m_bars.GetSize(); }
    void Leave(std::optional<CTwinVector> edge) { m_leave = std::move(edge); }
    void Add(const CTwinVector& element, CDPoint from, CDPoint to, PieceCut cut) {
        CTwinVector& piece = m_bars[m_bars.Add(element)];
        cut(piece, from, to);
        if (!IsKeptBar(piece, m_leave)) m_bars.RemoveAt(m_bars.GetUpperBound());
    }
    /// Names the bars "first", "first + 1", ...
    void Finish(long first) { NameLines(m_bars, first); }

private:
    CTwinVectorArray& m_bars;
    std::optional<CTwinVector> m_leave;
};

/// Measures a layer's plan bars as they are laid, as `BarArray` would hold them, and keeps only
/// what a schedule reads: their number and their extreme lengths.
class BarMeasure {
public:
    int Count() const { return static_cast<int>(m_lengths.count); }
    void Leave(std::optional<CTwinVector> edge) { m_leave = std::move(edge); }
    void Add(const CTwinVector& element, CDPoint from, CDPoint to, PieceCut cut) {
        // Cutting, the edge test and the length read the ends and the skew alone, so the texts
        // and the rest of the element need no copy.
        m_piece.m_v1 = element.m_v1;
        m_piece.m_v2 = element.m_v2;
        m_piece.m_bSkew = element.m_bSkew;
        m_piece.m_dSkewAngle = element.m_dSkewAngle;
        cut(m_piece, from, to);
        if (!IsKeptBar(m_piece, m_leave)) return;
        m_lengths.Take(m_piece.GetLength(FALSE));
    }
    void Finish(long) {}
    const BarLengths& Lengths() const { return m_lengths; }

private:
    CTwinVector m_piece;
    std::optional<CTwinVector> m_leave;
    BarLengths m_lengths;
};

/// Lays the layer's main bars into `bars` until it holds `most`; FALSE for zones 3 and 4 and an
/// empty zone.
template <class Bars>
int LayMain(CApsApp& slab, Bars& bars, long nIdxArea, BOOL bUpper, int most) {
    if (nIdxArea == 3 || nIdxArea == 4) return FALSE;
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    CTwinVectorArray zone;
    BuildBarZone(slab, cover, nIdxArea, zone);
    if (zone.GetSize() == 0) return FALSE;

    // Each front-view position keeps its y and becomes a line from the far end across the slab.
    const CTwinVector row = FrontRow(slab, bUpper);
    Positions positions;
    LayFrontMain(slab, row, bUpper, positions);
    MoveAll(positions, -FrontStandOff(slab, bUpper));
    DropMainEdgePositions(positions);

    const CTwinVector end = ElementOrDefault(cover, names::EndEdge());
    double farX = slab.m_bStt ? std::min(end.m_v1.x, end.m_v2.x) : std::max(end.m_v1.x, end.m_v2.x);
    // A side that runs back from the base line toward the far end, as beside a base line that
    // runs nearly along the slab, leaves the zone reaching beyond the far end: the lines then
    // start beyond the zone, or they would stop short of it.
    const CDPoint forward(slab.m_bStt ? -1 : 1, 0);
    double zoneReach = -std::numeric_limits<double>::infinity();
    for (const CTwinVector& element : zone) {
        zoneReach = std::max(zoneReach, ReachAlong(element, forward));
    }
    const double zoneFarX = forward.x * zoneReach;
    if (slab.m_bStt ? zoneFarX < farX - kChainTolerance : zoneFarX > farX + kChainTolerance) {
        farX = zoneFarX;
    }
    MoveAll(positions, CDPoint(farX - row.m_v2.x, 0));
    // Main bars run along the zone's side edges, which may be long.
    const ZoneReach reach(slab.m_xyDir, zone, true);

    // Sides that run along the slab are main bars too: the left one first at the start abutment.
    // A side that the covers shrink to a point, where the base line's cover meets the far end's,
    // is no bar.
    std::optional<CTwinVector> first;
    std::optional<CTwinVector> last;
    const auto isEdgeBar = [&](const CTwinVector& side) {
        return side.GetLength(FALSE) > kChainTolerance &&
               RunsAlong(side.GetXyDir(FALSE), slab.m_xyDir);
    };
    if (auto left = FindElement(cover, names::LeftSide())) {
        Swap(left->m_v1, left->m_v2);
        if (isEdgeBar(*left)) (slab.m_bStt ? first : last) = *left;
    }
    if (const auto right = FindElement(cover, names::RightSide())) {
        if (isEdgeBar(*right)) (slab.m_bStt ? last : first) = *right;
    }
    // A bar on the edge between the strip and a zone beside it is the strip's.
    if (nIdxArea == 1 || nIdxArea == 2) {
        const bool leftSideZone = (nIdxArea == 1) == (slab.m_bStt != 0);
        bars.Leave(
            FindElement(zone, leftSideZone ? zone_names::RightEdge() : zone_names::LeftEdge()));
    }

    // Each bar is clipped to the zone as it is laid, so that only the pieces kept are held.
    CVectorArray area;
    zone.GetToVectorArray(area);
    BarClipper clipper(area, true, true);
    const CDPoint along = -slab.m_xyDir;
    // A bar line starts at the far end's farthest point. On an end edge that leans off square by
    // less than the clip's reach along so long an edge, the clip keeps such a start where it
    // lies, which may be up to half a millimetre beyond the end's cover line: it then starts on
    // that line.
    const auto onEndCover = [&](CDPoint start, CDPoint finish) {
        if (!IsStraight(end)) return start;
        const auto onLine = FiniteLinesMeet(start, along, StartOf(end), end.GetXyDir(FALSE));
        const bool beyond = onLine && along.GetDot(*onLine - start) > kChainTolerance &&
                            along.GetDot(finish - *onLine) > 0;
        return beyond ? *onLine : start;
    };
    const auto add = [&](const CTwinVector& element) {
        const std::vector<CDPoint>& ends = clipper.KeptEndsOf(element);
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            const CDPoint from =
                ends[i] == StartOf(element) ? onEndCover(ends[i], ends[i + 1]) : ends[i];
            bars.Add(element, from, ends[i + 1], ShrinkToChord);
        }
    };
    const auto wantsMore = [&] { return bars.Count() < most; };
    if (first) add(*first);
    const double slabLengths =
        kMainLineSlabLengths * (slab.m_dLenHor1 + slab.m_dLenSlope + slab.m_dLenHor2);
    const double zoneEnd = FarthestAlong(zone, along);
    CTwinVector bar = Segment({}, {});
    for (const CDPoint& position : positions) {
        if (!wantsMore()) break;
        if (!reach.Reaches(position)) continue;
        // Ten slab lengths fall short of a base line that runs farther along a wide slab skewed
        // far from square: the line then reaches past the zone's farthest point.
        const double toZoneEnd = zoneEnd - along.GetDot(position);
        const double barLength = toZoneEnd > slabLengths ? toZoneEnd + kPastZoneEnd : slabLengths;
        bar.SetFromPoint(position, position + along * barLength);
        add(bar);
    }
    if (last && wantsMore()) add(*last);
    bars.Finish(0);
    return TRUE;
}

/// Lays the layer's distribution bars into `bars` until it holds `most`; FALSE for an empty
/// zone.
template <class Bars>
int LaySup(CApsApp& slab, Bars& bars, long nIdxArea, BOOL bUpper, int most) {
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    CTwinVectorArray zone;
    BuildBarZone(slab, cover, nIdxArea, zone);
    if (zone.GetSize() == 0) return FALSE;

    CTwinVectorArray sideCover;
    slab.GetTvRebarSideOut(sideCover, TRUE);
    Positions positions;
    LaySideSup(slab, sideCover, cover, bUpper, positions);
    const CTwinVector farFace = ElementOrDefault(sideCover, names::EndFace());
    const CDPoint reference = bUpper ? farFace.m_v1 : farFace.m_v2;

    const auto end = FindElement(cover, names::EndEdge());
    const CDPoint across = AcrossSlab(slab, cover);
    MoveAll(positions, SideAnchor(slab, cover, across) - reference);
    MoveAll(positions, -SideStandOff(bUpper));
    DropSupEdgePositions(positions);
    // Every line is moved back by one offset, taken from the first line that reaches the zone,
    // whose direction rounds a little differently from line to line: leaving out distribution
    // lines that miss a zone with an arc would change the last bits of the others, so those
    // zones keep every line.
    const ZoneReach reach(across, zone, false);

    // The zone is re-chained here, but keeps its element names. Each bar is clipped to it as it
    // is laid, so that only the pieces kept are held.
    OutlineClipper clipper(nullptr, zone);
    // A bar on the cut line is one of distribution bars 1. Lines on it or beyond it are left out
    // after `back` is taken, so that the others keep their bits.
    std::optional<BeyondCutLine> beyondCut;
    if (nIdxArea == 4) {
        const auto cut = FindElement(zone, zone_names::BeforeCutLine());
        bars.Leave(cut);
        if (cut) beyondCut.emplace(*cut, across, slab.m_xyDir);
    }
    // The cut line runs straight across the slab, and an arc base line that bulges toward the
    // far end may cross it: there the zones reach beyond the arc, and the bars are kept inside
    // the whole cover outline as well.
    CTwinVectorArray coverArea;
    std::optional<OutlineClipper> coverClipper;
    if (IsArc(ElementOrDefault(cover, names::BaseLine()))) {
        coverArea = cover;
        coverClipper.emplace(nullptr, coverArea);
    }
    const auto add = [&](const CTwinVector& element) {
        for (const KeptStretch& stretch : clipper.KeptOf(element)) {
            if (!coverClipper) {
                bars.Add(element, stretch.from, stretch.to, ShrinkTo);
                continue;
            }
            CTwinVector inZone = element;
            ShrinkTo(inZone, stretch.from, stretch.to);
            for (const KeptStretch& inCover : coverClipper->KeptOf(inZone)) {
                bars.Add(element, inCover.from, inCover.to, ShrinkTo);
            }
        }
    };
    const auto wantsMore = [&] { return bars.Count() < most; };
    // A far end that the covers shrink to a point is no bar.
    if (end && LengthOf(end) > kChainTolerance) add(*end);
    // Each raw line is centred on its position: it is moved back by half its length against its
    // own direction, as the first line measures it. One straight element serves every raw line
    // in turn.
    std::optional<CDPoint> back;
    CTwinVector raw = Segment({}, {});
    for (const CDPoint& position : positions) {
        if (!wantsMore()) break;
        if (!reach.Reaches(position)) continue;
        raw.SetFromPoint(position, position + across * kSupLineLength);
        if (!back) back = raw.GetXyDir(TRUE) * (kSupLineLength / 2);
        raw.SetFromPoint(StartOf(raw) + *back, EndOf(raw) + *back);
        if (beyondCut && beyondCut->Holds(position)) continue;
        add(raw);
    }
    if (auto base = FindElement(cover, names::BaseLine()); base && wantsMore()) {
        // Turned round over the same ground: an arc keeps its codes at the right ends, and so
        // its curve and its length.
        if (IsArc(*base)) {
            ReverseElement(*base);
        } else {
            Swap(base->m_v1, base->m_v2);
        }
        // A base line as long as the far end, without haunches, is a bar of this kind; any other
        // is edge bar 1, an arc as long as its curve.
        const bool plain = AlmostEqual(LengthOf(end), base->GetLength(FALSE)) &&
                           AlmostEqual(LengthOf(FindElement(cover, names::LeftHaunch())), 0) &&
                           AlmostEqual(LengthOf(FindElement(cover, names::RightHaunch())), 0);
        if (plain) add(*base);
    }
    bars.Finish(1);
    return TRUE;
}

}  // namespace

namespace underspan::approach_slab {

int LayPlanMain(CApsApp& slab, CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper, int most) {
    BarArray bars(tvArr);
    return LayMain(slab, bars, nIdxArea, bUpper, most);
}

int LayPlanSup(CApsApp& slab, CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper, int most) {
    BarArray bars(tvArr);
    return LaySup(slab, bars, nIdxArea, bUpper, most);
}

BarLengths MeasurePlanMain(CApsApp& slab, long nIdxArea, BOOL bUpper) {
    BarMeasure bars;
    LayMain(slab, bars, nIdxArea, bUpper, kAllBars);
    return bars.Lengths();
}

BarLengths MeasurePlanSup(CApsApp& slab, long nIdxArea, BOOL bUpper) {
    BarMeasure bars;
    LaySup(slab, bars, nIdxArea, bUpper, kAllBars);
    return bars.Lengths();
}

}  // namespace underspan::approach_slab

void CApsApp::GetXyRebarFrontMain(CDPointArray& xyArr, BOOL bUpper) {
    Positions positions;
    LayFrontMain(*this, FrontRow(*this, bUpper), bUpper, positions);
    xyArr.RemoveAll();
    xyArr.AddAll(positions);
}

int CApsApp::GetTvRebarPlanMain(CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper) {
    return LayPlanMain(*this, tvArr, nIdxArea, bUpper, kAllBars);
}

void CApsApp::GetXyRebarSideSup(CDPointArray& xyArr, BOOL bUpper) {
    CTwinVectorArray sideCover;
    GetTvRebarSideOut(sideCover, TRUE);
    xyArr.RemoveAll();
    // The plan's rows are laid from the same positions, over the ground the plan has.
    if (IsSideCoverInsideOut(sideCover, m_bStt)) return;
    CTwinVectorArray planCover;
    GetTvRebarPlanOut(planCover);
    Positions positions;
    LaySideSup(*this, sideCover, planCover, bUpper, positions);
    xyArr.AddAll(positions);
}

int CApsApp::GetTvRebarPlanSup(CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper) {
    return LayPlanSup(*this, tvArr, nIdxArea, bUpper, kAllBars);
}
