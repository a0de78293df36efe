/*
 * Converts lines, points and plain spacings into groups of equal spacing, and groups back into
 * spacings. A group is a point whose x counts the spacings and whose y is their size, so 100, 100,
 * 150 becomes (2, 100), (1, 150). The converters to groups go through neighbours in order and
 * extend the last group or open another, so equal spacings that are not adjacent stay in separate
 * groups. Each converter empties its output first, which must therefore not be its input as well.
 */
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

// What ConvertPointArrayToOffsetInfo measures between points.
constexpr long kStepInX = 0;
constexpr long kStepInY = 1;
constexpr long kStepLength = 2;

void OpenGroup(CDPointArray& info, double spacing) { info.Add({1, spacing}); }

/// Counts the spacing to the last group when it is close to that group's first spacing.
void AddSpacing(CDPointArray& info, double spacing, double tolerance) {
    if (info.GetSize() > 0) {
        CDPoint& group = info[info.GetUpperBound()];
        // The group's spacing is never updated, so gradual drift cannot creep in: with a tolerance
        // of 1, 100 and 100.8 form one group, but 101.6 opens another.
        if (AlmostEqual(SpacingOf(group), spacing, tolerance)) {
            ++group.x;
            return;
        }
    }
    OpenGroup(info, spacing);
}

/// The normal of the first line, if the second line crosses it at the first one's start.
std::optional<CDPoint> CommonNormal(const CDPointArray& lines) {
    const double angle = DegreesAbout(lines[0], lines[1]);
    // The second line may lie on either side of the first, so both perpendiculars are tried.
    for (const double turn : {90, -90}) {
        const CDPoint normal = ToDPointFromDegree(angle + turn);
        CDPoint foot;
        if (GetXyMatchSegAndLine(lines[2], lines[3], lines[0], normal, foot)) return normal;
    }
    return std::nullopt;
}

double MeasureStep(CDPoint step, long measure, CDPoint reference) {
    // For a length, the larger component decides the sign, and y wins a tie.
    const bool inY = measure == kStepLength ? std::abs(step.y) >= std::abs(step.x)  //
                                            : measure == kStepInY;
    const double component = inY ? step.y : step.x;
    const double size = measure == kStepLength ? step.GetLength() : component;
    if (AlmostEqual(reference, CDPoint())) return size;

    // The result is negative where the step runs against the reference: step (3, -4) measured by
    // length with reference (0, 1) gives -5. A zero component in the reference gives a positive
    // result.
    const bool against = component * (inY ? reference.y : reference.x) < 0;
    return against ? -std::abs(size) : std::abs(size);
}

}  // namespace

void CRebarPlacing::ConvertLineArrayToOffsetInfo(const CDPointArray& lines, CDPointArray& info) {
    info.RemoveAll();
    if (lines.GetSize() < 2) return;
    // A single line has no neighbour to measure to, and is recorded as one spacing of 0.
    if (lines.GetSize() < 4) return OpenGroup(info, 0);
    const std::optional<CDPoint> normal = CommonNormal(lines);
    if (!normal) return;

    for (int i = 2; i + 1 < lines.GetSize(); i += 2) {
        const CDPoint previous = lines[i - 2];
        CDPoint foot = previous;
        // Each line is extended without limit here, and measured from the start of the one before,
        // along the normal found for the first pair.
        GetXyMatchLineAndLine(previous, *normal, lines[i], Direction(lines[i], lines[i + 1]), foot);
        AddSpacing(info, Distance(previous, foot), 0);
    }
}

void CRebarPlacing::ConvertPointArrayToOffsetInfo(const CDPointArray& points, CDPointArray& info,
                                                  long measure, CDPoint reference) {
    info.RemoveAll();
    // An unknown measure leaves `info` empty.
    if (measure < kStepInX || measure > kStepLength) return;
    for (int i = 1; i < points.GetSize(); ++i) {
        AddSpacing(info, MeasureStep(points[i] - points[i - 1], measure, reference), kTolerance);
    }
}

void CRebarPlacing::ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& spacings,
                                                         CDPointArray& info, double tolerance,
                                                         BOOL groupFirst, BOOL groupLast) {
    info.RemoveAll();
    for (int i = 0; i < spacings.GetSize(); ++i) {
        // Opening a group at the second spacing keeps the first one alone. Four spacings of 100
        // with both flags off give (1, 100), (2, 100), (1, 100).
        const bool apart = (!groupFirst && i == 1) || (!groupLast && i == spacings.GetUpperBound());
        if (apart) {
            OpenGroup(info, spacings[i]);
        } else {
            AddSpacing(info, spacings[i], tolerance + kTolerance);
        }
    }
}

void CRebarPlacing::ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& info,
                                                               CDoubleArray& out, BOOL cumulative) {
    out.RemoveAll();
    if (!HasUsableCounts(info)) return;
    double total = 0;
    for (const CDPoint& group : info) {
        for (long i = 0; i < CountOf(group); ++i) {
            total += SpacingOf(group);
            // Groups (2, 100), (1, 150) give 100, 100, 150, or 100, 200, 350 when cumulative.
            out.Add(cumulative ? total : SpacingOf(group));
        }
    }
}

void CRebarPlacing::ConvertPointArrayToOffsetArray(const CDPointArray& points, CDoubleArray& out,
                                                   BOOL inX, BOOL fromFirst) {
    out.RemoveAll();
    for (int i = 1; i < points.GetSize(); ++i) {
        // The offsets keep their sign, and there is one fewer than there are points.
        const CDPoint offset = points[i] - points[fromFirst ? 0 : i - 1];
        out.Add(inX ? offset.x : offset.y);
    }
}

void CRebarPlacing::ApplyAngleToOffsetInfo(CDPointArray& info, double fromAngle, double toAngle) {
    for (CDPoint& group : info) {
        // Keeps the perpendicular distance while the angle of measuring changes: 100 at 90 degrees
        // becomes 200 at 30. `toAngle` must not be a multiple of 180 degrees, where the sine
        // vanishes.
        group.y = SpacingOf(group) * std::sin(ToRadian(fromAngle)) / std::sin(ToRadian(toAngle));
    }
}
