/*
 * Runs bars and arcs through clipping, hatching, hit-finding and picking, and compares the end
 * points, lengths and hits with values worked out by hand. The clipping calls rewrite the array
 * they are given, so the helpers wrap one element in a fresh array, clip that and return the
 * pieces. A BOOL picks which side of the boundary is kept, and many tests run both sides on the
 * same element to see how the boundary itself is treated. Expected results are flat lists of
 * points, two for each piece, in the order of the pieces.
 */
#include <random>

#include "support/shapes.h"
#include "underspan/placement/placement.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// Const, so the tests can share it; the alignment test builds its own engine because it has to
// assign m_pLineInfo.
const CRebarPlacing engine;

// The area is taken by value, so whatever the engine does to its argument, the caller's outline
// stays as it was for the next call.
CTwinVectorArray Clipped(const CTwinVector& element, CTwinVectorArray area, BOOL inside) {
    CTwinVectorArray pieces{element};
    engine.GetTvArrayByCrossTvArrayArea(pieces, area, inside, FALSE, FALSE);
    return pieces;
}

CTwinVectorArray ClippedByCircle(const CTwinVector& element, CDPoint centre, double radius,
                                 BOOL inside) {
    CTwinVectorArray pieces{element};
    engine.GetTvArrayByCircleArea(pieces, centre, radius, inside);
    return pieces;
}

// The rectangle takes left, top, right, bottom with top as the larger y, and is widened by 1e-7 so
// that rounding does not push points on an edge outside.
bool InBox(CDPoint point, double left, double bottom, double right, double top) {
    return CDRect(left - 1e-7, top + 1e-7, right + 1e-7, bottom - 1e-7).PtInRect(point, TRUE);
}

}  // namespace

// Checks properties rather than fixed results: the pieces from both sides must add up to the bar,
// lie where they belong and keep the bar's direction, text and number.
TEST(ClipOutline, PiecesAddUpAndLieOnTheirSide) {
    const struct {
        const char* what;
        CTwinVectorArray area;
        // Decides membership without the engine, from plain inequalities, so that an error in the
        // clipping cannot hide in the expected answer.
        bool (*contains)(CDPoint);
    } shapes[] = {
        {"diamond", ClosedPath({{400, 0}, {0, 400}, {400, 800}, {800, 400}}),
         [](CDPoint p) { return std::abs(p.x - 400) + std::abs(p.y - 400) <= 400 + 1e-7; }},
        {"L", LShape(800, 300),
         [](CDPoint p) { return InBox(p, 0, 0, 800, 300) || InBox(p, 0, 0, 300, 800); }},
        {"U", UShape(),
         [](CDPoint p) {
             return InBox(p, 0, 0, 900, 300) || InBox(p, 0, 0, 300, 800) ||
                    InBox(p, 600, 0, 900, 800);
         }},
    };
    // The fixed seed gives the same sequence of numbers on each run, so a failing trial can be
    // repeated.
    std::mt19937 random(1);
    // Gives -100 to 1000 in steps of 100. The corners of the shapes lie on the same grid, so bars
    // often run through corners or along edges, and some have no length.
    const auto onGrid = [&] { return 100.0 * static_cast<double>(random() % 12) - 100; };
    for (const auto& [what, area, contains] : shapes) {
        for (int trial = 0; trial < 2000; ++trial) {
            CTwinVector bar = Segment({onGrid(), onGrid()}, {onGrid(), onGrid()}, "bar");
            bar.m_nID = 7;
            SCOPED_TRACE(what + testing::PrintToString(bar));
            // Summed over the inside and the outside pass together, so a gap or an overlap between
            // the two results shows up as a wrong total.
            double length = 0;
            for (const bool inside : {true, false}) {
                for (const CTwinVector& piece : Clipped(bar, area, inside)) {
                    length += piece.GetDist();
                    // Samples stay off the ends of a piece, since those normally lie on the
                    // boundary, where neither side is right.
                    for (const double share : {0.13, 0.5, 0.87}) {
                        const CDPoint point = piece.GetXyDistFromStt(share * piece.GetDist());
                        // A piece outside may touch a corner on its way.
                        if (!area.IsXyOnTvArr(&point, 1e-9)) {
                            ASSERT_EQ(contains(point), inside);
                        }
                    }
                    // Zero must pass, because the grid can draw a bar whose two ends coincide.
                    ASSERT_GE(piece.GetXyDir(FALSE).GetDot(bar.GetXyDir(FALSE)), 0);
                    ASSERT_TRUE(piece.m_strInfo == "bar" && piece.m_nID == 7);
                }
            }
            ASSERT_NEAR(length, bar.GetDist(), 1e-5);
        }
    }
}

// The L covers 800 by 300 along the bottom and 300 by 800 up the left side. The line x + y = 600
// passes its inner corner (300, 300) and must still come back as one piece from (0, 600) to (600,
// 0).
TEST(ClipOutline, CornersAndEdgesCountAsInside) {
    const struct {
        const char* what;
        CDPoint from, to;
        // A bar that passes a corner leaves two pieces without length inside and stays whole
        // outside, while one that ends on the corner leaves nothing inside.
        std::vector<CDPoint> inside, outside;
    } cases[] = {
        {"through the inner corner",
         {-100, 700},
         {700, -100},
         {{0, 600}, {600, 0}},
         {{-100, 700}, {0, 600}, {600, 0}, {700, -100}}},
        {"along an inner edge",
         {900, 300},
         {-100, 300},
         {{800, 300}, {0, 300}},
         {{900, 300}, {800, 300}, {0, 300}, {-100, 300}}},
        {"touching a corner",
         {-100, 100},
         {100, -100},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{-100, 100}, {100, -100}}},
        {"ending on a corner", {-100, 100}, {0, 0}, {}, {{-100, 100}, {0, 0}}},
        {"a point", {100, 100}, {100, 100}, {{100, 100}, {100, 100}}, {}},
    };
    for (const auto& [what, from, to, inside, outside] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(AllNear(Ends(Clipped(Segment(from, to), LShape(800, 300), TRUE)), inside));
        EXPECT_TRUE(AllNear(Ends(Clipped(Segment(from, to), LShape(800, 300), FALSE)), outside));
    }
}

// The box keeps y >= 50, which on a radius of 100 is the stretch from 30 to 150 degrees, hence 120
// degrees inside. The stretches 0 to 30 and 150 to 270 make up the 150 outside.
TEST(ClipOutline, ArcsStayOnTheirCircle) {
    // Three quarters of a circle about the origin, from +x round to -y, and the same backwards.
    CTwinVector arc({100, 0}, {0, -100}, kArcCentreRight, 100);
    // The step reverses the arc between the passes, so the same expectations hold for both senses.
    for (int pass = 0; pass < 2; ++pass, ReverseElement(arc)) {
        const CTwinVectorArray inside = Clipped(arc, Box(-200, 50, 200, 200), TRUE);
        const CTwinVectorArray outside = Clipped(arc, Box(-200, 50, 200, 200), FALSE);
        ASSERT_EQ(inside.GetSize(), 1);
        EXPECT_TRUE(Near(inside.GetXyMid(), {0, 100}, 1e-2));
        EXPECT_NEAR(inside.GetLength(), 100 * ToRadian(120), 1e-2);
        EXPECT_NEAR(outside.GetLength(), 100 * ToRadian(150), 1e-2);
        // Compared exactly: an end that was not cut has to be carried over, not computed again.
        EXPECT_EQ(StartOf(outside[0]), StartOf(arc));
    }

    // The corner (60, 80) lies on the circle, as 60² + 80² = 100², and the rest of the box is
    // beyond it. The touch yields two pieces of no length.
    const CTwinVectorArray touch =
        Clipped(ShortArc({-100, 0}, {100, 0}, -100), Box(60, 80, 200, 200), TRUE);
    EXPECT_EQ(touch.GetSize(), 2);
    EXPECT_NEAR(touch.GetLength(), 0, 1e-9);
}

// Both arcs of the lens have radius 100, but their centres are (0, -60) and (0, 60). Taken for a
// full circle it would not cut the bar at y = -40 and 40.
TEST(ClipOutline, OnlyArcsAboutOneCentreMakeACircle) {
    const CTwinVector bar = Segment({0, -200}, {0, 200});
    const CTwinVectorArray lens{ShortArc({80, 0}, {-80, 0}, 100), ShortArc({-80, 0}, {80, 0}, 100)};
    EXPECT_TRUE(AllNear(Ends(Clipped(bar, lens, TRUE)), {{0, -40}, {0, 40}}));
    // An element that lies on the outline itself is kept whole for both sides.
    EXPECT_EQ(Clipped(lens[0], lens, TRUE), CTwinVectorArray{lens[0]});
    EXPECT_EQ(Clipped(lens[0], lens, FALSE), CTwinVectorArray{lens[0]});

    EXPECT_TRUE(AllNear(Ends(Clipped(bar, Circle({0, 0}, 100), TRUE)), {{0, -100}, {0, 100}}));
    // A bar without length on the rim of a circle is dropped, unlike the point inside the L, which
    // is kept.
    EXPECT_TRUE(Clipped(Segment({100, 0}, {100, 0}), Circle({0, 0}, 100), TRUE).IsEmpty());
}

// The first bar lies inside, the second crosses the side x = 10 and the third lies on the bottom
// edge. The fourth argument removes the crossing bar whole instead of cutting it; the fifth
// removes the one on the edge.
TEST(ClipOutline, DropsCrossingsOrOverlapsFirstOnRequest) {
    const CTwinVectorArray bars{Segment({2, 5}, {8, 5}), Segment({5, 7}, {15, 7}),
                                Segment({2, 0}, {8, 0})};
    CTwinVectorArray area = Box(0, 0, 10, 10);
    CTwinVectorArray kept = bars;
    // Shows that the name of the array survives when its elements are replaced.
    kept.m_strName = "bars";
    engine.GetTvArrayByCrossTvArrayArea(kept, area, TRUE, TRUE, FALSE);
    EXPECT_TRUE(AllNear(Ends(kept), {{2, 5}, {8, 5}, {2, 0}, {8, 0}}));
    EXPECT_EQ(kept.m_strName, "bars");

    kept = bars;
    engine.GetTvArrayByCrossTvArrayArea(kept, area, TRUE, FALSE, TRUE);
    EXPECT_TRUE(AllNear(Ends(kept), {{2, 5}, {8, 5}, {5, 7}, {10, 7}}));
}

// The three sides are out of order and the side x = 0 is absent. A bar out of reach is settled
// without touching the area, so the area must still equal the original.
TEST(ClipElement, ChainsAndClosesTheAreaOnlyWhenItIsInReach) {
    const CTwinVectorArray open{Segment({10, 0}, {10, 10}), Segment({0, 10}, {10, 10}),
                                Segment({0, 0}, {10, 0})};
    CTwinVectorArray area = open;
    CTwinVectorArray one{Segment({20, 0}, {30, 0})};
    EXPECT_TRUE(engine.GetTvByCrossTvArrArea(one, area, TRUE, FALSE, TRUE, {}));
    EXPECT_TRUE(one.IsEmpty());
    EXPECT_EQ(area, open);
    // The array was emptied by the call before, and with nothing to clip the result is FALSE.
    EXPECT_FALSE(engine.GetTvByCrossTvArrArea(one, area, TRUE, FALSE, TRUE, {}));

    // The cut at (0, 5) can come only from the added fourth side, which the area keeps after the
    // call.
    one = {Segment({-5, 5}, {15, 5})};
    EXPECT_TRUE(engine.GetTvByCrossTvArrArea(one, area, TRUE, FALSE, TRUE, {}));
    EXPECT_TRUE(AllNear(Ends(one), {{0, 5}, {10, 5}}));
    EXPECT_TRUE(area.GetSize() == 4 && IsChained(area));

    // A single diagonal encloses nothing. A bar away from it can still be judged as outside, but
    // for one that crosses it the call returns FALSE.
    area = {Segment({0, 0}, {10, 10})};
    CTwinVectorArray apart{Segment({20, 0}, {30, 0})};
    EXPECT_TRUE(engine.GetTvByCrossTvArrArea(apart, area, FALSE, FALSE, FALSE, {}));
    EXPECT_EQ(apart.GetSize(), 1);
    // Runs before the TRUE call below, which empties the array; here the bar is left in place.
    EXPECT_FALSE(engine.GetTvByCrossTvArrArea(one, area, FALSE, FALSE, FALSE, {}));
    EXPECT_EQ(one.GetSize(), 1);
    EXPECT_FALSE(engine.GetTvByCrossTvArrArea(one, area, TRUE, FALSE, FALSE, {}));
    EXPECT_TRUE(one.IsEmpty());
}

// The arc bulges to about x = 110 where it passes y = 0, yet the cut is expected at (100, 0), on
// its chord. The piece keeps the radius 500 all the same.
TEST(ClipOutline, ByAnArcPolygonCutsChords) {
    CVectorArray polygon;
    UShape().GetToVectorArray(polygon);
    CTwinVectorArray bars{Segment({1000, 500}, {-100, 500}, "bar"),
                          ShortArc({100, -100}, {100, 100}, 500)};
    engine.GetTvArrayByCrossVectorArrayArea(bars, polygon, TRUE);
    EXPECT_TRUE(
        AllNear(Ends(bars), {{900, 500}, {600, 500}, {300, 500}, {0, 500}, {100, 0}, {100, 100}}));
    EXPECT_EQ(bars[1].m_strInfo, "bar");
    EXPECT_EQ(SignedRadiusOf(bars[2]), 500);
}

// The tangent bar runs 500 from the centre and touches the circle at (800, 400), its own middle.
// It counts as outside and is not split there.
TEST(ClipByCircle, KeepsStretchesByTheirMiddle) {
    const struct {
        const char* what;
        CDPoint from, to;
        std::vector<CDPoint> inside, outside;
    } cases[] = {
        {"crossing at the origin",
         {-200, 0},
         {1300, 0},
         {{0, 0}, {1000, 0}},
         {{-200, 0}, {0, 0}, {1000, 0}, {1300, 0}}},
        {"ending on it", {510, 7}, {800, 400}, {{510, 7}, {800, 400}}, {}},
        {"tangent", {1200, 100}, {400, 700}, {}, {{1200, 100}, {400, 700}}},
    };
    for (const auto& [what, from, to, inside, outside] : cases) {
        SCOPED_TRACE(what);
        // The flag is 2 on purpose: a nonzero value other than TRUE must also mean inside.
        EXPECT_TRUE(AllNear(Ends(ClippedByCircle(Segment(from, to), {500, 0}, 500, 2)), inside));
        EXPECT_TRUE(AllNear(Ends(ClippedByCircle(Segment(from, to), {500, 0}, 500, 0)), outside));
    }
    // A negative radius encloses nothing, so the inside is empty and the outside keeps the bar.
    EXPECT_TRUE(ClippedByCircle(Segment({-1, 0}, {1, 0}), {}, -5, TRUE).IsEmpty());
    EXPECT_EQ(ClippedByCircle(Segment({-1, 0}, {1, 0}), {}, -5, FALSE).GetSize(), 1);

    // The circle passes through (80, 60) and (-80, 60), since 60 + 70 = 130. Both ends of the arc
    // are inside it, but the top at (0, 100) is 170 from the centre against a radius of about
    // 152.6.
    const CTwinVector bulge = ShortArc({100, 0}, {-100, 0}, 100);  // Leaves and comes back.
    EXPECT_TRUE(AllNear(Ends(ClippedByCircle(bulge, {0, -70}, std::hypot(80, 130), FALSE)),
                        {{80, 60}, {-80, 60}}));
    EXPECT_TRUE(AllNear(Ends(ClippedByCircle(bulge, {0, -70}, std::hypot(80, 130), TRUE)),
                        {{100, 0}, {80, 60}, {-80, 60}, {-100, 0}}));
}

TEST(ClipByCircle, FollowsTheAlignment) {
    // A left turn about (0, 10000), and a circle on the road that the chord passes by.
    CLineInfoApp road;
    road.SetStart({-5000, 0}, {1, 0}, 0);
    road.AddStraight(5000);
    road.AddCurve(0, 10'000, 10'000 * kPi / 2, 0, +1);
    road.AddStraight(5000);
    const auto onCurve = [](double radians) {
        return CDPoint(0, 10'000) + ToDPointFromRadian(radians - kPi / 2) * 10'000;
    };
    const CTwinVector along(onCurve(0.1), onCurve(1.5), kAlongAlignment, 0);
    // The chord of 0.1 radians, so the circle about the point at 0.8 meets the curve at 0.7 and
    // 0.9.
    const double radius = 2 * 10'000 * std::sin(0.05);
    // Without an alignment the element is taken as its chord, which passes about 2352 from the
    // centre of a circle of radius 1000.
    EXPECT_TRUE(ClippedByCircle(along, onCurve(0.8), radius, TRUE).IsEmpty());

    CRebarPlacing onRoad;
    // The engine holds a plain pointer, so the road is declared first and outlives it.
    onRoad.m_pLineInfo = &road;
    CTwinVectorArray pieces;
    onRoad.GetTvByCircleArea(along, pieces, onCurve(0.8), radius, TRUE);
    EXPECT_TRUE(AllNear(Ends(pieces), {onCurve(0.7), onCurve(0.9)}, 1e-3));
    // The same array is passed again: the call replaces its contents rather than adding to them.
    onRoad.GetTvByCircleArea(along, pieces, onCurve(0.8), radius, FALSE);
    EXPECT_TRUE(
        AllNear(Ends(pieces), {onCurve(0.1), onCurve(0.7), onCurve(0.9), onCurve(1.5)}, 1e-3));
}

// The first line lies one spacing in from the lower edge of the rectangle, not on it, so a spacing
// of 30 gives 30, 60 and 90.
TEST(Hatch, CountsFromTheTurnedBoundingRectangle) {
    CTwinVectorArray area = Box(0, 0, 100, 100);
    CTwinVectorArray hatch;
    engine.GetTvArrayHatch(area, hatch, 30, 0);
    EXPECT_TRUE(AllNear(Ends(hatch), {{0, 30}, {100, 30}, {0, 60}, {100, 60}, {0, 90}, {100, 90}}));
    // Turned by 45 degrees the box reaches from -70.71 to 70.71 across the lines. Steps of 56.57
    // give -14.14 and 42.43, which are the lines y - x = -20 and 60.
    engine.GetTvArrayHatch(area, hatch, 80 / std::sqrt(2), 45);
    EXPECT_TRUE(AllNear(Ends(hatch), {{20, 0}, {100, 80}, {0, 60}, {40, 100}}));

    // At a height of 1e6 adding 1e-12 leaves a double unchanged, so stepping by it would never
    // end. The array still holds lines from the call above, so the first check also shows that it
    // is cleared.
    area.Move({0, 1e6});
    for (const double spacing : {0.0, -1.0, 1e-12, 1e-9, 2e10, kNaN}) {
        engine.GetTvArrayHatch(area, hatch, spacing, 0);
        EXPECT_TRUE(hatch.IsEmpty()) << spacing;
    }
}

// The result is the index of the first path element that has a hit, here 1, because element 0 ends
// at x = -5, short of the box.
TEST(OutlineHits, ByElementsAndOutlines) {
    CDPointArray hits;
    const CTwinVectorArray path = OpenPath({{-9, 5}, {-5, 5}, {5, 5}, {5, 15}});
    EXPECT_EQ(engine.GetXyMatchTvArrAndTvArr(path, Box(0, 0, 10, 10), hits, FALSE), 1);
    EXPECT_TRUE(AllNear(hits, {{0, 5}, {5, 10}}));
    EXPECT_EQ(engine.GetXyMatchTvArrAndTvArr({}, path, hits, FALSE), -1);
    EXPECT_TRUE(hits.IsEmpty());
    // The full circle would also meet the bottom edge at (5, 0), which is off the arc.
    engine.GetXyMatchTvArrAndTv(Box(3, 0, 10, 10), ShortArc({4, 3}, {0, 5}, 5), hits, FALSE);
    EXPECT_TRUE(AllNear(hits, {{3, 4}}));
}

// Hits on the prolonged ends still give the index -1. In the last case the line meets both
// prolongations, at (-10, 0) and (3, -10), and the one 1 from the end wins over the one 10 from
// the start.
TEST(OutlineHits, ByAnEndlessLine) {
    CTwinVectorArray outline = OpenPath({{0, 0}, {10, 0}});
    outline.Add(ShortArc({10, 0}, {10, -10}, -5));
    outline.Add({{10, -10}, {4, -10}, 11, 0});
    const struct {
        const char* what;
        // Looking ahead from (5, 0), the point itself is not reported as a hit.
        CDPoint point, direction;
        BOOL extend, forwardOnly;
        long index;
        std::vector<CDPoint> hits;
    } cases[] = {
        {"straights", {5, -3}, {0, 1}, TRUE, FALSE, 0, {{5, 0}, {5, -10}}},
        {"ahead only", {5, 0}, {0, -1}, FALSE, TRUE, 2, {{5, -10}}},
        {"clockwise arc", {0, -5}, {1, 0}, FALSE, FALSE, 1, {{15, -5}}},
        {"missed", {-2, 0}, {0, 1}, FALSE, FALSE, -1, {}},
        {"nearer the start", {-2, 3}, {0, 1}, TRUE, FALSE, -1, {{-2, 0}}},
        {"nearer the end", {-10, 0}, {13, -10}, TRUE, FALSE, -1, {{3, -10}}},
    };
    for (const auto& [what, point, direction, extend, forwardOnly, index, expected] : cases) {
        SCOPED_TRACE(what);
        CDPointArray hits;
        EXPECT_EQ(
            engine.GetXyMatchTvArrAndLine(outline, point, direction, hits, extend, forwardOnly),
            index);
        EXPECT_TRUE(AllNear(hits, expected));
    }
}

// The calls build on each other: the hit on the edge, with TRUE as second argument, leaves
// IsSelect(TRUE) false, and the flags are read after the last hit.
TEST(OutlinePicking, ByArea) {
    CTwinVectorArray outline = LShape(800, 300);
    EXPECT_FALSE(outline.IsSelect({500, 500}, FALSE, TRUE));
    EXPECT_TRUE(outline.IsSelect({300, 500}, TRUE, TRUE));
    EXPECT_FALSE(outline.IsSelect(TRUE));
    EXPECT_TRUE(outline.IsSelect({100, 500}, FALSE, TRUE));
    EXPECT_TRUE(outline.m_bSelOutLine1 && !outline.m_bSelOutLine0);
}
