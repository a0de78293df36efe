/// Names for the bar shapes that the library treats specially or makes itself.
/// They are values of `CRebar::m_nTypeRebar`.
#pragma once

namespace underspan::bar_shape {

// Not a shape. A simplification rule returns it to leave the row alone, which ends the loop in
// `OptimizationRebar`, and an unknown shear form gets it as its shape code.
inline constexpr long kNone = -1;
inline constexpr long kStraightBar = 1;
inline constexpr long kEll = 2;
// Leg B stands for both sides, so a `kChannel` whose legs B and C are equal becomes this shape
// with leg C cleared.
inline constexpr long kEvenChannel = 3;
inline constexpr long kChannel = 4;
inline constexpr long kRoundedEll = 5;
inline constexpr long kRoundedChannel = 7;
inline constexpr long kCranked = 8;
inline constexpr long kEvenTrough = 9;
inline constexpr long kHookedChannel = 16;
inline constexpr long kLappedStirrup = 18;
inline constexpr long kFourLegged = 19;
inline constexpr long kHookedTie = 26;
inline constexpr long kRoundedHoop = 29;
inline constexpr long kHalfHoop = 31;
inline constexpr long kZed = 33;
// Becomes `kRoundedEll` in `OptimizationRebar` when the row's `m_nJoint` is 0.
inline constexpr long kLappedRoundedEll = 34;
inline constexpr long kAcuteEll = 46;
inline constexpr long kSkewZed = 48;
inline constexpr long kDoubledArcs = 49;
inline constexpr long kFlatHoop = 51;
inline constexpr long kTrough = 62;
inline constexpr long kLappedRing = 81;
inline constexpr long kStraightSpacer = 85;
inline constexpr long kCap = 92;
inline constexpr long kTwoArcChannel = 106;
inline constexpr long kRadiusDeducted = 121;
inline constexpr long kSpiral = 126;

}  // namespace underspan::bar_shape
