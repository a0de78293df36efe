// Points that lie on pieces, and bars that lie along each other.
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

struct Bar {
    // Returns a copy, so the caller's bar keeps its own order.
    Bar InStandardOrder() const { return IsInStandardOrder(from, to) ? *this : Bar{to, from}; }

    CDPoint from;
    CDPoint to;
};

// `index` is that of the line's first point, and the point after it must exist. The bar is a copy,
// so it outlives changes to the array.
Bar BarAt(const CDPointArray& lines, INT_PTR index = 0) { return {lines[index], lines[index + 1]}; }

void Append(CDPointArray& lines, const Bar& bar) { AddLine(lines, bar.from, bar.to); }

/// The axis along which two bars are compared. Their points are measured in it but never moved,
/// so that every piece ends exactly at a point that the caller gave.
struct Axis {
    static Axis Along(const Bar& bar) { return {bar.from, Direction(bar.from, bar.to)}; }

    // In the result x runs along the axis and y across it, so x orders points and y tells parallel
    // lines apart.
    CDPoint Local(CDPoint point) const { return direction.GetRelativeAngle(point - origin); }
    double Station(CDPoint point) const { return Local(point).x; }

    Bar Ascending(const Bar& bar) const {
        return Station(bar.to) < Station(bar.from) ? Bar{bar.to, bar.from} : bar;
    }

    /// Whether both bars lie on one line that is parallel to the axis.
    bool Aligns(const Bar& bar, const Bar& other) const {
        const auto isParallel = [&](const Bar& each) {
            return AlmostEqual(UpwardDirection(Local(each.from), Local(each.to)), CDPoint(1, 0));
        };
        // Once both bars are parallel to the axis, one point of each is enough to compare their
        // distance from it.
        return isParallel(bar) && isParallel(other) &&
               AlmostEqual(Local(bar.from).y, Local(other.from).y);
    }

    CDPoint origin;
    // The defaults make the x axis, on which CheckOverlapLine_Hor relies.
    CDPoint direction{1, 0};
};

/// A bar divided by another that lies along it. The pieces ascend along the axis.
struct Division {
    /// Keeping the shared part of a swallowed bar changes nothing, and so reports no overlap.
    bool Reports(bool keepShared) const { return !(keepShared && swallowed); }

    Bar shared;
    // What is left of the bar without the shared part. Pieces of no length can occur: a bar 0 to
    // 10 divided by 0 to 6 leaves 0 to 0 and 6 to 10.
    std::vector<Bar> rest;
    /// The other bar covers this one and is longer.
    bool swallowed = false;
};

/// Nothing when the bars are apart or only touch.
std::optional<Division> Divide(Bar bar, Bar other, const Axis& axis) {
    bar = axis.Ascending(bar);
    other = axis.Ascending(other);
    const double low = axis.Station(bar.from);
    const double high = axis.Station(bar.to);
    const double otherLow = axis.Station(other.from);
    const double otherHigh = axis.Station(other.to);
    // This comparison has no tolerance, while the ones below allow for one.
    if (otherHigh <= low || otherLow >= high) return std::nullopt;

    // Either piece runs backwards where the other bar reaches clearly past that end. The cases
    // below then leave it out.
    const Bar before{bar.from, other.from};
    const Bar after{other.to, bar.to};
    if (AlmostEqual(low, otherLow) && AlmostEqual(high, otherHigh)) return Division{bar, {}};
    // This case must come before the next two, which assume that the other bar passes one end. For
    // a bar 0 to 10 and another 3 to 6, it shares 3 to 6 and leaves 0 to 3 and 6 to 10; the next
    // case would share 0 to 6.
    if (AtMost(low, otherLow) && AtLeast(high, otherHigh)) return Division{other, {before, after}};
    // The other bar passes the low end: -5 to 4 against 0 to 10 shares 0 to 4 and leaves 4 to 10.
    // The next case mirrors it: 7 to 15 shares 7 to 10 and leaves 0 to 7.
    if (ClearlyGreater(high, otherHigh)) return Division{{bar.from, other.to}, {after}};
    if (ClearlyLess(low, otherLow)) return Division{{other.from, bar.to}, {before}};
    return Division{bar, {}, true};
}

/// The same for bars in standard order and at any angle.
std::optional<Division> DivideIfOverlapping(const Bar& bar, const Bar& other, double tolerance) {
    // `tolerance` serves this first test only. Alignment and division use the default tolerances
    // of the comparisons, so bars that pass here may still give nothing.
    if (!SegmentsOverlap(bar.from, bar.to, other.from, other.to, tolerance)) return std::nullopt;
    const Axis axis = Axis::Along(bar);
    return axis.Aligns(bar, other) ? Divide(bar, other, axis) : std::nullopt;
}

// Without `keepShared`, a bar that is covered completely adds no line, yet the overlap is
// reported.
BOOL AppendKept(CDPointArray& lines, const Division& division, bool keepShared) {
    if (keepShared) {
        Append(lines, division.shared);
    } else {
        for (const Bar& piece : division.rest) Append(lines, piece);
    }
    return division.Reports(keepShared);
}

}  // namespace

BOOL CRebarPlacing::IsOverlap(CVector (&first)[2], CVector (&second)[2], double tolerance) {
    // The pointers lead into the caller's arrays, so both bars are left in standard order after
    // the call.
    for (CVector* bar : {first, second}) {
        if (!IsInStandardOrder(bar[0], bar[1])) std::swap(bar[0], bar[1]);
    }
    return SegmentsOverlap(first[0], first[1], second[0], second[1], tolerance);
}

// Unlike the overload for CVector, this one uses the points in the order given and changes
// nothing.
BOOL CRebarPlacing::IsOverlap(const CDPoint (&first)[2], const CDPoint (&second)[2],
                              double tolerance) {
    return SegmentsOverlap(first[0], first[1], second[0], second[1], tolerance);
}

BOOL CRebarPlacing::IsOverlap(CDPoint point, CVector start, CVector end) {
    return PolygonPiece{start, end}.Holds(point);
}

BOOL CRebarPlacing::IsOverlap(CDPoint point, const CVectorArray& polygon) {
    return std::ranges::any_of(PlainPiecesOf(polygon),
                               [&](const PolygonPiece& piece) { return piece.Holds(point); });
}

BOOL CRebarPlacing::IsOverlap(CDPoint point, const CVector (&piece)[2]) {
    const auto& [start, end] = piece;
    if (start.z == kStraight) {
        // A point between the ends sees the same direction from the start to itself as from itself
        // to the end; beyond an end the two are opposed. The ends themselves do not count, since
        // one of the directions is then zero.
        const CDPoint fromStart = Direction(start, point);
        return !fromStart.IsZero() && fromStart == Direction(point, end);
    }
    const ArcPiece arc = ArcPiece::Of(start, end);
    return AlmostEqual(Distance(arc.centre, point), arc.radius);
}

BOOL CRebarPlacing::CheckOverlapLine(CDPointArray& bar, CDPointArray& other, BOOL keepShared,
                                     BOOL /*keepApart*/, double tolerance) {
    if (bar.GetSize() != 2 || other.GetSize() != 2) return FALSE;
    // Both arrays are reordered even when no overlap is found.
    MakeStandardLine(bar);
    MakeStandardLine(other);
    const auto division = DivideIfOverlapping(BarAt(bar), BarAt(other), tolerance);
    if (!division) return FALSE;
    bar.RemoveAll();
    return AppendKept(bar, *division, keepShared);
}

BOOL CRebarPlacing::CheckOverlapLine_Hor(CDPointArray& bar, const CDPointArray& other,
                                         BOOL keepShared, BOOL keepApart) {
    if (bar.GetSize() < 2 || other.GetSize() < 2) return FALSE;
    const Axis xAxis;
    const Bar whole = BarAt(bar);
    if (!xAxis.Aligns(whole, BarAt(other))) return FALSE;

    const auto division = Divide(whole, BarAt(other), xAxis);
    // Only the first line is replaced. Further lines stay, and the result goes behind them.
    bar.RemoveAt(0, 2);
    if (division) return AppendKept(bar, *division, keepShared);
    // Bars that are apart share nothing, so asking for the shared part drops the bar unless
    // `keepApart` is set.
    if (!keepShared || keepApart) Append(bar, xAxis.Ascending(whole));
    return FALSE;
}

BOOL CRebarPlacing::CheckOverlapLineByShape(CDPointArray& bar, const CDPointArray& edges,
                                            BOOL keepShared, BOOL /*keepApart*/) {
    if (bar.GetSize() < 2 || edges.GetSize() < 2) return FALSE;
    const Bar whole = BarAt(bar).InStandardOrder();
    const auto hasLength = [](const Bar& piece) { return !AlmostEqual(piece.from, piece.to); };

    bool overlapped = false;
    std::vector<Bar> shared;
    std::vector<Bar> unshared{whole};
    for (INT_PTR i = 0; i + 1 < edges.GetSize(); i += 2) {
        const Bar edge = BarAt(edges, i).InStandardOrder();
        // The old pieces are moved out so that the loop can refill `unshared` while it walks them.
        // With a bar 0 to 10, an edge 2 to 4 leaves 0 to 2 and 4 to 10; an edge 6 to 8 then splits
        // only the latter. Parts already found shared are not divided again, so no stretch is
        // collected twice.
        for (const Bar& piece : std::exchange(unshared, {})) {
            const auto division = DivideIfOverlapping(piece, edge, kTolerance);
            if (!division) {
                unshared.push_back(piece);
                continue;
            }
            overlapped = overlapped || division->Reports(keepShared);
            if (hasLength(division->shared)) shared.push_back(division->shared);
            std::ranges::copy_if(division->rest, std::back_inserter(unshared), hasLength);
        }
    }
    const Axis axis = Axis::Along(whole);
    // Shared parts are found in the order of the edges and need sorting. The unshared ones already
    // ascend, as each piece is replaced in place by its ascending remains.
    StableSortBy(shared, [&](const Bar& piece) { return axis.Station(piece.from); });

    bar.RemoveAll();
    // If nothing is shared, the bar comes back whole even with `keepShared`. Without it, a fully
    // covered bar leaves the array empty.
    for (const Bar& piece : keepShared && !shared.empty() ? shared : unshared) Append(bar, piece);
    return overlapped;
}
