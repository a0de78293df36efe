/// The elements of a road alignment. Lengths are millimetres along its centre line.
#pragma once

#include "underspan/platform/arrays.h"
#include "underspan/sibling_inline/routamo/clothoid.h"

class CDessel;

/// The curve at one intersection point: entry transition, arc, exit transition and the straight
/// after it. `CLineInfo::AddCurve` fills it.
class UNDERSPAN_API CLineSplit {
public:
    enum LINESPLIT_TYPE { TYPE_NORMAL, TYPE_PARABOLA, TYPE_COMPLEX };
    /// The joints of the curve, in the order of travel.
    enum LINE_POINT { ENTRY_START, ARC_START, ARC_END, EXIT_END };

    CLineSplit() = default;
    CLineSplit(const CLineSplit& other);
    virtual CLineSplit& operator=(const CLineSplit& other);
    virtual ~CLineSplit() = default;

    /// +1 when the road turns left and -1 when it turns right.
    UNDERSPAN_KEEP long GetDirectionRotate() const { return m_nDirectionRotate; }
    UNDERSPAN_KEEP double GetRadius_Split() const { return m_dRadius; }
    /// The clothoid parameters of the entry and of the exit.
    UNDERSPAN_KEEP double GetA1() const { return m_dA1; }
    UNDERSPAN_KEEP double GetA2() const { return m_dA2; }
    /// The start directions of the two transitions. The exit's points against the travel.
    UNDERSPAN_KEEP virtual CDPoint GetAngFirVec() { return m_entry.m_xyAngFir; }
    UNDERSPAN_KEEP virtual CDPoint GetAngSecVec() { return m_exit.m_xyAngFir; }
    virtual LINESPLIT_TYPE GetType() { return TYPE_NORMAL; }

    // For a host's own kinds of element to override. The library calls none of them, and here they
    // do nothing and give 0: ask `CLineInfo` for geometry.
    virtual int GetAngleMatchVerticalByXyInClothoid(CDPoint, int, CDPoint&) const { return 0; }
    virtual int GetStationMatchXyAndAngle(CDPoint, CDPoint, double&, double) const { return 0; }
    virtual int GetStationMatchArc_Split(CDPoint, double, CDPoint, CDPoint, double&, double) const {
        return 0;
    }
    virtual double GetCantHeightParabola(double) const { return 0; }
    virtual double GetClothoidStaLen(double, double, double, double) const { return 0; }
    virtual double GetZzAngleInIp3Point(double) const { return 0; }
    virtual CDPoint GetAngleVecInIp3Point(double) { return {}; }
    virtual CDPoint GetXyLine(double) { return {}; }
    virtual long GetTypeLine(double) const { return 0; }
    virtual double GetStationNextLineType(double, double, int) const { return 0; }
    virtual double GetCircleLen(double, double, double) const { return 0; }
    virtual double GetClothoidLen(double, double, double, double) const { return 0; }
    virtual void WaveOutInIp3Point(CStringArray*, double, double, int) {}
    virtual CString GetNamePT(LINE_POINT) { return {}; }
    virtual CDPoint GetXyByPoint(LINE_POINT) { return {}; }
    virtual double GetStationByPointLineInfoIp(LINE_POINT, double) const { return 0; }
    virtual double GetAngFir() const { return 0; }
    virtual double GetAngSec() const { return 0; }
    virtual void SetCalcAllAndNuBEA(long) {}
    virtual int SetOrderNGO(int, CString&, double) { return 0; }
    virtual void DrawLineSplit(CDessel*, double&, double, double, double) const {}
    virtual double GetCurveRate(double) const { return 0; }

    std::int32_t m_nDirectionRotate = 1;
    CClothoid m_entry;
    CClothoid m_exit;
    /// From the start of the alignment to the start of the entry transition.
    double m_dStartDistance = 0;
    double m_dEntryLength = 0;
    double m_dArcLength = 0;
    double m_dExitLength = 0;
    double m_dTangentLength = 0;
    CDPoint m_xyCentre;
    double m_dRadius = 0;
    double m_dA1 = 0;
    double m_dA2 = 0;
    /// NULL for the last element. Not owned.
    CLineSplit* m_pNext = nullptr;

    /// For the host; the library only copies them.
    std::array<std::int32_t, 4> m_spareWords{};
    std::array<double, 12> m_spareNumbers{};
    std::array<CDPoint, 9> m_sparePoints{};
};

/// An element with clothoid transitions: the kind that `CLineInfo` makes.
class UNDERSPAN_API CLineSplitNormal : public CLineSplit {
public:
    using CLineSplit::operator=;
    CLineSplitNormal() = default;
    UNDERSPAN_COPYABLE(CLineSplitNormal);
};

/// An element with parabolic transitions, which keeps its two directions itself.
class UNDERSPAN_API CLineSplitParabola : public CLineSplit {
public:
    using CLineSplit::operator=;
    CLineSplitParabola() = default;
    UNDERSPAN_COPYABLE(CLineSplitParabola);

    UNDERSPAN_KEEP CDPoint GetAngFirVec() override { return m_xyAngFir; }
    UNDERSPAN_KEEP CDPoint GetAngSecVec() override { return m_xyAngSec; }
    LINESPLIT_TYPE GetType() override { return TYPE_PARABOLA; }

    double m_dParameter = 0;
    CDPoint m_xyAngFir;
    CDPoint m_xyAngSec;
};

/// An element that joins another arc.
class UNDERSPAN_API CLineSplitComplex : public CLineSplitNormal {
public:
    using CLineSplit::operator=;
    CLineSplitComplex() = default;
    UNDERSPAN_COPYABLE(CLineSplitComplex);

    LINESPLIT_TYPE GetType() override { return TYPE_COMPLEX; }

    std::array<double, 3> m_complexNumbers{};
    CDPoint m_xyComplex;
};

/// One intersection point, as a host enters it.
class UNDERSPAN_API CIPRecord {
public:
    /// A copy of `source`, or zeros for NULL.
    UNDERSPAN_KEEP explicit CIPRecord(const CIPRecord* source = nullptr) {
        if (source) *this = *source;
    }
    UNDERSPAN_COPYABLE(CIPRecord);
    virtual ~CIPRecord() = default;

    std::int32_t m_nNumber = 0;
    CDPoint m_xyPoint;
    std::array<double, 8> m_numbers{};
};
