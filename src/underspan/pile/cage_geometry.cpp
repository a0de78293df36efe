// Where the main bars, hoops and cross ties of a cast-in-place pile lie.
#include <optional>
#include <vector>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/step_count.h"
#include "underspan/geometry/work_limits.h"
#include "underspan/outline/element.h"
#include "underspan/pile/cage.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_rules.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr CDPoint kRight(1, 0);
constexpr CDPoint kUp(0, 1);
constexpr CDPoint kDown(0, -1);

/// The stretches of a cage from the top down, in the order of their names.
enum Stretch { kAnchorage, kFootingBottom, kZone1, kZone2, kZone3 };

const CString& NameOf(Stretch stretch) {
    return *std::array{&"정착부"_kr, &"말뚝상단"_kr, &"구간1"_kr, &"구간2"_kr,
                       &"구간3"_kr}[stretch];
}

/// One level of hoops or of cross ties.
struct Level {
    /// Below the footing's bottom; negative inside the footing.
    double depth;
    Stretch stretch;
};

/// The stored spacings of zones 1 to 3.
std::array<double, 3> StoredSpacings(const CExPileDataRebar& cage, long kind, bool hoops) {
    const auto& hoop = cage.m_dHoop;
    const auto& tie = cage.m_dCrossTie;
    if (!hoops) return {tie[kTieSpacing1], tie[kTieSpacing2], tie[kTieSpacing3]};
    return {hoop[kHoopSpacing1][kind], hoop[kHoopSpacing2][kind], hoop[kHoopSpacing3][kind]};
}

/// A spacing of 0 or less takes the zone's usual one. Any other, NaN included, stays as it was
/// stored, for `IsUsableSpacing` to judge: a spacing of no number lays no levels.
double StoredOr(double value, double fallback) { return value <= 0 ? fallback : value; }

/// Hands `visit` each level of the cage: first those of the anchorage, from the footing's bottom
/// up, then the others from the top down. Zones 1 and 2 each end on their first level at or below
/// their end. A spacing that cannot lay a level (see `IsUsableSpacing`) ends the cage where its
/// stretch would begin. False, with no more levels handed over, once the cage proves to hold more
/// than `kMaxPositions`: it then holds none.
template <class Visit>
bool WalkLevels(const CExPileData& pile, long kind, bool hoops, Visit&& visit) {
    constexpr double kClearOfBarEnds = 100;
    const CExPileDataRebar& cage = *pile.m_pRebar;
    const auto stored = StoredSpacings(cage, kind, hoops);
    const double spacing1 = StoredOr(stored[0], kCloseSpacing);
    const double spacing2 = StoredOr(stored[1], kMiddleSpacing);
    const double spacing3 = StoredOr(stored[2], kWideSpacing);
    const double endOfZone1 = cage.m_dHoop[kHoopZone1][kind];
    const double endOfZone2 = endOfZone1 + cage.m_dHoop[kHoopZone2][kind];
    const double lowest = CageDepth(pile);

    long walked = 0;
    const auto take = [&](Level level) {
        CountSteps();
        if (++walked > kMaxPositions) return false;
        visit(level);
        return true;
    };
    if (!IsUsableSpacing(spacing1)) return true;
    for (double height = spacing1; height < cage.m_dZoneTop - kClearOfBarEnds; height += spacing1) {
        if (!take({-height, kAnchorage})) return false;
    }

    double depth = -spacing1;
    // A later zone starts deep down, where a tiny spacing no longer moves the depth and would lay
    // one level for ever. Such a step ends the cage, as a step past its foot does.
    const auto stepDown = [&](double spacing) {
        const double next = depth + spacing;
        if (next == depth || next > lowest) return false;
        depth = next;
        return true;
    };
    while (depth < endOfZone1) {
        if (!stepDown(spacing1)) return true;
        if (!take({depth, depth == 0 ? kFootingBottom : kZone1})) return false;
    }
    if (depth < endOfZone2 && !IsUsableSpacing(spacing2)) return true;
    while (depth < endOfZone2) {
        if (!stepDown(spacing2)) return true;
        if (!take({depth, kZone2})) return false;
    }
    if (!IsUsableSpacing(spacing3)) return true;
    while (depth + spacing3 < lowest && stepDown(spacing3)) {
        if (!take({depth, kZone3})) return false;
    }
    return true;
}

/// The levels that a cage holds, from the top down, or none past `kMaxPositions`.
std::vector<Level> LayLevels(const CExPileData& pile, long kind, bool hoops) {
    std::vector<Level> levels;
    // Counted first, so that a cage past the limit takes no memory for its levels.
    if (!WalkLevels(pile, kind, hoops, [](Level) {})) return levels;
    WalkLevels(pile, kind, hoops, [&](Level level) { levels.push_back(level); });
    // The anchorage's levels come first, from the bottom up; the cage runs from the top down.
    const auto anchorage = std::ranges::find_if(
        levels, [](const Level& level) { return level.stretch != kAnchorage; });
    std::reverse(levels.begin(), anchorage);
    return levels;
}

/// How many of a cage's levels `counts`, walked without keeping them: none past `kMaxPositions`.
std::size_t CountLevels(const CExPileData& pile, long kind, bool hoops, auto counts) {
    std::size_t counted = 0;
    const bool withinLimit = WalkLevels(pile, kind, hoops, [&](const Level& level) {
        if (counts(level)) ++counted;
    });
    return withinLimit ? counted : 0;
}

/// Ties in one direction, side by side across the cage.
struct ParallelTies {
    CDPoint along;
    CDPoint across;
    double first;
    double further;
    double spacing;
};

/// A position that misses or only touches the circle gets no tie. Further ties at a spacing too
/// small to lay bars apart, or more positions than `kMaxPositions`, give none at all.
void AddChords(CTwinVectorArray& ties, const ParallelTies& set, double radius) {
    const long further = std::max(WholeCount(std::ceil(set.further)), 0L);
    if (further > 0 && !IsUsableSpacing(std::abs(set.spacing))) return;
    if (further >= kMaxPositions) return;
    double position = set.first;
    for (long i = -1; i < further; ++i, position += set.spacing) {
        CDPoint from, to;
        if (GetXyMatchLineAndCircle(set.across * position, set.along, {}, radius, from, to) == 2) {
            ties.Add(Segment(from, to));
        }
    }
}

/// Removes each height within `within` of one kept before it, as `CRebarPlacing::RemoveSamePoint`
/// does in order. Levels run down the cage, so where every height is a number and none rises, the
/// last height kept is the nearest of those kept, and the only one to compare with: a long cage
/// then takes one comparison for each level. Any other heights take the general search.
void RemoveRepeatedLevels(CDPointArray& heights, double within) {
    const bool finite = std::ranges::all_of(
        heights, [](double y) { return std::isfinite(y); }, &CDPoint::y);
    if (!finite || !std::ranges::is_sorted(heights, std::ranges::greater(), &CDPoint::y)) {
        return CRebarPlacing::RemoveSamePoint(heights, TRUE, within, kKeepOrder, TRUE);
    }
    std::optional<CDPoint> lastKept;
    heights.RemoveIf([&](CDPoint height) {
        CountSteps();
        if (lastKept && AlmostEqual(*lastKept, height, within)) return true;
        lastKept = height;
        return false;
    });
}

long MainBarCount(const CExPileData& pile, long tier) {
    if (!IsIndexBelow(tier, TierCount(pile))) return 0;
    return WholeCount(pile.m_pRebar->m_dMainTier[kTierBarCount][tier]);
}

}  // namespace

void CExPileApp::GetXyRebarPlanMain(CDPointArray& centres, long tier) const {
    centres.RemoveAll();
    const long count = MainBarCount(*this, tier);
    if (count < 1) return;
    CRebarPlacing().GetXyDivideSector(centres, {}, TierRadius(*this, tier), count, 0, 360, FALSE,
                                      FALSE, FALSE);
}

double CExPileApp::GetCtcMainRebar(long tier) const {
    if (MainBarCount(*this, tier) < 1) return 0;
    return kTwoPi * TierRadius(*this, tier) / m_pRebar->m_dMainTier[kTierBarCount][tier];
}

double CExPileApp::GetDiaRebarMain(double level, long tier) const {
    if (!IsIndexBelow(tier, kMaxTiers)) return 0;
    const auto& bars = m_pRebar->m_dMainTier;
    const auto diaInZone = [&](long zone) {
        return zone == 0 ? bars[kTierBarDia][tier] : bars[kZoneBarDia][zone - 1];
    };
    const long zones = std::clamp<long>(m_pRebar->m_nQtyZone, 0, std::size(bars[kZoneLength]));
    double upper = m_pRebar->m_dZoneTop;
    double lower = 0;
    for (long zone = 0; zone < zones; ++zone) {
        lower -= bars[kZoneLength][zone];
        if (lower <= level && level <= upper) return diaInZone(zone);
        upper = lower;
    }
    return diaInZone(zones);
}

void CExPileApp::GetTvRebarFrontMainDetail(CTwinVectorArray& bars) const {
    // Clear of the x axis, so that rounding never decides about the two outermost bars.
    constexpr CDPoint kJustAboveCentre(0, 10);
    CDPointArray centres, feet;
    GetXyRebarPlanMain(centres, 0);
    CRebarPlacing::GetXyAlonePoint(centres, feet, TRUE, kJustAboveCentre, kUpperRight | kUpperLeft,
                                   TRUE);
    CRebarPlacing::MoveRebar(feet, kUp * TierCover(*this));
    // From the foot of the cage to the end of the anchorage in the footing.
    const double length = m_dLength + m_pRebar->m_dZoneTop - TierCover(*this) - kHeadEmbedment;
    CRebarPlacing::MakePointArrayToLineArray(feet, bars, kUp, length, FALSE);
}

void CExPileApp::GetTvRebarPlanCrossTie(CTwinVectorArray& ties, BOOL alongY, BOOL alongX,
                                        double pileScale, double barScale) const {
    constexpr double kReachPastBars = 22.5;
    ties.RemoveAll();
    const auto& tie = m_pRebar->m_dCrossTie;
    if (!(tie[kTiesAlongYOffset] > 0) || pileScale == 0) return;

    const double radius = m_dDia / 2 - (TierCover(*this) - kReachPastBars * barScale / pileScale);
    const double rim = -TierRadius(*this);
    const ParallelTies tiesAlongY{kUp, kRight, rim + tie[kTiesAlongYOffset],
                                  tie[kTiesAlongYFurther], tie[kTiesAlongYSpacing]};
    const ParallelTies tiesAlongX{kRight, kUp, rim + tie[kTiesAlongXOffset],
                                  tie[kTiesAlongXFurther], tie[kTiesAlongXSpacing]};
    if (alongY) AddChords(ties, tiesAlongY, radius);
    if (alongX) AddChords(ties, tiesAlongX, radius);
}

void CExPileApp::GetTvRebarFrontRoundDetail(CTwinVectorArray& hoops) const {
    hoops.RemoveAll();
    if (m_xyArrHyuntaZone.IsEmpty()) return;

    const double radius = TierRadius(*this);
    const auto layFromHead = [&](CDPoint direction, const CDPointArray& zones, long firstNumber) {
        CTwinVectorArray lines;
        CRebarPlacing().GetTvArrayByOffsetArray({-radius, m_dLength}, direction, zones, 2 * radius,
                                                kRight, lines, firstNumber, TRUE);
        hoops.AddFromTvArray(lines);
    };
    CDPointArray belowHead = m_xyArrHyuntaZone;
    belowHead.RemoveAt(0);
    layFromHead(kDown, belowHead, 2);
    layFromHead(kUp, {m_xyArrHyuntaZone[0]}, 1);
}

void CExPileApp::GetTvFrontRoundRebar(CTwinVectorArray& levels, long kind, BOOL hoops) const {
    levels.RemoveAll();
    if (!IsIndexBelow(kind, kHoopKinds)) return;
    const double radius = TierRadius(*this);
    for (const auto& [depth, stretch] : LayLevels(*this, kind, hoops)) {
        const double y = FootingLevel(*this) - depth;
        levels.Add(Segment({-radius, y}, {radius, y}, NameOf(stretch)));
    }
}

double CExPileApp::GetCtcRoundRebar(long kind, BOOL hoops) const {
    constexpr double kSameLevel = 5e-5;
    constexpr long kStepsInY = 1;
    if (!IsIndexBelow(kind, kHoopKinds)) return 0;

    CDPointArray heights, runs;
    for (const Level& level : LayLevels(*this, kind, hoops)) {
        heights.Add({0, FootingLevel(*this) - level.depth});
    }
    const double stored = StoredSpacings(*m_pRebar, kind, hoops).front();
    if (heights.IsEmpty()) return stored;

    RemoveRepeatedLevels(heights, kSameLevel);
    CRebarPlacing::ConvertPointArrayToOffsetInfo(heights, runs, kStepsInY, {});
    return std::abs(runs.IsEmpty() ? stored : std::ranges::max_element(runs, {}, &CDPoint::x)->y);
}

std::size_t underspan::HoopLevelCount(const CExPileData& pile, long kind) {
    if (!IsIndexBelow(kind, kHoopKinds)) return 0;
    return CountLevels(pile, kind, true, [](const Level&) { return true; });
}

long CExPileApp::GetCntCrossTie() const {
    const bool tiesInZone3 = m_pRebar->m_dCrossTie[kTieSpacing3] > 0;
    return static_cast<long>(CountLevels(*this, kOuterHoop, false, [&](const Level& level) {
        return tiesInZone3 || level.stretch != kZone3;
    }));
}
