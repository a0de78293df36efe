/// Lengths, heights, centres and extents of circular arcs, and measures of a few other curves.
/// Lengths are millimetres and angles radians.
#pragma once

#include "underspan/geometry/rect.h"

/// The length of the upper half of the circle of `radius` about the origin between the points
/// with the abscissae `a` and `b`, in either order. 0 when either lies beyond the radius or they
/// are equal.
UNDERSPAN_API double GetArcLengthByAbscissa(double a, double b, double radius);

/// The shorter arc between `p1` and `p3` on the circle through the three points, even when `p2`
/// lies on the longer one. Points in a line give 0.
UNDERSPAN_API double GetArcLengthBy3Point(CDPoint p1, CDPoint p2, CDPoint p3);

/// The arc of `radius` that turns about `centre` from the direction of `p1` to that of `p2`:
/// negative for a clockwise turn, and at most half the circumference either way.
UNDERSPAN_API double GetArcLengthByRadius(CDPoint p1, CDPoint centre, CDPoint p2, double radius);

/// The length of y = a·xᵇ from `x1` to `x2`, in either order, by chords `step` apart in x and one
/// more to the end. 0 for a step that is not positive, or more than 2147483647 steps.
UNDERSPAN_API double GetLengthPowerCurve(double x1, double x2, double a, double b, double step);

/// The point of the clothoid with the parameter `parameter` at the arc length `length` from its
/// origin, in its own frame: +x along the tangent at the origin and +y towards its bend.
/// A parameter or length of 0 gives (0, 0).
UNDERSPAN_API CDPoint GetXyClothoid(double parameter, double length);

/// How far from the corner the arc of `radius` that rounds previous→corner→next touches its legs;
/// 0 for a straight corner.
UNDERSPAN_API double GetLengthTangentByRadius(CDPoint corner, CDPoint previous, CDPoint next,
                                              double radius);

/// The height of the shorter arc of `radius` over the chord from `p1` to `p2`; the radius itself
/// when the chord is longer than the diameter.
UNDERSPAN_API double GetArcHeightByChord(CDPoint p1, CDPoint p2, double radius);

/// The centre of the arc through `p1` and `p2` that rises `height` left of p1→p2, or right of it
/// for a negative height. The height must not be 0.
UNDERSPAN_API CDPoint GetXyArcCenterByHeight(CDPoint p1, CDPoint p2, double height);

/// The extent of the arc of `radius` about `centre` from `start` over `sweep`, which runs
/// counter-clockwise when positive. Its top is the largest y, so its `Height` is not positive.
UNDERSPAN_API CDRect GetRectArc(CDPoint centre, double radius, double start, double sweep);

/// The rise at `x` of the curve that rises from 0 at 0 to `rise` at `span`: type 0 circular,
/// 1 parabolic, 2 a power law; any other type gives 0. The circle needs a rise, the parabola a
/// span, and the power law a positive rise, and a positive span other than 1.
UNDERSPAN_API double GetHeightByCurveType(double span, double rise, double x, int type);
