/*
 * Checks how a pile group is laid out in rows on a footing, how its lists follow edits, and how it
 * is drawn and tested for spacing. Rows hold a count and a distance from the row before; piles lie
 * in one flat list and name their row and index. An edit may change only the counts, after which
 * KeepOrgInfo brings the rows and then KeepPile the piles into line. SetDataDefaultPos lays out
 * the whole group, while GetXyPlan places piles from the distances they have. The views and the
 * spacing check read the result.
 */
#include <random>

#include "pile/readings.h"
#include "support/archives.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan::test {
namespace {

// Members to hand to AlongRow, which reads the chosen one from each pile of a row.
constexpr auto kSpacing = &CPileAttr::m_dDist;
constexpr auto kLength = &CPileAttr::m_dLength;

TEST(PileLayout, FillsAPierFootingWhereverItLies) {
    const auto schedule = [](CExPileApp& group) {
        CBasicConcInfo code(FALSE);
        group.MakeRebarJewon(TRUE, &code);
        return Stored(group.m_pRebar->m_arrRebar);
    };
    // The bar schedule of a group that was not moved is the measure: turning or shifting the
    // footing must not change a byte of it.
    CExPileApp unmoved = PierFooting();
    const Bytes rows = schedule(unmoved);
    for (const double degrees : {0.0, 37.0, 90.0, 200.0}) {
        SCOPED_TRACE(degrees);
        const CDPoint turn = ToDPointFromDegree(degrees);
        // The shift grows with the angle, to 4.2e8 by 9e8 at 200 degrees. Doubles of that size lie
        // about 1e-7 apart, which is why positions are compared to within 1e-5.
        const CDPoint shift = CDPoint(2.1e6, 4.5e6) * degrees;
        CExPileApp group = PierFooting();
        group.m_tvArrPlanFooting.Rotate({}, turn);
        group.m_tvArrPlanFooting.Move(shift);
        group.SetDataDefaultPos();

        EXPECT_EQ(group.m_dEdgeOrgEnd, 1500);
        // Edges of 1500 leave 6400 of the width of 9400, room for two gaps of 3000. Half of the
        // remaining 400 goes before the first row, which puts it at 1700. Along a row, 9500 in
        // three gaps rounds to 3167.
        EXPECT_EQ(RowSpacings(group), Numbers({1700, 3000, 3000}));
        ASSERT_EQ(group.GetPileSu(), 12);
        for (long row = 0; row < 3; ++row) {
            ASSERT_EQ(AlongRow(group, row, kSpacing), Numbers({1500, 3167, 3167, 3167}));
            for (long i = 0; i < 4; ++i) {
                const CDPoint square(1700 + 3000 * row, 1500 + 3167 * i);
                EXPECT_TRUE(
                    Near(group.GetPileAttr(row, i)->m_xyPlan, square.Rotate(turn) + shift, 1e-5));
            }
        }
        EXPECT_EQ(group.GetCountCheckDistPile(), 0);
        EXPECT_EQ(schedule(group), rows);
    }
}

TEST(PileLayout, SpareWidthGoesWhereThePositionTypeSays) {
    const struct {
        long type;
        double width;
        // A width of 6000 less two edges of 650 leaves 4700. Three gaps of 1300 take 3900, and the
        // spare 800 is split between both edges for type 0, goes into the last gap for -1 and into
        // the first for 1. A width of 2000 has no room for a second row, so its only row stands in
        // the middle or at the edge distance.
        Numbers spacings;
    } cases[] = {{0, 6000, {1050, 1300, 1300, 1300}},
                 {-1, 6000, {650, 1300, 1300, 2100}},
                 {1, 6000, {650, 2100, 1300, 1300}},
                 {0, 2000, {1000}},
                 {1, 2000, {650}},
                 {-1, 0, {650}}};
    for (const auto& [type, width, spacings] : cases) {
        CExPileApp group = Footing(width, 10000, 508);
        group.m_nOrgPosType = type;
        group.m_bUserDist = TRUE;
        group.SetDataDefaultPos();
        EXPECT_EQ(RowSpacings(group), spacings);
        EXPECT_EQ(AlongRow(group, 0, kSpacing), Numbers({650, 1740, 1740, 1740, 1740, 1740}));
        // The default layout replaces the spacings even with this flag set, and leaves the flag
        // itself as it was.
        EXPECT_TRUE(group.m_bUserDist);
    }
}

TEST(PileLayout, RowsOfATaperedFootingCountFromEitherSide) {
    CExPileApp group = Footing(4000, 10000, 521);
    // The right side now starts at y = 4000, so the near edge climbs from the origin and each row
    // starts as high as its x.
    group.m_tvArrPlanFooting[1] = Segment({4000, 4000}, {4000, 10000}, "우측기준"_kr);
    EXPECT_EQ(Numbers({group.GetCtc(TRUE), group.GetCtc(FALSE)}), Numbers({1303, 1600}));

    // Rows at x = 651, 1954 and 3349 are 9349, 8046 and 6651 long, with 651 clear at each end.
    group.SetDataDefaultPos();
    // Row 0 has 9349 - 2 * 651 = 8047 between its edges, which takes five gaps of at least 1600
    // and so six piles. Row 2 has 5349, enough for three gaps.
    EXPECT_EQ(RowCounts(group), Numbers({6, 5, 4}));
    EXPECT_TRUE(Near(group.GetPileAttr(1, 0)->m_xyPlan, {1954, 1954 + 651}));

    group.m_bOrgFromLeft = group.m_bOrgIndividual = FALSE;
    group.SetDataDefaultPos();
    EXPECT_TRUE(Near(group.GetTvOrg().m_v1, {0, 4000}));
    EXPECT_EQ(RowCounts(group), Numbers({4, 4, 4}));
    // With m_bOrgIndividual off the rows have equal counts, so the longest one spreads its 8047
    // over just three gaps. Two are 2682, and the last takes the 2683 that is left.
    EXPECT_EQ(AlongRow(group, 2, kSpacing), Numbers({651, 2682, 2682, 2683}));
    EXPECT_TRUE(Near(group.GetPileAttr(2, 3)->m_xyPlan, {651, 10000 - 651}, 1e-6));
}

TEST(PileLayout, AMissingReferenceLeavesRowsAndPilesAlone) {
    for (const long missing : {0, 1}) {
        CExPileApp group = PierFooting();
        group.m_tvArrPlanFooting.Move({1e6, 1e6});
        group.m_tvArrPlanFooting.RemoveAt(missing);
        group.m_dDia = 1000;
        group.SetDataDefaultPos();
        EXPECT_EQ(group.GetWidth(), 0);
        // The edge distance follows the new diameter even though the layout then stops for lack of
        // a width. Rows and piles keep what they had.
        EXPECT_EQ(group.m_dEdgePileStt, 1250);
        EXPECT_EQ(RowSpacings(group), Numbers({1700, 3000, 3000}));
        EXPECT_EQ(group.m_arrPileAttr.GetSize(), 12);

        group.SetPileArray();
        EXPECT_EQ(group.GetPileDist(0, FALSE), 1500);
        // Position 0 along the side still has its distance, but no pile is counted at it.
        EXPECT_EQ(group.GetPileSu(0, FALSE), 0);
    }
    CExPileApp square = PierFooting();
    // The right reference now runs across the footing instead of along it, and that gives no
    // width.
    square.m_tvArrPlanFooting[1] = Segment({5, 5}, {900, 5}, "우측기준"_kr);
    square.m_tvArrPlanFooting.Move({1e6, 0});
    EXPECT_EQ(square.GetWidth(), 0);
}

TEST(PileLayout, DistancesOfNoNumberPlaceNoPile) {
    const auto planOf = [](const CExPileApp& group) {
        std::vector<CDPoint> points;
        for (const CPileAttr* pile : group.m_arrPileAttr) points.push_back(pile->m_xyPlan);
        return points;
    };
    // Three rows of four: at x = 1700, 4700 and 7700, and y = 1500 + 3167 i.
    const auto square = [](long row, long i) {
        return CDPoint(1700 + 3000 * row, 1500 + 3167 * i);
    };
    const Numbers along{1500, 3167, 3167, 3167};
    const double kInfinity = std::numeric_limits<double>::infinity();

    for (const double edge : {kNaN, kInfinity}) {
        CExPileApp group = PierFooting();
        const auto before = planOf(group);
        group.m_dEdgePileStt = edge;
        group.SetDataDefaultOrg();
        // The edge distance is no number, so the rows must keep their distances and the piles
        // their places.
        group.GetXyPlan();
        EXPECT_EQ(AlongRow(group, 2, kSpacing), along);
        EXPECT_EQ(planOf(group), before);
    }

    // Where a spacing is no number, the pile and those after it in its row are not placed again.
    CExPileApp group = PierFooting();
    group.m_bUserDist = TRUE;
    group.GetPileAttr(1, 2)->m_dDist = kNaN;
    group.m_tvArrPlanFooting.Move({1000, 0});
    group.GetXyPlan();
    for (long row = 0; row < 3; ++row) {
        for (long i = 0; i < 4; ++i) {
            // Pile 2 of row 1 has the bad spacing, so piles 0 and 1 of that row still move with
            // the footing while 2 and 3 stay behind.
            const bool placed = row != 1 || i < 2;
            EXPECT_EQ(group.GetPileAttr(row, i)->m_xyPlan,
                      square(row, i) + CDPoint(placed ? 1000 : 0, 0))
                << row << " " << i;
        }
    }
    // So, too, with a row spacing of no number, for that row and those beyond it.
    group.m_arrOrgInfo[1]->m_dDist = kNaN;
    group.m_tvArrPlanFooting.Move({1000, 0});
    group.GetXyPlan();
    // Row 0 has now followed both moves. Rows 1 and 2 were stopped by the bad row distance and
    // show the first move alone.
    EXPECT_EQ(group.GetPileAttr(0, 3)->m_xyPlan, square(0, 3) + CDPoint(2000, 0));
    EXPECT_EQ(group.GetPileAttr(1, 0)->m_xyPlan, square(1, 0) + CDPoint(1000, 0));
    EXPECT_EQ(group.GetPileAttr(2, 3)->m_xyPlan, square(2, 3) + CDPoint(1000, 0));

    // The default layout lays nothing with a diameter or a width of no number.
    for (const bool noWidth : {false, true}) {
        CExPileApp layout = PierFooting();
        const auto before = planOf(layout);
        if (noWidth) {
            layout.m_tvArrPlanFooting[1] = Segment({kNaN, 0}, {9400, 12500}, "우측기준"_kr);
        } else {
            layout.m_dDia = kNaN;
        }
        layout.SetDataDefaultPos();
        EXPECT_EQ(RowSpacings(layout), Numbers({1700, 3000, 3000}));
        EXPECT_EQ(AlongRow(layout, 1, kSpacing), along);
        EXPECT_EQ(planOf(layout), before);
        // The edge distance comes from the diameter before the layout gives up, so a bad diameter
        // reaches it and a bad width does not.
        EXPECT_EQ(std::isnan(layout.m_dEdgePileEnd), !noWidth);
    }
}

TEST(PileLists, StayInStepThroughAnySequenceOfEdits) {
    // A fixed seed repeats the same edits in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    // Both ends are included. The remainder is used because the standard distributions may give
    // other numbers in another library.
    const auto pick = [&](int low, int high) { return low + long(random() % (high - low + 1)); };
    CExPileApp group = PierFooting();
    for (int edit = 0; edit < 2000; ++edit) {
        // From -1 to 5, so edits also aim at rows that are not there and have to be ignored.
        const long row = pick(-1, 5);
        switch (pick(0, 4)) {
            case 0: group.InsertPileToSide(row, pick(-1, 4)); break;
            case 1: group.IncreasePileToSide(row, pick(-2, 3)); break;
            case 2: group.RemoveAtOrg(row); break;
            case 3: {
                group.m_nQtyOrg = row;
                group.KeepOrgInfo();
                ASSERT_EQ(group.m_arrOrgInfo.GetSize(), std::max(row, 0L));
                break;
            }
            default:
                // Changes the count alone. The piles lag behind until KeepPile adds or drops some.
                if (row >= 0 && row < group.m_nQtyOrg)
                    group.m_arrOrgInfo[row]->m_nQtyPile = pick(0, 5);
        }
        // Rows come first, since KeepPile goes by the rows' counts.
        group.KeepOrgInfo();
        group.KeepPile();

        ASSERT_EQ(group.m_arrOrgInfo.GetSize(), group.m_nQtyOrg);
        ASSERT_EQ(group.m_arrPileAttr.GetSize(), group.GetPileSu());
        for (long i = 0; i < group.m_nQtyOrg; ++i) {
            // The total could be right with piles in the wrong rows, so each row is counted too.
            ASSERT_EQ(std::ssize(AlongRow(group, i, kLength)), group.m_arrOrgInfo[i]->m_nQtyPile);
        }
    }
}

/// The rows' counts, then each pile's row, index, length and spacing, in list order.
std::vector<double> ListsOf(const CExPileApp& group) {
    // Flattens both lists into one vector, so that a single comparison covers counts, order and
    // contents.
    std::vector<double> lists{double(group.m_nQtyOrg)};
    for (const COrgInfo* row : group.m_arrOrgInfo) {
        lists.insert(lists.end(), {double(row->m_nQtyPile), row->m_dDist});
    }
    for (const CPileAttr* pile : group.m_arrPileAttr) {
        lists.insert(lists.end(), {double(pile->m_nIdxOrg), double(pile->m_nIdxPile),
                                   pile->m_dLength, pile->m_dDist});
    }
    return lists;
}

TEST(PileLists, RowsGoTogetherAsTheyWouldOneAtATimeFromTheLast) {
    std::mt19937 random(11);
    const auto pick = [&](int low, int high) { return low + long(random() % (high - low + 1)); };
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        CExPileApp group = PierFooting();
        // The bound is drawn again at each check, so a group ends with between 3 and 8 rows.
        while (group.m_arrOrgInfo.GetSize() < pick(1, 8)) {
            COrgInfo& row = group.m_arrOrgInfo.AddNew();
            row.m_nQtyPile = pick(1, 4);
            row.m_dDist = double(pick(1, 5000));
            group.m_nQtyOrg = group.m_arrOrgInfo.GetSize();
        }
        group.KeepPile();
        // Random lengths mark the piles, so the comparison shows which ones survived and not just
        // how many.
        for (CPileAttr* pile : group.m_arrPileAttr) pile->m_dLength = double(pick(1, 1000));
        // Piles of rows that are not held, beyond them or before the first, which only the row
        // count's trimming keeps.
        for (int stray = 0; stray < pick(0, 3); ++stray) {
            auto pile = std::make_unique<CPileAttr>();
            const long held = group.m_arrOrgInfo.GetSize();
            // One in four strays gets a negative row. The others lie from the last held row to
            // three beyond the end.
            pile->m_nIdxOrg = pick(0, 3) == 0 ? pick(-2, -1) : held + pick(-1, 3);
            pile->m_dLength = -1;
            AddOwned(group.m_arrPileAttr, std::move(pile));
        }
        for (COrgInfo* row : group.m_arrOrgInfo) {
            // About one row in three loses its count, which makes KeepPile remove the row itself.
            if (pick(0, 2) == 0) row->m_nQtyPile = pick(-1, 0);
        }

        CExPileApp oneByOne = group;
        // Going down from the last row keeps the numbers still to be visited valid, since removing
        // a row renumbers those after it.
        for (long row = oneByOne.m_arrOrgInfo.GetUpperBound(); row >= 0; --row) {
            if (oneByOne.m_arrOrgInfo[row]->m_nQtyPile <= 0) oneByOne.RemoveAtOrg(row);
        }
        CExPileApp together = group;
        oneByOne.KeepPile();
        together.KeepPile();
        EXPECT_EQ(ListsOf(together), ListsOf(oneByOne));

        const long wanted = pick(0, int(group.m_arrOrgInfo.GetSize()));
        oneByOne = group;
        while (oneByOne.m_arrOrgInfo.GetSize() > wanted) {
            oneByOne.RemoveAtOrg(oneByOne.m_arrOrgInfo.GetUpperBound());
        }
        oneByOne.m_nQtyOrg = wanted;
        together = group;
        together.m_nQtyOrg = wanted;
        // Drops all surplus rows in one go, which must leave the same lists as removing them
        // singly.
        together.KeepOrgInfo();
        EXPECT_EQ(ListsOf(together), ListsOf(oneByOne));
    }
}

TEST(PileLists, NewPilesTakeAfterTheirNeighbours) {
    CExPileApp group = PierFooting();
    group.m_bUserDist = TRUE;
    EXPECT_FALSE(group.IsDiffPileLen());
    for (long i = 0; i < 4; ++i) group.GetPileAttr(1, i)->m_dLength = i + 1;
    EXPECT_TRUE(group.IsDiffPileLen());

    // Pile 1 is doubled, turning lengths 1 2 3 4 into 1 2 2 3 4. The call below then repeats the
    // last pile, which adds the second 4.
    group.InsertPileToSide(1, 1);
    // The copy also takes the list position of its index, ahead of the first row's second pile.
    EXPECT_EQ(group.m_arrPileAttr[1], group.GetPileAttr(1, 1));
    EXPECT_TRUE(group.IncreasePileToSide(1, 1));
    // The rows are 0 to 2, so row 3 is refused.
    EXPECT_FALSE(group.IncreasePileToSide(3, 1));
    EXPECT_EQ(AlongRow(group, 1, kLength), Numbers({1, 2, 2, 3, 4, 4}));

    // Only a row's last pile inherits a spacing.
    group.m_arrOrgInfo[1]->m_nQtyPile = 7;
    group.KeepPile();
    group.m_arrOrgInfo[1]->m_nQtyPile = 9;
    group.KeepPile();
    EXPECT_EQ(AlongRow(group, 1, kSpacing),
              Numbers({1500, 3167, 3167, 3167, 3167, 3167, 3167, 0, 0}));

    // Piles that a row no longer counts must not surface in the row that takes its number.
    group.m_arrOrgInfo[1]->m_nQtyPile = 2;
    // The list still holds nine piles of row 1, which counts two, when row 0 goes and the rows
    // behind it move down by one.
    group.RemoveAtOrg(0);
    group.KeepPile();
    EXPECT_EQ(AlongRow(group, 0, kLength), Numbers({1, 2}));
    EXPECT_EQ(AlongRow(group, 1, kLength), Numbers(4, 18000));
}

TEST(PileLists, AnInsertedPileStaysInsideTheList) {
    CExPileApp group;
    group.m_arrOrgInfo[0]->m_nQtyPile = 9;
    CPileAttr& last = group.m_arrPileAttr.AddNew();
    last.m_nIdxOrg = 0;
    last.m_nIdxPile = 8;
    // The row counts nine piles but the list holds one, so position 8 lies past its end. The copy
    // goes to the end with index 8, and the pile that had this index moves on to 9.
    group.InsertPileToSide(0, 8);
    ASSERT_EQ(group.m_arrPileAttr.GetSize(), 2);
    EXPECT_EQ(group.m_arrPileAttr[0]->m_nIdxPile, 9);
    EXPECT_EQ(group.m_arrPileAttr[1]->m_nIdxPile, 8);
    EXPECT_EQ(group.m_arrOrgInfo[0]->m_nQtyPile, 10);
}

TEST(PileLists, NewRowsCopyTheLastCountOrHoldOnePile) {
    CExPileApp group = PierFooting();
    group.m_nQtyOrg = 4;
    group.KeepOrgInfo();
    EXPECT_EQ(RowCounts(group), Numbers({4, 4, 4, 4}));
    // With 0 rows there is no last row to copy. The two rows added after that start with one pile
    // each, at the default distances.
    for (const long rows : {0, 2}) {
        group.m_nQtyOrg = rows;
        group.KeepOrgInfo();
    }
    EXPECT_EQ(RowSpacings(group), Numbers({1500, 3000}));
    EXPECT_EQ(RowCounts(group), Numbers({1, 1}));
    EXPECT_EQ(group.m_arrPileAttr.GetSize(), 2);
}

TEST(PileLists, AFoundationPastTheLimitHoldsNoRowsAndNoPiles) {
    // Ten rows of 2,000,000 piles once took 4 GB as their piles were made up.
    const struct {
        const char* what;
        long rows;
        long firstCount;
        long otherCount;
        bool kept;
    } cases[] = {
        {"at the limit", 2, kMaxPositions / 2, kMaxPositions / 2, true},
        {"just past it", 2, kMaxPositions / 2, kMaxPositions / 2 + 1, false},
        {"ten rows of two million", 10, 2'000'000, 2'000'000, false},
        {"more rows than the limit", kMaxPositions + 1, 1, 0, false},
    };
    for (const auto& [what, rows, firstCount, otherCount, kept] : cases) {
        SCOPED_TRACE(what);
        CExPileApp group = PierFooting();
        group.m_nQtyOrg = 2;
        group.KeepOrgInfo();
        // The counts are set while there are two rows, because the rows added next copy the last
        // count: ten rows then stand for 20 million piles.
        group.m_arrOrgInfo[0]->m_nQtyPile = firstCount;
        group.m_arrOrgInfo[1]->m_nQtyPile = otherCount;
        group.m_nQtyOrg = rows;
        group.KeepOrgInfo();
        group.KeepPile();
        group.GetXyPlan();
        group.SetPileArray();
        EXPECT_EQ(group.GetPileSu(), kept ? kMaxPositions : 0);
        EXPECT_EQ(group.m_arrPileAttr.GetSize(), kept ? kMaxPositions : 0);
        EXPECT_EQ(group.m_arrOrgInfo.GetSize(), kept ? 2 : 0);
        // Past the limit the group is emptied, including its row count, rather than cut down to
        // what would fit.
        EXPECT_EQ(group.m_nQtyOrg, kept ? 2 : 0);
    }

    // Rows that a host sets past the limit without keeping them lay no piles in plan either.
    CExPileApp group = PierFooting();
    // KeepOrgInfo and KeepPile are left out on purpose, so the placing and the table have to cope
    // with this count themselves.
    group.m_arrOrgInfo[0]->m_nQtyPile = 2'000'000'000;
    group.GetXyPlan();
    group.SetPileArray();
    EXPECT_EQ(group.GetPileSu(FALSE), 4);
}

TEST(PileLists, FirstRowCanServeAsTheModel) {
    for (const long sameCount : {0, 1}) {
        CExPileApp group = PierFooting();
        group.m_bUserDist = TRUE;
        group.m_nSameCount = sameCount;
        group.IncreasePileToSide(0, 1);
        group.GetPileAttr(0, 1)->m_dDist = 900;
        group.ApplySameDist();
        // Row 0 has five piles here. Without m_nSameCount the others take over its spacings but
        // keep four piles; with it they get the fifth as well.
        Numbers expected{1500, 900, 3167, 3167};
        if (sameCount) expected.push_back(3167);
        EXPECT_EQ(AlongRow(group, 2, kSpacing), expected);
    }
}

TEST(PileLists, RowsThatAreCountedButNotHeldAreIgnored) {
    CExPileApp group = PierFooting();
    // Only three rows are held, so a loop that trusted this count would run off the end of the row
    // list.
    group.m_nQtyOrg = 200;
    group.SetSideDistOfOrg(7, Segment({0, 0}, {0, 9000}));
    group.KeepPile();
    group.GetXyPlan();
    group.SetPileArray();
    group.MakeRebarJewon(TRUE, nullptr);
    EXPECT_EQ(group.GetPileSu(), 12);
    EXPECT_EQ(group.GetPileSu(3, FALSE), 3);
    EXPECT_EQ(group.GetCountCheckDistPile(), 0);
    EXPECT_EQ(group.m_pRebar->m_arrRebar[0]->m_nCount, 276);
    EXPECT_EQ(group.GetPileSu(100, TRUE), 0);
    EXPECT_EQ(group.GetPileAngle(-1, FALSE), 0);
}

TEST(PileViews, ShowThePierFooting) {
    CExPileApp group = PierFooting();
    CDPointArray points;
    group.GetXyFront(points, FALSE, FALSE);
    EXPECT_TRUE(AllNear(points, {{1700, 100}, {4700, 100}, {7700, 100}}));
    EXPECT_EQ(group.GetPileSu(TRUE), 3);
    EXPECT_EQ(group.GetPileSu(FALSE), 4);

    group.GetPileAttr(0, 1)->m_dAngleSide = 5;
    group.GetPileAttr(2, 0)->m_dAngleOrg = 7;
    group.SetPileArray();
    // Each entry holds a distance, a number of piles and an angle. The angle of a single pile
    // shows for its whole position: 7 for row 2 here, 5 for index 1 along the side.
    EXPECT_EQ(AsTable(group.m_dTableOrg), (Table{{{1700, 4, 0}, {3000, 4, 0}, {3000, 4, 7}}}));
    EXPECT_EQ(AsTable(group.m_dTableSide),
              (Table{{{1500, 3, 0}, {3167, 3, 5}, {3167, 3, 0}, {3167, 3, 0}}}));

    group.m_bApplyPile = FALSE;
    group.GetXyFront(points, FALSE, FALSE);
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_EQ(group.GetPileSu(FALSE), 0);
}

TEST(PileViews, FollowDirectionAngleAndFilter) {
    CExPileApp group = PierFooting();
    group.m_dAngle = 30;
    group.m_bOrgFromLeft = FALSE;
    CDPointArray points;
    group.GetXyFront(points, FALSE, TRUE);
    // Seen at 30 degrees, the gap of 3000 becomes 3000 / sin 30° = 6000, measured from the middle
    // row. Counting from the right puts row 0 on the positive side.
    EXPECT_TRUE(AllNear(points, {{6000, 100}, {0, 100}, {-6000, 100}}));
    group.GetXyFront(points, TRUE, FALSE);
    EXPECT_TRUE(Near(points[0], {1700, 100}));

    group.m_dSideSplit = 4667;
    group.GetXySide(points, FALSE, 0, FALSE, TRUE, -1, 0);
    EXPECT_TRUE(AllNear(points, {{1500, 100}, {4667, 100}}));
    group.GetXySide(points, TRUE, 0, FALSE, FALSE, 0, 500);
    // Mirrored in the length of 12500, the first pile stands at 11000, and the offset of 500 makes
    // it 11500. The skew shortens each gap to 3167 * sin 30° = 1583.5.
    EXPECT_TRUE(AllNear(points, {{11500, 100}, {9916.5, 100}, {8333, 100}, {6749.5, 100}}));

    // The row's own piles hide those of other rows within a diameter of them.
    group.GetXySide(points, FALSE, 1, TRUE, TRUE, 1, 1000);
    EXPECT_TRUE(AllNear(points, {{1500, 100}, {5667, 100}, {8834, 100}, {12001, 100}}));
    group.GetXySide(points, TRUE, 2, TRUE, TRUE, -1, 0);
    // The split applies to the mirrored places: 12500 less 7834 and 11001 gives 4666 and 1499,
    // both within 4667.
    EXPECT_TRUE(AllNear(points, {{4666, 100}, {1499, 100}}));
}

TEST(PileViews, SidePositionsAtOneDistanceKeepTheExchangeSortsOrder) {
    CExPileApp group = Footing(9400, 12500, 500);
    group.m_bUserDist = TRUE;
    group.m_nQtyOrg = 2;
    group.KeepOrgInfo();
    group.m_arrOrgInfo[1]->m_nQtyPile = 2;
    group.KeepPile();
    group.GetPileAttr(0, 0)->m_dDist = 1000;
    group.GetPileAttr(1, 0)->m_dDist = 3000;
    // A negative distance sets the second pile back, from 3000 to -3000.
    group.GetPileAttr(1, 1)->m_dDist = -6000;

    // Row 1 gives x = 3000 and -3000, equally far from the side line's start, then row 0 gives
    // 1000. Exchanging the nearer point into place 0 moves 3000 behind -3000.
    CDPointArray points;
    group.GetXySide(points, FALSE, 1, TRUE, TRUE, 0, 0);
    // A stable sort would keep 3000 ahead of -3000, so replacing the exchange sort with one
    // changes this order.
    EXPECT_TRUE(AllNear(points, {{1000, 100}, {-3000, 100}, {3000, 100}}));
}

TEST(PileViews, DetailNamesBothHalves) {
    // The footing measures 1 by 1, which shows that the detail takes its sizes from the diameter:
    // 254 is half of it. The right half fills elements 0 to 4, the left half 5 to 9.
    const CExPileApp group = Footing(1, 1, 508);
    CTwinVectorArray outline;
    group.GetTvFrontDetail(outline);
    ASSERT_EQ(outline.GetSize(), 10);
    EXPECT_EQ(outline[1], Segment({254, 0}, {254, 10000}, "말뚝우측면"_kr));
    EXPECT_EQ(outline[3], Segment({0, 9900}, {508, 9900}, "저판하면우측"_kr));
    EXPECT_EQ(outline[5], Segment({0, 0}, {-254, 0}, "말뚝하면좌측"_kr));
    EXPECT_EQ(outline[9], Segment({0, 9800}, {-508, 9800}, "확장기초하면좌측"_kr));
    EXPECT_EQ(group.GetRectCuttingFrontDetail(), CDRect(-508, 7500, 508, 2500));
}

TEST(PileSpacing, FailsPilesThatCrowdANeighbourOrAnEdge) {
    // Diameter 1000; the neighbours stand at x = 3000, 8000, 13000 and y = 3000, 8000, 13000.
    const struct {
        const char* what;
        long type, row, index;
        CDPoint at;
        // Piles need 2.5 diameters between centres, 2500 here, and exactly that much passes. To an
        // edge it is one diameter for the bored type and 1.25 for the driven one. The last case
        // passes at 100 from an edge because edges count for outer piles, and its neighbour is
        // still 2900 away.
        bool passes;
    } cases[] = {{"2400 from the next in its row", 0, 1, 1, {8000, 10600}, false},
                 {"2500 from the next in its row", 0, 1, 1, {8000, 10500}, true},
                 {"near a pile of the next row", 0, 1, 1, {11500, 11500}, false},
                 {"on top of a neighbour", 0, 1, 1, {3000, 8000}, false},
                 {"bored, 950 from an edge", 2, 0, 1, {950, 8000}, false},
                 {"bored, 1000 from an edge", 2, 0, 1, {1000, 8000}, true},
                 {"driven, 1200 from an edge", 0, 0, 1, {1200, 8000}, false},
                 {"driven, 1250 from an edge", 0, 0, 1, {1250, 8000}, true},
                 {"in a corner", 0, 0, 0, {300, 300}, false},
                 {"an inner pile at an edge", 0, 1, 1, {100, 8000}, true}};
    for (const auto& [what, type, row, index, at, passes] : cases) {
        CExPileApp group = PierFooting();
        group.m_tvArrPlanFooting = Box(0, 0, 16000, 21000);
        group.m_dDia = 1000;
        group.m_nType = type;
        for (CPileAttr* pile : group.m_arrPileAttr) {
            // Sets the plan directly instead of laying the group out, so the footing and the type
            // cannot shift the neighbours. The tested pile is moved afterwards, or this loop would
            // put it back.
            pile->m_xyPlan =
                CDPoint(3000, 3000) + CDPoint(pile->m_nIdxOrg, pile->m_nIdxPile) * 5000;
        }
        group.GetPileAttr(row, index)->m_xyPlan = at;
        EXPECT_EQ(group.IsCheckDistPile(row, index), passes) << what;
        EXPECT_EQ(group.GetCountCheckDistPile() == 0, passes) << what;
    }

    CExPileApp group = PierFooting();
    // The row now counts two piles, 4 and 5, that the list does not hold. Each of them fails the
    // check.
    group.m_arrOrgInfo[1]->m_nQtyPile += 2;
    EXPECT_FALSE(group.IsCheckDistPile(1, 4));
    EXPECT_EQ(group.GetCountCheckDistPile(), 2);
}

}  // namespace
}  // namespace underspan::test
