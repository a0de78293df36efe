/*
 * Lays bar positions along a straight edge or round an arc, and totals the positions that groups
 * ask for. Both layout functions check their input first and return an empty array for a line or
 * arc of no length or an unusable count.
 */
#include "underspan/placement/bar_layout.h"

namespace underspan {

double PositionsAsked(const CDPointArray& groups) {
    // Summed as doubles, so that no total overflows.
    double total = 0;
    for (const CDPoint& group : groups) {
        if (std::isfinite(group.x)) total += std::max(std::ceil(group.x), 0.0);
    }
    return total;
}

bool HasUsableCounts(const CDPointArray& groups) {
    // The total skips counts that are not finite, so they have to be caught here.
    return std::ranges::all_of(
               groups, [](double count) { return std::isfinite(count); }, &CDPoint::x) &&
           IsUsableCount(PositionsAsked(groups));
}

CDPointArray PositionsOnEdge(const RoundedRect::Edge& edge, const SpacingGroup& group,
                             const BarShift& shift) {
    CDPointArray positions;
    if (edge.from == edge.to || !IsUsableCount(group.count)) return positions;
    LineStepper stepper(positions, edge.from, edge.to, shift);
    // With `first` 50, two spacings of 100 and `last` 30, the positions are at 0, 50, 150, 250 and
    // 280.
    stepper.LayHere();
    stepper.Step(group);
    return positions;
}

CDPointArray PositionsOnArc(const BarArc& arc, long count, const BarShift& shift, bool withStart,
                            bool withEnd) {
    CDPointArray positions;
    if (arc.radius <= 0 || count < 1 || !IsUsableCount(count) || arc.start == arc.end) {
        return positions;
    }

    // A full circle always runs counter-clockwise, and its end is one of the `count` positions.
    const bool fullCircle = std::abs(arc.end - arc.start) == 360;
    const long interior = fullCircle ? count - 1 : count;
    // From 0 to 90 degrees, a count of 2 gives steps of 30, at 30 and 60. A full circle with 4
    // steps by 90.
    const double step = (fullCircle ? 360 : arc.end - arc.start) / (interior + 1.0);
    const double radius = arc.radius + shift.Outward(arc.start < arc.end).x;
    const auto lay = [&](double angle) {
        positions.Add(arc.centre + ToDPointFromDegree(angle) * radius);
    };

    double angle = arc.start;
    if (withStart) lay(angle);
    for (long i = 0; i < interior; ++i) lay(angle += step);
    if (withEnd || fullCircle) lay(arc.end);
    return positions;
}

}  // namespace underspan
