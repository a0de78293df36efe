#include "underspan/base_extras/geometry/arc_measures.h"

#include <limits>

#include "underspan/base_extras/plain_numbers.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"

using namespace underspan;

double GetArcLengthByAbscissa(double a, double b, double radius) {
    if (std::abs(a) > radius || std::abs(b) > radius || a == b) return 0;
    if (a > b) std::swap(a, b);
    const CDPoint onA(a, std::sqrt(radius * radius - a * a));
    const CDPoint onB(b, std::sqrt(radius * radius - b * b));
    return (-onB).Unit().GetRelativeAngle((-onA).Unit()).GetAngleRadian() * radius;
}

double GetArcLengthBy3Point(CDPoint p1, CDPoint p2, CDPoint p3) {
    return GetArcLengthByCenter(p1, GetXyCircleCenterBy3Point(p1, p2, p3), p3);
}

double GetArcLengthByRadius(CDPoint p1, CDPoint centre, CDPoint p2, double radius) {
    const double degrees = ToDegree(GetAngleAtCenter(p1, centre, p2));
    return kTwoPi * radius * degrees / 360;
}

double GetLengthPowerCurve(double x1, double x2, double a, double b, double step) {
    if (x1 == x2) return 0;
    if (x1 > x2) std::swap(x1, x2);
    const double steps = (x2 - x1) / step;
    if (!(step > 0) || !(steps <= std::numeric_limits<std::int32_t>::max())) return 0;

    const auto pointAt = [&](double x) { return CDPoint(x, a * std::pow(x, b)); };
    const long wholeSteps = static_cast<long>(steps);
    double length = 0;
    for (long i = 0; i < wholeSteps; ++i) {
        length += Distance(pointAt(i * step + x1), pointAt((i + 1) * step + x1));
    }
    const double lastWhole = wholeSteps * step + x1;
    if (lastWhole < x2) length += Distance(pointAt(lastWhole), pointAt(x2));
    return length;
}

CDPoint GetXyClothoid(double parameter, double length) {
    if (parameter == 0 || length == 0) return {};
    const double u = (length / parameter) * (length / parameter);
    // uⁿ / divisor, divided first so that high powers stay in range.
    const auto term = [u](double divisor, int power) {
        double value = u / divisor;
        for (int i = 1; i < power; ++i) value *= u;
        return value;
    };
    const double x = length * (1 - term(40, 2) + term(3456, 4) - term(599040, 6) +
                               term(175472640, 8) - term(78033715200, 10));
    const double y = length * u *
                     (0.16666666666666666 - term(336, 2) + term(42240, 4) - term(9676800, 6) +
                      term(3530096640, 8) - term(1880240947200, 10));
    return {x, y};
}

double GetLengthTangentByRadius(CDPoint corner, CDPoint previous, CDPoint next, double radius) {
    const double toCentre =
        Distance(corner, GetXyArcCenterByRadius(corner, previous, next, radius));
    // A straight corner leaves rounding noise, which may be below 0.
    return std::sqrt(std::max(toCentre * toCentre - radius * radius, 0.0));
}

double GetArcHeightByChord(CDPoint p1, CDPoint p2, double radius) {
    const double halfChord = Distance(p1, p2) / 2;
    return radius >= halfChord ? radius - std::sqrt(radius * radius - halfChord * halfChord)
                               : radius;
}

CDPoint GetXyArcCenterByHeight(CDPoint p1, CDPoint p2, double height) {
    const double halfChord = Distance(p1, p2) / 2;
    const double fromChord = (halfChord * halfChord - height * height) / (2 * height);
    return Midpoint(p1, p2) + Direction(p1, p2).RotateInv90() * fromChord;
}

CDRect GetRectArc(CDPoint centre, double radius, double start, double sweep) {
    if (sweep < 0) {
        sweep = -sweep;
        start -= sweep;
    }
    start = GetNormalizedAngle(start, TRUE);
    const double end = start + sweep;
    const auto pointAt = [&](double angle) { return centre + ToDPointFromRadian(angle) * radius; };

    const CDPoint first = pointAt(start);
    CDRect extent(first.x, first.y, first.x, first.y);
    const auto include = [&](CDPoint point) {
        extent.left = std::min(extent.left, point.x);
        extent.right = std::max(extent.right, point.x);
        extent.top = std::max(extent.top, point.y);
        extent.bottom = std::min(extent.bottom, point.y);
    };
    include(pointAt(end));
    // The quarter points that the arc passes, over two turns, since it may start near 2π.
    constexpr double kQuarterTurn = 1.5707963267948966;
    constexpr double kTwoTurns = 12.566370614359172;
    for (double quarter = 0; quarter < kTwoTurns; quarter += kQuarterTurn) {
        if (start <= quarter && quarter <= end) include(pointAt(quarter));
    }
    return extent;
}

double GetHeightByCurveType(double span, double rise, double x, int type) {
    // Not through the shared curve parameter: that reads a span or rise of 0 as no curve, while a
    // circle of no span still has the radius rise / 2 here.
    switch (type) {
        case kCircularCurve: {
            const double radius = (span * span + rise * rise) / (2 * rise);
            return radius - std::sqrt(radius * radius - x * x);
        }
        case kParabolicCurve: return rise / (span * span) * (x * x);
        case kPowerCurve: return rise - std::pow(span - x, std::log10(rise) / std::log10(span));
        default: return 0;
    }
}
