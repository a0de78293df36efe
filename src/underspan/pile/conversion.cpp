// Moving a foundation between the calculator and the older record.
#include "underspan/pile/cage.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_data.h"
#include "underspan/pile/pile_group.h"

using namespace underspan;

namespace {

/// Calls `visit(olderField, newerField)` for every value that the two records name differently.
void ForEachRenamedValue(auto& older, auto& newer, auto visit) {
    visit(older.m_dPileEtc0, newer.m_dPileEtc[0]);
    visit(older.m_dPileEtc1, newer.m_dPileEtc[1]);
    visit(older.m_dPileEtc2, newer.m_dPileEtc[2]);
    visit(older.m_dPileEtc3, newer.m_dPileEtc[3]);
    visit(older.m_dPileEtc4, newer.m_dPileEtc[4]);
    visit(older.m_dPileEtc5, newer.m_dPileEtc[5]);
    visit(older.m_dPileEtc6, newer.m_dPileEtc[6]);
    visit(older.m_dPileEtc7, newer.m_dPileEtc[7]);
    visit(older.m_dPileEtc8, newer.m_dPileEtc[8]);
    visit(older.m_nOption0, newer.m_nOption[0]);
    visit(older.m_nOption1, newer.m_nOption[1]);
    visit(older.m_nOption2, newer.m_nOption[2]);
    visit(older.m_dHyuntaDiaHoop, newer.m_dHyuntaSub[kSubHoopDia]);
    visit(older.m_dHyuntaDiaCrossTie, newer.m_dHyuntaSub[kSubTieDia]);
    visit(older.m_dHyuntaDiaCrossBar, newer.m_dHyuntaSub[kSubCrossBarDia]);
    visit(older.m_dHyuntaDiaExtra, newer.m_dHyuntaSub[kSubExtraDia]);
    visit(older.m_dHyuntaCtcCrossTie, newer.m_dHyuntaSub[kSubTieSpacing]);
}

/// Gives the rows their spacings, and no piles yet.
void TakeRows(CExPileData& group, const CPileData& older, bool reverse) {
    for (long row = 0; row < group.m_nQtyOrg; ++row) {
        // The first spacing is the edge distance, which stays in front.
        const long source = reverse && row > 0 ? group.m_nQtyOrg - row : row;
        group.m_arrOrgInfo[row]->m_dDist = older.m_dTableOrg[source][kTableSpacing];
        group.m_arrOrgInfo[row]->m_nQtyPile = 0;
    }
    DeleteAllTypedPtrArray(group.m_arrPileAttr);
}

/// Cells come from documents, so their indices are checked before any table is read.
bool IsCounted(const CPileArrange& cell, const CPileData& older, long rowCount) {
    return IsIndexBelow(cell.m_nIdxOrg, rowCount) &&
           IsIndexBelow(cell.m_nIdxPile, kPileTableSize) &&
           cell.m_nIdxPile + 1 <= older.m_dTableOrg[cell.m_nIdxOrg][kTableCount];
}

/// Adds a pile for each cell in use; each row then counts up to its highest pile.
void TakePiles(CExPileData& group, const CPileData& older) {
    std::pair<long, long> lastTaken(-1, -1);
    for (const CPileArrange* cell : older.m_arrPileArrange) {
        const std::pair place(cell->m_nIdxOrg, cell->m_nIdxPile);
        if (place == lastTaken || !IsCounted(*cell, older, group.m_nQtyOrg)) continue;
        lastTaken = place;

        const auto [row, index] = place;
        CPileAttr& pile = group.m_arrPileAttr.AddNew();
        pile.m_nIdxOrg = row;
        pile.m_nIdxPile = index;
        pile.m_dLength = cell->m_dLength;
        pile.m_dAngleOrg = cell->m_dAngleOrg;
        pile.m_dDist =
            older.m_bDistEachPile ? cell->m_dDist : older.m_dTableSide[index][kTableSpacing];
        group.m_arrOrgInfo[row]->m_nQtyPile = std::max(PileCountOf(group, row), index + 1);
    }
}

}  // namespace

void CExPileApp::CopyPileToExPile(const CPileData* older, BOOL reverse) {
    if (!older) return;
    CommonPileValues::operator=(*older);
    ForEachRenamedValue(*older, *this, [](auto from, auto& to) { to = from; });
    m_nPhcClass = WholeCount(older->m_dPhcClass);

    m_nQtyOrg = older->GetPilesu(TRUE);
    KeepOrgInfo();
    TakeRows(*this, *older, reverse);
    TakePiles(*this, *older);
    KeepPile();
    GetXyPlan();
    SetPileArray();
}

void CExPileApp::CopyExPileToPile(CPileData* older) const {
    if (!older) return;
    older->CommonPileValues::operator=(*this);
    ForEachRenamedValue(*older, *this, [](auto& to, auto from) { to = from; });
    older->m_dPhcClass = m_nPhcClass;
}
