/*
 * Checks where CRebarPlacing puts bars and ties: along lines, round sectors, round rectangles and
 * rounded shapes, and through the walls of a hollow pier. A test sets shape, cover and radius on
 * an engine where the call needs them, lets it fill an array of positions and compares that with
 * distances or points worked out by hand. The engine keeps its settings between calls, so the
 * order of the setters matters within a test. For the pier the results are measured back against
 * its faces instead of being listed.
 */
#include "support/shapes.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/sibling_inline/dessel/canvas.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// Lines in these tests are skew, and their positions are given by distance along them.
constexpr CDPoint kStart(13, -7);
// A unit vector, so a distance passed to At is a true length on the line. At 37 degrees both
// coordinates take part, and a mix-up of x and y cannot go unnoticed.
const CDPoint kAlong = ToDPointFromDegree(37);

CDPoint At(double distance) { return kStart + kAlong * distance; }

// Order and number count as well as place, and an empty list of distances states that nothing was
// laid. A positive toLeft moves the expected points to the left of the direction of the line, a
// negative one to the right.
testing::AssertionResult LieAt(const CDPointArray& positions, std::vector<double> distances,
                               double toLeft = 0) {
    std::vector<CDPoint> expected;
    for (double distance : distances) expected.push_back(At(distance) + kAlong.Rotate90() * toLeft);
    return AllNear(positions, expected);
}

// The z of a position is a tag for the part of the outline it lies on, not a height, so it is
// compared exactly while x and y may differ by 1e-9. On failure the positions actually found are
// printed.
testing::AssertionResult AreTagged(const CVectorArray& positions, std::vector<CVector> expected) {
    const auto same = [](const CVector& a, const CVector& b) {
        return AlmostEqual(a, b, 1e-9) && a.z == b.z;
    };
    if (std::ranges::equal(positions, expected, same)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(std::vector<CVector>(positions.begin(), positions.end()));
}

// Three points between the ends make four spaces of 25. Cover and radius add up to a shift of 30 +
// 10 = 40, and the side given with the radius decides the side for both, though the cover is set
// just once.
TEST(DivideLine, ByCountShiftsToTheSideOfTheRadius) {
    CRebarPlacing engine;
    CDPointArray out;
    engine.SettingCover(30, TRUE, FALSE);
    for (const BOOL left : {FALSE, TRUE}) {
        engine.SettingRadius(10, TRUE, left);
        EXPECT_TRUE(engine.GetXyDivideLine(out, At(0), At(100), 3, TRUE, TRUE, FALSE));
        EXPECT_TRUE(LieAt(out, {0, 25, 50, 75, 100}, left ? 40 : -40));
    }
    // A count of 0 is refused, and the positions of the previous call must be gone although both
    // ends are asked for.
    EXPECT_FALSE(engine.GetXyDivideLine(out, At(0), At(100), 0, TRUE, TRUE, FALSE));
    EXPECT_TRUE(LieAt(out, {}));
}

TEST(DivideLine, ARunGoesPastTheEndAndMayDropTheLastPoint) {
    const CRebarPlacing engine;
    CDPointArray out;
    // The run is one space of 50, three of 100 and one of 50, so it ends at 400. The line is 10
    // long and serves as a direction only.
    engine.GetXyDivideLine(out, At(0), At(10), 50, 100, 3, 50, FALSE, TRUE, TRUE);
    EXPECT_TRUE(LieAt(out, {0, 50, 150, 250, 350, 400}));
    // Start and end coincide, so there is no direction and the call is refused. It must leave the
    // six positions in place, because the next call works on them.
    EXPECT_FALSE(engine.GetXyDivideLine(out, At(0), At(0), 50, 100, 3, 50, FALSE, TRUE, TRUE));
    // Nothing new is laid here, yet the last point of the list, 400, is taken away because the end
    // is not wanted.
    engine.GetXyDivideLine(out, At(0), At(10), 0, 0, 0, 0, TRUE, FALSE, FALSE);
    EXPECT_TRUE(LieAt(out, {0, 50, 150, 250, 350}));
}

TEST(DivideLine, GroupsComeBackFromTheirPositions) {
    const CRebarPlacing engine;
    CDPointArray out, info;
    // Each pair is a count and a spacing. The count 2.5 is taken as 3, and the pairs with a count
    // of 0, a spacing of 0 or a count of -1 add nothing, so the points are 0, 100, 200, 300 and
    // then 300 + 250.
    engine.GetXyDivideLine(out, At(0), At(10), {{2.5, 100}, {0, 50}, {4, 0}, {-1, 9}, {1, 250}},
                           TRUE, FALSE, FALSE);
    EXPECT_TRUE(LieAt(out, {0, 100, 200, 300, 550}));
    // The way back yields the cleaned groups, {3, 100} and {1, 250}, not the pairs that were put
    // in.
    engine.ConvertPointArrayToOffsetInfo(out, info, 2, kAlong);
    EXPECT_TRUE(AllNear(info, {{3, 100}, {1, 250}}));
}

TEST(DivideLine, AnOutsideStartWorksInEveryDirection) {
    const CRebarPlacing engine;
    CDPointArray out;
    for (int angle = 0; angle < 360; angle += 7) {
        const auto at = [&](double distance) {
            return kStart + ToDPointFromDegree(angle) * distance;
        };
        // The run is counted from the third point, which lies before the line. Of its steps of 100
        // those short of the start at 200 are left out, while those past the end at 350 are kept,
        // up to 500. Steps of 7 degrees cover all four quadrants, so the comparison with the start
        // must not hang on the sign of a coordinate.
        EXPECT_TRUE(engine.GetXyDivideLine(out, at(200), at(350), at(0), {{6, 100}}, 0, 0, 0));
        EXPECT_TRUE(AllNear(out, {at(200), at(300), at(400), at(500)})) << angle;
    }
    // The point (0, 1) is not on the line through (100, 0) and (300, 0), so there is nothing to
    // count from.
    EXPECT_FALSE(engine.GetXyDivideLine(out, {100, 0}, {300, 0}, {0, 1}, {{5, 100}}, 0, 0, 0));
}

TEST(DivideLine, PlacesTheRemainder) {
    CDPointArray out;
    // Five spaces of 200 fit into 1050, and the remaining 50 is halved between the ends, so the
    // first point is at 25. If not even one space fits, as with 150, a single point goes in the
    // middle.
    CRebarPlacing::GetXyDivideLine(out, At(0), At(1050), 200, FALSE);
    EXPECT_TRUE(LieAt(out, {25, 225, 425, 625, 825, 1025}));
    CRebarPlacing::GetXyDivideLine(out, At(0), At(150), 200, FALSE);
    EXPECT_TRUE(LieAt(out, {75}));

    // Here a margin is kept at both ends and the rest is centred between them. For 650 with
    // margins of 25 the remaining 600 holds exactly three spaces.
    CRebarPlacing::GetXyDivideLine(out, At(0), At(650), 200, FALSE, 25, FALSE, FALSE);
    EXPECT_TRUE(LieAt(out, {25, 225, 425, 625}));
    // Margins of 100 leave 450, which is two spaces and 50 over, so the first inner point is at
    // 100 + 25. The ends of the line are added as points of their own.
    CRebarPlacing::GetXyDivideLine(out, At(0), At(650), 200, FALSE, 100, TRUE, TRUE);
    EXPECT_TRUE(LieAt(out, {0, 125, 325, 525, 650}));
    // Only 50 is left between the margins, less than one space. Unlike the call without margins,
    // this one then lays nothing, not even a middle point.
    CRebarPlacing::GetXyDivideLine(out, At(0), At(250), 200, FALSE, 100, FALSE, FALSE);
    EXPECT_TRUE(LieAt(out, {}));

    // The remainder of 50 stays at the far end in this call and is halved in the next, which moves
    // the first inner point to 25. Start and end are chosen separately: here just the end is laid,
    // there just the start.
    CRebarPlacing::GetXyDivideLineEx(out, At(0), At(450), 200, FALSE, TRUE, FALSE, FALSE);
    EXPECT_TRUE(LieAt(out, {200, 400, 450}));
    CRebarPlacing::GetXyDivideLineEx(out, At(0), At(450), 200, TRUE, FALSE, TRUE, FALSE);
    EXPECT_TRUE(LieAt(out, {0, 25, 225, 425}));
}

// The first and last points stay 50 from the ends, and what the spacing of 100 leaves over is
// shared by the outer spaces. For 430 the points span 330, three spaces and 30 over, so the gaps
// are 115, 100 and 115. For 250 a single gap takes all 150. At 90 the last point would fall before
// the first, so one point remains.
TEST(DivideLine, FixedEndsStayOnTheLine) {
    const struct {
        double length;
        std::vector<double> positions;
    } cases[] = {{430, {50, 165, 265, 380}},
                 {310, {50, 155, 260}},
                 {250, {50, 200}},
                 {130, {50, 80}},
                 {90, {50}}};
    for (const auto& [length, positions] : cases) {
        CDPointArray out;
        EXPECT_TRUE(CRebarPlacing::GetXyDivideLine(out, At(0), At(length), 50, 100, 50, 0, 0, 0));
        EXPECT_TRUE(LieAt(out, positions));
    }
}

TEST(DivideLine, UnusableSpacingsAndCountsLayNothing) {
    const CRebarPlacing engine;
    CDPointArray out;
    // The value 1e-300 is positive and finite, so a test for zero or less would let it through,
    // but 100 divided by it asks for about 1e302 positions.
    for (const double spacing : {0.0, -5.0, 1e-300, kNaN, kInfinity}) {
        engine.GetXyDivideLine(out, At(0), At(100), spacing, TRUE);
        engine.GetXyDivideLine(out, At(0), At(100), spacing, TRUE, 10, TRUE, TRUE);
        engine.GetXyDivideLineEx(out, At(0), At(100), spacing, TRUE, TRUE, TRUE, TRUE);
        EXPECT_FALSE(engine.GetXyDivideLine(out, At(0), At(100), 5, spacing, 5, TRUE, TRUE, TRUE));
    }
    engine.GetXyDivideLine(out, At(0), At(kNaN), 10, TRUE);
    for (const double count : {kInfinity, kNaN, 3e9}) {
        // The first group is usable and the second is not, and the whole division is refused; 3e9
        // is a plain number but more than a signed 32-bit integer holds. The conversion below must
        // likewise give no spacings at all, not even the one of the good group.
        const CDPointArray groups{{1, 10}, {count, 10}};
        EXPECT_FALSE(engine.GetXyDivideLine(out, At(0), At(100), groups, TRUE, TRUE, TRUE));
        EXPECT_FALSE(engine.GetXyDivideLine(out, At(5), At(100), At(0), groups, TRUE, TRUE, TRUE));
        CDoubleArray spacings;
        engine.ConvertOffsetPointArrayToOffsetDoubleArray(groups, spacings, FALSE);
        EXPECT_EQ(spacings.GetSize(), 0);
    }
    EXPECT_TRUE(LieAt(out, {}));
}

TEST(DivideLine, NoDivisionLaysMoreThanTheLimit) {
    // Along a line kMaxPositions long, one spacing of 1 fits kMaxPositions times; one more
    // millimetre, or a count one higher, is past the limit and lays nothing.
    const CRebarPlacing engine;
    // Held as a double because it also serves as a length; with a spacing of 1 length and number
    // of spaces are the same.
    const double limit = kMaxPositions;
    const struct {
        const char* what;
        double length;
        long count;
        long laid;
    } cases[] = {
        {"at the limit", limit, kMaxPositions, kMaxPositions},
        {"just past it", limit + 1, kMaxPositions + 1, 0},
    };
    for (const auto& [what, length, count, laid] : cases) {
        SCOPED_TRACE(what);
        CDPointArray out;
        EXPECT_EQ(engine.GetXyDivideLine(out, At(0), At(length), count, FALSE, FALSE, FALSE),
                  laid > 0);
        EXPECT_EQ(out.GetSize(), laid);
        // With an explicit count the tiny spacing is accepted, and all the positions fall
        // practically on one spot. This shows that the limit is on the number of positions,
        // whatever the length of the line.
        EXPECT_EQ(
            engine.GetXyDivideLine(out, At(0), At(1), 0, 1e-300, count, 0, FALSE, FALSE, TRUE),
            laid > 0);
        EXPECT_EQ(out.GetSize(), laid);
        // Centred, the spaces' ends are laid: one more than the spaces. Along x the length is
        // exact.
        CRebarPlacing::GetXyDivideLine(out, {0, 0}, {length, 0}, 1.0, FALSE);
        EXPECT_EQ(out.GetSize(), laid > 0 ? laid + 1 : 0);
        CRebarPlacing::GetXyDivideLineEx(out, {0, 0}, {length, 0}, 1.0, FALSE, FALSE, FALSE, FALSE);
        EXPECT_EQ(out.GetSize(), laid);
        // Groups count together.
        const CDPointArray groups{{count / 2.0, 1}, {static_cast<double>(count - count / 2), 1}};
        EXPECT_EQ(engine.GetXyDivideLine(out, At(0), At(1), groups, FALSE, FALSE, FALSE), laid > 0);
        EXPECT_EQ(out.GetSize(), laid);
        // A refused sector call leaves the list as it was, so the list is emptied first and the
        // size below can come only from this call.
        out.RemoveAll();
        EXPECT_EQ(engine.GetXyDivideSector(out, {}, 100, count, 0, 360, FALSE, FALSE, FALSE),
                  laid > 0);
        EXPECT_EQ(out.GetSize(), laid);
    }
    // A kilometre in metres at a spacing in millimetres asks for a thousand million positions,
    // and an explicit count of two thousand million as many.
    CDPointArray out{{1, 1}};
    CRebarPlacing::GetXyDivideLine(out, {0, 0}, {1e6, 0}, 0.001, FALSE);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_FALSE(engine.GetXyDivideLine(out, {0, 0}, {1, 0}, 0, 1e-300, 2'000'000'000, 0, FALSE,
                                        FALSE, TRUE));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(DivideLine, ByCountALineOfNoNumberedLengthLaysNothing) {
    const CRebarPlacing engine;
    CDPointArray out;
    // The count of 5 is usable, so it is the length alone that must cause the refusal; otherwise
    // the points would have coordinates that are not numbers.
    EXPECT_FALSE(engine.GetXyDivideLine(out, {0, 0}, {kNaN, 0}, 5, TRUE, TRUE, FALSE));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(DivideLine, RepeatsAShapeAcrossTheRow) {
    CDPointArray shape{{0, 0}, {10, 0}};
    CDPointArray out;
    // The direction (2, 0) is not reduced to unit length, so the spacing of 50 moves the second
    // copy by 100. The start is wanted and the end is not, which leaves out the copy that the
    // spacing of 75 would place. The shape is turned in place, so the order of these two calls
    // matters.
    CRebarPlacing::GetLineArrayRebarPlacing(shape, {50, 75}, {2, 0}, {}, TRUE, FALSE, out, FALSE);
    EXPECT_TRUE(AllNear(out, {{0, 0}, {0, -10}, {100, 0}, {100, -10}}));
    // The shape has kept its quarter turn, and now gets a half turn.
    CRebarPlacing::GetLineArrayRebarPlacing(shape, {50}, {1, 0}, {-1, 0}, FALSE, TRUE, out, FALSE);
    EXPECT_TRUE(AllNear(out, {{50, 0}, {50, 10}}));
}

// With two inner points a quarter turn has three steps of 30. Cover and radius work against each
// other here, 20 - 5 = 15, which lies outside the circle for rising angles (115) and inside for
// falling ones (85). A full turn without ends has as many steps as the count, 120 degrees for 3,
// and its last point is at 360.
TEST(DivideSector, StepsFromStartToEnd) {
    const struct {
        double start, end;
        long count;
        BOOL withEnds;
        double radius;
        std::vector<double> angles;
    } cases[] = {
        {0, 90, 2, TRUE, 115, {0, 30, 60, 90}},
        {90, 0, 2, TRUE, 85, {90, 60, 30, 0}},
        {0, 360, 3, FALSE, 115, {120, 240, 360}},
        {0, 360, 1, TRUE, 115, {0, 360}},
    };
    CRebarPlacing engine;
    engine.SettingCover(20, TRUE, FALSE);
    engine.SettingRadius(5, TRUE, TRUE);
    CDPointArray out;
    for (const auto& [start, end, count, withEnds, radius, angles] : cases) {
        std::vector<CDPoint> expected;
        for (double angle : angles) expected.push_back(kStart + ToDPointFromDegree(angle) * radius);
        engine.GetXyDivideSector(out, kStart, 100, count, start, end, withEnds, withEnds, FALSE);
        EXPECT_TRUE(AllNear(out, expected));
    }
    // A radius of 0 is refused without touching the list, which still holds the two points of the
    // last case.
    EXPECT_FALSE(engine.GetXyDivideSector(out, kStart, 0, 3, 0, 90, TRUE, TRUE, FALSE));
    EXPECT_EQ(out.GetSize(), 2);
}

// The half circle from -90 to 90 is parted at 0 degrees, and its upper half is moved up by 300,
// with the straight run from (100, 0) to (100, 300) in between. One point for each half lies at
// its middle, at -45 and 45 degrees, where both coordinates differ from the centre by 100 /
// sqrt(2).
TEST(DivideRegion, ASectorOpensAtItsMiddle) {
    CRebarPlacing engine;
    CDPointArray out;
    engine.SettingRebar({0, 0}, 100, 300, -90, 90);
    EXPECT_EQ(engine.GetXyDivideSectorLineSector(out, 1, 0, 100, 2, 0, FALSE), 6);
    const double leg = 100 / std::sqrt(2);
    EXPECT_TRUE(AllNear(
        out, {{leg, -leg}, {100, 0}, {100, 100}, {100, 200}, {100, 300}, {leg, 300 + leg}}));
}

TEST(DivideRegion, ARectangleHasItsCornersTwice) {
    CRebarPlacing engine;
    CVectorArray out{{1, 2, 3}};
    // No shape has been set yet, so both calls return 0 and leave the point already in the list
    // alone.
    EXPECT_EQ(engine.GetXyDivideRectangle(out, 0, 900, 1, 0, 0, 400, 1, 0, FALSE), 0);
    EXPECT_EQ(engine.GetXyDivideRoundRect(out, 1, 0, 900, 1, 0, 0, 400, 1, 0, FALSE), 0);
    EXPECT_EQ(out.GetSize(), 1);

    // A corner belongs to two sides and is given once for each, with the tag of that side: 6 for
    // the bottom, 0 for the right, 2 for the top and 4 for the left.
    const std::vector<CVector> corners = {{50, 50, 6},   {950, 50, 6}, {950, 50, 0}, {950, 450, 0},
                                          {950, 450, 2}, {50, 450, 2}, {50, 450, 4}, {50, 50, 4}};
    engine.SettingCover(50, TRUE, TRUE);
    engine.SettingRadius(0, FALSE, TRUE);
    engine.SettingRebar({0, 0}, 1000, 500);
    engine.GetXyDivideRectangle(out, 0, 900, 1, 0, 0, 400, 1, 0, FALSE);
    EXPECT_TRUE(AreTagged(out, corners));

    // The cover uses up these corners.
    engine.SettingRebar({20, 0}, 960, 460, 20);
    engine.GetXyDivideRoundRect(out, 3, 0, 900, 1, 0, 0, 400, 1, 0, FALSE);
    EXPECT_TRUE(AreTagged(out, corners));
}

// Without width and height the shape is a circle, with one of them it has two straight sides, and
// with both it has four sides and four corners. The tags are numbered differently for each: in the
// full shape the sides have even tags and the corners odd ones, while the circle has -1. The
// distance is 100 + 2 x 10 = 120, and leg is its share in x and y at 45 degrees.
TEST(DivideRegion, EachRoundedShapeTagsItsPiecesAndShiftsTwiceByTheRadius) {
    const double leg = 120 / std::sqrt(2);
    const struct {
        double width, height;
        std::vector<CVector> positions;
    } cases[] = {
        {0, 0, {{120, 100, -1}}},
        {200, 0, {{0, -20, 6}, {320, 100, 1}, {0, 220, 2}, {-120, 100, 3}}},
        {0, 300, {{0, -20, 5}, {120, 100, 0}, {0, 520, 1}, {-120, 100, 2}}},
        {200,
         300,
         {{0, -20, 6},
          {200 + leg, 100 - leg, 7},
          {320, 100, 0},
          {200 + leg, 400 + leg, 1},
          {0, 520, 2},
          {-leg, 400 + leg, 3},
          {-120, 100, 4},
          {-leg, 100 - leg, 5}}},
    };
    for (const auto& [width, height, positions] : cases) {
        // A new engine for each case, so that no setting is carried over from the shape before.
        CRebarPlacing engine;
        engine.SettingRebar({0, 0}, width, height, 100);
        engine.SettingRadius(10, TRUE, FALSE);
        CVectorArray out;
        engine.GetXyDivideRoundRect(out, 1, 0, 0, 0, 0, 0, 0, 0, 0, FALSE);
        EXPECT_TRUE(AreTagged(out, positions));
    }
}

/// A pier of 3600 by 2100 overall, with walls 500 thick and a cover of 100.
class HollowPier : public testing::Test {
protected:
    HollowPier() {
        // The sizes are those of the straight sides, and the corner radius is added all round:
        // 3000 + 2 x 300 = 3600 outside and 2400 + 2 x 100 = 2600 for the hole, which leaves two
        // walls of 500.
        engine.SettingRebar({0, 0}, 3000, 1500, 300, 2400, 900, 100);
        engine.SettingCover(100, TRUE, TRUE);
    }

    // Runs after each pier test and makes sure that the calls, whatever they work out for cover
    // and hole, have left the sizes and the centre of the engine as they were set.
    void TearDown() override {
        std::vector<double> sizes(6);
        engine.GetRebarJewon(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]);
        EXPECT_EQ(sizes, (std::vector<double>{3000, 1500, 300, 2400, 900, 100}));
        EXPECT_EQ(engine.GetXyRebarCenter(), kCentre);
    }

    // The distance from a point to a rectangle about the centre, 0 for a point within it. A
    // rounded outline is all the points at one distance, its corner radius, from such a core, so
    // one formula serves sides and corners.
    static double FromCore(CDPoint point, CDPoint halfSize) {
        return std::hypot(std::max(std::abs(point.x - kCentre.x) - halfSize.x, 0.0),
                          std::max(std::abs(point.y - kCentre.y) - halfSize.y, 0.0));
    }
    // Depth below the outer face, which lies 300 outside its core. For (-200, 1050) the core is
    // 200 away, so the depth is 100. Inside the core the result stays at 300 and says nothing
    // more.
    static double FromOuterFace(CDPoint point) { return 300 - FromCore(point, {1500, 750}); }
    static double FromHoleFace(CDPoint point) { return FromCore(point, {1200, 450}) - 100; }

    static constexpr CDPoint kCentre{1500, 1050};
    CRebarPlacing engine;
};

TEST_F(HollowPier, BarsLieAtTheCover) {
    CVectorArray bars;
    // Twenty spaces of 150 fill the side of 3000 and ten fill the side of 1500, so the sides hold
    // 2 x 21 + 2 x 11 = 64 bars. Two more in each of the four corners make 72.
    EXPECT_EQ(engine.GetXyDivideHollow(bars, 2, 0, 150, 20, 0, 0, 150, 10, 0, FALSE, FALSE), 72);
    EXPECT_EQ(engine.GetXyDivideRoundRect(bars, 2, 0, 150, 20, 0, 0, 150, 10, 0, TRUE), 72);
    for (const CVector& bar : bars) EXPECT_NEAR(FromOuterFace(bar), 100, 1e-9);

    // Seen from the hole the concrete lies on the other side of the outline, so the side of the
    // cover is switched before the inner bars are laid. Their number is 2 x 17 + 2 x 7 + 8 = 56.
    engine.SettingCover(100, TRUE, FALSE);
    EXPECT_EQ(engine.GetXyDivideHollow(bars, 2, 0, 150, 16, 0, 0, 150, 6, 0, TRUE, FALSE), 56);
    for (const CVector& bar : bars) EXPECT_NEAR(FromHoleFace(bar), 100, 1e-9);
}

TEST_F(HollowPier, StraightTiesEndOnTheCoverLines) {
    CDPointArray ties;
    // The result counts ties, and each has two points. The first line is 80 above the cover line,
    // at 180, and meets the corner curves of radius 200 about y = 300: 120 below the centre gives
    // 160 sideways, hence -160 and 3160. The line at 1180 crosses the hole and is parted into two
    // ties, one in each wall.
    EXPECT_EQ(engine.GetLineXyCrossTie(ties, 80, 2, 1000, FALSE, FALSE), 3);
    EXPECT_TRUE(AllNear(
        ties, {{-160, 180}, {3160, 180}, {-200, 1180}, {100, 1180}, {2900, 1180}, {3200, 1180}}));

    // With a first distance of 0 the tie lies one spacing from the outer face, at -300 + 480 =
    // 180. That is 120 left of the centre of the hole's corner at x = 300, so the curve of radius
    // 200 ends the ties 160 beyond 600 and 1500, at 440 and 1660.
    EXPECT_EQ(engine.GetLineXyCrossTie(ties, 0, 1, 480, TRUE, FALSE), 2);
    EXPECT_TRUE(AllNear(ties, {{180, 100}, {180, 440}, {180, 1660}, {180, 2000}}));
}

TEST_F(HollowPier, CornerTiesRadiateFromCoverToCover) {
    CDPointArray ties;
    ASSERT_EQ(engine.GetLineXyCrossTie(ties, 3, FALSE), 24);
    for (int i = 0; i < ties.GetSize(); i += 2) {
        EXPECT_NEAR(FromHoleFace(ties[i]), 100, 1e-9);
        EXPECT_NEAR(FromOuterFace(ties[i + 1]), 100, 1e-9);
        // The outer end is farther from the hole by exactly the length of the tie. This holds only
        // if the tie runs straight away from the corner of the core; a slanted one would be longer
        // than the distance it gains.
        EXPECT_NEAR(FromHoleFace(ties[i + 1]), 100 + Distance(ties[i], ties[i + 1]), 1e-9);
    }
}

TEST_F(HollowPier, OutlinesAreDrawnAtTheCover) {
    // Each contour 100 inside its face: a corner radius of 200 about the corners of each core.
    const auto expectAtCover = [&](const CDessel& canvas, auto fromFace, CDPoint halfSize) {
        EXPECT_EQ(canvas.GetDrawnLines().size(), 8u);
        for (const DrawnLine& line : canvas.GetDrawnLines()) {
            EXPECT_NEAR(fromFace(line.from), 100, 1e-9);
            EXPECT_NEAR(fromFace(line.to), 100, 1e-9);
        }
        // An assertion that fails here leaves just this lambda, so the other canvases are still
        // checked.
        ASSERT_EQ(canvas.GetDrawnArcs().size(), 4u);
        for (const DrawnArc& arc : canvas.GetDrawnArcs()) {
            EXPECT_EQ(arc.radius, 200);
            EXPECT_NEAR(std::abs(arc.centre.x - kCentre.x), halfSize.x, 1e-9);
            EXPECT_NEAR(std::abs(arc.centre.y - kCentre.y), halfSize.y, 1e-9);
        }
    };
    CDessel outer, hole, outerAgain, holeAgain;
    // The distance drawn is the cover less the third number: 110 - 10 for the outside and 90 -
    // (-10) for the hole, both 100. A cover of 0 leaves out the other outline.
    EXPECT_EQ(engine.DrawRebarOutLine(&outer, 110, 0, 10, 15, {}), 1);
    EXPECT_EQ(engine.DrawRebarOutLine(&hole, 0, 90, -10, 15, {}), 1);
    EXPECT_TRUE(engine.DrawRebarOutLine(&outerAgain, 100, 100, 0, 0, 0, 15, {}));
    EXPECT_TRUE(engine.DrawRebarOutLine(&holeAgain, 1000, 1000, 100, 100, 0, 15, {}));
    expectAtCover(outer, FromOuterFace, {1500, 750});
    expectAtCover(outerAgain, FromOuterFace, {1500, 750});
    expectAtCover(hole, FromHoleFace, {1200, 450});
    // This call draws both outlines, so there are eight arcs and expectAtCover, which wants four,
    // does not apply. The hole comes last, so its last line is the one measured.
    EXPECT_EQ(holeAgain.GetDrawnArcs().size(), 8u);
    EXPECT_NEAR(FromHoleFace(holeAgain.GetDrawnLines().back().to), 100, 1e-9);
}

TEST(CrossTies, NeedAHollowSectionButNoHole) {
    CRebarPlacing engine;
    CDPointArray ties;
    engine.SettingRebar({0, 0}, 1000, 400, 0);
    // Without any hole sizes the section counts as solid and gets no ties. Given as zeros in the
    // next setting, they make it hollow with a hole of no extent, and a tie then runs through in
    // one piece from cover to cover.
    EXPECT_EQ(engine.GetLineXyCrossTie(ties, 0, 1, 200, FALSE, FALSE), 0);
    EXPECT_EQ(engine.GetLineXyCrossTie(ties, 1, FALSE), 0);

    engine.SettingRebar({0, 0}, 1000, 400, 0, 0, 0, 0);
    for (const double cover : {0, 50}) {
        engine.SettingCover(cover, FALSE, TRUE);
        engine.GetLineXyCrossTie(ties, 0, 1, 220, FALSE, FALSE);
        EXPECT_TRUE(AllNear(ties, {{cover, 220}, {1000 - cover, 220}}));
    }
}

TEST(CrossTies, SquareCornersGiveTiesOfNoLength) {
    CRebarPlacing engine;
    CDPointArray ties;
    // With both radii at 0 there is no curve for the ties to spread over, and each shrinks to a
    // point. The length must be exactly 0, with sizes such as 0.1 and 0.7 that binary numbers
    // cannot hold exactly, so both ends have to come out of the same calculation.
    engine.SettingRebar({0.1, 0.7}, 1000.3, 400.1, 0, 600.7, 200.9, 0);
    ASSERT_EQ(engine.GetLineXyCrossTie(ties, 1, FALSE), 8);
    EXPECT_EQ(engine.GetMaxLength(ties), 0);
}

TEST(CrossTies, ALineMeetsTheShapeOnceAtEachJoint) {
    CRebarPlacing engine;
    CDPointArray hits;
    engine.SettingRebar({0, 0}, 200, 100, 50);
    // The height 50 is where the lower corner curves pass into the upright sides, so the line
    // touches both a curve and a side at one point. It must be reported once on the left and once
    // on the right, not twice.
    engine.GetLineXyMatchSegAndShape({0, 50}, {1, 0}, hits, 0, 0, 0, FALSE);
    EXPECT_TRUE(AllNear(hits, {{-50, 50}, {250, 50}}));
    engine.GetLineXyMatchSegAndShape({0, 50}, {1, 0}, hits, 50, 80, 100, TRUE);
    EXPECT_TRUE(AllNear(hits, {{-50, 50}, {250, 50}, {130, 50}}));
}

}  // namespace
