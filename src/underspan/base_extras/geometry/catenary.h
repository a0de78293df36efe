/// The axis of an arch shaped as a catenary. Every function takes first the span between the
/// springings, the rise of the crown above them and the arch axis coefficient m > 1, the value of
/// the cosh at the springings; and then the crown, where the axis has its top. Abscissae are
/// horizontal distances from the crown, positive to the right, in millimetres.
#pragma once

#include "underspan/geometry/point.h"

/// The height of the axis at `x` above the crown: 0 there, -rise at the springings, and 0
/// everywhere for m = 1.
UNDERSPAN_API double GetYCatenaryArch(double span, double rise, double m, double x);

/// The point of the axis at `x`.
UNDERSPAN_API CDPoint GetXyCatenaryArch(double span, double rise, double m, CDPoint crown,
                                        double x);

/// The unit tangent at `x`, towards growing x.
UNDERSPAN_API CDPoint GetDirCatenaryArch(double span, double rise, double m, CDPoint crown,
                                         double x);

/// The length of the axis from `x1` to `x2` by chords 10 mm apart in x, the last one shorter; a
/// range that would take more than a million such chords is measured by a million chords of equal
/// width instead. For x2 < x1 the straight distance. 0 for bounds that are not finite or so large
/// that a chord of 10 mm cannot move on, and wherever the sum is not a finite number: a length
/// beyond the range of doubles, as where the axis climbs out of it, or an axis that is no number
/// (m below 1).
UNDERSPAN_API double GetLengthCatenaryArch(double span, double rise, double m, CDPoint crown,
                                           double x1, double x2);

/// The abscissa reached from `x0` after |length| along the axis, towards growing x for a positive
/// length and falling x for a negative one, by chords 10 mm apart in x; a length that a million
/// such chords do not reach is walked on by a million chords of equal width at most. `x0` itself
/// for arguments that are not finite or too large for a chord to move on, and for a length whose
/// stretch of the axis cannot be found in doubles. Not a number where the square of a chord leaves
/// the range of doubles before the length is reached, as along a curved axis beyond some 1e150.
UNDERSPAN_API double GetXByLengthCatenaryArch(double span, double rise, double m, CDPoint crown,
                                              double x0, double length);

/// Where the line meets the axis raised by `dy`, searched over the span scaled by |factor| by
/// chords 500 mm apart in x; a span that would take more than a million such chords is searched
/// by a million chords of equal width. Of several meetings, the one nearest to `linePoint` wins,
/// the later one among equals. FALSE when there is none, and `*meeting` is then left alone; FALSE
/// too for a span so large that a chord of 500 mm cannot move on at its ends.
UNDERSPAN_API BOOL GetXyMatchLineAndCatenaryArch(double span, double rise, double m, CDPoint crown,
                                                 CDPoint linePoint, CDPoint lineDirection,
                                                 CDPoint* meeting, double dy, double factor);
