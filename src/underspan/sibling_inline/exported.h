/// Hosts link to the sibling classes' smallest members by name, so the shared library holds a copy
/// of each, although a compiler would rather inline them and emit nothing.
#pragma once

#include "underspan/platform/types.h"

/// Marks a member defined in its class. exports.cpp redefines it, to make the compiler emit them.
/// The member needs a body: one that is `= default` is not emitted.
#ifndef UNDERSPAN_KEEP
#define UNDERSPAN_KEEP
#endif

/// Declares a copy constructor and an assignment that copy every field. exports.cpp defines them.
#define UNDERSPAN_COPYABLE(Class) \
    Class(const Class& other);    \
    Class& operator=(const Class& other)
