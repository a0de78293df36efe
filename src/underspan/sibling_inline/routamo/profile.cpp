/*
 * Keeps a road's vertical profile as grade points and computes the design elevation from them.
 * `AddGradePoint` admits only strictly rising stations, and both the search for a station and the
 * division in `GradeAfter` rely on that. An elevation is first taken along a straight grade, then
 * corrected for the vertical curves that reach the station.
 */
#include "underspan/sibling_inline/routamo/profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "underspan/platform/archive_fields.h"

using namespace underspan;

CSlop::CSlop(const CSlop* source) {
    if (source) *this = *source;
}

void CSlop::Serialize(CArchive& ar) {
    // Two words of 4 bytes and four numbers of 8 fill 40 bytes, which with the two values make 56.
    std::array<std::int32_t, 2> fillerWords{};
    std::array<double, 4> fillerNumbers{};
    Exchange(ar, m_dStation, m_dSlope, fillerWords, fillerNumbers);
}

void CVEarthLine::Serialize(CArchive& ar) { Exchange(ar, m_dStation, m_dElevation); }

void CVLine::AddGradePoint(double station, double elevation, double curveLength) {
    CheckArgument(std::isfinite(station + elevation + curveLength) && curveLength >= 0,
                  "a grade point needs finite values and a curve length of 0 or more");
    CheckArgument(m_gradePoints.empty() || station > m_gradePoints.back().station,
                  "grade points must come in the order of their stations");
    m_gradePoints.push_back({station, elevation, curveLength});
}

double CVLine::GetElevationPlanEl(double station) const {
    if (m_gradePoints.empty()) return 0;
    if (m_gradePoints.size() == 1) return m_gradePoints.front().elevation;

    // Leaving the first and last points out of the search keeps `before` between 0 and size - 2,
    // so `GradeAfter` has a next point even for stations outside the profile.
    const auto next = std::ranges::upper_bound(m_gradePoints.begin() + 1, m_gradePoints.end() - 1,
                                               station, {}, &GradePoint::station);
    const std::size_t before = next - m_gradePoints.begin() - 1;
    double elevation = m_gradePoints[before].elevation +
                       GradeAfter(before) * (station - m_gradePoints[before].station);

    // A vertical curve leaves its grades by the square of the distance from its nearer end.
    for (std::size_t i = 1; i + 1 < m_gradePoints.size(); ++i) {
        const GradePoint& corner = m_gradePoints[i];
        const double intoCurve = corner.curveLength / 2 - std::abs(station - corner.station);
        // This also skips a curve length of 0, which would divide by zero below.
        if (intoCurve <= 0) continue;
        const double gradeChange = GradeAfter(i) - GradeAfter(i - 1);
        // For a grade change of 0.04 and a curve length of 100, the corner itself is raised by
        // 0.04 * 50 * 50 / 200 = 0.5.
        elevation += gradeChange * intoCurve * intoCurve / (2 * corner.curveLength);
    }
    return elevation;
}

double CVLine::GetStationJongByInput(long index) const { return GradePointAt(index).station; }

double CVLine::GetEleJongByInput(long index) const { return GradePointAt(index).elevation; }

double CVLine::GetLengthJongByInput(long index) const { return GradePointAt(index).curveLength; }

const CVLine::GradePoint& CVLine::GradePointAt(long index) const {
    CheckIndex(index, std::ssize(m_gradePoints));
    return m_gradePoints[index];
}

double CVLine::GradeAfter(std::size_t index) const {
    const GradePoint& from = m_gradePoints[index];
    const GradePoint& to = m_gradePoints[index + 1];
    return (to.elevation - from.elevation) / (to.station - from.station);
}
