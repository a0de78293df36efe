/// Unit names and conversion. Records keep gravitational units; these give their SI forms.
/// Names are case-sensitive; "." joins the factors of a product, as in "kN.m".
#pragma once

#include "underspan/platform/text.h"

namespace underspan {

/// The design codes round gravity to 10.
inline constexpr double kNewtonsPerKgf = 10;

/// A unit's name as the conversion tables hold it: in UTF-8, without blanks.
std::u8string UnitKey(CString name);

}  // namespace underspan

/// `unit` itself, or with `inSI` its SI name: "kN" for "tonf". Names that have none, SI names
/// among them, give "". `stressType` names "kgf/cm²": 0 "MPa", 1 "N/mm²", 2 "kN/m²".
UNDERSPAN_API CString GetStringUnit(const CString& unit, BOOL inSI, long stressType);

/// `value` converted between two units, whose spaces are ignored; unchanged for an unknown pair.
/// `base` is the newtons in a kilogram-force. Pass 10: powers of ten are merged into it.
UNDERSPAN_API double GetValueUnitChange(double value, CString from, CString to, double base);

constexpr double MultiplyBy1(double value) { return value; }
constexpr double MultiplyBy10(double value) { return value * 10; }
constexpr double MultiplyBy100(double value) { return value * 100; }
constexpr double MultiplyBy1000(double value) { return value * 1000; }
constexpr double MultiplyBy10000(double value) { return value * 10000; }
constexpr double MultiplyBy1e6(double value) { return value * 1e6; }
constexpr double MultiplyBy1e9(double value) { return value * 1e9; }
constexpr double MultiplyBy1e12(double value) { return value * 1e12; }

constexpr double DivideBy10(double value) { return value / 10; }
constexpr double DivideBy100(double value) { return value / 100; }
constexpr double DivideBy1000(double value) { return value / 1000; }
constexpr double DivideBy10000(double value) { return value / 10000; }
constexpr double DivideBy1e6(double value) { return value / 1e6; }
constexpr double DivideBy1e9(double value) { return value / 1e9; }
constexpr double DivideBy1e12(double value) { return value / 1e12; }
