/*
 * Checks what the engine draws by recording it on a canvas and turning the record into short
 * texts, such as "arc 5 6 80 0 360", that can be compared as a list. Drawn supplies a fresh canvas
 * and FiguresOn reads it back, while OutlineOf adds the call that draws a region's outline.
 * Numbers are rounded to integers, and the order in which lines and arcs alternate is lost.
 */
#include <algorithm>
#include <string>

#include "support/shapes.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/sibling_inline/dessel/canvas.h"

using namespace underspan;
using namespace underspan::test;

namespace {

using Figures = std::vector<std::string>;

/// The lines by their ends, then the arcs by centre, radius, start and sweep.
Figures FiguresOn(const CDessel& canvas) {
    Figures figures;
    const auto add = [&](std::string text, std::initializer_list<double> numbers) {
        for (const double number : numbers) text += " " + std::to_string(std::lround(number));
        figures.push_back(text);
    };
    for (const DrawnLine& line : canvas.GetDrawnLines()) {
        EXPECT_EQ(line.lineType, -1);
        add("line", {line.from.x, line.from.y, line.to.x, line.to.y});
    }
    for (const DrawnArc& arc : canvas.GetDrawnArcs()) {
        add("arc", {arc.centre.x, arc.centre.y, arc.radius, arc.startDegrees, arc.sweepDegrees});
    }
    return figures;
}

Figures Drawn(auto draw) {
    CDessel canvas;
    draw(&canvas);
    return FiguresOn(canvas);
}

// The covers are three values, for the outer contour, the hole and a last one that moves the outer
// line back out, or five, with the first two split into x and y. With 8, 0 and 3 a right edge at
// 120 is drawn at 120 - 8 + 3 = 115, and a radius of 20 becomes 15.
Figures OutlineOf(const CRebarPlacing& engine, DWORD quadrants, auto... covers) {
    return Drawn([&](CDessel* canvas) {
        EXPECT_TRUE(engine.DrawRebarOutLine(canvas, covers..., quadrants, {}));
    });
}

TEST(DrawOutline, FourQuadrantsMakeTheWhole) {
    CRebarPlacing engine;
    engine.SettingRebar({0, 0}, 100, 100, 20);
    const Figures quarters[] = {
        {"line 115 70 115 120", "line 100 135 50 135", "arc 100 120 15 0 90"},
        {"line 50 135 0 135", "line -15 120 -15 70", "arc 0 120 15 90 90"},
        {"line 0 5 50 5", "line -15 70 -15 20", "arc 0 20 15 180 90"},
        {"line 50 5 100 5", "line 115 20 115 70", "arc 100 20 15 270 90"},
    };
    Figures together;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(OutlineOf(engine, 1 << i, 8, 0, 3), quarters[i]);
        together.insert(together.end(), quarters[i].begin(), quarters[i].end());
    }
    EXPECT_TRUE(std::ranges::is_permutation(OutlineOf(engine, 15, 8, 8, 0, 0, 3), together));
    // Without a quadrant nothing is drawn, yet the call still returns TRUE, as OutlineOf expects.
    EXPECT_EQ(OutlineOf(engine, 0, 8, 0, 3), Figures());
}

TEST(DrawOutline, TheHoleDoesNotDependOnTheOuterCover) {
    CRebarPlacing engine;
    engine.SettingRebar({0, 0}, 1000, 600, 20, 400, 200, 50);
    const Figures hole = {"line 790 320 790 420", "line 700 510 500 510", "arc 700 420 90 0 90"};
    // A cover of 0 leaves its contour out, so only the hole appears. The hole's cover works
    // outward: the radius becomes 50 + 40 = 90 and the right edge lies at 500 + 200 + 90 = 790.
    EXPECT_EQ(OutlineOf(engine, 1, 0, 40, 0), hole);

    // This cover uses up the outer corners.
    const Figures both = {"line 920 320 920 540",
                          "line 920 540 500 540",
                          hole[0],
                          hole[1],
                          "arc 920 540 0 0 90",
                          hole[2]};
    EXPECT_EQ(OutlineOf(engine, 1, 100, 40, 0), both);
    EXPECT_EQ(OutlineOf(engine, 1, 100, 100, 40, 40, 0), both);
    EXPECT_EQ(OutlineOf(engine, 1, 100, 100, 0, 0, 0), (Figures{both[0], both[1], both[4]}));
    EXPECT_EQ(engine.GetXyRebarCenter(), CDPoint(500, 320));
}

TEST(DrawOutline, CirclesAreWholeAndRectanglesSquare) {
    CRebarPlacing engine;
    engine.SettingRebar({5, 6}, 100);
    // A circle is placed by its centre and ignores the quadrants; its radius is 100 - 30 + 10 =
    // 80.
    EXPECT_EQ(OutlineOf(engine, 1, 30, 0, 10), Figures{"arc 5 6 80 0 360"});

    engine.SettingRebar({0, 0}, 200, 100);
    EXPECT_EQ(OutlineOf(engine, 1, 10, 20, 0, 0, 0),
              (Figures{"line 190 50 190 80", "line 190 80 100 80", "arc 190 80 0 0 90"}));
}

TEST(DrawOutline, AnyRegionMovesTheDrawing) {
    CRebarPlacing engine;
    CDessel canvas;
    // Covers of 0 add no figures, so this line alone shows the shifts: (100, 100) has no effect
    // while there is no region, then (10, 0) and (0, 20) add up.
    canvas.LineTo(0, 0, 1, 0, -1);
    EXPECT_FALSE(engine.DrawRebarOutLine(&canvas, 0, 0, 0, 15, {100, 100}));
    engine.SettingRebar({0, 0}, 200, 100);
    EXPECT_FALSE(engine.DrawRebarOutLine(&canvas, 0, 0, 0, 15, {10, 0}));
    engine.SettingRebar({0, 0}, CDPoint(5, 5));
    EXPECT_FALSE(engine.DrawRebarOutLine(&canvas, 0, 0, 0, 0, 0, 15, {0, 20}));
    EXPECT_EQ(FiguresOn(canvas), Figures{"line 10 20 11 20"});
}

TEST(DrawBars, ClippedByACircleThroughTheOriginAndByAPolygon) {
    // Points are taken in pairs, so the third one draws nothing. The bar meets the circle at (0,
    // 0) and (10, 0), and the origin must count as a hit like any other point.
    const CDPointArray bars{{-9, 0}, {20, 0}, {7, 7}};
    CDessel canvas;
    EXPECT_EQ(CRebarPlacing::DrawLineByCircleArea(&canvas, bars[0], bars[1], {5, 0}, 5, TRUE), 1);
    EXPECT_EQ(CRebarPlacing::DrawLineByCircleArea(&canvas, {4, 1}, {6, 1}, {5, 0}, 5, TRUE), 0);
    CRebarPlacing::DrawLineArrayByCircleArea(&canvas, bars, {5, 0}, 5, FALSE);
    CDPointArray edges{{2, -5}, {8, -5}, {8, 5}, {2, 5}, {2, -5}};
    CRebarPlacing::ConvertPolyLineToEachLine(edges);
    CRebarPlacing::DrawLineByCrossPolygonArea(&canvas, edges, bars, TRUE);
    EXPECT_EQ(FiguresOn(canvas), (Figures{"line 10 0 0 0", "line 4 1 6 1", "line -9 0 0 0",
                                          "line 20 0 10 0", "line 2 0 8 0"}));
}

// A z of -1 or 1 at the start of a pair asks for an arc whose signed radius is the z of the end. A
// 2 asks for a line whose far corner is rounded by that radius: the line to (90, 0) with radius 10
// stops at x = 80. A radius of 30 cannot span the chord of 70.7, so nothing is drawn.
TEST(DrawArcPolygon, ArcsOfBothSensesAndCorners) {
    const struct {
        const char* what;
        CVectorArray polygon;
        Figures figures;
    } cases[] = {
        {"counter-clockwise", {{50, 0, -1}, {0, 50, 50}}, {"arc 0 0 50 0 90"}},
        {"clockwise", {{0, 50, 1}, {50, 0, -50}}, {"arc 0 0 50 0 90"}},
        {"out of reach", {{50, 0, -1}, {0, 50, 30}}, {}},
        {"two corners, left open",
         {{0, 0, 2}, {90, 0, 10}, {90, 0, 2}, {90, 60, 20}, {90, 60}, {0, 60}},
         {"line 0 0 80 0", "line 90 10 90 40", "line 70 60 0 60", "line 0 60 0 0",
          "arc 80 10 10 270 90", "arc 70 40 20 0 90"}},
        {"empty", {}, {}},
    };
    for (const auto& [what, polygon, figures] : cases) {
        CDessel canvas;
        CVectorArray copy = polygon;
        CRebarPlacing::DrawVectorArray(&canvas, copy);
        EXPECT_EQ(FiguresOn(canvas), figures) << what;
    }
}

TEST(Drawing, WithoutACanvasNothingHappens) {
    CRebarPlacing engine;
    engine.SettingRebar({0, 0}, 100);
    EXPECT_FALSE(engine.DrawRebarOutLine(nullptr, 1, 1, 0, 15, {}));
    EXPECT_FALSE(engine.DrawRebarOutLine(nullptr, 1, 1, 1, 1, 0, 15, {}));
    EXPECT_FALSE(engine.DrawLineByCircleArea(nullptr, {0, 0}, {9, 0}, {0, 0}, 5, TRUE));
    CDPointArray lines{{0, 0}, {9, 0}, {7, 7}};
    CVectorArray polygon{{0, 0}, {9, 0}};
    engine.DrawLineArray(nullptr, lines);
    engine.DrawVectorArray(nullptr, polygon);
    // The unpaired third point must stay in the list too.
    EXPECT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(polygon.GetSize(), 2);
}

}  // namespace
