/*
 * Splits bars and sifts points by whether they lie inside or outside circles. `PassageThrough`
 * first reduces a bar to the places where it crosses the circle, and `AddClippedBar` turns these
 * into the wanted pieces, whose direction depends on the caller. The forms for arrays of bars
 * collect the pieces in a fresh array before they write their output. With several centres,
 * `SelectedByEach` runs the single-circle form once per centre.
 */
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

struct Circle {
    // The comparison is strict, so a point on the circle counts as outside, and a circle of radius
    // 0 holds nothing.
    bool Holds(CDPoint point) const { return Distance(point, centre) < radius; }

    CDPoint centre;
    double radius = 0;
};

/// Where a bar enters and leaves a circle. A bar that starts or ends inside lacks that crossing.
struct Passage {
    // Both empty means that the whole bar is inside, which differs from having no `Passage` at
    // all.
    std::optional<CDPoint> entry, exit;
};

/// Nothing for a bar that misses the circle or only touches it.
std::optional<Passage> PassageThrough(const Circle& circle, CDPoint from, CDPoint to) {
    const bool startsInside = circle.Holds(from);
    const bool endsInside = circle.Holds(to);
    if (startsInside && endsInside) return Passage{};

    const CDPoint along = Direction(from, to);
    CDPoint entry, exit;
    // The first hit handed back is taken as the exit, the one farther along the bar. The hits
    // belong to the endless line, so the dot products rule out a circle behind `from` or beyond
    // `to`: for a bar from (0, 0) to (10, 0) and a circle of radius 2 about (-5, 0), the exit is
    // at x = -3 and the bar misses.
    if (GetXyMatchLineAndCircle(from, along, circle.centre, circle.radius, exit, entry) < 2 ||
        AtMost((exit - from).GetDot(along), 0) || AtLeast((entry - to).GetDot(along), 0)) {
        return std::nullopt;
    }

    // For an end on the circle, rounding decides both whether it is inside and whether its
    // crossing is on the bar. Either answer gives the same stretch.
    Passage passage;
    if (!startsInside && LiesBetween(entry, from, to)) passage.entry = entry;
    if (!endsInside && LiesBetween(exit, from, to)) passage.exit = exit;
    return passage;
}

/// How the second outside piece of a bar that passes right through a circle is directed.
enum class FarPiece { kTowardsCircle, kAlongBar };

/// The directions of the pieces look arbitrary, but hosts rely on them.
void AddClippedBar(CDPointArray& out, CDPoint from, CDPoint to, const Circle& circle,
                   bool keepInside, FarPiece farPiece) {
    const std::optional<Passage> passage = PassageThrough(circle, from, to);
    if (!passage) {
        if (!keepInside) AddLine(out, from, to);
        return;
    }

    const auto& [entry, exit] = *passage;
    // A bar from (0, 0) to (10, 0) enters a circle of radius 2 about (5, 0) at x = 3 and leaves it
    // at x = 7. Its inside piece runs backwards, from 7 to 3. Only a bar that starts inside keeps
    // its direction.
    if (keepInside) {
        if (entry) return AddLine(out, exit.value_or(to), *entry);
        return AddLine(out, from, exit.value_or(to));
    }
    if (entry) AddLine(out, from, *entry);
    if (!exit) return;
    // In the same example the outside pieces are 0 to 3 and then 10 to 7, or 7 to 10 with
    // `kAlongBar`. A bar that starts inside has no entry, so its one outside piece runs from `to`
    // back to the circle under either setting.
    if (entry && farPiece == FarPiece::kAlongBar) return AddLine(out, *exit, to);
    AddLine(out, to, *exit);
}

CDPointArray ClippedBars(const CDPointArray& bars, const Circle& circle, bool keepInside,
                         FarPiece farPiece) {
    CDPointArray pieces;
    ForEachLine(bars, [&](CDPoint from, CDPoint to) {
        AddClippedBar(pieces, from, to, circle, keepInside, farPiece);
    });
    return pieces;
}

/// Gathers what `select(in, out, centre)` finds inside each circle, or lets it cut one
/// circle after the other away.
CDPointArray SelectedByEach(auto& in, const CDPointArray& centres, double radius, bool keepInside,
                            auto select) {
    if (centres.GetSize() == 0 || (keepInside && radius == 0)) return in;
    // For the inside, each circle reads the untouched input and adds to the result, so a point
    // within two overlapping circles appears twice. For the outside, the result is input and
    // output at once, so `select` has to finish reading before it writes.
    CDPointArray selected = keepInside ? CDPointArray() : in;
    for (const CDPoint& centre : centres) select(keepInside ? in : selected, selected, centre);
    return selected;
}

}  // namespace

BOOL CRebarPlacing::CheckXyByCircleArea(CDPoint point, CDPoint centre, double radius, BOOL inside) {
    return Circle{centre, radius}.Holds(point) == static_cast<bool>(inside);
}

void CRebarPlacing::SelectPointArrayByCircleArea(const CDPointArray& points, CDPointArray& out,
                                                 CDPoint centre, double radius, BOOL keepInside,
                                                 BOOL append) {
    CDPointArray selected;
    for (const CDPoint& point : points) {
        const double distance = Distance(point, centre);
        // A point exactly on the circle passes both ways, unlike in `CheckXyByCircleArea`: at
        // distance 5 from the centre and with radius 5 it is selected as inside and as outside.
        if (keepInside ? radius != 0 && distance <= radius : distance >= radius)
            selected.Add(point);
    }
    Deliver(std::move(selected), out, append);
}

void CRebarPlacing::SelectPointArrayByCircleArea(const CDPointArray& points, CDPointArray& out,
                                                 const CDPointArray& centres, double radius,
                                                 BOOL keepInside) {
    const auto select = [&](const CDPointArray& in, CDPointArray& selected, CDPoint centre) {
        // The last argument is the append flag: inside finds add up over the circles, while each
        // outside pass replaces the result of the one before.
        SelectPointArrayByCircleArea(in, selected, centre, radius, keepInside, keepInside);
    };
    out = SelectedByEach(points, centres, radius, keepInside, select);
}

void CRebarPlacing::SelectLineByCircleArea(CDPoint from, CDPoint to, CDPointArray& out,
                                           CDPoint centre, double radius, BOOL keepInside,
                                           BOOL append) {
    if (!append) out.RemoveAll();
    AddClippedBar(out, from, to, {centre, radius}, keepInside, FarPiece::kTowardsCircle);
}

void CRebarPlacing::SelectLineArrayByCircleArea(CDPointArray& bars, CDPointArray& out,
                                                CDPoint centre, double radius, BOOL keepInside,
                                                BOOL append) {
    DropUnpairedPoint(bars);
    if (keepInside && radius == 0) return Deliver(bars, out, append);
    Deliver(ClippedBars(bars, {centre, radius}, keepInside, FarPiece::kTowardsCircle), out, append);
}

void CRebarPlacing::SelectLineArrayByCircleArea(CDPointArray& bars, CDPointArray& out,
                                                const CDPointArray& centres, double radius,
                                                BOOL keepInside) {
    const auto select = [&](CDPointArray& in, CDPointArray& selected, CDPoint centre) {
        SelectLineArrayByCircleArea(in, selected, centre, radius, keepInside, keepInside);
    };
    out = SelectedByEach(bars, centres, radius, keepInside, select);
}

void CRebarPlacing::GetLineXyCrossByCircleArea(CDPoint from, CDPoint to, CDPointArray& out,
                                               CDPoint centre, double radius, BOOL keepInside) {
    // Adds to whatever `out` already holds, as there is no append flag to clear it.
    AddClippedBar(out, from, to, {centre, radius}, keepInside, FarPiece::kAlongBar);
}

void CRebarPlacing::GetLineArrayCrossByCircleArea(CDPointArray& bars, CDPoint centre, double radius,
                                                  BOOL keepInside) {
    bars = ClippedBars(bars, {centre, radius}, keepInside, FarPiece::kAlongBar);
}
