/*
 * Checks the two bar lists a pile can produce: the cage schedule of ten rows that MakeRebarJewon
 * writes under m_pRebar, and the short list of seven rows that SetRebarList writes into the
 * record's own m_arrRebar. Tests change a few inputs, rebuild the list and read rows by position.
 * A row that does not apply stays in its place but blank, which Marks prints as "-", so positions
 * keep their meaning. Where two whole lists must agree, their bytes from Stored are compared.
 */
#include "pile/readings.h"
#include "support/archives.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan::test {
namespace {

// Builds the schedule for all the piles of the group. The result refers to the list inside the
// group, so it lasts no longer than the group, and a later call refills the list that an earlier
// reference shows.
const OwnedRecords<CRebar>& Schedule(CExPileApp& group) {
    CBasicConcInfo code(FALSE);
    group.MakeRebarJewon(TRUE, &code);
    return group.m_pRebar->m_arrRebar;
}

/// The marks in row order, with "-" for a row that is entirely blank.
CString Marks(const OwnedRecords<CRebar>& rows) {
    CString marks;
    for (CRebar* row : rows) {
        CRebar blank;
        // An unmarked row lends its index to the blank, so its position does not count against it.
        // Any other value left in it makes the bytes differ, and then no "-" is printed and the
        // comparison of marks fails.
        blank.m_nIndex = row->m_sMark.IsEmpty() ? row->m_nIndex : -1;
        marks += (Stored(*row) == Stored(blank) ? "-" : row->m_sMark) + " ";
    }
    return marks.Trim();
}

// Counts are for twelve piles: 276 main bars are 23 a pile and 696 hoops are 58. The main bar is
// cut at joints 3000 and 14000 down, and each piece runs half a lap past its joint: 1200 + 3000 +
// 320 = 4520, then 320 + 11000 + 375 = 11695, then 375 + 3750 = 4125.
TEST(CageSchedule, ListsThePierFootingsSteel) {
    CExPileApp group = PierFooting();
    // The 23 bars of a pile stand on a circle 900 across: 900 x pi / 23 = 122.932.
    EXPECT_NEAR(group.GetCtcMainRebar(0), 122.932, 1e-3);
    const auto& rows = Schedule(group);
    ASSERT_EQ(Marks(rows), "R1 R2 R3 - - S1 - S2 - -");

    const struct {
        long index;
        CString description;
        Numbers kind, lengths;
    } expected[] = {// dia, count, shape, factor, main; legs A to D, radius, lap, laps
                    {0, "주철근 1단"_kr, {22, 276, 1, 1.06, 1}, {4520, 0, 0, 0, 0, 0, 0}},
                    {1, "주철근 1-1단"_kr, {22, 276, 1, 1.06, 1}, {11695, 0, 0, 0, 0, 640, 1}},
                    {2, "주철근 1-2단"_kr, {25, 276, 1, 1.06, 1}, {4125, 0, 0, 0, 0, 0, 0}},
                    {5, "외측띠철근"_kr, {16, 696, 31, 1.03, 0}, {1783.717, 370, 0, 0, 0, 0, 0}},
                    {7, "크로스 타이"_kr, {16, 1392, 26, 1.03, 0}, {200, 945, 60, 100, 50, 0, 0}}};
    for (const auto& [index, description, kind, lengths] : expected) {
        SCOPED_TRACE(index);
        const CRebar& row = *rows[index];
        EXPECT_EQ(row.m_nIndex, index);
        EXPECT_EQ(row.m_sDescription, description);
        EXPECT_EQ(row.m_dFy, 3000);
        EXPECT_EQ(Numbers({row.m_dDia, 1.0 * row.m_nCount, 1.0 * row.m_nTypeRebar, row.m_dRateAdd,
                           1.0 * row.m_bMainRebar}),
                  kind);
        EXPECT_EQ(
            Numbers({Round(row.m_dLengthMax_A, 3), row.m_dLengthMax_B, row.m_dLengthMax_C,
                     row.m_dLengthMax_D, row.m_dLength_R, row.m_dLengthJoint, 1.0 * row.m_nJoint}),
            lengths);
        EXPECT_EQ(row.m_dLengthMin_A + row.m_dLengthMin_B, 0);
    }
}

TEST(CageSchedule, IsTheSameForTheFootingMovedAndTurned) {
    // Every count is for all the piles, so the arrangement over the footing enters it too. With
    // edge distances of 1500 and spacings of 3000 the pier footing's rows hold (12500 - 3000) /
    // 3000 = 3.17 spacings; a footing 15000 long has rows of exactly four, whose length comes out
    // of crossings of the turned footing's edges.
    const struct {
        const char* what;
        // The width sets the number of rows: (9400 - 3000) / 3000 = 2.13 gives three and (12000 -
        // 3000) / 3000 = 3 gives four, which is how many entries `counts` has.
        double width, length;
        Numbers counts;
    } footings[] = {
        {"pier footing", 9400, 12500, {4, 4, 4}},
        {"rows of whole spacings", 12000, 15000, {5, 5, 5, 5}},
    };
    for (const auto& [what, width, length, counts] : footings) {
        SCOPED_TRACE(what);
        CExPileApp reference = Footing(width, length, 0);
        SetBoredPiles(reference, 18000);
        std::vector<Bytes> expected;
        // The bytes are taken from the footing on the axes, and every turned copy has to reproduce
        // them exactly, without a tolerance.
        for (CRebar* row : Schedule(reference)) expected.push_back(Stored(*row));
        ASSERT_EQ(RowCounts(reference), counts);

        // The zero move tests turning by itself; the other adds a far shift with fractions of a
        // millimetre.
        for (const CDPoint move : {CDPoint(0, 0), CDPoint(-250000.5, 130000.25)}) {
            for (int turn = 0; turn < 360; turn += 5) {
                SCOPED_TRACE(testing::Message()
                             << turn << " degrees, moved by " << move.x << ", " << move.y);
                CExPileApp group = Footing(width, length, 0);
                CTwinVectorArray plan = group.m_tvArrPlanFooting;
                // The turn is about the origin and so has to come before the move; the other way
                // round it would swing the shift as well. The piles are set only once the turned
                // plan is in place.
                CRebarPlacing::RotateTvArr(plan, CDPoint(0, 0), turn);
                CRebarPlacing::MoveRebar(plan, move);
                group.SetTvArrPlanFooting(plan);
                SetBoredPiles(group, 18000);
                EXPECT_EQ(RowCounts(group), counts);
                const auto& rows = Schedule(group);
                // This check is fatal because the loop below indexes the rows by the expected
                // size.
                ASSERT_EQ(rows.GetSize(), static_cast<INT_PTR>(expected.size()));
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    EXPECT_EQ(Stored(*rows[i]), expected[i]) << "row " << i;
                }
            }
        }
    }
}

// At 10000 the steel ends 9750 down, before the joint at 14000, so there are two pieces and the
// second is 320 + 6750 = 7070. The 504 hoops are 42 for each of the twelve piles.
TEST(CageSchedule, PiecesEndWithThePile) {
    CExPileApp group = PierFooting(10000);
    const auto& rows = Schedule(group);
    ASSERT_EQ(Marks(rows), "R1 R2 - - - S1 - S2 - -");
    EXPECT_EQ(rows[0]->m_dLengthMax_A, 4520);
    EXPECT_EQ(rows[1]->m_dLengthMax_A, 7070);
    EXPECT_EQ(rows[5]->m_nCount, 504);
    EXPECT_EQ(rows[7]->m_nCount, 1008);

    // The joints lie 3000 and 14000 below the footing, with laps of 640 and 750.
    for (double length = 125; length < 30000; length += 125) {
        group.m_dLength = length;
        // The result is not needed: `rows` refers to the same list, which this call fills again.
        Schedule(group);
        // A joint counts only if steel goes on below it. At a length of 3250 the steel ends
        // exactly at 3000, so there is no lap.
        const double laps = (length - 250 > 3000 ? 640 : 0) + (length - 250 > 14000 ? 750 : 0);
        const double steel =
            rows[0]->m_dLengthMax_A + rows[1]->m_dLengthMax_A + rows[2]->m_dLengthMax_A;
        // Neighbouring pieces overlap by one lap, so their sum less the laps is the plain bar:
        // 1200 above, the length, less 250 at the foot. Blank rows add 0.
        ASSERT_EQ(steel - laps, length + 1200 - 250) << length;
    }
}

// Hoops and ties go blank along with the main bars, but all ten rows remain.
TEST(CageSchedule, APileOfNoFiniteLengthLaysNoBar) {
    for (const double length : {kNaN, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(length);
        CExPileApp group = PierFooting();
        group.m_dLength = length;
        const auto& rows = Schedule(group);
        ASSERT_EQ(rows.GetSize(), 10);
        EXPECT_EQ(Marks(rows), "- - - - - - - - - -");
    }
}

// Rows 0, 3 and 4 are the tiers and rows 1 and 2 the further pieces of the first tier. Marks go to
// the tiers first, so with both counts at 7 row 3 is R2 and row 1 is R4, and no more than these
// five rows fill. A second tier without bars ends the list after R1, hoops included.
TEST(CageSchedule, RowsFollowTiersAndZones) {
    const struct {
        long tiers, zones;
        double length, barsInTier2;
        const char* marks;
    } cases[] = {{1, 0, 18000, 18, "R1 - - - - S1 - S2 - -"},
                 {2, 1, 18000, 18, "R1 R3 - R2 - S1 S2 S3 - -"},
                 {7, 7, 18000, 18, "R1 R4 R5 R2 R3 S1 S2 S3 - -"},
                 {3, 2, 18000, 0, "R1 - - - - - - - - -"},
                 {0, 0, 18000, 18, "- - - - - S1 - S2 - -"},
                 {0, 1, 18000, 18, "- - - - - - - - - -"},
                 {1, 2, 0, 18, "- - - - - - - - - -"}};
    for (const auto& [tiers, zones, length, barsInTier2, marks] : cases) {
        CExPileApp group = PierFooting(length);
        group.m_pRebar->m_nQtyTier = tiers;
        group.m_pRebar->m_nQtyZone = zones;
        group.m_pRebar->m_dMainTier[2][1] = barsInTier2;
        EXPECT_EQ(Marks(Schedule(group)), marks);
    }
}

// With no zones the bar stays in one piece and no lap enters its length. The comparison is exact,
// so adding the same terms in another order could miss it by the last bit.
TEST(CageSchedule, AWholeBarIsSummedFromTheAnchorageDown) {
    CExPileApp group = PierFooting(6053);
    group.m_pRebar->m_nQtyZone = 0;
    group.m_pRebar->m_dZoneTop = 1257.1;
    group.m_pRebar->m_dMainTier[1][0] = 111.8;
    // 1257.1 - 100 + 6053 - 111.8, in that order, is the double nearest 7098.3.
    EXPECT_EQ(Schedule(group)[0]->m_dLengthMax_A, 7098.3);
}

// The only joint is at 3000, and the lower piece takes the tier's own diameter of 25. Its lap is
// 750, so both pieces gain 375: 1200 + 3000 = 4200 above and 18000 - 250 - 3000 = 14750 below.
TEST(CageSchedule, OneZoneJoinsTheTiersOwnBar) {
    CExPileApp group = PierFooting();
    group.m_pRebar->m_nQtyZone = 1;
    const auto& rows = Schedule(group);
    EXPECT_EQ(rows[0]->m_dLengthMax_A, 4200 + 375);
    EXPECT_EQ(rows[1]->m_dLengthMax_A, 14750 + 375);
    EXPECT_EQ(rows[1]->m_dDia, 25);
    EXPECT_EQ(group.m_pRebar->m_dMainTier[3][1], 25);
}

// FALSE asks for the steel of a single pile, and the code may be null. The middle piece is then
// the bare 14000 - 3000 = 11000 between joints, with the lap given only in its own field, where
// the schedule with a code has 11695.
TEST(CageSchedule, OnePileOfThreeTiersWithoutADesignCode) {
    CExPileApp group = PierFooting();
    group.m_pRebar->m_nQtyTier = 3;
    group.MakeRebarJewon(FALSE, nullptr);
    const auto& rows = group.m_pRebar->m_arrRebar;
    EXPECT_EQ(rows[1]->m_dLengthMax_A, 11000);
    EXPECT_EQ(rows[1]->m_dLengthJoint, 640);
    EXPECT_EQ(rows[4]->m_dLengthMax_A, 18950);
    EXPECT_EQ(rows[4]->m_nCount, 13);
    EXPECT_EQ(rows[4]->m_nJoint, 2);
    EXPECT_EQ(rows[6]->m_nCount, 2 * 58);
    // The row covers two sizes and so has a longest and a shortest length: half circles of radius
    // 350 and 250, each with 200 added.
    EXPECT_DOUBLE_EQ(rows[6]->m_dLengthMax_A, 350 * kPi + 200);
    EXPECT_DOUBLE_EQ(rows[6]->m_dLengthMin_A, 250 * kPi + 200);
}

// A cage with awkward input: 20.7 bars, a zone of 2.5 spacings and a fifth zone. ClearRebarList
// comes last because SetRebarList fills nothing while the list has no rows.
CPileData ShortListCage() {
    CPileData pile;
    pile.m_dDia = 1000;
    pile.m_dLength = 18000;
    pile.m_dHyuntaFck = 240;
    FillArray(pile.m_dHyuntaCover, 100);
    FillArray(pile.m_dHyuntaDiaMain, 22);
    FillArray(pile.m_dHyuntaQtyMain, 20.7);
    pile.m_dHyuntaDiaHoop = 16;
    pile.m_dHyuntaCtcCrossTie = 600;
    pile.m_xyArrHyuntaZone = {{8, 150}, {20, 150}, {2.5, 300}, {3, 400}, {50, 50}};
    pile.ClearRebarList();
    return pile;
}

TEST(ShortBarList, IsTheSameInBothRecordsButForTheMainLaps) {
    CPileData older = ShortListCage();
    older.SetRebarList();
    const auto& rows = older.m_arrRebar;
    ASSERT_EQ(Marks(rows), "R1 - - R2 R3 R4 -");
    // The count of 20.7 is cut to 20, and 19200 is 1200 + 18000. The ties are an integer division,
    // 5450 / 600 = 9, and the fifth zone's 50 x 50 = 2500 has no part in that sum.
    const struct {
        long index, shape, count, laps;
        double legA, legB, factor;
    } expected[] = {{0, 1, 20, 2, 19200, 0, 1.06},
                    {3, 81, 33, 4, 2513.274 - 370, 0, 1.03},
                    {4, 3, (1200 + 3000 + 750 + 400 + 100) / 600, 0, 754.247, 143, 1.03},
                    {5, 3, 2, 0, 799.878, 100, 1.03}};
    for (const auto& [index, shape, count, laps, legA, legB, factor] : expected) {
        const CRebar& row = *rows[index];
        EXPECT_EQ(std::tie(row.m_nIndex, row.m_nTypeRebar, row.m_nCount, row.m_nJoint,
                           row.m_dLengthMax_B, row.m_dRateAdd),
                  std::tie(index, shape, count, laps, legB, factor));
        EXPECT_NEAR(row.m_dLengthMax_A, legA, 1e-3);
    }
    EXPECT_EQ(rows[0]->m_dLengthJoint, 640);

    CExPileApp newer;
    newer.CopyPileToExPile(&older, FALSE);
    newer.ClearRebarList();
    newer.SetRebarList();
    // With the newer record's lap and number of laps written into the older main bar, the lists
    // must match byte for byte, so nothing else may differ.
    rows[0]->m_dLengthJoint = 1160;
    rows[0]->m_nJoint = 1;
    EXPECT_EQ(Stored(newer.m_arrRebar), Stored(older.m_arrRebar));
}

// A diameter seen before takes its earlier mark again, even with another in between: 29, 25, 29
// gives R1 R2 R1. The hoops and ties go on from the highest mark used.
TEST(ShortBarList, MarksNumberTheDistinctDiameters) {
    const struct {
        std::array<double, 3> diameters;
        const char* marks;
    } cases[] = {{{25, 25, 29}, "R1 R1 R2 R3 R4 R5 -"},
                 {{25, 29, 29}, "R1 R2 R2 R3 R4 R5 -"},
                 {{25, 29, 32}, "R1 R2 R3 R4 R5 R6 -"},
                 {{29, 25, 29}, "R1 R2 R1 R3 R4 R5 -"}};
    CPileData pile = ShortListCage();
    // A value of 2 gives three tiers; the field counts those beyond the first.
    pile.m_nHyuntaDan = 2;
    for (const auto& [diameters, marks] : cases) {
        std::ranges::copy(diameters, pile.m_dHyuntaDiaMain);
        pile.SetRebarList();
        EXPECT_EQ(Marks(pile.m_arrRebar), marks);
    }
}

TEST(ShortBarList, CopesWithMissingRowsAndUnsetValues) {
    CExPileApp pile = PierFooting();
    pile.SetDataDefaultHyunta();
    // At 0 this must not upset the list: row 4 keeps its mark and gets a count of 0.
    pile.m_dHyuntaSub[4] = 0;
    pile.SetRebarList();
    EXPECT_TRUE(pile.m_arrRebar.IsEmpty());

    // One row is enough for SetRebarList to bring the list up to seven, each added row with its
    // position as index.
    pile.m_arrRebar.AddNew();
    pile.SetRebarList();
    ASSERT_EQ(Marks(pile.m_arrRebar), "R1 R1 - R2 R3 R4 -");
    EXPECT_EQ(pile.m_arrRebar[6]->m_nIndex, 6);
    EXPECT_EQ(pile.m_arrRebar[4]->m_nCount, 0);
    // No default sets the concrete's strength, so the D13 hoop laps by the table.
    EXPECT_NEAR(pile.m_arrRebar[3]->m_dLengthJoint,
                CBasicConcInfo(FALSE).m_dRebarJoint[1][kLapTensionRaised], 5);
}

TEST(ShortBarList, MainBarsOfNoFiniteLengthAreNone) {
    CExPileApp pile = PierFooting();
    pile.SetDataDefaultHyunta();
    pile.ClearRebarList();
    pile.SetRebarList();
    // Taken while the length is still finite, to compare with the hoops after it becomes NaN.
    const Bytes hoops = Stored(*pile.m_arrRebar[3]);

    pile.m_dLength = kNaN;
    CPileData older;
    pile.CopyExPileToPile(&older);
    older.ClearRebarList();
    older.SetRebarList();
    // This list still holds the bars of the finite length, so the zeros have to be written over
    // them; the older record starts from cleared rows.
    pile.SetRebarList();
    for (const OwnedRecords<CRebar>* rows : {&pile.m_arrRebar, &older.m_arrRebar}) {
        // Two tiers of D32, which would be 1200 + the pile's length long.
        for (long tier = 0; tier < 2; ++tier) {
            const CRebar& row = *(*rows)[tier];
            EXPECT_EQ(row.m_sMark, "R1");
            EXPECT_EQ(row.m_nCount, 0);
            EXPECT_EQ(row.m_dLengthMax_A, 0);
            EXPECT_EQ(row.m_dLengthJoint, 0);
            EXPECT_EQ(row.m_nJoint, 0);
        }
        EXPECT_EQ(Stored(*(*rows)[3]), hoops) << "the hoops do not depend on the length";
    }
}

}  // namespace
}  // namespace underspan::test
