/// The library's entry point.
#pragma once

#include "underspan/platform/types.h"

namespace underspan {

inline constexpr DWORD kProcessDetach = 0;
inline constexpr DWORD kProcessAttach = 1;

/// Registers the library with the framework when the process attaches it, and unregisters it when
/// the process detaches it. The loader calls it; hosts do not. FALSE makes loading fail.
UNDERSPAN_API BOOL LibraryEntry(HINSTANCE instance, DWORD reason, void* reserved);

}  // namespace underspan
