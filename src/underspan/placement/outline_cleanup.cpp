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

/// Stretches `line` between the two ends, of it and of `other`, that lie farthest apart.
void SpanBoth(CTwinVector& line, const CTwinVector& other) {
    const CDPoint ends[] = {StartOf(line), EndOf(line), StartOf(other), EndOf(other)};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            if (Distance(ends[i], ends[j]) > line.GetDist()) line.SetFromPoint(ends[i], ends[j]);
        }
    }
}

}  // namespace

void CRebarPlacing::RemoveMinLengthLine(CTwinVectorArray& outline, double minLength) {
    outline.RemoveIf(
        [&](const CTwinVector& element) { return AtMost(element.GetLength(FALSE), minLength); });
}

void CRebarPlacing::RemoveMeanlessTwinVector(CTwinVectorArray& outline) {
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

void CRebarPlacing::RemoveMergeParallelTwinVector(CTwinVectorArray& outline) {
    const auto canMerge = [](const CTwinVector& first, const CTwinVector& second) {
        return IsStraight(first) && IsStraight(second) && RunAlike(first, second) &&
               (SharedEnds(first, second) || RunTogether(first, second));
    };
    RemoveMinLengthLine(outline, kTolerance);
    for (int i = 0; i < outline.GetSize(); ++i) {
        for (int j = i + 1; j < outline.GetSize(); ++j) {
            if (!canMerge(outline[i], outline[j])) continue;
            SpanBoth(outline[i], outline[j]);
            outline.RemoveAt(j--);
        }
    }
}
