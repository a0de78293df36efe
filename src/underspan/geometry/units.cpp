/*
 * Names and converts units by two constant tables, each searched from the top until a row fits.
 * `GetStringUnit` reads `kSiNames` for the SI name of a unit, and `GetValueUnitChange` reads
 * `kConversions` for a factor, which serves a pair in both directions. Names are compared as UTF-8
 * text, so each CString is first brought into that form.
 */
#include "underspan/geometry/units.h"

#include "underspan/geometry/angles.h"
#include "underspan/geometry/rounding.h"

namespace {

constexpr long kAnyStressType = -1;

constexpr struct {
    std::u8string_view gravitational, si;
    // Tells apart rows that share a name: "kgf/cm²" stands in three, numbered 0 to 2. Rows without
    // a number fit whatever the caller passes.
    long stressType = kAnyStressType;
} kSiNames[] = {
    {u8"kgf", u8"N"},
    {u8"tonf", u8"kN"},
    {u8"kgf.m", u8"N.m"},
    {u8"tonf.m", u8"kN.m"},
    {u8"kgf/cm²", u8"MPa", 0},
    {u8"kgf/cm²", u8"N/mm²", 1},
    {u8"kgf/cm²", u8"kN/m²", 2},
    {u8"kgf/cm³", u8"kN/m³"},
    {u8"kgf/m", u8"N/m"},
    {u8"kgf/m²", u8"N/m²"},
    {u8"kgf/m³", u8"kN/m³"},
    {u8"tonf/m³", u8"kN/m³"},
    {u8"tonf/m²", u8"kN/m²"},
    {u8"tonf/m", u8"kN/m"},
    {u8"cm", u8"mm"},
    {u8"cm²", u8"mm²"},
    {u8"cm³", u8"mm³"},
    {u8"cm⁴", u8"mm⁴"},
    {u8"도", u8"rad"},
    {u8"kgf.cm", u8"N.m"},
};

/// One `from` is factor × base^basePower of `to`. The way back divides by the same number.
constexpr struct {
    std::u8string_view from, to;
    double factor;
    // Holds powers of ten as well as gravity. "kgf/cm²" to "kN/m²" is 10 × base but is written
    // base²: 100 at base 10, and 96.04, not 98, at base 9.8.
    int basePower = 0;
} kConversions[] = {
    // Gravitational to SI.
    {u8"kgf", u8"N", 1, 1},
    {u8"tonf", u8"kN", 1, 1},
    {u8"kgf.m", u8"N.m", 1, 1},
    {u8"tonf.m", u8"kN.m", 1, 1},
    {u8"kgf/cm²", u8"N/mm²", 1, -1},
    {u8"kgf/cm²", u8"kN/m²", 1, 2},
    {u8"kgf/cm²", u8"MPa", 1, -1},
    {u8"kgf/cm³", u8"kN/m³", 1, 4},
    {u8"kgf/m", u8"N/m", 1, 1},
    {u8"kgf/m²", u8"N/m²", 1, 1},
    {u8"kgf/m³", u8"kN/m³", 1, -2},
    {u8"tonf/m", u8"kN/m", 1, 1},
    {u8"tonf/m²", u8"kN/m²", 1, 1},
    {u8"tonf/m³", u8"kN/m³", 1, 1},
    // Lengths and angles.
    {u8"cm", u8"mm", 1e1},
    {u8"cm²", u8"mm²", 1e2},
    {u8"cm³", u8"mm³", 1e3},
    {u8"cm⁴", u8"mm⁴", 1e4},
    {u8"m", u8"mm", 1e3},
    {u8"m²", u8"mm²", 1e6},
    {u8"m³", u8"mm³", 1e9},
    {u8"m⁴", u8"mm⁴", 1e12},
    {u8"도", u8"rad", ToRadian(1)},
    // Within SI.
    {u8"kN", u8"N", 1e3},
    {u8"N/mm", u8"kN/m", 1},
    {u8"N/mm²", u8"kN/m²", 1e3},
    {u8"N/mm³", u8"kN/m³", 1e6},
    {u8"kN.m", u8"N.mm", 1e6},
    // Within the gravitational units.
    {u8"tonf", u8"kgf", 1e3},
    {u8"kgf/mm", u8"tonf/m", 1},
    {u8"kgf/mm", u8"kgf/m", 1e3},
    {u8"kgf/mm²", u8"tonf/m²", 1e3},
    {u8"kgf/mm²", u8"kgf/m²", 1e6},
    {u8"kgf/mm²", u8"kgf/cm²", 1e2},
    {u8"kgf/mm³", u8"tonf/m³", 1e6},
    {u8"kgf/mm³", u8"kgf/m³", 1e9},
};

std::u8string AsTableText(const CString& name) {
    // Named so that both iterators below come from one string.
    const std::string utf8 = ToUtf8(name);
    return {utf8.begin(), utf8.end()};
}

}  // namespace

std::u8string underspan::UnitKey(CString name) {
    name.Replace(" ", "");
    return AsTableText(name);
}

CString GetStringUnit(const CString& unit, BOOL inSI, long stressType) {
    if (!inSI) return unit;
    // Blanks count here, unlike in `UnitKey`: "tonf / m" finds no row.
    const std::u8string name = AsTableText(unit);
    for (const auto& row : kSiNames) {
        const bool typeFits = row.stressType == kAnyStressType || row.stressType == stressType;
        if (row.gravitational == name && typeFits) return FromUtf8(row.si);
    }
    return {};
}

double GetValueUnitChange(double value, CString from, CString to, double base) {
    const std::u8string source = underspan::UnitKey(std::move(from));
    const std::u8string target = underspan::UnitKey(std::move(to));
    for (const auto& row : kConversions) {
        const double scale = row.factor * underspan::IntegerPower(base, row.basePower);
        if (row.from == source && row.to == target) return value * scale;
        // The same row read backwards: 30 "MPa" to "kgf/cm²" at base 10 is 30 / 0.1 = 300. Rows
        // are not chained, so a pair needs a row of its own.
        if (row.from == target && row.to == source) return value / scale;
    }
    return value;
}
