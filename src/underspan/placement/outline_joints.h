/// How the elements of an outline meet. Internal to the placement engine.
#pragma once

#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan {

/// Whether the last element ends where the first starts.
inline bool IsClosed(const CTwinVectorArray& outline) {
    return !outline.IsEmpty() && AlmostEqual(StartOf(outline.ElementAt(0)),
                                             EndOf(outline.ElementAt(outline.GetUpperBound())));
}

/// Whether the element is an arc of more than half a turn.
inline bool GoesTheLongWay(const CTwinVector& element) {
    return IsArc(element) && CodeOf(element) * SignedRadiusOf(element) > 0;
}

inline CVector& EndAt(CTwinVector& element, bool atStart) {
    return atStart ? element.m_v1 : element.m_v2;
}
inline CDPoint EndAt(const CTwinVector& element, bool atStart) {
    return atStart ? StartOf(element) : EndOf(element);
}

/// Whether one of the element's ends lies at `point`.
inline bool HasEndAt(const CTwinVector& element, CDPoint point) {
    return AlmostEqual(StartOf(element), point) || AlmostEqual(EndOf(element), point);
}

/// One end of each of two elements.
struct EndPair {
    bool firstAtStart = false;
    bool secondAtStart = false;
};

/// The ends at which two elements touch, trying starts before ends.
inline std::optional<EndPair> SharedEnds(const CTwinVector& first, const CTwinVector& second) {
    for (const bool firstAtStart : {true, false}) {
        for (const bool secondAtStart : {true, false}) {
            if (AlmostEqual(EndAt(first, firstAtStart), EndAt(second, secondAtStart))) {
                return EndPair{firstAtStart, secondAtStart};
            }
        }
    }
    return std::nullopt;
}

/// Where the chords of two elements cross or touch.
inline std::optional<CDPoint> ChordsMeet(const CTwinVector& first, const CTwinVector& second) {
    CDPoint hit;
    const BOOL found = GetXyMatchSegAndSeg(first.m_v1, first.m_v2, second.m_v1, second.m_v2, hit,
                                           kSegmentHitTolerance);
    return found ? std::optional(hit) : std::nullopt;
}

/// Whether the chords of two elements share a stretch of one line.
inline bool RunTogether(const CTwinVector& first, const CTwinVector& second) {
    const CDPoint firstEnds[] = {StartOf(first), EndOf(first)};
    const CDPoint secondEnds[] = {StartOf(second), EndOf(second)};
    return CRebarPlacing::IsOverlap(firstEnds, secondEnds, kTolerance);
}

}  // namespace underspan
