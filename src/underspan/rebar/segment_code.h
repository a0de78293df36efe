/// The bits of a segment code: how one segment of a standard shape runs, and what it measures.
#pragma once

#include "underspan/platform/types.h"

namespace underspan::segment {

// The headings that a straight segment may have. A diagonal stands for its whole quadrant.
inline constexpr DWORD kEast = 0x1;
inline constexpr DWORD kNorthEast = 0x2;
inline constexpr DWORD kNorth = 0x4;
inline constexpr DWORD kNorthWest = 0x8;
inline constexpr DWORD kWest = 0x10;
inline constexpr DWORD kSouthWest = 0x20;
inline constexpr DWORD kSouth = 0x40;
inline constexpr DWORD kSouthEast = 0x80;

// The side of its chord on which an arc has its centre.
inline constexpr DWORD kArcRight = 0x100;
inline constexpr DWORD kArcLeft = 0x200;

/// A bar may lack the segment.
inline constexpr DWORD kOptional = 0x800;

// The dimension of the row that takes the segment's length or radius.
inline constexpr DWORD kLegA = 0x1000;
inline constexpr DWORD kLegB = 0x2000;
inline constexpr DWORD kLegC = 0x4000;
inline constexpr DWORD kLegD = 0x8000;
inline constexpr DWORD kLegE = 0x10000;
inline constexpr DWORD kRadius = 0x20000;
inline constexpr DWORD kRadius1 = 0x100000;
inline constexpr DWORD kExtra1 = 0x200000;
inline constexpr DWORD kRadius2 = 0x400000;
inline constexpr DWORD kExtra2 = 0x800000;

// The bend angle to record: between this segment and the last straight one without such a mark.
inline constexpr DWORD kAngle1 = 0x1000000;
inline constexpr DWORD kAngle2 = 0x2000000;

/// The length is added to the leg, rather than replacing it.
inline constexpr DWORD kAddToLeg = 0x4000000;

}  // namespace underspan::segment
