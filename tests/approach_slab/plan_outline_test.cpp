#include <algorithm>
#include <utility>

#include "approach_slab/slabs.h"

namespace underspan::test {
namespace {

const double kRoot2x20 = 20 * std::numbers::sqrt2;

/// The square slab's plan, worked out by hand: the haunches moved 20 off the wing walls meet
/// the base line moved 20 off the abutment at y = 480 + 20√2, and are cut at y = 20 and
/// 10980, 20 inside the wing walls.
std::vector<NamedSegment> SquarePlan() {
    const double lowHaunch = 480 + kRoot2x20;
    const double highHaunch = 10520 - kRoot2x20;
    const double haunchOuterX = -480 - kRoot2x20;
    return {
        {u8"우측날개벽헌치", {-20, highHaunch}, {haunchOuterX, 10980}},
        {u8"기준면", {-20, lowHaunch}, {-20, highHaunch}},
        {u8"좌측날개벽헌치", {-20, lowHaunch}, {haunchOuterX, 20}},
        {u8"접속슬래브좌측", {haunchOuterX, 20}, {-6020, 20}},
        {u8"접속슬래브끝면", {-6020, 20}, {-6020, 10980}},
        {u8"접속슬래브우측", {haunchOuterX, 10980}, {-6020, 10980}},
    };
}

/// The same slab at the end of the bridge, mirrored in x = 0.
std::vector<NamedSegment> SquarePlanAtEnd() {
    const double lowHaunch = 480 + kRoot2x20;
    const double highHaunch = 10520 - kRoot2x20;
    const double haunchOuterX = 480 + kRoot2x20;
    return {
        {u8"우측날개벽헌치", {20, lowHaunch}, {haunchOuterX, 20}},
        {u8"기준면", {20, highHaunch}, {20, lowHaunch}},
        {u8"좌측날개벽헌치", {20, highHaunch}, {haunchOuterX, 10980}},
        {u8"접속슬래브좌측", {haunchOuterX, 10980}, {6020, 10980}},
        {u8"접속슬래브끝면", {6020, 10980}, {6020, 20}},
        {u8"접속슬래브우측", {haunchOuterX, 20}, {6020, 20}},
    };
}

/// The skewed slab: its base line x = 4y/11 moved 20 square to itself lies (20/11)√137 further
/// toward -x; the sides run 6000 along -x from its ends at y = 20 and 10980.
std::vector<NamedSegment> SkewedPlan() {
    const double shift = 20.0 / 11 * std::sqrt(137.0);
    const CDPoint low(80.0 / 11 - shift, 20);
    const CDPoint high(43920.0 / 11 - shift, 10980);
    const CDPoint length(-6000, 0);
    return {
        {u8"기준면", low, high},
        {u8"접속슬래브좌측", low, low + length},
        {u8"접속슬래브끝면", low + length, high + length},
        {u8"접속슬래브우측", high, high + length},
    };
}

TEST(PlanOutline, WorkedSlabsGiveTheirCorners) {
    CApsApp square;
    SetSquareSlab(square);
    square.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(HasElements(square.m_tvArrPlan, SquarePlan(), 1e-9));
    EXPECT_EQ(square.m_tvArrPlan.m_strName, "접속슬래브평면"_kr);

    CApsApp atEnd;
    SetSquareSlabAtEnd(atEnd);
    atEnd.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(HasElements(atEnd.m_tvArrPlan, SquarePlanAtEnd(), 1e-6));

    CApsApp skewed;
    SetSkewedSlab(skewed);
    skewed.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(HasElements(skewed.m_tvArrPlan, SkewedPlan(), 1e-9));
}

TEST(PlanOutline, TurningTheInputTurnsOnlyTheResult) {
    for (const BOOL atStart : {TRUE, FALSE}) {
        for (const double degrees : {0.0, 30.0, 90.0, 135.0, 180.0, 212.5, 270.0, 359.0}) {
            SCOPED_TRACE(testing::Message() << "start " << atStart << ", turned " << degrees);
            const auto expected = atStart ? SquarePlan() : SquarePlanAtEnd();
            CApsApp slab;
            atStart ? SetSquareSlab(slab) : SetSquareSlabAtEnd(slab);
            TurnInput(slab, degrees);
            const CDPoint hostDirection = slab.m_xyDir;
            const CTwinVector hostBase = slab.m_tvArrInput.GetTvByInfo(slab_names::BaseLine());

            slab.SyncAps(TRUE);
            EXPECT_TRUE(HasElements(slab.m_tvArrPlan, Turned(expected, degrees), 1e-6));
            EXPECT_TRUE(Near(slab.m_xyDir, hostDirection, 0));
            const CTwinVector base = slab.m_tvArrInput.GetTvByInfo(slab_names::BaseLine());
            EXPECT_TRUE(Near(base.m_v1, hostBase.m_v1, 1e-6));

            // Without turning back, everything stays in the slab's normal frame.
            slab.SyncAps(FALSE);
            EXPECT_TRUE(HasElements(slab.m_tvArrPlan, expected, 1e-6));
            EXPECT_TRUE(Near(slab.m_xyDir, atStart ? CDPoint(-1, 0) : CDPoint(1, 0)));
            EXPECT_NEAR(slab.GetWidth(0), 6000, 1e-6);
            // A later call finds nothing to turn.
            slab.SyncAps(TRUE);
            EXPECT_TRUE(HasElements(slab.m_tvArrPlan, expected, 1e-6));
        }
    }
}

TEST(PlanOutline, ADirectionAlongYIsTurnedAQuarter) {
    CApsApp slab;
    slab.m_dLenHor1 = 8000;
    slab.m_xyDir = CDPoint(0, 1);
    // Seen along +y the slab's left lies toward -x.
    slab.m_tvArrInput.Add(Element({-10000, 0}, {0, 0}, slab_names::BaseLine()));

    slab.GetTvPlan(FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(Near(slab.m_xyDir, {-1, 0}));
    const CTwinVector input = slab.m_tvArrInput[0];
    EXPECT_TRUE(Near(input.m_v1, {0, -10000}, 1e-9));
    EXPECT_TRUE(HasElements(slab.m_tvArrPlan,
                            {{u8"기준면", {0, -10000}, {0, 0}},
                             {u8"접속슬래브좌측", {0, -10000}, {-8000, -10000}},
                             {u8"접속슬래브끝면", {-8000, -10000}, {-8000, 0}},
                             {u8"접속슬래브우측", {0, 0}, {-8000, 0}}},
                            1e-9));
}

/// A rectangle 10000 wide and 8000 long, with nothing but its base line.
void SetRectangle(CApsApp& slab) {
    slab.m_dLenHor1 = 8000;
    slab.m_tvArrInput.Add(Element({0, 0}, {0, 10000}, slab_names::BaseLine()));
}

TEST(PlanOutline, ExtentsAndMarginsMoveTheSides) {
    const struct {
        const char* what;
        double extLeft;
        BOOL marginAll, marginSide;
        CDPoint leftStart, rightStart, leftEnd;
    } cases[] = {
        {"plain", 0, FALSE, FALSE, {0, 0}, {0, 10000}, {-8000, 0}},
        {"left side inside", 500, FALSE, FALSE, {0, 500}, {0, 10000}, {-8000, 500}},
        {"left side beyond", -500, FALSE, FALSE, {0, -500}, {0, 10000}, {-8000, -500}},
        {"all margins", 0, TRUE, FALSE, {0, -100}, {0, 10100}, {-8100, -100}},
        {"side margins", 0, FALSE, TRUE, {0, -100}, {0, 10100}, {-8000, -100}},
        {"both margins", 0, TRUE, TRUE, {0, -100}, {0, 10100}, {-8100, -100}},
    };
    for (const auto& [what, extLeft, marginAll, marginSide, leftStart, rightStart, leftEnd] :
         cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetRectangle(slab);
        slab.m_dExtLeft = extLeft;
        slab.GetTvPlan(TRUE, FALSE, marginAll, marginSide);
        const CTwinVectorArray& plan = slab.m_tvArrPlan;
        const CTwinVector base = plan.GetTvByInfo(slab_names::BaseLine());
        const CTwinVector left = plan.GetTvByInfo(slab_names::LeftSide());
        const CTwinVector right = plan.GetTvByInfo(slab_names::RightSide());
        EXPECT_TRUE(Near(base.m_v1, leftStart) && Near(base.m_v2, rightStart));
        EXPECT_TRUE(Near(left.m_v1, leftStart) && Near(left.m_v2, leftEnd));
        EXPECT_TRUE(Near(right.m_v1, rightStart));
        EXPECT_TRUE(Near(right.m_v2, rightStart + (leftEnd - leftStart)));
        // The margins are the call's own.
        EXPECT_EQ(slab.m_dLenHor2, 0);
        EXPECT_EQ(slab.m_dExtLeft, extLeft);
        EXPECT_EQ(slab.m_dExtRight, 0);
    }
}

TEST(PlanOutline, SidesFollowOnlyTheWingWallsThatExist) {
    const struct {
        const char* what;
        CDPoint rightWallEnd;
        BOOL followLeft;
        CDPoint rightEnd;
    } cases[] = {
        // The right side leans out at 45 degrees until it meets the end line x = -8000.
        {"leaning right wall", {-1000, 11000}, FALSE, {-8000, 18000}},
        {"wall of no length", {0, 10000}, TRUE, {-8000, 10000}},
    };
    for (const auto& [what, rightWallEnd, followLeft, rightEnd] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetRectangle(slab);
        slab.m_bWingDir = TRUE;
        slab.m_bWingDirLeft = followLeft;
        slab.m_tvArrInput.Add(Element({0, 0}, {-1000, -1000}, slab_names::LeftWing()));
        slab.m_tvArrInput.Add(Element({0, 10000}, rightWallEnd, slab_names::RightWing()));
        slab.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
        const CTwinVector right = slab.m_tvArrPlan.GetTvByInfo(slab_names::RightSide());
        EXPECT_TRUE(Near(right.m_v1, {0, 10000}, 1e-9));
        EXPECT_TRUE(Near(right.m_v2, rightEnd, 1e-9));
        const CTwinVector left = slab.m_tvArrPlan.GetTvByInfo(slab_names::LeftSide());
        EXPECT_TRUE(Near(left.m_v2, followLeft ? CDPoint(-8000, -8000) : CDPoint(-8000, 0), 1e-9));
    }
}

TEST(PlanOutline, SquareEndCutsTheOtherSide) {
    const std::vector<NamedSegment> skewed = SkewedPlan();
    const CDPoint leftEnd = skewed[1].to;
    const CDPoint rightEnd = skewed[3].to;
    for (const BOOL fromLeft : {FALSE, TRUE}) {
        SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
        CApsApp slab;
        SetSkewedSlab(slab);
        slab.m_bSquareEnd = TRUE;
        slab.m_bSquareEndFromLeft = fromLeft;
        slab.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
        const CTwinVector endEdge = slab.m_tvArrPlan.GetTvByInfo(slab_names::EndEdge());
        const double endX = fromLeft ? leftEnd.x : rightEnd.x;
        EXPECT_TRUE(Near(endEdge.m_v1, {endX, 20}, 1e-9));
        EXPECT_TRUE(Near(endEdge.m_v2, {endX, 10980}, 1e-9));
        EXPECT_TRUE(Near(slab.m_tvArrPlan.GetTvByInfo(slab_names::LeftSide()).m_v2, endEdge.m_v1));
        EXPECT_TRUE(Near(slab.m_tvArrPlan.GetTvByInfo(slab_names::RightSide()).m_v2, endEdge.m_v2));
    }
}

TEST(PlanOutline, AreaShapeMakesFourSides) {
    CApsApp slab;
    SetSquareSlab(slab);
    slab.GetTvPlan(FALSE, TRUE, FALSE, FALSE);
    // The sides' lines y = 20 and y = 10980 meet the base line's x = -20.
    EXPECT_TRUE(HasElements(slab.m_tvArrPlan,
                            {{u8"우측날개벽헌치", {-20, 10980}, {-20, 10980}},
                             {u8"기준면", {-20, 20}, {-20, 10980}},
                             {u8"좌측날개벽헌치", {-20, 20}, {-20, 20}},
                             {u8"접속슬래브좌측", {-20, 20}, {-6020, 20}},
                             {u8"접속슬래브끝면", {-6020, 20}, {-6020, 10980}},
                             {u8"접속슬래브우측", {-20, 10980}, {-6020, 10980}}},
                            1e-9));

    // The margins take the sides 80 beyond the wing walls, past the haunches, which become
    // points at the base line's ends: 6100 by 11160.
    slab.GetTvPlan(FALSE, FALSE, TRUE, FALSE);
    EXPECT_TRUE(HasElements(slab.m_tvArrPlan,
                            {{u8"우측날개벽헌치", {-20, 11080}, {-20, 11080}},
                             {u8"기준면", {-20, -80}, {-20, 11080}},
                             {u8"좌측날개벽헌치", {-20, -80}, {-20, -80}},
                             {u8"접속슬래브좌측", {-20, -80}, {-6120, -80}},
                             {u8"접속슬래브끝면", {-6120, -80}, {-6120, 11080}},
                             {u8"접속슬래브우측", {-20, 11080}, {-6120, 11080}}},
                            1e-9));

    // Without haunches nothing is added, and the last element keeps its name.
    CApsApp skewed;
    SetSkewedSlab(skewed);
    skewed.GetTvPlan(FALSE, TRUE, FALSE, FALSE);
    EXPECT_TRUE(HasElements(skewed.m_tvArrPlan, SkewedPlan(), 1e-9));
}

TEST(PlanOutline, NoSlabOrNoBaseLineLeavesThePlanEmpty) {
    for (const bool removeBase : {false, true}) {
        CApsApp slab;
        SetSquareSlab(slab);
        if (removeBase) {
            slab.m_tvArrInput.RemoveAt(0, 1);
        } else {
            slab.m_bExist = FALSE;
        }
        TurnInput(slab, 30);
        const CDPoint direction = slab.m_xyDir;
        const CDPoint inputEnd = slab.m_tvArrInput[0].m_v2;
        slab.m_tvArrPlan.Add(Element({0, 0}, {1, 1}, ""));
        slab.GetTvPlan(FALSE, TRUE, TRUE, FALSE);
        EXPECT_EQ(slab.m_tvArrPlan.GetSize(), 0);
        EXPECT_EQ(slab.m_tvArrPlan.m_strName, "접속슬래브평면"_kr);
        EXPECT_TRUE(Near(slab.m_xyDir, direction, 0));
        EXPECT_TRUE(Near(slab.m_tvArrInput[0].m_v2, inputEnd, 0));
        EXPECT_EQ(slab.GetWidth(7), 6000);
        EXPECT_EQ(slab.GetTvCenterPlan().m_strInfo, "");
    }
}

TEST(PlanOutline, WidthAndCentreLineFollowTheEndEdge) {
    CApsApp slab;
    SetSkewedSlab(slab);
    slab.m_bSquareEnd = TRUE;
    slab.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
    // The square end passes through the right side's end, 6000 from the base line's right end.
    const std::vector<NamedSegment> skewed = SkewedPlan();
    const double endX = skewed[3].to.x;
    EXPECT_NEAR(slab.GetWidth(1), 6000, 1e-9);
    EXPECT_NEAR(slab.GetWidth(0), skewed[0].from.x - endX, 1e-9);
    EXPECT_EQ(slab.GetWidth(-1), 6000);

    const CTwinVector centre = slab.GetTvCenterPlan();
    EXPECT_EQ(centre.m_strInfo, "접속슬래브평면중심"_kr);
    const CDPoint middle = (skewed[0].from + skewed[0].to) / 2;
    EXPECT_TRUE(Near(centre.m_v1, middle, 1e-9));
    EXPECT_TRUE(Near(centre.m_v2, {endX, middle.y}, 1e-9));
}

TEST(PlanOutline, WingWallsCountOnlyWithLength) {
    CApsApp slab;
    SetSquareSlab(slab);
    EXPECT_TRUE(slab.IsWing(TRUE) && slab.IsWing(FALSE));
    slab.m_tvArrInput.SetTvByInfo(slab_names::LeftWing(),
                                  Element({-500, 0}, {-500, 0}, slab_names::LeftWing()));
    EXPECT_FALSE(slab.IsWing(TRUE));
    slab.m_tvArrInput.RemoveAt(slab.m_tvArrInput.GetIdxByInfo(slab_names::RightWing()), 1);
    EXPECT_FALSE(slab.IsWing(FALSE));
}

TEST(PlanOutline, BoundingRectangleIsAlignedWithTheBaseLine) {
    for (const double degrees : {0.0, 40.0}) {
        SCOPED_TRACE(degrees);
        CApsApp slab;
        SetSquareSlab(slab);
        TurnInput(slab, degrees);
        slab.SyncAps(TRUE);
        CTwinVectorArray rectangle;
        slab.GetTvPlanRectAngle(rectangle);
        EXPECT_TRUE(HasElements(rectangle,
                                Turned({{u8"상", {-6020, 10980}, {-20, 10980}},
                                        {u8"우", {-20, 10980}, {-20, 20}},
                                        {u8"하", {-20, 20}, {-6020, 20}},
                                        {u8"좌", {-6020, 20}, {-6020, 10980}}},
                                       degrees),
                                1e-6));
    }
}

TEST(PlanOutline, AHaunchTurnedIntoTheSlabOrABaseLineBehindTheEndGivesNoPlan) {
    // The square slab skewed s degrees toward one haunch: turned into the normal frame, the
    // haunch, at 45 degrees to the base line, runs at 135 + s degrees from the slab's right end
    // (or 225 - s from its left), toward the slab's middle once s passes 45. Its plan leaves a gap
    // or turns inside out, and it has no schedule and no concrete areas.
    //
    // Where the sides follow their wing walls, along -x, the slab runs beside the walls however
    // far its direction is skewed: the square slab with its haunches at its corners (here with
    // no extents and no start distance, so that the corners stay where the input has them).
    // The end edge runs through the base line's middle moved the slab's 6000 along the skewed
    // direction, 6000 cos 60° = 3000 from the base line, so each side of the areas' four-sided
    // figure, which starts on the base line's line, runs 3000 along its wall.
    //
    // A base line bulging 2000 away from the slab over a chord of 10000: the end edge runs
    // through its crown moved the slab's length along it, 10 behind the chord on a slab 1990 long
    // and crossing the arc twice; 2010 long, 10 in front of it, the plan stands.
    const double sagitta = 2000;
    const double radius = (sagitta * sagitta + 5000.0 * 5000) / (2 * sagitta);
    const struct {
        const char* what;
        double skew;
        double arcLength;  // 0: the square slab skewed
        bool alongWalls;
        bool hasPlan;
    } cases[] = {
        {"skewed 40 degrees toward the right haunch", 40, 0, false, true},
        {"skewed 50 degrees toward the right haunch", 50, 0, false, false},
        {"skewed 60 degrees toward the right haunch", 60, 0, false, false},
        {"skewed 60 degrees toward the left haunch", -60, 0, false, false},
        {"skewed 60 degrees toward the right haunch, along the walls", 60, 0, true, true},
        {"skewed 60 degrees toward the left haunch, along the walls", -60, 0, true, true},
        {"an arc behind the end edge", 0, 1990, false, false},
        {"an arc in front of the end edge", 0, 2010, false, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, skew, arcLength, alongWalls, hasPlan] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        if (arcLength == 0) {
            SetSquareSlab(slab);
            slab.m_xyDir = ToDPointFromDegree(180 - skew);
            slab.m_bWingDir = alongWalls;
            if (alongWalls) slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 0;
        } else {
            SetSideSection(slab, {.lenHor1 = arcLength,
                                  .lenSlope = 0,
                                  .lenHor2 = 0,
                                  .thick = 400,
                                  .heightHunch = 0});
            slab.m_tvArrInput.Add(ShortArc({0, 0}, {0, 10000}, radius));
            slab.m_tvArrInput[0].m_strInfo = slab_names::BaseLine();
        }
        slab.SetDataDefaultRebarJewon();
        long rows = 0;
        for (CRebar* row : slab.m_pArrRebar) rows += row->IsTrue(FALSE) ? 1 : 0;
        slab.CalAreaConc(FALSE, FALSE);
        EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, hasPlan);
        EXPECT_EQ(rows > 0, hasPlan);
        EXPECT_EQ(slab.m_pArrAreaConc.GetSize() > 0, hasPlan);
        if (!alongWalls) continue;
        // The plan and the input turn together, so each side runs along its wall in any frame.
        // The plan is the areas' four-sided figure now.
        const std::pair<CString, CString> sideAndWall[] = {
            {slab_names::LeftSide(), slab_names::LeftWing()},
            {slab_names::RightSide(), slab_names::RightWing()}};
        for (const auto& [side, wall] : sideAndWall) {
            const CTwinVector element = slab.m_tvArrPlan.GetTvByInfo(side);
            const CDPoint along = element.GetXyDir(FALSE);
            const CDPoint wallAlong = slab.m_tvArrInput.GetTvByInfo(wall).GetXyDir(FALSE);
            EXPECT_NEAR(along.x, wallAlong.x, 1e-9);
            EXPECT_NEAR(along.y, wallAlong.y, 1e-9);
            EXPECT_NEAR(element.GetLength(FALSE), 3000, 1e-6);
        }
    }
}

/// Whether the slab has its plan and schedule rows, both exactly when `hasPlan`.
void ExpectPlanAndSchedule(CApsApp& slab, bool hasPlan) {
    long rows = 0;
    for (CRebar* row : slab.m_pArrRebar) rows += row->IsTrue(FALSE) ? 1 : 0;
    EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, hasPlan);
    EXPECT_EQ(rows > 0, hasPlan);
}

TEST(PlanOutline, ASlabThinnerBetweenItsBaseLineAndEndThanTheirTwoCoversGivesNoPlan) {
    // Side covers of 100 leave room for bars only where the base line and the end edge lie more
    // than 200 apart across them. A straight base line from (0, 0) to (-24000, 7000), 25000
    // long, has its normal at cos = 7000 / 25000 = 0.28 to the slab: a slab L long is 0.28 L
    // thick across it, and its covers overlap for L below 200 / 0.28 = 714.29. An arc of radius
    // 20000 on the chord from (0, 0) to (0, 10000), bulging toward the slab, has the end edge
    // L from its crown: there the slab is L thick, and its covers overlap for L below 200.
    const struct {
        const char* what;
        double length;
        double radius;  // 0: the straight base line
        bool hasPlan;
    } cases[] = {
        {"straight, 196 thick", 700, 0, false},
        {"straight, 204.4 thick", 730, 0, true},
        {"an arc, 150 thick at its crown", 150, -20000, false},
        {"an arc, 250 thick at its crown", 250, -20000, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, length, radius, hasPlan] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        ASSERT_EQ(slab.m_dCoverSide, 100);
        slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 0;
        SetSideSection(
            slab, {.lenHor1 = length, .lenSlope = 0, .lenHor2 = 0, .thick = 400, .heightHunch = 0});
        slab.m_tvArrInput.Add(radius == 0 ? Segment({0, 0}, {-24000, 7000})
                                          : ShortArc({0, 0}, {0, 10000}, radius));
        slab.m_tvArrInput[0].m_strInfo = slab_names::BaseLine();
        slab.SetDataDefaultRebarJewon();
        ExpectPlanAndSchedule(slab, hasPlan);
    }
}

/// A slab of the default covers, `length` long and 400 thick without a haunch, no extents or
/// start distance, whose input is `base` alone; nothing is built yet.
void PlaceBareSlab(CApsApp& slab, CBasicConcInfo& code, double length, CTwinVector base) {
    SetDefaults(slab, &code);
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 0;
    SetSideSection(
        slab, {.lenHor1 = length, .lenSlope = 0, .lenHor2 = 0, .thick = 400, .heightHunch = 0});
    base.m_strInfo = slab_names::BaseLine();
    slab.m_tvArrInput.Add(base);
}

/// The same, its schedule built.
void DetailBareSlab(CApsApp& slab, CBasicConcInfo& code, double length, CTwinVector base) {
    PlaceBareSlab(slab, code, length, base);
    slab.SetDataDefaultRebarJewon();
}

/// The strip's main bars of both layers, upper first; each layer is expected to have some exactly
/// when the slab has its plan.
CTwinVectorArray StripBars(CApsApp& slab, bool hasPlan) {
    CTwinVectorArray all;
    for (const BOOL upper : {TRUE, FALSE}) {
        CTwinVectorArray bars;
        slab.GetTvRebarPlanMain(bars, 0, upper);
        EXPECT_EQ(bars.GetSize() > 0, hasPlan) << (upper ? "upper" : "lower");
        all.AddFromTvArray(bars);
    }
    return all;
}

TEST(PlanOutline, CoversThatMeetGiveNoPlanAndASliverPastThemHoldsItsMainBars) {
    // The straight base line from (0, 0) to (-24000, 7000) of the slab above: at 0.28 across
    // it per unit along the slab, its covers of 100 meet for L0 = 200 / 0.28 = 714.2857142857.
    // The base line's cover line runs along the line x = -24 y / 7 - 100 / 0.28, the end's
    // a slab's length L further along -x and 100 / 0.28 back: a slab L0 + d long keeps a
    // sliver d wide along the slab between them, and every main bar of zone 0 crosses it at
    // its own y from x = -24 y / 7 - 100 / 0.28 - d to x = -24 y / 7 - 100 / 0.28. Where the
    // covers meet within the chaining tolerance, 0.001 across, the clip of a bar across an
    // outline of no area kept 22,800 of it: such a slab gets no plan, as one whose covers
    // overlap.
    const double meet = 200 / 0.28;
    const double coverAlong = 100 / 0.28;
    const struct {
        const char* what;
        double length;
        bool hasPlan;
    } cases[] = {
        {"covers that overlap by 0.0028", meet - 0.01, false},
        {"covers 2.8e-7 short of meeting", meet - 1e-6, false},
        {"covers that meet", meet, false},
        {"covers 2.8e-7 past meeting", meet + 1e-6, false},
        {"covers 0.0007 past meeting", meet + 0.0025, false},
        {"covers 0.028 past meeting", meet + 0.1, true},
        {"covers 0.28 past meeting", meet + 1, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, length, hasPlan] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        DetailBareSlab(slab, code, length, Segment({0, 0}, {-24000, 7000}));
        EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, hasPlan);
        const double sliver = length - meet;
        // The side edges along the slab are bars too, run either way.
        for (const CTwinVector& bar : StripBars(slab, hasPlan)) {
            const auto [farX, nearX] = std::minmax(bar.m_v1.x, bar.m_v2.x);
            const double y = bar.m_v1.y;
            const double baseCoverX = -24 * y / 7 - coverAlong;
            EXPECT_NEAR(farX, baseCoverX - sliver, 1e-6) << "at y " << y;
            EXPECT_NEAR(nearX, baseCoverX, 1e-6) << "at y " << y;
            EXPECT_NEAR(bar.m_v2.y, y, 1e-9);
        }
    }
}

TEST(PlanOutline, ASlabNarrowerThanItsTwoSideCoversGivesNoPlan) {
    // A rectangle 6000 long on the base line x = 0 from y = 0 to W: its side covers of 100 lie
    // on y = 100 and y = W - 100, and cross for W below 200. Where they cross or meet, within
    // the chaining tolerance, every bar between them stands within a side's cover; past that,
    // each main bar of the strip runs from the end's cover x = -5900 to the base line's x = -100
    // between the two; at the end of the bridge, mirrored in x = 0, from x = 100 to 5900.
    const struct {
        const char* what;
        double width;
        bool hasPlan;
    } cases[] = {
        {"covers that cross by 50", 150, false},
        {"covers 1e-6 short of meeting", 200 - 1e-6, false},
        {"covers that meet", 200, false},
        {"covers 0.0005 past meeting", 200.0005, false},
        {"covers 0.01 past meeting", 200.01, true},
        {"covers 1 past meeting", 201, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, width, hasPlan] : cases) {
        for (const bool atEnd : {false, true}) {
            SCOPED_TRACE(testing::Message() << what << (atEnd ? " at the end" : ""));
            CApsApp slab;
            // At the end of the bridge the slab runs toward +x and its base line the other way.
            slab.m_bStt = atEnd ? FALSE : TRUE;
            slab.m_xyDir = CDPoint(atEnd ? 1 : -1, 0);
            DetailBareSlab(slab, code, 6000,
                           atEnd ? Segment({0, width}, {0, 0}) : Segment({0, 0}, {0, width}));
            EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, hasPlan);
            for (const CTwinVector& bar : StripBars(slab, hasPlan)) {
                const auto [lowX, highX] = std::minmax(bar.m_v1.x, bar.m_v2.x);
                EXPECT_NEAR(lowX, atEnd ? 100 : -5900, 1e-6);
                EXPECT_NEAR(highX, atEnd ? 5900 : -100, 1e-6);
                EXPECT_GE(bar.m_v1.y, 100 - 1e-6);
                EXPECT_LE(bar.m_v1.y, width - 100 + 1e-6);
            }
        }
    }
}

TEST(PlanOutline, ASideThatRunsBackOrFarBeyondTheSlabsLengthsGivesNoPlan) {
    // A straight base line from (0, 0) to (8000, 4000), 8944.272 long, a slab 6000 long along -x:
    // its end edge lies on y = x / 2 + 3000. A side along a wing wall of slope m from (0, 0) meets
    // it at x = 3000 / (m - 1/2), from (8000, 4000) at x = (8000 m - 1000) / (m - 1/2). Sides along
    // walls leaning in at m = 0.44, almost along the end edge, make a parallelogram whose sides run
    // 50000 along the slab, 54626.001 long; at m = 0.45 they would run 65795.137, more than four
    // times the 15144.272 that the base line, the length and the margins of 200 add up to. A right
    // side along a wall that leans in at 0.2 ends at (-2000, 2000); along one that runs back behind
    // the abutment, up at 0.6, it would run 30000 back against the slab, to (38000, 22000).
    const double reach = std::hypot(8000.0, 4000.0) + 6000 + 200;
    const struct {
        const char* what;
        std::optional<double> left, right;  // the walls' slopes; none: along the slab
        bool back;                          // the right wall runs toward +x
        bool hasPlan;
        CDPoint leftEnd, rightEnd;
    } cases[] = {
        {"sides leaning in at 0.44", 0.44, 0.44, false, true, {-50000, -22000}, {-42000, -18000}},
        {"sides leaning in at 0.45", 0.45, 0.45, false, false, {}, {}},
        {"a right side leaning in at 0.2",
         std::nullopt,
         0.2,
         false,
         true,
         {-6000, 0},
         {-2000, 2000}},
        {"a right side running back", std::nullopt, 0.6, true, false, {}, {}},
    };
    EXPECT_LT(std::hypot(50000.0, 22000.0), 4 * reach);
    EXPECT_GT(std::hypot(60000.0, 27000.0), 4 * reach);
    CBasicConcInfo code(TRUE);
    for (const auto& [what, left, right, back, hasPlan, leftEnd, rightEnd] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        PlaceBareSlab(slab, code, 6000, Segment({0, 0}, {8000, 4000}));
        if (left) {
            slab.m_tvArrInput.Add(
                Segment({0, 0}, CDPoint(-5000, -5000 * *left), slab_names::LeftWing()));
        }
        if (right) {
            const double along = back ? 5000 : -5000;
            slab.m_tvArrInput.Add(Segment({8000, 4000},
                                          CDPoint(8000 + along, 4000 + along * *right),
                                          slab_names::RightWing()));
        }
        slab.m_bWingDir = slab.m_bWingDirLeft = slab.m_bWingDirRight = TRUE;
        slab.SetDataDefaultRebarJewon();
        ExpectPlanAndSchedule(slab, hasPlan);
        if (!hasPlan) continue;
        EXPECT_TRUE(
            Near(EndOf(slab.m_tvArrPlan.GetTvByInfo(slab_names::LeftSide())), leftEnd, 1e-6));
        EXPECT_TRUE(
            Near(EndOf(slab.m_tvArrPlan.GetTvByInfo(slab_names::RightSide())), rightEnd, 1e-6));
    }
}

TEST(PlanOutline, ASideOrEndEdgeThatRunsBackByAHairKeepsItsCoverOutlineInside) {
    // A base line on x = 0 from y = 0 to 10000 and a slab 6000 long along -x. With a right
    // haunch to (-6000 - e, 10500), the right side runs from there e back to the end edge on
    // x = -6000. With both wing walls followed, from the base line's ends to (-6000, 5000), and
    // the slab 6000 + d long, the sides cross at that point, and the end edge on x = -6000 - d
    // runs from y = 5000 + 5d/6 to 5000 - 5d/6: 5d/3 backward. The cover offset takes an element
    // within 1e-5 for a point and leaves it out, so that the cover outline keeps 100 inside the
    // concrete: x from -5900 to -100. One that runs back any farther is offset outward: the
    // cover outline would reach x = -8404 beside the haunch, or -6100 beyond the sides' crossing.
    // The plan is laid in the frame in which the slab runs along -x, whichever way it is turned.
    const struct {
        const char* what;
        bool haunch;
        double back;  // e with the haunch, d with the walls
        bool hasPlan;
    } cases[] = {
        {"a side of no length", true, 0, true},
        {"a side back by 1e-6", true, 1e-6, true},
        {"a side back by 5e-4", true, 5e-4, false},
        {"an end edge 5/3 long", false, -1, true},
        {"an end edge back by 5e-6", false, 3e-6, true},
        {"an end edge back by 5e-4", false, 3e-4, false},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, haunch, back, hasPlan] : cases) {
        for (const double turn : {0.0, 130.0}) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(turn);
            CApsApp slab;
            PlaceBareSlab(slab, code, haunch ? 6000 : 6000 + back, Segment({0, 0}, {0, 10000}));
            if (haunch) {
                slab.m_tvArrInput.Add(
                    Segment({0, 10000}, {-6000 - back, 10500}, slab_names::RightHaunch()));
            } else {
                slab.m_tvArrInput.Add(Segment({0, 0}, {-6000, 5000}, slab_names::LeftWing()));
                slab.m_tvArrInput.Add(Segment({0, 10000}, {-6000, 5000}, slab_names::RightWing()));
                slab.m_bWingDir = slab.m_bWingDirLeft = slab.m_bWingDirRight = TRUE;
            }
            TurnInput(slab, turn);
            slab.SetDataDefaultRebarJewon();
            EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, hasPlan);
            if (slab.m_tvArrPlan.GetSize() == 0) continue;
            CTwinVectorArray cover;
            slab.GetTvRebarPlanOut(cover);
            for (const CTwinVector& element : cover) {
                for (const CDPoint end : {StartOf(element), EndOf(element)}) {
                    EXPECT_GE(end.x, -5900 - 1e-6) << ToUtf8(element.m_strInfo);
                    EXPECT_LE(end.x, -100 + 1e-6) << ToUtf8(element.m_strInfo);
                }
            }
        }
    }
}

TEST(PlanOutline, ExtentsThatCutTheBaseLineToAPointGiveNoPlan) {
    // A base line on x = 0 from y = 0 to 300, and either a right haunch from its end out to
    // (-500, 1300), or no haunch and sides that follow wing walls spreading out from its ends
    // toward (-6000, -3000) and (-6000, 3300): the band starts the left extent above y = 0. At 300
    // it cuts the whole base line to the point (0, 300), where the haunch or the right wall
    // starts, and the slab no longer runs from its abutment; at 299 the base line keeps 1 of its
    // length, from y = 299, and the slab has its plan.
    const struct {
        const char* what;
        bool haunch;
        double extent;
        bool hasPlan;
    } cases[] = {
        {"beside a haunch", true, 300, false},
        {"beside a haunch", true, 299, true},
        {"between spreading wing walls", false, 300, false},
        {"between spreading wing walls", false, 299, true},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, haunch, extent, hasPlan] : cases) {
        SCOPED_TRACE(testing::Message() << what << ", extent " << extent);
        CApsApp slab;
        PlaceBareSlab(slab, code, 6000, Segment({0, 0}, {0, 300}));
        slab.m_dExtLeft = extent;
        if (haunch) {
            slab.m_tvArrInput.Add(Segment({0, 300}, {-500, 1300}, slab_names::RightHaunch()));
        } else {
            slab.m_bWingDir = TRUE;
            slab.m_tvArrInput.Add(Segment({0, 0}, {-6000, -3000}, slab_names::LeftWing()));
            slab.m_tvArrInput.Add(Segment({0, 300}, {-6000, 3300}, slab_names::RightWing()));
        }
        slab.SetDataDefaultRebarJewon();
        ExpectPlanAndSchedule(slab, hasPlan);
        if (!hasPlan) continue;
        const CTwinVector base = slab.m_tvArrPlan.GetTvByInfo(slab_names::BaseLine());
        EXPECT_TRUE(Near(StartOf(base), {0, 299}, 1e-9));
        EXPECT_TRUE(Near(EndOf(base), {0, 300}, 1e-9));
    }
}

TEST(PlanOutline, ExtentsThatCutOffASkewedBaseLinesCornerKeepTheHaunchOnIt) {
    // The square slab skewed 60 degrees toward its right haunch, its sides along its wing walls,
    // 20 off the abutment and 20 inside its extents. Across the slab, along (√3/2, 1/2), the
    // level of a point is (√3/2)x + y/2. The base line moved to x = -20 meets the haunches moved
    // 20 off the walls at y = 480 + 20√2 and at the corner y = 10520 - 20√2, the start edge's
    // highest point; the left haunch's outer end, kept at the level of (-500, 0), -250√3, is its
    // lowest. The band 20 inside them cuts the left haunch at level 20 - 250√3 on its line
    // y = x + 500 + 20√2, and the base line 20 below the corner's level, 40 down its length. The
    // right haunch's outer end, at the level of (-500, 11000), 5500 - 250√3, lies inside the band
    // on its line x + y = 10500 - 20√2; the haunch runs to it from the base line's new end. The
    // sides run along -x to the end edge, the line x = -20 - 6000 / 2 parallel to the base line
    // through its middle moved 6000 along the slab.
    const double root2 = std::numbers::sqrt2;
    const double root3 = std::numbers::sqrt3;
    const double leftLine = 500 + 20 * root2;
    const CDPoint baseStart(-20, 480 + 20 * root2);
    const double leftOuterX = (40 - 500 * root3 - leftLine) / (root3 + 1);
    const CDPoint leftOuter(leftOuterX, leftOuterX + leftLine);
    const CDPoint baseEnd(-20, 10480 - 20 * root2);
    const double rightLine = 10500 - 20 * root2;
    const double rightOuterX = (11000 - 500 * root3 - rightLine) / (root3 - 1);
    const CDPoint rightOuter(rightOuterX, rightLine - rightOuterX);
    const CDPoint leftFar(-3020, leftOuter.y);
    const CDPoint rightFar(-3020, rightOuter.y);
    const std::vector<NamedSegment> atStart = {
        {u8"우측날개벽헌치", baseEnd, rightOuter},  {u8"기준면", baseStart, baseEnd},
        {u8"좌측날개벽헌치", baseStart, leftOuter}, {u8"접속슬래브좌측", leftOuter, leftFar},
        {u8"접속슬래브끝면", leftFar, rightFar},    {u8"접속슬래브우측", rightOuter, rightFar},
    };
    // At the end of the bridge, mirrored in x = 0, the left and right change places.
    const auto mirrored = [](CDPoint point) { return CDPoint(-point.x, point.y); };
    const std::vector<NamedSegment> atEnd = {
        {u8"우측날개벽헌치", mirrored(baseStart), mirrored(leftOuter)},
        {u8"기준면", mirrored(baseEnd), mirrored(baseStart)},
        {u8"좌측날개벽헌치", mirrored(baseEnd), mirrored(rightOuter)},
        {u8"접속슬래브좌측", mirrored(rightOuter), mirrored(rightFar)},
        {u8"접속슬래브끝면", mirrored(rightFar), mirrored(leftFar)},
        {u8"접속슬래브우측", mirrored(leftOuter), mirrored(leftFar)},
    };
    const struct {
        const char* what;
        void (*setSlab)(CApsApp&);
        double direction;
        const std::vector<NamedSegment>& plan;
    } cases[] = {
        {"at the start of the bridge", SetSquareSlab, 120, atStart},
        {"at its end", SetSquareSlabAtEnd, 60, atEnd},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, setSlab, direction, plan] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        SetDefaults(slab, &code);
        setSlab(slab);
        slab.m_xyDir = ToDPointFromDegree(direction);
        slab.m_bWingDir = TRUE;
        slab.GetTvPlan(TRUE, FALSE, FALSE, FALSE);
        EXPECT_TRUE(HasElements(slab.m_tvArrPlan, plan, 1e-6));

        slab.SetDataDefaultRebarJewon();
        long rows = 0;
        for (CRebar* row : slab.m_pArrRebar) rows += row->IsTrue(FALSE) ? 1 : 0;
        EXPECT_GT(rows, 0);
        slab.CalAreaConc(FALSE, FALSE);
        EXPECT_GT(slab.m_pArrAreaConc.GetSize(), 0);
    }
}
}  // namespace
}  // namespace underspan::test
