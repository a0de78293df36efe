/// Loads a stored record from arbitrary bytes. Each load either succeeds or raises the archive
/// exception; a record that loaded is stored again, copied and destroyed, and every pile
/// foundation and approach slab that loaded is also computed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "records.h"
#include "support/worked_slabs.h"
#include "targets.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/pile/cage.h"

namespace underspan::fuzz {
namespace {

/// A record is computed unless its counts, or its lengths over its spacings, ask for more than
/// this many bars, piles or levels: such a record asks for that work itself. Its geometry is not
/// judged; a degenerate direction, crossing lines, NaN and zero lengths are the library's to
/// answer.
constexpr double kMostAsked = 1e6;

/// Whether the count, or a sum or product of counts, asks for more. NaN asks for nothing.
bool TooMany(double count) { return count > kMostAsked; }

/// How many bars or levels `length` asks for, laid out every `spacing`. A spacing that is not
/// positive lays nothing, and a NaN length asks for nothing, so that it hides no other term.
double Asked(double length, double spacing) {
    if (!(spacing > 0) || std::isnan(length)) return 0;
    const double asked = std::abs(length) / spacing;
    // An infinite length over an infinite spacing is no number either.
    return std::isnan(asked) ? 0 : asked;
}

/// The counts that ask for something: a negative or NaN count asks for nothing.
double SumOf(const auto& counts) {
    double sum = 0;
    for (const double count : counts) {
        if (count > 0) sum += count;
    }
    return sum;
}

// ---- Pile foundations ----

/// The piles that the rows ask for: those of the rows held, and as many again as the last held
/// row's for each row that the count adds (one where that row has none).
double PilesAsked(const CExPileApp& piles) {
    const long held = piles.m_arrOrgInfo.GetSize();
    double asked = 0;
    double last = 0;
    for (long row = 0; row < std::min<long>(held, std::max(piles.m_nQtyOrg, 0L)); ++row) {
        last = std::max(piles.m_arrOrgInfo.GetAt(row)->m_nQtyPile, 0L);
        asked += last;
    }
    const double added = std::max<double>(piles.m_nQtyOrg - held, 0);
    return asked + added * std::max(last, 1.0);
}

/// The levels of hoops or ties that a cage asks for: above the footing's bottom every first
/// spacing, then zones 1 and 2 at their spacings, and the rest of the cage at the third. A
/// spacing that is not positive gets one of the library's own, the closest of which stands in.
double LevelsAsked(const CExPileApp& piles, long kind, const std::array<double, 3>& stored) {
    const CExPileDataRebar& cage = *piles.m_pRebar;
    const auto spacing = [&](double value) { return value > 0 ? value : kCloseSpacing; };
    const double depth = std::abs(piles.m_dLength) + std::abs(cage.m_dMainTier[kTierCover][0]);
    // Zones 1 and 2 end at the cage's foot, unless that is NaN, which stops no zone.
    const auto withinCage = [&](double zone) {
        return std::isnan(depth) ? std::abs(zone) : std::min(std::abs(zone), depth);
    };
    const double zone1 = withinCage(cage.m_dHoop[kHoopZone1][kind]);
    const double zone2 = withinCage(cage.m_dHoop[kHoopZone2][kind]);
    return Asked(cage.m_dZoneTop, spacing(stored[0])) + Asked(zone1, spacing(stored[0])) +
           Asked(zone2, spacing(stored[1])) + Asked(depth, spacing(stored[2]));
}

bool AsksTooMuch(const CExPileApp& piles) {
    if (TooMany(static_cast<double>(piles.m_nQtyOrg)) || TooMany(PilesAsked(piles))) return true;
    const CExPileDataRebar& cage = *piles.m_pRebar;
    if (TooMany(SumOf(cage.m_dMainTier[kTierBarCount])) || TooMany(SumOf(piles.m_dHyuntaQtyMain))) {
        return true;
    }
    std::vector<double> hoopZones;
    for (long i = 0; i < piles.m_xyArrHyuntaZone.GetSize(); ++i) {
        hoopZones.push_back(piles.m_xyArrHyuntaZone.GetAt(i).x);
    }
    if (TooMany(SumOf(hoopZones))) return true;

    const auto& tie = cage.m_dCrossTie;
    const std::array<double, 3> tieSpacings{tie[kTieSpacing1], tie[kTieSpacing2],
                                            tie[kTieSpacing3]};
    double tieLevels = 0;
    for (long kind = 0; kind < kHoopKinds; ++kind) {
        const auto& hoop = cage.m_dHoop;
        const std::array<double, 3> hoopSpacings{
            hoop[kHoopSpacing1][kind], hoop[kHoopSpacing2][kind], hoop[kHoopSpacing3][kind]};
        if (TooMany(LevelsAsked(piles, kind, hoopSpacings))) return true;
        tieLevels = std::max(tieLevels, LevelsAsked(piles, kind, tieSpacings));
    }
    // Each level holds the ties along y and those along x, each set the first and its further.
    const double tiesPerLevel = SumOf(
        std::array{std::ceil(tie[kTiesAlongYFurther]) + 1, std::ceil(tie[kTiesAlongXFurther]) + 1});
    return TooMany(tieLevels) || TooMany(tiesPerLevel) || TooMany(tieLevels * tiesPerLevel);
}

void Compute(CExPileApp& piles) {
    if (AsksTooMuch(piles)) return;
    CBasicConcInfo code(FALSE);
    piles.KeepOrgInfo();
    piles.KeepPile();
    piles.GetXyPlan();
    piles.SetPileArray();
    piles.MakeRebarJewon(TRUE, &code);
}

// ---- Approach slabs ----

/// The skewed abutment of the example host: its input outline is not archived, so a loaded
/// record is given one before it is scheduled.
const CTwinVectorArray& SlabInput() {
    static const CTwinVectorArray input = test::Outline(test::kSkewedInput);
    return input;
}

/// The lengths over which the slab's bars are laid at a spacing: across it the input's base line
/// and the extents beyond its ends; along it the slab's lengths; up the haunch's slope its depth
/// and, where the lower cover line gives the slope's stations no end, the slab's thickness, up to
/// whose cover line the haunch bar climbs; and the covers, which widen the cover outline where
/// they are negative; with the plan's margins. The start distance and the dowel row's distance
/// only move bars, so neither counts. A NaN reaches nowhere, so that it hides none of the others.
double Reach(const CApsApp& slab) {
    constexpr double kMargins = 200;
    const CTwinVector base = SlabInput().GetTvByInfo(aps_names::BaseLine());
    const double lengths[] = {base.GetLength(FALSE), slab.m_dExtLeft,   slab.m_dExtRight,
                              slab.m_dLenHor1,       slab.m_dLenSlope,  slab.m_dLenHor2,
                              slab.m_dHeightHunch,   slab.m_dThick,     slab.m_dCoverUpper,
                              slab.m_dCoverLower,    slab.m_dCoverSide, kMargins};
    double reach = 0;
    for (const double length : lengths) {
        if (!std::isnan(length)) reach += std::abs(length);
    }
    return reach;
}

/// How far the slab's plan may run: the library gives no plan to a slab whose sides run more than
/// this many times its record's lengths.
constexpr double kMostLengthRatio = 4;

/// The runs along which the library lays a slab's bars at a spacing, as it builds them: a skewed
/// slab's side view, and its plan across the slab, run longer than its record's lengths. The side
/// row and the plan's extents are NaN where the slab has no side view or plan.
struct SlabRuns {
    /// The side view's row, from its far-end face to its start face along the upper cover line:
    /// the distribution bars are laid along it.
    double sideRow = std::numeric_limits<double>::quiet_NaN();
    /// The plan's extent along x and along y: the shear bars stand in columns along the one and
    /// rows along the other.
    double planWidth = std::numeric_limits<double>::quiet_NaN();
    double planHeight = std::numeric_limits<double>::quiet_NaN();
    /// The haunch bar's slope and flat in the side view, along which the haunch distribution bars
    /// stand: 0 for a slab without haunch bars.
    double haunchRun = 0;
};

SlabRuns MeasureRuns(CApsApp& slab) {
    SlabRuns runs;
    CTwinVectorArray side;
    slab.GetTvRebarSideOut(side, TRUE);
    const auto top = [&](const CString& face) { return side.GetTvByInfo(face).GetXyTop(); };
    if (side.GetSize() > 0) {
        runs.sideRow = Distance(top(aps_names::EndFace()), top(aps_names::StartFace()));
    }
    if (slab.m_tvArrPlan.GetSize() > 0) {
        const CDRect plan = slab.m_tvArrPlan.GetRect();
        runs.planWidth = plan.right - plan.left;
        runs.planHeight = plan.top - plan.bottom;
    }
    if (slab.IsRebarHunch()) {
        CTwinVectorArray haunchBar;
        slab.GetTvRebarSideHunch(haunchBar);
        for (const CString& part : {aps_names::LowerSlope(), aps_names::LowerFace2()}) {
            CTwinVector element;
            if (haunchBar.GetTvByInfo(part, element)) runs.haunchRun += element.GetLength(FALSE);
        }
    }
    return runs;
}

/// All the bars that the slab asks for together: main bars across it over its lengths,
/// distribution bars along its side view's row, haunch distribution bars along its haunch, shear
/// bars over its plan, and dowels. A measured run counts as long as it is, but no longer than the
/// most that the library lets a plan run: a longer one is the library's to answer. The side row
/// and the plan's extents also count as long as the record's lengths at least.
bool AsksTooMuch(const CApsApp& slab, const SlabRuns& runs) {
    const double reach = Reach(slab);
    const auto run = [&](double measured) {
        return std::isnan(measured)
                   ? reach
                   : std::max(reach, std::min(std::abs(measured), kMostLengthRatio * reach));
    };
    // The lower distribution spacing is also the end gap of both layers' rows in the side view,
    // which a negative one widens at each end; one that is not finite lays no row.
    const double endGap = slab.m_dCTCSup[1];
    const double sideReach = run(runs.sideRow) + (std::isfinite(endGap) ? 2 * std::abs(endGap) : 0);
    double bars = 0;
    for (const int layer : {0, 1}) {
        bars += Asked(reach, slab.m_dCTCMain[layer]) + Asked(sideReach, slab.m_dCTCSup[layer]);
    }
    // The haunch's stations stand along its slope and its flat, one spacing apart.
    const double haunchRun = std::isnan(runs.haunchRun)
                                 ? 0
                                 : std::min(std::abs(runs.haunchRun), kMostLengthRatio * reach);
    bars += Asked(haunchRun, slab.GetCTCHunchSup());
    // Shear bars stand in columns along the plan's x, each bar as long as its lower main spacings
    // and as far from the next along its y; without a usable spacing or bar length the slab has
    // none.
    const double shearLength = slab.m_nShearWarp * slab.m_dCTCMain[1];
    const bool laysShear = approach_slab::IsUsableSpacing(slab.m_dCTCShear) &&
                           approach_slab::IsUsableSpacing(shearLength);
    const double shearColumns = laysShear ? Asked(run(runs.planWidth), slab.m_dCTCShear) : 0;
    const double shearRows = Asked(run(runs.planHeight), 2 * shearLength) + 1;
    // No columns of endless rows ask for nothing, which hides no other term.
    const double shearBars = shearColumns * shearRows;
    bars += Asked(reach, slab.m_dCTCDowel) + (std::isnan(shearBars) ? 0 : shearBars);
    return TooMany(bars);
}

void Compute(CApsApp& slab) {
    slab.m_tvArrInput = SlabInput();
    slab.SyncAps(FALSE);
    if (AsksTooMuch(slab, MeasureRuns(slab))) return;
    slab.SetDataDefaultRebarJewon();
    slab.CalAreaConc(FALSE, FALSE);
}

template <class Record>
void LoadStoreAndCopy(std::span<const std::uint8_t> bytes) {
    auto record = std::make_unique<Record>();
    CMemFile source(bytes.data(), bytes.size());
    try {
        CArchive ar(&source, CArchive::load);
        Serialize(*record, ar);
    } catch (const CArchiveException&) {
        return;
    }
    if constexpr (std::is_same_v<Record, CExPileApp> || std::is_same_v<Record, CApsApp>) {
        Compute(*record);
    }

    CMemFile stored;
    CArchive ar(&stored, CArchive::store);
    Serialize(*record, ar);
    ar.Close();
    auto copy = std::make_unique<Record>();
    *copy = *record;
}

}  // namespace

void RunRecords(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    ForRecordKind(bytes[0], [&]<class Record>() { LoadStoreAndCopy<Record>(bytes.subspan(1)); });
}

}  // namespace underspan::fuzz
