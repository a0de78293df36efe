// Stretches where straight elements run along each other.
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// Shorter pieces of an overlap are noise.
constexpr double kShortestPiece = 0.0001;

/// A straight element measured along an axis, and turned to run with it.
struct AxisRun {
    AxisRun(const CTwinVector& source, CDPoint axis) : element(source) {
        if (axis.GetDot(StartOf(element)) > axis.GetDot(EndOf(element))) ReverseElement(element);
        low = axis.GetDot(StartOf(element));
        high = axis.GetDot(EndOf(element));
        aside = axis.GetCrossProduct(StartOf(element));
    }

    bool LiesWithin(const AxisRun& other, double tolerance) const {
        return AtLeast(low, other.low, tolerance) && AtMost(high, other.high, tolerance);
    }

    CTwinVector element;
    double low = 0;
    double high = 0;
    double aside = 0;
};

CTwinVectorArray SharedPart(const AxisRun& run, const AxisRun& other, double tolerance) {
    if (run.LiesWithin(other, tolerance)) return {run.element};
    if (other.LiesWithin(run, tolerance)) return {other.element};
    return {run.low < other.low ? Segment(StartOf(other.element), EndOf(run.element))
                                : Segment(StartOf(run.element), EndOf(other.element))};
}

CTwinVectorArray UnsharedParts(const AxisRun& run, const AxisRun& other, double tolerance) {
    if (run.LiesWithin(other, tolerance)) return {};
    const CTwinVector before = Segment(StartOf(run.element), StartOf(other.element));
    const CTwinVector after = Segment(EndOf(other.element), EndOf(run.element));
    if (other.LiesWithin(run, tolerance)) return {before, after};
    return {run.low < other.low ? before : after};
}

bool LiesOn(const CTwinVector& straight, const CVector& point) {
    const double throughPoint =
        (point - straight.m_v1).GetLength() + (point - straight.m_v2).GetLength();
    return AlmostEqual(throughPoint, straight.GetLength(FALSE));
}

/// The first stretch from an end of `first` to an end of `second` that lies on both.
std::optional<CTwinVector> StretchBetweenEnds(const CTwinVector& first, const CTwinVector& second) {
    const auto liesOnBoth = [&](const CVector& end) {
        return LiesOn(first, end) && LiesOn(second, end);
    };
    for (const CVector& from : {first.m_v1, first.m_v2}) {
        for (const CVector& to : {second.m_v1, second.m_v2}) {
            if (Distance(from, to) > 0 && liesOnBoth(from) && liesOnBoth(to)) {
                return CTwinVector(from, to);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

BOOL CRebarPlacing::CheckOverlapTvByTvArea(CTwinVectorArray& one, const CTwinVector* other,
                                           BOOL keepShared, BOOL, BOOL useTolerance,
                                           double tolerance) {
    if (one.GetSize() != 1 || !other) return FALSE;
    if (!useTolerance) tolerance = kTolerance;
    const auto shareNothing = [&] {
        if (keepShared) one.RemoveAll();
        return FALSE;
    };

    const CTwinVector& element = one.ElementAt(0);
    if (!IsStraight(element) || !IsStraight(*other) || !element.IsParallel(other, tolerance)) {
        return shareNothing();
    }
    const CDPoint direction = element.GetXyDir(FALSE);
    const CDPoint axis = direction.IsZero() ? CDPoint(1, 0) : direction;
    const AxisRun run(element, axis);
    const AxisRun otherRun(*other, axis);
    if (!AlmostEqual(run.aside, otherRun.aside, tolerance)) return shareNothing();

    const bool apart = AtMost(run.high, otherRun.low) || AtMost(otherRun.high, run.low);
    if (!apart) {
        ReplaceElements(one, keepShared ? SharedPart(run, otherRun, tolerance)
                                        : UnsharedParts(run, otherRun, tolerance));
    }
    RemoveMinLengthLine(one, kShortestPiece);
    return apart ? shareNothing() : TRUE;
}

BOOL CRebarPlacing::CheckOverlapTvByTvArrArea(CTwinVectorArray& elements,
                                              const CTwinVectorArray& area, BOOL keepShared, BOOL,
                                              BOOL useTolerance, double tolerance) {
    if (elements.IsEmpty() || area.IsEmpty()) return FALSE;
    const CTwinVector model = elements[0];
    if (!IsStraight(model)) {
        if (keepShared) elements.RemoveAll();
        return FALSE;
    }

    // Shared stretches add up over the edges, while each edge takes from what the others left.
    bool shares = false;
    CTwinVectorArray pieces;
    CTwinVectorArray remaining = elements;
    for (const CTwinVector& edge : area) {
        for (const CTwinVector& element : remaining) {
            CTwinVectorArray cut{element};
            shares |=
                CheckOverlapTvByTvArea(cut, &edge, keepShared, FALSE, useTolerance, tolerance);
            pieces.AddAll(cut);
        }
        if (!keepShared) remaining = std::exchange(pieces, {});
    }
    if (!keepShared) pieces = std::move(remaining);
    const bool lengthChanged = !AlmostEqual(pieces.GetLength(), elements.GetLength());

    RemoveMinLengthLine(pieces, kTolerance);
    elements.RemoveAll();
    for (const CTwinVector& piece : pieces) {
        elements[elements.Add(model)].SetFromVector(piece.m_v1, piece.m_v2);
    }
    return (keepShared && shares) || lengthChanged;
}

BOOL CRebarPlacing::CheckOverlapLineByTvArr(CTwinVectorArray& bar, const CTwinVectorArray& shape,
                                            BOOL keepShared, BOOL keepApart) {
    CDPointArray barEnds;
    CDPointArray shapeEnds;
    bar.GetToPointArray(barEnds);
    shape.GetToPointArray(shapeEnds);
    const BOOL overlaps = CheckOverlapLineByShape(barEnds, shapeEnds, keepShared, keepApart);
    bar.SetFromPointArray(barEnds, TRUE);
    return overlaps;
}

void CRebarPlacing::GetTvArrOverlapTvArrAndTvArr(const CTwinVectorArray& first,
                                                 const CTwinVectorArray& second,
                                                 CTwinVectorArray& shared) {
    CTwinVectorArray stretches;
    for (const CTwinVector& element : first) {
        for (const CTwinVector& other : second) {
            if (!IsStraight(element) || !IsStraight(other)) continue;
            if (auto stretch = StretchBetweenEnds(element, other)) {
                stretch->m_nID = element.m_nID;
                stretches.Add(*stretch);
            }
        }
    }
    ReplaceElements(shared, std::move(stretches));
}
