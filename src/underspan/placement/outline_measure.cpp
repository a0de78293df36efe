// Areas of outlines, and where points lie in relation to them.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/lines.h"
#include "underspan/outline/element.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// Pairs of right and left points, level with the middle of `edge`, that crowd towards its ends
/// like equal steps down a quarter circle.
std::vector<CDPoint> PatternPoints(const CTwinVector& edge, double radius) {
    constexpr int kStepsPerRadius = 5;
    // Without a radius every step of the whole diameter gives the two ends.
    const int steps = radius > 0 ? kStepsPerRadius : radius == 0 ? 2 * kStepsPerRadius : 0;
    const CDPoint middle = edge.GetXyMid();
    const double flatHalfWidth = edge.GetHorLength(FALSE) / 2 - radius;

    std::vector<CDPoint> points;
    for (int step = 1; step <= steps; ++step) {
        const double sine = std::min(static_cast<double>(step) / kStepsPerRadius, 1.0);
        const CDPoint reach(flatHalfWidth + radius * std::sqrt(1 - sine * sine), 0);
        points.push_back(middle + reach);
        points.push_back(middle - reach);
    }
    return points;
}

}  // namespace

double CRebarPlacing::GetAreaTvArr(const CTwinVectorArray& outline) const {
    if (!IsClosed(outline)) return 0;
    const CDPoint lastEnd = EndOf(outline.ElementAt(outline.GetUpperBound()));
    double twiceTheArea = 0;
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CDPoint next =
            i < outline.GetUpperBound() ? StartOf(outline.ElementAt(i + 1)) : lastEnd;
        twiceTheArea += StartOf(outline.ElementAt(i)).GetCrossProduct(next);
    }
    twiceTheArea += lastEnd.GetCrossProduct(StartOf(outline.ElementAt(0)));
    return std::abs(twiceTheArea / 2);
}

BOOL CRebarPlacing::IsXyOnTv(const CTwinVector* element, const CDPoint* point,
                             double tolerance) const {
    return element && element->IsXyOnTv(point, tolerance);
}

BOOL CRebarPlacing::IsXyOnTvArr(const CTwinVectorArray& outline, const CDPoint* point) const {
    return outline.IsXyOnTvArr(point, kTolerance);
}

void CRebarPlacing::GetTvPattern(CTwinVectorArray& pattern, CTwinVector firstEdge,
                                 CTwinVector secondEdge, double firstRadius,
                                 double secondRadius) const {
    const std::vector<CDPoint> ends = PatternPoints(firstEdge, firstRadius);
    const std::vector<CDPoint> starts = PatternPoints(secondEdge, secondRadius);
    pattern.RemoveAll();
    for (std::size_t i = 0; i < std::min(starts.size(), ends.size()); ++i) {
        pattern.Add(Segment(starts[i], ends[i], "PATTERN"));
    }
}
