/*
 * Lets the user pick a row of a size table and carries it over into a bearing. The catalogue is
 * refilled and the table read before the dialog opens, and TakeRow later reads that same table, so
 * the row number still fits it. The bearing is written only after OK.
 */
#include "underspan/bearing/shoe_box.h"
#include "underspan/bearing/shoe_dialog.h"
#include "underspan/bearing/shoe_jewon.h"
#include "underspan/platform/presenter.h"

using namespace underspan;

namespace {

void TakeRow(CShoeBox& bearing, const STRUCT_JEWON_INFO& entry, const CMatrixStr& table, long row) {
    const auto value = [&](long column, double margin = 0) {
        // A missing column gives 0 without the margin: a cell of 400 makes a pedestal of 500, but
        // column -1 makes 0, not 100.
        return column < 0 ? 0 : table.GetTextMatrixDouble(row, column) + margin;
    };
    const auto inTonf = [&](long column) { return value(column) / kKilonewtonsPerTonf; };

    bearing.m_dShoeW = value(entry.m_nColW);
    bearing.m_dShoeL = value(entry.m_nColL);
    bearing.m_dShoeH = value(entry.m_nColH);
    bearing.m_dPedestalW = value(entry.m_nColPedestalW, kPedestalMargin);
    bearing.m_dPedestalL = value(entry.m_nColPedestalL, kPedestalMargin);
    bearing.m_dVerLoad = inTonf(entry.m_nColLoad);
    bearing.m_dHorLoad1 = inTonf(entry.m_nColForceNormal);
    bearing.m_dHorLoad2 = inTonf(entry.m_nColForceSeismic);
    bearing.m_dKv = inTonf(entry.m_nColKv);
    bearing.m_dKh = inTonf(entry.m_nColKh);
    bearing.m_nJewonFlag = entry.m_nFlag;
    bearing.m_nTypeIndex = entry.m_nTypeIndex;
}

}  // namespace

int CShoeJewon::RefShoeJewon(CShoeBox* bearing, long position) {
    if (!bearing) return FALSE;
    SetJewonInfo(bearing->m_nDirection);
    const STRUCT_JEWON_INFO* entry = EntryAt(*this, position);
    // A direction outside 0 to 3 ends here too, since it leaves every entry without a table.
    if (!entry || !entry->m_bExist) {
        AfxMessageBox("현재 준비중인 교량받침 제원입니다."_kr, MB_ICONINFORMATION);
        return FALSE;
    }
    ReadShoeJewonData(&m_MatrixJewon, position);

    CDialogShoeJewon dialog;
    // The bearing keeps its load in tonf and the table has kN, so it is converted here and back in
    // TakeRow.
    dialog.InitJewonData(this, position, bearing->m_dVerLoad * kKilonewtonsPerTonf,
                         bearing->m_dShoeH);
    if (dialog.DoModal() != IDOK) return FALSE;
    TakeRow(*bearing, *entry, m_MatrixJewon, dialog.m_nSelectRow);
    return TRUE;
}
