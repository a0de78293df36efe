/*
 * Fills the catalogue's slots for one movement kind and copies size tables into text matrices.
 * SetJewonInfo comes first: it clears the slots, then FillEntries describes one product per slot.
 * ReadShoeJewonData and DoubleToMatrix take the name, rows and columns from a slot, so their
 * result belongs to the kind that was filled last.
 */
#include "underspan/bearing/shoe_jewon.h"

#include "underspan/bearing_catalogue/catalogue_types.h"
#include "underspan/bearing_catalogue/size_tables.h"

using namespace underspan;

namespace {

// Moving a new entry over the old one also empties the header and width arrays, which AddHeader
// only appends to.
void Reset(STRUCT_JEWON_INFO& entry) {
    STRUCT_JEWON_INFO fresh;
    fresh.m_nCols = entry.m_nCols;
    fresh.m_sBitmap = entry.m_sBitmap;
    entry = std::move(fresh);
}

void MapColumns(STRUCT_JEWON_INFO& entry, const ColumnMap& map) {
    entry.m_nColW = map.plate.width;
    entry.m_nColL = map.plate.length;
    entry.m_nColH = map.height;
    entry.m_nColLoad = map.load;
    entry.m_nColSize = map.sizeCode;
    entry.m_nColPedestalL = map.plate.pedestalLength;
    entry.m_nColPedestalW = map.plate.pedestalWidth;
    // No table gets such a column. Left at its default of 0, the field would point to the first
    // column.
    entry.m_nColSizeM = kNoColumn;
    entry.m_nColForceNormal = map.normalForce;
    entry.m_nColForceSeismic = map.seismicForce;
    entry.m_nColKv = map.kv;
    entry.m_nColKh = map.kh;
}

// Row r, column c of the header ends up at index r × m_nCols + c: with 20 columns, row 1, column 3
// is at 23.
void AddHeader(STRUCT_JEWON_INFO& entry, const TableLayout& layout) {
    entry.m_nCols = static_cast<long>(layout.columns.size());
    entry.m_nHeaderRows = layout.headerRows;
    for (int row = 0; row < layout.headerRows; ++row) {
        for (const TableColumn& column : layout.columns) {
            entry.m_sArrHeader.Add(FromUtf8(column.Heading(row)));
        }
    }
    for (const TableColumn& column : layout.columns) {
        entry.m_sArrWidth.Add(Formatted("%d", column.width));
    }
}

void Describe(STRUCT_JEWON_INFO& entry, const CatalogueType& type, Movement movement) {
    const bool hasTable = type.layout != nullptr;
    entry.m_bExist = hasTable;
    entry.m_sName = FromUtf8(type.names[movement]);
    entry.m_sCaption = type.Caption(movement);
    entry.m_nFlag = type.flag;
    // Looked up by name, not computed from the position: the one-direction pot bearing has the
    // same name along and across the axis, so both kinds get index 1.
    entry.m_nTypeIndex = TypeIndexOf(entry.m_sName);
    if (!hasTable) return;

    const TableLayout layout = type.layout(movement);
    MapColumns(entry, layout.map);
    AddHeader(entry, layout);
    entry.m_nRows = type.rows[movement];
    entry.m_sBitmap = FromUtf8(type.pictures[movement]);
}

/// Describes every product, from the slot `first` on and as far as the slots reach.
void FillEntries(CShoeJewon& catalogue, Movement movement, long first) {
    // A reference, so the member is also right after the early return: from slot 90 on, ten
    // products fit and the count ends at 100.
    long& count = catalogue.m_nJewonCount;
    count = first;
    for (const CatalogueType& type : CatalogueTypes()) {
        if (!EntryAt(catalogue, count)) return;
        Describe(catalogue.m_JewonInfo[count], type, movement);
        ++count;
    }
}

}  // namespace

void CShoeJewon::SetJewonInfo(long movement) {
    std::ranges::for_each(m_JewonInfo, Reset);
    // Must precede the switch, because SetJewonInfoFixed starts at this count.
    m_nJewonCount = 0;
    switch (movement) {
        case kFixedBearing: return SetJewonInfoFixed();
        case kAlongAxis: return SetJewonInfoOnDir1();
        case kAcrossAxis: return SetJewonInfoOnDir2();
        case kAllDirections: return SetJewonInfoTwoDir();
    }
}

void CShoeJewon::SetJewonInfoFixed() { FillEntries(*this, kFixedBearing, m_nJewonCount); }

void CShoeJewon::SetJewonInfoOnDir1() { FillEntries(*this, kAlongAxis, 0); }

void CShoeJewon::SetJewonInfoOnDir2() { FillEntries(*this, kAcrossAxis, 0); }

void CShoeJewon::SetJewonInfoTwoDir() { FillEntries(*this, kAllDirections, 0); }

// Not an exact round trip where names repeat: index 2 gives a name that leads back to index 1.
void CShoeJewon::MatchShoeJewonCompanyAndRefType(long& index, CString& name) const {
    if (name.IsEmpty()) {
        name = TypeName(index);
    } else if (const long found = TypeIndexOf(name); found >= 0 || index >= 0) {
        index = found;
    }
}

void CShoeJewon::ReadShoeJewonData(CMatrixStr* matrix, long position) const {
    const STRUCT_JEWON_INFO* entry = EntryAt(*this, position);
    // EntryAt also returns slots that were never filled, so m_bExist has to be tested too.
    if (!matrix || !entry || !entry->m_bExist || m_nJewonCount < 1) return;

    matrix->Resize(entry->m_nRows, entry->m_nCols);
    const SizeTable table = SizeTableFor(entry->m_sName);
    // A longer table passes as well. Its rows are taken from the start and the surplus at the end
    // is left out.
    if (std::ssize(table) >= entry->m_nRows * entry->m_nCols) {
        DoubleToMatrix(matrix, table.data(), position);
    }
}

void CShoeJewon::DoubleToMatrix(CMatrixStr* matrix, const double* values, long position) const {
    constexpr long kWholeNumberColumns = 2;
    const STRUCT_JEWON_INFO* entry = EntryAt(*this, position);
    if (!matrix || !values || !entry) return;

    for (long row = 0; row < entry->m_nRows; ++row) {
        for (long column = 0; column < entry->m_nCols; ++column) {
            // The pointer runs on across row ends: with 5 columns, row 2, column 3 takes
            // values[13].
            matrix->SetTextMatrix(row, column, *values++, column < kWholeNumberColumns ? 0 : -1);
        }
    }
}
