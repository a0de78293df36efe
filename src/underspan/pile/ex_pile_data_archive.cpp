// The archive layout of a pile foundation. Saved documents depend on it byte for byte.
#include "underspan/pile/ex_pile_data.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 16;

void ExchangePile(const VersionedArchive& fields, CExPileData& pile) {
    auto& etc = pile.m_dPileEtc;
    fields(pile.m_bApplyPile, pile.m_nType);
    fields.Since(11)(pile.m_nSubOption, pile.m_nSubKind);
    fields(pile.m_dDia, pile.m_dLength, pile.m_dThick, pile.m_dCorrosion);
    fields(etc[0], etc[1], etc[2], etc[3], etc[4], etc[5]);
    fields.Since(6)(etc[6]);
    fields(etc[7], etc[8]);
    fields.Since(4)(etc[9], pile.m_dPileExtra);
    fields.Since(14)(pile.m_nSpcOption, pile.m_dSpc);
    fields.Since(10)(pile.m_dExtra);
    fields.Since(13)(pile.m_nExtra);
    fields(pile.m_dPhcSection, pile.m_nPhcClass, pile.m_dPhcAllow);
    fields.Since(12)(pile.m_nEHPType);
    fields.Since(15)(pile.m_nEHPThick);
    fields.Since(12)(pile.m_dEHPFck, pile.m_dEHPEc);
    fields(pile.m_nOption);
    fields.Since(1)(pile.m_dDesign[0]);
    fields.Since(9)(pile.m_dDesign[1]);
    fields.Since(1)(pile.m_nDesign);
    fields(pile.m_dFactor);
}

void ExchangeArrangement(const VersionedArchive& fields, CExPileData& pile) {
    fields.Since(8)(pile.m_dSideSplit);
    fields.Since(7)(pile.m_dAngle);
    fields(pile.m_bOrgFromLeft, pile.m_nOrgPosType, pile.m_bOrgIndividual);
    fields.Since(2)(pile.m_nSameCount);
    fields(pile.m_bUserDist);
    fields(pile.m_dEdgeOrgStt, pile.m_dEdgeOrgEnd, pile.m_dEdgePileStt, pile.m_dEdgePileEnd);
    fields(pile.m_arrOrgInfo);
    pile.m_nQtyOrg = pile.m_arrOrgInfo.GetSize();
    fields(pile.m_arrPileAttr);
}

void ExchangeCage(const VersionedArchive& fields, CExPileData& pile) {
    fields(pile.m_dHyuntaFck);
    fields.Since(5)(pile.m_dHyuntaFy);
    fields(pile.m_nHyuntaDan);
    for (long tier = 0; tier < kMaxTiers; ++tier) {
        fields(pile.m_dHyuntaDiaMain[tier], pile.m_dHyuntaCover[tier], pile.m_dHyuntaQtyMain[tier]);
    }
    fields(pile.m_dHyuntaSub, pile.m_xyArrHyuntaZone, pile.m_arrRebar);
    fields.Since(3)(*pile.m_pRebar);
}

void UpgradeFrom(long version, CExPileData& pile) {
    // Version 15 put a new seismic size between the first two.
    if (version < 15 && (pile.m_nEHPType == 1 || pile.m_nEHPType == 2)) ++pile.m_nEHPType;

    // Version 16 gave the composite pile design values of its own.
    if (version < 16 && pile.m_nType == kCompositePile) {
        pile.m_nSubKind = 3;
        pile.m_dPhcAllow[1] = 266.6;
        pile.m_dPhcAllow[3] = -30;
        pile.m_dDesign[0] = 0.025;
    }
}

}  // namespace

void CExPileData::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    ExchangePile(fields, *this);
    ExchangeArrangement(fields, *this);
    ExchangeCage(fields, *this);
    UpgradeFrom(m_nVersion, *this);
}
