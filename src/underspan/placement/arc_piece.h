/// The arc of an outline element or of an arc polygon, worked out once.
#pragma once

#include <cmath>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/vector.h"

namespace underspan {

/// A circular arc travelled from `from` to `to`.
struct ArcPiece {
    /// The arc of |radius| between two points. Its centre is that of `ArcCentre`.
    static ArcPiece Between(CDPoint from, CDPoint to, double radius, bool centreOnLeft,
                            bool clockwise);

    /// The arc that two coded vectors describe: its centre lies left of the chord for the code -1
    /// and right for any other, and a negative radius runs clockwise.
    static ArcPiece Of(const CVector& start, const CVector& end);

    double Length() const { return radius * ToRadian(span.Sweep()); }

    /// How far the arc is travelled, going on round the circle if need be, until it reaches the
    /// direction of `point`.
    double DistanceTo(CDPoint point) const;

    /// The point of the circle reached after `distance`.
    CDPoint PointAt(double distance) const;

    /// Whether the direction of `point` lies in the span, or within `kSweepTolerance` of it.
    bool Faces(CDPoint point) const;

    /// Whether `point` lies within `kTolerance` of the circle and exactly in the span.
    bool Holds(CDPoint point) const;

    CDPoint from;
    CDPoint to;
    CDPoint centre;
    /// Never negative.
    double radius = 0;
    /// Counter-clockwise, whichever way the arc is travelled.
    DegreeSpan span;
    bool clockwise = false;
};

/// `ArcPiece::Faces` for an arc that is asked about many points. A direction that lies clearly
/// inside the span, or clearly beyond it and its tolerance, is told by a dot product with the
/// span's middle; only those near either end are measured as an angle, so the answers are the
/// same.
class SpanFacing {
public:
    SpanFacing() = default;
    explicit SpanFacing(const ArcPiece& arc);

    bool Faces(const ArcPiece& arc, CDPoint point) const {
        const CDPoint fromCentre = point - arc.centre;
        const double lengthSquared = fromCentre.GetDot(fromCentre);
        // Squares that lose digits to underflow or overflow are left to the angle.
        if (kLeastSquare < lengthSquared && lengthSquared < kGreatestSquare) {
            const double length = std::sqrt(lengthSquared);
            const double towardsMiddle = fromCentre.GetDot(m_middle);
            if (towardsMiddle > length * m_cosWithin) return true;
            if (towardsMiddle < length * m_cosBeyond) return false;
        }
        return arc.Faces(point);
    }

private:
    static constexpr double kLeastSquare = 1e-200;
    static constexpr double kGreatestSquare = 1e200;

    /// The unit direction of the middle of the span.
    CDPoint m_middle;
    /// A direction whose cosine with the middle is greater lies in the span; above any cosine
    /// while no direction is sure to.
    double m_cosWithin = 2;
    /// One whose cosine is smaller lies beyond the span's tolerance; below any cosine while no
    /// direction is sure to.
    double m_cosBeyond = -2;
};

/// Up to two points where something meets an arc.
struct ArcHits {
    void Add(CDPoint point) { points[count++] = point; }
    const CDPoint* begin() const { return points; }
    const CDPoint* end() const { return points + count; }

    long count = 0;
    CDPoint points[2];
};

/// Where the infinite line meets the arc; the hit farther along `direction` comes first.
ArcHits MeetLine(const ArcPiece& arc, CDPoint point, CDPoint direction);

/// Where the segment meets the arc, ends included; the hit nearer to `to` comes first.
ArcHits MeetSegment(const ArcPiece& arc, CDPoint from, CDPoint to);

/// Where two arcs meet. Arcs about one centre never do.
ArcHits MeetArc(const ArcPiece& arc, const ArcPiece& other);

}  // namespace underspan
