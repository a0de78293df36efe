// Moduli are in MPa and lengths in mm, so a stiffness comes out in N/mm, which is kN/m.
#include "underspan/bearing_catalogue/elastomeric_tables.h"

#include <numbers>

#include "underspan/bearing_catalogue/plan_sizes.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

// ---- The mechanics that all makers share

constexpr double kGravity = 9.80665;
constexpr double kMpaPerKgfCm2 = 0.0980665;
/// The shear strains allowed in service and in an earthquake.
constexpr double kNormalStrain = 0.7;
constexpr double kSeismicStrain = 1.5;
/// The steel shims stop 10 mm short of each side.
constexpr int kSideCovers = 20;

double ShearModulus(Rubber rubber) {
    return (rubber == Rubber::kSoft ? 9.18 : 11.73) * kMpaPerKgfCm2;
}

/// One row of a table: a plan size with a number of layers.
struct Pad : PlanSize {
    int layers = 0;

    int RubberThickness() const { return layers * layer; }

    /// The rubber and the shims between its layers, plus the outer plates, whose joint thickness
    /// is given for layers of 8, 12, and 16 mm or more.
    int Height(std::array<int, 3> outerPlates) const {
        const int gauge = layer == 8 ? 0 : layer == 12 ? 1 : 2;
        constexpr int kShims[] = {3, 4, 5};
        return RubberThickness() + (layers - 1) * kShims[gauge] + outerPlates[gauge];
    }
};

constexpr std::array kThickOuterPlates = {30, 40, 40};
constexpr std::array kThinOuterPlates = {11, 13, 15};
/// What the upper and lower plate add to the height of a one-piece bearing.
constexpr int kOnePiecePlates = 76;

double HoleArea(double diameter) { return std::numbers::pi * diameter * diameter / 4; }

/// The rubber between two shims, around a central hole if there is one.
struct Core {
    explicit Core(const Pad& pad, double holeDiameter = 0) {
        const int width = pad.width - kSideCovers;
        const int length = pad.length - kSideCovers;
        const double perimeter = 2 * (width + length) + std::numbers::pi * holeDiameter;
        area = width * length - HoleArea(holeDiameter);
        shapeFactor = area / (pad.layer * perimeter);
        thickness = pad.RubberThickness();
    }

    /// Unrounded Kv of rubber that bulges and is itself compressed.
    double Kv(double shearModulus, double bulkModulus) const {
        const double bulging = 5 * shearModulus * shapeFactor * shapeFactor;
        return 1 / (1 / bulging + 1 / bulkModulus) * area / thickness;
    }

    double area;
    double shapeFactor;
    double thickness;
};

double ToHundreds(double value) { return Round(value, -2); }

/// In kN, to a tenth.
double ShearForce(double strain, double shearModulus, double area) {
    return Round(strain * shearModulus * area / 1000, 1);
}

double Kh(const Pad& pad, double shearModulus, double area) {
    return Round(shearModulus * area / pad.RubberThickness(), 0);
}

// ---- Building a table

struct Layers {
    int fewest = 0;
    int most = 0;
};

void Append(SizeTable& table, const auto&... cells) {
    (table.push_back(static_cast<double>(cells)), ...);
}

void ForEachPad(const PlanSize& size, Layers layers, const auto& addRow) {
    for (int count = layers.fewest; count <= layers.most; ++count) addRow(Pad{size, count});
}

/// How much larger than the pad its plates are.
struct PlateMargins {
    /// Of the fixed and the one-direction bearing.
    int width = 0;
    int length = 0;
    /// Of the all-direction bearing, both ways.
    int free = 0;
};

/// Wp and Lp of each movement kind. Across the axis, the fixed plate is turned by a quarter.
void AppendPlates(SizeTable& table, const Pad& pad, PlateMargins margins) {
    const int width = pad.width + margins.width;
    const int length = pad.length + margins.length;
    Append(table, width, length, width, length, length, width);
    Append(table, pad.width + margins.free, pad.length + margins.free);
}

// ---- What each maker adds to the plan sizes, line for line

/// Unison's and Buheung's, for `kLargerStandardSizes`.
constexpr struct {
    Layers unison;
    Layers buheung;
    /// In kN; Unison's only.
    double wedgeForce;
    PlateMargins margins;
} kRectangularRange[std::size(kLargerStandardSizes)] = {
    {{4, 6}, {3, 6}, 42.2, {250, 100, 100}},     // 450 kN
    {{4, 6}, {3, 6}, 42.2, {250, 100, 100}},     // 550
    {{4, 6}, {3, 6}, 62.8, {250, 100, 100}},     // 650
    {{4, 7}, {3, 7}, 62.8, {250, 100, 100}},     // 700
    {{4, 6}, {3, 6}, 62.8, {250, 100, 100}},     // 750
    {{4, 7}, {3, 7}, 84.3, {250, 100, 100}},     // 1000
    {{3, 8}, {3, 8}, 84.3, {250, 100, 100}},     // 1350
    {{3, 8}, {3, 8}, 104.9, {250, 100, 110}},    // 1750
    {{3, 7}, {3, 7}, 104.9, {250, 100, 110}},    // 1900
    {{3, 6}, {3, 8}, 126.5, {250, 100, 130}},    // 2000
    {{4, 8}, {4, 8}, 168.7, {250, 100, 130}},    // 2250
    {{4, 8}, {4, 8}, 168.7, {250, 100, 160}},    // 2800
    {{4, 9}, {4, 9}, 187.3, {290, 100, 160}},    // 3000
    {{4, 10}, {4, 10}, 224.6, {290, 100, 160}},  // 3500
    {{4, 9}, {4, 9}, 261.8, {340, 100, 160}},    // 4300
    {{4, 9}, {4, 9}, 300.1, {340, 100, 160}},    // 5000
    {{4, 10}, {4, 10}, 337.3, {340, 200, 200}},  // 6000
    {{4, 10}, {4, 10}, 374.6, {340, 200, 200}},  // 7000
    {{4, 10}, {4, 10}, 411.9, {370, 200, 200}},  // 8000
    {{4, 10}, {4, 10}, 524.7, {370, 200, 200}},  // 10000
};

/// For `kAashtoSizes`. Forces in kN.
constexpr struct {
    Layers layers;
    double wedgeForce;
    double normalForce;
    double seismicForce;
    PlateMargins margins;
} kAashtoRange[std::size(kAashtoSizes)] = {
    {{7, 14}, 42.2, 34, 102, {250, 100, 100}},        // 500 kN
    {{7, 14}, 62.8, 47.2, 142.4, {250, 100, 100}},    // 750
    {{4, 10}, 84.3, 62.4, 187.7, {250, 100, 120}},    // 1000
    {{4, 10}, 104.9, 80, 240.3, {250, 100, 120}},     // 1350
    {{5, 12}, 126.5, 103.6, 311.5, {290, 100, 130}},  // 1750
    {{5, 12}, 147.1, 118.6, 356, {290, 100, 130}},    // 2000
    {{5, 12}, 168.7, 133.3, 400.5, {290, 100, 150}},  // 2250
    {{3, 9}, 189.3, 174.6, 524.3, {290, 100, 150}},   // 3000
};

/// Macrod's, ERB's and NRB's, for `kStandardSizes`.
constexpr struct {
    Layers layers;
    /// Macrod's only.
    int studBolts;
} kFullRange[std::size(kStandardSizes)] = {
    {{2, 3}, 4},  {{2, 3}, 4},   {{2, 4}, 4},   {{2, 4}, 4},   {{2, 4}, 4},    // 80 to 350 kN
    {{3, 6}, 4},  {{3, 6}, 4},   {{3, 6}, 4},   {{3, 7}, 4},   {{3, 6}, 4},    // 450 to 750
    {{3, 9}, 6},  {{3, 8}, 6},   {{3, 8}, 9},   {{3, 8}, 9},   {{3, 8}, 9},    // 1000 to 2000
    {{4, 10}, 9}, {{4, 10}, 12}, {{4, 9}, 12},  {{4, 10}, 16}, {{4, 9}, 16},   // 2250 to 4300
    {{4, 9}, 20}, {{4, 10}, 25}, {{4, 10}, 25}, {{4, 10}, 30}, {{4, 10}, 36},  // 5000 to 10000
};

// ---- The makers' own rules

/// An ESTIMATE: the bulk modulus with which Unison's and Buheung's known Kv all come out.
constexpr double kFittedBulkModulus = 2001.15;

double UnisonKv(const Pad& pad, Rubber rubber, double holeDiameter) {
    // Printed so, where the rule gives 304900.
    if (rubber == Rubber::kSoft && pad.capacity == 1750 && pad.layers == 8) return 305000;
    return ToHundreds(Core(pad, holeDiameter).Kv(ShearModulus(rubber), kFittedBulkModulus));
}

constexpr int kAashtoModulusKgfCm2 = 11;

/// An ESTIMATE.
double AashtoKv(const Pad& pad) {
    const Core core(pad);
    const double shearModulus = kAashtoModulusKgfCm2 * kMpaPerKgfCm2;
    const double modulus = (3 + 6.58 * core.shapeFactor * core.shapeFactor) * shearModulus;
    return ToHundreds(modulus * core.area / core.thickness);
}

/// An ESTIMATE: whole kgf/mm, converted.
double AashtoKh(const Pad& pad) {
    // Printed so, where the rule gives 1206.
    if (pad.capacity == 500 && pad.layers == 7) return 1214;
    const int kgfPerMm = kAashtoModulusKgfCm2 * pad.Area() / (100 * pad.RubberThickness());
    return Round(kgfPerMm * kGravity, 0);
}

/// Halves go up. Macrod's figures often fall on exact halves, which doubles would miss.
constexpr long long RoundedQuotient(long long dividend, long long divisor) {
    return (2 * dividend + divisor) / (2 * divisor);
}

/// The one capacity that Macrod makes with a layer more than the others do.
constexpr int kMacrodTallerCapacity = 1750;

double MacrodKv(const Pad& pad, Rubber rubber) {
    const bool soft = rubber == Rubber::kSoft;
    // Printed so, where the rule gives 270945 and 336046.
    if (pad.capacity == kMacrodTallerCapacity && pad.layers == 9) return soft ? 270916 : 336000;
    return Round(Core(pad).Kv(soft ? 0.9 : 1.15, 2000), 0);
}

/// ERB's rule; for NRB it is an ESTIMATE.
double ErbKv(const Pad& pad, double shearModulus) {
    return ToHundreds(Core(pad).Kv(shearModulus, 20400 * kMpaPerKgfCm2));
}

/// The two forces, Kv and Kh of a pad that shears over its whole plan.
void AppendResponse(SizeTable& table, const Pad& pad, double shearModulus, double kv) {
    Append(table, ShearForce(kNormalStrain, shearModulus, pad.Area()),
           ShearForce(kSeismicStrain, shearModulus, pad.Area()), kv,
           Kh(pad, shearModulus, pad.Area()));
}

void AppendDisplacements(SizeTable& table, const Pad& pad, double normalStrain, int places) {
    Append(table, Round(normalStrain * pad.RubberThickness(), places),
           kSeismicStrain * pad.RubberThickness());
}

/// The six columns that open every table with a size code.
void AppendSizeAndHeights(SizeTable& table, const Pad& pad, int padHeight, int plates) {
    Append(table, pad.capacity, pad.Code(), padHeight, padHeight + plates, pad.layers,
           pad.RubberThickness());
}

/// The five that open the others.
void AppendHeights(SizeTable& table, const Pad& pad, int padHeight, int plates) {
    Append(table, pad.capacity, padHeight, padHeight + plates, pad.layers, pad.RubberThickness());
}

}  // namespace

SizeTable underspan::UnisonTable(Rubber rubber) {
    const double modulus = ShearModulus(rubber);
    SizeTable table;
    for (std::size_t i = 0; i < kLargerStandardSizes.size(); ++i) {
        const PlanSize& size = kLargerStandardSizes[i];
        const auto& own = kRectangularRange[i];
        const double holeDiameter = size.capacity >= 3500 ? 60 : 0;
        const double area = size.Area() - HoleArea(holeDiameter);
        // The force in service is that of the thinnest pad at its displacement in whole mm.
        const double thinnest = own.unison.fewest * size.layer;
        const double normalStrain = Round(kNormalStrain * thinnest, 0) / thinnest;
        ForEachPad(size, own.unison, [&](const Pad& pad) {
            AppendSizeAndHeights(table, pad, pad.Height(kThickOuterPlates), 50);
            Append(table, own.wedgeForce, ShearForce(normalStrain, modulus, area),
                   ShearForce(kSeismicStrain, modulus, area), UnisonKv(pad, rubber, holeDiameter),
                   Kh(pad, modulus, area));
            AppendDisplacements(table, pad, kNormalStrain, 0);
            AppendPlates(table, pad, own.margins);
        });
    }
    return table;
}

SizeTable underspan::BuheungTable(Rubber rubber) {
    const double modulus = ShearModulus(rubber);
    SizeTable table;
    for (std::size_t i = 0; i < kLargerStandardSizes.size(); ++i) {
        const auto& own = kRectangularRange[i];
        ForEachPad(kLargerStandardSizes[i], own.buheung, [&](const Pad& pad) {
            AppendSizeAndHeights(table, pad, pad.Height(kThinOuterPlates), kOnePiecePlates);
            Append(table, Round(modulus, 2));
            AppendResponse(table, pad, modulus,
                           ToHundreds(Core(pad).Kv(modulus, kFittedBulkModulus)));
            AppendDisplacements(table, pad, kNormalStrain, 1);
            AppendPlates(table, pad, own.margins);
        });
    }
    return table;
}

SizeTable underspan::AashtoTable() {
    // Although the heading says 70 %.
    constexpr double kAashtoNormalStrain = 0.5;
    SizeTable table;
    for (std::size_t i = 0; i < std::size(kAashtoSizes); ++i) {
        const auto& own = kAashtoRange[i];
        ForEachPad(kAashtoSizes[i], own.layers, [&](const Pad& pad) {
            AppendSizeAndHeights(table, pad, pad.Height({30, 40, 46}), 50);
            Append(table, own.wedgeForce, own.normalForce, own.seismicForce, AashtoKv(pad),
                   AashtoKh(pad));
            AppendDisplacements(table, pad, kAashtoNormalStrain, 0);
            AppendPlates(table, pad, own.margins);
        });
    }
    return table;
}

SizeTable underspan::MacrodTable(Rubber rubber) {
    // Printed so in both grades.
    constexpr int kShownModulus = 1;
    const long long modulusHundredths = rubber == Rubber::kSoft ? 90 : 115;
    SizeTable table;
    for (std::size_t i = 0; i < std::size(kStandardSizes); ++i) {
        const PlanSize& size = kStandardSizes[i];
        Layers layers = kFullRange[i].layers;
        if (size.capacity == kMacrodTallerCapacity) ++layers.most;
        // G × A in hundredths of a newton. The force in service is rounded twice.
        const long long rigidity = modulusHundredths * size.Area();
        const long long normalTenths = RoundedQuotient(7 * rigidity, 100'000);
        const long long seismicForce = RoundedQuotient(15 * rigidity, 1'000'000);
        ForEachPad(size, layers, [&](const Pad& pad) {
            AppendSizeAndHeights(table, pad, pad.Height(kThinOuterPlates), kOnePiecePlates);
            Append(table, kShownModulus, RoundedQuotient(normalTenths, 10), seismicForce,
                   MacrodKv(pad, rubber), RoundedQuotient(rigidity, 100 * pad.RubberThickness()));
            AppendDisplacements(table, pad, kNormalStrain, 0);
            AppendPlates(table, pad, {250, 100, 100});
            Append(table, kFullRange[i].studBolts);
        });
    }
    return table;
}

SizeTable underspan::ErbTable(Rubber rubber) {
    const double modulus = ShearModulus(rubber);
    SizeTable table;
    for (std::size_t i = 0; i < std::size(kStandardSizes); ++i) {
        ForEachPad(kStandardSizes[i], kFullRange[i].layers, [&](const Pad& pad) {
            AppendHeights(table, pad, pad.Height({15, 20, 20}), 68);
            AppendResponse(table, pad, modulus, ErbKv(pad, modulus));
            AppendDisplacements(table, pad, kNormalStrain, 1);
            AppendPlates(table, pad, {200, 100, 100});
        });
    }
    return table;
}

SizeTable underspan::NrbTable(Rubber rubber) {
    const double modulus = ShearModulus(rubber);
    SizeTable table;
    for (std::size_t i = 0; i < std::size(kStandardSizes); ++i) {
        ForEachPad(kStandardSizes[i], kFullRange[i].layers, [&](const Pad& pad) {
            AppendHeights(table, pad, pad.Height(kThickOuterPlates), kOnePiecePlates);
            AppendDisplacements(table, pad, kNormalStrain, 1);
            AppendResponse(table, pad, modulus, ErbKv(pad, modulus));

            const int upper = pad.width + 100;
            const int lower = pad.width + 250;
            const int length = pad.length + 100;
            Append(table, upper, lower, length);  // Fixed.
            Append(table, upper, lower, length);  // Along the axis.
            Append(table, length, upper, lower);  // Across it.
            Append(table, upper, lower, length);  // In all directions.
        });
    }
    return table;
}
