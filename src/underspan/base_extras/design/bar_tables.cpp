/*
 * Looks up standard bars in two constant tables: one list of diameters, which the index functions
 * read from either its first or its second entry, and one of areas, which the layer sums read bar
 * by bar. Unknown input yields -1 or 0 rather than an error.
 */
#include "underspan/base_extras/design/bar_tables.h"

#include <span>

namespace {

constexpr double kDiasFromD10[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
// A view of the same list without its first entry, so its indices are one lower: 13 is index 1
// from D10 but index 0 here.
constexpr auto kDiasFromD13 = std::span(kDiasFromD10).subspan<1>();

// Covers more sizes than the index lists: 6, 38, 41 and 51 have an area but no index.
constexpr struct {
    double dia, area;
} kNominalAreas[] = {{6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865},
                     {22, 3.871}, {25, 5.067},  {29, 6.424}, {32, 7.942}, {35, 9.566},
                     {38, 11.4},  {41, 13.4},   {51, 20.27}};

constexpr int kLayerCount = 10;

double DiaAt(std::span<const double> dias, long index) {
    return index >= 0 && index < std::ssize(dias) ? dias[index] : -1;
}

long IndexOf(std::span<const double> dias, double dia) {
    const auto found = std::ranges::find(dias, dia);
    return found == dias.end() ? -1 : static_cast<long>(found - dias.begin());
}

}  // namespace

double GetDiaByIndex(long index) { return DiaAt(kDiasFromD10, index); }

long GetIndexByDia(double dia) { return IndexOf(kDiasFromD10, dia); }

double GetDiaByIndexFromD13(long index) { return DiaAt(kDiasFromD13, index); }

long GetIndexByDiaFromD13(double dia) { return IndexOf(kDiasFromD13, dia); }

CString GetStringDiaByIndex(long index, double fy) {
    constexpr double kHighStrength = 4000;
    // Index 0 at 4000 gives "H13". An index outside the list yields -1, which is raised to 0 and
    // padded to two places: "D 0".
    return underspan::Formatted("%c%2.0f", fy >= kHighStrength ? 'H' : 'D',
                                std::max(GetDiaByIndexFromD13(index), 0.0));
}

double GetAreaRebar(double dia, double count) {
    for (const auto& bar : kNominalAreas) {
        if (bar.dia == dia) return bar.area * count;
    }
    return 0;
}

double GetAreaRebarLayers(const double*, const double* dias, const double* counts) {
    double area = 0;
    for (int i = 0; i < kLayerCount; ++i) area += GetAreaRebar(dias[i], counts[i]);
    return area;
}

// Area-weighted mean distance. Four D13 at 50 and four at 100 give 760.2 / 10.136 = 75. The test
// for a zero moment keeps empty layers from dividing zero by zero.
double GetCentroidRebarLayers(const double* distances, const double* dias, const double* counts) {
    double moment = 0;
    for (int i = 0; i < kLayerCount; ++i) moment += GetAreaRebar(dias[i], counts[i]) * distances[i];
    return moment == 0 ? 0 : moment / GetAreaRebarLayers(distances, dias, counts);
}
