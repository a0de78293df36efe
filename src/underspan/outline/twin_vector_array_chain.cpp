// Chaining loose elements into a path.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

using namespace underspan;

namespace {

/// Below this many elements a walk over the outline costs less than building the index.
constexpr int kFewestToIndex = 48;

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
    /// The end points in the cells about a point, in up to three runs.
    struct Near {
        std::array<std::span<const EndPoint>, 3> runs;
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
        Near near;
        if (m_cells == Cells::none || !IsFinite(point)) return near;  // nothing touches it
        const auto [cellX, cellY] = CellOf(point);
        const int reach = m_cells == Cells::squares ? 1 : 0;
        const double lowY = cellY - reach;
        const double highY = cellY + reach;
        size_t run = 0;
        for (int dx = -reach; dx <= reach; ++dx) {
            const double x = cellX + dx;
            // Beyond 2^53 a step of one cell is lost to rounding and the same column comes again.
            if (run > 0 && near.runs[run - 1].front().cellX == x) continue;
            const auto first = std::lower_bound(
                m_endPoints.begin(), m_endPoints.end(), std::pair(x, lowY),
                [](const EndPoint& end, std::pair<double, double> cell) {
                    return end.cellX < cell.first ||
                           (end.cellX == cell.first && end.cellY < cell.second);
                });
            auto last = first;
            while (last != m_endPoints.end() && last->cellX == x && last->cellY <= highY) ++last;
            if (first == last) continue;
            near.runs[run++] = std::span<const EndPoint>(first, last);
            near.count += static_cast<size_t>(last - first);
        }
        return near;
    }

    int SlotOf(int element) const { return m_slotOf[static_cast<size_t>(element)]; }

    /// The elements in two slots have changed places.
    void Exchange(int slot, int otherSlot) {
        std::swap(m_elementIn[static_cast<size_t>(slot)], m_elementIn[static_cast<size_t>(otherSlot)]);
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
    }

    std::pair<double, double> CellOf(CDPoint point) const {
        // Adding 0 turns -0 into 0, which is the same value.
        if (m_cells == Cells::sameValue) return {point.x + 0.0, point.y + 0.0};
        return {std::floor(point.x / m_width), std::floor(point.y / m_width)};
    }

    Cells m_cells;
    double m_width;
    std::vector<EndPoint> m_endPoints;  // by cell, x first
    std::vector<int> m_slotOf;
    std::vector<int> m_elementIn;
};

/// Elements change places by value, so a slot's element keeps its slot's place in the outline.
class Chainer {
public:
    Chainer(CTwinVectorArray& outline, double tolerance, bool byID)
        : m_outline(outline), m_tolerance(tolerance), m_byID(byID) {
        if (outline.GetSize() >= kFewestToIndex) m_ends = EndPointIndex::Of(outline, tolerance);
    }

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
    int FindNeighbour(int slot, CDPoint joint, int from) const {
        if (!m_ends) return Walk(slot, joint, from, m_outline.GetSize());
        const EndPointIndex::Near near = m_ends->NearTo(joint);
        // In an outline already in order the neighbour is often the next slot. A walk of as many
        // slots as the cells hold end points finds it at no more than the cost of the cells.
        const int walked = static_cast<int>(std::min(
            static_cast<size_t>(from) + near.count, static_cast<size_t>(m_outline.GetSize())));
        if (const int found = Walk(slot, joint, from, walked); found >= 0) return found;

        int first = -1;
        for (const auto& run : near.runs) {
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
    std::optional<EndPointIndex> m_ends;
};

}  // namespace

void CTwinVectorArray::Sort(double tolerance, BOOL byID) {
    Chainer chainer(*this, tolerance, byID);
    chainer.StartAtFreeEnd();
    chainer.LinkHeadToTail();
}
