#include "underspan/approach_slab/plan_shape.h"

#include <vector>

#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::approach_slab {

namespace {

namespace names = underspan::aps_names;

/// One element of the plan's loop, with its ends in the loop's order.
struct LoopEdge {
    CTwinVector element;
    CDPoint from;
    CDPoint to;
};

/// The element as the crossing test reads it: an arc only where its code says so exactly, any
/// other kind straight between its ends.
CTwinVector AsDrawn(CTwinVector element) {
    if (!IsArc(element)) {
        element.m_v1.z = 0;
        element.m_v2.z = 0;
    }
    return element;
}

/// The plan's elements as one loop: along the base line from its left end, out along the right
/// haunch and the right side, back along the end edge and the left side, and in along the left
/// haunch. Elements of no length are left out: a haunch made a point joins its neighbours.
std::vector<LoopEdge> Loop(const CTwinVectorArray& plan) {
    std::vector<LoopEdge> loop;
    const auto add = [&](const CString& name, bool reversed) {
        CTwinVector element;
        if (!plan.GetTvByInfo(name, element)) return;
        const CDPoint start = StartOf(element);
        const CDPoint end = EndOf(element);
        if (AlmostEqual(start, end, kChainTolerance)) return;
        loop.push_back({AsDrawn(element), reversed ? end : start, reversed ? start : end});
    };
    add(names::BaseLine(), false);
    add(names::RightHaunch(), false);
    add(names::RightSide(), false);
    add(names::EndEdge(), true);
    add(names::LeftSide(), true);
    add(names::LeftHaunch(), true);
    return loop;
}

/// Whether the haunch of that name runs toward the slab's middle: from the base line's end to
/// the slab's side of the line along which its side leaves it, `side`, the slab direction. The
/// slab lies to the right of its left side (`isLeft`) and to the left of its right side. A haunch
/// that runs along its side, or that has been made a point, does not turn in; nor is one judged
/// whose side follows its wing wall (no `side`).
bool TurnsInward(const CTwinVectorArray& plan, const CString& name, std::optional<CDPoint> side,
                 bool isLeft) {
    CTwinVector haunch;
    if (!side || !plan.GetTvByInfo(name, haunch)) return false;
    const CDPoint outward = EndOf(haunch) - StartOf(haunch);
    // How far the haunch's outer end lies to the left of the side's line through its start.
    const double toTheLeft = side->x * outward.y - side->y * outward.x;
    if (Compare(toTheLeft, 0.0, "=", kTolerance)) return false;
    return isLeft ? toTheLeft < 0 : toTheLeft > 0;
}

/// Whether two elements of the loop meet anywhere but at `shared`, the point they have in common
/// when they follow one another.
bool MeetElsewhere(const LoopEdge& first, const LoopEdge& second, const CDPoint* shared) {
    CDPoint hits[2];
    const long count =
        CRebarPlacing::GetXyMatchTvAndTv(&first.element, &second.element, hits[0], hits[1]);
    for (long i = 0; i < count && i < 2; ++i) {
        if (shared == nullptr || !AlmostEqual(hits[i], *shared, kChainTolerance)) return true;
    }
    return false;
}

/// Whether each element of the loop ends where the next one starts.
bool IsClosed(const std::vector<LoopEdge>& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (!AlmostEqual(loop[i].to, loop[(i + 1) % loop.size()].from, kChainTolerance)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool HaunchesTurnOutward(const CTwinVectorArray& plan, std::optional<CDPoint> leftSide,
                         std::optional<CDPoint> rightSide) {
    return !TurnsInward(plan, names::LeftHaunch(), leftSide, true) &&
           !TurnsInward(plan, names::RightHaunch(), rightSide, false) && IsClosed(Loop(plan));
}

bool EnclosesOneRegion(const CTwinVectorArray& plan, std::optional<CDPoint> leftSide,
                       std::optional<CDPoint> rightSide) {
    if (!HaunchesTurnOutward(plan, leftSide, rightSide)) return false;
    const std::vector<LoopEdge> loop = Loop(plan);
    const std::size_t count = loop.size();
    if (count < 3) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const LoopEdge& edge = loop[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const bool follows = j == i + 1;
            const bool closes = i == 0 && j == count - 1;
            const CDPoint* shared = follows ? &edge.to : closes ? &edge.from : nullptr;
            if (MeetElsewhere(edge, loop[j], shared)) return false;
        }
    }
    return true;
}

}  // namespace underspan::approach_slab
