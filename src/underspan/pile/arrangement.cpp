// Keeping the list of rows and the list of piles in step.
#include <algorithm>
#include <vector>

#include "underspan/geometry/work_limits.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_group.h"

using namespace underspan;

namespace {

std::unique_ptr<CPileAttr> NewPile(long row, long index, double length) {
    auto pile = std::make_unique<CPileAttr>();
    pile->m_nIdxOrg = row;
    pile->m_nIdxPile = index;
    pile->m_dLength = length;
    return pile;
}

/// Removes, with their piles, the rows that `removed` marks, and moves the piles of later rows up,
/// as removing the rows one at a time from the last with `RemoveAtOrg` would, but in one pass
/// over the piles instead of one for each row.
void RemoveRows(CExPileData& group, const std::vector<bool>& removed) {
    const long rows = group.m_arrOrgInfo.GetSize();
    // How many removed rows stand before each row; piles beyond every row move up by all of them.
    std::vector<long> removedBefore(static_cast<std::size_t>(rows) + 1);
    for (long row = 0; row < rows; ++row) {
        removedBefore[row + 1] = removedBefore[row] + (removed[row] ? 1 : 0);
    }
    if (removedBefore[rows] == 0) return;

    const auto rowOf = [&](const CPileAttr& pile) { return std::min(pile.m_nIdxOrg, rows); };
    group.m_arrPileAttr.DeleteIf([&](const CPileAttr& pile) {
        return IsIndexBelow(pile.m_nIdxOrg, rows) && removed[pile.m_nIdxOrg];
    });
    for (CPileAttr* pile : group.m_arrPileAttr) {
        if (pile->m_nIdxOrg > 0) pile->m_nIdxOrg -= removedBefore[rowOf(*pile)];
    }
    long row = 0;
    group.m_arrOrgInfo.DeleteIf([&](const COrgInfo&) { return removed[row++]; });
    group.m_nQtyOrg = group.m_arrOrgInfo.GetSize();
}

/// A further pile for the row of `model`. The side and the side angle are not inherited.
std::unique_ptr<CPileAttr> NewPileLike(const CPileAttr& model, long index) {
    auto pile = NewPile(model.m_nIdxOrg, index, model.m_dLength);
    pile->m_dDist = model.m_dDist;
    pile->m_dAngleOrg = model.m_dAngleOrg;
    return pile;
}

/// A missing pile takes the length of the one before; only a row's last takes its other values.
void CreateMissingPiles(CExPileData& group) {
    const PileIndex piles(group);
    for (long row = 0; HasRow(group, row); ++row) {
        const long count = PileCountOf(group, row);
        const CPileAttr* before = nullptr;
        for (long index = 0; index < count; ++index) {
            if (const CPileAttr* pile = piles.Find(row, index)) {
                before = pile;
            } else if (before && index == count - 1) {
                AddOwned(group.m_arrPileAttr, NewPileLike(*before, index));
            } else {
                const double length = before ? before->m_dLength : group.m_dLength;
                before = &AddOwned(group.m_arrPileAttr, NewPile(row, index, length));
            }
        }
    }
}

/// Whether `rows` rows, with `piles` piles among them, lie past `kMaxPositions`. Counted as
/// doubles, so that no sum overflows.
bool IsPastLimit(double rows, double piles) {
    return rows > kMaxPositions || piles > kMaxPositions;
}

/// The piles that the first `rows` rows held count, as `CreateMissingPiles` makes them up.
double PilesCounted(const CExPileData& group, long rows) {
    double piles = 0;
    for (long row = 0; row < rows && HasRow(group, row); ++row) {
        piles += std::max(PileCountOf(group, row), 0L);
    }
    return piles;
}

/// A foundation past the limit holds no rows and no piles.
void ClearArrangement(CExPileData& group) {
    DeleteAllTypedPtrArray(group.m_arrPileAttr);
    DeleteAllTypedPtrArray(group.m_arrOrgInfo);
    group.m_nQtyOrg = 0;
}

void DeleteUncountedPiles(CExPileData& group) {
    group.m_arrPileAttr.DeleteIf([&](const CPileAttr& pile) {
        return !IsIndexBelow(pile.m_nIdxPile, PileCountOf(group, pile.m_nIdxOrg));
    });
}

}  // namespace

CPileAttr* CExPileApp::GetPileAttr(long row, long index) const {
    for (CPileAttr* pile : m_arrPileAttr) {
        if (pile->m_nIdxOrg == row && pile->m_nIdxPile == index) return pile;
    }
    return nullptr;
}

long CExPileApp::GetPileSu() const {
    double total = 0;
    for (long row = 0; row < RowsInUse(*this); ++row) total += PileCountOf(*this, row);
    return WholeCount(total);
}

BOOL CExPileApp::IsDiffPileLen() const {
    const PileIndex piles(*this);
    const CPileAttr* first = piles.Find(0, 0);
    const double length = first ? first->m_dLength : 0;
    for (long row = 0; HasRow(*this, row); ++row) {
        for (const CPileAttr* pile : piles.Row(row)) {
            if (pile->m_dLength != length) return TRUE;
        }
    }
    return FALSE;
}

void CExPileApp::KeepOrgInfo() {
    const long wanted = std::max(m_nQtyOrg, 0L);
    const long lastCount = PileCountOf(*this, m_arrOrgInfo.GetUpperBound());
    // Each added row counts as many piles as the last one held, or one where that has none.
    const double addedRows = std::max<double>(wanted - m_arrOrgInfo.GetSize(), 0);
    const double addedPiles = addedRows * (lastCount == 0 ? 1 : std::max(lastCount, 0L));
    if (IsPastLimit(wanted, PilesCounted(*this, wanted) + addedPiles)) {
        return ClearArrangement(*this);
    }
    for (long row = m_arrOrgInfo.GetSize(); row < wanted; ++row) {
        COrgInfo& added = m_arrOrgInfo.AddNew();
        added.m_dDist = row == 0 ? m_dEdgeOrgStt : GetCtc(TRUE);
        added.m_nQtyPile = lastCount;
        if (lastCount == 0) IncreasePileToSide(row, 1);
    }
    std::vector<bool> beyondWanted(m_arrOrgInfo.GetSize());
    for (long row = wanted; row < m_arrOrgInfo.GetSize(); ++row) beyondWanted[row] = true;
    RemoveRows(*this, beyondWanted);
    m_nQtyOrg = wanted;
}

void CExPileApp::KeepPile() {
    const long rows = m_arrOrgInfo.GetSize();
    if (IsPastLimit(rows, PilesCounted(*this, rows))) return ClearArrangement(*this);
    CreateMissingPiles(*this);
    DeleteUncountedPiles(*this);
    std::vector<bool> countsNone(m_arrOrgInfo.GetSize());
    for (long row = 0; row < m_arrOrgInfo.GetSize(); ++row) {
        countsNone[row] = PileCountOf(*this, row) <= 0;
    }
    RemoveRows(*this, countsNone);
    SetDataDefaultOrg();
}

void CExPileApp::ApplySameDist() {
    if (!m_bOrgIndividual || m_nQtyOrg < 2 || m_nQtyOrg > m_arrOrgInfo.GetSize()) return;
    if (m_nSameCount) {
        for (long row = 1; row < m_nQtyOrg; ++row) {
            m_arrOrgInfo[row]->m_nQtyPile = m_arrOrgInfo[0]->m_nQtyPile;
        }
        KeepPile();
    }

    const PileIndex piles(*this);
    for (const CPileAttr* model : piles.Row(0)) {
        for (long row = 1; row < m_nQtyOrg; ++row) {
            if (CPileAttr* pile = piles.Find(row, model->m_nIdxPile)) {
                pile->m_dDist = model->m_dDist;
                pile->m_dAngleOrg = model->m_dAngleOrg;
                pile->m_nSide = model->m_nSide;
            }
        }
    }
}

void CExPileApp::AddPileToSide(long row, long count) {
    if (!HasRow(*this, row) || count > kMaxPositions) return;
    const std::vector<CPileAttr*> held = PileIndex(*this, row, 0).Row(row);
    for (long i = 0; i < count; ++i) {
        AddOwned(m_arrPileAttr, held.empty()
                                    ? NewPile(row, i, m_dLength)
                                    : NewPileLike(*held.back(), held.back()->m_nIdxPile + 1 + i));
    }
}

BOOL CExPileApp::IncreasePileToSide(long row, long count) {
    if (!HasRow(*this, row)) return FALSE;
    AddPileToSide(row, count);
    m_arrOrgInfo[row]->m_nQtyPile += count;
    return TRUE;
}

void CExPileApp::InsertPileToSide(long row, long index) {
    const CPileAttr* model = GetPileAttr(row, index);
    if (!HasRow(*this, row) || !model) return;
    auto inserted = NewPileLike(*model, index);
    for (CPileAttr* pile : m_arrPileAttr) {
        if (pile->m_nIdxOrg == row && pile->m_nIdxPile >= index) ++pile->m_nIdxPile;
    }
    // The copy stands at the list position of its index, as far as the list reaches.
    m_arrPileAttr.InsertAt(std::min<long>(index, m_arrPileAttr.GetSize()), inserted.get());
    inserted.release();
    ++m_arrOrgInfo[row]->m_nQtyPile;
}

void CExPileApp::RemoveAtOrg(long row) {
    if (!HasRow(*this, row)) return;
    delete m_arrOrgInfo[row];
    m_arrOrgInfo.RemoveAt(row);
    m_nQtyOrg = m_arrOrgInfo.GetSize();

    m_arrPileAttr.DeleteIf([&](const CPileAttr& pile) { return pile.m_nIdxOrg == row; });
    // Piles beyond their row's count move too, or they would turn up in the next row.
    for (CPileAttr* pile : m_arrPileAttr) {
        if (pile->m_nIdxOrg > row) --pile->m_nIdxOrg;
    }
}
