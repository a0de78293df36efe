/*
 * Reads or writes one bearing record through a single list of field groups, so the order of the
 * statements is the stored layout, and moving one would misread existing records. Since marks
 * groups that came with a later version; what an older record lacks or numbers differently is
 * converted in place.
 */
#include "underspan/bearing/shoe_box.h"
#include "underspan/platform/archive_fields.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 15;

/// Versions 10 and 15 each put new products into the type list, four indices to a product.
long TodaysTypeIndex(long stored, long version) {
    if (stored < 0) return stored;
    // Both shifts can apply: a stored 5 from version 9 becomes 5 + 4 + 8 = 17, from version 12 it
    // becomes 13.
    double index = stored;
    if (version < 10) index += stored >= 8 ? 8 : stored >= 4 ? 4 : 0;
    if (version < 15) index += 8;
    return TruncateToCount(index);
}

}  // namespace

void CShoeBox::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    const long version = fields.Version();
    // Holds a place in the layout: written as 0, and dropped when read.
    double reserved = 0;

    fields.Since(6)(m_nIndex, m_bFlag);
    fields(m_dShoeW, m_dShoeL, reserved, m_dBlockA1, m_dBlockA2, m_dBlockC, m_dBlockB1);
    fields.Since(5)(m_dBlockB2);
    fields(m_dShoeDim1, m_dShoeDim2, m_dShoeH, m_dShoeDim3, m_dShoeDim4);

    fields(m_dValidValue, m_dVerLoad);
    fields.Since(2)(m_dHorLoad1, m_dHorLoad2);
    fields(m_dDeadLoad, m_dLiveLoad[0], m_dLiveLoad[1], m_dLiveLoad[2]);
    fields.Since(11)(m_dLiveLoad[3]);
    fields.Since(12)(m_dLiveLoad[4]);
    // Version 12 has a value in this place, but the second live load replaces it.
    if (version == 12) m_dLiveLoad[4] = m_dLiveLoad[1];
    fields.Since(2)(m_dLoadAuxA1, m_dLoadAuxA2);
    fields.Since(14)(m_dLoadAuxB1, m_dLoadAuxB2);
    fields.Since(4)(m_dTotalLoad);
    fields(m_nDirection, m_dShoeDim5);

    fields(m_dUpperCount1, m_dUpperAux1A, m_dUpperAux1B, m_dUpperEnd1A, m_dUpperEnd1B);
    fields(m_dUpperLayer[0]);
    fields.Since(2)(m_dUpperLayer[1], m_dUpperLayer[2]);
    fields(m_dLayerAux, m_dLowerLayer);
    fields(m_dUpperCount2, m_dUpperAux2, m_dUpperEnd2A, m_dUpperEnd2B);
    fields(m_dLowerCount1, m_dLowerAux1A, m_dLowerAux1B, m_dLowerAux1C);
    fields.Since(3)(m_dLowerAux1D);
    fields(m_dLowerCount2, m_dLowerAux2A, m_dLowerAux2B);
    fields(m_dUpperDia2, m_dUpperDia1, m_dLowerDia2, m_dLowerDia1);

    if (version >= 1) {
        fields(m_nTypeIndex);
        m_nTypeIndex = TodaysTypeIndex(m_nTypeIndex, version);
    }
    fields.Since(9)(m_nJewonFlag);
    if (version >= 7) {
        fields(m_dPedestalW, m_dPedestalL, m_dPedestalAux);
    } else {
        // Needs the plate sizes read above: a plate 500 wide gets a pedestal 600 wide.
        m_dPedestalW = m_dShoeW + kPedestalMargin;
        m_dPedestalL = m_dShoeL + kPedestalMargin;
    }
    fields.Since(8)(m_dKh, m_dKv);
}
