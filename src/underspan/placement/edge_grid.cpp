#include "underspan/placement/edge_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace underspan;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A piece across an area walks the rows of cells that it crosses; a cell or two to an edge keeps
/// that walk about as long as the list of edges that it finds.
constexpr double kCellsPerEdge = 2;
/// Edges whose boxes span many cells are listed in each, so cells are made large enough for
/// about this many listings to an edge at most.
constexpr double kListingsPerEdge = 8;
constexpr double kMostCellsPerSide = 1 << 16;

/// What walking a row and gathering a listing cost, as measured against testing an edge's box.
constexpr std::size_t kRowCost = 2;
constexpr std::size_t kListingCost = 2;

/// A share of a coordinate's size that covers what rounding adds to a point's coordinates or its
/// level across a strip.
constexpr double kRoundingShare = 1e-9;

bool IsFiniteSpan(const EdgeSpan& span) {
    return std::isfinite(span.low) && std::isfinite(span.high);
}

/// Never matters anywhere, as `EdgeBands` takes it.
bool IsNowhere(const EdgeSpan& span) { return span.low > span.high; }

/// How many cells of `size` cover `extent`, at least 1.
std::size_t CellsAlong(double extent, double size) {
    const double cells = std::ceil(extent / size);
    if (!(cells >= 1)) return 1;
    return static_cast<std::size_t>(std::min(cells, kMostCellsPerSide));
}

}  // namespace

EdgeGrid::EdgeGrid(std::span<const EdgeSpan> columns, std::span<const EdgeSpan> rows) {
    const std::size_t count = columns.size();
    m_gatheredBy.assign(count, 0);

    double left = kInfinity;
    double right = -kInfinity;
    double bottom = kInfinity;
    double top = -kInfinity;
    // What the boxes' sizes make the listings grow by, as cells shrink.
    double boxAreas = 0;
    double boxSides = 0;
    std::size_t boxes = 0;
    for (std::size_t edge = 0; edge < count; ++edge) {
        const EdgeSpan& x = columns[edge];
        const EdgeSpan& y = rows[edge];
        if (IsNowhere(x) || IsNowhere(y)) continue;
        if (!IsFiniteSpan(x) || !IsFiniteSpan(y)) {
            m_everywhere.push_back(static_cast<std::uint32_t>(edge));
            continue;
        }
        left = std::min(left, x.low);
        right = std::max(right, x.high);
        bottom = std::min(bottom, y.low);
        top = std::max(top, y.high);
        boxAreas += (x.high - x.low) * (y.high - y.low);
        boxSides += (x.high - x.low) + (y.high - y.low);
        ++boxes;
    }

    std::size_t columnCount = 1;
    std::size_t rowCount = 1;
    const double width = right - left;
    const double height = top - bottom;
    if (boxes > 0 && std::isfinite(width) && std::isfinite(height)) {
        const double cells = kCellsPerEdge * static_cast<double>(boxes);
        // Cells of this size cover the area's box about `cells` times over...
        double size = width > 0 && height > 0 ? std::sqrt(width * height / cells)
                                              : std::max(width, height) / cells;
        // ...and cells at least this large list each box about `kListingsPerEdge` times at most:
        // a box of w by h meets at most (w / size + 2) (h / size + 2) cells.
        const double budget = (kListingsPerEdge - 4) * static_cast<double>(boxes);
        size = std::max(size,
                        (boxSides + std::sqrt(boxSides * boxSides + budget * boxAreas)) / budget);
        if (size > 0 && std::isfinite(size)) {
            columnCount = CellsAlong(width, size);
            rowCount = CellsAlong(height, size);
        }
        m_left = left;
        m_bottom = bottom;
        m_columnsPerUnit = width > 0 ? static_cast<double>(columnCount) / width : 0;
        m_rowsPerUnit = height > 0 ? static_cast<double>(rowCount) / height : 0;
        if (!std::isfinite(m_columnsPerUnit)) m_columnsPerUnit = 0, columnCount = 1;
        if (!std::isfinite(m_rowsPerUnit)) m_rowsPerUnit = 0, rowCount = 1;
        m_rounding = kRoundingShare * std::max({std::abs(left), std::abs(right), std::abs(bottom),
                                                std::abs(top), width, height});
    }
    m_lastColumn = columnCount - 1;
    m_lastRow = rowCount - 1;

    const auto forEachListing = [&](auto list) {
        for (std::uint32_t edge = 0; edge < count; ++edge) {
            const EdgeSpan& x = columns[edge];
            const EdgeSpan& y = rows[edge];
            if (IsNowhere(x) || IsNowhere(y) || !IsFiniteSpan(x) || !IsFiniteSpan(y)) continue;
            const std::size_t firstColumn = SlotOf(x.low, m_left, m_columnsPerUnit, m_lastColumn);
            const std::size_t lastColumn = SlotOf(x.high, m_left, m_columnsPerUnit, m_lastColumn);
            const std::size_t firstRow = SlotOf(y.low, m_bottom, m_rowsPerUnit, m_lastRow);
            const std::size_t lastRow = SlotOf(y.high, m_bottom, m_rowsPerUnit, m_lastRow);
            for (std::size_t row = firstRow; row <= lastRow; ++row) {
                for (std::size_t column = firstColumn; column <= lastColumn; ++column)
                    list(row * columnCount + column, edge);
            }
        }
    };
    m_firstListing.assign(columnCount * rowCount + 1, 0);
    forEachListing([&](std::size_t cell, std::uint32_t) { ++m_firstListing[cell + 1]; });
    std::partial_sum(m_firstListing.begin(), m_firstListing.end(), m_firstListing.begin());
    m_listings.resize(m_firstListing.back());
    std::vector<std::uint32_t> filled(m_firstListing.begin(), m_firstListing.end() - 1);
    forEachListing(
        [&](std::size_t cell, std::uint32_t edge) { m_listings[filled[cell]++] = edge; });
}

std::size_t EdgeGrid::CostAcross(std::size_t edges) {
    // The cells are about square, so a grid has about the square root of its cells as rows.
    const double rows = std::ceil(std::sqrt(kCellsPerEdge * static_cast<double>(edges)));
    return kRowCost * static_cast<std::size_t>(rows);
}

std::size_t EdgeGrid::RowsMeeting(const GridRegion& region) const {
    const double bottom = region.bottom - m_rounding;
    const double top = region.top + m_rounding;
    if (!(bottom <= top)) return 0;
    return SlotOf(top, m_bottom, m_rowsPerUnit, m_lastRow) -
           SlotOf(bottom, m_bottom, m_rowsPerUnit, m_lastRow) + 1;
}

void EdgeGrid::ForEachRun(const GridRegion& region, auto run) const {
    // Widened by what rounding may take off, so that no cell that the region meets is missed.
    const double rounding =
        m_rounding + kRoundingShare * std::max({std::abs(region.left), std::abs(region.right),
                                                std::abs(region.bottom), std::abs(region.top)});
    const double left = region.left - rounding;
    const double right = region.right + rounding;
    const double bottom = region.bottom - rounding;
    const double top = region.top + rounding;
    if (!(left <= right && bottom <= top)) return;
    const CDPoint heading = region.heading;
    const double lowAcross = region.lowAcross - rounding;
    const double highAcross = region.highAcross + rounding;
    const std::size_t columnCount = m_lastColumn + 1;
    const std::size_t firstRow = SlotOf(bottom, m_bottom, m_rowsPerUnit, m_lastRow);
    const std::size_t lastRow = SlotOf(top, m_bottom, m_rowsPerUnit, m_lastRow);
    const double rowHeight = m_rowsPerUnit > 0 ? 1 / m_rowsPerUnit : kInfinity;
    for (std::size_t row = firstRow; row <= lastRow; ++row) {
        // The heights that the row takes, as far as the region reaches.
        double low = bottom;
        double high = top;
        if (row > 0)
            low = std::max(low, m_bottom + static_cast<double>(row) * rowHeight - rounding);
        if (row < m_lastRow)
            high = std::min(high, m_bottom + static_cast<double>(row + 1) * rowHeight + rounding);
        // Within those heights the strip takes in the points between two slanted lines; at
        // each height its ends lie where x solves heading.x * y - heading.y * x = level.
        double from = left;
        double to = right;
        if (heading.y != 0) {
            const double lowRise = std::min(heading.x * low, heading.x * high);
            const double highRise = std::max(heading.x * low, heading.x * high);
            const auto [first, last] = std::minmax(
                {(lowRise - highAcross) / heading.y, (highRise - lowAcross) / heading.y});
            from = std::max(from, first - rounding);
            to = std::min(to, last + rounding);
            if (!(from <= to)) continue;
        } else if (!heading.IsZero()) {
            // A level strip takes in whole rows, or none.
            const double lowLevel = std::min(heading.x * low, heading.x * high);
            const double highLevel = std::max(heading.x * low, heading.x * high);
            if (highLevel < lowAcross || lowLevel > highAcross) continue;
        }
        const std::size_t rowStart = row * columnCount;
        run(rowStart + SlotOf(from, m_left, m_columnsPerUnit, m_lastColumn),
            rowStart + SlotOf(to, m_left, m_columnsPerUnit, m_lastColumn));
    }
}

std::optional<std::span<const std::uint32_t>> EdgeGrid::EdgesMeeting(const GridRegion& region,
                                                                     std::size_t mostCost) const {
    const std::size_t rowsCost = kRowCost * RowsMeeting(region);
    if (rowsCost + kListingCost * m_everywhere.size() > mostCost) return std::nullopt;
    const std::size_t mostListings = (mostCost - rowsCost) / kListingCost;
    if (++m_calls == 0) {
        std::ranges::fill(m_gatheredBy, 0);
        m_calls = 1;
    }
    m_gathered.assign(m_everywhere.begin(), m_everywhere.end());
    std::size_t listings = m_everywhere.size();
    bool tooMany = false;
    ForEachRun(region, [&](std::size_t first, std::size_t last) {
        const std::uint32_t begin = m_firstListing[first];
        const std::uint32_t end = m_firstListing[last + 1];
        listings += end - begin;
        tooMany = tooMany || listings > mostListings;
        if (tooMany) return;
        for (std::uint32_t listing = begin; listing < end; ++listing) {
            const std::uint32_t edge = m_listings[listing];
            if (m_gatheredBy[edge] == m_calls) continue;
            m_gatheredBy[edge] = m_calls;
            m_gathered.push_back(edge);
        }
    });
    if (tooMany) return std::nullopt;
    return std::span<const std::uint32_t>(m_gathered);
}
