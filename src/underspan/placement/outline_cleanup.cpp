// Dropping short elements from outlines, and merging those that lie on one line.
#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

bool RunAlike(const CTwinVector& first, const CTwinVector& second) {
    const CDPoint direction = first.GetXyDir(FALSE);
    const CDPoint other = second.GetXyDir(FALSE);
    return AlmostEqual(direction, other) || AlmostEqual(direction, -other);
}

/// Makes `next` superfluous, if it goes on from the end of `element` along the same line.
bool Absorb(CTwinVector& element, const CTwinVector& next) {
    if (next.m_v2.z != CodeOf(element) || !AlmostEqual(EndOf(element), StartOf(next)) ||
        !RunAlike(element, next)) {
        return false;
    }
    if (AlmostEqual(StartOf(element), EndOf(next))) return true;
    element.m_v2 = next.m_v2;
    element.CombineHor("+" + next.m_strHor);
    element.CombineVer("+" + next.m_strVer);
    return true;
}

}  // namespace

void CRebarPlacing::RemoveMinLengthLine(CTwinVectorArray& outline, double minLength) const {
    outline.RemoveIf(
        [&](const CTwinVector& element) { return AtMost(element.GetLength(FALSE), minLength); });
}

void CRebarPlacing::RemoveMeanlessTwinVector(CTwinVectorArray& outline) const {
    for (int i = 0; i < outline.GetSize();) {
        const int sizeBefore = outline.GetSize();
        for (int j = 0; j < outline.GetSize();) {
            if (j == i || !Absorb(outline[i], outline[j])) {
                ++j;
                continue;
            }
            outline.RemoveAt(j);
            if (j < i) --i;
        }
        // An element that has grown may now reach one that it had passed over.
        if (outline.GetSize() == sizeBefore) ++i;
    }
}
