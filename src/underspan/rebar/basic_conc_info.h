/// The design basis of reinforced concrete.
#pragma once

#include "underspan/rebar/rebar_row.h"

namespace underspan {

/// The bar sizes, in the order of the rows of the design tables.
inline constexpr long kBarSizes[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
inline constexpr long kBarSizeCount = std::size(kBarSizes);

/// The columns of `CBasicConcInfo::m_dRebarInfo`.
enum BarProperty : long {
    kBarMass,             ///< kg/m
    kBarArea,             ///< cm²
    kBarNominalDiameter,  ///< mm
    kBarPerimeter,        ///< cm
    kBarBendRadius,       ///< mm
    kBarBendLength,       ///< A quarter circle of that radius, in mm.
    kBarPropertyCount
};

/// The types of lap splice: the columns of `CBasicConcInfo::m_dRebarJoint`.
enum LapType : long {
    kLapTension,
    kLapTensionRaised,  ///< × 1.3
    kLapTopTension,
    kLapTopTensionRaised,  ///< × 1.3
    kLapCompression,
    kLapCompressionTied,    ///< × 0.83
    kLapCompressionSpiral,  ///< × 0.75
    kLapTypeCount
};

/// The types of development length: the columns of `CBasicConcInfo::m_dRebarSettle`.
enum DevelopmentType : long {
    kDevelopBasicTension,
    kDevelopTension,
    kDevelopTopTension,
    kDevelopCompression,
    kDevelopCompressionSpiral,  ///< × 0.75
    kDevelopmentTypeCount
};

/// The indices of `CBasicConcInfo::m_dRebarFactor`.
enum ModificationFactor : long {
    kFactorTopBar,
    kFactorOtherBar,
    kFactorCoating0,
    kFactorCoating1,
    kFactorOtherCoating,
    kFactorLargeBar,  ///< D22 and larger.
    kFactorSmallBar,
    kFactorConcrete0,
    kFactorOtherConcrete,
    kFactorCount
};

/// The values of `CBasicConcInfo::m_nRoundJoint`. Any other leaves lengths as they are.
inline constexpr long kLapToTens = 1;
inline constexpr long kLapUpToTens = 2;

/// The coefficients of the development table and of the formulas.
inline constexpr double kTableCoefficient = 0.152;
inline constexpr double kFormulaCoefficient = 0.285;

}  // namespace underspan

/// Bar properties, lap-splice and development lengths, unit weights and rounding rules.
///
/// Strengths `fck` and `fy` are in kgf/cm², and lengths come back in millimetres. `beta` is the
/// coating index and `lambda` the concrete index, which choose modification factors. Nothing is
/// reported: a size, type or column outside the tables gives 0.
class UNDERSPAN_API CBasicConcInfo : public CObject {
public:
    /// Holds the default tables, for fck 240 and fy 3000.
    explicit CBasicConcInfo(BOOL bSI = TRUE);
    CBasicConcInfo(const CBasicConcInfo&) = default;
    /// Copies everything but the maximum bar length and the SI flag.
    CBasicConcInfo& operator=(const CBasicConcInfo& other);

    /// Version 4. The coefficients, the maximum bar length and the SI flag are not archived.
    void Serialize(CArchive& ar) override;

    /// The SI flag. With design code edition 1 it makes `SetDataDefaultUnitWeight` take the SI
    /// unit weights; setting it changes no table by itself.
    BOOL IsSI() const { return m_bSI; }
    void SetUnit(BOOL bSI) { m_bSI = bSI; }

    /// The length of the longest bar that is delivered, in millimetres.
    double GetLenghtRebarMax() const { return m_dLengthRebarMax; }
    void SetLenghtRebarMax(double length) { m_dLengthRebarMax = length; }

    /// A `BarProperty` of a size. Anything up to 10 counts as D10 and from 51 on as D51;
    /// a fractional diameter is truncated. Any other size, and a diameter of NaN, gives 0.
    double GetRebarInfo(long dia, long column) const;
    double GetRebarInfo(double dia, long column) const;
    double GetRebarInfo(int dia, long column) const { return GetRebarInfo(long{dia}, column); }

    /// The length of a `LapType` or `DevelopmentType`, rounded by `m_nRoundJoint`; `cover` and
    /// `spacing` are in centimetres. It comes from the formula when `m_bCalcByFormula` is set,
    /// cover and spacing are both finite and not 0, and `fck` is positive wherever the formula
    /// needs it. Otherwise it comes from the table, whatever the strengths passed.
    double GetValueJoint(double fck, double fy, double dia, long type, double cover, double spacing,
                         long beta, long lambda);
    double GetValueSettle(double fck, double fy, double dia, long type, double cover,
                          double spacing, long beta, long lambda);

    /// The formulas themselves, which need a positive `fck`, `cover` and `spacing` (centimetres).
    /// Both reset the two coefficients. An unknown size laps by the minimum of 300.
    double GetValueJointByCalc(double fck, double fy, long dia, long type, double cover,
                               double spacing, long beta, long lambda);
    double GetValueSettleByCalc(double fck, double fy, long dia, long type, double cover,
                                double spacing, long beta, long lambda);

    /// Gives `row` its lap length and its number of laps, 20 at most, or clears both when one
    /// delivered bar is long enough. Legs whose two lengths are equal become fixed legs.
    /// Here `cover` and `spacing` are in millimetres. NULL does nothing.
    void SetLengthRebar(double fck, double fy, CRebar* row, long type, double cover, double spacing,
                        long beta, long lambda);

    /// Rebuilds the development table, and resets the two coefficients.
    void SetDataDefaultRebarSettle(double fck, double fy);
    /// Rebuilds the lap table; its tension laps follow the current development table.
    void SetDataDefaultRebarJoint(double fck, double fy);
    /// Restores the modification factors.
    void SetDataDefaultRebarFactor();
    /// Restores the unit weights: those of design code 1 when it is chosen and the SI flag is set.
    void SetDataDefaultUnitWeight();
    /// Restores the bar properties.
    void SetDataDefaultRebarInfo();

    /// The coefficients of the development table and of the formulas.
    double m_dCoefTable = underspan::kTableCoefficient;
    double m_dCoefCalc = underspan::kFormulaCoefficient;
    double m_dLengthRebarMax = 8000;
    BOOL m_bSI = TRUE;
    long m_nDesignCode = 0;  ///< The edition of the design code.
    BOOL m_bCalcByFormula = TRUE;
    long m_nRoundJoint = underspan::kLapToTens;
    /// How `SetLengthRebar` rounds the length of a bar.
    long m_nRoundLength = underspan::kLengthToMillimetres;

    double m_dRebarInfo[underspan::kBarSizeCount][underspan::kBarPropertyCount] = {};
    double m_dRebarJoint[underspan::kBarSizeCount][underspan::kLapTypeCount] = {};
    double m_dRebarSettle[underspan::kBarSizeCount][underspan::kDevelopmentTypeCount] = {};
    double m_dRebarFactor[underspan::kFactorCount] = {};
    double m_dUnitWeight[13] = {};  ///< Of the materials, in kgf/m³.

private:
    /// The table look-ups.
    double GetValueJoint(double fck, double fy, long dia, long type) const;
    double GetValueSettle(double fck, double fy, long dia, long type) const;
};
