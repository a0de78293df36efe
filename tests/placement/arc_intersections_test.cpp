/*
 * Checks where lines, segments and arcs meet, and how a bar is compared with, or divided by,
 * others on its line. The figures mostly lie on circles of radius 5, so hits fall on whole numbers
 * such as (4, 3). The dividing tests share one helper, which places bars on a skew line by
 * distance and asks for the shared part and for the rest in turn. Several calls reorder or replace
 * the arrays they are given, so inputs are rebuilt or compared afterwards.
 */
#include "arc_polygons.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::test;

TEST(ArcIntersections, MeetsALineWithAnArc) {
    const struct {
        const char* what;
        double y;
        BOOL counterClockwise, extend;
        std::vector<CDPoint> hits;
    } cases[] = {
        {"counter-clockwise", 0, TRUE, FALSE, {{0, 0}}},
        {"clockwise", 0, FALSE, FALSE, {{10, 0}}},
        {"at an end", 5, TRUE, FALSE, {{5, 5}}},
        {"clear of the circle", 6, TRUE, FALSE, {}},
        {"extended to a radial line", 6, TRUE, TRUE, {{5, 6}}},
    };
    for (const auto& [what, y, counterClockwise, extend, expected] : cases) {
        CDPointArray hits{{9, 9}};
        // The second argument is a direction here. The half circle about (5, 0) has both ends on x
        // = 5, which is the radial line that y = 6 meets at (5, 6) once extended.
        CRebarPlacing::GetXyMatchLineAndArc2({0, y}, {1, 0}, {5, 5}, {5, -5}, 5, TRUE,
                                             counterClockwise, hits, extend);
        EXPECT_TRUE(AllNear(hits, expected)) << what;
    }
}

TEST(ArcIntersections, LimitsASegmentUnlessExtendedOrTheRadiusIsZero) {
    const auto hitsOf = [](double radius, BOOL extend) {
        CDPointArray hits;
        CRebarPlacing::GetXyMatchSegAndArc2({0, 3}, {1, 3}, {5, 0}, {0, 5}, radius, TRUE, TRUE,
                                            hits, extend);
        return hits;
    };
    EXPECT_TRUE(AllNear(hitsOf(5, FALSE), {}));
    // Extending lifts both limits: (4, 3) is past the segment, and (-4, 3) is also off the quarter
    // from (5, 0) to (0, 5).
    EXPECT_TRUE(AllNear(hitsOf(5, TRUE), {{4, 3}, {-4, 3}}));
    // Radius 0 stands for the chord's line, x + y = 5, met at (2, 3) although the segment stops at
    // x = 1.
    EXPECT_TRUE(AllNear(hitsOf(0, FALSE), {{2, 3}}));
}

TEST(ArcIntersections, PutsALoneHitFirst) {
    CDPoint first, second;
    EXPECT_EQ(
        CRebarPlacing::GetXyMatchSegAndArc1({-9, 3}, {9, 3}, {}, 5, kPi / 2, kPi, first, second),
        1);
    EXPECT_TRUE(Near(first, {-4, 3}));
    EXPECT_EQ(
        CRebarPlacing::GetXyMatchSegAndArc1({0, 3}, {9, 3}, {}, 5, kPi / 2, kPi, first, second), 0);
    // A count of 0 does not mean untouched outputs: `first` holds (4, 3), which is on the segment
    // but outside the arc from 90 to 180 degrees.
    EXPECT_TRUE(AllNear({first, second}, {{4, 3}, {0, 0}}));

    // Degrees here, radians above. The range from 270 to 0 passes through 360, and of the circles'
    // meetings at (4, 3) and (4, -3) it takes in the second.
    EXPECT_EQ(CRebarPlacing::GetXyMatchArcAndArc({}, 5, 270, 0, {8, 0}, -5, 90, 270, first, second),
              1);
    EXPECT_TRUE(AllNear({first, second}, {{4, -3}, {0, 0}}));
    // Arcs of one circle report no hit, even though these overlap from 45 to 90 degrees.
    EXPECT_EQ(CRebarPlacing::GetXyMatchArcAndArc({}, 5, 0, 90, {}, 5, 45, 180, first, second), 0);
}

TEST(ArcIntersections, MeetsElementsOfEveryKind) {
    const CTwinVector dome = ShortArc({-5, 0}, {5, 0}, -5);
    // Shows which outputs a call leaves alone: parallel segments keep both, while segments that
    // stop short of their lines' crossing still write (2, 2) with a count of 0.
    const CDPoint unset{99, 99};
    const struct {
        CTwinVector a, b;
        long count;
        CDPoint first, second;
    } cases[] = {
        {Segment({0, 0}, {4, 4}), Segment({0, 4}, {4, 0}), 1, {2, 2}, unset},
        {Segment({0, 0}, {1, 1}), Segment({0, 4}, {4, 0}), 0, {2, 2}, unset},
        {Segment({-9, 3}, {9, 3}), dome, 2, {4, 3}, {-4, 3}},
        {dome, Segment({3, -9}, {3, 9}), 1, {3, 4}, unset},
        {dome, ShortArc({8, 5}, {8, -5}, 5), 1, {4, 3}, unset},
        {Segment({0, 0}, {4, 4}), Segment({1, 0}, {5, 4}), 0, unset, unset},
        {Segment({0, 0}, {4, 4}), Segment({0, 0}, {-4, -4}), 1, {0, 0}, unset},
        // Any code but 0 makes an arc, and one of radius 0 is met anywhere along its chord's line.
        {Segment({0, 100}, {1, 101}), CTwinVector({5, -5}, {5, 5}, 4, 0), 1, {5, 105}, unset},
        {dome, ShortArc({0, 5}, {5, 0}, -5), 0, unset, unset},
    };
    const CRebarPlacing engine;
    for (const auto& [a, b, count, first, second] : cases) {
        CDPoint hit1 = unset, hit2 = unset;
        EXPECT_EQ(engine.GetXyMatchTvAndTv(&a, &b, hit1, hit2), count);
        EXPECT_TRUE(AllNear({hit1, hit2}, {first, second}));
        EXPECT_EQ(engine.GetXyMatchTvAndTv(&a, nullptr, hit1, hit2), 0);
    }
}

TEST(ArcIntersections, MeasuresTheAngleBetweenElements) {
    const CTwinVector level = Segment({0, 0}, {1, 0});
    const CTwinVector rising = Segment({0, 0}, ToDPointFromDegree(30));
    EXPECT_NEAR(CRebarPlacing::GetAngleBetweenTvAndTv(&level, &rising, TRUE), 30, 1e-9);
    EXPECT_NEAR(CRebarPlacing::GetAngleBetweenTvAndTv(&level, &rising, FALSE), 150, 1e-9);
    EXPECT_EQ(CRebarPlacing::GetAngleBetweenTvAndTv(nullptr, &rising, TRUE), 0);
}

TEST(Overlap, NeedsASharedStretchOfOneLine) {
    const struct {
        CDPoint other[2];
        double tolerance;
        bool overlaps;
    } cases[] = {
        {{{3, 0}, {5, 0}}, 1e-5, true},       {{{10, 0}, {19, 0}}, 1e-5, false},
        {{{20, 0}, {30, 0}}, 1e-5, false},    {{{3, 0}, {5, 1}}, 1e-5, false},
        {{{0, 0.1}, {10, 0.1}}, 0.01, false}, {{{0, 0.1}, {10, 0.1}}, 0.2, true},
    };
    const CDPoint bar[2] = {{10, 0}, {0, 0}};
    for (const auto& [other, tolerance, overlaps] : cases)
        EXPECT_EQ(CRebarPlacing::IsOverlap(bar, other, tolerance), overlaps);

    CVector coded[2] = {{10, 0, 1}, {0, 0, 2}};
    CVector inner[2] = {{3, 0}, {5, 0}};
    EXPECT_TRUE(CRebarPlacing::IsOverlap(coded, inner, 1e-5));
    // The ends of a writable pair are sorted in place, each z moving with its point.
    EXPECT_EQ(coded[0], CVector(0, 0, 2));
}

TEST(Overlap, FindsPointsOnArcsOfEitherSenseAndOnRoundedCorners) {
    const CVector arcs[][2] = {{{4, -3, -1}, {4, 3, 5}}, {{4, 3, 1}, {4, -3, -5}}};
    for (const auto& arc : arcs) {
        EXPECT_TRUE(CRebarPlacing::IsOverlap(ToDPointFromDegree(5) * 5, arc[0], arc[1]));
        EXPECT_FALSE(CRebarPlacing::IsOverlap({-5, 0}, arc[0], arc[1]));
        // Given as one array, the pair also matches a point on the circle but off the arc, which
        // the overload above rejects.
        EXPECT_TRUE(CRebarPlacing::IsOverlap({-5, 0}, arc));
    }
    const CVector straight[2] = {{0, 0}, {4, 0}};
    EXPECT_TRUE(CRebarPlacing::IsOverlap({2, 0}, straight));
    EXPECT_FALSE(CRebarPlacing::IsOverlap({4, 0}, straight));

    // The radius 5 rounds the corner from (0, -5) to (5, 0) through (3, -4), so (5, -5) itself is
    // off the path.
    const CVectorArray corner{{-10, -5, 2}, {5, -5, 5}, {5, -5, 2}, {5, 10, 5}};
    for (const CDPoint point : {CDPoint(-4, -5), CDPoint(3, -4), CDPoint(5, 7)})
        EXPECT_TRUE(CRebarPlacing::IsOverlap(point, corner));
    EXPECT_FALSE(CRebarPlacing::IsOverlap({5, -5}, corner));
}

namespace {

/// Points at these distances along a skew line.
CDPointArray Skew(const std::vector<double>& distances) {
    // The step (-0.6, 0.8) has length 1, so distances stay true: 10 becomes (1, 9).
    CDPointArray points;
    for (const double distance : distances)
        points.Add(CDPoint(7, 1) + CDPoint(-0.6, 0.8) * distance);
    return points;
}

struct OverlapCase {
    std::vector<double> other, shared, rest;
    bool reportsShared, reportsRest;
};

/// Runs `check(bar, other, keepShared)` on the bar from 10 back to 0.
void ExpectDivisions(const std::vector<OverlapCase>& cases, auto check) {
    for (const OverlapCase& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.other));
        for (const bool keepShared : {true, false}) {
            CDPointArray bar = Skew({10, 0});
            CDPointArray other = Skew(each.other);
            EXPECT_EQ(check(bar, other, keepShared),
                      keepShared ? each.reportsShared : each.reportsRest);
            const CDPointArray expected = Skew(keepShared ? each.shared : each.rest);
            EXPECT_TRUE(AllNear(bar, {expected.begin(), expected.end()}));
        }
    }
}

}  // namespace

// Taking 0 to 5 out of the bar leaves an empty piece at 0 besides 5 to 10, while taking out -4 to
// 5 leaves 5 to 10 alone.
TEST(Overlap, DividesABarByAnother) {
    ExpectDivisions({{{0, 10}, {0, 10}, {}, true, true},
                     {{5, 3}, {3, 5}, {0, 3, 5, 10}, true, true},
                     {{0, 5}, {0, 5}, {0, 0, 5, 10}, true, true},
                     {{-4, 5}, {0, 5}, {5, 10}, true, true},
                     {{5, 14}, {5, 10}, {0, 5}, true, true},
                     {{-4, 14}, {0, 10}, {}, false, true},
                     {{20, 30}, {0, 10}, {0, 10}, false, false}},
                    [](CDPointArray& bar, CDPointArray& other, bool keepShared) {
                        return CRebarPlacing::CheckOverlapLine(bar, other, keepShared, FALSE, 1e-5);
                    });
}

// Edges may come in any order and overlap: 0 to 4 and 3 to 12 give 0 to 4 and 4 to 10, so the
// stretch from 3 to 4 counts once.
TEST(Overlap, DividesABarByEveryEdgeOfAShape) {
    ExpectDivisions({{{6, 7, 2, 3}, {2, 3, 6, 7}, {0, 2, 3, 6, 7, 10}, true, true},
                     {{0, 4, 3, 12}, {0, 4, 4, 10}, {}, true, true},
                     {{-4, 14}, {0, 10}, {}, false, true},
                     {{20, 30}, {0, 10}, {0, 10}, false, false}},
                    [](CDPointArray& bar, CDPointArray& edges, bool keepShared) {
                        return CRebarPlacing::CheckOverlapLineByShape(bar, edges, keepShared,
                                                                      FALSE);
                    });
}

TEST(Overlap, DropsALevelBarThatLiesApartOnlyOnRequest) {
    const CDPointArray other{{20, 0}, {30, 0}};
    CDPointArray bar{{10, 0}, {0, 0}, {7, 7}};
    EXPECT_FALSE(CRebarPlacing::CheckOverlapLine_Hor(bar, other, TRUE, TRUE));
    // Even without an overlap the array is reordered: the first two points are the bar, and they
    // come back sorted behind the leftover (7, 7).
    EXPECT_TRUE(AllNear(bar, {{7, 7}, {0, 0}, {10, 0}}));
    bar.RemoveAt(0);
    // The last flag decides about a bar that lies apart: TRUE kept it above, FALSE empties the
    // array. The result is false both times.
    EXPECT_FALSE(CRebarPlacing::CheckOverlapLine_Hor(bar, other, TRUE, FALSE));
    EXPECT_TRUE(AllNear(bar, {}));
}
