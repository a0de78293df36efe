/// Sorting and archiving plain arrays of numbers, and the parameter of a rising curve.
#pragma once

#include "underspan/platform/archive.h"

/// Sorts the first `count` values into rising order. Nothing moves past a NaN.
UNDERSPAN_API void SortDouble(double* values, long count);

/// Stores or loads two numbers, with no count and no version.
UNDERSPAN_API void SerializePair(CArchive& ar, std::int32_t* pair);

/// The parameter of the curve from the origin that rises by `rise` over `span`: for type 0 a
/// circle's radius, for 1 the k of y = k·x², for 2 the n of y = xⁿ (not finite for a span of 1).
/// Any other type, and a span or rise of 0, give 0.
UNDERSPAN_API double GetParamByCurveType(double span, double rise, long type);

namespace underspan {

enum CurveType : long { kCircularCurve, kParabolicCurve, kPowerCurve };

}  // namespace underspan
