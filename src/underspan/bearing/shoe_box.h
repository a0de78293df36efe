/// A bridge bearing ("shoe") with its pedestal. Lengths and diameters are in mm, forces in tonf.
#pragma once

#include "underspan/platform/archive.h"
#include "underspan/platform/object.h"

class CBasicConcInfo;

namespace underspan {

/// The fields of `CShoeBox` that describe the bearing and its loads. Those without a comment are
/// the host's: the library only copies and stores them.
struct BearingFields {
    long m_nIndex = -1;

    /// The plate's width and length.
    double m_dShoeW = 0;
    double m_dShoeL = 0;
    /// Two pairs of block sizes: see `IsShoeBlock`.
    double m_dBlockA1 = 0;
    double m_dBlockA2 = 0;
    double m_dBlockC = 0;
    double m_dBlockB1 = 0;
    double m_dBlockB2 = 0;
    double m_dShoeDim1 = 0;
    double m_dShoeDim2 = 0;
    /// The bearing's height.
    double m_dShoeH = 0;
    double m_dShoeDim3 = 0;
    double m_dShoeDim4 = 0;

    /// Not 0 in a valid record. Only the host sets it.
    double m_dValidValue = 0;
    /// The rated vertical load.
    double m_dVerLoad = 0;
    /// The horizontal forces in service and in an earthquake.
    double m_dHorLoad1 = 0;
    double m_dHorLoad2 = 0;
    /// The design loads: see `GetMaxLiveLoad`.
    double m_dDeadLoad = 0;
    double m_dLiveLoad[5] = {};
    double m_dLoadAuxA1 = 0;
    double m_dLoadAuxA2 = 0;
    double m_dLoadAuxB1 = 0;
    double m_dLoadAuxB2 = 0;
    double m_dTotalLoad = 0;

    double m_dShoeDim5 = 0;
    /// 0 fixed, 1 movable along the bridge axis, 2 across it, 3 in all directions; -1 not set.
    long m_nDirection = -1;
    /// The pedestal's length and width.
    double m_dPedestalL = 0;
    double m_dPedestalW = 0;
    double m_dPedestalAux = 0;
    /// The spring constants in shear and in compression, in tonf/m.
    double m_dKh = 0;
    double m_dKv = 0;

    /// The catalogue type, 0 to 75 (see `CShoeJewon::MatchShoeJewonCompanyAndRefType`), or -1.
    long m_nTypeIndex = -1;
    /// The flag of the catalogue entry: see `IsPotBearingShoe`.
    long m_nJewonFlag = -1;
    /// Copied, but never stored.
    double m_dWork = 0;
};

/// The fields of `CShoeBox` that describe the pedestal's bars, in directions 1 and 2.
/// A set holds "Count" + 1 bars, and one more for each "End" above 0. Elements 1 and 2 of a
/// "Layer" each stand for a further layer when above 0. "Aux" values are the host's.
struct PedestalBars {
    double m_dUpperCount1 = 0;
    double m_dUpperAux1A = 0;
    double m_dUpperAux1B = 0;
    double m_dUpperEnd1A = 0;
    double m_dUpperEnd1B = 0;
    double m_dUpperLayer[3] = {};
    double m_dLayerAux = 0;
    double m_dLowerLayer[3] = {};
    double m_dUpperCount2 = 0;
    double m_dUpperAux2 = 0;
    double m_dUpperEnd2A = 0;
    double m_dUpperEnd2B = 0;
    double m_dLowerCount1 = 0;
    double m_dLowerAux1A = 0;
    double m_dLowerAux1B = 0;
    double m_dLowerAux1C = 0;
    double m_dLowerAux1D = 0;
    double m_dLowerCount2 = 0;
    double m_dLowerAux2A = 0;
    double m_dLowerAux2B = 0;
    double m_dUpperDia2 = 0;
    double m_dUpperDia1 = 0;
    double m_dLowerDia2 = 0;
    double m_dLowerDia1 = 0;
};

}  // namespace underspan

class UNDERSPAN_API CShoeBox : public CObject,
                               public underspan::BearingFields,
                               public underspan::PedestalBars {
public:
    CShoeBox() = default;
    CShoeBox(const CShoeBox&) = default;
    /// Copies everything but `m_bFlag`.
    CShoeBox& operator=(const CShoeBox& source);

    /// Stores version 15, in 520 bytes. Fields that an older version lacks keep their values, but
    /// the pedestal becomes the plate + 100, and the type index moves to today's list.
    void Serialize(CArchive& ar) override;

    /// Gives every field its default.
    void Empty();
    /// The sizes of a pier's all-direction bearing: plate 500, pedestal 600, height 120.
    /// Loads, springs, bars and the catalogue type stay.
    void SetDataInitForPier();

    /// Copies the sizes, the movement kind, the springs and the catalogue type, but no load, not
    /// even the rated one. NULL changes nothing.
    void MakeSameJewon(const CShoeBox* source);
    /// Copies the pedestal's bars. NULL changes nothing.
    void MakeSameRebar(const CShoeBox* source);

    /// Whether `m_dValidValue` is not 0.
    BOOL IsValid() const { return m_dValidValue != 0; }
    /// TRUE without a positive spring constant, unless `m_nJewonFlag` is 1.
    BOOL IsPotBearingShoe() const;
    /// TRUE when neither pair of block sizes adds up to 0.
    BOOL IsShoeBlock() const;

    /// The rated load and the movement kind, as "300 tonf 고정단", or with `inSI` as
    /// "3000 kN 고정단". Empty for an unknown kind.
    CString GetStringDirection(long inSI) const;

    /// The largest of the five live loads and of the total load less the dead load.
    double GetMaxLiveLoad() const;

    /// The steel area in cm² of the upper bars in direction 1, or with `secondDirection` in
    /// direction 2: two sets. With `withLayers`, each further layer adds one set in direction 1
    /// and two in direction 2. An unknown diameter gives 0; NULL means the default bar table.
    double GetUpperUseAs(const CBasicConcInfo* code, int secondDirection, int withLayers) const;
    /// The same for the lower bars: one set, and one more for each further layer.
    double GetLowerUseAs(const CBasicConcInfo* code, int secondDirection) const;

    /// The host's. It belongs to the slot that holds the record, so assignment leaves it.
    BOOL m_bFlag = TRUE;
};

namespace underspan {

/// The catalogue's kN and kN/m to a bearing's tonf and tonf/m: by convention 10, not 9.80665.
inline constexpr double kKilonewtonsPerTonf = 10;
/// By how much a pedestal is larger than the plate that it carries.
inline constexpr double kPedestalMargin = 100;

}  // namespace underspan
