// The bar schedule of a cast-in-place pile's cage.
#include <vector>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/rounding.h"
#include "underspan/pile/cage.h"
#include "underspan/pile/cage_bars.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_rules.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;

namespace {

// The rows of the schedule. The outer tier's pieces follow its own row.
constexpr long kTierRows[kMaxTiers] = {0, 3, 4};
constexpr long kHoopRows[kHoopKinds] = {5, 6};
constexpr long kCrossTieRow = 7;
constexpr long kRowCount = 10;

/// There are rows for two pieces below the top one.
constexpr long kMaxZones = 2;

/// A straight main bar, or one of the pieces that are lapped to make one.
struct Piece {
    double dia;
    double length;
};

/// The outer tier's pieces from the top down. None reaches below the cage, so a short pile has
/// fewer pieces than its zones ask for.
std::vector<Piece> CutIntoZones(const CExPileData& pile, long zones) {
    const CExPileDataRebar& cage = *pile.m_pRebar;
    const auto& bars = cage.m_dMainTier;
    std::vector<Piece> pieces;
    double rest = CageDepth(pile);
    for (long zone = 0; zone <= zones; ++zone) {
        const double anchorage = zone == 0 ? cage.m_dZoneTop : 0;
        if (AtMost(rest + anchorage, 0)) break;
        const bool isLast = zone == zones;
        const double length = isLast ? rest : std::min(bars[kZoneLength][zone], rest);
        pieces.push_back(
            {isLast ? bars[kTierBarDia][0] : bars[kZoneBarDia][zone], length + anchorage});
        rest -= length;
    }
    return pieces;
}

double UpToTens(double length) { return RoundUp(length, -1); }

class ScheduleWriter {
public:
    /// The pieces' joints and the hoops' laps follow `code` only when the host chose it.
    ScheduleWriter(CExPileApp& pile, long pileCount, CBasicConcInfo& code, bool hostChoseCode)
        : m_pile(pile),
          m_cage(*pile.m_pRebar),
          m_pileCount(pileCount),
          m_laps{code, m_cage.m_dFck, m_cage.m_dFy},
          m_hostChoseCode(hostChoseCode) {}

    void Write() {
        if (!WriteMainBars()) return;
        for (long kind = 0; kind < HoopKindsInUse(); ++kind) WriteHoops(kind);
        WriteCrossTies();
    }

private:
    long HoopKindsInUse() const { return TierCount(m_pile) > 1 ? 2 : 1; }

    long BarsInTier(long tier) const {
        CDPointArray centres;
        m_pile.GetXyRebarPlanMain(centres, tier);
        return centres.GetSize();
    }

    /// A row without bars gets no shape and no legs, so `shapeBar` is not called for it.
    void WriteRow(long index, CString description, CString mark, double dia, double barsPerPile,
                  double spacing, auto shapeBar) {
        CRebar& row = *m_cage.m_arrRebar[index];
        row.m_nIndex = index;
        row.m_sDescription = std::move(description);
        row.m_sMark = std::move(mark);
        row.m_dDia = dia;
        row.m_nCount = WholeCount(barsPerPile * m_pileCount);
        row.m_dFy = m_cage.m_dFy;
        row.m_dRateAdd = AllowanceFactor(dia);
        row.m_bMainRebar = index < kHoopRows[kOuterHoop];
        if (row.m_nCount > 0) shapeBar(row);
        m_laps.Splice(row, TierCover(m_pile), spacing);
    }

    /// Piece 0 is a tier's top piece, or its whole bar; only the outer tier has further ones.
    void WriteMainBar(long tier, long piece, const Piece& bar) {
        const CString description = piece == 0 ? Formatted("주철근 %d단"_kr, tier + 1)
                                               : Formatted("주철근 1-%d단"_kr, piece);
        const CString mark = Formatted("R%d", piece == 0 ? tier + 1 : TierCount(m_pile) + piece);
        const double spacing = RoundDown(m_pile.GetCtcMainRebar(tier), 0);
        WriteRow(kTierRows[tier] + piece, description, mark, bar.dia, BarsInTier(tier), spacing,
                 [&](CRebar& row) {
                     row.m_nTypeRebar = bar_shape::kStraightBar;
                     row.m_dLengthMin_A = row.m_dLengthMax_A = bar.length;
                 });
    }

    /// Lengthens the pieces on both sides of each joint by half the lap of the thicker one.
    void LapJoints(std::vector<Piece>& pieces) const {
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            Piece& above = pieces[i - 1];
            Piece& below = pieces[i];
            const double lap = m_laps.LapLength(std::max(above.dia, below.dia), TierCover(m_pile),
                                                m_pile.GetCtcMainRebar(0));
            if (below.dia > 0) above.length += lap / 2;
            below.length += lap / 2;
        }
    }

    /// False when a tier proves to have no bars, which ends the schedule there.
    bool WriteMainBars() {
        const long zones = std::clamp(m_cage.m_nQtyZone, 0L, kMaxZones);
        auto& bars = m_cage.m_dMainTier;
        std::vector<Piece> pieces;
        if (zones > 0) {
            if (BarsInTier(0) == 0) return false;
            // Hosts may read the lower piece's diameter back from here.
            if (zones == 1) bars[kZoneBarDia][1] = bars[kTierBarDia][0];
            pieces = CutIntoZones(m_pile, zones);
            if (m_hostChoseCode) LapJoints(pieces);
            if (!pieces.empty()) WriteMainBar(0, 0, pieces.front());
        }
        // A whole bar runs from the foot of the cage to the end of the anchorage in the footing.
        const double wholeLength =
            m_cage.m_dZoneTop - kHeadEmbedment + m_pile.m_dLength - TierCover(m_pile);
        for (long tier = zones > 0 ? 1 : 0; tier < TierCount(m_pile); ++tier) {
            if (BarsInTier(tier) == 0) return false;
            WriteMainBar(tier, 0, {bars[kTierBarDia][tier], wholeLength});
        }
        for (long piece = 1; piece < std::ssize(pieces); ++piece) {
            WriteMainBar(0, piece, pieces[piece]);
        }
        return true;
    }

    /// The inner kind serves both inner tiers, so its row then varies between their two sizes.
    void WriteHoops(long kind) {
        constexpr double kLapWithoutCode = 200;
        const long outermostTier = kind;
        const long innermostTier = kind == kOuterHoop ? 0 : TierCount(m_pile) - 1;
        const long levels = static_cast<long>(HoopLevelCount(m_pile, kind));
        const double hoops = levels * (innermostTier - outermostTier + 1);

        const double dia = m_cage.m_dHoop[kHoopBarDia][kind];
        const double spacing = m_pile.GetCtcRoundRebar(kind, TRUE);
        const double lap =
            m_hostChoseCode ? m_laps.LapLength(dia, TierCover(m_pile), spacing) : kLapWithoutCode;
        const CString& description = kind == kOuterHoop ? "외측띠철근"_kr : "내측띠철근"_kr;
        WriteRow(kHoopRows[kind], description, Formatted("S%d", kind + 1), dia, hoops, spacing,
                 [&](CRebar& row) {
                     row.m_nTypeRebar = bar_shape::kHalfHoop;
                     row.m_dLengthMax_A = kPi * TierRadius(m_pile, outermostTier) + lap;
                     row.m_dLengthMin_A = kPi * TierRadius(m_pile, innermostTier) + lap;
                     row.m_dLengthMax_B = lap;
                 });
    }

    void WriteCrossTies() {
        constexpr double kTrueScale = 100;
        constexpr double kHookTurn = 0.375;
        CTwinVectorArray ties;
        m_pile.GetTvRebarPlanCrossTie(ties, TRUE, TRUE, kTrueScale, kTrueScale);
        const double levels = m_pile.GetCntCrossTie();
        const double dia = m_cage.m_dCrossTie[kTieBarDia];
        WriteRow(kCrossTieRow, "크로스 타이"_kr, Formatted("S%d", HoopKindsInUse() + 1), dia,
                 levels * ties.GetSize(), m_pile.GetCtcRoundRebar(kOuterHoop, FALSE),
                 [&](CRebar& row) {
                     row.m_nTypeRebar = bar_shape::kHookedTie;
                     row.m_dLengthMax_A = UpToTens(12 * dia);
                     row.m_dLengthMax_B = ties.GetLengthMax();
                     row.m_dLengthMin_B = ties.GetLengthMin();
                     row.m_dLength_R = UpToTens(3 * dia);
                     row.m_dLengthMax_C = UpToTens(row.m_dLength_R * kHookTurn * kPi);
                     row.m_dLengthMax_D = UpToTens(6 * dia);
                 });
    }

    const CExPileApp& m_pile;
    CExPileDataRebar& m_cage;
    long m_pileCount;
    CageLaps m_laps;
    bool m_hostChoseCode;
};

}  // namespace

void CExPileApp::MakeRebarJewon(BOOL allPiles, CBasicConcInfo* code) {
    DeleteAllTypedPtrArray(m_pRebar->m_arrRebar);
    SetSizeTypedPtrArray(kRowCount, m_pRebar->m_arrRebar);
    if (m_dLength == 0 || !std::isfinite(m_dLength)) return;

    CBasicConcInfo defaultCode(FALSE);
    ScheduleWriter(*this, allPiles ? GetPileSu() : 1, code ? *code : defaultCode, code).Write();
}
