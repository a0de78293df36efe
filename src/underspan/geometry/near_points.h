/// Finding a remembered point that lies within a tolerance of another. Internal.
#pragma once

#include <unordered_map>
#include <vector>

#include "underspan/geometry/point.h"

namespace underspan {

/// Points remembered under ascending keys, and for a new point the smallest key of those that
/// lie within `tolerance` of it in x and in y (`AlmostEqual`). The points are kept in square cells
/// a few tolerances wide, so a query looks only at its own cell and the eight around it: as long
/// as the remembered points lie apart from one another, as they do when each is remembered only
/// if no earlier one is near it, a query costs the same however many points are remembered.
class NearPoints {
public:
    explicit NearPoints(double tolerance);

    /// The smallest key of the remembered points near `point`, or -1 for none. A point with a
    /// coordinate that is not finite is near no other point, as `AlmostEqual` has it.
    long FindFirst(CDPoint point) const;
    /// Keys must not fall from one call to the next.
    void Remember(CDPoint point, long key);

private:
    struct Cell {
        double x;
        double y;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& cell) const;
    };
    struct Entry {
        CDPoint point;
        long key;
    };
    enum class Search { nothing, sameValue, cells, everything };

    Cell CellOf(CDPoint point) const;

    double m_tolerance;
    double m_cellWidth = 0;
    Search m_search;
    std::unordered_map<Cell, std::vector<Entry>, CellHash> m_cells;
    std::vector<Entry> m_all;
};

}  // namespace underspan
