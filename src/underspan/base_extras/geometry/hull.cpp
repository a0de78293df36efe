#include "underspan/base_extras/geometry/hull.h"

#include <limits>
#include <vector>

#include "underspan/base_extras/geometry/point_sets.h"
#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

/// The turn below which a corner of `RemoveNonConvexPoint` counts as straight.
constexpr double kStraightTurn = 1e-10;
/// How far a point may lie off the line of a flat polygon, in roundings of the largest coordinate.
constexpr double kFlatRoundings = 8;

/// The turn from one direction to the next in (-π, π]; 0 when either is zero.
double TurnBetween(const CDPoint& from, const CDPoint& to) {
    const double turn = from.GetRelativeAngle(to).GetAngleRadian();
    return turn > kPi ? turn - kTwoPi : turn;
}

/// The directions of the polygon's edges in order. An edge of no length has none, and so the
/// turn runs on from the edge before it.
std::vector<CDPoint> Headings(const CDPointArray& polygon) {
    const long count = polygon.GetSize();
    std::vector<CDPoint> headings;
    for (long i = 0; i < count; ++i) {
        const CDPoint heading = DirectionAtAnyScale(polygon[i], polygon[(i + 1) % count]);
        if (!heading.IsZero()) headings.push_back(heading);
    }
    return headings;
}

/// +1 or -1 when the headings turn once round in all, counter-clockwise or clockwise; else 0.
long WindingOf(const std::vector<CDPoint>& headings) {
    if (headings.empty()) return 0;
    double total = 0;
    CDPoint previous = headings.back();
    for (const CDPoint& heading : headings) {
        total += TurnBetween(previous, heading);
        previous = heading;
    }
    const double turns = Round(total / kTwoPi, 0);
    return std::abs(turns) == 1 ? static_cast<long>(turns) : 0;
}

long LowestIndex(const CDPointArray& points) {
    long lowest = 0;
    for (long i = 1; i < points.GetSize(); ++i) {
        if (points[i].y < points[lowest].y) lowest = i;
    }
    return lowest;
}

/// Points that all lie level with the lowest, which may lie between the ends: the far end on its
/// right, the far end on its left, and the lowest itself.
bool AppendLevelHull(const CDPointArray& points, const CDPoint& start, CDPointArray& hull) {
    CDPoint right = start, left = start;
    for (const CDPoint& point : points) {
        if (point.y != start.y) return false;
        if (point.x > right.x) right = point;
        if (point.x < left.x) left = point;
    }
    if (right != start) hull.Add(right);
    if (left != start) hull.Add(left);
    hull.Add(start);
    return true;
}

/// The U and V extents of the points along an axis and its left normal.
constexpr long kSizeMode = 4;

struct AxisBounds {
    AxisBounds(const CDPointArray& points, const CDPoint& axis) : u(axis), v(axis.Rotate90()) {
        minU = maxU = points[0].GetDot(u);
        minV = maxV = points[0].GetDot(v);
        for (long i = 1; i < points.GetSize(); ++i) {
            const double alongU = points[i].GetDot(u);
            const double alongV = points[i].GetDot(v);
            minU = std::min(minU, alongU);
            maxU = std::max(maxU, alongU);
            minV = std::min(minV, alongV);
            maxV = std::max(maxV, alongV);
        }
    }

    /// The modes are those of `GetOrientedBoundRect`.
    CDPoint Result(long mode) const {
        switch (mode) {
            case 0: return u * minU + v * minV;
            case 1: return u * minU + v * maxV;
            case 2: return u * maxU + v * minV;
            case 3: return u * maxU + v * maxV;
            case 4: return {maxU - minU, maxV - minV};
            case 5: return u;
            default: return {};
        }
    }

    CDPoint u, v;
    double minU, maxU, minV, maxV;
};

/// The point furthest from the first along x or y, and how far along.
struct FurthestPoint {
    explicit FurthestPoint(const CDPointArray& points) : point(points[0]) {
        for (const CDPoint& other : points) {
            const double away =
                std::max(std::abs(other.x - points[0].x), std::abs(other.y - points[0].y));
            if (away > apart) {
                apart = away;
                point = other;
            }
        }
    }

    CDPoint point;
    double apart = 0;
};

/// The edge direction, or its normal when that lies nearer to `reference`, of the least
/// rectangle.
CDPoint LeastAreaAxis(const CDPointArray& polygon, const CDPoint& reference) {
    // Sides beyond some 1e154, or both below some 1e-154, would take their areas out of the range
    // of doubles. A polygon so large or so small compares them in units of its extent instead.
    constexpr double kLargestPlainExtent = 1e150, kSmallestPlainExtent = 1e-150;
    const double extent = FurthestPoint(polygon).apart;
    const bool isPlain =
        extent <= kLargestPlainExtent && !(extent > 0 && extent < kSmallestPlainExtent);
    const double unit = isPlain ? 1 : extent;
    const long count = polygon.GetSize();
    CDPoint best;
    double leastArea = 0;
    for (long i = 0; i < count; ++i) {
        const CDPoint edge = DirectionAtAnyScale(polygon[i], polygon[(i + 1) % count]);
        const CDPoint normal = edge.Rotate90();
        const bool normalIsNearer =
            std::abs(normal.GetDot(reference)) > std::abs(edge.GetDot(reference));
        const CDPoint axis = normalIsNearer ? normal : edge;
        const CDPoint size = AxisBounds(polygon, axis).Result(kSizeMode);
        const double area = (size.x / unit) * (size.y / unit);
        const bool isNearer = std::abs(axis.GetDot(reference)) > std::abs(best.GetDot(reference));
        if (i == 0 || area < leastArea || (area == leastArea && isNearer)) {
            best = axis;
            leastArea = area;
        }
    }
    return best;
}

}  // namespace

long GetTurnSignPolygon(const CDPointArray& polygon) {
    const std::vector<CDPoint> headings = Headings(polygon);
    // Edges along one line enclose nothing: whether each fold counts as half a turn one way or
    // the other is only rounding. There and back along one edge has always counted as once round
    // counter-clockwise.
    if (headings.size() > 2 && LiesOnOneLine(polygon)) return 0;
    return WindingOf(headings);
}

namespace underspan {

bool LiesOnOneLine(const CDPointArray& polygon) {
    if (polygon.IsEmpty()) return false;
    // The line runs from the first point to the one furthest from it.
    const CDPoint& first = polygon[0];
    const CDPoint along = DirectionAtAnyScale(first, FurthestPoint(polygon).point);
    if (along.IsZero()) return false;
    double largest = 0;
    for (const CDPoint& point : polygon) {
        largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
    }
    // Points on one line, rounded to doubles, lie off it by a few roundings of their coordinates.
    const double offLine = kFlatRoundings * std::numeric_limits<double>::epsilon() * largest;
    for (const CDPoint& point : polygon) {
        if (!(std::abs((point - first).GetCrossProduct(along)) <= offLine)) return false;
    }
    return true;
}

}  // namespace underspan

void RemoveNonConvexPoint(CDPointArray& polygon) {
    // A polygon along one line turns nowhere, and so loses every corner.
    if (LiesOnOneLine(polygon)) {
        polygon.RemoveAll();
        return;
    }
    const long sense = WindingOf(Headings(polygon));
    if (sense == 0) return;
    // Taking a corner away changes the turns at its neighbours, so passes repeat until none goes.
    for (bool removed = true; removed && !polygon.IsEmpty();) {
        removed = false;
        for (long i = 0; !polygon.IsEmpty() && i < polygon.GetSize();) {
            const long count = polygon.GetSize();
            const long corner = (i % count + count) % count;
            const CDPoint incoming =
                DirectionAtAnyScale(polygon[(corner + count - 1) % count], polygon[corner]);
            const CDPoint outgoing =
                DirectionAtAnyScale(polygon[corner], polygon[(corner + 1) % count]);
            if (incoming.GetCrossProduct(outgoing) * static_cast<double>(sense) <= kStraightTurn) {
                polygon.RemoveAt(corner);
                removed = true;
                --i;  // The corner before it has a new neighbour.
            } else {
                ++i;
            }
        }
    }
}

void GetConvexHull(const CDPointArray& points, CDPointArray& hull) {
    const CDPoint start = points[LowestIndex(points)];
    if (AppendLevelHull(points, start, hull)) return;

    // Gift wrapping. A point that is listed once is never taken again, and so the wrap ends
    // within one step per point even where rounding or NaN would keep it from closing.
    const long count = points.GetSize();
    std::vector<bool> listed(count, false);
    CDPoint current = start;
    CDPoint heading(1, 0);
    for (long step = 0; step < count; ++step) {
        long candidate = -1;
        double best = -1;
        for (long j = 0; j < count; ++j) {
            const CDPoint toPoint = DirectionAtAnyScale(current, points[j]);
            if (listed[j] || toPoint.IsZero()) continue;
            // Of points in one direction, the later one wins.
            const double alignment = heading.GetDot(toPoint);
            if (j == 0 || alignment >= best) {
                candidate = j;
                best = alignment;
            }
        }
        const bool closes =
            candidate < 0 ||
            (step > 0 && heading.GetDot(DirectionAtAnyScale(current, start)) >= best);
        const CDPoint next = closes ? start : points[candidate];
        heading = DirectionAtAnyScale(current, next);
        current = next;
        hull.Add(current);
        if (current == start) return;
        for (long j = 0; j < count; ++j) {
            if (points[j] == current) listed[j] = true;
        }
    }
}

CDPoint GetOrientedBoundRect(CDPointArray& points, BOOL isPolygon, long mode, BOOL leastArea,
                             CDPoint direction) {
    if (points.IsEmpty()) return {};
    CDPoint axis = direction;
    if (leastArea) {
        if (!isPolygon) ReorderPairsToRing(points);
        RemoveNonConvexPoint(points);
        if (points.IsEmpty()) return {};
        const CDPoint reference =
            direction.IsZero() ? DirectionAtAnyScale(points[0], points[1]) : direction;
        axis = LeastAreaAxis(points, reference);
    } else if (direction.IsZero()) {
        const long firstEnd = isPolygon ? 1 : points.GetSize() - 2;
        axis = DirectionAtAnyScale(points[0], points[firstEnd]);
    }
    return AxisBounds(points, axis).Result(mode);
}

CVector GetDirBoundRectOnPlane(const CVectorArray& points, CVector normal, CVector reference) {
    // The turn that lays the plane level. A normal straight down is a half turn about x, which
    // mirrors the plan as the final turn about that normal expects.
    const CVector up(0, 0, 1);
    CVector axis = normal.GetCrossProduct(up).Unit();
    CDPoint angle = normal.GetAngleWith(up);
    if (angle.IsZero()) angle = CDPoint(1, 0);
    if (axis.IsZero() && normal.z < 0) {
        axis = CVector(1, 0, 0);
        angle = CDPoint(-1, 0);
    }
    const CVector origin;
    CDPointArray plan;
    for (const CVector& point : points) plan.Add(point.RotateByAxis(origin, axis, angle));
    const CDPoint planReference = reference.RotateByAxis(origin, axis, angle);

    CDPointArray hull;
    GetConvexHull(plan, hull);
    CDPoint along = GetOrientedBoundRect(hull, TRUE, 5, TRUE, planReference);
    if (along.GetDot(planReference) <= 0) along *= -1;
    return reference.RotateByAxis(origin, normal, planReference.GetRelativeAngle(along));
}
