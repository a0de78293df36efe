// Cutting outlines by ranges, by lines and by other elements.
#include <functional>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// Where the line of an element's chord meets another line; `fallback` when it does not.
CDPoint ChordLineMeets(const CTwinVector& element, CDPoint point, CDPoint direction,
                       CDPoint fallback) {
    // The fallback is a copy that also receives the hit, so this relies on GetXyMatchbyLine
    // leaving it alone when there is none.
    element.GetXyMatchbyLine(point, direction, fallback);
    return fallback;
}

void SlideEndsIntoYRange(CTwinVector& element, double bottom, double top) {
    // A level element has no single crossing with a level limit, so it stays where it is, even
    // outside the range.
    if (AlmostEqual(element.GetVerLength(), 0)) return;
    const auto slideEnds = [&](double limit, auto isBeyond) {
        for (CVector* end : {&element.m_v1, &element.m_v2}) {
            if (isBeyond(end->y, limit)) *end = ChordLineMeets(element, {0, limit}, {1, 0}, *end);
        }
    };
    // Both ends move along the chord's line. In a range from 2 to 6, an element from (0,0) to
    // (10,10) first has its end moved to (6,6) at the top limit and then its start to (2,2) at the
    // bottom one.
    slideEnds(top, std::greater());
    slideEnds(bottom, std::less());
    StraightenIfCollapsed(element);
}

void AddPartsOutsideXRange(CTwinVector element, double left, double right,
                           CTwinVectorArray& parts) {
    const auto chordAt = [&](double x, CDPoint fallback) {
        return ChordLineMeets(element, {x, 0}, {0, 1}, fallback);
    };
    const auto addPart = [&](CDPoint from, CDPoint to) { AddChordPiece(parts, element, from, to); };
    const auto addStartOrEnd = [&](CDPoint cut, bool keepEnd) {
        keepEnd ? addPart(cut, EndOf(element)) : addPart(StartOf(element), cut);
    };

    const double least = element.GetXyLeft().x;
    const double most = element.GetXyRight().x;
    // The element reaches into the range from the left. With a range from 4 to 8 and an element
    // running from x 0 to 6, the cut is at 4; it is not left of the start, so the start's part, 0
    // to 4, is added.
    if (least < left && left < most && most < right) {
        const CDPoint cut = chordAt(left, element.GetXyRight());
        addStartOrEnd(cut, cut.x < element.m_v1.x);
    } else if (left < least && least < right && right < most) {
        const CDPoint cut = chordAt(right, element.GetXyLeft());
        addStartOrEnd(cut, cut.x > element.m_v1.x);
    } else if (least <= left && right <= most) {
        // With the left end first, an element from 0 to 10 across a range from 4 to 8 leaves 0 to
        // 4 and 8 to 10.
        element.Sort(TRUE, FALSE);
        // The part on the left stays even when it is only a point; the one on the right does not.
        addPart(StartOf(element), chordAt(left, StartOf(element)));
        const CDPoint cut = chordAt(right, EndOf(element));
        if (!AlmostEqual(cut, EndOf(element))) addPart(cut, EndOf(element));
    } else if (!(left <= least && most <= right)) {
        // What lies wholly beside the range is kept whole; an element within it reaches no branch
        // and disappears.
        parts.Add(element);
    }
}

const CTwinVector* FirstOf(const CTwinVectorArray& elements, auto matches) {
    const auto found = std::ranges::find_if(elements, matches);
    return found == elements.end() ? nullptr : &*found;
}

const CTwinVector* CutterMet(const CTwinVector& element, const CTwinVectorArray& cutters) {
    return FirstOf(cutters, [&](const CTwinVector& cutter) {
        CDPoint first;
        CDPoint second;
        return CRebarPlacing::GetXyMatchTvAndTv(&element, &cutter, first, second) > 0;
    });
}

/// For an element that meets no cutter, the one whose side decides on it; NULL when there is none.
const CTwinVector* CutterFaced(const CTwinVector& element, const CTwinVectorArray& cutters) {
    const CTwinVector* const inLine = FirstOf(cutters, [&](const CTwinVector& cutter) {
        CDPoint hit;
        return cutter.GetXyMatchbyLine(StartOf(element), element.GetXyDir(FALSE), hit);
    });
    // Leaving here on an empty array also protects the dereference of min_element below.
    if (inLine || cutters.IsEmpty()) return inLine;

    const CDPointArray middle{element.GetXyMid()};
    return &*std::ranges::min_element(cutters, {}, [&](const CTwinVector& cutter) {
        // The distance is taken without a sign, because points on the left would count as negative
        // and a cutter 8 away on that side would beat one 5 away on the other.
        return CRebarPlacing::GetMinDistTvArrAndXyArr(CTwinVectorArray{cutter}, middle, TRUE);
    });
}

}  // namespace

// With removeXRange the x range is cut out of the outline; otherwise ends beyond the y range are
// slid to its limits and no element is removed.
void CRebarPlacing::GetTvArrInRange(CTwinVectorArray& outline, CTwinVector range,
                                    BOOL removeXRange) {
    if (removeXRange) {
        ReplaceEach(outline, [&](const CTwinVector& element, CTwinVectorArray& parts) {
            AddPartsOutsideXRange(element, range.GetXyLeft().x, range.GetXyRight().x, parts);
        });
        return;
    }
    for (CTwinVector& element : outline) {
        SlideEndsIntoYRange(element, range.GetXyBottom().y, range.GetXyTop().y);
    }
}

BOOL CRebarPlacing::CuttingHorRange(CTwinVectorArray& outline, CDRect band, CTwinVectorArray& upper,
                                    CTwinVectorArray& lower, BOOL moveUpper, double gap) {
    upper.RemoveAll();
    lower.RemoveAll();
    if (AlmostEqual(band.Height(), 0)) return FALSE;

    // The overhang puts the polygon's upright sides beyond the outline, so only the level edges at
    // the band's top and bottom can cut it.
    constexpr double kOverhang = 10;
    const CDRect extent = outline.GetRect();
    const CVector topLeft(extent.left - kOverhang, band.top);
    const CVector topRight(extent.right + kOverhang, band.top);
    const CVector bottomRight(topRight.x, band.bottom);
    const CVector bottomLeft(topLeft.x, band.bottom);
    CVectorArray polygon{topLeft,     topRight,   topRight,   bottomRight,
                         bottomRight, bottomLeft, bottomLeft, topLeft};
    GetTvArrayByCrossVectorArrayArea(outline, polygon, FALSE);

    for (const CTwinVector& element : outline) {
        if (AtLeast(element.GetXyBottom().y, band.top)) {
            upper.Add(element);
        } else if (AtMost(element.GetXyTop().y, band.bottom)) {
            lower.Add(element);
        }
    }
    // For a band from 10 to 16 and a gap of 2 the parts close by 4: the upper one comes down from
    // 16 to 12, or the lower one goes up from 10 to 14, which leaves 2 between them.
    const double closing = band.top - band.bottom - gap;
    moveUpper ? upper.Move({0, -closing}) : lower.Move({0, closing});
    return TRUE;
}

void CRebarPlacing::TrimTvArrayByLine(CTwinVectorArray& outline, CDPoint from, CDPoint to,
                                      BOOL keepRight, int, int, int) const {
    // With the line turned onto +x, a rectangle standing on it covers all that lies to its left.
    const double degrees = DegreesAbout(from, to);
    RotateTvArr(outline, {}, -degrees);
    // For a line from (3,0) to (3,10) the turn is -90 degrees and the level is -3; points with x
    // below 3 end up above it.
    const double level = RotateTv(Segment(from, to), {}, -degrees).m_v1.y;

    constexpr double kOverhang = 1;
    const CDRect extent = outline.GetRect();
    CTwinVectorArray leftSide;
    leftSide.SetFromRect(
        {extent.left - kOverhang, extent.top + kOverhang, extent.right + kOverhang, level});
    GetTvArrayByCrossTvArrayArea(outline, leftSide, !keepRight, FALSE, FALSE);
    RotateTvArr(outline, {}, degrees);
}

void CRebarPlacing::TrimTvByTv(CTwinVector* element, const CTwinVector* cutter, BOOL cutLeft, int) {
    if (!element || !cutter) return;
    const auto isCutAway = [&](CDPoint point) { return !IsLeft(cutter, &point) == !cutLeft; };

    CDPoint crossing;
    CDPoint secondCrossing;
    if (GetXyMatchTvAndTv(element, cutter, crossing, secondCrossing) == 0) {
        // Without a crossing the middle decides for the whole element, which shrinks to a
        // zero-length one at its start; the array versions call RemoveMinLengthLine afterwards to
        // drop such elements.
        if (isCutAway(element->GetXyMid()))
            element->SetFromVector(StartOf(*element), StartOf(*element));
    } else if (isCutAway(StartOf(*element))) {
        // With a cutter from (0,0) to (0,10) and cutLeft set, an element from (-5,5) to (5,5)
        // starts on the cut side and becomes (0,5) to (5,5).
        ShrinkTo(*element, crossing, EndOf(*element));
    } else if (isCutAway(EndOf(*element))) {
        ShrinkTo(*element, StartOf(*element), crossing);
    }
}

void CRebarPlacing::TrimTvArrayByTv(CTwinVectorArray& outline, const CTwinVector* cutter,
                                    BOOL cutLeft, int) {
    if (!cutter) return;
    for (CTwinVector& element : outline) TrimTvByTv(&element, cutter, cutLeft);
    RemoveMinLengthLine(outline, 0);
}

void CRebarPlacing::TrimTvArrayByTvArray(CTwinVectorArray& outline, const CTwinVectorArray& cutters,
                                         BOOL cutLeft, int, BOOL removeCrossing) {
    ReplaceEach(outline, [&](CTwinVector element, CTwinVectorArray& trimmed) {
        const CTwinVector* const met = CutterMet(element, cutters);
        if (met && removeCrossing) return;
        // Just one cutter trims each element: the first it meets, or else the one it faces. With
        // no cutters the pointer is null, TrimTvByTv does nothing and the element is passed on as
        // it was.
        TrimTvByTv(&element, met ? met : CutterFaced(element, cutters), cutLeft);
        trimmed.Add(element);
    });
    RemoveMinLengthLine(outline, 0);
}
