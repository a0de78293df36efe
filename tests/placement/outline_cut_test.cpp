/*
 * Cuts, trims, stretches and filters small outlines whose results can be worked out by hand, then
 * runs many of the operations on broken geometry. The engine changes the outline in place, so a
 * test that needs the same input twice starts again from a copy or builds it anew. Most checks
 * compare the start and end of each remaining element in order, which also fixes the direction of
 * the pieces and whether elements without length are kept.
 */
#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

const CRebarPlacing engine;

}  // namespace

// The range is y from 0 to 10, given with the larger value first; the x values of the segment play
// no part. Ends slide along their own line, so the second element, wholly above, shrinks to the
// point (-5, 10). The level one at y = 50 cannot slide and stays.
TEST(CutByRange, SlidesEndsIntoAYRange) {
    CTwinVectorArray outline{Segment({0, -5}, {0, 15}), Segment({0, 20}, {5, 30}),
                             Segment({0, 50}, {9, 50}), ShortArc({0, -20}, {5, -30}, -40)};
    engine.GetTvArrInRange(outline, Segment({3, 10}, {7, 0}), FALSE);
    EXPECT_TRUE(
        AllNear(Ends(outline),
                {{0, 0}, {0, 10}, {-5, 10}, {-5, 10}, {0, 50}, {9, 50}, {-10, 0}, {-10, 0}}));
    // 10 from the first element and 9 from the level one; the two that shrank to points add
    // nothing, and neither does the radius of the arc.
    EXPECT_NEAR(outline.GetLength(), 19, 1e-9);
}

// A bar that spans the range comes back as two pieces running from left to right even though it
// ran from right to left, while one that is cut at one end keeps its direction. A bar equal to the
// range leaves a point, and a range without width still splits.
TEST(CutByRange, RemovesAnXRange) {
    const struct {
        const char* what;
        double from, to, left, right;
        std::vector<CDPoint> kept;
    } cases[] = {
        {"spanning", 15, -5, 0, 10, {{-5, 0}, {0, 0}, {10, 0}, {15, 0}}},
        {"entering", 5, -5, 0, 10, {{0, 0}, {-5, 0}}},
        {"leaving", 5, 15, 0, 10, {{10, 0}, {15, 0}}},
        {"within", 2, 8, 0, 10, {}},
        {"equal", 0, 10, 0, 10, {{0, 0}, {0, 0}}},
        {"beside", 10, 15, 0, 10, {{10, 0}, {15, 0}}},
        {"no width", -5, 15, 4, 4, {{-5, 0}, {4, 0}, {4, 0}, {15, 0}}},
    };
    for (const auto& [what, from, to, left, right, kept] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline{Segment({from, 0}, {to, 0})};
        // TRUE selects the x values of the segment as the range, so its y values 1 and 2 do not
        // matter.
        engine.GetTvArrInRange(outline, Segment({left, 1}, {right, 2}), TRUE);
        EXPECT_TRUE(AllNear(Ends(outline), kept));
    }
}

// The band from y = 40 to 60 is taken out of a line of 100, which leaves two parts of 40. They are
// pushed together until a gap of 5 is left.
TEST(CutByRange, ClosesUpAHorizontalBand) {
    for (const BOOL moveUpper : {TRUE, FALSE}) {
        CTwinVectorArray outline{Segment({0, 0}, {0, 100})};
        CTwinVectorArray upper;
        CTwinVectorArray lower;
        ASSERT_TRUE(engine.CuttingHorRange(outline, {0, 60, 0, 40}, upper, lower, moveUpper, 5));
        // With the upper part fixed at 60 to 100, the lower one rises by 20 - 5 = 15; otherwise it
        // stays at 0 and the upper one comes down to 45.
        const double base = moveUpper ? 0 : 15;
        EXPECT_TRUE(AllNear(Ends(lower), {{0, base}, {0, base + 40}}));
        EXPECT_TRUE(AllNear(Ends(upper), {{0, base + 45}, {0, base + 85}}));
        // A band without height is refused. The upper array is emptied all the same, while the
        // outline keeps the two parts of the cut before.
        EXPECT_FALSE(engine.CuttingHorRange(outline, {0, 20, 0, 20}, upper, lower, moveUpper, 5));
        EXPECT_TRUE(upper.IsEmpty() && outline.GetSize() == 2);
    }
}

// The two points only give a direction: the line runs on past (6, 8) and cuts the arc at (30, 40).
// The segment lies on the line and is kept with the left side but not with the right.
TEST(TrimByLine, WhatLiesOnTheLineIsLeft) {
    const CTwinVectorArray outline{Segment({0, 0}, {30, 40}), ShortArc({50, 0}, {0, 50}, 50)};
    CTwinVectorArray left = outline;
    CTwinVectorArray right = outline;
    engine.TrimTvArrayByLine(left, {3, 4}, {6, 8}, FALSE, 0, 0, 0);
    engine.TrimTvArrayByLine(right, {3, 4}, {6, 8}, TRUE, 0, 0, 0);
    EXPECT_TRUE(AllNear(Ends(left), {{0, 0}, {30, 40}, {30, 40}, {0, 50}}));
    EXPECT_TRUE(AllNear(Ends(right), {{50, 0}, {30, 40}}));
}

// The cutter runs up along x = 0, so its right side is x > 0. The arc is wholly to the left and
// goes, the bars across are cut at x = 0 and keep their direction.
TEST(TrimByElements, CutsAwayOneSide) {
    const CTwinVectorArray bars{Segment({-5, 1}, {5, 1}), Segment({5, 2}, {-5, 2}),
                                ShortArc({-9, 3}, {-2, 3}, 20), Segment({2, 4}, {9, 4})};
    const CTwinVector cutter = Segment({0, 0}, {0, 10});
    const std::vector<CDPoint> rightSide{{0, 1}, {5, 1}, {5, 2}, {0, 2}, {2, 4}, {9, 4}};

    CTwinVectorArray trimmed = bars;
    // A null cutter and an empty list of cutters must leave the bars exactly as they were.
    engine.TrimTvArrayByTv(trimmed, nullptr, TRUE, 0);
    engine.TrimTvArrayByTvArray(trimmed, {}, TRUE, 0, FALSE);
    EXPECT_EQ(trimmed, bars);
    // Passes 2 rather than TRUE, so a nonzero flag of another value has to choose the right side
    // too.
    engine.TrimTvArrayByTv(trimmed, &cutter, 2, 0);
    EXPECT_TRUE(AllNear(Ends(trimmed), rightSide));

    // Everything lies left of the first cutter, which is neither met, in line nor the nearest.
    const CTwinVectorArray cutters{Segment({90, 200}, {90, 210}), cutter};
    trimmed = bars;
    // Lies above the top of the cutter at y = 10 but is still judged by it, and is kept as being
    // on the right.
    trimmed.Add(Segment({3, 20}, {3, 30}));
    trimmed.Add(Segment({80, 205}, {-90, 205}));
    // With TRUE as the last argument the bars that cross the cutter are removed whole; the same
    // call with FALSE below cuts them.
    engine.TrimTvArrayByTvArray(trimmed, cutters, TRUE, 0, TRUE);
    EXPECT_TRUE(AllNear(Ends(trimmed), {{2, 4}, {9, 4}, {3, 20}, {3, 30}}));
    trimmed = bars;
    engine.TrimTvArrayByTvArray(trimmed, cutters, TRUE, 0, FALSE);
    EXPECT_TRUE(AllNear(Ends(trimmed), rightSide));
}

// The path is three sides of 10. Taking 25 off the start uses up two of them and half of the
// third, and -20 with -11 asks for 31 of the 30 there are, which leaves nothing.
TEST(StretchOutline, UsesUpElementsWhenShortening) {
    const struct {
        double atStart, atEnd;
        std::vector<CDPoint> ends;
    } cases[] = {
        {-25, 0, {{5, 10}, {0, 10}}},
        {3, -10, {{-3, 0}, {10, 0}, {10, 0}, {10, 10}}},
        {-10 + 1e-6, 4, {{10, 0}, {10, 10}, {10, 10}, {-4, 10}}},
        {-20, -11, {}},
    };
    for (const auto& [atStart, atEnd, ends] : cases) {
        SCOPED_TRACE(atStart);
        CTwinVectorArray outline = OpenPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        engine.StretchTvArr(outline, atStart, atEnd, FALSE);
        // The tolerance is wider than the 1e-6 left of the first side in the third case, a remnant
        // expected to go with that side.
        EXPECT_TRUE(AllNear(Ends(outline), ends, 1e-5));
    }
}

// The arc has radius 100 and half a chord of 60, so it is 200 asin(0.6), about 128.7, long.
// Growing by 300 still fits on the circumference of about 628.3.
TEST(StretchOutline, ArcsKeepTheirCircle) {
    const double length = 200 * std::asin(0.6);
    for (const CTwinVector& arc :
         {ShortArc({60, 80}, {-60, 80}, 100), ShortArc({-60, 80}, {60, 80}, -100)}) {
        for (const double growth : {-40.0, 50.0, 300.0}) {
            for (const bool atStart : {true, false}) {
                SCOPED_TRACE(growth);
                CTwinVectorArray outline{arc};
                // The last argument is TRUE just for shortening, where the arc must stay on its
                // circle as well.
                engine.StretchTvArr(outline, atStart ? growth : 0, atStart ? 0 : growth,
                                    growth < 0);
                EXPECT_NEAR(outline.GetLength(), length + growth, 1e-2);
                EXPECT_TRUE(Near(outline[0].GetXyCircleCenter(), {0, 0}, 1e-2));
            }
        }
        CTwinVectorArray outline{arc};
        // 128.7 + 500 is more than the whole circumference, so the arc is left as it is.
        engine.StretchTvArr(outline, 0, 500, FALSE);
        EXPECT_EQ(outline[0], arc);
    }

    CTwinVectorArray outline{ShortArc({60, 80}, {-60, 80}, 100)};
    // When growing, TRUE adds straight elements along the tangents. At (60, 80) the tangent is (4,
    // -3) / 5, so 5 units lead to (64, 77).
    engine.StretchTvArr(outline, 5, 50, TRUE);
    EXPECT_TRUE(
        AllNear(Ends(outline), {{64, 77}, {60, 80}, {60, 80}, {-60, 80}, {-60, 80}, {-100, 50}}));
    EXPECT_NEAR(outline.GetLength(), length + 55, 1e-9);
}

// The point (10, 0) lies on the edge of the window and does not move, so the two elements stay
// joined there; (20, 0) lies inside and moves by (1, 2).
TEST(StretchOutline, MovesEndsStrictlyInsideAWindow) {
    CTwinVectorArray outline = OpenPath({{0, 0}, {10, 0}, {20, 0}});
    engine.StretchTvArr(outline, CDRect(10, 5, 30, -5), {1, 2});
    EXPECT_TRUE(AllNear(Ends(outline), {{0, 0}, {10, 0}, {10, 0}, {21, 2}}));
}

// The length is counted along the outline from the first crossing, here at 30. So 100 ends at 130,
// which is 30 up the second side, and 200 runs past the end of the outline at 200. Without a
// crossing nothing changes.
TEST(StretchOutline, EndsAtALengthFromTheFirstCrossing) {
    const struct {
        const char* what;
        CTwinVectorArray cutter;
        double length, total;
        CDPoint end;
    } cases[] = {
        {"before", Box(30, -5, 60, 5), -10, 20, {20, 0}},
        {"round the corner", Box(30, -5, 60, 5), 100, 130, {100, 30}},
        {"past the end", Box(30, -5, 60, 5), 200, 230, {100, 130}},
        {"met at the very end", OpenPath({{90, 100}, {110, 100}}), 7, 207, {100, 107}},
        {"not met", Box(30, 5, 60, 9), -10, 200, {100, 100}},
    };
    for (const auto& [what, cutter, length, total, end] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline = OpenPath({{0, 0}, {100, 0}, {100, 100}});
        engine.TrimAndStretchByTvAndLength(outline, cutter, length);
        EXPECT_NEAR(outline.GetLength(), total, 1e-9);
        EXPECT_TRUE(Near(EndOf(outline[outline.GetUpperBound()]), end));
    }
}

// The point (0, 20) lies on the line beyond both of its ends and counts as left whichever way the
// line heads, unlike the midpoint.
TEST(FilterPoints, EachFigureHasItsOwnRuleForTheBoundary) {
    const CDPointArray all{{-5, 5}, {0, 5}, {0, 20}, {5, 5}};
    using Points = std::vector<CDPoint>;
    // The line's midpoint (0, 5) is seen at 0 degrees: right of a line heading up, left of one
    // heading down.
    const struct {
        const char* what;
        CDPoint from, to;
        Points left, right;
    } lines[] = {
        {"heading up", {0, 0}, {0, 10}, {{-5, 5}, {0, 20}}, {{0, 5}, {5, 5}}},
        {"heading down", {0, 10}, {0, 0}, {{0, 5}, {0, 20}, {5, 5}}, {{-5, 5}}},
    };
    for (const auto& [what, from, to, left, right] : lines) {
        SCOPED_TRACE(what);
        for (const BOOL keepRight : {TRUE, FALSE}) {
            CDPointArray points = all;
            engine.TrimXyArrayByLine(points, from, to, keepRight);
            EXPECT_TRUE(AllNear(points, keepRight ? right : left));
        }
    }
    // For the circle the boundary point (0, 5) belongs to the outside alone, while for the outline
    // it is kept by both the inside and the outside filter.
    for (const BOOL flag : {TRUE, FALSE}) {
        CDPointArray points = all;
        engine.GetXyByCircleArea(points, {5, 5}, 5, flag);
        EXPECT_TRUE(AllNear(points, flag ? Points{{5, 5}} : Points{{-5, 5}, {0, 5}, {0, 20}}));
        points = all;
        engine.GetXyByTvArrArea(points, Box(0, 0, 10, 10), flag);
        EXPECT_TRUE(
            AllNear(points, flag ? Points{{0, 5}, {5, 5}} : Points{{-5, 5}, {0, 5}, {0, 20}}));
    }
}

// Each outline is paired with each tool, itself included. The inputs are empty, shrunk to a point,
// not finite or without a usable radius, and the operations just have to return without throwing.
TEST(OutlineOperations, ReturnOnDegenerateOutlines) {
    const CTwinVectorArray outlines[] = {
        {},
        ClosedPath({{5, 5}, {5, 5}, {5, 5}}),
        ClosedPath({{0, 0}, {kNaN, 0}, {10, kNaN}, {0, 10}}),
        ClosedPath({{0, 0}, {kInfinity, 0}, {10, 10}}),
        {ShortArc({0, 0}, {10, 0}, 0), ShortArc({10, 0}, {0, 0}, kNaN),
         ShortArc({0, 0}, {0, 0}, -5)},
        Box(0, 0, 10, 10),
    };
    for (const CTwinVectorArray& source : outlines) {
        for (const CTwinVectorArray& tool : outlines) {
            // An empty tool has no first element, so a default one stands in for the line.
            const CTwinVector line = tool.IsEmpty() ? CTwinVector() : tool[0];
            const auto run = [&](auto operation) {
                // The operations write to their arguments, so each run gets its own copies and the
                // next pair starts from the original values.
                CTwinVectorArray first = source;
                CTwinVectorArray second = tool;
                CTwinVectorArray result;
                EXPECT_NO_THROW(operation(first, second, result));
                // Bounds the output, so an operation that keeps adding elements on such input
                // fails even though it returns.
                EXPECT_LT(first.GetSize() + result.GetSize(), 50);
            };
            run([&](auto& a, auto& b, auto& out) { engine.UnionTvArrAndTvArr(a, b, out); });
            run([&](auto& a, auto& b, auto& out) { engine.SubTractTvArrAndTvArr(a, b, out); });
            run([&](auto& a, auto& b, auto& out) { engine.RelativeTvArrAndTvArr(a, b, out); });
            run([&](auto& a, auto&, auto& out) {
                engine.SubtractLineAndTvArr(a, line, out, TRUE);
            });
            run([&](auto& a, auto&, auto& out) { engine.GetTvArrayHatch(a, out, 3, 30); });
            run([&](auto& a, auto&, auto&) { engine.GetTvArrInRange(a, line, TRUE); });
            run([&](auto& a, auto& b, auto&) {
                engine.TrimTvArrayByTvArray(a, b, TRUE, 0, FALSE);
            });
            run([&](auto& a, auto& b, auto&) { engine.TrimAndStretchByTvAndLength(a, b, 3); });
            run([&](auto& a, auto&, auto&) { engine.StretchTvArr(a, -1, kNaN, FALSE); });
        }
    }
}
