/*
 * Checks the side and front outlines that a slab record builds, how a following slab is placed at
 * the end of another, and how each side's narrowing is told. The tests fill a CApsApp by hand,
 * call one builder and compare the named elements in order, so a changed order fails as a changed
 * point does. GetTvSide writes into the record's own m_tvArrSide and m_tvArrRect, while GetTvFront
 * fills an array of the caller's from m_tvArrPlan. A plan therefore has to be in place before the
 * front view, and before a side view that takes its length from the plan. Each test makes its own
 * records, so none depends on another.
 */
#include "approach_slab/slabs.h"

namespace underspan::test {
namespace {

/// The side view of the worked example: 50 from the base line, a haunch 200 deep over 300 flat
/// and 600 sloped, 300 thick, lower face 1 7000 long.
void SetSideDimensions(CApsApp& slab) {
    // Along x the parts add up from the base line: 50 + 300 + 600 + 7000 puts the end face 7950
    // away. Upward, 200 + 300 puts the upper face at 500.
    slab.m_dDistStt = 50;
    slab.m_dLenHor2 = 300;
    slab.m_dLenSlope = 600;
    slab.m_dHeightHunch = 200;
    slab.m_dThick = 300;
    slab.m_dLenHor1 = 7000;
}

TEST(SideOutline, RunsFromLowerFace2AroundTheSlab) {
    CApsApp slab;
    SetSideDimensions(slab);
    // A leftover element, so that the size of 0 expected below proves the call empties the
    // rectangle and not that it was empty from the start.
    slab.m_tvArrRect.Add(Element({0, 0}, {1, 0}, ""));
    slab.GetTvSide(FALSE);
    EXPECT_EQ(slab.m_tvArrSide.m_strName, "접속슬래브"_kr);
    EXPECT_TRUE(HasElements(slab.m_tvArrSide,
                            {{u8"접속슬래브하부수평면2", {-50, 0}, {-350, 0}},
                             {u8"접속슬래브하부경사면", {-350, 0}, {-950, 200}},
                             {u8"접속슬래브하부수평면1", {-950, 200}, {-7950, 200}},
                             {u8"접속슬래브끝단측면", {-7950, 200}, {-7950, 500}},
                             {u8"접속슬래브상면", {-7950, 500}, {-50, 500}},
                             {u8"접속슬래브시작단측면", {-50, 500}, {-50, 0}}},
                            1e-9));
    // The slab runs toward -x here, so a drag toward +x has to shorten its distances: every
    // element carries the reversed flag for x and none for y.
    for (const CTwinVector& element : slab.m_tvArrSide) {
        EXPECT_TRUE(element.m_bMoveInvX);
        EXPECT_FALSE(element.m_bMoveInvY);
    }
    // With a haunch there is no rectangle.
    EXPECT_EQ(slab.m_tvArrRect.GetSize(), 0);

    // At the end of the bridge the slab runs toward +x and drags are not reversed.
    slab.m_bStt = FALSE;
    // The origin is added to every point: x = 1000 + 7950 = 8950, and the end face rises from 100
    // + 200 = 300 to 600.
    slab.m_xyOrgSide = CDPoint(1000, 100);
    slab.GetTvSide(FALSE);
    const CTwinVector endFace = slab.m_tvArrSide.GetTvByInfo("접속슬래브끝단측면"_kr);
    EXPECT_TRUE(Near(endFace.m_v1, {8950, 300}, 1e-9));
    EXPECT_TRUE(Near(endFace.m_v2, {8950, 600}, 1e-9));
    EXPECT_FALSE(endFace.m_bMoveInvX);
}

TEST(SideOutline, AFlatUndersideHasARectangleBelow) {
    CApsApp slab;
    SetSideDimensions(slab);
    slab.m_dHeightHunch = 0;
    slab.GetTvSide(FALSE);
    // The rectangle spans the same x range as the slab, -50 to -7950, and reaches 100 down from
    // the underside at y = 0.
    EXPECT_TRUE(HasElements(slab.m_tvArrRect,
                            {{u8"상", {-7950, 0}, {-50, 0}},
                             {u8"우", {-50, 0}, {-50, -100}},
                             {u8"하", {-50, -100}, {-7950, -100}},
                             {u8"좌", {-7950, -100}, {-7950, 0}}},
                            1e-9));
    for (const CTwinVector& element : slab.m_tvArrRect) {
        // Compares addresses, not values: the element points at this record's own m_dDistStt, so
        // it must not be used after the slab is gone.
        EXPECT_EQ(element.m_pMoveX, &slab.m_dDistStt);
        EXPECT_EQ(element.m_pMoveY, nullptr);
        EXPECT_TRUE(element.m_bMoveInvX);
    }
}

TEST(SideOutline, LengthFromThePlanTakesTheLongerSide) {
    CApsApp slab;
    SetSideDimensions(slab);
    // The base line and the end edge are enough for GetWidth: index 0 measures between their start
    // points, index 1 between their end points.
    slab.m_tvArrPlan.Add(Element({0, 0}, {0, 10000}, slab_names::BaseLine()));
    slab.m_tvArrPlan.Add(Element({-8000, 0}, {-8200, 10000}, slab_names::EndEdge()));
    ASSERT_NEAR(slab.GetWidth(0), 8000, 1e-9);
    ASSERT_NEAR(slab.GetWidth(1), 8200, 1e-9);
    slab.GetTvSide(TRUE);
    const CTwinVector face1 = slab.m_tvArrSide.GetTvByInfo("접속슬래브하부수평면1"_kr);
    // Lower face 1 takes what the haunch leaves of the longer side, 8200 - 600 - 300 = 7300, in
    // place of the 7000 set above.
    EXPECT_NEAR(face1.GetLength(FALSE), 8200 - 600 - 300, 1e-9);
}

TEST(SideOutline, NoSlabLeavesTheRectangle) {
    CApsApp slab;
    SetSideDimensions(slab);
    slab.m_dHeightHunch = 0;
    slab.GetTvSide(FALSE);
    // The first call has filled both outlines. The second empties the side but keeps its name, and
    // returns with the rectangle's four elements still there.
    slab.m_bExist = FALSE;
    slab.GetTvSide(FALSE);
    EXPECT_EQ(slab.m_tvArrSide.GetSize(), 0);
    EXPECT_EQ(slab.m_tvArrSide.m_strName, "접속슬래브"_kr);
    EXPECT_EQ(slab.m_tvArrRect.GetSize(), 4);
}

TEST(SideOutline, SyncingFollowsThePlansLength) {
    CApsApp slab;
    SetSquareSlab(slab);
    slab.SyncAps(FALSE);
    // 6000 long in plan, less the haunch's 300 and 400.
    const CTwinVector face1 = slab.m_tvArrSide.GetTvByInfo("접속슬래브하부수평면1"_kr);
    EXPECT_NEAR(face1.GetLength(FALSE), 5300, 1e-9);
    EXPECT_TRUE(Near(slab.m_tvArrSide[0].m_v1, {-20, 0}));
}

TEST(FrontOutline, SpansThePlansWidthAtTheEndEdge) {
    CApsApp slab;
    slab.m_dThick = 300;
    CTwinVectorArray front;
    // Without a plan the front view has no width, and the caller's array must come back empty, not
    // with its old element.
    front.Add(Element({0, 0}, {1, 1}, ""));
    slab.GetTvFront(front);
    EXPECT_EQ(front.GetSize(), 0);

    slab.m_tvArrPlan.Add(Element({0, 0}, {0, 10000}, slab_names::BaseLine()));
    slab.m_tvArrPlan.Add(Element({-8000, 0}, {-7000, 10000}, slab_names::EndEdge()));
    slab.GetTvFront(front);
    // The end edge's start point gives the station x = -8000, and the thickness of 300 is laid off
    // toward +x, to -7700. The width is the plan's extent in y.
    EXPECT_TRUE(HasElements(front,
                            {{u8"접속슬래브상면", {-8000, 0}, {-8000, 10000}},
                             {u8"접속슬래브우측면", {-8000, 10000}, {-7700, 10000}},
                             {u8"접속슬래브하면", {-7700, 10000}, {-7700, 0}},
                             {u8"접속슬래브좌측면", {-7700, 0}, {-8000, 0}}},
                            1e-9));
    // At the end of the bridge the end edge's end point gives the station.
    slab.m_bStt = FALSE;
    slab.GetTvFront(front);
    EXPECT_TRUE(Near(front[0].m_v1, {-7000, 0}));
}

TEST(SlabChaining, NextSlabStartsAtThisOnesEnd) {
    CApsApp first;
    SetSquareSlab(first);
    first.SyncAps(FALSE);
    CApsApp next;
    // Only this length is the next slab's own and survives: its plan ends at -6020 - 3000 = -9020.
    // The other values are set to be non-zero so that the checks below show them cleared.
    next.m_dLenHor1 = 3000;
    next.m_dLenSlope = 500;
    next.m_dHeightHunch = 100;
    next.m_dDistDowel = 300;
    next.m_bSquareEndFromLeft = TRUE;
    first.SetSyncApsByThis(&next, FALSE);

    EXPECT_EQ(next.m_dThick, 400);
    EXPECT_EQ(next.m_dHeightHunch + next.m_dLenSlope + next.m_dDistDowel, 0);
    EXPECT_FALSE(next.m_bSquareEndFromLeft);
    // The first slab's end face stands on lower face 1, 300 above its side origin.
    EXPECT_TRUE(Near(next.m_xyOrgSide, {-6020, 300}, 1e-9));
    EXPECT_TRUE(HasElements(next.m_tvArrInput,
                            {{u8"기준면", {-6020, 20}, {-6020, 10980}},
                             {u8"좌측날개벽", {-6020, 20}, {-7020, 20}},
                             {u8"우측날개벽", {-6020, 10980}, {-7020, 10980}}},
                            1e-9));
    EXPECT_TRUE(HasElements(next.m_tvArrPlan,
                            {{u8"기준면", {-6020, 20}, {-6020, 10980}},
                             {u8"접속슬래브좌측", {-6020, 20}, {-9020, 20}},
                             {u8"접속슬래브끝면", {-9020, 20}, {-9020, 10980}},
                             {u8"접속슬래브우측", {-6020, 10980}, {-9020, 10980}}},
                            1e-9));
    EXPECT_TRUE(Near(next.m_tvArrSide[0].m_v1, {-6020, 300}, 1e-9));

    // A null next slab must be accepted; the test passes if the call returns.
    first.SetSyncApsByThis(nullptr, FALSE);
}

TEST(SlabChaining, NarrowerEndsAreToldPerSide) {
    const struct {
        const char* what;
        BOOL atStart;
        // Points run from the slab's left end to its right: y = 0 is left for a slab toward -x, y
        // = 10000 for one toward +x.
        CDPoint baseFrom, baseTo, endFrom, endTo;
        BOOL left, right;
    } cases[] = {
        {"rectangle", TRUE, {0, 0}, {0, 10000}, {-8000, 0}, {-8000, 10000}, FALSE, FALSE},
        {"narrower", TRUE, {0, 0}, {0, 10000}, {-8000, 100}, {-8000, 9900}, TRUE, TRUE},
        {"wider", TRUE, {0, 0}, {0, 10000}, {-8000, -100}, {-8000, 10100}, FALSE, FALSE},
        {"narrower on the left",
         TRUE,
         {0, 0},
         {0, 10000},
         {-8000, 100},
         {-8000, 10100},
         TRUE,
         FALSE},
        {"narrower at the end", FALSE, {0, 10000}, {0, 0}, {8000, 9900}, {8000, 100}, TRUE, TRUE},
        {"wider at the end", FALSE, {0, 10000}, {0, 0}, {8000, 10100}, {8000, -100}, FALSE, FALSE},
    };
    for (const auto& [what, atStart, baseFrom, baseTo, endFrom, endTo, left, right] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        slab.m_bStt = atStart;
        slab.m_tvArrPlan.Add(Element(baseFrom, baseTo, slab_names::BaseLine()));
        slab.m_tvArrPlan.Add(Element(endFrom, endTo, slab_names::EndEdge()));
        EXPECT_EQ(slab.IsMoreSmallEndThanOrg(TRUE), left);
        EXPECT_EQ(slab.IsMoreSmallEndThanOrg(FALSE), right);
    }
}

}  // namespace
}  // namespace underspan::test
