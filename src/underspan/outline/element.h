/// The vocabulary in which the library reads and edits outline elements.
#pragma once

#include "underspan/outline/twin_vector.h"

namespace underspan {

// Element codes, held in the z of an element's start. They are compared exactly.
inline constexpr long kStraight = 0;
inline constexpr long kArcCentreLeft = -1;
inline constexpr long kArcCentreRight = 1;
inline constexpr long kAlongAlignment = 4;

constexpr bool IsArcCode(double code) { return code == kArcCentreLeft || code == kArcCentreRight; }

inline double CodeOf(const CTwinVector& element) { return element.m_v1.z; }
inline bool IsArc(const CTwinVector& element) { return IsArcCode(CodeOf(element)); }
/// Code 0 only: an element along the alignment is neither straight nor an arc.
inline bool IsStraight(const CTwinVector& element) { return CodeOf(element) == kStraight; }

/// Positive for an arc that runs counter-clockwise.
inline double SignedRadiusOf(const CTwinVector& arc) { return arc.m_v2.z; }
inline double RadiusOf(const CTwinVector& arc) { return std::abs(SignedRadiusOf(arc)); }

/// The ends as points of the plane, without code and radius.
inline CDPoint StartOf(const CTwinVector& element) { return element.m_v1; }
inline CDPoint EndOf(const CTwinVector& element) { return element.m_v2; }

inline CTwinVector Segment(CDPoint from, CDPoint to, CString name = {}) {
    return {CVector(from), CVector(to), {}, {}, std::move(name)};
}

/// Whether the direction from `centre`, the arc's own, to `point` lies in the arc's sweep.
UNDERSPAN_API bool IsInSweepOf(const CTwinVector& arc, CDPoint centre, CDPoint point);

/// Makes the piece between two vectors run the other way over the same ground.
inline void ReverseEnds(CVector& start, CVector& end) {
    std::swap<CDPoint>(start, end);
    if (IsArcCode(start.z)) {
        start.z = -start.z;
        end.z = -end.z;
    }
}
inline void ReverseElement(CTwinVector& element) { ReverseEnds(element.m_v1, element.m_v2); }

}  // namespace underspan
