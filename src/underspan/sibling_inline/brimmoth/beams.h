/// The results of checking beams and corbels. The host makes the checks and fills the fields, in
/// its own units.
#pragma once

#include "underspan/sibling_inline/exported.h"

/// A corbel.
class UNDERSPAN_API CCobel {
public:
    // The getters of this class return the fields as stored. None of them computes or checks
    // anything.
    UNDERSPAN_KEEP double GetValueMu() const { return m_dValueMu; }
    UNDERSPAN_KEEP double GetValueAsMin() const { return m_dValueAsMin; }
    UNDERSPAN_KEEP double GetValueAsReq() const { return m_dValueAsReq; }
    UNDERSPAN_KEEP double GetValueAhReq() const { return m_dValueAhReq; }
    UNDERSPAN_KEEP double GetValueAsUse() const { return m_dValueAsUse; }
    UNDERSPAN_KEEP double GetValueAhUse() const { return m_dValueAhUse; }

    // Each field starts at 0, so a result that was not filled in looks the same as a computed 0.
    double m_dValueMu = 0;
    double m_dValueAsMin = 0;
    double m_dValueAsReq = 0;
    double m_dValueAhReq = 0;
    double m_dValueAsUse = 0;
    double m_dValueAhUse = 0;
};

/// A beam with tension bars only.
class UNDERSPAN_API CSingleBeam {
public:
    UNDERSPAN_KEEP double GetMinRebarRate() const { return m_dMinRebarRate; }
    // The three shear values are independent fields: `GetShearVn` does not add up the other two,
    // so the host must fill each one.
    UNDERSPAN_KEEP double GetShearVs() const { return m_dShearVs; }
    UNDERSPAN_KEEP double GetShearVc() const { return m_dShearVc; }
    UNDERSPAN_KEEP double GetShearVn() const { return m_dShearVn; }
    UNDERSPAN_KEEP double GetRebarAreaReq() const { return m_dRebarAreaReq; }
    UNDERSPAN_KEEP double GetRebarAreaUse() const { return m_dRebarAreaUse; }
    UNDERSPAN_KEEP double GetMomentMn() const { return m_dMomentMn; }
    UNDERSPAN_KEEP double GetMaxRebarRate() const { return m_dMaxRebarRate; }
    UNDERSPAN_KEEP double GetEquRebarRate() const { return m_dEquRebarRate; }
    UNDERSPAN_KEEP double GetUseRebarRate() const { return m_dUseRebarRate; }
    UNDERSPAN_KEEP double GetShearMinAv() const { return m_dShearMinAv; }
    UNDERSPAN_KEEP double GetShearAvReq() const { return m_dShearAvReq; }
    UNDERSPAN_KEEP double GetShearAvUse() const { return m_dShearAvUse; }
    UNDERSPAN_KEEP double GetShearVsMax() const { return m_dShearVsMax; }
    UNDERSPAN_KEEP double GetShearsMax() const { return m_dShearsMax; }
    UNDERSPAN_KEEP double GetPiFApply() const { return m_dPiFApply; }
    // Starts as FALSE, so a beam whose crack check was not filled in reads as not passing.
    UNDERSPAN_KEEP BOOL IsOkCrack() const { return m_bOkCrack; }

    double m_dMinRebarRate = 0;
    double m_dShearVs = 0;
    double m_dShearVc = 0;
    double m_dShearVn = 0;
    double m_dRebarAreaReq = 0;
    double m_dRebarAreaUse = 0;
    double m_dMomentMn = 0;
    double m_dMaxRebarRate = 0;
    double m_dEquRebarRate = 0;
    double m_dUseRebarRate = 0;
    double m_dShearMinAv = 0;
    double m_dShearAvReq = 0;
    double m_dShearAvUse = 0;
    double m_dShearVsMax = 0;
    double m_dShearsMax = 0;
    double m_dPiFApply = 0;
    BOOL m_bOkCrack = FALSE;
};

/// A beam with compression bars too.
class UNDERSPAN_API CDoubleBeam {
public:
    // Read from this object's own field; the getter of the same name in `CSingleBeam` shares
    // nothing with it.
    UNDERSPAN_KEEP double GetMaxRebarRate() const { return m_dMaxRebarRate; }

    double m_dMaxRebarRate = 0;
};

// Holds a single result, which the getter returns unchanged.
class UNDERSPAN_API CDeepBeam {
public:
    UNDERSPAN_KEEP double GetShearVn() const { return m_dShearVn; }

    double m_dShearVn = 0;
};

/// Chooses how a `CRectBeam` reports its crack check.
struct CCrackOption {
    // Makes `GetWa` and `GetW` return the spacings, unless `m_bForceWidth` is set too.
    BOOL m_bBySpacing = FALSE;
    // Wins over `m_bBySpacing`. Set alone it changes nothing, because widths are what a beam
    // reports by default.
    BOOL m_bForceWidth = FALSE;
};

/// A rectangular beam.
class UNDERSPAN_API CRectBeam {
public:
    UNDERSPAN_KEEP double GetMaxRebarRate() const { return m_dMaxRebarRate; }
    UNDERSPAN_KEEP double GetMinRebarRate() const { return m_dMinRebarRate; }
    UNDERSPAN_KEEP double GetEquRebarRate() const { return m_dEquRebarRate; }
    UNDERSPAN_KEEP double GetUseRebarRate() const { return m_dUseRebarRate; }
    /// The allowed and the actual bar spacing.
    UNDERSPAN_KEEP double GetSa() const { return m_dSa; }
    // Returns the spacing whatever the option says, as `GetSa` does.
    UNDERSPAN_KEEP double GetS() const { return m_dS; }
    /// The allowed and the actual crack width, or the spacings when the option asks for only those.
    UNDERSPAN_KEEP double GetWa() const { return ReportsSpacing() ? m_dSa : m_dWa; }
    // Uses the same test as `GetWa`, so the two values are of one kind and can be compared. With
    // an actual spacing of 150 and a width of 0.2, it returns 150 when spacings are reported and
    // 0.2 otherwise.
    UNDERSPAN_KEEP double GetW() const { return ReportsSpacing() ? m_dS : m_dW; }

    double m_dMaxRebarRate = 0;
    double m_dMinRebarRate = 0;
    double m_dEquRebarRate = 0;
    double m_dUseRebarRate = 0;
    // Fill both the spacings and the widths if the option may change: the getters pick a pair at
    // each call and convert nothing.
    double m_dSa = 0;
    double m_dS = 0;
    double m_dWa = 0;
    double m_dW = 0;
    /// Not owned; may be NULL.
    const CCrackOption* m_pOption = nullptr;

private:
    // Without an option the widths are reported. The pointer is followed at each call of `GetWa`
    // or `GetW`, so the option must outlive its use here, and a change to it shows at the next
    // call.
    bool ReportsSpacing() const {
        return m_pOption && m_pOption->m_bBySpacing && !m_pOption->m_bForceWidth;
    }
};
