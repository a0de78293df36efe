/// Closed-form figures of an approach slab's plan, worked from its elements alone: the area that
/// a plan encloses, arcs as arcs, the distance from a point along a direction to an element, and
/// the sides that a slab's input lays out.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "underspan/approach_slab/approach_slab.h"
#include "underspan/approach_slab/element_names.h"

namespace underspan::test::plan_figures {

/// Whether the element is an arc: its start's code is -1 (centre left of the chord) or 1.
inline bool IsArcElement(const CTwinVector& element) {
    return (element.m_v1.z == -1 || element.m_v1.z == 1) && element.m_v2.z != 0;
}

/// The centre of an arc element, worked from its chord, its radius and its code.
inline CDPoint CentreOf(const CTwinVector& arc) {
    const CDPoint from = arc.m_v1;
    const CDPoint to = arc.m_v2;
    const double radius = std::abs(arc.m_v2.z);
    const CDPoint chord = to - from;
    const double half = chord.GetLength() / 2;
    const CDPoint middle = from + chord * 0.5;
    const CDPoint left = CDPoint(-chord.y, chord.x) * (1 / chord.GetLength());
    const double off = std::sqrt(std::max(0.0, radius * radius - half * half));
    return arc.m_v1.z == -1 ? middle + left * off : middle - left * off;
}

/// The signed angle that an arc element turns through from its start to its end, in radians:
/// positive counter-clockwise (radius above 0). A centre left of the chord and a counter-clockwise
/// turn make the shorter arc, and so do a centre right of it and a clockwise turn.
inline double SweepOf(const CTwinVector& arc) {
    const double radius = std::abs(arc.m_v2.z);
    const double half = CDPoint(CDPoint(arc.m_v2) - CDPoint(arc.m_v1)).GetLength() / 2;
    const double shorter = 2 * std::asin(std::min(1.0, half / radius));
    const bool counterClockwise = arc.m_v2.z > 0;
    const bool isShorter = (arc.m_v1.z == -1) == counterClockwise;
    const double sweep = isShorter ? shorter : 2 * std::numbers::pi - shorter;
    return counterClockwise ? sweep : -sweep;
}

/// Twice the signed area that the element sweeps about the origin, run from its start to its end
/// (`forward`) or back: its chord's term, and for an arc the segment between arc and chord.
inline double TwiceSweptArea(const CTwinVector& element, bool forward) {
    const CDPoint from = element.m_v1;
    const CDPoint to = element.m_v2;
    double twice = from.x * to.y - to.x * from.y;
    if (IsArcElement(element) && !(CDPoint(from) == CDPoint(to))) {
        const double radius = std::abs(element.m_v2.z);
        const double sweep = SweepOf(element);
        twice += radius * radius * (sweep - std::sin(sweep));
    }
    return forward ? twice : -twice;
}

/// Calls `visit(element, forward)` for each element of the plan round it: base line, right haunch
/// and side, end edge back, left side and haunch back, each element as it stands.
template <typename Visit>
void ForEachRound(const CTwinVectorArray& plan, Visit visit) {
    namespace names = underspan::aps_names;
    const auto add = [&](const CString& name, bool forward) {
        CTwinVector element;
        if (plan.GetTvByInfo(name, element)) visit(element, forward);
    };
    add(names::BaseLine(), true);
    add(names::RightHaunch(), true);
    add(names::RightSide(), true);
    add(names::EndEdge(), false);
    add(names::LeftSide(), false);
    add(names::LeftHaunch(), false);
}

/// The area that the plan encloses, arcs as arcs, taken round it.
inline double EnclosedArea(const CTwinVectorArray& plan) {
    double twice = 0;
    ForEachRound(plan, [&](const CTwinVector& element, bool forward) {
        twice += TwiceSweptArea(element, forward);
    });
    return std::abs(twice) / 2;
}

/// The widest gap between elements that follow one another round the plan: 0 for a closed plan.
inline double WidestGap(const CTwinVectorArray& plan) {
    std::vector<std::pair<CDPoint, CDPoint>> ends;
    ForEachRound(plan, [&](const CTwinVector& element, bool forward) {
        const CDPoint from = element.m_v1;
        const CDPoint to = element.m_v2;
        ends.emplace_back(forward ? from : to, forward ? to : from);
    });
    double widest = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
        const CDPoint gap = ends[(i + 1) % ends.size()].first - ends[i].second;
        widest = std::max(widest, std::hypot(gap.x, gap.y));
    }
    return widest;
}

/// How far from `point` along the unit `direction` the element's line, or an arc's circle, is
/// first met ahead; nothing when it is not.
inline std::optional<double> DistanceAlongTo(CDPoint point, CDPoint direction,
                                             const CTwinVector& element) {
    if (!IsArcElement(element)) {
        const CDPoint along = CDPoint(element.m_v2) - CDPoint(element.m_v1);
        const double across = direction.x * along.y - direction.y * along.x;
        if (across == 0) return std::nullopt;
        const CDPoint off = CDPoint(element.m_v1) - point;
        const double t = (off.x * along.y - off.y * along.x) / across;
        if (t < 0) return std::nullopt;
        return t;
    }
    const CDPoint off = point - CentreOf(element);
    const double radius = std::abs(element.m_v2.z);
    const double b = off.x * direction.x + off.y * direction.y;
    const double c = off.x * off.x + off.y * off.y - radius * radius;
    const double discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    for (const double t : {-b - root, -b + root}) {
        if (t >= 0) return t;
    }
    return std::nullopt;
}

/// Where the line from `point` along the unit `direction` passes by an arc's circle without
/// meeting it: the length of the tangent from `point` to the circle, where the meeting of a line
/// that turns toward the tangent runs out to. Nothing for an element that is no arc, or a line
/// that meets the circle.
inline std::optional<double> DistancePassingBy(CDPoint point, CDPoint direction,
                                               const CTwinVector& element) {
    if (!IsArcElement(element)) return std::nullopt;
    const CDPoint off = CentreOf(element) - point;
    const double radius = std::abs(element.m_v2.z);
    const double across = std::abs(off.x * direction.y - off.y * direction.x);
    if (across <= radius) return std::nullopt;
    const double fromCentre = off.GetLength();
    return std::sqrt((fromCentre - radius) * (fromCentre + radius));
}

/// One end of the base line as the input sets it, in a frame in which the slab runs toward -x:
/// the haunch's outer end, if there is a haunch, the unit direction of the wall that the side
/// follows, if it follows one, how far the extent cuts the start edge short across the slab
/// (negative: reaches beyond it), and whether a square end is squared from this side's end.
struct InputEnd {
    CDPoint base;
    std::optional<CDPoint> haunchFoot;
    std::optional<CDPoint> wall;
    double inset = 0;
    bool squaredFrom = false;
};

/// How far each side of the plan runs along the slab from its start to the end edge, how long
/// the slab is along it at the base line's ends, whether the end edge runs across the slab the
/// way the base line does, and how near the base line comes to the end edge's line, square to
/// that line: at the arc's point farthest toward it, or an end.
struct SideRuns {
    double left = 0, right = 0;
    double atBaseEnds = 0;
    bool endEdgeForward = false;
    double baseToEnd = 0;
};

/// The sides of the plan worked out from the input alone, as the plan is laid out: the base
/// line moved the start distance toward the slab and the haunches as far from their walls, the
/// start edge cut to its extents across the slab (or the base line's line reached beyond them),
/// and the sides from the haunches' outer ends, along the slab or their walls, to the end edge's
/// line, parallel to the base line's chord through its middle a slab's length on, or square to
/// the slab through one side's end. A side that runs backward, or an end edge that does, makes a
/// plan that crosses itself, and a slab shorter at its base line's ends than its haunch makes a
/// side view that does: no engineer draws either. Judged from the input and not by what the slab
/// gets, a slab that cannot be drawn is told apart from a plan or a bar lost on one that can.
inline SideRuns RunsOfTheSides(const InputEnd (&ends)[2], double code, double radius,
                               double distStt, double length, bool squareEnd) {
    const auto dot = [](CDPoint a, CDPoint b) { return a.x * b.x + a.y * b.y; };
    const auto cross = [](CDPoint a, CDPoint b) { return a.x * b.y - a.y * b.x; };
    const CDPoint along(-1, 0);
    const CDPoint chord =
        (ends[1].base - ends[0].base) * (1 / (ends[1].base - ends[0].base).GetLength());
    const CDPoint towardSlab(-chord.y, chord.x);
    const auto meet = [&](CDPoint point, CDPoint direction, CDPoint linePoint,
                          CDPoint lineDirection) {
        return point + direction * (cross(linePoint - point, lineDirection) /
                                    cross(direction, lineDirection));
    };
    const auto atLevel = [&](CDPoint point, CDPoint direction, double y) {
        return meet(point, direction, CDPoint(0, y), CDPoint(1, 0));
    };
    const CDPoint movedBase = ends[0].base + towardSlab * distStt;
    CDPoint baseEnds[2], starts[2];
    for (int i = 0; i < 2; ++i) {
        const InputEnd& end = ends[i];
        if (!end.haunchFoot) {
            baseEnds[i] = starts[i] = atLevel(movedBase, chord, end.base.y);
            continue;
        }
        const CDPoint haunch =
            (*end.haunchFoot - end.base) * (1 / (*end.haunchFoot - end.base).GetLength());
        CDPoint normal(haunch.y, -haunch.x);
        if (dot(normal, along) < 0) normal = normal * -1;
        baseEnds[i] = meet(end.base + normal * distStt, haunch, movedBase, chord);
        starts[i] = atLevel(baseEnds[i], haunch, end.haunchFoot->y);
    }
    // The start edge runs up the y axis from its left end to its right. Cut to its extents, it
    // keeps what of a haunch lies within them, and arcs are cut as their chords; a negative
    // extent reaches along the chord's line beyond the base line's end.
    const double levels[2] = {starts[0].y + ends[0].inset, starts[1].y - ends[1].inset};
    for (int i = 0; i < 2; ++i) {
        const double level = levels[i];
        if (ends[i].haunchFoot && ends[i].inset >= 0 &&
            (level - starts[i].y) * (level - baseEnds[i].y) <= 0) {
            starts[i] = atLevel(starts[i], baseEnds[i] - starts[i], level);
        } else {
            baseEnds[i] = starts[i] = atLevel(baseEnds[i], chord, level);
        }
    }
    const CTwinVector base(CVector(baseEnds[0].x, baseEnds[0].y, code),
                           CVector(baseEnds[1].x, baseEnds[1].y, radius));
    CDPoint middle = (baseEnds[0] + baseEnds[1]) * 0.5;
    if (IsArcElement(base)) {
        const CDPoint centre = CentreOf(base);
        middle = centre + (middle - centre) * (std::abs(radius) / (middle - centre).GetLength());
    }
    const CDPoint endLine = middle + along * length;
    CDPoint sideEnds[2];
    for (int i = 0; i < 2; ++i) {
        sideEnds[i] = meet(starts[i], ends[i].wall.value_or(along), endLine, chord);
    }
    if (squareEnd) {
        const int squared = ends[0].squaredFrom ? 1 : 0;
        sideEnds[squared] = meet(starts[squared], ends[squared].wall.value_or(along),
                                 sideEnds[1 - squared], CDPoint(0, 1));
    }
    // Square to the end edge, toward the far end, the base line reaches farthest at an end or,
    // on an arc, where its radius points that way if its sweep holds that point.
    const CDPoint endAlong = sideEnds[1] - sideEnds[0];
    CDPoint beyond = CDPoint(-endAlong.y, endAlong.x) * (1 / endAlong.GetLength());
    if (dot(beyond, along) < 0) beyond = beyond * -1;
    double reach = std::max(dot(baseEnds[0], beyond), dot(baseEnds[1], beyond));
    if (IsArcElement(base)) {
        const CDPoint centre = CentreOf(base);
        const CDPoint from = baseEnds[0] - centre;
        const double sweep = SweepOf(base);
        double turn = std::atan2(cross(from, beyond), dot(from, beyond)) * (sweep > 0 ? 1 : -1);
        if (turn < 0) turn += 2 * std::numbers::pi;
        if (turn <= std::abs(sweep))
            reach = std::max(reach, dot(centre, beyond) + std::abs(radius));
    }
    return {dot(sideEnds[0] - starts[0], along), dot(sideEnds[1] - starts[1], along),
            dot(meet(baseEnds[0], along, endLine, chord) - baseEnds[0], along),
            dot(sideEnds[1] - sideEnds[0], chord) > 0, dot(sideEnds[0], beyond) - reach};
}

}  // namespace underspan::test::plan_figures
