/// The default design tables.
#include "underspan/rebar/design_rules.h"

using namespace underspan;

namespace {

// clang-format off
constexpr double kBarProperties[kBarSizeCount][kBarPropertyCount] = {
    // mass  area    diameter perimeter bend radius and length
    {0.56,   0.7133, 9.53,    3.0,      100, 157},
    {0.995,  1.267,  12.7,    4.0,      140, 220},
    {1.56,   1.986,  15.9,    5.0,      170, 267},
    {2.25,   2.865,  19.1,    6.0,      200, 314},
    {3.04,   3.871,  22.2,    7.0,      240, 377},
    {3.98,   5.067,  25.4,    8.0,      270, 424},
    {5.04,   6.424,  28.6,    9.0,      310, 487},
    {6.23,   7.942,  31.8,    10.0,     340, 534},
    {7.51,   9.566,  34.9,    11.0,     370, 581},
    {8.95,   11.4,   38.1,    12.0,     400, 628},
    {10.5,   13.4,   41.3,    13.0,     440, 691},
    {15.9,   20.27,  50.8,    16.0,     540, 848},
};

constexpr double kUnitWeights[] =
    {7850, 7250, 2800, 2500, 2500, 1900, 2350, 2150, 800, 2150, 2300, 2350, 1000};
// Differs from the list above at indices 0, 1, 3, 10 and 11 only.
constexpr double kSiUnitWeights[] =
    {7700, 7100, 2800, 2450, 2500, 1900, 2350, 2150, 800, 2150, 2250, 2300, 1000};
// clang-format on

constexpr long kSiDesignCode = 1;

// In the order of ModificationFactor. Only the formulas read these; the default tables use the
// constants below, so editing a factor does not change a table.
constexpr double kFactors[kFactorCount] = {1.3, 1.0, 1.5, 1.2, 1.0, 1.0, 0.8, 1.3, 1.0};

constexpr double kTopBarFactor = 1.3;
// The same ratio as 1.0 to 0.8 in the formula factors, but with the small bar as the base. The
// table coefficient 0.152 equals 0.285 × 0.8 / 1.5, the formula for a small bar at a confinement
// of 1.5.
constexpr double kLargeBarFactor = 1.25;
constexpr double kTiedFactor = 0.83;
constexpr double kSpiralFactor = 0.75;

// Takes the diameter in millimetres and returns millimetres. D25 laps by 540 at fy 3000 and by (65
// - 24) × 25 = 1025 at fy 5000; D13 at fy 3000 gives 280.8 and is lifted to 300.
double CompressionLap(double fy, double dia) {
    constexpr double kHighYieldStrength = 4000;
    const double lap = fy <= kHighYieldStrength ? 0.0072 * fy * dia : (0.013 * fy - 24) * dia;
    return std::max(lap, kShortestLength);
}

}  // namespace

void CBasicConcInfo::SetDataDefaultRebarSettle(double fck, double fy) {
    ResetCoefficients(*this);
    const double root = RootOfStrength(fck);
    for (long row = 0; row < kBarSizeCount; ++row) {
        // The size number serves as the diameter here, 25 for D25, whereas the formulas take the
        // nominal 25.4.
        const double dia = kBarSizes[row];
        const double sizeFactor = dia >= kSmallestLargeBar ? kLargeBarFactor : 1.0;
        // D25 at fck 240 and fy 3000 gives 735.9, which the large-bar factor turns into 920.
        const double tension = m_dCoefTable * dia * fy / root;
        const double compression = std::max(0.08 * dia * fy / root, 0.004 * dia * fy);

        auto& lengths = m_dRebarSettle[row];
        lengths[kDevelopBasicTension] = WholeAndAtLeast(sizeFactor * tension, kShortestLength);
        lengths[kDevelopTension] = lengths[kDevelopBasicTension];
        // Starts from the unrounded tension length, not from the stored one. For D10 at the
        // default strengths that is 1.3 × 294.3 = 383, where the stored 300 would give 390.
        lengths[kDevelopTopTension] =
            WholeAndAtLeast(kTopBarFactor * sizeFactor * tension, kShortestLength);
        lengths[kDevelopCompression] = WholeAndAtLeast(compression, kShortestCompression);
        lengths[kDevelopCompressionSpiral] = Round(kSpiralFactor * compression, 0);
    }
}

// Concrete strength enters only through the development table, so rebuild that first with the same
// strengths.
void CBasicConcInfo::SetDataDefaultRebarJoint(double, double fy) {
    for (long row = 0; row < kBarSizeCount; ++row) {
        const double tension = m_dRebarSettle[row][kDevelopTension];
        const double topTension = m_dRebarSettle[row][kDevelopTopTension];
        const double compression = CompressionLap(fy, kBarSizes[row]);

        auto& laps = m_dRebarJoint[row];
        laps[kLapTension] = Round(tension, 0);
        // Raises the stored length, after its minimum was applied: a D10 length of 300 becomes
        // 390.
        laps[kLapTensionRaised] = Round(tension * kRaisedLapFactor, 0);
        laps[kLapTopTension] = Round(topTension, 0);
        laps[kLapTopTensionRaised] = Round(topTension * kRaisedLapFactor, 0);
        laps[kLapCompression] = Round(compression, 0);
        laps[kLapCompressionTied] = Round(kTiedFactor * compression, 0);
        laps[kLapCompressionSpiral] = Round(kSpiralFactor * compression, 0);
    }
}

void CBasicConcInfo::SetDataDefaultRebarFactor() { std::ranges::copy(kFactors, m_dRebarFactor); }

void CBasicConcInfo::SetDataDefaultUnitWeight() {
    // Both members are read now, so set the flag and the design code before calling.
    const bool inSi = m_bSI && m_nDesignCode == kSiDesignCode;
    // Both lists need 13 entries, one for each element of `m_dUnitWeight`, as the copy runs over
    // the whole source.
    std::ranges::copy(inSi ? kSiUnitWeights : kUnitWeights, m_dUnitWeight);
}

void CBasicConcInfo::SetDataDefaultRebarInfo() {
    for (long row = 0; row < kBarSizeCount; ++row) {
        std::ranges::copy(kBarProperties[row], m_dRebarInfo[row]);
    }
}
