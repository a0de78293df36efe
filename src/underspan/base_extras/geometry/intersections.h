/// Where segments, rays, lines, arcs and polylines cross in the plane, and two constructions on
/// crossings. An arc is a centre, a radius and the counter-clockwise sweep from `start` to `end`,
/// in radians, which takes directions within 1e-7 of its ends. Counts are 0, 1 or 2; a single
/// crossing is in `hit1`.
#pragma once

#include "underspan/geometry/point.h"

/// The crossings of the segment with the arc, `hit1` the one nearer to `to` when there are two.
/// `hit2` is (0, 0) when the segment's line only touches the circle. A candidate on the segment
/// but off the arc stays in its output uncounted, and one off the segment becomes (0, 0).
/// A segment of no length gives 0 and leaves both alone.
UNDERSPAN_API int GetXyMatchSegAndArc(CDPoint from, CDPoint to, CDPoint centre, double radius,
                                      double start, double end, CDPoint& hit1, CDPoint& hit2);

/// The crossings of two arcs. A single one leaves `hit2` (0, 0); with none the outputs hold the
/// circles' crossings, if any. Arcs about one centre give 0.
UNDERSPAN_API int GetXyMatchArcAndArc(CDPoint centre1, double radius1, double start1, double end1,
                                      CDPoint centre2, double radius2, double start2, double end2,
                                      CDPoint& hit1, CDPoint& hit2);

/// The crossings of the line with the arc from `a` to `b` on the circle through `a`, `middle` and
/// `b`. The arc always runs counter-clockwise from `a`: `middle` only fixes the circle.
/// A zero direction gives 0.
UNDERSPAN_API int GetXyMatchLineAndArcBy3Point(CDPoint point, CDPoint direction, CDPoint a,
                                               CDPoint middle, CDPoint b, CDPoint& hit1,
                                               CDPoint& hit2);

/// Whether the segment crosses the ray from `point` along `direction` strictly ahead of it.
/// `hit` is where the segment meets the ray's line whenever it does, ahead or not.
UNDERSPAN_API BOOL GetXyMatchSegAndRay(CDPoint from, CDPoint to, CDPoint point, CDPoint direction,
                                       CDPoint& hit);
/// The same for a crossing at `point` or behind it.
UNDERSPAN_API BOOL GetXyMatchSegAndRayBack(CDPoint from, CDPoint to, CDPoint point,
                                           CDPoint direction, CDPoint& hit);

/// The crossing of the segment with the polyline of `count` points that lies nearest to `to`; of
/// equally near ones, that of the lower edge. `hit` is written only on TRUE. A segment of no
/// length gives FALSE.
UNDERSPAN_API BOOL GetXyMatchSegAndPolyline(CDPoint from, CDPoint to, const CDPoint* points,
                                            int count, CDPoint& hit);
/// The same, except that a segment of no length is its point, which meets the polyline where it
/// lies on an edge.
UNDERSPAN_API BOOL GetXyMatchSegAndPolylineEx(CDPoint from, CDPoint to, const CDPoint* points,
                                              int count, CDPoint& hit);

/// The points at `distance1` and `distance2` from the corner where line A, through `a1` and `a2`,
/// meets line B, through `b1` and `b2`: towards `a1` on A and towards `b1` on B. FALSE, with
/// nothing written, for parallel lines.
UNDERSPAN_API BOOL GetXyCornerTangentPoints(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2,
                                            CDPoint& touch1, CDPoint& touch2, double distance1,
                                            double distance2);

/// The points where the two inner common tangents touch the circles: `touch1` and `touch3` on one,
/// `touch2` and `touch4` on the other. FALSE for circles that overlap or touch; the outputs may
/// be written all the same. `radius2` must not be 0.
UNDERSPAN_API BOOL GetXyInnerTangentToCircles(CDPoint centre1, double radius1, CDPoint centre2,
                                              double radius2, CDPoint& touch1, CDPoint& touch2,
                                              CDPoint& touch3, CDPoint& touch4);
