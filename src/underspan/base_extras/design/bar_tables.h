/// Standard deformed bars. Diameters are nominal millimetres, matched exactly; areas are cm².
#pragma once

#include "underspan/platform/text.h"

/// Between a diameter and its index in 10, 13, 16, 19, 22, 25, 29, 32, 35; -1 outside the list.
UNDERSPAN_API double GetDiaByIndex(long index);
UNDERSPAN_API long GetIndexByDia(double dia);

/// The same for the list that starts at 13.
UNDERSPAN_API double GetDiaByIndexFromD13(long index);
UNDERSPAN_API long GetIndexByDiaFromD13(double dia);

/// "D13", or "H13" from a yield strength of 4000 kgf/cm² on, by the list that starts at 13.
/// An index outside it shows the diameter 0.
UNDERSPAN_API CString GetStringDiaByIndex(long index, double fy);

/// The nominal area of `count` bars from D6 to D51; 0 for any other diameter.
UNDERSPAN_API double GetAreaRebar(double dia, double count = 1);

/// The area of ten layers of bars, and the distance of its centroid, which is 0 without bars.
/// Each array holds ten values; the area does not read `distances`.
UNDERSPAN_API double GetAreaRebarLayers(const double* distances, const double* dias,
                                        const double* counts);
UNDERSPAN_API double GetCentroidRebarLayers(const double* distances, const double* dias,
                                            const double* counts);
