#include "underspan/placement/bar_region.h"

#include <algorithm>

#include "underspan/geometry/angles.h"

namespace underspan {
namespace {

void ClampSizes(RoundedRect& contour) {
    for (double* size : {&contour.width, &contour.height, &contour.radius}) {
        *size = std::max(*size, 0.0);
    }
}

/// Gives the contour square corners, `dx` and `dy` outside its present faces.
void GrowSquare(RoundedRect& contour, double dx, double dy) {
    contour.width += 2 * (contour.radius + dx);
    contour.height += 2 * (contour.radius + dy);
    contour.origin.x -= contour.radius + dx;
    contour.radius = 0;
}

/// Turns `amount` at each end of the horizontal edges into corner radius. The overall width stays.
void TradeWidthForRadius(RoundedRect& contour, double amount) {
    contour.radius += amount;
    contour.width -= 2 * amount;
    contour.origin.x += amount;
}

/// Moves top and bottom apart by `amount` each: by the vertical edges while there are any, and
/// else by the corners.
void Heighten(RoundedRect& contour, double amount) {
    if (amount > 0 && contour.height <= 0) return TradeWidthForRadius(contour, amount);
    contour.height += 2 * amount;
    if (amount < 0 && contour.height < 0) {
        TradeWidthForRadius(contour, contour.height / 2);
        contour.height = 0;
    }
}

/// The corner radius follows `dx` until it is used up. A negative radius changes nothing.
void Grow(RoundedRect& contour, double dx, double dy) {
    contour.origin.y -= dy;
    if (contour.radius < 0) return;
    if (contour.radius == 0 || contour.radius + dx <= 0) return GrowSquare(contour, dx, dy);
    contour.radius += dx;
    const bool sameSense = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    if (sameSense) Heighten(contour, dy - dx);
}

RoundedRect GrownAndClamped(RoundedRect contour, double dx, double dy) {
    Grow(contour, dx, dy);
    ClampSizes(contour);
    return contour;
}

}  // namespace

RoundedRect BarRegion::Outer() const {
    return {m_xyOrigin, m_dB1, m_dH1, m_nRegionKind == kRectangleRegion ? 0 : m_dR1};
}

RoundedRect BarRegion::Hole() const {
    const CDPoint inset((m_dB1 - m_dB2) / 2, ((2 * m_dR1 + m_dH1) - (2 * m_dR2 + m_dH2)) / 2);
    return {m_xyOrigin + inset, m_dB2, m_dH2, m_dR2};
}

void BarRegion::SetOuter(const RoundedRect& outer) {
    m_xyOrigin = outer.origin;
    m_dB1 = outer.width;
    m_dH1 = outer.height;
    // A rectangle does not own the radius.
    if (m_nRegionKind != kRectangleRegion) m_dR1 = outer.radius;
}

void BarRegion::SetHoleSizes(const RoundedRect& hole) {
    m_dB2 = hole.width;
    m_dH2 = hole.height;
    m_dR2 = hole.radius;
}

BarRegion BarRegion::Grown(double distance) const {
    BarRegion grown = *this;
    switch (m_nRegionKind) {
        case kCircleRegion: return Grown(distance, distance);
        case kHollowRegion: {
            // In this form a negative radius is a square corner, and a contour's straight edges
            // stop at zero only once its corners are square; while they are rounded they keep
            // whatever length they had.
            const auto grownContour = [](RoundedRect contour, double amount) {
                contour.radius = std::max(contour.radius, 0.0);
                Grow(contour, amount, amount);
                if (contour.radius == 0) ClampSizes(contour);
                return contour;
            };
            grown.SetHoleSizes(grownContour(Hole(), -distance));
            grown.SetOuter(grownContour(Outer(), distance));
            return grown;
        }
        case kRoundedRegion: {
            RoundedRect outer = Outer();
            Grow(outer, distance, distance);
            if (m_dR1 == 0) ClampSizes(outer);
            grown.SetOuter(outer);
            return grown;
        }
        default: return grown;
    }
}

BarRegion BarRegion::Grown(double dx, double dy) const {
    BarRegion grown = *this;
    switch (m_nRegionKind) {
        case kCircleRegion: grown.m_dR1 = std::max(m_dR1 + dx, 0.0); break;
        case kRectangleRegion: {
            RoundedRect outer = Outer();
            Grow(outer, dx, dy);
            grown.SetOuter(outer);
            break;
        }
        case kHollowRegion: grown.SetHoleSizes(GrownAndClamped(Hole(), -dx, -dy)); [[fallthrough]];
        case kRoundedRegion: grown.SetOuter(GrownAndClamped(Outer(), dx, dy)); break;
        default: break;
    }
    return grown;
}

CDPoint BarShift::OffLine(CDPoint direction) const {
    const double distance = (m_bApplyRadius ? m_dRadius : 0) + (m_bApplyCover ? m_dCover1 : 0);
    return ToDPointFromDegree(direction.GetAngleDegree() + (m_bLeftSide ? 90 : -90)) * distance;
}

CDPoint BarShift::Outward(bool counterClockwise) const {
    const auto outward = [&](double amount, bool applies, bool toLeft) {
        if (!applies) return 0.0;
        return counterClockwise == toLeft ? -amount : amount;
    };
    const double radius = outward(m_dRadius, m_bApplyRadius, m_bLeftSide);
    return {radius + outward(m_dCover1, m_bApplyCover, m_bCoverLeft),
            radius + outward(m_dCover2, m_bApplyCover, m_bCoverLeft)};
}

}  // namespace underspan
