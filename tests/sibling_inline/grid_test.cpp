/*
 * Checks the grid control, its text matrix and the picture loader by setting values and reading
 * them back through the getters a host would call. The grid tests fill a small grid with cell
 * data, merges and counts, then look at the cells that were touched and at some that must stay as
 * they were. Positions outside are refused by the grid with FALSE or zero, whereas the matrix
 * throws. One test derives a host from the grid to see which calls arrive at virtual functions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/printers.h"
#include "underspan/sibling_inline/sibling_inline.h"

using namespace underspan;

namespace {

TEST(Grid, ReadsBackWhatADialogPutsIn) {
    CGridCtrl grid;
    EXPECT_EQ(grid.GetFocusCell().row, -1);
    grid.SetRows(4, TRUE);
    grid.SetCols(3, TRUE);
    grid.SetFixedRowCount(2);
    grid.SetRowHeightAll(33);
    grid.SetColumnWidthAll(44);
    grid.SetTextBkColor(0x111111);
    grid.SetFixedBkColor(0x222222);
    // Colour 0 must count as a colour that was set: it reads back as 0 below and does not fall
    // back to 0x111111.
    grid.SetItemBkColour(3, 1, 0);
    grid.SetItemTextOnly(0, 2, "head");
    grid.SetTextMatrix(3, 2, "12.5 kN", DT_CENTER, 0);
    grid.SetFocusCell(3, 0, TRUE);

    EXPECT_EQ(grid.GetRowHeight(3), 33);
    EXPECT_EQ(grid.GetColumnWidth(2), 44);
    // Rows 0 and 1 are fixed, so row 1 shows the fixed colour and row 2 is the first to show the
    // text colour.
    EXPECT_EQ(grid.GetItemBkColour(1, 1), 0x222222u);
    EXPECT_EQ(grid.GetItemBkColour(2, 1), 0x111111u);
    EXPECT_EQ(grid.GetItemBkColour(3, 1), 0u);
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "head");
    // Numbers are read from the front of the text: "head" has none and gives 0, "12.5 kN" gives
    // 12.5, and the integer getter drops the fraction to give 12.
    EXPECT_EQ(grid.GetTextMatrixDouble(0, 2), 0);
    EXPECT_EQ(grid.GetTextMatrixDouble(3, 2), 12.5);
    EXPECT_EQ(grid.GetTextMatrixInt(3, 2), 12);
    EXPECT_EQ(grid.GetItemFormat(3, 2), DT_CENTER);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 0));
}

TEST(Grid, OverlappingMergesBecomeOneBlock) {
    CGridCtrl grid(4, 4);
    for (const int column : {0, 1, 3}) grid.SetMergeRow(0, 1, column, TRUE);
    grid.SetMergeCol(0, 0, 1, TRUE);
    // Column 4 is past the last column, 3, and the next range runs backwards from 3 to 2. Neither
    // may leave a merge behind.
    EXPECT_FALSE(grid.SetMergeCol(2, 2, 4, TRUE));
    EXPECT_FALSE(grid.SetMergeRow(3, 2, 0, TRUE));
    // The merge along row 0 overlaps the blocks in columns 0 and 1, so the three become (0, 0) to
    // (1, 1). The joined block comes after the untouched one in column 3, and this comparison
    // depends on that order.
    EXPECT_EQ(grid.GetMerges(), (std::vector<CCellRange>{{{0, 3}, {1, 3}}, {{0, 0}, {1, 1}}}));
    EXPECT_EQ(grid.GetCellMergeHead(CCellID(1, 3)), CCellID(0, 3));
    EXPECT_EQ(grid.GetCellMergeTail(CCellID(0, 1)), CCellID(1, 1));
    // A cell that belongs to no merge is its own head.
    EXPECT_EQ(grid.GetCellMergeHead(CCellID(1, 2)), CCellID(1, 2));
}

TEST(Grid, ShrinkingDropsWhatLayOutside) {
    CGridCtrl grid(3, 3, 3, 1);
    grid.SetItemText(0, 0, "kept");
    grid.SetItemText(2, 0, "dropped");
    // This merge covers rows 1 and 2, so cutting the grid to two rows must remove it whole, not
    // trim it to row 1.
    grid.SetMergeRow(1, 2, 1);
    grid.SetFocusCell(2, 2);
    grid.m_selectedCells = {{0, 0}, {2, 0}};
    EXPECT_FALSE(grid.SetRowCount(-1));
    grid.SetRowCount(2);
    // Growing again proves that the cut data is gone and not merely hidden: cell (2, 0) comes back
    // empty, and the fixed rows, lowered from 3 to 2, stay at 2.
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "kept");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "");
    EXPECT_EQ(grid.GetFixedRows(), 2);
    EXPECT_TRUE(grid.GetMerges().empty());
    EXPECT_EQ(grid.GetFocusCell().row, -1);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    grid.EnableSelection(TRUE);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST(Grid, CellMembersShareTwoWords) {
    CGridCtrl grid(1, 2);
    grid.SetCellLParam(0, 1, 0xFFFFFFFF);
    // The 32 set bits read back as -1, while IsCheck reduces the same word to 1.
    EXPECT_EQ(grid.GetCellLParam(0, 1), -1);
    EXPECT_EQ(grid.IsCheck(0, 1), 1);
    // The state 5 is stored as 1, replacing the -1 in the shared word; 6 and 7 go to the cell's
    // pair of check values.
    grid.SetCheck(0, 1, 5, 6, 7);
    EXPECT_EQ(grid.GetCellLParam(0, 1), 1);
    EXPECT_EQ(grid.GetCell(0, 1)->m_checkValues, (std::array{6L, 7L}));

    grid.SetProcess(0, 1, 30, 40);
    EXPECT_EQ(grid.GetUserImage(0, 1), 30);
    // The 40 has overwritten the check state, so the steps of this test depend on their order.
    EXPECT_EQ(grid.GetCellLParam(0, 1), 40);
    EXPECT_EQ(grid.GetCell(0, 1)->m_nType, 11);
    CUserDialog dialog;
    grid.SetUserComboDialog(0, 1, &dialog);
    EXPECT_EQ(grid.GetCell(0, 1)->m_pUserDialog, &dialog);
    EXPECT_EQ(grid.GetCell(0, 1)->m_nType, 14);

    grid.SetItemState(0, 1, 3);
    grid.SetTextMatrixEx(0, 1, "a", 2);
    // The argument 2 adds bit 8 to the state, 3 + 8 = 11; the later 0 clears that bit and keeps
    // the 3.
    EXPECT_EQ(grid.GetItemState(0, 1), 11u);
    grid.SetTextMatrixEx(0, 1, "b", 0);
    EXPECT_EQ(grid.GetItemState(0, 1), 3u);
    EXPECT_EQ(grid.GetTextMatrix(0, 1), "b");
}

TEST(Grid, CellsOutsideTakeNothingAndGiveZero) {
    CGridCtrl grid(2, 3);
    // One position just beyond each edge of the two rows and three columns.
    for (const auto& [row, column] : {CCellID(-1, 0), {0, -1}, {2, 0}, {0, 3}}) {
        grid.SetCellWParam(row, column, 1);
        grid.SetUserImage(row, column, 1);
        grid.SetCellLParam(row, column, 1);
        grid.SetCheck(row, column, TRUE, 1, 1);
        grid.SetProcess(row, column, 1, 1);
        grid.SetUserComboDialog(row, column, nullptr);
        EXPECT_FALSE(grid.SetItemText(row, column, "1"));
        EXPECT_FALSE(grid.GetCellWParam(row, column) || grid.GetUserImage(row, column) ||
                     grid.GetCellLParam(row, column) || grid.IsCheck(row, column) ||
                     grid.GetTextMatrixLong(row, column));
    }

    // Members that take their position as `long` do not wrap it onto a cell of the grid.
    if constexpr (sizeof(long) > sizeof(int)) {
        // Cut to 32 bits, 2^32 becomes 0, so these positions would land on cells (0, 1) and (1,
        // 0), and the fixed counts would become an acceptable 1 and 2.
        const long beyond = static_cast<long>(std::int64_t{1} << 32);
        grid.SetCheck(beyond, 1, TRUE, 1, 1);
        grid.SetProcess(1, beyond, 1, 1);
        grid.SetUserComboDialog(beyond + 1, beyond, nullptr);
        EXPECT_FALSE(grid.IsCheck(0, 1));
        EXPECT_EQ(grid.GetCell(1, 0)->m_nType, 0);
        EXPECT_FALSE(grid.IsCheck(beyond, 1));
        EXPECT_FALSE(grid.SetFiexedRows(beyond + 1));
        EXPECT_FALSE(grid.SetFixedCols(beyond + 2));
        EXPECT_EQ(grid.GetFixedRows() + grid.GetFixedCols(), 0);
    }
}

TEST(Grid, AHostSeesLinksAndScrollingAndSuppliesTexts) {
    struct : CGridCtrl {
        BOOL SetTextMatrixLink(long row, long column, long type, void* variable, UINT kind,
                               void*) override {
            calls.push_back({row, column, type, *static_cast<long*>(variable), long(kind)});
            return TRUE;
        }
        BOOL EnsureVisible(int row, int column) override {
            calls.push_back({row, column});
            return TRUE;
        }
        // The added digit shows whether the numeric getters read through this override: "4" must
        // come out as 40 and "5" as 50.
        CString GetItemText(int row, int column) const override {
            return CGridCtrl::GetItemText(row, column) + "0";
        }
        std::vector<std::vector<long>> calls;
    } host;
    // Calls go through the base type, so the overrides are reached by virtual dispatch alone.
    CGridCtrl& grid = host;
    grid.SetRows(2);
    grid.SetCols(3);
    long variable = 99;
    grid.SetTextMatrixEx(1, 2, "4", 10, 11, 12, &variable, 13, 14);
    // This longer overload names the link's position itself, (7, 8), where the one above reuses
    // the cell's own (1, 2).
    grid.SetTextMatrixEx(0, 1, "5", 10, 11, 7, 8, 12, &variable, 13, 14);
    grid.EnsureVisible(CCellID(1, 2));
    EXPECT_EQ(host.calls, (decltype(host.calls){{1, 2, 12, 99, 13}, {7, 8, 12, 99, 13}, {1, 2}}));
    EXPECT_EQ(grid.GetTextMatrixLong(1, 2), 40);
    EXPECT_EQ(grid.GetTextMatrixDouble(0, 1), 50);
}

TEST(Grid, SomeSettingsReachFurther) {
    CGridCtrl grid;
    for (const BOOL gray : {TRUE, FALSE}) {
        grid.SetGray(gray);
        EXPECT_EQ(grid.IsEditable(), !gray);
    }
    CEdit edit;
    grid.SetFunctionEditCtrl(&edit);
    // Detaching must leave the edit control disabled, not just forgotten by the grid.
    grid.SetFunctionEditCtrl(nullptr);
    EXPECT_FALSE(edit.IsWindowEnabled());

    grid.SetRunningThread(TRUE);
    EXPECT_FALSE(grid.NeedsPainting());
    grid.SetRunningThread(FALSE);
    EXPECT_TRUE(grid.NeedsPainting());
}

TEST(TextMatrix, IsRowMajorAndChecksBothIndices) {
    CZtMatrixStr matrix(2, 3);
    const CZtMatrixStr empty = matrix;
    static_assert(std::is_same_v<decltype(matrix != empty), BOOL>);
    EXPECT_FALSE(matrix != empty);
    // Both hold six texts, so the shapes must be compared as well as the contents.
    EXPECT_TRUE(matrix != CZtMatrixStr(3, 2));
    matrix.SetTextMatrix(1, 0, "12.5");
    EXPECT_TRUE(matrix != empty);
    // Row 1, column 0 of three columns is element 1 * 3 + 0 = 3.
    EXPECT_EQ(matrix.GetData()[3], "12.5");
    EXPECT_EQ(matrix.GetTextMatrixDouble(1, 0), 12.5);
    EXPECT_EQ(matrix.GetTextMatrixLong(1, 0), 12);
    // As a flat index, (0, 3) would be 3 and still inside the data, so a check on the product
    // alone would miss it. Likewise -1 by -1 below would multiply to a plausible size of 1.
    EXPECT_THROW(matrix.GetData(0, 3), CInvalidArgException);
    EXPECT_THROW(matrix.GetData(2, 0), CInvalidArgException);
    EXPECT_THROW(CZtMatrixStr(-1, -1), CInvalidArgException);
}

TEST(Picture, ShowsTheBytesOfAFileThatWasRead) {
    const CString folder = FromUtf8(testing::TempDir());
    const CString name = "받침"_kr + Formatted("%d.bmp", std::random_device()());
    // A UTF-8 path of its own, since a plain string would pass through the system's code page.
    const std::string utf8 = ToUtf8(folder + "/" + name);
    const std::filesystem::path file(std::u8string(utf8.begin(), utf8.end()));
    const std::string bytes(5000, 'x');
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Load opens the file.
    std::ofstream(file) << bytes;

    CPicture picture;
    const BOOL loaded = picture.Load(folder + "\\" + name);
    // Removed before the assertion, which would otherwise leave the file behind on failure. From
    // here on the copy can only show bytes held in memory.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    const CPicture copy = picture;
    EXPECT_FALSE(picture.Load(folder + "\\" + name));
    EXPECT_FALSE(picture.Load(folder));

    CDC surface;
    // A refused Show must record nothing, since the surface is expected to hold a single picture
    // afterwards.
    EXPECT_FALSE(picture.Show(&surface, {}));
    EXPECT_TRUE(copy.Show(&surface, {15, 8, 360, 300}));
    ASSERT_EQ(surface.GetPictures().size(), 1u);
    EXPECT_EQ(surface.GetPictures()[0].area, CRect(15, 8, 360, 300));
    EXPECT_TRUE(std::ranges::equal(surface.GetPictures()[0].bytes, bytes));
}

}  // namespace
