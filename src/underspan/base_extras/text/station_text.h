/// Stations and elevations as text. They arrive in millimetres unless said otherwise.
/// `decimals` are those of the metres; -1 gives four when `fine`, and else one.
#pragma once

#include "underspan/platform/text.h"

/// "STA. 1K+234.6" `withPrefix`, else kilometres and metres run together: "1234.6".
/// In that form a negative station signs both: "-1-234.6".
UNDERSPAN_API CString GetStringStation(double station, long decimals, BOOL withPrefix, BOOL fine);

/// "STA. 1K+234.6" `withPrefix`, else "  1+234.6" or " -1-234.6".
UNDERSPAN_API CString GetStringStationEx(double station, long decimals, BOOL withPrefix, BOOL fine);

/// From metres: "STA. 1K+234.6" `withPrefix`, else `GetStringValue`.
UNDERSPAN_API CString GetStringStationByMeter(double station, BOOL withPrefix, long decimals);

/// The whole intervals in a station, and the rest in metres with the station's sign.
/// A NULL output is skipped.
UNDERSPAN_API void SplitStationNo(long* number, double* rest, double station, double interval);

/// "STA NO.12+5.0" `withPrefix`, else "12+5.0".
UNDERSPAN_API CString GetStringStationNo(double station, double interval, long decimals, BOOL fine,
                                         BOOL withPrefix);

/// `GetStringLength`, `withPrefix` behind "EL. " for type 0, "EL.: " for 1, and else "EL.= ".
UNDERSPAN_API CString GetStringElevation(double elevation, long decimals, BOOL inMetres,
                                         BOOL withPrefix, long prefixType);

/// The value as it is given, with four decimals, `withPrefix` behind "EL. ". 0 has no digits.
UNDERSPAN_API CString GetStringElevation(double elevation, BOOL withPrefix);
