#include "underspan/base_extras/geometry/offsets.h"

#include <cmath>
#include <vector>

#include "underspan/base_extras/geometry/hull.h"
#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"

using namespace underspan;

namespace {

/// The corner moved `distance` to the left of corner→previous and to the right of corner→next.
CDPoint OffsetCorner(const CDPoint& corner, const CDPoint& previous, const CDPoint& next,
                     double distance) {
    const CDPoint towardsPrevious = Direction(corner, previous);
    const CDPoint towardsNext = Direction(corner, next);
    // Both edges of a spike have one line, and no bisector; the tip follows the incoming edge.
    // The bound is the one below which the corner construction gives up.
    constexpr double kNoOpening = 1e-12;
    const bool isSpike = !towardsPrevious.IsZero() && !towardsNext.IsZero() &&
                         1 - towardsPrevious.GetDot(towardsNext) <= kNoOpening;
    if (isSpike) return corner + towardsPrevious.Rotate90() * distance;
    return GetXyArcCenterByRadius(corner, previous, next, distance);
}

/// The points with repeats and straight inner points taken out.
std::vector<CDPoint> Corners(const CDPointArray& points) {
    std::vector<CDPoint> distinct;
    for (const CDPoint& point : points) {
        if (distinct.empty() || point != distinct.back()) distinct.push_back(point);
    }
    if (distinct.size() < 3) return distinct;

    std::vector<CDPoint> corners{distinct.front()};
    for (size_t i = 1; i + 1 < distinct.size(); ++i) {
        const CDPoint incoming = Direction(distinct[i - 1], distinct[i]);
        const CDPoint outgoing = Direction(distinct[i], distinct[i + 1]);
        if (!AlmostEqual(incoming, outgoing, kParallelSine)) corners.push_back(distinct[i]);
    }
    corners.push_back(distinct.back());
    return corners;
}

}  // namespace

BOOL OffsetPolygon(CDPointArray& polygon, double distance) {
    // Edges along one line, there and back, enclose nothing that could grow or shrink.
    if (LiesOnOneLine(polygon)) return FALSE;
    const double outwards = static_cast<double>(GetTurnSignPolygon(polygon)) * distance;
    if (outwards == 0) return FALSE;

    const long count = polygon.GetSize();
    CDPointArray moved;
    for (long i = 0; i < count; ++i) {
        moved.Add(OffsetCorner(polygon[i], polygon[(i + count - 1) % count],
                               polygon[(i + 1) % count], outwards));
    }
    BOOL turnedOver = FALSE;
    for (long i = 0; i < count; ++i) {
        const long next = (i + 1) % count;
        if ((polygon[next] - polygon[i]).GetDot(moved[next] - moved[i]) < 0) turnedOver = TRUE;
    }
    polygon = std::move(moved);
    return turnedOver;
}

CDPointArray GetOffsetPolyLine(const CDPointArray& points, double distance,
                               CDPoint startDirection) {
    const std::vector<CDPoint> corners = Corners(points);
    CDPointArray offset;
    if (corners.size() < 2) return offset;

    offset.Add(corners[0] + startDirection * distance);
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        CDPoint incomingFrom = corners[i - 1], incomingTo = corners[i];
        CDPoint outgoingFrom = corners[i], outgoingTo = corners[i + 1];
        OffsetLinePair(incomingFrom, incomingTo, distance);
        OffsetLinePair(outgoingFrom, outgoingTo, distance);
        // Lines that fold straight back have no meeting point; rounding may tilt them by a
        // hair, which would put one anywhere.
        const CDPoint incoming = Direction(corners[i - 1], corners[i]);
        const CDPoint outgoing = Direction(corners[i], corners[i + 1]);
        CDPoint corner = incomingTo;
        if (std::abs(incoming.GetCrossProduct(outgoing)) > kParallelSine) {
            GetXyMatchLineAndLine(incomingFrom, incoming, outgoingFrom, outgoing, corner);
        }
        offset.Add(corner);
    }
    const CDPoint& last = corners.back();
    const CDPoint& beforeLast = corners[corners.size() - 2];
    offset.Add(last + Direction(beforeLast, last).RotateInv90() * distance);
    return offset;
}
