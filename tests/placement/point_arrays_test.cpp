/*
 * Checks the helpers that work on plain point arrays: picking extremes, dropping repeats,
 * measuring and turning lines, turning spacings into groups and back, and clipping bars by
 * circles. Where an array stands for lines, each two points make one line, and several tests add
 * an odd last point to pin down that it is ignored or dropped. Where an output array is filled
 * before a call, the test shows whether that call replaces the contents or appends to them.
 */
#include "support/shapes.h"
#include "underspan/geometry/step_count.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::test;

namespace {

using Engine = CRebarPlacing;

// Each valid code names a side and which end of it wins a tie: 1 and 8 both mean the right side,
// with the upper and the lower point. The point at x = 3.000004 must count as level with x = 3, or
// it would win both on its own. A mixed code such as 3 gives the origin.
TEST(PointArrays, EachCodePicksItsExtreme) {
    const CDPointArray octagon{{1, 0}, {2, 0}, {3, 1}, {3.000004, 1.5}, {3, 2},
                               {2, 3}, {1, 3}, {0, 2}, {0, 1}};
    const std::pair<DWORD, CDPoint> cases[] = {{1, {3, 2}},  {8, {3, 1}},   {2, {0, 2}},
                                               {4, {0, 1}},  {16, {2, 3}},  {32, {1, 3}},
                                               {64, {1, 0}}, {128, {2, 0}}, {3, {0, 0}}};
    for (const auto& [code, extreme] : cases) {
        EXPECT_EQ(Engine::GetXyEdgePoint(octagon, code), extreme) << code;
    }
    EXPECT_EQ(Engine::GetXyEdgePoint(CDPointArray(), 1), CDPoint());
}

TEST(PointArrays, PolylinesBecomeLinesAndBack) {
    CDPointArray points{{0, 0}, {1, 0}, {1, 5}};
    Engine::ConvertPolyLineToEachLine(points);
    EXPECT_TRUE(AllNear(points, {{0, 0}, {1, 0}, {1, 0}, {1, 5}}));
    // Spoils the start of the second line to show that the way back reads only the first point and
    // then the end of each line.
    points[2] = {9, 9};
    Engine::ConvertEachLineToPolyLine(points);
    EXPECT_TRUE(AllNear(points, {{0, 0}, {1, 0}, {1, 5}}));
}

TEST(PointArrays, PointsBecomeBars) {
    CDPointArray points{{1, 2}};
    CTwinVectorArray bars;
    // The direction is not brought to unit length first: (2, 0) × 10 makes a bar of length 20.
    Engine::MakePointArrayToLineArray(points, bars, {2, 0}, 10, FALSE);
    EXPECT_EQ(bars, OpenPath({{1, 2}, {21, 2}}));
    // This form takes an angle in degrees, and the same array serves as input and output, so the
    // points must be read before they are overwritten.
    Engine::MakePointArrayToLineArray(points, points, 90, 10, FALSE);
    EXPECT_TRUE(AllNear(points, {{1, 2}, {1, 12}}));
}

// Sort key -1 keeps the order of first appearance, 0 sorts by x and 1 by y. Points exactly the
// tolerance apart count as the same: (0.5, 3) goes next to (0, 3) at 0.5, but stays in the exact
// run.
TEST(PointArrays, NoDuplicateSurvives) {
    const CDPointArray points{{2, 1}, {2, 1}, {2, 1}, {2, 5}, {2, 1}, {0, 3}, {0.5, 3}};
    const auto cleaned = [&](BOOL useTolerance, long sortKey, BOOL ascending) {
        CDPointArray copy = points;
        Engine::RemoveSamePoint(copy, useTolerance, 0.5, sortKey, ascending);
        return copy;
    };
    EXPECT_TRUE(AllNear(cleaned(TRUE, -1, TRUE), {{2, 1}, {2, 5}, {0, 3}}));
    EXPECT_TRUE(AllNear(cleaned(FALSE, 0, TRUE), {{0, 3}, {0.5, 3}, {2, 1}, {2, 5}}));
    EXPECT_TRUE(AllNear(cleaned(TRUE, 1, FALSE), {{2, 5}, {0, 3}, {2, 1}}));

    // Here only neighbours are compared, so the (2, 1) that comes back after (2, 5) stays.
    CDPointArray runs = points;
    Engine::RemoveContinueSamePoint(runs);
    EXPECT_TRUE(AllNear(runs, {{2, 1}, {2, 5}, {2, 1}, {0, 3}, {0.5, 3}}));
    CVectorArray vectors{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 5}};
    Engine::RemoveContinueSamePoint(vectors);
    EXPECT_EQ(vectors, CVectorArray({{1, 1, 0}, {1, 1, 5}}));
}

TEST(PointArrays, RepeatsGoAmongManyPointsInStepsThatGrowWithThePoints) {
    // 0, 1, ... 49999 and each again 0.3 off, in turn: the first half stays, in order.
    constexpr int kDistinct = 50000;
    CDPointArray points, vectorsAsPoints;
    CVectorArray vectors;
    for (int i = 0; i < kDistinct; ++i) points.Add({i * 1.0, 7});
    for (int i = 0; i < kDistinct; ++i) points.Add({i + 0.3, 7.3});
    for (const CDPoint& point : points) vectors.Add(CVector(point, 1));

    // Counts steps instead of time, so the result does not depend on the machine. Comparing each
    // point with all those kept so far would take over a billion steps for one removal, against
    // the nine million allowed for all three.
    const unsigned long long before = StepsCounted();
    Engine::RemoveSamePoint(points, TRUE, 0.5, -1, TRUE);
    // The vector forms take their tolerance from this shared setting, so it must be put back
    // before other tests run. No assertion that could leave the test early may stand between the
    // change and the reset.
    const double saved = Engine::GetCorrectLevelOfDouble();
    Engine::SetCorrectLevelOfDouble(0.5);
    CVectorArray kept = vectors;
    Engine::RemoveSamePoint(kept, TRUE);
    // FALSE drops every point that has a repeat, the first one included, where TRUE above keeps
    // the first.
    Engine::RemoveSamePoint(vectors, FALSE);
    Engine::SetCorrectLevelOfDouble(saved);
    // Three removals of 2 × kDistinct points, each point looking into nine cells and comparing
    // itself with the few points in them.
    EXPECT_LT(StepsCounted() - before, 3ULL * 2 * kDistinct * 30);

    ASSERT_EQ(points.GetSize(), kDistinct);
    ASSERT_EQ(kept.GetSize(), kDistinct);
    for (int i = 0; i < kDistinct; i += 997) {
        EXPECT_EQ(points[i], CDPoint(i, 7));
        EXPECT_EQ(kept[i], CVector(i, 7, 1));
    }
    EXPECT_TRUE(vectors.IsEmpty());  // every point had its repeat
}

// Guards the search by cells against coordinates that do not divide well. Infinity minus infinity
// is NaN, which is within no tolerance; 1e300 is far beyond what a 64-bit cell number can hold;
// and -0 and 0 compare equal although their bits differ.
TEST(PointArrays, OddCoordinatesRepeatAsTheComparisonHasIt) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const struct {
        const char* what;
        CDPointArray points;
        BOOL useTolerance;
        size_t left;
    } cases[] = {
        {"NaN equals nothing", {{nan, 0}, {nan, 0}}, TRUE, 2},
        {"infinities differ by NaN", {{inf, 0}, {inf, 0}}, TRUE, 2},
        {"a huge pair a tolerance off", {{1e300, 0}, {1e300, 0.4}}, TRUE, 1},
        {"-0 is 0 when exact", {{-0.0, 0}, {0.0, -0.0}}, FALSE, 1},
        {"exact tells 0.3 from 0", {{0, 0}, {0.3, 0}}, FALSE, 2},
    };
    for (const auto& [what, points, useTolerance, left] : cases) {
        SCOPED_TRACE(what);
        CDPointArray copy = points;
        Engine::RemoveSamePoint(copy, useTolerance, 0.5, -1, TRUE);
        EXPECT_EQ(static_cast<size_t>(copy.GetSize()), left);
    }
}

TEST(PointArrays, LengthsIgnoreAnUnpairedPoint) {
    CDPointArray lines{{0, 0}, {0, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 3}, {3, 0}, {3, 2}, {99, 99}};
    EXPECT_EQ(Engine::GetMaxLength(lines), 3);
    EXPECT_EQ(Engine::GetMinLength(lines), 2);
    EXPECT_EQ(Engine::GetMinLength({{1, 1}}), 0);
    // Lengths 2 and 3 occur twice each. The expected point is the middle of the first line of
    // length 3, from (1, 0) to (1, 3).
    EXPECT_EQ(Engine::GetXyMidOfMostSameDist(lines), CDPoint(1, 1.5));
    // The limit itself is removed too, so both lines of length 2 go, and so does the unpaired
    // point.
    Engine::RemoveMinLengthLine(lines, 2);
    EXPECT_TRUE(AllNear(lines, {{1, 0}, {1, 3}, {2, 0}, {2, 3}}));
}

TEST(PointArrays, SelectsAndOrders) {
    const CDPointArray points{{5, 1}, {0, -1}, {3, 2}, {1, 0}, {3, 7}};
    CDPointArray out{{9, 9}};
    // Appends to what out held and returns the new total, 1 + 3 = 4. (0, -1) and (1, 0) are
    // equally near and keep their source order.
    EXPECT_EQ(Engine::GetArrayNearestPoint(points, out, {0, 0}, 3, TRUE), 4);
    EXPECT_TRUE(AllNear(out, {{9, 9}, {0, -1}, {1, 0}, {3, 2}}));
    Engine::MakeStandardLine(out);
    EXPECT_TRUE(AllNear(out, {{0, -1}, {9, 9}}));

    // Replaces out, unlike the call above. The point level with the reference at x = 0 is left
    // out, and of the two at x = 3 the first listed stays.
    Engine::GetXyAlonePoint(points, out, TRUE, {0, 0}, 1, FALSE);
    EXPECT_TRUE(AllNear(out, {{1, 0}, {3, 2}, {5, 1}}));
    // The same along y, past the reference's y of 0. The last flag sets the other coordinate to 0,
    // not to the reference's 2.
    Engine::GetXyAlonePoint(points, out, FALSE, {2, 0}, 1, TRUE);
    EXPECT_TRUE(AllNear(out, {{0, 1}, {0, 2}, {0, 7}}));
}

TEST(PointArrays, TurnsAndMirrors) {
    // A quarter turn about (1, 1) takes (2, 1) to (1, 2). Mode 0 takes over only the new y and
    // mode 1 only the new x, so neither is a rotation by itself.
    for (const auto& [mode, turned] :
         {std::pair(-1, CDPoint(1, 2)), {0, CDPoint(2, 2)}, {1, CDPoint(1, 1)}}) {
        CDPointArray points{{2, 1}};
        Engine::RotateRebar(points, {1, 1}, 90, mode);
        EXPECT_TRUE(Near(points[0], turned)) << mode;
    }
    CDPointArray points{{3, 4}};
    // The points form subtracts from the reference: 10 - 3 = 7. A reflection about the line x = 10
    // would give 17.
    Engine::Mirror(points, {10, 0}, TRUE);
    EXPECT_EQ(points[0], CDPoint(7, 4));

    EXPECT_TRUE(Engine::IsParallel({1, 0}, {-1, 1e-6}, 0.001));
    EXPECT_TRUE(Engine::IsParallel({1, 0}, {1, -1e-6}, 0.001));
    EXPECT_FALSE(Engine::IsParallel({1, 0}, {1, 1e-4}, 0.001));
}

TEST(PointArrays, DirectionsAreParallelWithinTheToleranceOfAHalfTurn) {
    // Degrees from +x, at the library's tolerance of 1e-5 degrees; the lengths play no part.
    const struct {
        double degrees;
        bool parallel;
    } cases[] = {
        {0, true},           {0.9e-5, true}, {1.1e-5, false},      {-0.9e-5, true},
        {-1.1e-5, false},    {3e-5, false},  {6e-5, false},        {0.01, false},
        {90, false},         {180, true},    {180 - 0.9e-5, true}, {180 + 1.1e-5, false},
        {180 + 6e-5, false}, {270, false},
    };
    for (const auto& [degrees, parallel] : cases) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(Engine::IsParallel({1, 0}, ToDPointFromDegree(degrees), 1e-5), parallel);
        // Turns the first direction round and stretches both. Neither may change the answer, since
        // the angle is taken modulo a half turn.
        EXPECT_EQ(Engine::IsParallel({-250, 0}, ToDPointFromDegree(degrees) * 4000, 1e-5),
                  parallel);
    }
    // A direction of no length counts as parallel to any other.
    EXPECT_TRUE(Engine::IsParallel({0, 0}, {3, 4}, 1e-5));
}

TEST(PointArrays, AReversedOutlineCoversTheSameGround) {
    CTwinVectorArray outline;
    outline.Add(Segment({-100, 0}, {0, 0}, "leg"));
    outline.Add(ShortArc({0, 0}, {500, 500}, 500));
    Engine::ReverseRebar(outline);
    // Swapping an arc's ends alone would make it bulge to the other side, so the radius changes
    // sign as well. Texts travel with their element.
    EXPECT_EQ(outline[0], ShortArc({500, 500}, {0, 0}, -500));
    EXPECT_EQ(outline[1], Segment({0, 0}, {-100, 0}, "leg"));
}

TEST(OffsetInfo, FromParallelLines) {
    CDPointArray lines, info;
    for (const double y : {0, 100, 200, 300, 450}) lines.AddAll(CDPointArray{{0, y}, {900, y}});
    // Each result point holds a count in x and a spacing in y: three steps of 100, then one of
    // 150.
    Engine::ConvertLineArrayToOffsetInfo(lines, info);
    EXPECT_TRUE(AllNear(info, {{3, 100}, {1, 150}}));
    // A single line, with the odd point ignored, gives one entry with spacing 0.
    Engine::ConvertLineArrayToOffsetInfo({{0, 0}, {9, 0}, {5, 5}}, info);
    EXPECT_TRUE(AllNear(info, {{1, 0}}));
    // The second line is parallel and 5 away but starts 5 farther along, and then nothing is
    // returned.
    Engine::ConvertLineArrayToOffsetInfo({{0, 0}, {9, 0}, {5, 5}, {14, 5}}, info);
    EXPECT_TRUE(AllNear(info, {}));
}

// Measure 0 takes the step in x, 1 in y and 2 the full distance; 3 gives nothing. The reference is
// a direction: the sign comes from the product of the step with it, in the measured coordinate
// only for 0 and 1, and a product of 0 counts as positive. With (-1, 1), the step (30, -40) gives
// -70, hence -50, and (-120, 50) gives 170, hence 130.
TEST(OffsetInfo, StepsTakeTheirSignFromTheReference) {
    const CDPointArray points{{0, 0}, {30, -40}, {60, -80}, {-60, -30}};
    const struct {
        long measure;
        CDPoint reference;
        std::vector<CDPoint> info;
    } cases[] = {
        {0, {0, 0}, {{2, 30}, {1, -120}}},  {0, {0, 1}, {{2, 30}, {1, 120}}},
        {1, {0, 0}, {{2, -40}, {1, 50}}},   {1, {0, -1}, {{2, 40}, {1, -50}}},
        {2, {0, 0}, {{2, 50}, {1, 130}}},   {2, {-1, 1}, {{2, -50}, {1, 130}}},
        {2, {1, -1}, {{2, 50}, {1, -130}}}, {3, {0, 0}, {}},
    };
    for (const auto& [measure, reference, expected] : cases) {
        CDPointArray info{{1, 1}};
        Engine::ConvertPointArrayToOffsetInfo(points, info, measure, reference);
        EXPECT_TRUE(AllNear(info, expected));
    }
}

TEST(OffsetInfo, ToAndFromLists) {
    CDPointArray info;
    const CDoubleArray spacings{100, 101, 102, 102};
    // A group carries its first value, so 101 and 102 become two of 101. The first and last
    // spacings stay groups of their own here, although all four lie within 2 of each other.
    Engine::ConvertOffsetDoubleArrayToOffsetInfo(spacings, info, 2, FALSE, FALSE);
    EXPECT_TRUE(AllNear(info, {{1, 100}, {2, 101}, {1, 102}}));
    // Now the ends join in. 102 is compared with the group's first value, 100, and not with its
    // neighbour 101, so it opens a new group.
    Engine::ConvertOffsetDoubleArrayToOffsetInfo(spacings, info, 1, TRUE, TRUE);
    EXPECT_TRUE(AllNear(info, {{2, 100}, {2, 102}}));

    CDoubleArray list;
    // TRUE gives running totals: 100, 200, then 200 + 102 = 302 and 404.
    Engine::ConvertOffsetPointArrayToOffsetDoubleArray(info, list, TRUE);
    EXPECT_EQ(list, CDoubleArray({100, 200, 302, 404}));
    // The angles lie 60 degrees apart and the cosine is 0.5, so each spacing doubles while the
    // counts stay.
    Engine::ApplyAngleToOffsetInfo(info, 90, 30);
    EXPECT_TRUE(AllNear(info, {{2, 200}, {2, 204}}));

    const CDPointArray points{{1, 10}, {3, 30}, {7, 70}};
    // Both flags change between the two calls: this one gives the x distances from the first
    // point, the next one the y steps from point to point.
    Engine::ConvertPointArrayToOffsetArray(points, list, TRUE, TRUE);
    EXPECT_EQ(list, CDoubleArray({2, 6}));
    Engine::ConvertPointArrayToOffsetArray(points, list, FALSE, FALSE);
    EXPECT_EQ(list, CDoubleArray({20, 40}));
}

// The circle crosses the x axis at 0 and 10. An outside piece runs from the bar's own end to the
// crossing, and so does an inside piece when one end lies within. A bar right through gives its
// inside piece from the far crossing back to the near one. A bar that only touches the circle
// counts as wholly outside and leaves no piece of no length.
TEST(CircleClip, PiecesAndTheirDirections) {
    const struct {
        const char* what;
        CDPoint from, to;
        std::vector<CDPoint> inside, outside;
    } cases[] = {
        {"through", {-9, 0}, {20, 0}, {{10, 0}, {0, 0}}, {{-9, 0}, {0, 0}, {20, 0}, {10, 0}}},
        {"leaving", {5, 0}, {20, 0}, {{5, 0}, {10, 0}}, {{20, 0}, {10, 0}}},
        {"entering", {-9, 0}, {5, 0}, {{5, 0}, {0, 0}}, {{-9, 0}, {0, 0}}},
        {"within", {4, 0}, {6, 0}, {{4, 0}, {6, 0}}, {}},
        {"tangent", {0, 5}, {10, 5}, {}, {{0, 5}, {10, 5}}},
        {"touching with an end", {10, 0}, {20, 0}, {}, {{10, 0}, {20, 0}}},
    };
    for (const auto& [what, from, to, inside, outside] : cases) {
        SCOPED_TRACE(what);
        CDPointArray out;
        Engine::SelectLineByCircleArea(from, to, out, {5, 0}, 5, TRUE, FALSE);
        EXPECT_TRUE(AllNear(out, inside));
        Engine::SelectLineByCircleArea(from, to, out, {5, 0}, 5, FALSE, FALSE);
        EXPECT_TRUE(AllNear(out, outside));
    }
    CDPointArray bars{{-9, 0}, {20, 0}, {7, 7}};
    // Works in place and drops the odd point. Unlike the selection above, the pieces keep the
    // bar's direction, so the last one runs from 10 to 20.
    Engine::GetLineArrayCrossByCircleArea(bars, {5, 0}, 5, FALSE);
    EXPECT_TRUE(AllNear(bars, {{-9, 0}, {0, 0}, {10, 0}, {20, 0}}));
}

TEST(CircleClip, BarsThatEndOnTheCircleKeepTheirLength) {
    const CDPoint centre(123.4, -56.7);
    const auto lengthKept = [&](CDPoint from, CDPoint to, BOOL inside) {
        CDPointArray out;
        Engine::GetLineXyCrossByCircleArea(from, to, out, centre, 500, inside);
        double length = 0;
        for (int i = 0; i < out.GetSize(); i += 2) length += Distance(out[i], out[i + 1]);
        return length;
    };
    for (int angle = 0; angle < 360; ++angle) {
        // The centre has no round coordinates, so these ends fall a rounding error inside or
        // outside the circle. A piece lost or doubled there shows up as a wrong length.
        const CDPoint end = centre + ToDPointFromDegree(angle) * 500;
        const CDPoint inward = ToDPointFromDegree(angle + 120);  // along a chord of 500
        for (const double length : {-200, 200, 500, 800}) {
            // Starting on the circle, a bar of 800 has 500 inside and 300 outside, one of 200 lies
            // wholly inside, and -200 points away from the circle, so nothing is inside.
            const double inside = std::clamp(length, 0.0, 500.0);
            const CDPoint other = end + inward * length;
            for (const auto& [from, to] : {std::pair(end, other), std::pair(other, end)}) {
                ASSERT_NEAR(lengthKept(from, to, TRUE), inside, 1e-6) << angle;
                ASSERT_NEAR(lengthKept(from, to, FALSE), std::abs(length) - inside, 1e-6) << angle;
            }
        }
    }
}

TEST(CircleClip, SeveralCircles) {
    const CDPointArray centres{{0, 0}, {6, 0}};
    const CDPointArray points{{3, 0}, {11, 0}, {20, 0}};
    CDPointArray out;
    // (3, 0) lies in both circles and comes out twice. (11, 0) lies exactly on the second circle
    // and counts as inside here and as outside in the next call.
    Engine::SelectPointArrayByCircleArea(points, out, centres, 5, TRUE);
    EXPECT_TRUE(AllNear(out, {{3, 0}, {3, 0}, {11, 0}}));
    Engine::SelectPointArrayByCircleArea(points, out, centres, 5, FALSE);
    EXPECT_TRUE(AllNear(out, {{11, 0}, {20, 0}}));

    CDPointArray bars{{-9, 0}, {20, 0}, {7, 7}};
    Engine::SelectLineArrayByCircleArea(bars, out, centres, 5, FALSE);
    EXPECT_TRUE(AllNear(out, {{-9, 0}, {-5, 0}, {20, 0}, {11, 0}}));
    EXPECT_EQ(bars.GetSize(), 3);
    // Each circle gives its own piece, so the stretch from 1 to 5 appears in both. This call also
    // drops the odd point from the source, which the outside call leaves alone.
    Engine::SelectLineArrayByCircleArea(bars, out, centres, 5, TRUE);
    EXPECT_TRUE(AllNear(out, {{5, 0}, {-5, 0}, {11, 0}, {1, 0}}));
    EXPECT_EQ(bars.GetSize(), 2);
}

// With radius 0, the single-centre forms for points and for one line return nothing, while the
// forms for several centres and for a line array return their whole input.
TEST(CircleClip, RadiusZeroKeepsNothingOrEverything) {
    CDPointArray bars{{0, 0}, {9, 0}};
    CDPointArray out;
    Engine::SelectPointArrayByCircleArea(bars, out, {0, 0}, 0, TRUE, TRUE);
    Engine::SelectLineByCircleArea(bars[0], bars[1], out, {0, 0}, 0, TRUE, TRUE);
    EXPECT_EQ(out.GetSize(), 0);
    Engine::SelectPointArrayByCircleArea(bars, out, CDPointArray{{0, 0}, {1, 1}}, 0, TRUE);
    EXPECT_EQ(out, bars);
    // The last flag appends, so the bar follows the two points that out already holds.
    Engine::SelectLineArrayByCircleArea(bars, out, {0, 0}, 0, TRUE, TRUE);
    EXPECT_TRUE(AllNear(out, {{0, 0}, {9, 0}, {0, 0}, {9, 0}}));
}

}  // namespace
