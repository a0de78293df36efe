/// Lap and development lengths by the formulas of the design code, which work in centimetres.
#include "underspan/geometry/units.h"
#include "underspan/rebar/design_rules.h"

using namespace underspan;

namespace {

/// More cover than this many diameters shortens a length no further.
constexpr double kMostConfinement = 2.5;

// Compression lengths per unit of yield strength and of diameter.
constexpr double kCompression = 0.0072;
// This is 0.83 × 0.0072, and the next is 0.75 × 0.0072. The reductions are already multiplied in,
// so a change to the base value must be carried into both.
constexpr double kCompressionTied = 0.005976;
constexpr double kCompressionSpiral = 0.0054;

/// A bar of one of the twelve sizes in its concrete. Its lengths come back in millimetres.
struct EmbeddedBar {
    // The size must have a row, which both callers check first, since a row of -1 would index
    // outside the table. D22 gives 2.22 cm from its nominal 22.2 mm.
    double Diameter() const {
        return DivideBy10(basis.m_dRebarInfo[SizeRow(size)][kBarNominalDiameter]);
    }

    double Factor(ModificationFactor which) const { return basis.m_dRebarFactor[which]; }

    // With the default factors, index 0 gives 1.5, index 1 gives 1.2 and any other index 1.0.
    double CoatingFactor() const {
        if (coating == 0) return Factor(kFactorCoating0);
        return Factor(coating == 1 ? kFactorCoating1 : kFactorOtherCoating);
    }

    // For D22 with fck 240, fy 3000, cover 4, spacing 20 and every other factor 1, the basic
    // length is 122.5 cm and the confinement 4 / 2.22 = 1.80, which gives 68.0 cm, or 680 mm.
    double InTension(ModificationFactor location, double lapFactor = 1) const {
        const double basic = basis.m_dCoefCalc * Diameter() * fy / RootOfStrength(fck);
        // Half the bar spacing competes with the cover, and the smaller one governs. For D10 with
        // cover 4 and spacing 20 the ratio is 4.2, so the cap of 2.5 applies.
        const double confinement =
            std::min(std::min(cover, spacing / 2) / Diameter(), kMostConfinement);
        const double sizeFactor =
            Factor(size >= kSmallestLargeBar ? kFactorLargeBar : kFactorSmallBar);
        const double concreteFactor =
            Factor(concrete == 0 ? kFactorConcrete0 : kFactorOtherConcrete);
        // The lap factor acts before the minimum: 200 mm raised by 1.3 is 260 and ends as 300, not
        // 390. Regrouping the factors could change the last bit and tip a result that lies at a
        // half.
        const double length = lapFactor * basic * sizeFactor / confinement * Factor(location) *
                              CoatingFactor() * concreteFactor;
        return WholeAndAtLeast(MultiplyBy10(length), kShortestLength);
    }

    // D25 at fy 3000 with 0.0072 gives 54.864 cm, so 549 mm.
    double InCompression(double coefficient) const {
        return WholeAndAtLeast(MultiplyBy10(coefficient * fy * Diameter()), kShortestLength);
    }

    // The concrete term governs up to fck 400, where 0.08 / 20 equals 0.004; above that the steel
    // term does. D25 at fck 240 and fy 3000 gives 393 from concrete against 304.8 from steel.
    double AnchoredInCompression() const {
        const double byConcrete = MultiplyBy10(0.08 * fy * Diameter() / RootOfStrength(fck));
        const double bySteel = MultiplyBy10(0.004 * Diameter() * fy);
        return std::max({Round(byConcrete, 0), bySteel, kShortestCompression});
    }

    // Borrowed from the calling object, so a bar must not outlive the call. The callers fill these
    // fields by position, and their order must match.
    const CBasicConcInfo& basis;
    double fck, fy;
    long size;
    double cover, spacing;
    long coating, concrete;
};

}  // namespace

double CBasicConcInfo::GetValueJointByCalc(double fck, double fy, long dia, long type, double cover,
                                           double spacing, long beta, long lambda) {
    // Any value a caller has put in `m_dCoefCalc` is replaced before it is used, which is also why
    // this method cannot be const.
    ResetCoefficients(*this);
    if (SizeRow(dia) < 0) return type >= 0 && type < kLapTypeCount ? kShortestLength : 0;

    const EmbeddedBar bar{*this, fck, fy, dia, cover, spacing, beta, lambda};
    switch (type) {
        case kLapTension: return bar.InTension(kFactorOtherBar);
        case kLapTensionRaised: return bar.InTension(kFactorOtherBar, kRaisedLapFactor);
        case kLapTopTension: return bar.InTension(kFactorTopBar);
        case kLapTopTensionRaised: return bar.InTension(kFactorTopBar, kRaisedLapFactor);
        case kLapCompression: return bar.InCompression(kCompression);
        case kLapCompressionTied: return bar.InCompression(kCompressionTied);
        case kLapCompressionSpiral: return bar.InCompression(kCompressionSpiral);
        default: return 0;
    }
}

double CBasicConcInfo::GetValueSettleByCalc(double fck, double fy, long dia, long type,
                                            double cover, double spacing, long beta, long lambda) {
    ResetCoefficients(*this);
    // Unlike a lap, an anchorage of an unknown size has no fallback length. The check must precede
    // the bar, whose diameter needs a valid row.
    if (SizeRow(dia) < 0) return 0;

    const EmbeddedBar bar{*this, fck, fy, dia, cover, spacing, beta, lambda};
    switch (type) {
        case kDevelopBasicTension:
        case kDevelopTension: return bar.InTension(kFactorOtherBar);
        case kDevelopTopTension: return bar.InTension(kFactorTopBar);
        case kDevelopCompression: return bar.AnchoredInCompression();
        // As long as the lap, and so longer than the plain anchorage: it errs on the safe side.
        case kDevelopCompressionSpiral: return bar.InCompression(kCompressionSpiral);
        default: return 0;
    }
}
