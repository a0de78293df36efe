/// The state of a `CRebarPlacing`, as plain values. Hosts reach it through the engine's members.
#pragma once

#include "underspan/geometry/point.h"

namespace underspan {

// The kinds of bar region, as `CRebarPlacing::SettingRebar` returns them.
inline constexpr long kNoRegion = -1;
inline constexpr long kLineRegion = 0;
inline constexpr long kSectorRegion = 2;
inline constexpr long kCircleRegion = 3;
inline constexpr long kRectangleRegion = 4;
inline constexpr long kRoundedRegion = 5;
inline constexpr long kHollowRegion = 6;

// The bits of a quadrant mask.
inline constexpr DWORD kUpperRight = 1;
inline constexpr DWORD kUpperLeft = 2;
inline constexpr DWORD kLowerLeft = 4;
inline constexpr DWORD kLowerRight = 8;

/// An axis-parallel rectangle with rounded corners.
struct RoundedRect {
    /// A straight edge. It runs towards +x or +y.
    struct Edge {
        CDPoint from, to;
    };

    CDPoint Centre() const { return {origin.x + width / 2, origin.y + radius + height / 2}; }
    bool IsPoint() const { return width == 0 && height == 0 && radius == 0; }

    // The centres of the corner arcs.
    CDPoint LowerLeft() const { return {origin.x, origin.y + radius}; }
    CDPoint LowerRight() const { return {origin.x + width, origin.y + radius}; }
    CDPoint UpperLeft() const { return {origin.x, origin.y + radius + height}; }
    CDPoint UpperRight() const { return {origin.x + width, origin.y + radius + height}; }

    Edge Bottom() const { return Across(origin.y); }
    Edge Top() const { return Across(origin.y + 2 * radius + height); }
    Edge Left() const { return Upright(origin.x - radius); }
    Edge Right() const { return Upright(origin.x + width + radius); }

    CDPoint origin;     ///< The left end of the bottom edge.
    double width = 0;   ///< Of the straight edges alone.
    double height = 0;  ///< Likewise.
    double radius = 0;

private:
    Edge Across(double y) const { return {{origin.x, y}, {origin.x + width, y}}; }
    Edge Upright(double x) const { return {{x, LowerLeft().y}, {x, UpperLeft().y}}; }
};

/// The shape around which bars are laid. Each kind uses some of the fields, and the others keep
/// what an earlier region left in them.
struct BarRegion {
    /// The outer contour. A rectangle has square corners, whatever radius was left behind.
    RoundedRect Outer() const;
    /// The hole of a hollow section, centred in the outer contour.
    RoundedRect Hole() const;
    void SetOuter(const RoundedRect& outer);
    void SetHoleSizes(const RoundedRect& hole);

    /// The region as the two forms of `CRebarPlacing::OffsetRebar` leave it.
    BarRegion Grown(double distance) const;
    BarRegion Grown(double dx, double dy) const;

    long m_nRegionKind = kNoRegion;  ///< One of the region kinds above.
    CDPoint m_xyLineEnd;
    CDPoint m_xyOrigin;  ///< The start of a line; the origin of the outer contour.
    CDPoint m_xyCenter;  ///< Of a circle or a sector.
    double m_dAngleStart = 0;
    double m_dAngleSweep = 0;  ///< Half the sweep of a sector.
    double m_dR1 = 0;          ///< Also the radius of a circle or a sector.
    double m_dB1 = 0;
    double m_dH1 = 0;  ///< Also the length of a sector's straight stretch.
    double m_dR2 = 0;
    double m_dB2 = 0;
    double m_dH2 = 0;
};

/// How far bars stand off their reference line, and on which side.
struct BarShift {
    /// The move off a line of the given direction. The cover follows the radius to its side.
    CDPoint OffLine(CDPoint direction) const;
    /// The move away from the inside of a contour, with the first cover in x and the second in y.
    /// Radius and cover each have their own side.
    CDPoint Outward(bool counterClockwise) const;

    double m_dCover1 = 0;
    double m_dCover2 = 0;
    bool m_bApplyCover = false;
    bool m_bCoverLeft = false;
    double m_dRadius = 0;
    bool m_bApplyRadius = false;
    bool m_bLeftSide = false;
};

}  // namespace underspan
