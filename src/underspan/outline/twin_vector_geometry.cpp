// The element as a shape: lengths, points, directions and relations.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"
#include "underspan/geometry/rounding.h"
#include "underspan/outline/element.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;

namespace {

constexpr double kOnArcTolerance = 0.001;

bool AreCollinear(CDPoint first, CDPoint second, CDPoint third) {
    constexpr double kNoTurn = 1e-12;
    return first != third &&
           std::abs(Direction(first, second).GetCrossProduct(Direction(second, third))) <= kNoTurn;
}

/// The tangent that leaves an arc at one end, turned from the radius there.
CDPoint TangentAtEnd(const CTwinVector& arc, bool atStart, bool turnLeft) {
    const CDPoint radial = Direction(arc.GetXyCircleCenter(), atStart ? StartOf(arc) : EndOf(arc));
    return turnLeft ? radial.Rotate90() : radial.RotateInv90();
}

}  // namespace

bool underspan::IsInSweepOf(const CTwinVector& arc, CDPoint centre, CDPoint point) {
    double start = RadiansAbout(centre, StartOf(arc));
    double end = RadiansAbout(centre, EndOf(arc));
    if (SignedRadiusOf(arc) < 0) std::swap(start, end);
    return IsAngleInRange(RadiansAbout(centre, point), start, end, kSweepTolerance);
}

void CTwinVector::SetFromPoint(CDPoint start, CDPoint onCircle, CDPoint end) {
    const CDPoint centre = GetXyCircleCenterBy3Point(start, onCircle, end);
    const double radius = Distance(centre, start);
    if (radius == 0 || AreCollinear(start, onCircle, end)) {
        SetFromVector(start, end);
    } else if (IsLeftOfLine(centre, start, end)) {
        SetFromVector({start, kArcCentreLeft}, {end, radius});
    } else {
        SetFromVector({start, kArcCentreRight}, {end, -radius});
    }
}

CTwinVector CTwinVector::Sort(BOOL byX, BOOL descending) {
    const double start = byX ? m_v1.x : m_v1.y;
    const double end = byX ? m_v2.x : m_v2.y;
    if (descending ? start < end : start > end) ReverseElement(*this);
    return *this;
}

double CTwinVector::GetLength(BOOL skewed) const {
    if (!IsArc(*this)) return Distance(m_v1, GetLastVector(skewed));
    const double counterClockwise = ArcSpan(GetXyCircleCenter(), m_v1, m_v2, false).Sweep();
    const double sweep = SignedRadiusOf(*this) > 0 ? counterClockwise : 360 - counterClockwise;
    return kTwoPi * RadiusOf(*this) * sweep / 360;
}

double CTwinVector::GetLengthLine(BOOL skewed, CLineInfo* alignment) {
    if (alignment) m_pLine = alignment;
    return GetLengthLine(skewed);
}

double CTwinVector::GetLengthLine(BOOL skewed) const {
    if (!m_pLine || CodeOf(*this) != kAlongAlignment) return GetLength(skewed);
    const double offset = m_pLine->GetDisMatchVerticalByXy(StartOf(*this));
    double startStation = 0;
    double endStation = 0;
    m_pLine->GetStationMatchVerticalByXy(StartOf(*this), startStation);
    m_pLine->GetStationMatchVerticalByXy(EndOf(*this), endStation);
    return m_pLine->GetLengthByDis(startStation, endStation, offset);
}

double CTwinVector::GetHorLength(BOOL skewed) const {
    return std::abs(m_v1.x - GetLastVector(skewed).x);
}

double CTwinVector::GetVerLength() const { return std::abs(m_v1.y - m_v2.y); }

CDPoint CTwinVector::GetVDir() const {
    return m_dSkewAngle == 90 ? CDPoint(1, 1) : ToDPointFromDegree(m_dSkewAngle);
}

CVector CTwinVector::GetLastVector(BOOL skewed) const {
    if (!skewed == !m_bSkew) return m_v2;
    const double offset = m_v2.x - m_v1.x;
    const double sine = GetVDir().y;
    return {m_v1.x + (skewed ? offset / sine : offset * sine), m_v2.y, m_v2.z};
}

CDPoint CTwinVector::GetXyCircleCenter() const {
    const CDPoint middle = Midpoint(m_v1, m_v2);
    if (!IsArc(*this)) return middle;
    // The rounding sets this apart from `ArcCentre`, and every arc length depends on it.
    const double halfChord = Round(GetDist() / 2, 3);
    const double quarterTurn = CodeOf(*this) == kArcCentreLeft ? 90 : -90;
    const CDPoint normal = ToDPointFromDegree(DegreesAbout(m_v1, m_v2) + quarterTurn);
    return middle + normal * DistanceOfChordFromCentre(halfChord, RadiusOf(*this));
}

BOOL CTwinVector::GetInfoArc(CDPoint& centre, double& startAngle, double& endAngle) const {
    if (!IsArc(*this)) return FALSE;
    centre = GetXyCircleCenter();
    const DegreeSpan span = ArcSpan(centre, m_v1, m_v2, SignedRadiusOf(*this) < 0);
    startAngle = span.start;
    endAngle = span.end;
    return TRUE;
}

CDPoint CTwinVector::GetXyDir(BOOL atStart) const {
    if (!IsArc(*this)) return atStart ? Direction(m_v2, m_v1) : Direction(m_v1, m_v2);
    const double radius = SignedRadiusOf(*this);
    return TangentAtEnd(*this, atStart, atStart ? radius < 0 : radius > 0);
}

CDPoint CTwinVector::GetVAngTan(BOOL atStart) const {
    if (IsArc(*this) && RadiusOf(*this) == 0 && !atStart) return TangentAtEnd(*this, false, true);
    return GetXyDir(atStart);
}

CDPoint CTwinVector::GetXyMid() const {
    CDPoint centre;
    DegreeSpan span;
    if (!GetInfoArc(centre, span.start, span.end)) return Midpoint(m_v1, m_v2);
    return centre + ToDPointFromDegree((span.start + span.end) / 2) * RadiusOf(*this);
}

CDPoint CTwinVector::GetXyDistFromStt(double distance) const {
    if (distance < 0) return m_v1;
    const double length = GetLength(FALSE);
    if (distance > length) return m_v2;
    if (IsStraight(*this)) return StartOf(*this) + GetXyDir(FALSE) * distance;
    if (!IsArc(*this) || RadiusOf(*this) == 0) return m_v1;

    const CDPoint centre = GetXyCircleCenter();
    const double shortOfEnd = (length - distance) * 360 / (kTwoPi * SignedRadiusOf(*this));
    return centre + ToDPointFromDegree(DegreesAbout(centre, m_v2) - shortOfEnd) * RadiusOf(*this);
}

BOOL CTwinVector::GetXyMatchbyLine(CDPoint point, CDPoint direction, CDPoint& hit) const {
    return GetXyMatchSegAndLine(m_v1, m_v2, point, direction, hit);
}

BOOL CTwinVector::GetXyMatchbyTwinVector(const CTwinVector& other, CDPoint& hit) const {
    return GetXyMatchSegAndSeg(m_v1, m_v2, other.m_v2, other.m_v1, hit, kSegmentHitTolerance);
}

BOOL CTwinVector::IsParallel(const CTwinVector* other, double toleranceDegrees) const {
    return other &&
           AreParallelDirections(GetXyDir(FALSE), other->GetXyDir(FALSE), toleranceDegrees);
}

BOOL CTwinVector::IsXyOnTv(const CDPoint* point, double tolerance) const {
    if (!point) return FALSE;
    if (IsStraight(*this)) {
        const double throughPoint = Distance(*point, m_v1) + Distance(*point, m_v2);
        return AlmostEqual(throughPoint, GetLength(FALSE), tolerance);
    }
    if (!IsArc(*this)) return FALSE;
    const CDPoint centre = GetXyCircleCenter();
    return AlmostEqual(Distance(centre, *point), RadiusOf(*this), kOnArcTolerance) &&
           IsInSweepOf(*this, centre, *point);
}

BOOL CTwinVector::IsLevel() const {
    const CDPoint direction = GetXyDir(FALSE);
    return std::abs(direction.x) == 1 && direction.y == 0;
}

BOOL CTwinVector::IsVertical() const {
    const CDPoint direction = GetXyDir(FALSE);
    return direction.x == 0 && std::abs(direction.y) == 1;
}
