/// Readable failure messages for the library's values.
#pragma once

#include <iosfwd>

#include "underspan/outline/twin_vector.h"

// GoogleTest finds these overloads through the argument's namespace, so a test must include this
// header before printing such values.
void PrintTo(const CString& text, std::ostream* out);
void PrintTo(const CDPoint& point, std::ostream* out);
void PrintTo(const CVector& vector, std::ostream* out);
void PrintTo(const CDRect& rect, std::ostream* out);
void PrintTo(const CTwinVector& element, std::ostream* out);
