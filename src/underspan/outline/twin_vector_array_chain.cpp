// Chaining loose elements into a path.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

using namespace underspan;

namespace {

/// Indexing the end points costs about as much as this many steps of a walk over the outline for
/// each element, so the searches walk until they have taken that many, and as many for the
/// outlines of fewer elements: an outline in order, an open path or a short outline is chained
/// without the index.
constexpr long long kWalkStepsPerElement = 32;
constexpr long long kFewestElementsToIndex = 128;

/// The end points of an outline's elements in square cells, so that the elements that may touch a
/// joint are found among a few rather than the whole outline. Elements are known by the slot they
/// held when the index was made, and `Exchange` follows them as they change places. Reversing an
/// element keeps its two end points, so it needs no update.
class EndPointIndex {
public:
    struct EndPoint {
        double cellX;
        double cellY;
        CDPoint point;
        int element;
    };
    /// The end points in the cells about a point, a run to a cell.
    struct Near {
        std::array<std::span<const EndPoint>, 9> runs;
        size_t count = 0;
    };

    /// Nothing when `tolerance` is so large that cells cannot hold it; then every element may
    /// touch every other, and a walk over the outline finds them as fast.
    static std::optional<EndPointIndex> Of(const CTwinVectorArray& outline, double tolerance) {
        if (!(tolerance >= 0)) return EndPointIndex(Cells::none, 0, outline);  // nothing touches
        if (tolerance == 0) return EndPointIndex(Cells::sameValue, 0, outline);
        const double width = tolerance * kTolerancesToACell;
        if (!std::isfinite(width)) return std::nullopt;
        return EndPointIndex(Cells::squares, width, outline);
    }

    Near NearTo(CDPoint point) const {
        Near nearby;
        if (m_cells == Cells::none || !IsFinite(point)) return nearby;  // nothing touches it
        const auto [cellX, cellY] = CellOf(point);
        const auto around = [&](double coordinate, double cell) {
            int below = m_cells == Cells::squares ? 1 : 0;
            int above = below;
            // A coordinate farther than an eighth of a cell, and the rounding of the division,
            // from its cell's sides touches only coordinates in its own cell. Far out, where the
            // division rounds by more, both neighbours are looked at.
            if (below && std::abs(cell) < kCellsRoundedFinely) {
                const double within = coordinate / m_width - cell;
                below = within < kNearSide ? 1 : 0;
                above = within > 1 - kNearSide ? 1 : 0;
            }
            // Beyond 2^53 a step of one cell is lost to rounding, and the same cell would come
            // again.
            std::array<double, 3> cells{};
            size_t count = 0;
            for (int step = -below; step <= above; ++step) {
                if (count == 0 || cells[count - 1] != cell + step) cells[count++] = cell + step;
            }
            return std::pair(cells, count);
        };
        const auto [columns, columnCount] = around(point.x, cellX);
        const auto [rows, rowCount] = around(point.y, cellY);
        size_t run = 0;
        for (size_t column = 0; column < columnCount; ++column) {
            for (size_t row = 0; row < rowCount; ++row) {
                const std::span<const EndPoint> cell = CellAt(columns[column], rows[row]);
                if (cell.empty()) continue;
                nearby.runs[run++] = cell;
                nearby.count += cell.size();
            }
        }
        return nearby;
    }

    int SlotOf(int element) const { return m_slotOf[static_cast<size_t>(element)]; }

    /// The elements in two slots have changed places.
    void Exchange(int slot, int otherSlot) {
        std::swap(m_elementIn[static_cast<size_t>(slot)],
                  m_elementIn[static_cast<size_t>(otherSlot)]);
        m_slotOf[static_cast<size_t>(m_elementIn[static_cast<size_t>(slot)])] = slot;
        m_slotOf[static_cast<size_t>(m_elementIn[static_cast<size_t>(otherSlot)])] = otherSlot;
    }

private:
    enum class Cells { none, sameValue, squares };

    // Eight tolerances to a cell keep two coordinates within one tolerance in the same or
    // neighbouring cells after the rounding of the division, and make distinct coordinates so
    // large that the division no longer tells neighbouring cells apart lie more than a tolerance
    // apart, so that only equal ones touch there, and those share a cell.
    static constexpr double kTolerancesToACell = 8;
    // Below 2^40 cells the division rounds by less than 2^-13 of a cell, so two coordinates within
    // a tolerance lie less than 9/64 of a cell apart after it.
    static constexpr double kCellsRoundedFinely = 0x1p40;
    static constexpr double kNearSide = 9.0 / 64;

    static bool IsFinite(CDPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

    EndPointIndex(Cells cells, double width, const CTwinVectorArray& outline)
        : m_cells(cells), m_width(width) {
        const int count = outline.GetSize();
        m_slotOf.resize(static_cast<size_t>(count));
        m_elementIn.resize(static_cast<size_t>(count));
        m_endPoints.reserve(2 * static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            m_slotOf[static_cast<size_t>(i)] = m_elementIn[static_cast<size_t>(i)] = i;
            if (cells == Cells::none) continue;
            const CTwinVector& element = outline.ElementAt(i);
            // A coordinate that is not finite touches nothing within a finite tolerance.
            for (const CDPoint end : {StartOf(element), EndOf(element)}) {
                if (!IsFinite(end)) continue;
                const auto [cellX, cellY] = CellOf(end);
                m_endPoints.push_back({cellX, cellY, end, i});
            }
        }
        std::sort(m_endPoints.begin(), m_endPoints.end(), [](const EndPoint& a, const EndPoint& b) {
            return a.cellX < b.cellX || (a.cellX == b.cellX && a.cellY < b.cellY);
        });
        MapCells();
    }

    /// Where each cell's run of end points lies, in a table of open addressing.
    struct Run {
        double cellX = 0;
        double cellY = 0;
        size_t begin = 0;
        size_t end = 0;  // 0 for a free place
    };

    static bool SameCell(const EndPoint& a, const EndPoint& b) {
        return a.cellX == b.cellX && a.cellY == b.cellY;
    }

    static size_t HashOf(double cellX, double cellY) {
        // Adding 0 turns -0 into 0, which is the same cell.
        // Whole numbers leave the low bits of a double empty, so every bit is stirred into all.
        const auto stir = [](std::uint64_t bits) {
            bits = (bits ^ (bits >> 33)) * 0xFF51AFD7ED558CCDull;
            bits = (bits ^ (bits >> 33)) * 0xC4CEB9FE1A85EC53ull;
            return bits ^ (bits >> 33);
        };
        const auto x = std::bit_cast<std::uint64_t>(cellX + 0.0);
        const auto y = std::bit_cast<std::uint64_t>(cellY + 0.0);
        return static_cast<size_t>(stir(x ^ stir(y)));
    }

    void MapCells() {
        size_t cellCount = 0;
        for (size_t i = 0; i < m_endPoints.size(); ++i) {
            if (i == 0 || !SameCell(m_endPoints[i - 1], m_endPoints[i])) ++cellCount;
        }
        size_t places = 2;
        while (places < 2 * cellCount) places *= 2;
        m_runs.assign(places, Run{});
        m_mask = places - 1;
        for (size_t begin = 0, end = 0; begin < m_endPoints.size(); begin = end) {
            while (end < m_endPoints.size() && SameCell(m_endPoints[begin], m_endPoints[end]))
                ++end;
            const double cellX = m_endPoints[begin].cellX;
            const double cellY = m_endPoints[begin].cellY;
            size_t place = HashOf(cellX, cellY) & m_mask;
            while (m_runs[place].end != 0) place = (place + 1) & m_mask;
            m_runs[place] = {cellX, cellY, begin, end};
        }
    }

    std::span<const EndPoint> CellAt(double cellX, double cellY) const {
        for (size_t place = HashOf(cellX, cellY) & m_mask;; place = (place + 1) & m_mask) {
            const Run& run = m_runs[place];
            if (run.end == 0) return {};
            if (run.cellX == cellX && run.cellY == cellY) {
                return {m_endPoints.data() + run.begin, run.end - run.begin};
            }
        }
    }

    std::pair<double, double> CellOf(CDPoint point) const {
        // Adding 0 turns -0 into 0, which is the same value.
        if (m_cells == Cells::sameValue) return {point.x + 0.0, point.y + 0.0};
        return {std::floor(point.x / m_width), std::floor(point.y / m_width)};
    }

    Cells m_cells;
    double m_width;
    std::vector<EndPoint> m_endPoints;  // by cell, x first
    std::vector<Run> m_runs;
    size_t m_mask = 0;
    std::vector<int> m_slotOf;
    std::vector<int> m_elementIn;
};

/// Elements change places by value, so a slot's element keeps its slot's place in the outline.
class Chainer {
public:
    Chainer(CTwinVectorArray& outline, double tolerance, bool byID)
        : m_outline(outline),
          m_tolerance(tolerance),
          m_byID(byID),
          m_stepsBeforeIndexing(kWalkStepsPerElement *
                                std::max<long long>(outline.GetSize(), kFewestElementsToIndex)) {}

    /// Brings the first element with exactly one free end to the front, starting at that end.
    /// The last element is not examined: a path always has an earlier one.
    void StartAtFreeEnd() {
        for (int i = 0; i < m_outline.GetUpperBound(); ++i) {
            CTwinVector& element = m_outline[i];
            const bool startJoined = FindNeighbour(i, StartOf(element), 0) >= 0;
            const bool endJoined = FindNeighbour(i, EndOf(element), 0) >= 0;
            if (startJoined == endJoined) continue;
            if (startJoined) ReverseElement(element);
            Bring(i, 0);
            return;
        }
    }

    /// Puts behind each element the first later one that touches its end. Where none does, the
    /// next element starts a new run.
    void LinkHeadToTail() {
        for (int i = 0; i < m_outline.GetUpperBound(); ++i) {
            const CDPoint joint = EndOf(m_outline[i]);
            const int next = FindNeighbour(i, joint, i + 1);
            if (next < 0) continue;
            if (Touch(EndOf(m_outline[next]), joint)) ReverseElement(m_outline[next]);
            Bring(next, i + 1);
        }
    }

private:
    bool Touch(CDPoint a, CDPoint b) const { return AlmostEqual(a, b, m_tolerance); }

    bool MayJoin(const CTwinVector& a, const CTwinVector& b) const {
        const auto isNumberedLine = [](const CTwinVector& element) {
            return IsStraight(element) && element.m_nID != -1;
        };
        return !(m_byID && isNumberedLine(a) && isNumberedLine(b)) || a.IsParallel(&b, m_tolerance);
    }

    bool Joins(int slot, int other, CDPoint joint) const {
        const CTwinVector& candidate = m_outline[other];
        const bool touches = Touch(StartOf(candidate), joint) || Touch(EndOf(candidate), joint);
        return touches && other != slot && MayJoin(m_outline[slot], candidate);
    }

    /// The slot of the first other element from `from` on that meets the element in `slot` at
    /// `joint`, or -1.
    int FindNeighbour(int slot, CDPoint joint, int from) {
        if (m_ends) return FindThroughIndex(slot, joint, from);
        const int size = m_outline.GetSize();
        const int walked =
            from + static_cast<int>(std::clamp<long long>(m_stepsBeforeIndexing, 0, size - from));
        const int found = Walk(slot, joint, from, walked);
        m_stepsBeforeIndexing -= (found >= 0 ? found + 1 : walked) - from;
        if (found >= 0 || walked == size) return found;
        if (!m_indexTried) {
            m_indexTried = true;
            m_ends = EndPointIndex::Of(m_outline, m_tolerance);
        }
        return m_ends ? FindThroughIndex(slot, joint, walked) : Walk(slot, joint, walked, size);
    }

    int FindThroughIndex(int slot, CDPoint joint, int from) const {
        const EndPointIndex::Near nearby = m_ends->NearTo(joint);
        // In an outline already in order the neighbour is often the next slot. A walk of as many
        // slots as the cells hold end points finds it at no more than the cost of the cells.
        const int walked = static_cast<int>(std::min(static_cast<size_t>(from) + nearby.count,
                                                     static_cast<size_t>(m_outline.GetSize())));
        if (const int found = Walk(slot, joint, from, walked); found >= 0) return found;

        int first = -1;
        for (const auto& run : nearby.runs) {
            for (const auto& end : run) {
                const int other = m_ends->SlotOf(end.element);
                if (other < walked || other == slot || (first >= 0 && other >= first)) continue;
                if (Touch(end.point, joint) && MayJoin(m_outline[slot], m_outline[other])) {
                    first = other;
                }
            }
        }
        return first;
    }

    int Walk(int slot, CDPoint joint, int from, int to) const {
        for (int other = from; other < to; ++other) {
            if (Joins(slot, other, joint)) return other;
        }
        return -1;
    }

    void Bring(int slot, int index) {
        if (slot == index) return;
        Swap(m_outline[slot], m_outline[index]);
        if (m_ends) m_ends->Exchange(slot, index);
    }

    CTwinVectorArray& m_outline;
    double m_tolerance;
    bool m_byID;
    long long m_stepsBeforeIndexing;
    std::optional<EndPointIndex> m_ends;
    bool m_indexTried = false;
};

}  // namespace

void CTwinVectorArray::Sort(double tolerance, BOOL byID) {
    Chainer chainer(*this, tolerance, byID);
    chainer.StartAtFreeEnd();
    chainer.LinkHeadToTail();
}
