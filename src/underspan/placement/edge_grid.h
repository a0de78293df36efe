/// An area's edges sorted into the cells of a grid by where they lie, so that a piece of any
/// direction, or a small one, passes over the edges that lie elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "underspan/geometry/point.h"
#include "underspan/placement/edge_bands.h"

namespace underspan {

/// Where a piece may meet edges: a box, cut down to a strip across a direction when `heading` is
/// not zero, as the points whose `heading.GetCrossProduct(point)` lies within
/// [lowAcross, highAcross]. The strip must take in the box's points nearest the piece's ends,
/// so that the two together reach as far along x, y and across as either alone.
struct GridRegion {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    /// A unit direction, or zero for the whole box.
    CDPoint heading;
    double lowAcross = 0;
    double highAcross = 0;
};

class EdgeGrid {
public:
    /// `columns[i]` and `rows[i]` give where edge i may matter along x and along y, as `EdgeBands`
    /// takes them. An edge is listed in every cell that its box meets, and one with a span that
    /// is not finite is listed apart, as meeting every region.
    EdgeGrid(std::span<const EdgeSpan> columns, std::span<const EdgeSpan> rows);

    /// About what walking a grid of that many edges from one side to the other costs, counted
    /// as `EdgesMeeting` counts: a piece that passes over fewer candidates gains little from one.
    static std::size_t CostAcross(std::size_t edges);

    /// Among the edges returned are all whose box meets the region, each once and in no
    /// particular order; nothing when gathering them would cost more than `mostCost`, counted
    /// in the time that testing one edge's box takes. The result is valid until the next call;
    /// an object serves one thread.
    std::optional<std::span<const std::uint32_t>> EdgesMeeting(const GridRegion& region,
                                                               std::size_t mostCost) const;

private:
    /// How many rows of cells the region's box reaches.
    std::size_t RowsMeeting(const GridRegion& region) const;
    /// Calls `run(first, last)` for each row of cells that meets the region, with the first and
    /// last of its cells that may meet it, as indices of `m_firstListing`.
    void ForEachRun(const GridRegion& region, auto run) const;

    double m_left = 0;
    double m_bottom = 0;
    double m_columnsPerUnit = 0;
    double m_rowsPerUnit = 0;
    std::size_t m_lastColumn = 0;
    std::size_t m_lastRow = 0;
    /// What rounding may add to a coordinate of the grid, or to a point's level across a strip.
    double m_rounding = 0;
    /// Cell c, row by row, lists m_listings[m_firstListing[c]] up to m_firstListing[c + 1].
    std::vector<std::uint32_t> m_firstListing;
    std::vector<std::uint32_t> m_listings;
    /// The edges listed apart, in ascending order.
    std::vector<std::uint32_t> m_everywhere;

    /// The edges gathered by the last call, and for each edge the call that last gathered it.
    mutable std::vector<std::uint32_t> m_gathered;
    mutable std::vector<std::uint32_t> m_gatheredBy;
    mutable std::uint32_t m_calls = 0;
};

}  // namespace underspan
