/*
 * Checks arcs and the polygons built from them: centres and lengths, edits to single pieces, and
 * the offsetting and trimming of whole outlines. A polygon is a flat array with two vectors per
 * piece, whose z values are 0 for a straight piece and otherwise a code in the first and a radius
 * in the second. The editing calls work in place, so the tests compare the array afterwards,
 * vector by vector and in order.
 */
#include "arc_polygons.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::test;

TEST(ArcPolygon, FindsCentresAndLengths) {
    const double root3 = std::sqrt(3.0);
    // The flag, not the sign of the radius, picks the side: TRUE puts the centre left of the
    // chord, FALSE right. Its distance from the chord is the root of 2 * 2 - 1 * 1, hence root3.
    EXPECT_TRUE(Near(CRebarPlacing::GetXyCircleCenter({0, 0}, {2, 0}, -2, TRUE), {1, root3}));
    EXPECT_TRUE(Near(CRebarPlacing::GetXyCircleCenter({0, 0}, {2, 0}, 2, FALSE), {1, -root3}));
    EXPECT_TRUE(Near(CRebarPlacing::GetXyCircleCenter({-10, 0}, {0, 0}, {0, 10}, 2, 0), {-2, 2}));

    EXPECT_NEAR(CRebarPlacing::GetArcLength({0, 0}, {0, 1}, {1, 0}), 1.5 * kPi, 1e-9);
    // A clockwise arc has a negative length. Radius 2 over a chord of 2 spans 60 degrees, 2 * kPi
    // / 3 long; the next call takes the other 300 degrees.
    EXPECT_NEAR(CRebarPlacing::GetArcLength({0, 0}, {2, 0}, -2, FALSE), -2 * kPi / 3, 1e-9);
    EXPECT_NEAR(CRebarPlacing::GetArcLength({0, 0}, {2, 0}, 2, TRUE), 10 * kPi / 3, 1e-9);
    EXPECT_NEAR(CRebarPlacing::GetArcLength({-10, 0}, {0, 0}, {0, 10}, 2, TRUE), kPi, 1e-6);
}

// An angle above 360 or below 0 is moved by a single turn: 400 becomes 40 and lies in 0..90, while
// 720 becomes 360 and does not. Nor does 360 itself, which stays as it is. Equal ends mean one
// angle, not a full circle.
TEST(ArcPolygon, AnglesLieInACounterClockwiseRangeMovedByOneTurnAtMost) {
    const struct {
        double angle, start, end;
        BOOL inside;
    } cases[] = {
        {45, 0, 90, TRUE},   {90, 0, 90, TRUE},     {0, 0, 90, TRUE},      {91, 0, 90, FALSE},
        {360, 0, 90, FALSE}, {0, 0, 360, TRUE},     {360, 0, 360, TRUE},   {0, 350, 10, TRUE},
        {5, 350, 10, TRUE},  {340, 350, 10, FALSE}, {30, 30, 30, TRUE},    {31, 30, 30, FALSE},
        {0, 90, 0, TRUE},    {10, 90, 0, FALSE},    {100, 90, 0, TRUE},    {400, 0, 90, TRUE},
        {720, 0, 90, FALSE}, {-10, 350, 10, TRUE},  {370, 360, 380, TRUE}, {-90, 180, 0, TRUE},
    };
    for (const auto& [angle, start, end, inside] : cases) {
        EXPECT_EQ(CRebarPlacing::IsIncludeAngle(angle, start, end), inside)
            << angle << " in " << start << ".." << end;
    }
}

// The right of a counter-clockwise arc is its outer side, so radius 2 grows to 3, while a
// clockwise one shrinks to 1. A piece with code 2 stays put.
TEST(ArcPolygon, OffsetsOnePieceToItsRight) {
    const struct {
        CVectorArray piece, moved;
    } cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, {{0, -1, 0}, {10, -1, 0}}},
        {{{2, 0, -1}, {0, 2, 2}}, {{3, 0, -1}, {0, 3, 3}}},
        {{{0, 2, 1}, {2, 0, -2}}, {{0, 1, 1}, {1, 0, -1}}},
        {{{0, 0, 2}, {10, 0, 3}}, {{0, 0, 2}, {10, 0, 3}}},
    };
    for (auto [piece, moved] : cases) {
        CRebarPlacing::Offset(piece[0], piece[1], 1);
        EXPECT_TRUE(SamePolygon(piece, moved));
    }
}

TEST(ArcPolygon, ExpandsCornersButNotALastOne) {
    // A right-angled corner takes its radius off both legs: 2 gives the tangent points (-2, 0) and
    // (0, 2), and 3 gives (0, 7) and (-3, 10). The last piece has no next leg to round towards, so
    // it keeps code 2 and only its start moves.
    CVectorArray path{{-10, 0, 2}, {0, 0, 2}, {0, 0, -2}, {0, 10, 3}, {0, 10, 2}, {-10, 10, 1}};
    CRebarPlacing::ModifyVectorArray(path);
    EXPECT_TRUE(SamePolygon(path, {{-10, 0, 0},
                                   {-2, 0, 0},
                                   {-2, 0, -1},
                                   {0, 2, 2},
                                   {0, 2, 0},
                                   {0, 7, 0},
                                   {0, 7, -1},
                                   {-3, 10, 3},
                                   {-3, 10, 2},
                                   {-10, 10, 1}}));
}

TEST(ArcPolygon, InvertsOverTheSameGroundDespiteCornersAndAnOddVector) {
    // The corner comes out as an arc of its own, run backwards by flipping both signs: code 1 with
    // radius -2. The fifth vector has no partner and is dropped.
    CVectorArray path{{-10, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 10, 5}, {-10, 0, 2}};
    CRebarPlacing::InvertVectorArray(path);
    EXPECT_TRUE(SamePolygon(
        path, {{0, 10, 0}, {0, 2, 0}, {0, 2, 1}, {-2, 0, -2}, {-2, 0, 0}, {-10, 0, 0}}));
}

TEST(ArcPolygon, ChangesALengthByMovingOneSideOfTheChain) {
    const struct {
        // Negative indices do not count from the end: -1 is the first piece and -2 the second.
        // Past the last piece, 2 changes nothing, whereas -3 throws.
        long index;
        double length;
        BOOL atStart;
        std::vector<CDPoint> path;
    } cases[] = {
        {-2, 15, FALSE, {{0, 0}, {10, 0}, {10, 15}}},
        {-1, 4, FALSE, {{0, 0}, {4, 0}, {4, 10}}},
        {1, 5, TRUE, {{0, 5}, {10, 5}, {10, 10}}},
        {2, 5, TRUE, {{0, 0}, {10, 0}, {10, 10}}},
    };
    for (const auto& [index, length, atStart, path] : cases) {
        CVectorArray polygon = PolygonOf(OpenPath({{0, 0}, {10, 0}, {10, 10}}));
        CRebarPlacing::ChangeVectorLength(polygon, index, length, atStart);
        EXPECT_TRUE(SamePolygon(polygon, PolygonOf(OpenPath(path)))) << index;
    }
}

TEST(ArcPolygon, IndexesPieces) {
    CVectorArray polygon{{0, 0}, {1, 0}};
    // Index 1 is past the only piece, so this adds nothing; the next call puts its piece in front,
    // and 1 then names the original one.
    CRebarPlacing::InsertVector(polygon, 1, {7, 7}, {8, 8});
    CRebarPlacing::InsertVector(polygon, 0, {2, 2}, {3, 3});
    CRebarPlacing::SetVector(polygon, 1, {4, 4, -1}, {5, 5, 9});
    EXPECT_TRUE(SamePolygon(polygon, {{2, 2}, {3, 3}, {4, 4, -1}, {5, 5, 9}}));
    EXPECT_THROW(CRebarPlacing::SetVector(polygon, -1, {}, {}), CInvalidArgException);
    EXPECT_THROW(CRebarPlacing::ChangeVectorLength(polygon, -3, 1, TRUE), CInvalidArgException);

    const CVectorArray box = PolygonOf(ClosedPath({{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfVectorArray(box, 0, TRUE), 3);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfVectorArray(box, 3, FALSE), 0);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfVectorArray(box, 4, TRUE), -1);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfVectorArray(box, -1, FALSE), -1);
    EXPECT_EQ(CRebarPlacing::GetIdxLeftBottomOfVectorArray(box), 3);
    // x decides before y: the piece from (0, 10) wins over the one from the lower (5, 0).
    EXPECT_EQ(CRebarPlacing::GetIdxLeftBottomOfVectorArray(
                  PolygonOf(ClosedPath({{10, 10}, {0, 10}, {5, 0}}))),
              1);
}

TEST(ArcPolygon, RemovesShortPiecesAndRepeatedPoints) {
    CVectorArray path = PolygonOf(OpenPath({{0, 0}, {1, 0}, {1, 1}, {5, 1}}));
    CRebarPlacing::RemoveMinLengthLine(path, 1);
    EXPECT_TRUE(SamePolygon(path, {{1, 1}, {5, 1}}));

    const CVectorArray points{{0, 0}, {2, 2}, {1, 1}, {0, 1e-6, 5}, {2, 2}};
    CVectorArray kept = points;
    // TRUE keeps the first of equal points, FALSE drops every copy. Points 1e-6 apart count as
    // equal and z is ignored, so (0, 1e-6, 5) repeats (0, 0).
    CRebarPlacing::RemoveSamePoint(kept, TRUE);
    EXPECT_TRUE(SamePolygon(kept, {{0, 0}, {2, 2}, {1, 1}}));
    kept = points;
    CRebarPlacing::RemoveSamePoint(kept, FALSE);
    EXPECT_TRUE(SamePolygon(kept, {{1, 1}}));
}

TEST(ArcPolygon, MergesOnlyStraightPiecesThatMeetOnOneLine) {
    const CTwinVectorArray step = OpenPath({{0, 0}, {5, 0}, {5, 5}, {9, 5}});
    const CTwinVectorArray bump{Segment({0, 0}, {5, 0}), ShortArc({5, 0}, {9, 0}, 3)};
    const struct {
        const char* what;
        CTwinVectorArray before, after;
    } cases[] = {
        {"a run", OpenPath({{0, 0}, {2, 0}, {5, 0}, {10, 0}, {10, 10}}),
         OpenPath({{0, 0}, {10, 0}, {10, 10}})},
        {"running back", OpenPath({{0, 0}, {10, 0}, {4, 0}}), OpenPath({{0, 0}, {4, 0}})},
        {"across the start", ClosedPath({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
         Box(0, 0, 10, 10)},
        {"parallel but apart", step, step},
        {"an arc on the line", bump, bump},
    };
    for (const auto& [what, before, after] : cases) {
        CVectorArray polygon = PolygonOf(before);
        CRebarPlacing::RemoveMeanlessVector(polygon);
        EXPECT_TRUE(SamePolygon(polygon, PolygonOf(after))) << what;
    }
}

TEST(AreaOffset, RejoinsEveryCorner) {
    const CVectorArray dome{{10, 0, -1}, {-10, 0, 10}, {-10, 0, 0}, {10, 0, 0}};
    // Moved inward by 1, the arc has radius 9 and the base lies at y = 1, so they meet where x * x
    // = 81 - 1.
    const double half = std::sqrt(80.0);
    const struct {
        const char* what;
        CVectorArray area;
        double distance;
        CVectorArray moved;
    } cases[] = {
        {"closed", Square10(), 1, PolygonOf(Box(-1, -1, 11, 11))},
        {"open", PolygonOf(OpenPath({{0, 0}, {10, 0}, {10, 10}})), 1,
         PolygonOf(OpenPath({{0, -1}, {11, -1}, {11, 10}}))},
        {"starting with an arc", dome, -1, {{half, 1, -1}, {-half, 1, 9}, {-half, 1}, {half, 1}}},
        {"clockwise",
         {{10, 0}, {-10, 0}, {-10, 0, 1}, {10, 0, -10}},
         1,
         {{half, 1}, {-half, 1}, {-half, 1, 1}, {half, 1, -9}}},
        {"tangent",
         Stadium(),
         -100,
         {{0, -400},
          {2000, -400},
          {2000, -400, -1},
          {2000, 400, 400},
          {2000, 400},
          {0, 400},
          {0, 400, -1},
          {0, -400, 400}}},
    };
    for (auto [what, area, distance, moved] : cases) {
        CRebarPlacing::GetOffsetVectorArrayArea(area, distance, FALSE);
        EXPECT_TRUE(SamePolygon(area, moved)) << what;
    }

    CVectorArray asOutline = PolygonOf(Box(0, 0, 1000, 1000));
    CRebarPlacing::GetOffsetVectorArrayArea(asOutline, 100, TRUE);
    EXPECT_TRUE(SamePolygon(asOutline, PolygonOf(Box(-100, -100, 1100, 1100))));
}

TEST(AreaOffset, LeavesTheJointOfCollinearSkewPiecesInPlace) {
    for (int degrees = 1; degrees < 90; degrees += 7) {
        const CDPoint along = ToDPointFromDegree(degrees);
        CVectorArray path = PolygonOf(OpenPath({along * 13, along * 700, along * 1900}));
        CRebarPlacing::GetOffsetVectorArrayArea(path, 50, FALSE);
        // Offset lines of collinear pieces have no single crossing, so the joint has to move
        // straight to the right by 50, without rounding shifting it along the line.
        EXPECT_TRUE(Near(path[1], along * 700 + along.RotateInv90() * 50)) << degrees;
    }
}

TEST(AreaOffset, LeavesNoStrayPieceAfterAPointTestHasClosedTheArea) {
    CVectorArray area = Stadium();
    // This has to run first: it closes the area by appending to it, and the offset must not take
    // the addition for a piece. Inward by 100 the lower side is at y = -400, so (0, -450) ends up
    // outside.
    ASSERT_TRUE(CRebarPlacing::CheckXyByVectorArrayArea({0, 0}, area, TRUE, TRUE));
    CRebarPlacing::GetOffsetVectorArrayArea(area, -100, FALSE);
    EXPECT_FALSE(CRebarPlacing::CheckXyByVectorArrayArea({0, -450}, area, TRUE, TRUE));
}

TEST(AreaTrim, RemovesOneSideOfALine) {
    const CVectorArray dome{{10, 0, -1}, {-10, 0, 10}};
    const struct {
        const char* what;
        CVectorArray area;
        // A straight piece is cut only between these points, but an arc is cut by the whole line:
        // (0, -5) to (0, -1) still cuts the dome at (0, 10).
        CDPoint from, to;
        // `keepUncrossed` spares a piece on the trimmed side that the line does not meet; one that
        // touches the line by an end goes all the same.
        BOOL trimLeft, keepUncrossed;
        // Cutting the arc of 270 degrees down to 135 changes its code from 1 to -1, since the
        // centre then lies left of the chord.
        CVectorArray left;
    } cases[] = {
        {"left",
         Square10(),
         {5, -5},
         {5, 15},
         TRUE,
         FALSE,
         PolygonOf(OpenPath({{5, 0}, {10, 0}, {10, 10}, {5, 10}}))},
        {"right, keeping the uncrossed",
         Square10(),
         {5, -5},
         {5, 15},
         FALSE,
         TRUE,
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 10}, {0, 0}}},
        {"touching by an end",
         {{5, 0}, {9, 0}, {1, 1}, {5, 1}},
         {5, -5},
         {5, 15},
         TRUE,
         TRUE,
         {{5, 0}, {9, 0}}},
        {"beyond the segment",
         {{0, 20}, {10, 20}},
         {5, -5},
         {5, 15},
         TRUE,
         TRUE,
         {{0, 20}, {10, 20}}},
        {"an arc beyond the segment",
         dome,
         {0, -5},
         {0, -1},
         TRUE,
         TRUE,
         {{10, 0, -1}, {0, 10, 10}}},
        {"a clockwise arc",
         {{-10, 0, 1}, {10, 0, -10}},
         {0, -5},
         {0, 15},
         TRUE,
         FALSE,
         {{0, 10, 1}, {10, 0, -10}}},
        {"an arc's middle", dome, {0, 6}, {1, 6}, FALSE, FALSE, {{8, 6, -1}, {-8, 6, 10}}},
        {"an arc's ends",
         dome,
         {0, 6},
         {1, 6},
         TRUE,
         FALSE,
         {{10, 0, -1}, {8, 6, 10}, {-8, 6, -1}, {-10, 0, 10}}},
        {"a tangent", dome, {0, 10}, {1, 10}, TRUE, FALSE, dome},
        {"three quarters down to one",
         {{10, 0, 1}, {0, -10, 10}},
         {-1, 1},
         {0, 0},
         FALSE,
         FALSE,
         {{10, 0, -1}, {-std::sqrt(50.0), std::sqrt(50.0), 10}}},
    };
    for (auto [what, area, from, to, trimLeft, keepUncrossed, left] : cases) {
        CRebarPlacing::TrimVectorArrayByLine(area, from, to, trimLeft, FALSE, keepUncrossed);
        EXPECT_TRUE(SamePolygon(area, left)) << what;
    }
}

TEST(AreaTrim, TrimsBarsAtEveryChord) {
    CDPointArray bars{{-5, 5}, {15, 5}, {-5, -5}, {15, 15}};
    CRebarPlacing::TrimLineArrayByPolygon(bars, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, FALSE,
                                          FALSE, TRUE);
    EXPECT_TRUE(AllNear(bars, {{0, 5}, {10, 5}, {0, 0}, {10, 10}}));

    bars = {{-900, 0}, {2900, 0}};
    // The arcs count by their chords here: the bar is cut at x = 0 and 2000, not at -500 and 2500
    // where it leaves the stadium.
    CRebarPlacing::TrimLineArrayByVectorArray(bars, Stadium(), FALSE, FALSE, TRUE);
    EXPECT_TRUE(AllNear(bars, {{0, 0}, {2000, 0}}));
}
