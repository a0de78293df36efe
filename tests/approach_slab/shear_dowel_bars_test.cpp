// Stirrups, shear bars and dowels of the worked slabs of slabs.h. Shear bars span 4 lower
// main spacings of 125 and stand 300 apart; dowels stand 400 apart, 200 off the base line.
//
// By hand, on the square slab: the plan cover outline runs from x = -120 to -5920 and from
// y = 120 to 10880, its corners cut by the haunches' cover lines y = x + 669.706 and
// y = 10330.294 - x; the side cover outline from x = -120 to -5920 and from y = 380 to 620.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "approach_slab/slabs.h"
#include "support/printers.h"
#include "underspan/geometry/angles.h"
#include "underspan/outline/element.h"

namespace {

using namespace underspan;
using namespace underspan::test;

constexpr double kFigure = 1e-3;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectElement(const CTwinVector& element, CDPoint from, CDPoint to) {
    EXPECT_NEAR(element.m_v1.x, from.x, kFigure);
    EXPECT_NEAR(element.m_v1.y, from.y, kFigure);
    EXPECT_NEAR(element.m_v2.x, to.x, kFigure);
    EXPECT_NEAR(element.m_v2.y, to.y, kFigure);
}

class SquareSlabBars : public testing::Test {
protected:
    void SetUp() override { PrepareSlab(slab, SetSquareSlab); }
    CApsApp slab;
};

TEST_F(SquareSlabBars, ShearLatticeStartsAtTheSecondMainAndDistributionBars) {
    // The second upper main bar lies at y = 250, the second distribution bar at x = -5720. Twenty
    // columns 300 apart from there; eleven rows of a bar 500 long and a gap of 500, every second
    // column shifted by 500. The last column, x = -20, lies outside the cover; the odd columns
    // lose their eleventh bar (up to 11250) past the cover's y = 10880, and column 18 (x = -320)
    // its first and last bars to the haunch corners: 9 · 11 + 9 · 10 + 9 = 198.
    CTwinVectorArray bars;
    slab.GetTvRebarPlanShear(bars);
    ASSERT_EQ(bars.GetSize(), 198);
    ExpectElement(bars[0], {-5720, 250}, {-5720, 750});
    ExpectElement(bars[10], {-5720, 10250}, {-5720, 10750});
    ExpectElement(bars[11], {-5420, 750}, {-5420, 1250});
    ExpectElement(bars[197], {-320, 9250}, {-320, 9750});

    std::set<double> columns;
    for (const CTwinVector& bar : bars) {
        EXPECT_EQ(bar.m_strInfo, FromUtf8(u8"전단철근"));
        EXPECT_NEAR(bar.GetLength(FALSE), 500, kFigure);
        columns.insert(bar.m_v1.x);
    }
    EXPECT_EQ(columns.size(), 19U);
}

TEST_F(SquareSlabBars, FrontShearLinesStandOncePerLevelOfThePlanBars) {
    // The plan bars end at y = 250, 750, ..., 10750: 22 levels. Each line spans the 240 between
    // the covers, from the end face at x = -6020 plus the upper cover.
    CTwinVectorArray lines;
    slab.GetTvRebarFrontShear(lines);
    ASSERT_EQ(lines.GetSize(), 22);
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        ExpectElement(lines[i], {-5940, 250.0 + 500 * i}, {-5700, 250.0 + 500 * i});
    }
}

TEST_F(SquareSlabBars, SideShearLinesRunFromTheSecondDistributionBarToTheStartCover) {
    // The second upper distribution bar stands at x = -5720, 5600 from the start face's cover
    // line; a step that lands on it exactly still gives a line.
    const struct {
        double spacing;
        int lines;
        double last;
    } cases[] = {{300, 19, -320}, {280, 21, -120}};
    for (const auto& [spacing, count, last] : cases) {
        SCOPED_TRACE(spacing);
        slab.m_dCTCShear = spacing;
        CTwinVectorArray lines;
        slab.GetTvRebarSideShear(lines);
        ASSERT_EQ(lines.GetSize(), count);
        ExpectElement(lines[0], {-5720, 620}, {-5720, 380});
        ExpectElement(lines[count - 1], {last, 620}, {last, 380});
    }
}

TEST(ShearBars, SideShearLineOnTheStartCoverStandsInEveryFrame) {
    // The worked square slab 6200 long: the side cover lines stand 120 and 6120 from the base
    // line, and the second upper distribution bar 150 from the far one, 5850 = 13 * 450 from the
    // start face's cover line. So fourteen lines, the last on that cover line, whichever way the
    // slab is turned and from either side of its base line.
    CBasicConcInfo code(TRUE);
    for (int turn = 0; turn < 360; turn += 5) {
        for (const BOOL start : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << turn << " degrees, start " << start);
            CApsApp slab;
            whole_slab::Prepare(slab, &code, kSquareInput, turn);
            slab.m_dLenHor1 = 5500;
            slab.m_dCTCShear = 450;
            slab.m_bStt = start;
            slab.SyncAps(FALSE);
            CTwinVectorArray lines;
            slab.GetTvRebarSideShear(lines);
            ASSERT_EQ(lines.GetSize(), 14);
            const double away = start ? -1 : 1;
            ExpectElement(lines[0], {away * 5970, 620}, {away * 5970, 380});
            ExpectElement(lines[13], {away * 120, 620}, {away * 120, 380});
        }
    }
}

TEST_F(SquareSlabBars, StirrupsStandAtTheStartCoverLineAndOneLowerSpacingOn) {
    slab.m_placeStirrup.m_nCountBlock = 3;
    slab.m_placeStirrup.m_xyArrBlock.Add(CDPoint(4, 100));
    slab.m_placeStirrup.m_xyArrBlock.Add(CDPoint(2, 200));
    CTwinVectorArray lines;
    slab.GetTvRebarSideStrup(lines);
    // From the upper cover line down through the haunch's full depth, 700 - 160.
    ASSERT_EQ(lines.GetSize(), 2);
    ExpectElement(lines[0], {-120, 620}, {-120, 80});
    ExpectElement(lines[1], {-270, 620}, {-270, 80});
    EXPECT_EQ(slab.m_placeStirrup.m_nCountBlock, 1);
    ASSERT_EQ(slab.m_placeStirrup.m_xyArrBlock.GetSize(), 1);
    EXPECT_EQ(slab.m_placeStirrup.m_xyArrBlock[0], CDPoint(1, 150));
}

TEST_F(SquareSlabBars, DowelsStandAlongTheBaseLineWithoutDisturbingThePlan) {
    // The row x = -220 runs between the haunches, from y = 308.284 to 10691.716: 25 spacings
    // and 383.432 over, so 26 dowels from y = 500.
    const CTwinVectorArray plan = slab.m_tvArrPlan;
    CTwinVectorArray coverBefore;
    slab.GetTvRebarPlanOut(coverBefore);

    CDPointArray dowels;
    slab.GetXyDowelBarPlane(dowels);
    ASSERT_EQ(dowels.GetSize(), 26);
    for (int i = 0; i < 26; ++i) {
        EXPECT_NEAR(dowels[i].x, -220, kFigure);
        EXPECT_NEAR(dowels[i].y, 500.0 + 400 * i, kFigure);
    }

    // The clip must not re-chain the plan: the cover outline would then be offset outward.
    ASSERT_EQ(slab.m_tvArrPlan.GetSize(), plan.GetSize());
    for (int i = 0; i < plan.GetSize(); ++i) {
        EXPECT_EQ(slab.m_tvArrPlan[i].m_strInfo, plan[i].m_strInfo);
        EXPECT_EQ(slab.m_tvArrPlan[i].m_v1, plan[i].m_v1);
        EXPECT_EQ(slab.m_tvArrPlan[i].m_v2, plan[i].m_v2);
    }
    CTwinVectorArray coverAfter;
    slab.GetTvRebarPlanOut(coverAfter);
    ASSERT_EQ(coverAfter.GetSize(), coverBefore.GetSize());
    for (int i = 0; i < coverBefore.GetSize(); ++i) {
        EXPECT_EQ(coverAfter[i].m_v1, coverBefore[i].m_v1);
        EXPECT_EQ(coverAfter[i].m_v2, coverBefore[i].m_v2);
    }
}

TEST(ShearBars, SkewedSlabCountsItsBarsAndDowels) {
    // Base line, end edge and shear bars rise at θ, sin θ = 11000 / |(4000, 11000)|: the bars
    // are 500 / sin θ long, each (181.818, 500). The end covers along the slab are 100 / sin θ,
    // so the side cover line runs from x = -5913.594 and its second distribution station stands
    // 193.5 on; moved onto the plan's far cover corner (-5871.239, 120), the second distribution
    // bar passes (-5677.739, 120) and meets the second main bar, y = 250, at x = -5630.466.
    // Along a bar x - y · 4 / 11 stays put: -5721.375 + 300 i in column i, inside the cover up to
    // -120 / sin θ = -127.688, so columns 0 to 18 of the 33 hold bars: ten even ones with 11
    // and nine odd ones with 10, 200 bars.
    CApsApp slab;
    PrepareSlab(slab, SetSkewedSlab);
    const double barLength = 500 * std::hypot(4000.0, 11000.0) / 11000;

    CTwinVectorArray bars;
    slab.GetTvRebarPlanShear(bars);
    ASSERT_EQ(bars.GetSize(), 200);
    ExpectElement(bars[0], {-5630.466, 250}, {-5630.466 + 181.818, 750});
    for (const CTwinVector& bar : bars) EXPECT_NEAR(bar.GetLength(FALSE), barLength, kFigure);

    // The dowel row, 10960 / sin θ = 11662.15 long between the sides, holds 29 spacings and
    // 62.15 over; half of that is under 100, so 28 spacings and 29 dowels.
    CDPointArray dowels;
    slab.GetXyDowelBarPlane(dowels);
    EXPECT_EQ(dowels.GetSize(), 29);
}

TEST(ShearBars, LengthAlongTheEndEdgeGrowsWithItsSkewAndStaysFinite) {
    const auto planWithEndEdge = [](double degrees) {
        CTwinVectorArray plan;
        plan.Add(Segment({0, 0}, ToDPointFromDegree(degrees) * 1000, FromUtf8(u8"접속슬래브끝면")));
        return plan;
    };
    const struct {
        const char* what;
        CTwinVectorArray plan;
        double skewed;
    } cases[] = {
        {"square", planWithEndEdge(90), 500},
        {"at 60 degrees", planWithEndEdge(60), 500 / std::sin(60 * std::acos(-1.0) / 180)},
        {"along x", planWithEndEdge(0), 500},
        {"against x", planWithEndEdge(180), 500},
        {"no end edge", CTwinVectorArray(), 500},
    };
    for (const auto& [what, plan, skewed] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetUsualCoversAndSpacings(slab);
        slab.m_tvArrPlan = plan;
        EXPECT_NEAR(slab.GetLenShear(TRUE), skewed, kFigure);
        EXPECT_EQ(slab.GetLenShear(FALSE), 500);
    }
}

TEST(ShearBars, UnusableSpacingsOrLengthsGiveNoShearBars) {
    const struct {
        const char* what;
        double shearSpacing;
        long warp;
        double lowerMainSpacing;
    } cases[] = {
        {"zero spacing", 0, 4, 125},      {"negative spacing", -300, 4, 125},
        {"NaN spacing", kNaN, 4, 125},    {"no spans", 300, 0, 125},
        {"negative spans", 300, -4, 125}, {"NaN main spacing", 300, 4, kNaN},
    };
    for (const auto& [what, shearSpacing, warp, lowerMainSpacing] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dCTCShear = shearSpacing;
        slab.m_nShearWarp = warp;
        slab.m_dCTCMain[1] = lowerMainSpacing;
        CTwinVectorArray lines;
        slab.GetTvRebarPlanShear(lines);
        EXPECT_EQ(lines.GetSize(), 0);
        slab.GetTvRebarFrontShear(lines);
        EXPECT_EQ(lines.GetSize(), 0);
        if (!(shearSpacing > 0)) {
            slab.GetTvRebarSideShear(lines);
            EXPECT_EQ(lines.GetSize(), 0);
        }
    }
}

TEST(ShearBars, MissingInputsGiveNoStirrupsOrDowels) {
    CApsApp noSlab;
    noSlab.m_bExist = FALSE;
    PrepareSlab(noSlab, SetSquareSlab);
    CDPointArray dowels;
    noSlab.GetXyDowelBarPlane(dowels);
    EXPECT_EQ(dowels.GetSize(), 0);

    const double spacings[] = {0, -400, kNaN};
    for (const double spacing : spacings) {
        SCOPED_TRACE(spacing);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dCTCDowel = spacing;
        slab.GetXyDowelBarPlane(dowels);
        EXPECT_EQ(dowels.GetSize(), 0);
    }

    CApsApp flat;
    PrepareSlab(flat, SetSquareSlab);
    flat.m_dHeightHunch = 0;
    flat.SyncAps(FALSE);
    flat.m_placeStirrup.m_nCountBlock = 2;
    CTwinVectorArray stirrups;
    flat.GetTvRebarSideStrup(stirrups);
    EXPECT_EQ(stirrups.GetSize(), 0);
    EXPECT_EQ(flat.m_placeStirrup.m_nCountBlock, 2);
}

TEST(ShearBars, OnlyTheLowerBarsOfASlabWithoutHaunchEndInLegs) {
    const struct {
        double depth;
        int n;
        BOOL legs;
    } cases[] = {{0, 0, TRUE}, {-10, 0, TRUE}, {300, 0, FALSE}, {0, 1, FALSE}, {300, 1, FALSE}};
    for (const auto& [depth, n, legs] : cases) {
        CApsApp slab;
        slab.m_dHeightHunch = depth;
        EXPECT_EQ(slab.IsRebarLeg(n), legs) << depth << " " << n;
    }
}

TEST(ShearBars, SideViewBarsStandOnlyBetweenTheCoversAlongTheSlab) {
    // The steep arc's slab (`SteepArc`), lower face 1 drawn so that the side view keeps the room
    // given between the two cover lines.
    //
    // With 75, half the lower distribution spacing of 150, the first stirrup stands on the start
    // face's cover line; the second, 150 on, would stand 75 past the far end's cover line and is
    // not laid. The distribution row starts on the far end's cover line and its second bar stands
    // an end gap of at least one lower spacing, 150, on from it, past the start face's cover line:
    // the shear bars, which start there, would stand within that cover, and none is laid.
    //
    // Where the covers overlap by 1300, more than the start face's cover, over a haunch that is a
    // slope alone, 300 long and 50 deep, every point of the side view lies within one of them:
    // the slope's cover line, 80 √(1 + 1/36) above it, climbs to the upper cover line, 370, at
    // 6 (370 - 80 √(37/36)) = 1733.4 from the start face, beyond the start face's cover line, but
    // no leg of the haunch main bar stands at its covers, and its row holds none.
    const mat_slabs::SteepArc arc;
    const double startCover = arc.startCover;
    const double endCover = arc.endCover;

    const struct {
        const char* what;
        double room, lenSlope, lenHor2, heightHunch;
        long stirrups;
    } cases[] = {
        {"half a spacing of room", 75, 0, 200, 300, 1},
        {"covers that overlap over a slope alone", -1300, 300, 0, 50, 0},
    };
    for (const auto& [what, room, lenSlope, lenHor2, heightHunch, stirrupCount] : cases) {
        SCOPED_TRACE(what);
        const double lenHor1 = startCover + endCover + room + arc.shortening - lenSlope - lenHor2;
        auto slab = arc.Slab({.lenHor1 = lenHor1,
                              .lenSlope = lenSlope,
                              .lenHor2 = lenHor2,
                              .thick = 400,
                              .heightHunch = heightHunch});
        slab->SetDataDefaultRebarJewon();
        ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);
        ASSERT_EQ(slab->m_dCTCSup[1], 150);

        // The side view runs toward -x from the start face at x = 0.
        CTwinVectorArray stirrups;
        slab->GetTvRebarSideStrup(stirrups);
        EXPECT_EQ(stirrups.GetSize(), stirrupCount);
        if (stirrupCount > 0 && stirrups.GetSize() > 0) {
            EXPECT_NEAR(stirrups[0].m_v1.x, -startCover, 1e-6);
        }
        CTwinVectorArray shear;
        slab->GetTvRebarSideShear(shear);
        EXPECT_EQ(shear.GetSize(), 0);
        CTwinVectorArray haunchBar;
        slab->GetTvRebarSideHunch(haunchBar);
        if (room < 0) {
            EXPECT_EQ(haunchBar.GetSize(), 0);
            EXPECT_EQ(slab->m_pArrRebar[kApsHunchMain]->m_nCount, 0);
            continue;
        }
        CDPointArray upper;
        slab->GetXyRebarSideSup(upper, TRUE);
        ASSERT_GE(upper.GetSize(), 2);
        EXPECT_GE(upper[1].x, -startCover - room + 150 - 1e-6);
    }
}

}  // namespace
