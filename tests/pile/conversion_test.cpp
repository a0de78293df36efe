/*
 * Checks the conversion between the older pile record and the calculator's group of piles. Going
 * in, rows and piles are rebuilt from the record's tables and cells; going back, only plain values
 * are written. A deliberately faulty record drives the first two tests, and the last one makes a
 * round trip.
 */
#include "pile/readings.h"
#include "support/archives.h"

namespace underspan::test {
namespace {

/// Four rows, whose cells hold every kind of fault besides the piles 2, 3, 1 and 1.
CPileData OlderRecord() {
    CPileData older;
    older.m_dDia = 600;
    older.m_dLength = 9000;
    SetTable(older.m_dTableOrg, {{{700, 2}, {1500, 3}, {1600, 1}, {1700, 500}, {0, 9}, {1800, 9}}});
    SetTable(older.m_dTableSide, {{{800}, {2000}, {2100}}});
    // Pairs of row and pile index. Among them are a repeated pile (0, 1), a gap at (1, 1),
    // negative and far too large indices, and row 4, whose spacing of 0 ends the rows before 1800
    // is reached.
    const std::pair<long, long> cells[] = {{0, 0},  {0, 1}, {0, 1},   {0, 2}, {-1, 0},
                                           {1, 0},  {1, 2}, {2, 0},   {3, 0}, {3, 100},
                                           {3, -2}, {4, 0}, {9999, 0}};
    for (int i = 0; i < std::ssize(cells); ++i) {
        CPileArrange& cell = *older.m_arrPileArrange[i];
        std::tie(cell.m_nIdxOrg, cell.m_nIdxPile) = cells[i];
        // Numbering the lengths and distances by cell shows which cell a converted pile was taken
        // from.
        cell.m_dLength = 7000 + i;
        cell.m_dDist = 50 + i;
    }
    return older;
}

TEST(PileConversion, RebuildsRowsAndPilesFromTheCells) {
    CPileData older = OlderRecord();
    CExPileApp group = Footing(9400, 12500, 0);
    group.m_bUserDist = TRUE;
    group.CopyPileToExPile(&older, FALSE);
    EXPECT_EQ(RowSpacings(group), Numbers({700, 1500, 1600, 1700}));
    EXPECT_EQ(RowCounts(group), Numbers({2, 3, 1, 1}));
    EXPECT_EQ(group.m_arrPileAttr.GetSize(), 7);
    // Pile 1 of this row has no cell and takes the length of the pile before it, 7005 from cell 5.
    EXPECT_EQ(AlongRow(group, 1, &CPileAttr::m_dLength), Numbers({7005, 7005, 7006}));
    EXPECT_EQ(AlongRow(group, 0, &CPileAttr::m_dDist), Numbers({800, 2000}));
    // The shared side table places this pile: 800 + 2000 = 2800 along the row.
    EXPECT_TRUE(Near(group.GetPileAttr(0, 1)->m_xyPlan, {700, 2800}));
    // With FALSE the count runs across the rows: only the rows of 2 and 3 piles have a pile at
    // index 1.
    EXPECT_EQ(group.GetPileSu(1, FALSE), 2);

    older.m_bDistEachPile = TRUE;
    // TRUE reverses the spacings after the first, but the pile counts keep their order. Distances
    // now come from the cells, where the first of the two (0, 1) entries wins with 51.
    group.CopyPileToExPile(&older, TRUE);
    EXPECT_EQ(RowSpacings(group), Numbers({700, 1700, 1600, 1500}));
    EXPECT_EQ(RowCounts(group), Numbers({2, 3, 1, 1}));
    EXPECT_EQ(AlongRow(group, 0, &CPileAttr::m_dDist), Numbers({50, 51}));

    // A null record in either direction leaves the group's 7 piles as they were.
    group.CopyPileToExPile(nullptr, FALSE);
    group.CopyExPileToPile(nullptr);
    EXPECT_EQ(group.GetPileSu(), 7);
}

TEST(PileConversion, AUsedCalculatorEndsLikeANewOne) {
    const CPileData older = OlderRecord();
    CExPileApp used = Footing(9400, 12500, 508), fresh = used;
    used.SetDataDefaultPos();
    // Only the edge distances are set by hand here, so equal bytes show that nothing else of the
    // used group's earlier arrangement remains.
    fresh.m_dEdgeOrgStt = fresh.m_dEdgeOrgEnd = fresh.m_dEdgePileStt = fresh.m_dEdgePileEnd = 650;
    used.CopyPileToExPile(&older, FALSE);
    fresh.CopyPileToExPile(&older, FALSE);
    EXPECT_EQ(Stored(used), Stored(fresh));
    EXPECT_EQ(AsTable(used.m_dTableOrg), AsTable(fresh.m_dTableOrg));
    EXPECT_EQ(AsTable(used.m_dTableSide), AsTable(fresh.m_dTableSide));
}

TEST(PileConversion, ValuesGoBothWaysButTheArrangementOnlyOne) {
    CExPileApp group = PierFooting(), back;
    group.SetDataDefaultHyunta();
    SetArray(group.m_dPileEtc, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    SetArray(group.m_nOption, {3, 4, 5});
    SetArray(group.m_dHyuntaSub, {10, 13, 16, 19, 600});
    group.m_nPhcClass = 2;
    CPileData older;
    group.CopyExPileToPile(&older);
    EXPECT_EQ(Numbers({older.m_dPileEtc3, older.m_dHyuntaDiaCrossBar, older.m_dPhcClass,
                       older.m_dLength}),
              Numbers({4, 16, 2, 18000}));
    EXPECT_EQ(older.GetPilesu(TRUE) + older.GetPilesu(FALSE), 0);

    // The record holds the class as a double, and reading it back truncates 2.9 to 2.
    older.m_dPhcClass = 2.9;
    back.CopyPileToExPile(&older, FALSE);
    EXPECT_EQ(std::to_array(back.m_dPileEtc), std::to_array(group.m_dPileEtc));
    EXPECT_EQ(std::to_array(back.m_nOption), std::to_array(group.m_nOption));
    EXPECT_EQ(std::to_array(back.m_dHyuntaSub), std::to_array(group.m_dHyuntaSub));
    EXPECT_EQ(back.m_xyArrHyuntaZone, group.m_xyArrHyuntaZone);
    EXPECT_EQ(back.m_nPhcClass, 2);
    // No arrangement was written to the record, so converting it back yields no rows.
    EXPECT_EQ(back.m_nQtyOrg, 0);
}

}  // namespace
}  // namespace underspan::test
