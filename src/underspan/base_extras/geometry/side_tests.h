/// Where a point lies against lines and figures in the plane, and points built from a line.
/// Left and right are seen looking along a direction.
#pragma once

#include "underspan/geometry/vector.h"

/// +1 when p0→p1→p2 turns counter-clockwise about `normal`; -1 when it turns the other way, runs
/// straight, or `normal` lies in its plane.
UNDERSPAN_API int GetTurnSignByNormal(const CVector& p0, const CVector& p1, const CVector& p2,
                                      const CVector& normal);

/// Whether `point` lies right of the line through `base` along `direction`, or on it.
/// A zero direction holds every point.
UNDERSPAN_API BOOL IsRightOfLineByDir(CDPoint base, CDPoint direction, CDPoint point);
/// Whether `point` lies ahead of `base`, on the side of the perpendicular through it into which
/// `direction` points, or on that perpendicular. A zero direction holds every point.
UNDERSPAN_API BOOL IsFrontOfPointByDir(CDPoint base, CDPoint direction, CDPoint point);

/// Whether `point` lies on the segment: within 1e-5 of an end in both coordinates, or with the
/// directions a→point and point→b equal to 1e-5, which is an angle of about 1e-5 radians.
UNDERSPAN_API BOOL IsXyOnSegment(CDPoint a, CDPoint b, CDPoint point);

/// Whether (x, y) lies inside the quadrangle of the four `corners`, in order, or within 1e-5 mm of
/// its boundary. Only their x and y count.
UNDERSPAN_API BOOL CheckXyByQuadrangleArea(const CVector* corners, double x, double y);

/// The mirror image of `point` in the line through `a` and `b`; through `a` when they are equal.
UNDERSPAN_API CDPoint GetXyMirrorByLine(CDPoint a, CDPoint b, CDPoint point);

/// The point `distance` before `a` with `atStart`, else beyond `b`, on the line from `a` to `b`.
/// A negative distance lies inside the segment.
UNDERSPAN_API CDPoint GetXyExtend(CDPoint a, CDPoint b, BOOL atStart, double distance);
/// That point moved by `offset` to the left of a→b with `toLeft`, else to the right.
UNDERSPAN_API CDPoint GetXyExtendOffset(CDPoint a, CDPoint b, BOOL atStart, double distance,
                                        BOOL toLeft, double offset);
/// The same, with `startDistance` before `a` when `atStart` and `endDistance` beyond `b`
/// otherwise.
UNDERSPAN_API CDPoint GetXyExtendOffset(CDPoint a, CDPoint b, double startDistance,
                                        double endDistance, double offset, BOOL atStart,
                                        BOOL toLeft);

/// The corner of previous→corner→next with each leg moved inwards, by |distance1| and
/// |distance2|: to the left of a left turn, else to the right. A straight run moves the corner
/// right when the distances are equal in size and keeps it otherwise, as do legs that fold back.
UNDERSPAN_API CDPoint GetXyOffsetCorner(CDPoint corner, CDPoint previous, CDPoint next,
                                        double distance1, double distance2);
