/// The results of checking columns and walls. The host makes the checks and fills the fields, in
/// its own units. Spare fields are the host's too; the library only copies them.
#pragma once

#include <array>

#include "underspan/sibling_inline/exported.h"

class UNDERSPAN_API CColumn {
public:
    UNDERSPAN_KEEP double GetValuePmin() const { return m_dValuePmin; }
    UNDERSPAN_KEEP double GetValuePmax() const { return m_dValuePmax; }
    UNDERSPAN_KEEP double GetValueAeff() const { return m_dValueAeff; }
    UNDERSPAN_KEEP double GetDistRebarTension() const { return m_dDistRebarTension; }
    UNDERSPAN_KEEP double GetDistRebarCompression() const { return m_dDistRebarCompression; }
    UNDERSPAN_KEEP double GetValue_eDist() const { return m_dValue_eDist; }
    /// The eccentricity at balanced failure. Without a force it is infinite or NaN.
    UNDERSPAN_KEEP double GetValue_eb() const { return m_dBalancedMoment / m_dBalancedForce; }

    double m_dValuePmin = 0;
    double m_dValuePmax = 0;
    double m_dValueAeff = 0;
    double m_dDistRebarTension = 0;
    double m_dDistRebarCompression = 0;
    double m_dValue_eDist = 0;
    double m_dBalancedForce = 0;
    double m_dBalancedMoment = 0;
};

/// A circular column.
class UNDERSPAN_API CCirColumn {
public:
    UNDERSPAN_KEEP double GetValueAeff() const { return m_dValueAeff; }
    UNDERSPAN_KEEP double GetValuePmin() const { return m_dValuePmin; }
    UNDERSPAN_KEEP double GetVakueDeltaS() const { return m_dVakueDeltaS; }
    UNDERSPAN_KEEP double GetValue_eDist() const { return m_dValue_eDist; }
    /// The balanced force over 1000, and the balanced moment over 100,000.
    UNDERSPAN_KEEP double GetValuePb() const { return m_dBalancedForce / 1000; }
    UNDERSPAN_KEEP double GetValueMb() const { return m_dBalancedMoment / 1000 / 100; }
    /// The eccentricity at balanced failure. Without a force it is infinite or NaN.
    UNDERSPAN_KEEP double GetValue_eb() const { return m_dBalancedMoment / m_dBalancedForce; }

    double m_dValueAeff = 0;
    double m_dValuePmin = 0;
    double m_dVakueDeltaS = 0;
    double m_dValue_eDist = 0;
    double m_dBalancedForce = 0;
    double m_dBalancedMoment = 0;
};

/// A rectangular column.
class UNDERSPAN_API CRectColumn {
public:
    UNDERSPAN_KEEP double GetValuePmin() const { return m_dValuePmin; }
    UNDERSPAN_KEEP double GetValueAeff() const { return m_dValueAeff; }
    UNDERSPAN_KEEP double GetVakueDeltaS() const { return m_dVakueDeltaS; }
    UNDERSPAN_KEEP double GetValue_eDist() const { return m_dValue_eDist; }
    /// The balanced force over 1000, and the balanced moment over 100,000.
    UNDERSPAN_KEEP double GetValuePb() const { return m_dBalancedForce / 1000; }
    UNDERSPAN_KEEP double GetValueMb() const { return m_dBalancedMoment / 1000 / 100; }
    /// The eccentricity at balanced failure. Without a force it is infinite or NaN.
    UNDERSPAN_KEEP double GetValue_eb() const { return m_dBalancedMoment / m_dBalancedForce; }
    /// The bars of all four faces.
    UNDERSPAN_KEEP double GetAreaRebarUsed() const { return 2 * (m_dBarArea1 + m_dBarArea2); }

    double m_dValuePmin = 0;
    double m_dValueAeff = 0;
    double m_dVakueDeltaS = 0;
    double m_dValue_eDist = 0;
    double m_dBalancedForce = 0;
    double m_dBalancedMoment = 0;
    /// The bars of one face, and of a face next to it.
    double m_dBarArea1 = 0;
    double m_dBarArea2 = 0;
};

/// A slender column.
class UNDERSPAN_API CLongColumn {
public:
    CLongColumn() = default;
    UNDERSPAN_COPYABLE(CLongColumn);
    virtual ~CLongColumn() = default;

    /// The moment magnifier, and the eccentricity.
    UNDERSPAN_KEEP double GetDeltaS() const { return m_dDeltaS; }
    UNDERSPAN_KEEP double GetDistPyunSim() const { return m_dDistPyunSim; }

    double m_dDeltaS = 0;
    double m_dDistPyunSim = 0;
    std::int32_t m_nSpare = 0;
    std::array<double, 18> m_spareNumbers{};
};

class UNDERSPAN_API CWall {
public:
    UNDERSPAN_KEEP double GetValue_eDist() const { return m_dValue_eDist; }
    UNDERSPAN_KEEP double GetShearMinAv() const { return m_dShearMinAv; }
    UNDERSPAN_KEEP double GetShearVs() const { return m_dShearVs; }
    UNDERSPAN_KEEP double GetShearAvReq() const { return m_dShearAvReq; }
    UNDERSPAN_KEEP double GetShearAvUse() const { return m_dShearAvUse; }
    UNDERSPAN_KEEP double GetShearVsMax() const { return m_dShearVsMax; }
    UNDERSPAN_KEEP double GetShearsMax() const { return m_dShearsMax; }
    /// The eccentricity at balanced failure. Without a force it is infinite or NaN.
    UNDERSPAN_KEEP double GetValue_eb() const { return m_dBalancedMoment / m_dBalancedForce; }
    /// The shear strengths, of the wall and of its concrete, times the reduction factor.
    UNDERSPAN_KEEP double GetValuePiVn() const { return m_dFactor * m_dShearVn; }
    UNDERSPAN_KEEP double GetValuePiVc() const { return m_dFactor * m_dShearVc; }

    double m_dValue_eDist = 0;
    double m_dShearMinAv = 0;
    double m_dShearVs = 0;
    double m_dShearAvReq = 0;
    double m_dShearAvUse = 0;
    double m_dShearVsMax = 0;
    double m_dShearsMax = 0;
    double m_dFactor = 0;
    double m_dShearVc = 0;
    double m_dShearVn = 0;
    double m_dBalancedForce = 0;
    double m_dBalancedMoment = 0;
};

/// The strains across a section.
class UNDERSPAN_API CEpsillon {
public:
    CEpsillon() = default;
    UNDERSPAN_COPYABLE(CEpsillon);
    virtual ~CEpsillon() = default;

    /// To the second layer of bars, on the tension side and on the compression side.
    UNDERSPAN_KEEP double GetDistTss() const { return m_distances[0] + m_distances[2]; }
    UNDERSPAN_KEEP double GetDistCss() const { return m_distances[1] + m_distances[3]; }

    /// Tension and compression side in turn: to the first layer, then from there to the second.
    std::array<double, 4> m_distances{};
    std::array<double, 17> m_spareNumbers{};
};

/// The base of a host's drawing of an interaction diagram.
class UNDERSPAN_API CDrawPM {
public:
    CDrawPM() = default;
    UNDERSPAN_COPYABLE(CDrawPM);
    virtual ~CDrawPM() = default;

    std::array<std::int32_t, 2> m_spareWords{};
    std::array<double, 2> m_spareNumbers{};
};

/// The base of a host's drawing of a section.
class UNDERSPAN_API CDrawSection {
public:
    CDrawSection() = default;
    UNDERSPAN_COPYABLE(CDrawSection);
    virtual ~CDrawSection() = default;
};
