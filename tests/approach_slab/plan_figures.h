/// Closed-form figures of an approach slab's plan, worked from its elements alone: the area that
/// a plan encloses, arcs as arcs, and the distance from a point along a direction to an element.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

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

/// The area that the plan encloses, arcs as arcs: base line, right haunch and side, end edge back,
/// left side and haunch back, each element as it stands.
inline double EnclosedArea(const CTwinVectorArray& plan) {
    namespace names = underspan::aps_names;
    double twice = 0;
    const auto add = [&](const CString& name, bool forward) {
        CTwinVector element;
        if (plan.GetTvByInfo(name, element)) twice += TwiceSweptArea(element, forward);
    };
    add(names::BaseLine(), true);
    add(names::RightHaunch(), true);
    add(names::RightSide(), true);
    add(names::EndEdge(), false);
    add(names::LeftSide(), false);
    add(names::LeftHaunch(), false);
    return std::abs(twice) / 2;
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

}  // namespace underspan::test::plan_figures
