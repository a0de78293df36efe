/// One-character marks and symbols for drawings and tables.
#pragma once

#include "underspan/platform/text.h"

/// The mark of `number`, from 1, in a style: 0 ①-⑮, 1 ⓐ-ⓩ, 2 ⒜-⒵, 3 ㉮-㉻, 4 ㉠-㉭, 5 ㈀-㈍.
/// Any other number or style gives plain digits.
UNDERSPAN_API CString GetStringNumberMark(long number, long style);

/// The symbol with this code. Runs start at 1 ⑴, 23 ⒜, 51 ①, 73 Ⓐ, 101 ⓐ, 129 ＋－,
/// 133 °±×∑≥≤√∴Φ, 144 ⁰, 156 ₀, 168 ㈀ and 184 ㈎. Other codes give "", as do the symbols that
/// code page 949 lacks.
UNDERSPAN_API CString GetStringSpecialChar(UINT code);

/// The same, but ⓐ-ⓩ stand in for the circled capitals, and the run from 184 is empty.
UNDERSPAN_API CString GetStringSpecialCharMB(UINT code);
