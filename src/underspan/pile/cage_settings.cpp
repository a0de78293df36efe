/*
 * Loads and stores a cage's settings and bars through one routine, so the order of its calls is
 * the stored layout. Version checks decide which values an archive holds. A changed field or order
 * therefore needs a new version and its own condition, or stored cages are misread.
 */
#include "underspan/pile/cage_settings.h"

#include "underspan/pile/cage.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 3;

/// The tables are archived column by column.
template <class Table>
void ExchangeColumns(CArchive& ar, Table& table, std::size_t firstRow) {
    for (std::size_t column = 0; column < std::size(table[0]); ++column) {
        for (std::size_t row = firstRow; row < std::size(table); ++row) {
            Exchange(ar, table[row][column]);
        }
    }
}

void LoadEmptyObjectArray(CArchive& ar, OwnedRecords<CRebar>& bars) {
    if (ar.ReadCount() != 0) {
        throw CArchiveException("the bars of a cage stored before version 3 cannot be read");
    }
    DeleteAllTypedPtrArray(bars);
}

}  // namespace

void CExPileDataRebar::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    fields(m_dFck, m_dFy, m_nQtyTier);
    fields.Since(1)(m_nQtyZone, m_dZoneTop);

    // Older versions hold one number that has no place any more, and no tier diameters.
    const bool hasTierDiameters = fields.Version() >= 2;
    double obsolete = 0;
    fields.When(!hasTierDiameters)(obsolete);
    // Before version 2 the columns start at the covers, so the tier diameters are not read and
    // keep the values the object had.
    ExchangeColumns(ar, m_dMainTier, hasTierDiameters ? kTierBarDia : kTierCover);
    ExchangeColumns(ar, m_dHoop, kHoopBarDia);
    fields(m_dCrossTie);

    if (fields.Version() >= 3) {
        SerializeTypedPtrArray(ar, m_arrRebar);
    } else {
        LoadEmptyObjectArray(ar, m_arrRebar);
    }
}
