/// Small look-ups of the bridge design standards.
#pragma once

#include "underspan/platform/text.h"

/// The name of what can stand on a deck, from 0: ten kinds for roads and eleven for railways.
/// An index outside the list gives "".
UNDERSPAN_API CString GetStringDeckElement(long index, BOOL railway);
/// The index of that exact name, or -1.
UNDERSPAN_API long GetIdxByDeckElement(const CString& name, BOOL railway);

/// The coefficient, from 10.8 to 800, of the nearest whole number from 0 to 50; 0 outside them.
UNDERSPAN_API double GetValueByIndexTable(double index);

/// The root of twice the larger value, rounded up; 0 when that is negative. The standard
/// "도로설계기준2010" instead gives 8 above 20, and else 6.
UNDERSPAN_API double GetValueByRoadStd(double first, double second, const CString& standard);
