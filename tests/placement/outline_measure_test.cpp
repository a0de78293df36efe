/*
 * Measures outlines through static functions: enclosed area, nearest point, signed distance and
 * length along the outline, and the generated pattern lines. Expected values come from right
 * angles, 3-4-5 triangles and parts of a circle. Distances are negative on the left of the
 * direction of travel and positive on the right.
 */
#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// The L gives 800 * 300 + 300 * 500 = 390000. A clockwise square is positive too, a path ending 1
// short of its start counts as open, and a half disc gives 0 because its chord runs back over the
// straight side.
TEST(MeasureOutline, AreaOfClosedChordsOnly) {
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr(LShape(800, 300)), 390000);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr(ClosedPath({{0, 0}, {0, 10}, {10, 10}, {10, 0}})), 100);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr(OpenPath({{0, 0}, {10, 0}, {10, 10}, {0, 1}})), 0);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr({ShortArc({5, 0}, {-5, 0}, 5), Segment({-5, 0}, {5, 0})}),
              0);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr({}), 0);
}

// The point at 90 lies beyond the chord, which is about 70.7 from the centre, yet it must be
// measured to the arc. Half of the quarter circle adds 100 * pi / 4 = 25 pi to the 300 of the
// line.
TEST(MeasureOutline, NearestPointSideAndLengthAlong) {
    // Rightwards, then clockwise about the origin.
    const CTwinVectorArray outline{Segment({-300, 100}, {0, 100}),
                                   ShortArc({0, 100}, {100, 0}, -100)};
    const CDPoint diagonal = ToDPointFromDegree(45);
    const struct {
        const char* what;
        CDPoint point, nearest;
        long index;
        double distance, along;
    } cases[] = {
        {"left of the line", {-200, 130}, {-200, 100}, 0, -30, 100},
        {"before the start", {-340, 70}, {-300, 100}, 0, 50, 0},
        {"outside the arc", diagonal * 120, diagonal * 100, 1, -20, 300 + 25 * kPi},
        {"between arc and chord", diagonal * 90, diagonal * 100, 1, 10, 300 + 25 * kPi},
    };
    for (const auto& [what, point, nearest, index, distance, along] : cases) {
        SCOPED_TRACE(what);
        long found = -1;
        EXPECT_TRUE(Near(CRebarPlacing::GetXyOnTvArrMinDistTvArrAndXy(outline, point, found),
                         nearest, 1e-3));
        EXPECT_EQ(found, index);
        // The far point is on the left, so its signed distance is a large negative number. The
        // nearest has to be chosen by size, with the sign put back afterwards.
        const CDPointArray points{{5000, 5000}, point};
        EXPECT_NEAR(CRebarPlacing::GetMinDistTvArrAndXyArr(outline, points, FALSE), distance, 1e-3);
        EXPECT_NEAR(CRebarPlacing::GetMinDistTvArrAndXyArr(outline, points, TRUE),
                    std::abs(distance), 1e-3);
        EXPECT_NEAR(CRebarPlacing::GetDistTvArrSttToXy(outline, point), along, 1e-2);
        EXPECT_EQ(CRebarPlacing::IsLeft(&outline.ElementAt(index), &point), distance < 0);
    }
}

// Seen from the centre, (-10, -30) points away from the arc, so the nearer end wins: (100, 0) at
// about 114 against (0, 100) at about 130.
TEST(MeasureOutline, AwkwardPointsOfArcs) {
    const CTwinVectorArray quarter{ShortArc({0, 100}, {100, 0}, -100)};
    long index = -1;
    EXPECT_TRUE(
        Near(CRebarPlacing::GetXyOnTvArrMinDistTvArrAndXy(quarter, {-10, -30}, index), {100, 0}));
    EXPECT_EQ(CRebarPlacing::GetDistTvArrSttToXy(quarter, {-10, 130}), 0);

    // Three quarters of a circle, counter-clockwise from (100, 0); the point above (0, 100) is a
    // quarter turn along, which is 50 pi.
    const CTwinVectorArray threeQuarters{CTwinVector({100, 0}, {0, -100}, kArcCentreRight, 100)};
    EXPECT_NEAR(CRebarPlacing::GetDistTvArrSttToXy(threeQuarters, {0, 150}), 50 * kPi, 1e-2);
}

// The array is reused over the radii and must hold ten lines each time, so a call replaces the old
// pattern. A negative radius empties it.
TEST(Pattern, AlwaysHasTenLinesThatCrowdTowardsTheEnds) {
    const CTwinVector top = Segment({0, 700.1}, {1000, 700.1}), bottom = Segment({0, 0}, {1000, 0});
    CTwinVectorArray pattern;
    for (double radius = 0.7; radius < 100; radius += 3.3) {
        CRebarPlacing::GetTvPattern(pattern, top, bottom, radius, 100);
        ASSERT_EQ(pattern.GetSize(), 10);
        EXPECT_TRUE(Near(StartOf(pattern[4]), {980, 0}));
        EXPECT_TRUE(Near(EndOf(pattern[9]), {radius, 700.1}));
    }
    EXPECT_EQ(pattern[0].m_strInfo, "PATTERN");
    CRebarPlacing::GetTvPattern(pattern, top, bottom, -1, 100);
    EXPECT_TRUE(pattern.IsEmpty());
}

}  // namespace
