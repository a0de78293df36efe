#include "pile/readings.h"
#include "underspan/geometry/step_count.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan::test {
namespace {

/// 18 bars on a circle of radius 350, and hoop zones of 2000 and 3000.
CExPileApp Cage(double length = 20000) {
    CExPileApp pile;
    pile.m_dDia = 1000;
    pile.m_dLength = length;
    pile.SetDatDefaultHyunTaRebar();
    return pile;
}

/// Each run of equal names, with its length.
std::vector<std::pair<CString, int>> Runs(const CTwinVectorArray& lines) {
    std::vector<std::pair<CString, int>> runs;
    for (const CTwinVector& line : lines) {
        if (runs.empty() || runs.back().first != line.m_strInfo)
            runs.push_back({line.m_strInfo, 0});
        ++runs.back().second;
    }
    return runs;
}

TEST(CageMainBars, StandOnTheirCircleAndRunIntoTheFooting) {
    CExPileApp pile = Cage();
    EXPECT_NEAR(pile.GetCtcMainRebar(0), 122.173, 1e-3);
    CTwinVectorArray bars;
    pile.GetTvRebarFrontMainDetail(bars);
    ASSERT_EQ(bars.GetSize(), 8);
    const double x = 350 * std::cos(ToRadian(160));
    EXPECT_TRUE(Near(bars[0].m_v1, {x, 150}));
    EXPECT_TRUE(Near(bars[0].m_v2, {x, 21100}));

    // Summed as pile length + anchorage - cover - embedment, the top lands on the nearest double.
    CExPileApp odd = Cage(5887);
    odd.m_pRebar->m_dZoneTop = 1113.1;
    odd.m_pRebar->m_dMainTier[1][0] = 77.8;
    odd.GetTvRebarFrontMainDetail(bars);
    ASSERT_FALSE(bars.IsEmpty());
    EXPECT_EQ(bars[0].m_v2.y, 6900.1);

    // Of three bars, the one at 120 degrees is the only one on the +y side.
    pile.m_pRebar->m_dMainTier[2][0] = 3;
    pile.GetTvRebarFrontMainDetail(bars);
    EXPECT_EQ(bars.GetSize(), 1);

    CDPointArray centres;
    pile.m_pRebar->m_dMainTier[2][0] = 2.9;
    pile.GetXyRebarPlanMain(centres, 0);
    EXPECT_TRUE(AllNear(centres, {{-350, 0}, {350, 0}}));
}

TEST(CageMainBars, AreAbsentOutsideTheTablesAndWithoutACount) {
    const struct {
        long tiers, tier;
        double count;
    } cases[] = {{1, 1, 18}, {1, -1, 18},  {9, 3, 18},   {1, 0, 0},
                 {1, 0, -3}, {1, 0, kNaN}, {1, 0, 1e300}};
    for (const auto& [tiers, tier, count] : cases) {
        CExPileApp pile = Cage();
        pile.m_pRebar->m_nQtyTier = tiers;
        FillArray(pile.m_pRebar->m_dMainTier[2], count);
        CDPointArray centres{{1, 1}};
        pile.GetXyRebarPlanMain(centres, tier);
        EXPECT_TRUE(centres.IsEmpty());
        EXPECT_EQ(pile.GetCtcMainRebar(tier), 0);
    }
}

TEST(CageMainBars, DiameterFollowsTheZones) {
    CExPileApp pile = Cage();
    SetArray(pile.m_pRebar->m_dMainTier[3], {22, 19, 16});
    const struct {
        long zones, tier;
        double level, dia;
    } cases[] = {{2, 0, 0, 25},       {2, 0, -3000, 25},   {2, 0, -3000.5, 22},
                 {2, 0, -20000, 19},  {2, 0, 1500, 19},    {0, 2, -20000, 25},
                 {-4, 0, -20000, 25}, {99, 0, -20000, 16}, {2, 3, 0, 0}};
    for (const auto& [zones, tier, level, dia] : cases) {
        pile.m_pRebar->m_nQtyZone = zones;
        EXPECT_EQ(pile.GetDiaRebarMain(level, tier), dia) << zones << " zones, at " << level;
    }
}

TEST(CageCrossTies, AreChordsOfACircleJustOutsideTheBars) {
    CExPileApp pile = Cage();
    auto& settings = pile.m_pRebar->m_dCrossTie;
    settings[1] = 1.5;
    settings[2] = 200;
    CTwinVectorArray ties;
    pile.GetTvRebarPlanCrossTie(ties, TRUE, TRUE, 100, 100);
    const double half = std::sqrt(372.5 * 372.5 - 200 * 200);
    CDPointArray ends;
    ties.GetToPointArray(ends);
    EXPECT_TRUE(AllNear(
        ends, {{0, 372.5}, {0, -372.5}, {200, half}, {200, -half}, {372.5, 0}, {-372.5, 0}}));

    pile.GetTvRebarPlanCrossTie(ties, TRUE, FALSE, 45, 150);
    ASSERT_EQ(ties.GetSize(), 3);
    EXPECT_EQ(ties[0].GetDist(), 850);
    pile.GetTvRebarPlanCrossTie(ties, TRUE, TRUE, 0, 100);
    EXPECT_TRUE(ties.IsEmpty());
    settings[3] = 0;
    pile.GetTvRebarPlanCrossTie(ties, FALSE, TRUE, 100, 100);
    EXPECT_TRUE(ties.IsEmpty());
}

TEST(CageCrossTies, FurtherTiesTooCloseOrTooManyGiveNone) {
    // The first tie 0.5 in from the bars' rim, 349.5 left of the centre, inside a tie circle of
    // radius 372.5: ties 1 apart reach 371.5, the 722nd.
    const struct {
        double further;
        double spacing;
        int ties;
    } cases[] = {
        {5, 1, 6},
        {5, -1, 6},
        {5, 1e-9, 0},
        {5, kNaN, 0},
        {0, 1e-9, 1},
        {kMaxPositions - 1, 1, 722},
        {kMaxPositions, 1, 0},
        {1e9, 1e-9, 0},
    };
    for (const auto& [further, spacing, count] : cases) {
        SCOPED_TRACE(testing::Message() << further << " " << spacing);
        CExPileApp pile = Cage();
        auto& settings = pile.m_pRebar->m_dCrossTie;
        settings[1] = further;
        settings[2] = spacing;
        settings[3] = 0.5;
        CTwinVectorArray ties;
        pile.GetTvRebarPlanCrossTie(ties, TRUE, FALSE, 100, 100);
        EXPECT_EQ(ties.GetSize(), count);
    }
}

TEST(CageLevels, RunDownZoneByZone) {
    CExPileApp pile = Cage();
    CTwinVectorArray hoops, ties;
    pile.GetTvFrontRoundRebar(hoops, 0, TRUE);
    const std::vector<std::pair<CString, int>> runs{
        {"정착부"_kr, 7}, {"말뚝상단"_kr, 1}, {"구간1"_kr, 14}, {"구간2"_kr, 10}, {"구간3"_kr, 29}};
    ASSERT_EQ(Runs(hoops), runs);
    EXPECT_EQ(hoops[0], Segment({-350, 20950}, {350, 20950}, "정착부"_kr));
    EXPECT_EQ(hoops[60].m_v1.y, 300);
    EXPECT_EQ(pile.GetCtcRoundRebar(0, TRUE), 500);
    EXPECT_EQ(pile.GetCntCrossTie(), 61);

    for (int i : {7, 8, 9}) pile.m_pRebar->m_dCrossTie[i] = 0;
    pile.GetTvFrontRoundRebar(ties, 0, FALSE);
    EXPECT_EQ(ties, hoops);
    EXPECT_EQ(pile.GetCntCrossTie(), 61 - 29);

    pile.GetTvFrontRoundRebar(hoops, 2, TRUE);
    EXPECT_TRUE(hoops.IsEmpty());
    EXPECT_EQ(pile.GetCtcRoundRebar(-1, TRUE), 0);
}

TEST(CageLevels, StopAtTheCoverOfAShortPile) {
    CExPileApp pile = Cage(1000);
    CTwinVectorArray hoops;
    pile.GetTvFrontRoundRebar(hoops, 0, TRUE);
    ASSERT_EQ(hoops.GetSize(), 7 + 6);
    EXPECT_EQ(hoops[12].m_v1.y, 150);

    // 21 spaces of 150 and 21 of 500: the upper run prevails.
    EXPECT_EQ(Cage(250 + 5100 + 10600).GetCtcRoundRebar(0, TRUE), 150);

    pile.m_dLength = 300;
    pile.m_pRebar->m_dZoneTop = 0;
    pile.m_pRebar->m_dHoop[3][0] = -80;
    EXPECT_EQ(pile.GetCtcRoundRebar(0, TRUE), 80);
}

TEST(CageLevels, ASpacingThatNoLongerMovesTheDepthEndsTheCage) {
    // 2000 + 1e-13 is 2000 again: zone 2 would lay its first level for ever.
    for (const int zone : {4, 5}) {
        CExPileApp pile = Cage();
        pile.m_pRebar->m_dHoop[zone][0] = 1e-13;
        CTwinVectorArray hoops;
        pile.GetTvFrontRoundRebar(hoops, 0, TRUE);
        EXPECT_EQ(hoops.GetSize(), zone == 4 ? 7 + 1 + 14 : 7 + 1 + 14 + 10) << zone;
    }
}

TEST(CageLevels, ASpacingThatCannotLayBarsEndsTheLevels) {
    // The pier footing's outer hoops with a zone 1 of 1e-290 at a spacing of 1e-300 once laid a
    // level for each of some 2^52 steps, until a step no longer moved the level: the memory ran
    // out first. The pile's length does not matter, not even when it is no number.
    for (const double length : {18000.0, kNaN}) {
        SCOPED_TRACE(length);
        CExPileApp group = PierFooting();
        group.m_dLength = length;
        group.m_pRebar->m_dHoop[1][0] = 1e-290;
        group.m_pRebar->m_dHoop[3][0] = 1e-300;
        CBasicConcInfo code(FALSE);
        const unsigned long long before = StepsCounted();
        group.MakeRebarJewon(TRUE, &code);
        EXPECT_LT(StepsCounted() - before, 1000u);
        EXPECT_EQ(group.m_pRebar->m_arrRebar[5]->m_nCount, 0);
        CTwinVectorArray hoops;
        group.GetTvFrontRoundRebar(hoops, 0, TRUE);
        EXPECT_TRUE(hoops.IsEmpty());
    }
    // Cross-tie levels 1e-9 apart, or no number apart, in every zone: none, in as few steps.
    for (const double spacing : {1e-9, kNaN}) {
        SCOPED_TRACE(spacing);
        CExPileApp group = PierFooting();
        for (const int i : {7, 8, 9}) group.m_pRebar->m_dCrossTie[i] = spacing;
        const unsigned long long before = StepsCounted();
        group.MakeRebarJewon(TRUE, nullptr);
        EXPECT_LT(StepsCounted() - before, 1000u);
        EXPECT_EQ(group.GetCntCrossTie(), 0);
        EXPECT_EQ(group.m_pRebar->m_arrRebar[7]->m_nCount, 0);
    }

    // The cage of `Cage` holds 7 anchorage levels, the footing's bottom, then 14, 10 and 29.
    const struct {
        int row;
        double spacing;
        int levels;
    } cases[] = {
        {3, 1e-5, 0},
        {3, kInfinity, 0},
        {3, kNaN, 0},
        {4, 1e-5, 7 + 1 + 14},
        {4, kInfinity, 7 + 1 + 14},
        {4, kNaN, 7 + 1 + 14},
        {5, 1e-5, 7 + 1 + 14 + 10},
        {5, kNaN, 7 + 1 + 14 + 10},
    };
    for (const auto& [row, spacing, levels] : cases) {
        SCOPED_TRACE(testing::Message() << row << " " << spacing);
        CExPileApp pile = Cage();
        pile.m_pRebar->m_dHoop[row][0] = spacing;
        pile.MakeRebarJewon(FALSE, nullptr);
        EXPECT_EQ(pile.m_pRebar->m_arrRebar[5]->m_nCount, levels);
    }
}

TEST(CageLevels, ACageOfMoreLevelsThanTheLimitHasNone) {
    // Levels 1 apart, with no anchorage and zones 1 and 2 of no length: one at the footing's
    // bottom and one for each millimetre below it, down to 150 above the tip.
    for (const long levels : {kMaxPositions, kMaxPositions + 1}) {
        SCOPED_TRACE(levels);
        CExPileApp pile = Cage(levels + 100 + 150);
        CExPileDataRebar& cage = *pile.m_pRebar;
        cage.m_dZoneTop = 100;
        cage.m_dHoop[1][0] = cage.m_dHoop[2][0] = 0;
        for (const int row : {3, 4, 5}) cage.m_dHoop[row][0] = 1;
        const unsigned long long before = StepsCounted();
        pile.MakeRebarJewon(FALSE, nullptr);
        const bool laid = levels <= kMaxPositions;
        EXPECT_EQ(cage.m_arrRebar[5]->m_nCount, laid ? levels : 0);
        EXPECT_EQ(pile.GetCtcRoundRebar(0, TRUE), 1);
        // The schedule walks the levels a few times over; past the limit each walk stops at it.
        EXPECT_LT(StepsCounted() - before, 40ULL * kMaxPositions);
    }
}

TEST(CageLevels, CloseLevelsAreComparedOnlyWithTheirNeighbours) {
    // D 1200 and L 40000 with a zone-3 spacing of 0.2 mm: some 170,000 levels.
    CExPileApp pile;
    pile.m_dDia = 1200;
    pile.m_dLength = 40000;
    pile.SetDatDefaultHyunTaRebar();
    pile.m_pRebar->m_dHoop[5][0] = 0.2;
    CTwinVectorArray hoops;
    pile.GetTvFrontRoundRebar(hoops, 0, TRUE);
    ASSERT_GT(hoops.GetSize(), 150000);

    const unsigned long long before = StepsCounted();
    EXPECT_NEAR(pile.GetCtcRoundRebar(0, TRUE), 0.2, 1e-6);
    EXPECT_LT(StepsCounted() - before, 20ULL * hoops.GetSize());
}

TEST(CageLevels, ZoneListIsLaidBothWaysFromTheHead) {
    CExPileApp pile = Cage();
    pile.m_xyArrHyuntaZone = {{1, 100}, {2, 150}, {1, 300}};
    CTwinVectorArray hoops;
    pile.GetTvRebarFrontRoundDetail(hoops);
    const auto hoop = [](double y, const CString& name) {
        return Segment({-350, y}, {350, y}, name);
    };
    EXPECT_EQ(hoops, CTwinVectorArray({hoop(20000, "2구간시작"_kr), hoop(19850, "2구간"_kr),
                                       hoop(19700, "2구간끝"_kr), hoop(19400, "3구간시작"_kr),
                                       hoop(20000, "1구간시작"_kr), hoop(20100, "1구간끝"_kr)}));
}

}  // namespace
}  // namespace underspan::test
