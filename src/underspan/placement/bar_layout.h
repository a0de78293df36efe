/// The two ways in which the engine lays bar positions: stepping along a line, and round an arc.
#pragma once

#include <type_traits>
#include <vector>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/value_arrays.h"
#include "underspan/geometry/work_limits.h"
#include "underspan/placement/bar_region.h"
#include "underspan/platform/numeric.h"

namespace underspan {

// The piece of a contour on which a bar lies, held in the z of its position. Edges are even.
inline constexpr long kOnWholeCircle = -1;
inline constexpr long kOnRightEdge = 0;
inline constexpr long kOnUpperRightArc = 1;
inline constexpr long kOnTopEdge = 2;
inline constexpr long kOnUpperLeftArc = 3;
inline constexpr long kOnLeftEdge = 4;
inline constexpr long kOnLowerLeftArc = 5;
inline constexpr long kOnBottomEdge = 6;
inline constexpr long kOnLowerRightArc = 7;

inline bool LiesOnEdge(const CVector& position) { return TruncateToCount(position.z) % 2 == 0; }

/// False for a count that is not finite or above `kMaxPositions`. Nothing is laid for those.
inline bool IsUsableCount(double count) { return std::isfinite(count) && count <= kMaxPositions; }

/// How many positions the (count, spacing) groups ask for together: a fractional count counts as
/// a whole one, and one that is not finite or below 1 as none.
double PositionsAsked(const CDPointArray& groups);

/// The same as `IsUsableCount` for the groups: each count finite, and all of them together no
/// more than `kMaxPositions`.
bool HasUsableCounts(const CDPointArray& groups);

/// How many spacings a group stands for: a fraction counts as a whole one.
inline long CountOf(CDPoint group) { return TruncateToCount(std::ceil(group.x)); }
inline double SpacingOf(CDPoint group) { return group.y; }

/// A run of bars: one `first` from the start, `count` more `spacing` apart, and one `last` further.
struct SpacingGroup {
    double first = 0;
    double spacing = 0;
    long count = 0;
    double last = 0;
};

/// Steps from one point towards another, and on past it, adding shifted positions to an array:
/// a `CDPointArray` or a plain list of points.
template <class Points = CDPointArray>
class LineStepper {
public:
    LineStepper(Points& out, CDPoint from, CDPoint to, const BarShift& shift = {})
        : m_out(out),
          m_here(from),
          m_end(to),
          m_direction(Direction(from, to)),
          m_shift(shift.OffLine(m_direction)) {}

    void LayHere() { Lay(m_here + m_shift); }
    void LayEnd() { Lay(m_end + m_shift); }
    void Skip(double distance) { m_here += m_direction * distance; }

    /// Lays a position after each step.
    void Step(double spacing, long count = 1) {
        for (long i = 0; i < count; ++i) {
            Skip(spacing);
            LayHere();
        }
    }
    /// A first or last distance that is not positive is left out.
    void Step(const SpacingGroup& group) {
        if (group.first > 0) Step(group.first);
        Step(group.spacing, group.count);
        if (group.last > 0) Step(group.last);
    }

private:
    void Lay(CDPoint position) {
        if constexpr (std::is_same_v<Points, std::vector<CDPoint>>) {
            m_out.push_back(position);
        } else {
            m_out.Add(position);
        }
    }

    Points& m_out;
    CDPoint m_here;
    CDPoint m_end;
    CDPoint m_direction;
    CDPoint m_shift;
};

/// Lays a position after each step of the (count, spacing) groups from `from` toward `to`, as
/// `CRebarPlacing::GetXyDivideLine` does with groups: false, and nothing laid, for a line of no
/// length or a count that no array could hold. A group of spacing 0 lays nothing.
template <class Points>
bool LayGroups(Points& out, CDPoint from, CDPoint to, const CDPointArray& groups,
               const BarShift& shift, bool withStart, bool withEnd) {
    if (Distance(from, to) == 0 || !HasUsableCounts(groups)) return false;
    LineStepper<Points> stepper(out, from, to, shift);
    if (withStart) stepper.LayHere();
    for (const CDPoint& group : groups) {
        if (SpacingOf(group) != 0) stepper.Step(SpacingOf(group), CountOf(group));
    }
    if (withEnd) stepper.LayEnd();
    return true;
}

/// The start of an edge and the group's positions along it; nothing for an edge of no length.
CDPointArray PositionsOnEdge(const RoundedRect::Edge& edge, const SpacingGroup& group,
                             const BarShift& shift);

/// An arc to lay bars on, in degrees. It runs clockwise when `end` is below `start`.
struct BarArc {
    CDPoint centre;
    double radius = 0;
    double start = 0;
    double end = 0;
};

/// The positions of `CRebarPlacing::GetXyDivideSector`; none exactly when that fails.
CDPointArray PositionsOnArc(const BarArc& arc, long count, const BarShift& shift,
                            bool withStart = false, bool withEnd = false);

}  // namespace underspan
