/// Sides, turns and moves of points and lines.
#pragma once

#include "underspan/geometry/point.h"

/// +1 when a→b→c turns left; -1 when it turns right or goes straight.
UNDERSPAN_API long GetTurnSign(const CDPoint& a, const CDPoint& b, const CDPoint& c);

/// Whether `point` lies on or to the left of the line from `from` to `to`; TRUE when they are
/// equal.
UNDERSPAN_API BOOL IsLeftOfLine(CDPoint point, CDPoint from, CDPoint to);

/// Moves both points by `distance` to the right of from→to. Equal points stay.
UNDERSPAN_API void OffsetLinePair(CDPoint& from, CDPoint& to, double distance);

/// `point` turned about `centre` by the angle of `direction`, and scaled by its length.
UNDERSPAN_API CDPoint RotateXyByDir(CDPoint centre, CDPoint point, CDPoint direction);

/// `point` turned counter-clockwise about `centre`.
UNDERSPAN_API CDPoint RotateXyByAngle(CDPoint centre, CDPoint point, double radians);
