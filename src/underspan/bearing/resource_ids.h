#pragma once

#include "underspan/platform/types.h"

namespace underspan {

/// The template of `CDialogShoeJewon`, and the grid in it.
inline constexpr UINT kCatalogueDialogId = 16051;
inline constexpr int kCatalogueGridId = 16001;

}  // namespace underspan
