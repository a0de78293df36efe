// The haunch bars of a slab 400 thick with a haunch 300 deep: lower face 2 400 long, a slope of
// 300 over 300. Covers 80 above and below, 100 at the sides; haunch spacings 250 (main) and 150
// (distribution). The slab lies toward -x from its base line; its side view starts at x = -20.
//
// By hand: the lower cover line of the slope is x + y = -420 + 80√2 = -306.862915, the upper
// cover line y = 620, the lower cover line of lower face 2 y = 80 and, on the square slab, the
// start face's cover line x = -120.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "approach_slab/slabs.h"
#include "support/printers.h"
#include "underspan/geometry/angles.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

namespace {

using namespace underspan;
using namespace underspan::test;

constexpr double kFigure = 1e-3;
constexpr double kSlopeLine = -306.862915;  // x + y on the slope's cover line

void ExpectPoint(CDPoint actual, CDPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, kFigure) << "y " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, kFigure) << "x " << actual.x;
}

void ExpectElement(const CTwinVector& element, CDPoint from, CDPoint to) {
    ExpectPoint(element.m_v1, from);
    ExpectPoint(element.m_v2, to);
}

/// The x at which a straight line, extended, crosses the level y.
double XAtLevel(const CTwinVector& line, double y) {
    const CDPoint from = line.m_v1;
    const CDPoint to = line.m_v2;
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

/// The square slab at the start of the bridge, and mirrored in x = 0 at its end; the figures
/// are written for the start, the end's have x negated.
struct SlabEnd {
    const char* what;
    void (*setSlab)(CApsApp&);
    double mirror;
};
const SlabEnd kEnds[] = {{"start", SetSquareSlab, 1}, {"end", SetSquareSlabAtEnd, -1}};

CDPoint At(const SlabEnd& end, CDPoint atStart) { return {end.mirror * atStart.x, atStart.y}; }

TEST(SquareSlabHaunch, MainBarRunsAlongLowerFaceTwoAndClimbsTheSlopeToTheUpperCover) {
    for (const SlabEnd& end : kEnds) {
        SCOPED_TRACE(end.what);
        CApsApp slab;
        PrepareSlab(slab, end.setSlab);
        CTwinVectorArray bar;
        slab.GetTvRebarSideHunch(bar);
        ASSERT_EQ(bar.GetSize(), 2);
        EXPECT_EQ(bar[0].m_strInfo, FromUtf8(u8"접속슬래브하부수평면2"));
        EXPECT_EQ(bar[1].m_strInfo, FromUtf8(u8"접속슬래브하부경사면"));
        ExpectElement(bar[0], At(end, {-120, 80}), At(end, {kSlopeLine - 80, 80}));
        ExpectElement(bar[1], At(end, {kSlopeLine - 80, 80}), At(end, {kSlopeLine - 620, 620}));
        EXPECT_NEAR(bar[0].GetLength(FALSE), 266.863, kFigure);
        EXPECT_NEAR(bar[1].GetLength(FALSE), 763.675, kFigure);
    }
}

TEST(SquareSlabHaunch, DistributionStationsRunFromTheStartFaceOverTheKneeUpTheSlope) {
    // Along the flat part: at the face, every 150 from the knee, at the knee; then every 150 up
    // the slope until it reaches the lower cover line y = 380, all 22.5 inside the bar.
    const double step = 150 / std::sqrt(2.0);
    const double inside = 22.5 / std::sqrt(2.0);
    const CDPoint knee(kSlopeLine - 80, 80);
    const CDPoint expected[] = {
        {-120, 102.5},
        {knee.x + 150, 102.5},
        {knee.x, 102.5},
        {knee.x - step + inside, 80 + step + inside},
        {knee.x - 2 * step + inside, 80 + 2 * step + inside},
    };
    for (const SlabEnd& end : kEnds) {
        SCOPED_TRACE(end.what);
        CApsApp slab;
        PrepareSlab(slab, end.setSlab);
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        ASSERT_EQ(stations.GetSize(), 5);
        for (int i = 0; i < 5; ++i) ExpectPoint(stations[i], At(end, expected[i]));

        slab.GetXyRebarSideHunchSup(stations, TRUE, FALSE);
        EXPECT_EQ(stations.GetSize(), 2);
        slab.GetXyRebarSideHunchSup(stations, FALSE, TRUE);
        EXPECT_EQ(stations.GetSize(), 3);
        slab.GetXyRebarSideHunchSup(stations, FALSE, FALSE);
        EXPECT_EQ(stations.GetSize(), 0);
    }
}

TEST(SquareSlabHaunch, MainBarsStandAcrossTheCutBaseLineWithTheSideLegs) {
    // The cover base line cut to the sides runs from y = 120 to 10880: 43 spacings of 250 and 10
    // over, so 44 bars from y = 125.
    for (const SlabEnd& end : kEnds) {
        SCOPED_TRACE(end.what);
        CApsApp slab;
        PrepareSlab(slab, end.setSlab);
        CTwinVectorArray flat;
        CTwinVectorArray slope;
        slab.GetTvRebarPlanMainHunch(flat, slope, FALSE);
        ASSERT_EQ(flat.GetSize(), 44);
        ASSERT_EQ(slope.GetSize(), 44);
        ExpectElement(flat[0], At(end, {-120, 125}), At(end, {kSlopeLine - 80, 125}));
        ExpectElement(slope[0], At(end, {kSlopeLine - 80, 125}), At(end, {kSlopeLine - 620, 125}));
        ExpectElement(flat[43], At(end, {-120, 10875}), At(end, {kSlopeLine - 80, 10875}));

        CTwinVectorArray whole;
        slab.GetTvRebarPlanMainHunch(whole, slope, TRUE);
        ASSERT_EQ(whole.GetSize(), 44);
        EXPECT_EQ(slope.GetSize(), 0);
        ExpectElement(whole[43], At(end, {-120, 10875}), At(end, {kSlopeLine - 620, 10875}));
    }
}

TEST(SquareSlabHaunch, DistributionBarsStartWithTheBaseLineAndStayInsideTheCover) {
    const double knee = kSlopeLine - 80;
    const double step = 150 / std::sqrt(2.0);
    const double inside = 22.5 / std::sqrt(2.0);
    const double stations[] = {knee + 150, knee, knee - step + inside, knee - 2 * step + inside};
    for (const SlabEnd& end : kEnds) {
        SCOPED_TRACE(end.what);
        CApsApp slab;
        PrepareSlab(slab, end.setSlab);
        CTwinVectorArray bars;
        slab.GetTvRebarPlanSupHunch(bars);
        ASSERT_EQ(bars.GetSize(), 5);
        // The cover base line between the haunches' cover lines y = 669.706 - |x| and
        // y = 10330.294 + |x|.
        EXPECT_NEAR(bars[0].m_v1.x, end.mirror * -120, kFigure);
        EXPECT_NEAR(bars[0].m_v2.x, end.mirror * -120, kFigure);
        EXPECT_NEAR(bars[0].GetLength(FALSE), 9900.589, kFigure);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const CTwinVector& bar = bars[i + 1];
            EXPECT_NEAR(bar.m_v1.x, end.mirror * stations[i], kFigure);
            EXPECT_NEAR(bar.m_v2.x, end.mirror * stations[i], kFigure);
            // Beyond the haunch, |x| > 549.706, the bar spans the full cover width.
            const double low = std::max(120.0, stations[i] + 669.706);
            EXPECT_NEAR(bar.GetLength(FALSE), 10880 - 120 - 2 * (low - 120), kFigure);
        }
    }
}

TEST(SquareSlabHaunch, CuttingMarkIsAHalfCircleBesideTheBaseLine) {
    // h = a tenth of the cover base line's 9900.589; the mark reaches a third of the 6000 long
    // sides, away from the base line, and its arc turns counter-clockwise.
    const double h = 990.0589;
    const double low = 5500 - h;
    const double high = 5500 + h;
    const struct {
        const SlabEnd& end;
        CDPoint corners[4];
    } cases[] = {
        {kEnds[0], {{-120, low}, {-120, high}, {-2120, high}, {-2120, low}}},
        {kEnds[1], {{120, high}, {120, low}, {2120, low}, {2120, high}}},
    };
    for (const auto& [end, corners] : cases) {
        SCOPED_TRACE(end.what);
        CApsApp slab;
        PrepareSlab(slab, end.setSlab);
        CTwinVectorArray mark;
        slab.GetTvCuttingAreaHunchRebar(mark);
        ASSERT_EQ(mark.GetSize(), 4);
        for (int i = 0; i < 4; ++i) ExpectElement(mark[i], corners[i], corners[(i + 1) % 4]);
        EXPECT_EQ(mark[2].m_v1.z, -1);
        EXPECT_NEAR(mark[2].m_v2.z, h, kFigure);
        EXPECT_EQ(mark[3].m_v1.z, 0);
        EXPECT_EQ(mark[2].m_strInfo, FromUtf8(u8"원"));
        EXPECT_EQ(mark[3].m_strInfo, FromUtf8(u8"선"));
    }
}

TEST(HaunchBars, ShortSlabEndsTheSlopeOnTheFarEndCoverLine) {
    // Without lower face 1 the slab is 700 long and its far end's cover line x = -720 + cover
    // stops the climb below the upper cover line: across the end face, which starts at y = 300,
    // or below it where the cover is 200 and the line meets the slope's at y = kSlopeLine + 520.
    const struct {
        const char* what;
        double sideCover;
        CDPoint top;
    } cases[] = {
        {"across the end face", 100, {-620, kSlopeLine + 620}},
        {"below the end face", 200, {-520, kSlopeLine + 520}},
    };
    for (const auto& [what, sideCover, top] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dLenHor1 = 0;
        slab.m_dCoverSide = sideCover;
        slab.SyncAps(FALSE);
        CTwinVectorArray bar;
        slab.GetTvRebarSideHunch(bar);
        ASSERT_EQ(bar.GetSize(), 2);
        ExpectElement(bar[1], {kSlopeLine - 80, 80}, top);
    }
}

TEST(HaunchBars, DistributionRowPastTheLimitHasNoStations) {
    // Lower face 2's cover line runs 266.863 from the start face's cover line to the knee, and
    // the slope's 300 √2 up to the lower cover line: at 1e-3 apart some 691,000 stations, inside
    // the limit; at 5e-4 each part holds fewer than the limit but both together more; at 2.5e-4
    // the flat part alone holds more. A row past the limit keeps none, not a part of them.
    const double flat = -120 - (kSlopeLine - 80);
    const double slope = 300 * std::sqrt(2.0);
    const struct {
        double spacing;
        bool laid;
    } cases[] = {{1e-3, true}, {5e-4, false}, {2.5e-4, false}};
    for (const auto& [spacing, laid] : cases) {
        SCOPED_TRACE(spacing);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dCTCSup[1] = spacing;
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        if (laid) {
            EXPECT_NEAR(stations.GetSize(), (flat + slope) / spacing, 5);
        } else {
            EXPECT_EQ(stations.GetSize(), 0);
            CTwinVectorArray plan;
            slab.GetTvRebarPlanSupHunch(plan);
            EXPECT_EQ(plan.GetSize(), 0);
        }
    }
}

TEST(HaunchBars, SlopeAloneStandsItsFlatStationOnTheStartFaceCoverLine) {
    // Without lower face 2 the slope's cover line x + y = -20 + 80√2 crosses the start face's
    // cover line x = -120 at y = 213.137: the haunch bar is the slope alone, and its one
    // horizontal station stands 22.5 above that point, not by the origin.
    CApsApp slab;
    PrepareSlab(slab, SetSquareSlab);
    slab.m_dLenHor2 = 0;
    slab.SyncAps(FALSE);
    const double slopeLine = -20 + 80 * std::sqrt(2.0);

    CTwinVectorArray bar;
    slab.GetTvRebarSideHunch(bar);
    ASSERT_EQ(bar.GetSize(), 1);
    ExpectElement(bar[0], {-120, slopeLine + 120}, {slopeLine - 620, 620});

    CDPointArray stations;
    slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
    const double step = 150 / std::sqrt(2.0);
    const double inside = 22.5 / std::sqrt(2.0);
    const CDPoint slopeBar(-120 - step + inside, slopeLine + 120 + step + inside);
    ASSERT_EQ(stations.GetSize(), 2);
    ExpectPoint(stations[0], {-120, slopeLine + 120 + 22.5});
    ExpectPoint(stations[1], slopeBar);

    CTwinVectorArray plan;
    slab.GetTvRebarPlanSupHunch(plan);
    ASSERT_EQ(plan.GetSize(), 2);
    EXPECT_NEAR(plan[1].m_v1.x, slopeBar.x, kFigure);
    EXPECT_NEAR(plan[1].m_v2.x, slopeBar.x, kFigure);
}

TEST(HaunchBars, SkewedSlabKeepsEachDistributionBarItsDistanceAlongTheSlab) {
    // The base line rises at θ with sin θ = 11000 / |(4000, 11000)|, so the covers along the slab
    // are 100 / sin θ and lower face 2's bar starts at x = -20 - 100 / sin θ. The cover base line
    // crosses y = 120 at B0.x = 120 · 4 / 11 - 120 / sin θ.
    CApsApp slab;
    PrepareSlab(slab, SetSkewedSlab);
    const double inverseSine = std::hypot(4000.0, 11000.0) / 11000;
    const double startCover = 100 * inverseSine;
    const double flatStart = -20 - startCover;

    CTwinVectorArray side;
    slab.GetTvRebarSideHunch(side);
    ASSERT_EQ(side.GetSize(), 2);
    EXPECT_NEAR(side[0].GetLength(FALSE) + side[1].GetLength(FALSE), 1024.132, kFigure);

    // The cut base line is 10760 / sin θ = 11449.33 long: 45 spacings, 46 bars.
    CTwinVectorArray flat;
    CTwinVectorArray slope;
    slab.GetTvRebarPlanMainHunch(flat, slope, FALSE);
    EXPECT_EQ(flat.GetSize(), 46);

    // Plan x at B0's level: B0.x + (side x - first station x) - (first station x - (-120)).
    CDPointArray stations;
    slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
    ASSERT_EQ(stations.GetSize(), 5);
    EXPECT_NEAR(stations[0].x, flatStart, kFigure);
    const double anchorX = 120 * 4.0 / 11 - 120 * inverseSine;
    const double startGap = flatStart + 120;

    CTwinVectorArray bars;
    slab.GetTvRebarPlanSupHunch(bars);
    ASSERT_EQ(bars.GetSize(), 5);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(XAtLevel(bars[i], 120), anchorX + (stations[i].x - flatStart) - startGap,
                    kFigure);
        // Parallel to the base line.
        EXPECT_NEAR((bars[i].m_v2.x - bars[i].m_v1.x) / (bars[i].m_v2.y - bars[i].m_v1.y), 4.0 / 11,
                    1e-9);
    }
}

TEST(HaunchBars, MainBarCountDoesNotDependOnTheSlabsCompassDirection) {
    // A base line 10200 long and no haunches: the cover base line is 10000, exactly 40 spacings,
    // which must give 41 bars however the rounding of the turn falls.
    for (double turn = 0; turn < 360; turn += 7.5) {
        SCOPED_TRACE(turn);
        CApsApp slab;
        SetUsualCoversAndSpacings(slab);
        SetSideSection(
            slab,
            {.lenHor1 = 5300, .lenSlope = 300, .lenHor2 = 400, .thick = 400, .heightHunch = 300});
        slab.m_tvArrInput.Add(Segment({0, 0}, {0, 10200}, FromUtf8(u8"기준면")));
        CRebarPlacing::RotateTvArr(slab.m_tvArrInput, {}, turn);
        slab.m_xyDir = ToDPointFromDegree(180 + turn);
        slab.SyncAps(FALSE);

        CTwinVectorArray flat;
        CTwinVectorArray slope;
        slab.GetTvRebarPlanMainHunch(flat, slope, FALSE);
        EXPECT_EQ(flat.GetSize(), 41);
    }
}

TEST(HaunchBars, StepThatLandsOnAPartsLengthIsThatPartsEndInAnyFrame) {
    // Side covers 100: lower face 2's bar runs from the knee (250, 80) to the start face's cover
    // line x = 100, exactly one spacing of 150; the slope's bar climbs x = 250 to the lower cover
    // line y = 380, exactly two. So the stations stand at the face, at the knee and 150 and 300 up
    // the slope, and the schedule has the cover base line and three bars across the slab, each
    // 9800 long between the side cover lines.
    const CDPoint expected[] = {{100, 102.5}, {250, 102.5}, {227.5, 230}, {227.5, 380}};
    CBasicConcInfo code(TRUE);
    {
        CApsApp slab;
        SetUprightHaunchSlab(slab, code, 0);
        slab.SyncAps(FALSE);
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        ASSERT_EQ(stations.GetSize(), 4);
        for (int i = 0; i < 4; ++i) ExpectPoint(stations[i], expected[i]);
    }
    // Turned, the covers along the slab come out of rotations and crossings a rounding away from
    // 100; a second schedule of the same record runs in the normal frame.
    for (const double turn :
         {0.0, 15.0, 35.0, 70.0, 120.0, 145.0, 175.0, 225.0, 280.0, 285.0, 295.0}) {
        SCOPED_TRACE(testing::Message() << turn << " degrees");
        CApsApp slab;
        SetUprightHaunchSlab(slab, code, turn);
        for (const char* schedule : {"first schedule", "second schedule"}) {
            SCOPED_TRACE(schedule);
            slab.SetDataDefaultRebarJewon();
            const CRebar& row = *slab.m_pArrRebar[kApsHunchSup];
            EXPECT_EQ(row.m_nCount, 4);
            EXPECT_NEAR(row.m_dLengthMax_A, 9800, 1e-5);
            EXPECT_EQ(row.m_dLengthMin_A, 0);
        }
    }
}

TEST(HaunchBars, MainBarKeepsItsPointsWhereLinesDoNotMeetWhereverTheSideViewStands) {
    // A base line on x = 0 from y = 0 to 10000, the slab toward -x, 300 thick with a haunch 450
    // deep, covers 80 above and below. The side view starts at the side origin P0; the figures
    // are written from it.
    //
    // Lower face 2 180 long, a vertical slope, side covers 100: the slope's cover line is the
    // start face's, x = -100, and the two do not meet. It runs through the end (-100, 80) of lower
    // face 2's moved line, so that part's start lands on its end, and the slope's bar stands on
    // the cover line: legs of 0 and 670 - 80. (Lower face 2 100 long would put the slope's cover
    // line at x = -20, within the start face's cover, and leave no room for a leg.)
    //
    // No lower face 2, a slope of 150 over 450, side covers 150: lower face 2 is a point at P0 and
    // has no line. The slope's cover line runs through 80 (3, 1) / √10 along (-1, 3) / √10 and
    // meets the upper cover line y = 670 at x = 800 / (3√10) - 670 / 3 = -139.0, before the start
    // face's cover line x = -150: the whole haunch lies within the start face's cover, no leg
    // fits, and the lower bars serve.
    const struct {
        const char* what;
        double flatLength, slopeLength, sideCover;
        bool fits;
        CDPoint flatFrom, flatTo, slopeTo;
    } cases[] = {
        {"start face's cover line through the knee",
         180,
         0,
         100,
         true,
         {-100, 80},
         {-100, 80},
         {-100, 670}},
        {"lower face 2 of no length", 0, 150, 150, false, {}, {}, {}},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, flatLength, slopeLength, sideCover, fits, flatFrom, flatTo, slopeTo] :
         cases) {
        for (const CDPoint origin : {CDPoint(0, 0), CDPoint(5000, 0), CDPoint(-3000, 2000)}) {
            SCOPED_TRACE(testing::Message()
                         << what << ", side origin " << origin.x << ", " << origin.y);
            CApsApp slab;
            SetDefaults(slab, &code);
            slab.m_dCoverSide = sideCover;
            SetSideSection(slab, {.lenHor1 = 5000,
                                  .lenSlope = slopeLength,
                                  .lenHor2 = flatLength,
                                  .thick = 300,
                                  .heightHunch = 450});
            slab.m_tvArrInput.Add(Segment({0, 0}, {0, 10000}, FromUtf8(u8"기준면")));
            slab.m_xyOrgSide = origin;
            slab.SetDataDefaultRebarJewon();

            CTwinVectorArray bar;
            slab.GetTvRebarSideHunch(bar);
            if (!fits) {
                EXPECT_EQ(bar.GetSize(), 0);
                EXPECT_FALSE(slab.m_pArrRebar[kApsHunchMain]->IsTrue(FALSE));
                continue;
            }
            ASSERT_EQ(bar.GetSize(), 2);
            ExpectElement(bar[0], origin + flatFrom, origin + flatTo);
            ExpectElement(bar[1], origin + flatTo, origin + slopeTo);
            const CRebar& row = *slab.m_pArrRebar[kApsHunchMain];
            EXPECT_NEAR(row.m_dLengthMax_A, Distance(flatFrom, flatTo), kFigure);
            EXPECT_NEAR(row.m_dLengthMax_B, Distance(flatTo, slopeTo), kFigure);
        }
    }
}

TEST(HaunchBars, NoSlabOrNoUsableSpacingGivesNoHaunchBars) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        BOOL exists;
        bool withBaseLine;
        double supSpacing;
        bool isSpacingCase;
    } cases[] = {
        {"no slab", FALSE, true, 150, false},   {"no base line", TRUE, false, 150, false},
        {"zero spacing", TRUE, true, 0, true},  {"negative spacing", TRUE, true, -150, true},
        {"NaN spacing", TRUE, true, nan, true},
    };
    for (const auto& [what, exists, withBaseLine, supSpacing, isSpacingCase] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        slab.m_bExist = exists;
        PrepareSlab(slab, SetSquareSlab);
        if (!withBaseLine) {
            slab.m_tvArrInput.RemoveAt(slab.m_tvArrInput.GetIdxByInfo(FromUtf8(u8"기준면")));
            slab.SyncAps(FALSE);
        }
        slab.m_dCTCSup[1] = supSpacing;

        // Without a slab the side view is degenerate, but nothing reaches the plan.
        if (isSpacingCase) {
            CDPointArray stations;
            slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
            EXPECT_EQ(stations.GetSize(), 0);
        }
        CTwinVectorArray sups;
        slab.GetTvRebarPlanSupHunch(sups);
        EXPECT_EQ(sups.GetSize(), 0);
        CTwinVectorArray mains;
        CTwinVectorArray slopes;
        slab.GetTvRebarPlanMainHunch(mains, slopes, FALSE);
        EXPECT_EQ(mains.GetSize() > 0, isSpacingCase);
    }
}

TEST(HaunchBars, PartThatEndsFarBeyondTheSlabTakesNoStationsAlongIt) {
    // A haunch 0.1 deep under a lower cover of 2000, with lower face 2 folded back under the
    // slab: the cover lines of the parts run along each other but for 0.1 in 300 or 3000, so
    // that the knee, or the slope's top, lies thousands of kilometres away, far beyond 20 times
    // the side outline's 8000 by 400. Such a part takes no stations along it; where the slope's
    // top lies within the start face's cover, as the knee's case has it, no leg fits at all.
    const struct {
        const char* what;
        double slope;
        int flatStations;  // -1: not out of proportion, so not counted here
    } cases[] = {
        {"the knee", 3000, 0},
        {"the slope's top", -300, -1},
    };
    for (const auto& [what, slope, flatStations] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dLenSlope = slope;
        slab.m_dLenHor2 = -400;
        slab.m_dHeightHunch = 0.1;
        slab.m_dCoverLower = 2000;
        slab.SyncAps(FALSE);

        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, FALSE);
        EXPECT_EQ(stations.GetSize(), 0);
        if (flatStations >= 0) {
            slab.GetXyRebarSideHunchSup(stations, FALSE, TRUE);
            EXPECT_EQ(stations.GetSize(), flatStations);
        }
        slab.SetDataDefaultRebarJewon();
        EXPECT_LE(slab.m_pArrRebar[kApsHunchSup]->m_nCount, 5);
    }
}

TEST(HaunchBars, SlabWithoutHaunchGivesNoHaunchBars) {
    const struct {
        const char* what;
        double depth, slope, flat;
    } cases[] = {
        {"no depth", 0, 300, 400},
        {"depth within the tolerance", 1e-6, 300, 400},
        {"neither slope nor lower face 2", 300, 0, 0},
    };
    for (const auto& [what, depth, slope, flat] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        PrepareSlab(slab, SetSquareSlab);
        slab.m_dHeightHunch = depth;
        slab.m_dLenSlope = slope;
        slab.m_dLenHor2 = flat;
        slab.SyncAps(FALSE);

        CTwinVectorArray lines;
        CTwinVectorArray more;
        slab.GetTvRebarSideHunch(lines);
        EXPECT_EQ(lines.GetSize(), 0);
        slab.GetTvRebarPlanMainHunch(lines, more, TRUE);
        EXPECT_EQ(lines.GetSize(), 0);
        slab.GetTvRebarPlanSupHunch(lines);
        EXPECT_EQ(lines.GetSize(), 0);
        slab.GetTvCuttingAreaHunchRebar(lines);
        EXPECT_EQ(lines.GetSize(), 0);
        // The direction needs no haunch: against the base line, which runs along +y.
        ExpectPoint(slab.GetXyDirSupHunch(), {0, -1});
    }
}

}  // namespace

namespace {

TEST(HaunchBars, NoLegFitsWhereTheWholeHaunchLiesWithinTheStartFacesCover) {
    // Slabs toward -x from a base line at θ to the slab, 300 thick on a haunch 300 deep without
    // lower face 2, covers 80 above and below. The side view starts at x = 0; the start face's
    // cover line lies at x = -c / sin θ for the side cover c.
    //
    // A slope of 50 over 300 on a square slab: its cover line 6x + y = 80√37 meets the upper cover
    // line y = 520 at x = (80√37 - 520) / 6 = -5.56, within the side cover 150. A slope of 300
    // over 300: its cover line x + y = 80√2 meets y = 520 at x = 80√2 - 520 = -406.86, within
    // 200 / sin 25° = 473.2 but beyond 200 / sin 35° = 348.7, where the bar is the slope alone
    // from the start face's cover line.
    const double slopeTop = 80 * std::sqrt(2.0) - 520;
    const struct {
        const char* what;
        double theta, slope, sideCover;
        bool fits;
    } cases[] = {
        {"steep haunch on a square slab", 90, 50, 150, false},
        {"skewed 65 degrees off square", 25, 300, 200, false},
        {"skewed 55 degrees off square", 35, 300, 200, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, theta, slope, sideCover, fits] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        slab.m_dCoverSide = sideCover;
        SetSideSection(
            slab,
            {.lenHor1 = 6000, .lenSlope = slope, .lenHor2 = 0, .thick = 300, .heightHunch = 300});
        const double radians = theta * std::numbers::pi / 180;
        slab.m_tvArrInput.Add(Segment(
            {0, 0}, {10000 * std::cos(radians), 10000 * std::sin(radians)}, FromUtf8(u8"기준면")));
        slab.m_dCTCSup[1] = 50;
        slab.SetDataDefaultRebarJewon();

        CTwinVectorArray bar;
        slab.GetTvRebarSideHunch(bar);
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        CTwinVectorArray flats;
        CTwinVectorArray slopes;
        slab.GetTvRebarPlanMainHunch(flats, slopes, FALSE);
        CTwinVectorArray sups;
        slab.GetTvRebarPlanSupHunch(sups);
        CRebar& mainRow = *slab.m_pArrRebar[kApsHunchMain];
        const CRebar& supRow = *slab.m_pArrRebar[kApsHunchSup];
        if (!fits) {
            EXPECT_EQ(bar.GetSize(), 0);
            EXPECT_EQ(stations.GetSize(), 0);
            EXPECT_EQ(flats.GetSize(), 0);
            EXPECT_EQ(slopes.GetSize(), 0);
            EXPECT_EQ(sups.GetSize(), 0);
            EXPECT_EQ(mainRow.m_dLengthMax_B, 0);
            EXPECT_EQ(mainRow.m_nCount, 0);
            EXPECT_FALSE(mainRow.IsTrue(FALSE));
            EXPECT_EQ(supRow.m_nCount, 0);
            continue;
        }
        const double startCover = sideCover / std::sin(radians);
        ASSERT_EQ(bar.GetSize(), 1);
        ExpectElement(bar[0], {-startCover, 80 * std::sqrt(2.0) + startCover}, {slopeTop, 520});
        EXPECT_NEAR(mainRow.m_dLengthMax_B, (startCover + slopeTop) * -std::sqrt(2.0), kFigure);
        EXPECT_GT(mainRow.m_nCount, 0);
        // The bar starts above the lower cover line y = 380, where the slope's stations end: none
        // stands up the slope, even 50 apart, and the one station stands 22.5 above the bar's
        // start, on the start face's cover line.
        ASSERT_EQ(stations.GetSize(), 1);
        ExpectPoint(stations[0], {-startCover, 80 * std::sqrt(2.0) + startCover + 22.5});
    }
}

}  // namespace

namespace {

TEST(HaunchBars, TheBarRunsAlongLowerFaceTwoWhereItsKneeLiesBeyondTheStartFacesCover) {
    // A square slab toward -x, 300 thick on a haunch 300 deep: lower face 2 200 long, then a slope
    // of 300 over 300; covers 80 above and below, 155 at the sides. The slope's cover line
    // x + y = -200 + 80√2 starts at (-200 + 40√2, 40√2), within the start face's cover
    // x > -155, and crosses x = -155 at y = -45 + 80√2 = 68.14, below lower face 2's cover line
    // y = 80; it meets that line at the knee x = -280 + 80√2 = -166.86, beyond the start face's
    // cover. So the bar runs from the start face's cover line along y = 80 to the knee, and up
    // the slope to the upper cover line y = 520.
    const double knee = -280 + 80 * std::sqrt(2.0);
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    SetDefaults(slab, &code);
    slab.m_dCoverSide = 155;
    SetSideSection(
        slab, {.lenHor1 = 6000, .lenSlope = 300, .lenHor2 = 200, .thick = 300, .heightHunch = 300});
    slab.m_tvArrInput.Add(Segment({0, 0}, {0, 10000}, FromUtf8(u8"기준면")));
    slab.SetDataDefaultRebarJewon();

    CTwinVectorArray bar;
    slab.GetTvRebarSideHunch(bar);
    ASSERT_EQ(bar.GetSize(), 2);
    ExpectElement(bar[0], {-155, 80}, {knee, 80});
    ExpectElement(bar[1], {knee, 80}, {knee - 440, 520});
    const CRebar& row = *slab.m_pArrRebar[kApsHunchMain];
    EXPECT_NEAR(row.m_dLengthMax_A, -155 - knee, kFigure);
    EXPECT_NEAR(row.m_dLengthMax_B, 440 * std::sqrt(2.0), kFigure);
}

}  // namespace

namespace {

TEST(HaunchBars, NoLegFitsWhereTheKneeLiesWithinTheFarEndsCover) {
    // A square slab toward -x under an arc of radius 20000 on the chord from (0, 0) to
    // (0, 10000), bulging away from it by 20000 - 5000√15 = 635.08: the far end lies the slab's
    // length beyond the arc's crown, so the side view, taken at the arc's ends, is that much
    // shorter than the slab. Lower face 2 runs 1000 from the start face, then a slope of 300 over
    // 400; covers 80 above and below, 100 at the sides. The slope's cover line
    // 4 (x - x0 + 1000) + 3 y = 400 meets lower face 2's, y = 80, at the knee x0 - 960 and the
    // upper cover line, y = 720, at x0 - 1440. A slab 1400 long is 764.92 long in its side view,
    // and its far end's cover line lies 664.92 from the start face, short of the knee: no leg
    // fits. One 3300 long keeps both legs.
    const double sagitta = 20000 - 5000 * std::sqrt(15.0);
    const struct {
        const char* what;
        double lenHor1;
        bool fits;
    } cases[] = {
        {"a slab 1400 long", 100, false},
        {"a slab 3300 long", 2000, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, lenHor1, fits] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 0;
        SetSideSection(slab, {.lenHor1 = lenHor1,
                              .lenSlope = 300,
                              .lenHor2 = 1000,
                              .thick = 400,
                              .heightHunch = 400});
        slab.m_tvArrInput.Add(ShortArc({0, 0}, {0, 10000}, 20000));
        slab.m_tvArrInput[0].m_strInfo = slab_names::BaseLine();
        slab.SetDataDefaultRebarJewon();
        ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
        const double start = slab.m_tvArrSide.GetTvByInfo(slab_names::StartFace()).m_v1.x;
        const double end = slab.m_tvArrSide.GetTvByInfo(slab_names::EndFace()).m_v1.x;
        EXPECT_NEAR(start - end, lenHor1 + 1300 - sagitta, kFigure);

        CTwinVectorArray bar;
        slab.GetTvRebarSideHunch(bar);
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        const CRebar& mainRow = *slab.m_pArrRebar[kApsHunchMain];
        if (!fits) {
            EXPECT_EQ(bar.GetSize(), 0);
            EXPECT_EQ(stations.GetSize(), 0);
            EXPECT_EQ(mainRow.m_nCount, 0);
            EXPECT_EQ(slab.m_pArrRebar[kApsHunchSup]->m_nCount, 0);
            continue;
        }
        ASSERT_EQ(bar.GetSize(), 2);
        EXPECT_TRUE(Near(EndOf(bar[0]), {start - 960, 80}, kFigure));
        ExpectElement(bar[1], {start - 960, 80}, {start - 1440, 720});
        EXPECT_NEAR(mainRow.m_dLengthMax_B, 800, kFigure);
    }
}

TEST(HaunchBars, NoStationStandsWithinTheCoversBesideASlopeAlone) {
    // Square slabs toward -x without lower face 2, covers 80 above and below, haunch
    // distribution bars 150 apart; the bar is the slope alone from the start face's cover line.
    //
    // A slope of 300 over 300 under a slab 300 thick, skewed so that the cover along the slab is
    // 395: the slope's cover line x + y = 80√2 crosses x = -395 at y = 508.1, within 22.5 of the
    // upper cover line y = 520, and leaves no room for the station above the bar's start.
    //
    // Lower face 2 300 long and a slope of 40 over 400 under a slab 300 thick, side cover 240: the
    // slope's cover line 10x + y = 80√101 - 3000 crosses x = -240 at y = 204.0, and its first
    // step of 150, turned 22.5 toward the face, would stand at x = -240 - 150 / √101 + 22.5 · 10 /
    // √101 = -232.5, within the start face's cover; its second step lies beyond the top of the
    // haunch, the lower cover line y = 480. Only the station above the bar's start stands.
    const double skewedSine = 200 / 395.0;
    const struct {
        const char* what;
        double sine, lenHor2, slope, rise, sideCover;
        CDPoint barStart;
        int stations;
    } cases[] = {
        {"a slope alone near the upper cover line",
         skewedSine,
         0,
         300,
         300,
         200,
         {-395, 80 * std::sqrt(2.0) + 395},
         0},
        {"a steep slope alone",
         1,
         300,
         40,
         400,
         240,
         {-240, 80 * std::sqrt(101.0) - 3000 + 2400},
         1},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, sine, lenHor2, slope, rise, sideCover, barStart, stationCount] :
         cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        slab.m_dCoverSide = sideCover;
        SetSideSection(slab, {.lenHor1 = 6000,
                              .lenSlope = slope,
                              .lenHor2 = lenHor2,
                              .thick = 300,
                              .heightHunch = rise});
        const double cosine = std::sqrt(1 - sine * sine);
        slab.m_tvArrInput.Add(
            Segment({0, 0}, {10000 * cosine, 10000 * sine}, FromUtf8(u8"기준면")));
        slab.SetDataDefaultRebarJewon();

        CTwinVectorArray bar;
        slab.GetTvRebarSideHunch(bar);
        ASSERT_EQ(bar.GetSize(), 1);
        ExpectPoint(bar[0].m_v1, barStart);
        CDPointArray stations;
        slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
        ASSERT_EQ(stations.GetSize(), stationCount);
        if (stationCount > 0) ExpectPoint(stations[0], barStart + CDPoint(0, 22.5));
        CTwinVectorArray sups;
        slab.GetTvRebarPlanSupHunch(sups);
        EXPECT_EQ(sups.GetSize() > 0, stationCount > 0);
    }
}

TEST(HaunchBars, ACoverBaseLineShrunkToAPointIsNoDistributionBar) {
    // A square slab W wide, haunches at 45 degrees from the base line's ends, side cover 100: the
    // haunches' cover lines y = x + 100√2 and y = W - x - 100√2 meet the cover base line x = -100
    // 41.421 in from its ends, so the cover base line is W - 82.843 long, or a point for a narrower
    // slab. 0.01 or less is no bar: the row schedules the bars laid, none of no length.
    const struct {
        const char* what;
        double width;
        bool base;
    } cases[] = {
        {"covers that cross before the base line", 50, false},
        {"a sliver of a base line", 82.85, false},
        {"a short base line", 82.9, true},
        {"a base line", 200, true},
    };
    const double inset = 100 * std::numbers::sqrt2 - 100;
    CBasicConcInfo code(TRUE);
    for (const auto& [what, width, base] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        slab.m_bStt = TRUE;
        slab.m_xyDir = {-1, 0};
        SetSlabDimensions(slab, 0);
        const auto add = [&](CDPoint from, CDPoint to, const char8_t* name) {
            slab.m_tvArrInput.Add(Segment(from, to, FromUtf8(name)));
        };
        add({0, 0}, {0, width}, u8"기준면");
        add({0, 0}, {-600, -600}, u8"좌측날개벽헌치");
        add({0, width}, {-600, width + 600}, u8"우측날개벽헌치");
        add({-600, -600}, {-5600, -600}, u8"좌측날개벽");
        add({-600, width + 600}, {-5600, width + 600}, u8"우측날개벽");
        slab.SetDataDefaultRebarJewon();
        ASSERT_EQ(slab.m_dCoverSide, 100);

        CTwinVectorArray bars;
        slab.GetTvRebarPlanSupHunch(bars);
        ASSERT_GT(bars.GetSize(), 1);
        const bool firstOnBase =
            std::abs(bars[0].m_v1.x + 100) < kFigure && std::abs(bars[0].m_v2.x + 100) < kFigure;
        EXPECT_EQ(firstOnBase, base);
        if (base) {
            EXPECT_NEAR(bars[0].m_v1.y, inset, kFigure);
            EXPECT_NEAR(bars[0].GetLength(FALSE), width - 2 * inset, kFigure);
        }
        double shortest = std::numeric_limits<double>::infinity();
        double longest = 0;
        for (const CTwinVector& bar : bars) {
            shortest = std::min(shortest, bar.GetLength(FALSE));
            longest = std::max(longest, bar.GetLength(FALSE));
        }
        EXPECT_GT(shortest, 0.01);
        const CRebar& row = *slab.m_pArrRebar[kApsHunchSup];
        EXPECT_EQ(row.m_nCount, bars.GetSize());
        EXPECT_NEAR(row.m_dLengthMin_A, shortest, 1e-6);
        EXPECT_NEAR(row.m_dLengthMax_A, longest, 1e-6);
    }
}

}  // namespace
