// Points, segments and surfaces against a polygon or a triangle strip in space.
#include <algorithm>

#include "underspan/base_extras/geometry/lines_3d.h"
#include "underspan/base_extras/geometry/planes_3d.h"
#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/value_arrays.h"

using namespace underspan;

namespace {

/// The `Overshoot` that still counts as within an edge.
constexpr double kEdgeSlack = 1e-9;
/// How far rounding may carry a point from the corner that it stands for, in millimetres.
constexpr double kCornerSlack = 1e-6;
/// How near to the boundary a point is inside when distances are measured, in millimetres.
constexpr double kTouchTolerance = 1e-4;
/// The most that a caller's tolerance may blur a polygon's plane.
constexpr double kMaxPlaneSlack = 0.1;
// Tells an empty search from a touch, which is 0. It can pass through nested searches: edges of an
// empty surface give it for the first triangle of a strip, and that ends the outer search too.
constexpr double kNothingMeasured = -1;

// Refers to points of the surface without copying them, so it is valid only while that surface
// exists and keeps its points in place.
struct Edge {
    const CVector& start;
    const CVector& end;
};

/// The boundary edge that leaves a point of a surface.
Edge EdgeFrom(const CVectorArray& surface, long index, bool isPolygon = true) {
    // A polygon closes by wrapping from its last point to its first. A strip stores its points in
    // zigzag, so its neighbours on the boundary are mostly two places apart.
    const long next =
        isPolygon ? (index + 1) % surface.GetSize() : surface.GetIdxNextOfStrip(index, TRUE);
    return {surface.ElementAt(index), surface.ElementAt(next)};
}

/// The least of `count` distances. The first touch ends the search.
template <class Measure>
double Least(long count, Measure distanceAt) {
    double least = kNothingMeasured;
    for (long i = 0; i < count; ++i) {
        const double distance = distanceAt(i);
        if (distance <= 0) return distance;
        // The first distance must replace the marker whatever its size, since -1 would otherwise
        // remain the least.
        if (i == 0 || distance < least) least = distance;
    }
    return least;
}

template <class Measure>
double LeastOverEdges(const CVectorArray& surface, bool isPolygon, Measure distanceTo) {
    return Least(surface.GetSize(),
                 [&](long i) { return distanceTo(EdgeFrom(surface, i, isPolygon)); });
}

template <class Measure>
double LeastOverTriangles(const CVectorArray& strip, Measure distanceTo) {
    // Three consecutive points make a triangle, so five points give three of them. Fewer than
    // three points leave nothing to measure.
    return Least(strip.GetSize() - 2, [&](long i) {
        // The temporary triangle lives until `distanceTo` returns, which is long enough for a
        // `Face` made inside it.
        return distanceTo(CVectorArray{strip[i], strip[i + 1], strip[i + 2]});
    });
}

/// A polygon of three or more points, with its plane. Points that lie in a line have no normal,
/// and nothing but a boundary.
class Face {
public:
    // A zero normal asks for one worked out from the corners. A normal that is given must be the
    // one about which the corners run counter-clockwise, because `Covers` counts turns with their
    // sign.
    Face(const CVectorArray& corners, const CVector& unitNormal)
        : m_corners(corners), m_normal(unitNormal.IsZero() ? corners.GetNormal(0) : unitNormal) {}

    const CVector& Normal() const { return m_normal; }
    // With a zero normal each height is 0 and each foot is the point itself.
    double HeightOf(const CVector& point) const { return (point - m_corners[0]).GetDot(m_normal); }
    CVector FootOf(const CVector& point) const { return point - m_normal * HeightOf(point); }

    /// Whether the foot of `point` lies inside.
    bool Covers(const CVector& point, bool excludeBoundary, double tolerance) const {
        const CVector foot = FootOf(point);
        // Comes before the sum of angles, because near an edge the angle between its ends is close
        // to π and rounding may decide its sign.
        if (!excludeBoundary && IsOnBoundary(foot, tolerance)) return true;
        if (m_normal.IsZero()) return false;

        double winding = 0;
        // Starting from the last corner brings the closing edge into the sum.
        CVector previous = m_corners[m_corners.GetUpperBound()] - foot;
        for (const CVector& corner : m_corners) {
            const CVector current = corner - foot;
            // Here `tolerance` serves twice: in millimetres for the distance to a corner, and in
            // radians for the angle.
            const double angle = SignedAngle(previous, current, m_normal);
            // Seen from a point on an edge, its ends lie half a turn apart.
            if (excludeBoundary && (current.GetLength() <= tolerance ||
                                    AlmostEqual(std::abs(angle), kPi, tolerance))) {
                return false;
            }
            winding += angle;
            previous = current;
        }
        // The sum is about 2π inside and about 0 outside, so π splits the two with the widest
        // margin. From the centre of a square, four angles of π/2 add up to 2π.
        return winding > kPi;
    }

    bool MeetsLine(const CVector& start, const CVector& end, CVector& meeting) const {
        return GetXyzMatchLineAndPlane(m_corners[0], m_normal, start, (end - start).Unit(),
                                       meeting);
    }

    /// Whether the ends lie strictly on opposite sides of the plane.
    bool Separates(const CVector& start, const CVector& end, CVector& meeting) const {
        const double startHeight = HeightOf(start);
        const double endHeight = HeightOf(end);
        // An end exactly on the plane has height 0 and so does not count as separated. `meeting`
        // is then left as it was, which `DistanceTo` for a segment relies on.
        if (!(startHeight * endHeight < 0)) return false;
        // By proportion, so that the point stays on a segment whose heights are only rounding.
        meeting = start + (end - start) * (startHeight / (startHeight - endHeight));
        return true;
    }

    double DistanceTo(const CVector& point, double tolerance) const {
        // When the foot lies inside, the way square to the plane is the shortest. Otherwise the
        // nearest point of the face is on its boundary, and the edges decide.
        if (Covers(point, false, tolerance)) return std::abs(HeightOf(point));
        return LeastOverEdges(m_corners, true, [&](const Edge& edge) {
            return GetDistXyzAndSeg(point, edge.start, edge.end);
        });
    }

    double DistanceTo(const CVector& start, const CVector& end) const {
        // Begins as the end nearer to the plane and becomes the crossing point if there is one.
        // The height falls towards this point, so when its foot lies outside, any part of the
        // segment above the face has to pass over an edge at a smaller height. The edge distances
        // below then include the least one.
        CVector nearestToPlane = std::abs(HeightOf(end)) <= std::abs(HeightOf(start)) ? end : start;
        const bool crossesPlane = Separates(start, end, nearestToPlane);
        if (Covers(nearestToPlane, false, kTouchTolerance)) {
            return crossesPlane ? 0 : std::abs(HeightOf(nearestToPlane));
        }
        return LeastOverEdges(m_corners, true, [&](const Edge& edge) {
            return GetDistSegAndSeg(start, end, edge.start, edge.end);
        });
    }

private:
    bool IsOnBoundary(const CVector& point, double tolerance) const {
        for (long i = 0; i < m_corners.GetSize(); ++i) {
            const auto [start, end] = EdgeFrom(m_corners, i);
            // On long edges the rounding of a corner is more than the slack of the test below.
            if ((point - start).GetLength() < std::min(tolerance, kCornerSlack)) return true;
            const CVector onLine = GetXyzVerticalOnLine(point, start, (end - start).Unit());
            // The slack is an area, so what it allows beyond an end shrinks with the length of the
            // edge: about 1e-9 mm on an edge of 1 mm, but about 1e-13 mm on one of 10 m.
            if (Overshoot(onLine, start, end) <= kEdgeSlack &&
                (onLine - point).GetLength() < tolerance) {
                return true;
            }
        }
        return false;
    }

    // Not owned: the corners must outlive the face and stay unchanged, as `m_normal` is worked out
    // just once.
    const CVectorArray& m_corners;
    CVector m_normal;
};

}  // namespace

BOOL CVectorArray::IsXyzInPolygon(const CVector& point, CVector& foot, const CVector& unitNormal,
                                  BOOL excludeBoundary, double tolerance) const {
    if (GetSize() < 3) return FALSE;
    const Face face(*this, unitNormal);
    // The test runs before `foot` is written, as `foot` may be the same object as `point` or a
    // corner. `foot` is written for a point outside too, but not when there are fewer than three
    // corners.
    const bool isInside = face.Covers(point, excludeBoundary, tolerance);
    foot = face.FootOf(point);
    return isInside;
}

BOOL CVectorArray::IsMatchSegAndPolygon(const CVector& start, const CVector& end,
                                        const CVector& unitNormal, BOOL excludeBoundary,
                                        double tolerance) const {
    CVector meeting;
    return GetXyzMatchSegAndPolygon(meeting, start, end, TRUE, unitNormal, excludeBoundary,
                                    tolerance);
}

BOOL CVectorArray::GetXyzMatchSegAndPolygon(CVector& meeting, const CVector& start,
                                            const CVector& end, BOOL isSegment,
                                            const CVector& unitNormal, BOOL excludeBoundary,
                                            double tolerance) const {
    if (GetSize() < 3) return FALSE;
    const Face face(*this, unitNormal);
    // A segment has to pass through the plane, so one that merely ends on it does not meet. A line
    // that starts on the plane meets it at `start`, whatever its direction. `meeting` may be
    // written even when the result is FALSE, since the polygon is tested afterwards.
    const bool meetsPlane =
        isSegment ? face.Separates(start, end, meeting) : face.MeetsLine(start, end, meeting);
    return meetsPlane && face.Covers(meeting, excludeBoundary, tolerance);
}

BOOL CVectorArray::GetXyzMatchSegAndPolygonEx(CVector& meeting, const CVector& start,
                                              const CVector& end, BOOL isSegment,
                                              const CVector& unitNormal, BOOL excludeBoundary,
                                              double tolerance) const {
    if (GetSize() < 3) return FALSE;
    const Face face(*this, unitNormal);
    const double slack = std::min(tolerance, kMaxPlaneSlack);
    // The product of the heights is in mm². Heights of 0 and 5 give 0, so a segment that ends on
    // the plane passes here, unlike in `GetXyzMatchSegAndPolygon`.
    const bool staysOnOneSide = isSegment && face.HeightOf(start) * face.HeightOf(end) > slack;
    // Compares the rise between the two points, not a slope. Even for a line, the points must
    // therefore differ in height by at least the slack.
    const bool runsAlongPlane = std::abs((start - end).GetDot(face.Normal())) < slack;
    if (staysOnOneSide || runsAlongPlane) return FALSE;

    const auto touches = isSegment ? GetXyzMatchSegAndSeg : GetXyzMatchLineAndSeg;
    for (long i = 0; i < GetSize(); ++i) {
        const Edge edge = EdgeFrom(*this, i);
        if (touches(start, end, edge.start, edge.end, meeting, tolerance)) return TRUE;
    }
    // Uses the unbounded line for a segment as well; its ends were held to the plane by the height
    // test alone. With a slack of 0.01, heights of 0.001 and 5 pass, and the meeting point lies
    // just beyond the lower end.
    return face.MeetsLine(start, end, meeting) && face.Covers(meeting, excludeBoundary, tolerance);
}

long CVectorArray::GetIdxNextOfStrip(long index, BOOL forward) const {
    // The boundary goes up the odd indices and returns down the even ones. With six points,
    // forward runs 0, 1, 3, 5, 4, 2 and back to 0, and backward runs 0, 2, 4, 5, 3, 1 and back to
    // 0.
    if (index == (forward ? 0 : 1)) return forward ? 1 : 0;
    const long last = GetUpperBound();
    if (index == (forward ? last : last - 1)) return forward ? last - 1 : last;
    const bool isOdd = index % 2 != 0;
    return isOdd == (forward != FALSE) ? index + 2 : index - 2;
}

double CVectorArray::GetDistXyzAndPolygon(const CVector& point, const CVector& unitNormal) const {
    // A foot up to `kTouchTolerance` outside the boundary counts as inside, so just the height is
    // measured there.
    return GetSize() < 3 ? 0 : Face(*this, unitNormal).DistanceTo(point, kTouchTolerance);
}

double CVectorArray::GetDistSegAndPolygon(const CVector& start, const CVector& end,
                                          const CVector& unitNormal) const {
    return GetSize() < 3 ? 0 : Face(*this, unitNormal).DistanceTo(start, end);
}

double CVectorArray::GetDistXyzAndStrip(const CVector& point) const {
    if (GetSize() < 3) return 0;
    return LeastOverTriangles(*this, [&](const CVectorArray& triangle) {
        // The triangles of a strip may lie in different planes, so each works out its own normal.
        // A tolerance of 0 turns the boundary test off, as its comparisons are strict. Nothing is
        // lost: for a foot on an edge, the distance to that edge equals the height.
        return Face(triangle, CVector()).DistanceTo(point, 0.0);
    });
}

double CVectorArray::GetDistPolygonAndEdges(const CVectorArray& other, BOOL otherIsPolygon) const {
    // Worked out once and handed on, so that it need not be found again for each edge.
    const CVector normal = GetNormal(0);
    return LeastOverEdges(other, otherIsPolygon, [&](const Edge& edge) {
        return GetDistSegAndPolygon(edge.start, edge.end, normal);
    });
}

double CVectorArray::GetDistStripAndEdges(const CVectorArray& other, BOOL otherIsPolygon) const {
    // Each triangle is measured against the whole boundary of `other`, so the work grows with the
    // product of both sizes unless a touch ends it early.
    return LeastOverTriangles(*this, [&](const CVectorArray& triangle) {
        return triangle.GetDistPolygonAndEdges(other, otherIsPolygon);
    });
}

double CVectorArray::GetDistArea(const CVectorArray& other, BOOL isPolygon,
                                 BOOL otherIsPolygon) const {
    // With three points or more on both sides there is always something to measure, so
    // `kNothingMeasured` cannot reach the minimum below and pass for the smaller distance.
    if (GetSize() < 3 || other.GetSize() < 3) return 0;
    // Both ways, since one surface can pierce the other and stay clear of all its edges.
    const double toOtherEdges = isPolygon ? GetDistPolygonAndEdges(other, otherIsPolygon)
                                          : GetDistStripAndEdges(other, otherIsPolygon);
    // The roles swap here: `otherIsPolygon` now picks the method, and `isPolygon` tells how to
    // walk the edges of this surface.
    const double toOwnEdges = otherIsPolygon ? other.GetDistPolygonAndEdges(*this, isPolygon)
                                             : other.GetDistStripAndEdges(*this, isPolygon);
    return std::min(toOtherEdges, toOwnEdges);
}
