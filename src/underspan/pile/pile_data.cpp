#include "underspan/pile/pile_data.h"

#include "underspan/pile/pile_rules.h"

using namespace underspan;

CPileData& CPileData::operator=(const CPileData& other) {
    if (this == &other) return *this;
    CObject::operator=(other);

    // The two design values stay with the target; their index `m_nDesign` is taken.
    double design[2];
    CopyArray(design, m_dDesign);
    CommonPileValues::operator=(other);
    CopyArray(m_dDesign, design);

    m_arrPileArrange = other.m_arrPileArrange;
    CopyArray(m_dTableOrg, other.m_dTableOrg);
    CopyArray(m_dTableSide, other.m_dTableSide);
    m_bDistEachPile = other.m_bDistEachPile;

    m_dHyuntaDiaHoop = other.m_dHyuntaDiaHoop;
    m_dHyuntaDiaCrossTie = other.m_dHyuntaDiaCrossTie;
    m_dHyuntaDiaCrossBar = other.m_dHyuntaDiaCrossBar;
    m_dHyuntaDiaExtra = other.m_dHyuntaDiaExtra;
    m_dHyuntaCtcCrossTie = other.m_dHyuntaCtcCrossTie;
    m_arrRebar = other.m_arrRebar;

    m_dPileEtc0 = other.m_dPileEtc0;
    m_dPileEtc1 = other.m_dPileEtc1;
    m_dPileEtc2 = other.m_dPileEtc2;
    m_dPileEtc3 = other.m_dPileEtc3;
    m_dPileEtc4 = other.m_dPileEtc4;
    m_dPileEtc5 = other.m_dPileEtc5;
    m_dPileEtc6 = other.m_dPileEtc6;
    m_dPileEtc7 = other.m_dPileEtc7;
    m_dPileEtc8 = other.m_dPileEtc8;
    m_nOption0 = other.m_nOption0;
    m_nOption1 = other.m_nOption1;
    m_nOption2 = other.m_nOption2;
    m_dPhcClass = other.m_dPhcClass;

    // Of the values that only this record holds, the target keeps all but these three.
    m_dPileValue5 = other.m_dPileValue5;
    m_dPileValue6 = other.m_dPileValue6;
    m_dPileValue7 = other.m_dPileValue7;
    return *this;
}

BOOL CPileData::operator==(const CPileData& other) const {
    return HaveSameMainBars(*this, other) && m_dHyuntaDiaHoop == other.m_dHyuntaDiaHoop &&
           m_dHyuntaDiaCrossTie == other.m_dHyuntaDiaCrossTie &&
           m_dHyuntaDiaExtra == other.m_dHyuntaDiaExtra;
}

BOOL CPileData::operator!=(const CPileData& other) const { return !(*this == other); }

long CPileData::GetPilesu(BOOL rows) const {
    const PileTable& table = rows ? m_dTableOrg : m_dTableSide;
    long filled = 0;
    while (filled < kPileTableSize && table[filled][kTableSpacing] > 0) ++filled;
    return filled;
}

CString CPileData::GetStringPileType() const {
    // This record is older than the seismic pile, which took the composite pile's number.
    if (m_nType == kSeismicPile) return PileTypeName(kCompositePile);
    return m_nType < kSeismicPile ? PileTypeName(m_nType) : CString();
}
