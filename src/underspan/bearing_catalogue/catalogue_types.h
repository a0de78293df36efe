/// The 19 products of the catalogue, and the 76 type names that they have in the four movements.
#pragma once

#include <span>

#include "underspan/bearing_catalogue/table_layouts.h"
#include "underspan/platform/text.h"

namespace underspan {

struct CatalogueType {
    PerMovement<std::u8string_view> names = {};
    std::u8string_view title = {};
    /// 1 tells a bearing that it is not a pot bearing.
    long flag = 0;
    /// NULL while the product's table is being prepared; the rest is then unused.
    TableLayout (*layout)(Movement) = nullptr;
    PerMovement<long> rows = {};
    PerMovement<std::u8string_view> pictures = {};
    /// Where the caption carries the mark of a missing table although there is one.
    PerMovement<bool> markedAsMissing = {};

    /// "▶" before the title, or "▷" for a table that is being prepared.
    CString Caption(Movement movement) const;
};

/// In the catalogue's order, which documents rely on: see `TypeName`.
std::span<const CatalogueType> CatalogueTypes();

/// The name with the index 4 × product + movement; empty outside 0..75.
CString TypeName(long index);

/// The lowest index that has this name, or -1.
long TypeIndexOf(const CString& name);

}  // namespace underspan
