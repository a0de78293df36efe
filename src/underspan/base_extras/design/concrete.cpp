/*
 * Computes the stress-block factor and the elastic modulus of concrete. GetValueEc picks a family
 * of formulas, and each family then picks its coefficients by strength. The SI family works in MPa
 * and kg/m³, so its input and result are converted around the call.
 */
#include "underspan/base_extras/design/concrete.h"

#include "underspan/geometry/compare.h"
#include "underspan/geometry/units.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

/// Ec = factor × root of the strength + constant.
struct ModulusFormula {
    /// The factor for any concrete, to be multiplied by weight^1.5, and that for normal concrete.
    double factorByWeight, normalFactor;
    double constant;

    double operator()(double root, double weight, double normalWeight) const {
        // The short form replaces the weight term rather than approximating it: at 2.3, 4270 ×
        // 2.3^1.5 would be about 14894, but 15000 is used.
        const bool normal = AlmostEqual(weight, normalWeight);
        return (normal ? normalFactor : factorByWeight * std::pow(weight, 1.5)) * root + constant;
    }
};

/// From kgf/cm² and tf/m³.
double GravitationalModulus(double fck, double weight) {
    constexpr ModulusFormula kOrdinary{4270, 15000, 0};
    constexpr ModulusFormula kHighStrength{3000, 10500, 70000};
    // A strength of exactly 300 still takes the ordinary formula. At 400 and normal weight the
    // result is 10500 × 20 + 70000 = 280000.
    return (fck > 300 ? kHighStrength : kOrdinary)(std::sqrt(fck), weight, 2.3);
}

/// From MPa and kg/m³.
double SIModulus(double fck, double mass, bool byMeanStrength) {
    constexpr ModulusFormula kOrdinary{0.043, 4700, 0};
    constexpr ModulusFormula kHighStrength{0.03, 3300, 7700};
    constexpr ModulusFormula kByMeanStrength{0.077, 8500, 0};
    constexpr double kNormalMass = 2300;
    // Takes precedence over the split by strength. For 19 MPa and normal mass, the cube root of 27
    // gives 8500 × 3 = 25500 MPa.
    if (byMeanStrength) return kByMeanStrength(std::pow(fck + 8, 1.0 / 3), mass, kNormalMass);
    return (fck > 30 ? kHighStrength : kOrdinary)(std::sqrt(fck), mass, kNormalMass);
}

}  // namespace

double GetBeta1(double fck) {
    // At 305 the quotient 2.5 counts as 2 steps, giving 0.836. Strengths below 280 give negative
    // steps, raised to 0. The floor of 0.65 takes over from 29 steps, at 570.
    const long steps = std::max(TruncateToCount((fck - 280) / 10), 0L);
    return std::max(0.85 - 0.007 * static_cast<double>(steps), 0.65);
}

double GetValueEc(double fck, double unitWeight, BOOL bySIFormulas, BOOL byMeanStrength) {
    if (!bySIFormulas) return GravitationalModulus(fck, unitWeight);
    const double strength = GetValueUnitChange(fck, "kgf/cm²"_kr, "MPa", kNewtonsPerKgf);
    const double modulus = SIModulus(strength, MultiplyBy1000(unitWeight), byMeanStrength);
    return GetValueUnitChange(modulus, "MPa", "kgf/cm²"_kr, kNewtonsPerKgf);
}
