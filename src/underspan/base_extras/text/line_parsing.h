/// Fields and sections of line-oriented text.
#pragma once

#include <utility>

#include "underspan/platform/arrays.h"

/// Cuts `line` off at `commentMark`, unless that is empty, and replaces `fields` by its trimmed
/// fields. FALSE, `fields` unchanged, when nothing but blanks is left; a tab is no blank.
UNDERSPAN_API BOOL ParseLine(CStringArray& fields, CString line, char separator,
                             const CString& commentMark, BOOL skipEmpty);

/// The first and last index of the lines that follow the first line containing `section`, up to
/// the next line with both "[" and "]". An empty section ends before it starts. A missing one
/// gives the number of lines twice, and NULL counts as no lines.
UNDERSPAN_API std::pair<long, long> GetSectionRange(const CStringArray* lines,
                                                    const CString& section);

/// Adds `count` blanks in front of `text` or behind it.
UNDERSPAN_API void AddBlank(CString& text, long count, BOOL inFront);
