/// The vertical profile of a road. Stations, elevations and lengths are millimetres.
#pragma once

#include <vector>

#include "underspan/platform/object.h"
#include "underspan/sibling_inline/exported.h"

/// A cross slope at a station.
class UNDERSPAN_API CSlop : public CObject {
public:
    /// A copy of `source`, or zeros for NULL.
    explicit CSlop(const CSlop* source = nullptr);
    UNDERSPAN_COPYABLE(CSlop);

    /// 56 bytes, without a version: the two values, then zeros that loading skips.
    void Serialize(CArchive& ar) override;

    double m_dStation = 0;
    double m_dSlope = 0;
};

/// A point of the ground line.
class UNDERSPAN_API CVEarthLine : public CObject {
public:
    UNDERSPAN_KEEP CVEarthLine() {}
    UNDERSPAN_COPYABLE(CVEarthLine);

    /// The two values, without a version.
    void Serialize(CArchive& ar) override;

    double m_dStation = 0;
    double m_dElevation = 0;
};

/// Straight grades between grade points, each rounded by a parabola centred on it.
class UNDERSPAN_API CVLine {
public:
    /// Appends a grade point. A station that is not past the last one, a negative curve length or
    /// a value that is not finite raises `CInvalidArgException`.
    void AddGradePoint(double station, double elevation, double curveLength = 0);

    /// The design elevation. The first and last grades go on beyond their ends; one grade point
    /// gives a level road, and none gives 0.
    double GetElevationPlanEl(double station) const;

    /// The values of a grade point. A bad index raises `CInvalidArgException`.
    double GetStationJongByInput(long index) const;
    double GetEleJongByInput(long index) const;
    double GetLengthJongByInput(long index) const;

    /// The numbers of ground points, left slopes and right slopes.
    UNDERSPAN_KEEP long GetVEarthLinesu() const { return std::ssize(m_groundLine); }
    UNDERSPAN_KEEP long GetLSlopsu() const { return std::ssize(m_leftSlopes); }
    UNDERSPAN_KEEP long GetQtySlopeLeft() const { return GetLSlopsu(); }
    UNDERSPAN_KEEP long GetRSlopsu() const { return std::ssize(m_rightSlopes); }
    UNDERSPAN_KEEP long GetQtySlopeRigh() const { return GetRSlopsu(); }

    std::vector<CVEarthLine> m_groundLine;
    std::vector<CSlop> m_leftSlopes;
    std::vector<CSlop> m_rightSlopes;

private:
    struct GradePoint {
        double station;
        double elevation;
        double curveLength;
    };

    const GradePoint& GradePointAt(long index) const;
    double GradeAfter(std::size_t index) const;

    std::vector<GradePoint> m_gradePoints;
};
