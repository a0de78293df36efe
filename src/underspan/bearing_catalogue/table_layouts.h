/// The headings and widths of the size tables, and which column holds which value of a bearing.
#pragma once

#include <string_view>
#include <vector>

#include "underspan/bearing_catalogue/movement.h"

namespace underspan {

inline constexpr long kNoColumn = -1;

struct TableColumn {
    /// From the top row down. An empty text continues the heading above it.
    std::array<std::u8string_view, 4> headings = {};
    /// In pixels.
    int width = 0;

    constexpr std::u8string_view Heading(int row) const {
        while (row > 0 && headings[row].empty()) --row;
        return headings[row];
    }
};

/// The columns that depend on the movement kind.
struct PlateColumns {
    long width = kNoColumn;
    long length = kNoColumn;
    long pedestalWidth = kNoColumn;
    long pedestalLength = kNoColumn;
};

struct ColumnMap {
    long load = 0;
    /// W × 1000 + L.
    long sizeCode = kNoColumn;
    long height = kNoColumn;
    long normalForce = kNoColumn;
    long seismicForce = kNoColumn;
    long kv = kNoColumn;
    long kh = kNoColumn;
    PlateColumns plate = {};
};

struct TableLayout {
    int headerRows = 0;
    std::vector<TableColumn> columns;
    ColumnMap map;
};

TableLayout PotLayout(Movement movement);
TableLayout RectangularLayout(Movement movement);
TableLayout VulcanisedLayout(Movement movement);
TableLayout SoftIntegralLayout(Movement movement);
TableLayout StiffIntegralLayout(Movement movement);
TableLayout SoftErbLayout(Movement movement);
TableLayout StiffErbLayout(Movement movement);
TableLayout NrbLayout(Movement movement);

}  // namespace underspan
