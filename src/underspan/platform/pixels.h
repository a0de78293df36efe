/// Screen positions and sizes, in pixels with y downwards, and colours.
#pragma once

#include "underspan/platform/types.h"

struct CPoint {
    constexpr CPoint() = default;
    constexpr CPoint(int initialX, int initialY) : x(initialX), y(initialY) {}
    bool operator==(const CPoint&) const = default;

    int x = 0;
    int y = 0;
};

struct CSize {
    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}
    bool operator==(const CSize&) const = default;

    int cx = 0;
    int cy = 0;
};

/// The right and bottom edges lie just outside the rectangle.
struct CRect {
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const CRect&) const = default;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

namespace underspan {

constexpr COLORREF Rgb(BYTE red, BYTE green, BYTE blue) { return red | green << 8 | blue << 16; }

}  // namespace underspan
