/*
 * Converts a value from the base units to a named display unit by finding the name in a table,
 * applying that row's scaling and, on request, its SI factor.
 */
#include "underspan/base_extras/design/base_units.h"

#include "underspan/geometry/angles.h"
#include "underspan/geometry/units.h"

using namespace underspan;

namespace {

constexpr struct {
    std::u8string_view name;
    double (*fromBaseUnit)(double);
    // Tonne rows share the kilogram factor, because the thousand is already divided out: tonf
    // becomes kN just as kgf becomes N. Plain lengths keep 1.
    double toSI;
} kDisplayUnits[] = {
    {u8"kgf", MultiplyBy1, kNewtonsPerKgf},
    {u8"tonf", DivideBy1000, kNewtonsPerKgf},
    {u8"kgf.m", DivideBy1000, kNewtonsPerKgf},
    {u8"tonf.m", DivideBy1e6, kNewtonsPerKgf},
    {u8"kgf/cm²", MultiplyBy100, kNewtonsPerKgf},
    {u8"kgf/m²", MultiplyBy1e6, kNewtonsPerKgf},
    {u8"kgf/m³", MultiplyBy1e9, kNewtonsPerKgf},
    {u8"tonf/m", MultiplyBy1, kNewtonsPerKgf},
    {u8"tonf/m²", MultiplyBy1000, kNewtonsPerKgf},
    {u8"tonf/m³", MultiplyBy1e6, kNewtonsPerKgf},
    {u8"cm", DivideBy10, 1},
    {u8"cm²", DivideBy100, 1},
    {u8"cm³", DivideBy1000, 1},
    {u8"cm⁴", DivideBy10000, 1},
    {u8"도", MultiplyBy1, ToRadian(1)},
    {u8"MPa", MultiplyBy1, kNewtonsPerKgf},
    {u8"kgf/mm²", MultiplyBy1, kNewtonsPerKgf},
};

}  // namespace

double GetValueBaseToUnit(double value, CString unit, BOOL inSI) {
    if (inSI != FALSE && inSI != TRUE) return value;
    const std::u8string name = UnitKey(std::move(unit));
    for (const auto& row : kDisplayUnits) {
        // For "kgf/cm²", 2 kgf/mm² becomes 200, and with inSI 200 × kNewtonsPerKgf.
        if (row.name == name) return row.fromBaseUnit(value) * (inSI ? row.toSI : 1);
    }
    return value;
}
