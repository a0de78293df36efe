/// Points and directions constructed in space, where z points up.
///
/// A gradient is the pair (run, rise). A run of 0 gives a height that is not finite.
#pragma once

#include "underspan/geometry/vector.h"

/// The mitred corner of the path `previous`, `corner`, `next`, after each leg has moved square to
/// itself by `distance`, upwards in its vertical plane. Where the moved legs miss each other, the
/// mean of their ends. A vertical leg, or one of no length, does not move; a path that turns
/// straight back gives `corner`.
UNDERSPAN_API CVector GetXyzOffsetCorner(const CVector& corner, const CVector& previous,
                                         const CVector& next, double distance);

/// The centre of the arc that rises by `height`, which must not be 0, over the chord from `start`
/// to `end`. `inwards` has any length and points from the arc's middle to the chord's.
UNDERSPAN_API CVector GetXyzArcCenterByHeight(const CVector& start, const CVector& end,
                                              const CVector& inwards, double height);

/// The unit direction above `planDirection` on a plane with these gradients along x and y.
/// A zero direction stays zero.
UNDERSPAN_API CVector GetXyzDirByGradient(CDPoint planDirection, CDPoint gradientX,
                                          CDPoint gradientY);
/// The same for slopes: the rise for a run of 1.
UNDERSPAN_API CVector GetXyzDirBySlope(CDPoint planDirection, double slopeX, double slopeY);

/// `point` moved on a skewed, sloping deck by `distance`, measured square to the x axis.
/// In plan it goes along `moveDirection` by distance / |sin skew|, or stays when the sine is 0.
/// It rises by `gradientAcross` over the distance, and falls by `gradientAlong` over
/// distance × |cot skew| unless the skew, in whole degrees, is a multiple of 90.
UNDERSPAN_API CVector GetXyzOffsetOnSlope(const CVector& point, CDPoint gradientAcross,
                                          CDPoint gradientAlong, CDPoint skewDirection,
                                          CDPoint moveDirection, double distance);
