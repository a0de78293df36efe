// The archive layouts of the older pile record. Saved documents depend on them byte for byte.
#include "underspan/pile/pile_data.h"

using namespace underspan;

namespace {

constexpr long kCellVersion = 0;
constexpr long kCurrentVersion = 23;

/// The number of table entries that a version holds; its square is the number of cells.
constexpr long TableSizeOf(long version) { return version < 22 ? 25 : kPileTableSize; }

void ExchangeCells(CArchive& ar, OwnedRecords<CPileArrange>& pool, long count) {
    constexpr long kPoolSize = kPileTableSize * kPileTableSize;
    if (ar.IsLoading() && pool.GetSize() < kPoolSize) SetSizeTypedPtrArray(kPoolSize, pool);
    CPileArrange freeCell;
    for (long i = 0; i < count; ++i) (i < pool.GetSize() ? *pool[i] : freeCell).Serialize(ar);
}

void ExchangeDesignValues(const VersionedArchive& fields, CPileData& pile) {
    auto& allow = pile.m_dPhcAllow;
    auto& factor = pile.m_dFactor;
    fields.Since(6)(pile.m_dPileValue5);
    fields(pile.m_dPileValue6, pile.m_dPileValue7);
    fields.Since(1)(pile.m_nOption1, pile.m_nOption0);
    fields.Since(2)(pile.m_dPileEtc4);
    fields.Since(9)(pile.m_bDistEachPile);
    fields.Since(3)(pile.m_dPhcSection, pile.m_dPhcClass, allow[0], allow[1], allow[2], allow[3]);
    fields.Since(4)(allow[4], allow[5]);
    fields.Since(5)(pile.m_dPileEtc7, pile.m_dPileEtc8);
    fields.Since(17)(pile.m_dPileValue8);
    fields.Since(16)(pile.m_dPileEtc5);
    fields.Since(21)(pile.m_dPileEtc6);
    fields.Since(7)(factor[0], factor[1], factor[2], factor[3]);
    fields.Since(15)(factor[4], factor[5], factor[6], factor[7]);
    fields.Since(18)(pile.m_dDesign[0]);
    fields.Since(23)(pile.m_dDesign[1]);
    fields.Since(18)(pile.m_nDesign);
    fields.Since(19)(pile.m_dPileValue3, pile.m_dPileValue4);
}

/// Documents hold 0 for those of the first four factors that were never set.
void RepairUnsetFactors(CPileData& pile) {
    std::replace(pile.m_dFactor, pile.m_dFactor + 4, 0.0, 1.0);
}

void ExchangeCage(const VersionedArchive& fields, CPileData& pile) {
    const auto byTier = [&](double(&values)[kMaxTiers]) {
        fields.Since(9)(values[0]);
        fields.Since(14)(values[1], values[2]);
    };
    fields.Since(8)(pile.m_dHyuntaFck);
    fields.Since(20)(pile.m_dHyuntaFy);
    fields.Since(8)(pile.m_nOption2);
    byTier(pile.m_dHyuntaDiaMain);
    fields.Since(9)(pile.m_dHyuntaDiaHoop, pile.m_dHyuntaDiaCrossTie);
    byTier(pile.m_dHyuntaCover);
    byTier(pile.m_dHyuntaQtyMain);
    fields.Since(9)(pile.m_xyArrHyuntaZone);
    fields.Since(10)(pile.m_dHyuntaDiaCrossBar);
    fields.Since(11)(pile.m_dHyuntaDiaExtra);
    fields.Since(12)(pile.m_arrRebar, pile.m_dHyuntaCtcCrossTie);
}

}  // namespace

void CPileArrange::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCellVersion);
    fields(m_nValue, m_nIdxOrg, m_nIdxPile, m_dDist, m_dLength, m_dAngleOrg);
}

void CPileData::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    fields(m_nType, m_dPileEtc0, m_dPileEtc3, m_dPileEtc1);
    fields(m_dDia, m_dLength, m_dThick, m_dCorrosion, m_dPileEtc2);

    const long tableSize = TableSizeOf(fields.Version());
    if (fields.Version() >= 9) ExchangeCells(ar, m_arrPileArrange, tableSize * tableSize);
    for (long i = 0; i < tableSize; ++i) fields(m_dTableOrg[i], m_dTableSide[i]);

    ExchangeDesignValues(fields, *this);
    if (ar.IsLoading()) RepairUnsetFactors(*this);
    ExchangeCage(fields, *this);
    fields.Since(13)(m_dPileValue1, m_dPileValue2, m_dPileValueArr, m_nPileValue);
    fields.Since(14)(m_nHyuntaDan);
}

void CPileData::Serialize_CulvertTemporary(CArchive& ar) {
    if (ar.IsStoring()) return;
    VersionedArchive fields(ar, 0);
    fields(m_nPileValue, m_dDia, m_dLength, m_dThick, m_dCorrosion);
    fields(m_dPileEtc0, m_dPileEtc1, m_dPileEtc2, m_dPileEtc3, m_dPileEtc4);
    fields(m_dPileValue6, m_dPileValue2, m_dPileValue1, m_dPileValueArr);
}
