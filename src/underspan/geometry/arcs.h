/// Centres, lengths, areas and tangents of circular arcs.
#pragma once

#include "underspan/geometry/angles.h"
#include "underspan/geometry/point.h"

/// The length of the shorter arc about `centre` from `start` to the direction of `end`.
UNDERSPAN_API double GetArcLengthByCenter(CDPoint start, CDPoint centre, CDPoint end);

/// The area between the shorter arc of `radius` and its chord; the points give only the angle.
UNDERSPAN_API double GetAreaCircleSegment(CDPoint start, CDPoint centre, CDPoint end,
                                          double radius);

/// The centre of the circle through three points; `first` when they lie on one line.
UNDERSPAN_API CDPoint GetXyCircleCenterBy3Point(CDPoint first, CDPoint second, CDPoint third);

/// The (start angle, counter-clockwise sweep) about its centre of an arc that is entered and left
/// with the given headings, turning clockwise when `turn` < 0. Degrees.
UNDERSPAN_API CDPoint GetArcAngles(double startHeading, double endHeading, long turn);

/// Where the tangents from `point` touch the circle: `touch1` right of centre→point and `touch2`
/// left. Returns 2; 1 for a point on the circle; 0, outputs unchanged, for one inside it.
/// The sign of `radius` plays no part.
UNDERSPAN_API long GetXyTangentToCircle(CDPoint point, CDPoint centre, double radius,
                                        CDPoint& touch1, CDPoint& touch2);

/// The point `radius` to the left of corner→a and to the right of corner→b; a negative radius
/// gives the other sides. Legs that leave in one direction give the corner.
UNDERSPAN_API CDPoint GetXyArcCenterByRadius(CDPoint corner, CDPoint a, CDPoint b, double radius);

/// Rounds a corner: the centre of `GetXyArcCenterByRadius` and the tangent points seen from the
/// corner. Returns 2, or 1 when they coincide. With no radius, two equal points or legs that leave
/// in one direction, it returns 0 and all three outputs are the corner.
UNDERSPAN_API long GetXyCornerArc(CDPoint corner, CDPoint a, CDPoint b, double radius,
                                  CDPoint& centre, CDPoint& touch1, CDPoint& touch2);

namespace underspan {

/// How far the centre of a circle lies from a chord; 0 when the chord is a diameter or too long.
UNDERSPAN_API double DistanceOfChordFromCentre(double halfChord, double radius);

/// The centre of the circle of |radius| through both points, left or right of from→to.
/// A radius that does not reach gives the middle of the chord.
UNDERSPAN_API CDPoint ArcCentre(CDPoint from, CDPoint to, double radius, bool centreOnLeft);

/// The span that an arc from `from` to `to` covers. It runs counter-clockwise, whichever way the
/// arc is travelled.
UNDERSPAN_API DegreeSpan ArcSpan(CDPoint centre, CDPoint from, CDPoint to, bool clockwise);

}  // namespace underspan
