#pragma once

#include "underspan/platform/text.h"

/// A value held in kgf, millimetres and degrees, as shown in `unit`, whose blanks are ignored.
/// With `inSI` 1, kgf in the name reads as N, tonf as kN and "도" as radians, so that "kgf/cm²"
/// means N/cm². An unknown unit, or an `inSI` other than 0 and 1, leaves the value as it is.
UNDERSPAN_API double GetValueBaseToUnit(double value, CString unit, BOOL inSI);
