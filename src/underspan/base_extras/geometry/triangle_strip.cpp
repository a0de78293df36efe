#include "underspan/base_extras/geometry/triangle_strip.h"

#include "underspan/base_extras/geometry/lines_3d.h"

using namespace underspan;

namespace {

/// How near to a triangle's side a point of the surface still belongs to it, in millimetres.
constexpr double kSideSlack = 1e-6;

CDPoint Plan(const CVector& point) { return {point.x, point.y}; }

struct CirclePoints {
    CDPoint left, right;
};

/// The points at `radius1` from `centre1` and `radius2` from `centre2`, left and right of the
/// line from the first to the second. Circles that miss each other by rounding give the point
/// where they come nearest on that line. `fallback` is the line's direction for equal centres.
CirclePoints MeetCircles(const CDPoint& centre1, double radius1, const CDPoint& centre2,
                         double radius2, const CDPoint& fallback) {
    const double spacing = Distance(centre1, centre2);
    const CDPoint axis = spacing == 0 ? fallback : (centre2 - centre1) / spacing;
    const double along =
        spacing == 0 ? radius1
                     : (radius1 * radius1 - radius2 * radius2 + spacing * spacing) / (2 * spacing);
    const double across = std::sqrt(std::max(radius1 * radius1 - along * along, 0.0));
    const CDPoint foot = centre1 + axis * along;
    return {foot + axis.Rotate90() * across, foot + axis.RotateInv90() * across};
}

}  // namespace

void GetDevelopTriangleStrip(const CVectorArray& strip, CDPointArray& developed) {
    developed.RemoveAll();
    developed.Add(Plan(strip[0]));
    const CDPoint planSide = Plan(strip[1] - strip[0]);
    const CDPoint firstDirection = planSide.IsZero() ? CDPoint(0, -1) : planSide.Unit();
    developed.Add(developed[0] + firstDirection * (strip[1] - strip[0]).GetLength());

    // 1 when the first triangle turns counter-clockwise from above, or not at all.
    const long sense = (strip[1] - strip[0]).GetCrossProduct(strip[2] - strip[0]).z >= 0 ? 1 : 0;
    for (long i = 2; i < strip.GetSize(); ++i) {
        const double fromSecondLast = (strip[i] - strip[i - 2]).GetLength();
        const double fromLast = (strip[i] - strip[i - 1]).GetLength();
        if (fromSecondLast == 0) {
            developed.Add(developed[i - 2]);
        } else if (fromLast == 0) {
            developed.Add(developed[i - 1]);
        } else {
            const CirclePoints candidates = MeetCircles(developed[i - 2], fromSecondLast,
                                                        developed[i - 1], fromLast, firstDirection);
            developed.Add(i % 2 == sense ? candidates.right : candidates.left);
        }
    }
}

CDPoint GetXyDevelopTriangleStrip(CVector point, const CVectorArray& strip,
                                  const CDPointArray& developed) {
    const long triangles = strip.GetSize() - 2;
    long found = -1;
    CVector onSurface;
    for (long i = 0; i < triangles && found < 0; ++i) {
        if (IsXyzInTriangle(point, strip[i], strip[i + 1], strip[i + 2], onSurface)) found = i;
    }
    // A point on a side may fall just outside both of its triangles by rounding.
    for (long i = 0; i < triangles && found < 0; ++i) {
        const auto isNear = [&](long from, long to) {
            return GetDistXyzAndSeg(point, strip[from], strip[to]) <= kSideSlack;
        };
        if (isNear(i, i + 1) || isNear(i + 1, i + 2) || isNear(i + 2, i)) {
            found = i;
            onSurface = point;
        }
    }
    if (found < 0) return {};

    const CDPoint& first = developed[found];
    const CDPoint& second = developed[found + 1];
    const CDPoint& third = developed[found + 2];
    const CirclePoints candidates =
        MeetCircles(first, (strip[found] - onSurface).GetLength(), second,
                    (strip[found + 1] - onSurface).GetLength(), Direction(first, third));
    // On the side of the first side where the triangle's third point lies.
    return (second - first).GetCrossProduct(third - first) > 0 ? candidates.left : candidates.right;
}

BOOL IsXyzInTriangle(const CVector& point, const CVector& a, const CVector& b, const CVector& c,
                     CVector& projected) {
    // Only a triangle without any area has no normal: a thin sliver still holds its points.
    const CVector normal = (b - a).GetCrossProduct(c - a).Unit();
    if (normal.IsZero()) return FALSE;
    const double height = (a - point).GetDot(normal);
    if (point.z == 0) {
        // A plan point stands for the point of the plane straight above or below it.
        const double rise = normal.z;
        if (rise == 0) return FALSE;
        projected = point + CVector(0, 0, 1) * (height / rise);
    } else {
        projected = point + normal * height;
    }
    const CVector& inPlane = projected;
    const auto isLeftOf = [&](const CVector& from, const CVector& to) {
        return (from - inPlane).GetCrossProduct(to - inPlane).GetDot(normal) >= 0;
    };
    return isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
}
