/*
 * Works out where bars stand along a line and writes the positions to `out`. The `GetXyDivideLine`
 * forms differ in what they are given: a count, explicit steps, groups of steps, or a spacing from
 * which `FitSpaces` derives the number of spaces. Positions are laid from the start towards `to`,
 * with the optional end position last. The const forms work with `m_shift`, the others without a
 * shift. `GetLineArrayRebarPlacing` instead repeats a whole shape at given distances.
 */
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr long kRotateBoth = -1;

/// The whole spaces that fit into a length, and what is left over.
struct Fit {
    long spaces = 0;
    double remainder = 0;
};

/// Nothing unless the spacing is positive and finite and the spaces can be counted.
std::optional<Fit> FitSpaces(double length, double spacing) {
    // An infinite spacing has to be refused by name: the quotient would be a harmless 0, but 0
    // times infinity would make the remainder NaN.
    if (spacing <= 0 || std::isinf(spacing) || !IsUsableCount(length / spacing)) return {};
    const long spaces = TruncateToCount(length / spacing);
    // A length of 1000 with a spacing of 300 gives 3 spaces and a remainder of 100.
    return Fit{spaces, length - spaces * spacing};
}

void LayCentred(LineStepper<>& stepper, Fit fit, double spacing) {
    // Half the remainder goes before the first bar and half stays after the last: for 1000 and 300
    // the bars stand at 50, 350, 650 and 950.
    stepper.Step(fit.remainder / 2);
    stepper.Step(spacing, fit.spaces);
}

/// Fills `length` exactly: the first and the last space share the remainder.
void LayFilling(LineStepper<>& stepper, double length, Fit fit, double spacing) {
    if (length <= 0) return;
    // With fewer than two spaces there is no separate first and last one to widen, so a single
    // step covers the whole length.
    if (fit.spaces < 2) return stepper.Step(length);
    // For 1000 and 300 the steps are 350, 300 and 350. Rounding can leave the remainder just below
    // zero, and that must not narrow the outer spaces.
    const double widened = spacing + std::max(fit.remainder, 0.0) / 2;
    stepper.Step({widened, spacing, fit.spaces - 2, widened});
}

}  // namespace

BOOL CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, long count,
                                    BOOL withStart, BOOL withEnd, BOOL append) const {
    if (!append) out.RemoveAll();
    // A line whose length is no number has no parts to lay.
    const double length = Distance(from, to);
    if (!(length > 0) || count < 1 || !IsUsableCount(count)) return FALSE;

    LineStepper stepper(out, from, to, m_shift);
    if (withStart) stepper.LayHere();
    // `count` bars make one more space than bars: 3 bars on 1000 stand at 250, 500 and 750. Adding
    // 1.0 keeps the sum in floating point, where it cannot overflow.
    stepper.Step(length / (count + 1.0), count);
    if (withEnd) stepper.LayEnd();
    return TRUE;
}

BOOL CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double first,
                                    double spacing, long count, double last, BOOL append,
                                    BOOL withStart, BOOL keepLast) const {
    if (Distance(from, to) == 0) return FALSE;
    if (!append) out.RemoveAll();
    if (!IsUsableCount(count)) return FALSE;

    LineStepper stepper(out, from, to, m_shift);
    if (withStart) stepper.LayHere();
    stepper.Step({first, spacing, count, last});
    // The step `last` ends in a position of its own, which is taken off again here when only the
    // bars before it are wanted.
    if (!keepLast && out.GetSize() > 0) out.RemoveAt(out.GetUpperBound());
    return TRUE;
}

BOOL CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to,
                                    const CDPointArray& groups, BOOL withStart, BOOL withEnd,
                                    BOOL append) const {
    if (Distance(from, to) == 0) return FALSE;
    if (!append) out.RemoveAll();
    CDPointArray positions;
    // The positions gather in a local array, so a failure adds no partial layout to `out`.
    if (!LayGroups(positions, from, to, groups, m_shift, withStart, withEnd)) return FALSE;
    Deliver(std::move(positions), out, append);
    return TRUE;
}

BOOL CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, CDPoint start,
                                    const CDPointArray& groups, BOOL withStart, BOOL withEnd,
                                    BOOL append) const {
    if (!append) out.RemoveAll();
    // `start` may lie before or after `from`, but it must see `to` in the same direction. A start
    // off the line or beyond `to` is refused.
    if (!AlmostEqual(Direction(from, to), Direction(start, to))) return FALSE;
    if (!HasUsableCounts(groups)) return FALSE;

    CDPointArray positions;
    GetXyDivideLine(positions, start, to, groups, withStart, withEnd, FALSE);
    // The tolerance keeps a position that falls on `from`.
    const double reach = Distance(from, to);
    for (const CDPoint& position : positions) {
        // Positions before `from` are farther from `to` than `from` is. On a line from 0 to 1000,
        // a start at -100 with steps of 300 loses -100 and keeps 200, 500 and 800.
        if (AtMost(Distance(position, to), reach)) out.Add(position);
    }
    return TRUE;
}

void CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                    BOOL append) {
    if (!append) out.RemoveAll();
    LineStepper stepper(out, from, to);
    if (const auto fit = FitSpaces(Distance(from, to), spacing)) LayCentred(stepper, *fit, spacing);
}

void CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                    BOOL append, int minEdge, BOOL withStart, BOOL withEnd) {
    if (!append) out.RemoveAll();
    std::optional<Fit> fit = FitSpaces(Distance(from, to), spacing);
    if (!fit) return;
    // One space is given up when the edges would be too short, which adds half a spacing to each.
    // For 1000 and 300 with a `minEdge` of 75, edges of 50 become 200 and the bars stand at 200,
    // 500 and 800. This happens once, so a larger `minEdge` can still be missed.
    if (ClearlyLess(fit->remainder / 2, minEdge)) {
        --fit->spaces;
        fit->remainder += spacing;
    }

    LineStepper stepper(out, from, to);
    if (withStart) stepper.LayHere();
    // Giving up a space can bring the count to 0 or -1. Then only the requested end bars are laid.
    if (fit->spaces > 0) LayCentred(stepper, *fit, spacing);
    if (withEnd) stepper.LayEnd();
}

BOOL CRebarPlacing::GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double first,
                                    double spacing, double last, BOOL withStart, BOOL withEnd,
                                    BOOL append) {
    if (!append) out.RemoveAll();
    const double length = Distance(from, to);
    const double middle = length - first - last;
    const std::optional<Fit> fit = FitSpaces(middle, spacing);
    if (length == 0 || !fit) return FALSE;

    LineStepper stepper(out, from, to);
    if (withStart) stepper.LayHere();
    stepper.Skip(first);
    // Without a first distance this place is the start itself, which `withStart` alone decides.
    if (first > 0) stepper.LayHere();
    LayFilling(stepper, middle, *fit, spacing);
    if (withEnd) stepper.LayEnd();
    return TRUE;
}

void CRebarPlacing::GetXyDivideLineEx(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                      BOOL withStart, BOOL withEnd, BOOL centred, BOOL append) {
    if (!append) out.RemoveAll();
    const std::optional<Fit> fit = FitSpaces(Distance(from, to), spacing);
    if (!fit) return;

    LineStepper stepper(out, from, to);
    if (withStart) stepper.LayHere();
    // Uncentred, the whole remainder is left before `to`; centred, half of it comes first.
    stepper.Step({centred ? fit->remainder / 2 : 0, spacing, fit->spaces, 0});
    if (withEnd) stepper.LayEnd();
}

void CRebarPlacing::GetLineArrayRebarPlacing(CDPointArray& shape, const CDoubleArray& distances,
                                             CDPoint direction, CDPoint shapeDirection,
                                             BOOL withFirst, BOOL withLast, CDPointArray& out,
                                             BOOL append) {
    if (!append) out.RemoveAll();
    if (shape.GetSize() < 2 || distances.GetSize() == 0) return;

    const double angle =
        shapeDirection.IsZero() ? direction.GetAngleDegree() - 90 : shapeDirection.GetAngleDegree();
    // This turns the caller's own array, so `shape` stays rotated after the call.
    RotateRebar(shape, {}, angle, kRotateBoth);

    const auto layCopy = [&](CDPoint place) {
        // Each place gets a fresh copy because the distances count from the origin, not from the
        // previous place.
        CDPointArray copy = shape;
        MoveRebar(copy, place);
        out.AddAll(copy);
    };
    if (withFirst) layCopy({});
    const int count = distances.GetSize() - (withLast ? 0 : 1);
    for (int i = 0; i < count; ++i) layCopy(direction * distances[i]);
}
