/// The geometry behind a road alignment. Lengths are millimetres and angles radians; curvature and
/// heading count counter-clockwise, offsets to the right of the direction of travel.
#pragma once

#include <vector>

#include "underspan/geometry/angles.h"

namespace underspan {

/// A place on a line and the direction of travel there.
struct Pose {
    /// The unit direction of travel, and the point `offset` to the right of the place.
    CDPoint Tangent() const { return ToDPointFromRadian(heading); }
    CDPoint Beside(double offset) const { return point + Tangent().RotateInv90() * offset; }

    CDPoint point;
    /// Not wrapped: the difference of two headings is the whole turn between them.
    double heading = 0;
};

/// A curve whose curvature changes linearly with its length: a straight, an arc or a clothoid.
struct UNDERSPAN_API Stretch {
    /// Where the curve is after `length`, which may be negative.
    Pose After(double length) const;

    Pose start;
    double curvature = 0;
    double curvatureRate = 0;
};

/// Stretches joined without a kink, and continued by their tangents beyond both ends. Places on it
/// are distances from its start.
class UNDERSPAN_API CentreLine {
public:
    CentreLine() = default;
    explicit CentreLine(Pose start) : m_start(start), m_end(start) {}

    /// Continues the line. A length of 0 adds nothing.
    void Append(double length, double startCurvature, double endCurvature);

    /// The length of all the stretches, and the pose at the end of the last.
    double Length() const { return m_length; }
    Pose End() const { return m_end; }
    /// The pose `distance` from the start; before the start and past the end it runs on along the
    /// tangent there.
    Pose At(double distance) const;

    /// The places whose normal passes through `point`, the nearest first. One beyond an end is as
    /// far away as that end, so a prolonged tangent never captures a point beside the road.
    std::vector<double> Feet(CDPoint point) const;

    /// Where the parallel at `offset` crosses or touches a segment or a circle. Places between the
    /// ends come first, in the order of travel.
    std::vector<double> CrossingsWithSegment(CDPoint from, CDPoint to, double offset) const;
    std::vector<double> CrossingsWithCircle(CDPoint centre, double radius, double offset) const;

private:
    struct PlacedStretch {
        double distance;
        Stretch stretch;
    };

    std::vector<double> Knots(CDPoint centre, double reach) const;
    double Clamped(double distance) const;
    std::vector<double> InsideFirst(std::vector<double> distances) const;

    Pose m_start;
    Pose m_end;
    double m_length = 0;
    std::vector<PlacedStretch> m_stretches;
    /// Rising distances that include every joint, with little turning between neighbours.
    std::vector<double> m_knots{0.0};
};

}  // namespace underspan
