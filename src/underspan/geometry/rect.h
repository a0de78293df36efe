#pragma once

#include <algorithm>

#include "underspan/geometry/point.h"

namespace underspan {

/// Two coordinates of a rectangle, read and written as one point.
struct CornerReference {
    constexpr operator CDPoint() const { return {x, y}; }
    constexpr CornerReference& operator=(const CDPoint& point) {
        x = point.x;
        y = point.y;
        return *this;
    }
    constexpr CornerReference& operator=(const CornerReference& other) {
        return *this = CDPoint(other);
    }

    double& x;
    double& y;
};

}  // namespace underspan

/// An axis-parallel rectangle. Nothing orders its sides: the extents of outlines have `top` as the
/// larger y, so their `Height` is negative.
class UNDERSPAN_API CDRect {
public:
    constexpr CDRect() = default;
    constexpr CDRect(double l, double t, double r, double b)
        : left(l), top(t), right(r), bottom(b) {}

    /// Exact.
    constexpr bool operator==(const CDRect&) const = default;

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr CDPoint GetCenter() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr CDPoint GetTopRight() const { return {right, top}; }
    constexpr CDPoint GetBottomLeft() const { return {left, bottom}; }
    /// Writing through the result changes the rectangle.
    constexpr underspan::CornerReference BottomRight() { return {right, bottom}; }
    constexpr CDPoint BottomRight() const { return {right, bottom}; }

    /// Puts the smaller x in `left` and the smaller y in `top`.
    void NormalizeRect();
    CDPoint GetTopLeft() const;
    CDPoint GetBottomRight() const;
    /// Whether the rectangles share a point, each taken in its normalised form; with
    /// `includeEdge` FALSE a corner must lie strictly inside, but edges that meet within 0.001 mm²
    /// count either way, so touching rectangles meet.
    BOOL IsIntersectRect(CDRect rect, BOOL includeEdge) const;
    /// Whether the segment touches the rectangle as stored: an end inside or on an edge, or a
    /// crossing with an edge.
    BOOL IsIntersectSegment(const CDPoint& p1, const CDPoint& p2) const;

    /// Either of `top` and `bottom` may be the larger, but with `left` > `right` nothing is inside.
    constexpr BOOL PtInRect(CDPoint point, BOOL includeEdge) const {
        const auto [low, high] = std::minmax(top, bottom);
        return includeEdge
                   ? left <= point.x && point.x <= right && low <= point.y && point.y <= high
                   : left < point.x && point.x < right && low < point.y && point.y < high;
    }

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
