#include "underspan/pile/pile_data.h"

#include "underspan/pile/pile_rules.h"

using namespace underspan;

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
