#pragma once

#include <memory>
#include <vector>

#include "underspan/sibling_inline/routamo/centre_line.h"
#include "underspan/sibling_inline/routamo/line_split.h"
#include "underspan/sibling_inline/routamo/profile.h"

/// The horizontal alignment of a road: straights, clothoids and arcs, continued by its end
/// tangents. Stations are millimetres along the centre line; offsets are positive to the right of
/// the travel.
///
///     CLineInfoApp road;
///     road.SetStart({0, 0}, {1, 0}, 0);
///     road.AddStraight(50'000);
///     road.AddCurve(40'000, 200'000, 100'000, 40'000, +1);
///     road.AddStraight(50'000);
class UNDERSPAN_API CLineInfo {
public:
    /// An alignment of no length, at the origin and heading along +x.
    CLineInfo() = default;
    /// It can be moved but not copied, because its elements point to one another.
    CLineInfo(CLineInfo&&) = default;
    CLineInfo& operator=(CLineInfo&&) = default;

    // ---- Building ----
    // A negative length, or a value that is not finite, raises `CInvalidArgException`.

    /// Drops all straights and curves, and starts afresh.
    void SetStart(CDPoint point, CDPoint direction, double station);
    /// Appends a straight of `length`, in millimetres, along the current end's direction.
    void AddStraight(double length);
    /// Appends an intersection point: a clothoid, an arc and a clothoid, any of which may have no
    /// length. It turns right when `turn` is negative, else left. The radius must be positive.
    void AddCurve(double entryLength, double radius, double arcLength, double exitLength,
                  long turn);

    // ---- Elements ----

    /// The number of intersection points; 0 for one straight. It is kept in 16 signed bits.
    UNDERSPAN_KEEP long GetQtyIp() const { return m_nQtyIp; }
    UNDERSPAN_KEEP void SetQtyIp(long count) { m_nQtyIp = static_cast<std::int16_t>(count); }

    /// The number, from 0, of the element that holds the station. The first element holds all
    /// before it, and the last all after it.
    long GetNumberIp(double station) const;
    /// NULL when there is no such element. The alignment owns it, until the next `SetStart`.
    CLineSplit* GetLineSplitByIp(long number) const;
    UNDERSPAN_KEEP CLineSplit* GetIPObj(long number) const { return GetLineSplitByIp(number); }
    /// The first element, or NULL.
    CLineSplit* GetLineSplitStt() const;

    // ---- From stations to the plane ----

    /// The station of the end.
    double GetStationEpLine() const;
    /// The point at the station and `offset` from the centre line, right of the travel positive.
    CDPoint GetXyLineDis(double station, double offset) const;
    /// The unit direction of travel, (cos, sin) from +x.
    CDPoint GetAngleAzimuth(double station) const;
    /// The point `length` from the centre line, in `direction` as seen along the travel.
    CDPoint GetXyLineByLengthAndAngle(double station, double length, CDPoint direction) const;
    /// The length of the parallel at `offset` between two stations, in either order.
    double GetLengthByDis(double fromStation, double toStation, double offset) const;

    // ---- From the plane to stations ----
    // Stations that are not found stay unchanged. Unnamed arguments are not read.

    /// The station of the nearest foot of a perpendicular from `point`. FALSE when it is not
    /// finite.
    BOOL GetStationMatchVerticalByXy(CDPoint point, double& station, double = 0, double = 0) const;
    /// The signed offset of `point` from that foot, or 0 when there is none.
    double GetDisMatchVerticalByXy(CDPoint point, double = 0, double = 0) const;
    /// The first station at which the parallel at `offset` meets the segment. Here and below, the
    /// end tangents' prolongations come after the alignment itself.
    BOOL GetStationMatchSegment(CDPoint from, CDPoint to, double& station, double offset) const;
    /// The first two stations, rising, at which it meets the arc that runs counter-clockwise
    /// between two directions from `centre`. Returns their number.
    long GetStationMatchArcFull(CDPoint centre, double radius, CDPoint startDirection,
                                CDPoint endDirection, double& station1, double& station2,
                                double offset) const;

    // ---- Settings that the library keeps for the host ----

    /// The range of intersection points that the host searches: all, where a limit is negative.
    UNDERSPAN_KEEP long GetSearchIpStt() const { return m_nSearchIpStt < 0 ? 0 : m_nSearchIpStt; }
    UNDERSPAN_KEEP long GetSearchIpEnd() const {
        return m_nSearchIpEnd < 0 ? GetQtyIp() : m_nSearchIpEnd;
    }
    UNDERSPAN_KEEP void ReSetSearchIp() { m_nSearchIpStt = m_nSearchIpEnd = -1; }

    UNDERSPAN_KEEP double GetTextHeightIp() const { return m_dTextHeightIp; }
    UNDERSPAN_KEEP void SetTextHeightIp(double height) { m_dTextHeightIp = height; }
    UNDERSPAN_KEEP DWORD GetData() const { return m_dwData; }
    UNDERSPAN_KEEP void SetData(DWORD data) { m_dwData = data; }
    UNDERSPAN_KEEP BOOL IsSetIpDataTotal() const { return m_bIpDataTotal; }
    UNDERSPAN_KEEP void SetIpDataTotal(BOOL complete) { m_bIpDataTotal = complete; }
    UNDERSPAN_KEEP BOOL IsValidLineInuptData() const { return m_bValidInput; }
    UNDERSPAN_KEEP void SetValidLineInuptData(BOOL valid) { m_bValidInput = valid; }
    /// Keeps the low byte.
    UNDERSPAN_KEEP void SetRailRoad(long railRoad) { m_nRailRoad = static_cast<BYTE>(railRoad); }
    UNDERSPAN_KEEP CString GetNameProject() const { return m_sNameProject; }
    UNDERSPAN_KEEP CString& GetNameLineEach() { return m_sNameLine; }
    UNDERSPAN_KEEP void SetNameLineEach(CString name) { m_sNameLine = std::move(name); }

    /// The station of the start. Changing it renumbers the whole alignment.
    double m_dStationStt = 0;
    long m_nSearchIpStt = -1;
    long m_nSearchIpEnd = -1;
    BYTE m_nRailRoad = 0;
    CString m_sNameProject;

private:
    underspan::Pose PoseAt(double station) const;

    underspan::CentreLine m_centreLine;
    std::vector<std::unique_ptr<CLineSplit>> m_elements;
    std::int16_t m_nQtyIp = 0;
    BOOL m_bIpDataTotal = FALSE;
    BOOL m_bValidInput = FALSE;
    CString m_sNameLine;
    double m_dTextHeightIp = 0;
    DWORD m_dwData = 0;
};

/// A whole road: its alignment and its profile.
class UNDERSPAN_API CLineInfoApp : public CLineInfo, public CVLine {};
