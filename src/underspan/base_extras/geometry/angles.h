/// Single numbers and angles: classification, arc normalisation, ellipse angles, azimuths and
/// thousands. Angles are radians unless a name says degrees.
#pragma once

#include "underspan/geometry/vector.h"

/// TRUE for ±0 and every normal finite number; FALSE for subnormals, infinities and NaN.
UNDERSPAN_API BOOL IsNormalDouble(double value);

/// Brings `*start`, and `*end` unless it is NULL, into the turn from 0 to 2π by whole turns, and
/// then raises the end by one turn when it lies below the start, so that the arc runs
/// counter-clockwise. Within 1e-10 of 0 or 2π an angle stays where it is. An angle that is not
/// normal or exceeds 1e6 in size becomes 0 and ends the call: a bad start leaves `*end` alone.
UNDERSPAN_API void NormalizeArcRadian(double* start, double* end);

/// The parametric angle t (x = a cos t, y = b sin t) of the ellipse point whose direction from the
/// centre is `angle`; with `toPolar` non-zero, the other way round. `a` lies along x and `b` along
/// y. The result stays in the half turn of the input. Both semi-axes 0 give NaN.
UNDERSPAN_API double GetAngleEllipse(double angle, double a, double b, short toPolar);

/// The azimuth, counter-clockwise from +x in (-180, 180], and the elevation of a unit direction,
/// in degrees, as (azimuth, elevation). A vertical direction has the azimuth 0.
UNDERSPAN_API CDPoint GetAngleAzimuthAndElevation(CVector direction);

/// The direction angle `angle` mirrored in the line from `a` to `b`, from 0 to 2π. Equal points
/// give 0.
UNDERSPAN_API double GetAngleMirrorByLine(CDPoint a, CDPoint b, double angle);

/// Splits `value` into whole thousands, truncated towards zero, and the rest, which is never
/// negative: the sign survives only in `thousands`. Beyond ±2147483647 thousands saturate; NaN
/// gives 0 thousands.
UNDERSPAN_API void SplitByThousand(double value, long& thousands, double& rest);
