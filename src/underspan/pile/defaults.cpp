// The default values of each pile type and of the cast-in-place pile's cage.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/rounding.h"
#include "underspan/pile/cage.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_rules.h"

using namespace underspan;

namespace {

struct PileSection {
    double dia, thickness, corrosion;
};
constexpr PileSection kPhcSection{600, 90, 0};
constexpr PileSection kSteelSection{508, 12, 2};
constexpr double kSeismicThickness = 9;
constexpr double kDefaultLength = 10000;

constexpr std::array<double, kMaxTiers> kTierCovers{150, 250, 350};

/// Two closely spaced zones that grow with the pile, one above its head and one below; then wider
/// spaces down to the cover at the tip, and one last space for what remains.
CDPointArray DefaultHoopZones(double length, double cover) {
    // These counts hold for a pile of `kDefaultLength` and scale with the length: 20000 gives a
    // shortness of 0.5, hence 16 spaces above the head and 40 below.
    constexpr double kSpacesAboveHead = 8;
    constexpr double kSpacesBelowHead = 20;
    const double shortness = kDefaultLength / length;
    const CDPoint aboveHead(kSpacesAboveHead / shortness, kCloseSpacing);
    const CDPoint belowHead(kSpacesBelowHead / shortness, kCloseSpacing);

    // A pile too short for the close spaces would make this negative; held at 0, it yields no
    // middle spaces and a last space of 0.
    const double rest = std::max(length - cover - belowHead.x * belowHead.y - kHeadEmbedment, 0.0);
    const double spaces = WholeCount(rest / kMiddleSpacing);
    // The last zone takes what the whole spaces leave over, so the last two zones together span
    // exactly `rest`.
    return {aboveHead, belowHead, {spaces, kMiddleSpacing}, {1, rest - kMiddleSpacing * spaces}};
}

void SetDefaultMainBars(CExPileDataRebar& cage, double pileDia) {
    constexpr double kBarSpacing = 125;
    cage.m_nQtyTier = 1;
    cage.m_nQtyZone = 2;
    cage.m_dZoneTop = 1200;

    auto& bars = cage.m_dMainTier;
    FillArray(bars[kTierBarDia], 25);
    std::ranges::copy(kTierCovers, bars[kTierCover]);
    for (long tier = 0; tier < kMaxTiers; ++tier) {
        // The bar circle's circumference over the spacing: a 1000 pile with cover 150 has a circle
        // of 700, so 2199 / 125 = 17.6 gives 18 bars. All tiers are filled although one is in use,
        // so raising `m_nQtyTier` finds values ready.
        bars[kTierBarCount][tier] = Round((pileDia - 2 * kTierCovers[tier]) * kPi / kBarSpacing, 0);
    }
    FillArray(bars[kZoneBarDia], 22);
    // These lengths need not fit the pile, since `CutIntoZones` shortens a piece to the depth that
    // is left.
    SetArray(bars[kZoneLength], {3000, 11000, 0});
}

void SetDefaultHoops(CExPileDataRebar& cage, double pileDia) {
    FillArray(cage.m_dHoop[kHoopBarDia], 16);
    // Zones 1 and 2 have lengths, while zone 3 has only a spacing. A 1000 pile gets a first zone
    // of 2000.
    FillArray(cage.m_dHoop[kHoopZone1], 2 * pileDia);
    FillArray(cage.m_dHoop[kHoopZone2], 3000);
    FillArray(cage.m_dHoop[kHoopSpacing1], kCloseSpacing);
    FillArray(cage.m_dHoop[kHoopSpacing2], kMiddleSpacing);
    FillArray(cage.m_dHoop[kHoopSpacing3], kWideSpacing);
}

/// One tie each way, through the centre.
void SetDefaultCrossTies(CExPileDataRebar& cage, double cageRadius) {
    auto& ties = cage.m_dCrossTie;
    FillArray(ties, 0);
    ties[kTieBarDia] = 16;
    // The offset counts from the outer tier's rim, so one equal to the radius lands on the centre.
    // The zeroed counts add no further ties.
    ties[kTiesAlongYOffset] = ties[kTiesAlongXOffset] = cageRadius;
    ties[kTieSpacing1] = kCloseSpacing;
    ties[kTieSpacing2] = kMiddleSpacing;
    ties[kTieSpacing3] = kWideSpacing;
}

}  // namespace

void CExPileApp::SetDataDefaultNormal() {
    const PileSection& section = IsPHC() ? kPhcSection : kSteelSection;
    m_dDia = section.dia;
    m_dLength = kDefaultLength;
    m_dThick = section.thickness;
    m_dCorrosion = section.corrosion;
    // Entries 1 and 9 are passed back to themselves, so they survive the reset.
    SetArray(m_dPileEtc, {1000, m_dPileEtc[1], 10, 30, 0, 19, 8, 0.1, 0, m_dPileEtc[9]});

    if (IsEHP()) {
        m_dEHPFck = 240;
        m_dEHPEc = 239980;
        m_nEHPType = 0;
        // Replaces the steel section's 12 set above.
        m_dThick = kSeismicThickness;
        SyncEHP();
    } else if (m_nType == kCompositePile) {
        m_nSpcOption = 0;
        CopyArray(m_dSpc, kDefaultSpc);
    }
}

void CExPileApp::SetDataDefaultPHC() {
    if (!IsPHC()) return;
    m_dThick = kPhcSection.thickness;
    m_dCorrosion = kPhcSection.corrosion;
    SetArray(m_dPhcSection, {800, 400000, 80, 1510, 510000, 17000});
    m_nPhcClass = 1;
    SetArray(m_dPhcAllow, {280, 420, 0, -50, 8.5, 12.5});
}

void CExPileApp::SetDataDefaultHyunta() {
    m_nHyuntaDan = 1;
    FillArray(m_dHyuntaDiaMain, 32);
    std::ranges::copy(kTierCovers, m_dHyuntaCover);
    SetArray(m_dHyuntaQtyMain, {30, 26, 22});
    SetArray(m_dHyuntaSub, {13, 13, 13, 0, 600});
    // Reads the outer cover, so it must follow the copy of the covers, and `m_dLength` must
    // already be set.
    m_xyArrHyuntaZone = DefaultHoopZones(m_dLength, m_dHyuntaCover[0]);
}

void CExPileApp::SetDatDefaultHyunTaRebar() {
    m_pRebar->m_dFck = 240;
    m_pRebar->m_dFy = 3000;
    SetDefaultMainBars(*m_pRebar, m_dDia);
    SetDefaultHoops(*m_pRebar, m_dDia);
    // The radius is that of the outer tier, whose cover `SetDefaultMainBars` writes, so the ties
    // come after the main bars.
    SetDefaultCrossTies(*m_pRebar, TierRadius(*this));
}
