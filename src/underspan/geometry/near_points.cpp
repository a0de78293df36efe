#include "underspan/geometry/near_points.h"

#include <functional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/step_count.h"

namespace underspan {

namespace {

// Eight tolerances to a cell keep two points within one tolerance in neighbouring cells even
// after the rounding of the division, and make two distinct coordinates so large that the
// division can no longer tell neighbouring cells apart lie more than a tolerance apart.
constexpr double kTolerancesToACell = 8;

bool IsFinite(CDPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

NearPoints::NearPoints(double tolerance) : m_tolerance(tolerance) {
    if (!(tolerance >= 0)) {
        m_search = Search::nothing;  // AlmostEqual holds for no pair
    } else if (tolerance == 0) {
        m_search = Search::sameValue;
    } else if (std::isfinite(tolerance * kTolerancesToACell)) {
        m_search = Search::cells;
        m_cellWidth = tolerance * kTolerancesToACell;
    } else {
        m_search = Search::everything;
    }
}

size_t NearPoints::CellHash::operator()(const Cell& cell) const {
    const size_t x = std::hash<double>{}(cell.x);
    return x ^ (std::hash<double>{}(cell.y) + 0x9e3779b97f4a7c15 + (x << 6) + (x >> 2));
}

NearPoints::Cell NearPoints::CellOf(CDPoint point) const {
    // Adding 0 turns -0 into 0, which is the same value.
    if (m_search == Search::sameValue) return {point.x + 0.0, point.y + 0.0};
    return {std::floor(point.x / m_cellWidth), std::floor(point.y / m_cellWidth)};
}

long NearPoints::FindFirst(CDPoint point) const {
    const auto firstNear = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            CountSteps();
            if (AlmostEqual(point, entry.point, m_tolerance)) return entry.key;
        }
        return -1L;
    };
    if (m_search == Search::nothing) return -1;
    if (m_search == Search::everything) return firstNear(m_all);
    if (!IsFinite(point)) return -1;

    const Cell home = CellOf(point);
    const int reach = m_search == Search::cells ? 1 : 0;
    long first = -1;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            CountSteps();
            const auto cell = m_cells.find({home.x + dx, home.y + dy});
            if (cell == m_cells.end()) continue;
            const long key = firstNear(cell->second);
            if (key >= 0 && (first < 0 || key < first)) first = key;
        }
    }
    return first;
}

void NearPoints::Remember(CDPoint point, long key) {
    if (m_search == Search::everything) {
        m_all.push_back({point, key});
    } else if (m_search != Search::nothing && IsFinite(point)) {
        m_cells[CellOf(point)].push_back({point, key});
    }
}

}  // namespace underspan
