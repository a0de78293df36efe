/*
 * Builds a road alignment piece by piece and converts between stations and points in the plane.
 * Each piece is appended at the current end of the centre line, so the order of the calls is the
 * order of travel; a curve also gets an element that records its dimensions and transitions. The
 * centre line knows only distances from its start: queries subtract `m_dStationStt` on the way in
 * and add it to what they find.
 */
#include "underspan/sibling_inline/routamo/line_info.h"

#include <algorithm>
#include <limits>

#include "underspan/geometry/intersections.h"

using namespace underspan;

namespace {

void CheckLength(double length) {
    CheckArgument(std::isfinite(length) && length >= 0,
                  "a length of the alignment must be finite and not negative");
}

/// The record of the transition that leaves `straightEnd` for the arc of `element`.
CClothoid Transition(const CLineSplit& element, Pose straightEnd, double length, int turn,
                     CDPoint intersection) {
    CClothoid clothoid;
    clothoid.m_nTurn = turn;
    clothoid.m_dRadius = element.m_dRadius;
    clothoid.m_dLength = length;
    // A² = R·L: a radius of 200 000 and a length of 50 000 give 100 000.
    clothoid.m_dA = std::sqrt(element.m_dRadius * length);
    clothoid.m_xyStart = straightEnd.point;
    clothoid.SetZzAngFir_Clothoid(GetNormalizedRadian(straightEnd.heading));
    clothoid.SetAngFir_Clothoid(straightEnd.Tangent());

    const auto seenFromStart = [&](CDPoint point) {
        return straightEnd.Tangent().GetRelativeAngle(point - straightEnd.point);
    };
    const CDPoint centre = seenFromStart(element.m_xyCentre);
    clothoid.m_dXm1 = centre.x;
    // Seen from the start, left is positive, so `turn` makes the centre's ordinate positive on
    // either side. Without a transition it equals the radius and the shift is 0.
    clothoid.m_dLengthDeltaR1 = turn * centre.y - element.m_dRadius;
    clothoid.m_dLengthBtcToIp = seenFromStart(intersection).x;
    return clothoid;
}

void DescribeTransitions(CLineSplit& element, Pose start, Pose end) {
    CDPoint intersection = start.point;  // Stays where the two tangents are parallel.
    GetXyMatchLineAndLine(start.point, start.Tangent(), end.point, end.Tangent(), intersection);
    const int turn = element.m_nDirectionRotate;
    // The exit is described from its straight end too, against the travel. Seen that way the curve
    // bends to the other side, hence `-turn` below.
    const Pose endLookingBack{end.point, end.heading + kPi};
    element.m_entry = Transition(element, start, element.m_dEntryLength, turn, intersection);
    element.m_exit =
        Transition(element, endLookingBack, element.m_dExitLength, -turn, intersection);
    element.m_dA1 = element.m_entry.m_dA;
    element.m_dA2 = element.m_exit.m_dA;
}

}  // namespace

void CLineInfo::SetStart(CDPoint point, CDPoint direction, double station) {
    // An infinity or a NaN in one value carries into the sum, so one test covers all five.
    CheckArgument(std::isfinite(point.x + point.y + direction.x + direction.y + station),
                  "the start of an alignment must be finite");
    // Only the angle of `direction` counts, so it need not have unit length.
    m_centreLine = CentreLine({point, std::atan2(direction.y, direction.x)});
    m_elements.clear();
    m_nQtyIp = 0;
    m_dStationStt = station;
}

void CLineInfo::AddStraight(double length) {
    CheckLength(length);
    m_centreLine.Append(length, 0, 0);
    // Consecutive straights add up in the curve before them. One ahead of the first curve is kept
    // in the centre line alone.
    if (!m_elements.empty()) m_elements.back()->m_dTangentLength += length;
}

void CLineInfo::AddCurve(double entryLength, double radius, double arcLength, double exitLength,
                         long turn) {
    // All checks come before the first change, so a refused curve leaves the alignment as it was.
    for (const double length : {entryLength, radius, arcLength, exitLength}) CheckLength(length);
    // Zero is refused, and so are subnormal values, whose reciprocal could overflow.
    CheckArgument(std::isnormal(radius), "a curve needs a positive radius");
    CheckArgument(std::ssize(m_elements) < std::numeric_limits<decltype(m_nQtyIp)>::max(),
                  "the alignment cannot hold another curve");

    // Held by pointer, so the element stays in place when the vector grows; `m_pNext` relies on
    // that.
    CLineSplit& element = *m_elements.emplace_back(std::make_unique<CLineSplitNormal>());
    SetQtyIp(std::ssize(m_elements));
    // The new element has number count - 1, and its predecessor count - 2. For the first curve
    // that is -1, which gives NULL.
    if (CLineSplit* const previous = GetLineSplitByIp(GetQtyIp() - 2)) previous->m_pNext = &element;
    element.m_nDirectionRotate = turn < 0 ? -1 : 1;
    element.m_dStartDistance = m_centreLine.Length();
    element.m_dEntryLength = entryLength;
    element.m_dArcLength = arcLength;
    element.m_dExitLength = exitLength;
    element.m_dRadius = radius;

    const double signedRadius = element.m_nDirectionRotate * radius;
    const double curvature = 1 / signedRadius;
    // Saved before the appends below, which move the end.
    const Pose start = m_centreLine.End();
    m_centreLine.Append(entryLength, 0, curvature);
    // Must be taken between the entry and the arc, where the end is the arc's first point.
    // `Beside` counts to the right, so the minus sign puts the centre of a left turn on the left.
    element.m_xyCentre = m_centreLine.End().Beside(-signedRadius);
    m_centreLine.Append(arcLength, curvature, curvature);
    m_centreLine.Append(exitLength, curvature, 0);
    DescribeTransitions(element, start, m_centreLine.End());
}

long CLineInfo::GetNumberIp(double station) const {
    // Finds the first element that starts beyond the station; the one before it holds the station.
    // With starts at 50 000 and 290 000, station 100 000 gives 1 - 1 = 0, and station 10 000 gives
    // -1, raised to 0. The result is also 0 when there are no elements.
    const auto next = std::ranges::upper_bound(m_elements, station, {}, [&](const auto& element) {
        return m_dStationStt + element->m_dStartDistance;
    });
    return std::max<long>(next - m_elements.begin() - 1, 0);
}

CLineSplit* CLineInfo::GetLineSplitByIp(long number) const {
    return number >= 0 && number < std::ssize(m_elements) ? m_elements[number].get() : nullptr;
}

CLineSplit* CLineInfo::GetLineSplitStt() const { return GetLineSplitByIp(0); }

double CLineInfo::GetStationEpLine() const { return m_dStationStt + m_centreLine.Length(); }

Pose CLineInfo::PoseAt(double station) const { return m_centreLine.At(station - m_dStationStt); }

CDPoint CLineInfo::GetXyLineDis(double station, double offset) const {
    return PoseAt(station).Beside(offset);
}

CDPoint CLineInfo::GetAngleAzimuth(double station) const { return PoseAt(station).Tangent(); }

CDPoint CLineInfo::GetXyLineByLengthAndAngle(double station, double length,
                                             CDPoint direction) const {
    const Pose pose = PoseAt(station);
    // A `direction` of (1, 0) is straight ahead and (0, 1) is to the left.
    return pose.point + direction.Rotate(pose.Tangent()) * length;
}

double CLineInfo::GetLengthByDis(double fromStation, double toStation, double offset) const {
    // On a left turn the heading grows and a parallel on the right is longer: 100 000 along a
    // radius of 200 000 turns 0.5 rad, so an offset of 10 000 gives 105 000. Headings are not
    // wrapped, so full turns count as well.
    const double turn = PoseAt(toStation).heading - PoseAt(fromStation).heading;
    return std::abs(toStation - fromStation + offset * turn);
}

BOOL CLineInfo::GetStationMatchVerticalByXy(CDPoint point, double& station, double, double) const {
    const std::vector<double> feet = m_centreLine.Feet(point);
    if (feet.empty()) return FALSE;
    station = m_dStationStt + feet.front();
    return TRUE;
}

double CLineInfo::GetDisMatchVerticalByXy(CDPoint point, double, double) const {
    double station = 0;
    if (!GetStationMatchVerticalByXy(point, station)) return 0;
    const Pose foot = PoseAt(station);
    // Positive to the right: travelling along +x, a point 5 below the foot gives 5.
    return (point - foot.point).GetCrossProduct(foot.Tangent());
}

BOOL CLineInfo::GetStationMatchSegment(CDPoint from, CDPoint to, double& station,
                                       double offset) const {
    const std::vector<double> crossings = m_centreLine.CrossingsWithSegment(from, to, offset);
    if (crossings.empty()) return FALSE;
    station = m_dStationStt + crossings.front();
    return TRUE;
}

long CLineInfo::GetStationMatchArcFull(CDPoint centre, double radius, CDPoint startDirection,
                                       CDPoint endDirection, double& station1, double& station2,
                                       double offset) const {
    std::vector<double> crossings = m_centreLine.CrossingsWithCircle(centre, radius, offset);
    // The crossings are those of the full circle; the ones outside the arc's sweep are dropped
    // here. The rest keep their order, with places on the alignment itself ahead of the
    // prolongations.
    std::erase_if(crossings, [&](double distance) {
        return !IsAngleInRange(RadiansAbout(centre, m_centreLine.At(distance).Beside(offset)),
                               startDirection.GetAngleRadian(), endDirection.GetAngleRadian(),
                               kSweepTolerance);
    });
    if (crossings.empty()) return 0;
    if (crossings.size() == 1) {
        station1 = m_dStationStt + crossings.front();
        return 1;
    }
    // The first two need not be rising: a crossing on the prolongation before the start has a
    // negative distance but is listed last. Distances 300 and -50 give -50 for `station1`.
    station1 = m_dStationStt + std::min(crossings[0], crossings[1]);
    station2 = m_dStationStt + std::max(crossings[0], crossings[1]);
    return 2;
}
