/*
 * Checks how a bar region keeps its size and place while it is set, refused, offset, saved and
 * loaded. SettingRebar fills the engine's current region, OffsetRebar resizes it, and the tests
 * read the outcome through GetXyRebarCenter and, by way of Contours, GetRebarJewon. Each call
 * builds on the state the earlier ones left, so their order matters. The quadrant and rounding
 * tests use static helpers and need no region.
 */
#include "support/shapes.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// Straight width, straight height and radius.
struct Contours {
    explicit Contours(const CRebarPlacing& engine) {
        engine.GetRebarJewon(outer.x, outer.y, outer.z, hole.x, hole.y, hole.z);
    }
    CVector outer, hole;
};

CDPoint OverallSize(const CVector& contour) {
    return {contour.x + 2 * contour.z, contour.y + 2 * contour.z};
}

TEST(BarRegion, ARefusedRectangleLeavesNoRegion) {
    CRebarPlacing engine;
    EXPECT_FALSE(engine.OffsetRebar(10));
    for (const CDPoint size : {CDPoint(0, 100), CDPoint(100, -1), CDPoint(kNaN, 1)}) {
        EXPECT_EQ(engine.SettingRebar({5, 5}, 100, 200, 20), 5);
        // The refusal also drops the region set just before, so the offset fails and the centre
        // falls back to the default point, yet the earlier contour of (100, 200, 20) can still be
        // read.
        EXPECT_EQ(engine.SettingRebar({0, 0}, size.x, size.y), -1);
        EXPECT_FALSE(engine.OffsetRebar(10, 10));
        EXPECT_EQ(engine.GetXyRebarCenter(), CDPoint());
        EXPECT_EQ(Contours(engine).outer, CVector(100, 200, 20));
    }
}

// The base point lies at the start of the bottom straight edge, so the centre is x = 7 + 100 / 2 =
// 57 and y = 9 + 20 + 200 / 2 = 129. An inset of 30 uses up the radius of 20, and the straight
// edges give the rest: 80 by 180 remain.
TEST(BarRegion, AnInsetKeepsTheCentreAlsoBeyondTheCornerRadius) {
    for (const double inset : {-15, 5, 20, 30, 70}) {
        for (const bool hollow : {false, true}) {
            for (const bool twoValues : {false, true}) {
                SCOPED_TRACE(testing::Message() << inset << " " << hollow << " " << twoValues);
                CRebarPlacing engine;
                hollow ? engine.SettingRebar({7, 9}, 100, 200, 20, 40, 60, 10)
                       : engine.SettingRebar({7, 9}, 100, 200, 20);
                EXPECT_TRUE(twoValues ? engine.OffsetRebar(-inset, -inset)
                                      : engine.OffsetRebar(-inset));
                const Contours after(engine);
                const CDPoint change(2 * inset, 2 * inset);
                EXPECT_EQ(engine.GetXyRebarCenter(), CDPoint(57, 129));
                EXPECT_EQ(OverallSize(after.outer), CDPoint(140, 240) - change);
                EXPECT_EQ(after.outer.z, std::max(20 - inset, 0.0));
                EXPECT_EQ(OverallSize(after.hole), hollow ? CDPoint(60, 80) + change : CDPoint());
            }
        }
    }
}

// The radius takes the x offset while the vertical edges last: (200, 100, 50) offset by (30, 10)
// gets a radius of 80, and its overall height of 220 leaves 220 - 160 = 60 straight. A stadium's
// radius follows y instead, and a radius too large for the height stops at half of it, 130 / 2 =
// 65.
TEST(BarRegion, UnequalOffsetsGoIntoTheStraightEdges) {
    const struct {
        const char* what;
        CVector before;
        CDPoint offset;
        CVector after;
        double centreRise = 0;
    } cases[] = {
        {"wider", {200, 100, 50}, {30, 10}, {200, 60, 80}},
        {"taller", {200, 100, 50}, {10, 30}, {200, 140, 60}},
        {"lower", {200, 100, 50}, {-10, -30}, {200, 60, 40}},
        {"narrower", {200, 100, 50}, {-30, -10}, {200, 140, 20}},
        {"a stadium stays one", {200, 0, 50}, {10, 30}, {160, 0, 80}},
        {"the vertical edges run out", {200, 10, 50}, {30, 10}, {230, 0, 65}},
        {"the radius runs out", {200, 100, 20}, {-30, -10}, {180, 120, 0}},
        {"square corners", {200, 100, 0}, {10, -5}, {220, 90, 0}},
        {"mixed signs", {200, 100, 50}, {10, -5}, {200, 100, 60}, 15},
    };
    for (const auto& [what, before, offset, after, centreRise] : cases) {
        SCOPED_TRACE(what);
        CRebarPlacing engine;
        engine.SettingRebar({0, 0}, before.x, before.y, before.z);
        const CDPoint centre = engine.GetXyRebarCenter();
        engine.OffsetRebar(offset.x, offset.y);
        EXPECT_EQ(Contours(engine).outer, after);
        EXPECT_EQ(engine.GetXyRebarCenter(), centre + CDPoint(0, centreRise));
    }
}

TEST(BarRegion, SizesStopAtZero) {
    CRebarPlacing engine;
    engine.SettingRebar({0, 0}, 30);
    engine.OffsetRebar(-50);
    EXPECT_EQ(Contours(engine).outer.z, 0);

    engine.SettingRebar({0, 0}, 100, 200, 0);
    engine.OffsetRebar(-60);
    EXPECT_EQ(Contours(engine).outer, CVector(0, 80, 0));
}

TEST(BarRegion, AHollowContourStopsItsSizesAtZeroOnlyOnceItsCornersAreSquare) {
    const struct {
        const char* what;
        double offset;
        CVector outer, hole;
    } cases[] = {
        {"both stay rounded", 5, {-10, 200, 55}, {40, -20, 15}},
        {"the hole's corners run out", 30, {-10, 200, 80}, {20, 0, 0}},
        {"the outer corners run out", -60, {0, 180, 0}, {40, -20, 80}},
    };
    // An offset of 30 uses up the hole's radius of 20: its width becomes 40 + 40 - 60 = 20, and
    // its height, -20 + 40 - 60 = -40, stops at 0. An offset of 5 leaves a radius of 15, and the
    // negative height stays.
    for (const auto& [what, offset, outer, hole] : cases) {
        SCOPED_TRACE(what);
        CRebarPlacing engine;
        engine.SettingRebar({0, 0}, -10, 200, 50, 40, -20, 20);
        engine.OffsetRebar(offset);
        EXPECT_EQ(Contours(engine).outer, outer);
        EXPECT_EQ(Contours(engine).hole, hole);
    }
}

// The old radius of 50 can still be read but takes no part: the centre's y is 60 / 2 = 30, and
// only the two-value offset changes the sizes, by 20 and 10.
TEST(BarRegion, ARectangleIgnoresAnEarlierRadiusAndTheOneValueOffset) {
    CRebarPlacing engine;
    engine.SettingRebar({0, 0}, 100, 100, 50);
    EXPECT_EQ(engine.SettingRebar({0, 0}, 100, 60), 4);
    engine.OffsetRebar(40);
    engine.OffsetRebar(10, 5);
    EXPECT_EQ(engine.GetXyRebarCenter(), CDPoint(50, 30));
    EXPECT_EQ(Contours(engine).outer, CVector(120, 70, 50));
}

TEST(BarRegion, ACopyCarriesTheSavedRegion) {
    CRebarPlacing engine;
    engine.SettingRebar({10, 20}, 100, 200, 20, 40, 60, 10);
    engine.SaveRebar();
    engine.SettingRebar({0, 0}, 30);

    CRebarPlacing copy = engine;
    copy.LoadRebar();
    EXPECT_EQ(copy.GetXyRebarCenter(), CDPoint(60, 140));
    EXPECT_EQ(Contours(copy).hole, CVector(40, 60, 10));
}

TEST(BarRegion, LoadingWithoutASavedRegionLeavesNone) {
    CRebarPlacing engine;
    engine.SettingRebar({10, 20}, 100, 200, 20, 40, 60, 10);
    engine.SettingCover(30, TRUE, FALSE);
    // Loading replaces the current region even when nothing was saved, and it clears the contours
    // too, unlike a refused rectangle.
    engine.LoadRebar();
    EXPECT_FALSE(engine.OffsetRebar(10));
    EXPECT_EQ(engine.GetXyRebarCenter(), CDPoint());
    EXPECT_EQ(Contours(engine).outer, CVector());
    EXPECT_EQ(Contours(engine).hole, CVector());
}

// Bits 1, 2, 4 and 8 go counter-clockwise from the upper right of the centre (1, 1). A point on an
// axis belongs to both sides, so (5, 1) gives 1 + 8 = 9 and the centre itself 15. Bit 16 matches
// none of the points.
TEST(BarRegion, QuadrantsAreClosed) {
    const struct {
        CDPoint point;
        DWORD quadrants;
    } cases[] = {{{2, 2}, 1}, {{0, 2}, 2}, {{0, 0}, 4}, {{2, 0}, 8}, {{5, 1}, 9}, {{1, 1}, 15}};
    for (const auto& [point, quadrants] : cases) {
        for (const DWORD bit : {1, 2, 4, 8, 16}) {
            EXPECT_EQ(CRebarPlacing::IsIncludeArea(point, {1, 1}, bit), (quadrants & bit) != 0);
        }
    }
}

TEST(BarRegion, WorkingPrecisionLeavesZAlone) {
    CVector vector(1.000004, -2.000006, 0.1234567);
    CRebarPlacing::ApplyCorrectLevelToPoint(vector);
    EXPECT_EQ(vector, CVector(1, -2.00001, 0.1234567));
    CRebarPlacing::ApplyCorrectLevelToDouble(vector.z);
    EXPECT_EQ(vector.z, 0.12346);
}

}  // namespace
