/*
 * Checks intersections, rounded corners, arcs and line sides in the plane. Intersections are
 * tested first by property, over many random small cases, and then by exact examples that fix
 * tolerances, the order of hits and what the output points hold when fewer hits are counted. The
 * remaining tests use worked figures, among them the degenerate inputs: collinear points, straight
 * corners and points on the line.
 */
#include <random>

#include "support/shapes.h"

namespace underspan::test {
namespace {

// The cross product with the line's direction gives the perpendicular distance. Two equal points
// have no direction, so the distance to that point is used instead.
double DistanceFromLine(CDPoint point, CDPoint from, CDPoint to) {
    return from == to ? Distance(from, point)
                      : std::abs(Direction(from, to).GetCrossProduct(point - from));
}

// A small grid is rich in tangent, parallel, coincident and zero-length cases.
TEST(Intersections, EveryReportedHitLiesOnBothInputs) {
    // The fixed seed makes the generator give the same sequence on each run, so a reported trial
    // number can be found again. The braces in the point lambda matter too: they draw x before y,
    // where a call in parentheses would leave the order to the compiler.
    std::mt19937 random(1);
    const auto number = [&] { return static_cast<double>(random() % 6); };
    const auto point = [&] { return CDPoint{number(), number()}; };
    long hitCount = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const CDPoint a = point(), b = point(), c = point(), d = point();
        const double radius = number(), otherRadius = number();
        CDPoint hits[2];
        // The count is an argument, so the intersection call has already filled the hits when the
        // checks run. Only the counted hits are checked, as the array is reused and may hold
        // points from an earlier call.
        const auto expectEach = [&](long count, auto isOnBoth) {
            hitCount += count;
            for (long i = 0; i < count; ++i) EXPECT_TRUE(isOnBoth(hits[i])) << "trial " << trial;
        };
        const auto onSegment = [](CDPoint hit, CDPoint from, CDPoint to) {
            // A point is on the segment if its distances to the two ends add up to the length.
            // Between (0, 0) and (4, 0), the point (2, 0.1) gives about 4.005 and fails.
            return AlmostEqual(Distance(from, hit) + Distance(hit, to), Distance(from, to), 1e-3);
        };
        const auto onCircle = [&](CDPoint hit) { return AlmostEqual(Distance(c, hit), radius); };

        expectEach(GetXyMatchSegAndSeg(a, b, c, d, hits[0], kSegmentHitTolerance),
                   [&](CDPoint hit) { return onSegment(hit, a, b) && onSegment(hit, c, d); });
        expectEach(GetXyMatchSegAndLine(a, b, c, d - c, hits[0]), [&](CDPoint hit) {
            return onSegment(hit, a, b) && DistanceFromLine(hit, c, d) < kTolerance;
        });
        expectEach(GetXyMatchSegAndCircle(a, b, c, radius, hits[0], hits[1]),
                   [&](CDPoint hit) { return onSegment(hit, a, b) && onCircle(hit); });
        expectEach(GetXyMatchLineAndArc(a, b - a, c, radius, 0, kPi, hits[0], hits[1]),
                   [&](CDPoint hit) {
                       // The arc from 0 to pi is the upper half of the circle, so a hit may not
                       // lie below the centre.
                       return DistanceFromLine(hit, a, b) < kTolerance && onCircle(hit) &&
                              AtLeast(hit.y, c.y);
                   });
        expectEach(GetXyMatchCircleAndCircle(c, radius, d, otherRadius, hits[0], hits[1]),
                   [&](CDPoint hit) {
                       return onCircle(hit) && AlmostEqual(Distance(d, hit), otherRadius);
                   });
        // At a point of tangency the radius is perpendicular to the line from the outside point,
        // so their dot product is zero.
        expectEach(GetXyTangentToCircle(a, c, radius, hits[0], hits[1]), [&](CDPoint hit) {
            return onCircle(hit) && AlmostEqual((hit - a).GetDot(hit - c), 0);
        });
    }
    // Without this the test would pass if no function ever reported a hit.
    EXPECT_GT(hitCount, 20000);
}

// The overrun past one end is multiplied by the distance to the other. At x = 10.00009 that is
// 0.00009 times 10, about 0.0009 and within 0.001; at 10.0002 it is about 0.002 and too much. The
// refused point is still written to the output.
TEST(Intersections, TheSegmentToleranceBoundsAProductOfDistances) {
    CDPoint hit;
    EXPECT_TRUE(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {10.00009, -5}, {10.00009, 5}, hit, 0.001));
    EXPECT_FALSE(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {10.0002, -5}, {10.0002, 5}, hit, 0.001));
    EXPECT_TRUE(Near(hit, {10.0002, 0}));
    EXPECT_FALSE(GetXyMatchLineAndLine({0, 0}, {1, 0}, {5, 0}, {1, 0}, hit));
}

// On a line, the hit further along its direction comes first: heading towards negative x, (-4, 3)
// precedes (4, 3). The arc drops the hit outside its sweep, moves the other to the front and
// leaves the second point at zero, whereas the segment counts one hit but still writes both.
TEST(Intersections, HitsComeInAFixedOrder) {
    CDPoint first, second;
    EXPECT_EQ(GetXyMatchLineAndCircle({0, 3}, {-2, 0}, {0, 0}, 5, first, second), 2);
    EXPECT_TRUE(AllNear({first, second}, {{-4, 3}, {4, 3}}));
    EXPECT_EQ(GetXyMatchLineAndArc({0, 3}, {-2, 0}, {0, 0}, 5, 0, kPi / 2, first, second), 1);
    EXPECT_TRUE(AllNear({first, second}, {{4, 3}, {0, 0}}));
    EXPECT_EQ(GetXyMatchSegAndCircle({0, 3}, {9, 3}, {0, 0}, 5, first, second), 1);
    EXPECT_TRUE(AllNear({first, second}, {{4, 3}, {-4, 3}}));
    EXPECT_EQ(GetXyMatchCircleAndCircle({0, 0}, 5, {8, 0}, 5, first, second), 2);
    EXPECT_TRUE(AllNear({first, second}, {{4, 3}, {4, -3}}));
}

TEST(Corners, AreRoundedTangentToBothLegs) {
    CDPoint centre, first, second;
    EXPECT_EQ(GetXyCornerArc({0, 0}, {10, 0}, {0, 10}, 2, centre, first, second), 2);
    EXPECT_TRUE(AllNear({centre, first, second}, {{2, 2}, {0, 2}, {2, 0}}));
    EXPECT_EQ(GetXyCornerArc({0, 0}, {-10, 0}, {0, 10}, -2, centre, first, second), 2);
    EXPECT_TRUE(AllNear({centre, first, second}, {{-2, 2}, {-2, 0}, {0, 2}}));

    // Both legs run the same way from the corner, so no arc fits: the count is 0 and the outputs
    // all fall back to the corner.
    EXPECT_EQ(GetXyCornerArc({1, 1}, {2, 4}, {3, 7}, 2, centre, first, second), 0);
    EXPECT_TRUE(AllNear({centre, first, second}, {{1, 1}, {1, 1}, {1, 1}}));
    EXPECT_EQ(GetXyArcCenterByRadius({1, 1}, {2, 4}, {3, 7}, 2), CDPoint(1, 1));
    EXPECT_EQ(GetXyTangentToCircle({1, 0}, {0, 0}, -2, first, second), 0);
}

TEST(Corners, AStraightCornerIsItsOwnTangentPoint) {
    const CDPoint corner(70000, -300);
    // Far from the origin, rounding leaves the two legs not quite opposite at many angles, so the
    // nearly straight case must work as well as the exact one. The centre is not compared.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const CDPoint leg = ToDPointFromDegree(degrees) * 100;
        CDPoint centre, first, second;
        EXPECT_GT(GetXyCornerArc(corner, corner + leg, corner - leg, -1.6, centre, first, second),
                  0);
        EXPECT_TRUE(AllNear({first, second}, {corner, corner}, 1e-4)) << degrees;
    }
}

TEST(Arcs, AreMeasuredTheShortWayRound) {
    EXPECT_NEAR(GetArcLengthByCenter({10, 0}, {0, 0}, {0, -10}), 5 * kPi, 1e-12);
    EXPECT_NEAR(GetArcLengthByCenter({10, 0}, {0, 0}, {0, 10}), 5 * kPi, 1e-12);
    // The points only give directions, as they lie 1 from the centre and the radius is 2. The
    // quarter sector has area pi and its triangle 2, which leaves pi - 2.
    EXPECT_NEAR(GetAreaCircleSegment({1, 0}, {0, 0}, {0, -1}, 2), kPi - 2, 1e-12);
    EXPECT_EQ(GetAngleAtCenter({1, 0}, {0, 0}, {-1, 0}), kPi);
    EXPECT_TRUE(Near(GetXyCircleCenterBy3Point({0, 0}, {10, 0}, {10, 10}), {5, 5}));
    EXPECT_EQ(GetXyCircleCenterBy3Point({3, 0}, {4, 0}, {6, 0}), CDPoint(3, 0));
    EXPECT_EQ(GetArcAngles(0, 90, 1), CDPoint(270, 90));
    EXPECT_EQ(GetArcAngles(90, 0, -1), CDPoint(90, 90));
}

// A point on the line counts as left of it, and three points in a row give a turn of -1 rather
// than 0. A positive offset moves a line heading up y to its right, changing both points in place.
TEST(Lines, HaveALeftAndARightSide) {
    EXPECT_TRUE(IsLeftOfLine({5, 0}, {0, 0}, {10, 0}));
    EXPECT_FALSE(IsLeftOfLine({5, 1}, {10, 0}, {0, 0}));
    EXPECT_EQ(GetTurnSign({0, 0}, {1, 0}, {2, 0}), -1);

    CDPoint from(0, 0), to(0, 10);
    OffsetLinePair(from, to, 3);
    EXPECT_TRUE(AllNear({from, to}, {{3, 0}, {3, 10}}));
    EXPECT_TRUE(Near(RotateXyByAngle({1, 1}, {3, 1}, kPi / 2), {1, 3}));
}

}  // namespace
}  // namespace underspan::test
