/*
 * Pins down the spatial helpers for lines, segments, planes and derived points with small figures
 * worked by hand. Several tests walk a table whose rows give both the expected answers and the
 * expected output point. Two tests draw random poses from a fixed seed, so a failure repeats, and
 * compare the result with a known layout or with brute-force sampling. What a failing call does to
 * its output differs between the helpers and is part of what is checked.
 */
#include "support/space.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

// Outputs start from this value, so a call that fails without writing can be told from one that
// writes a zero vector.
const CVector kUntouched(-7, -7, -7);

TEST(LinesInSpace, NearestPointsAreTheEndsOfTheCommonPerpendicular) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 200; ++trial) {
        const Pose pose(random);
        // Every other time, the given points are the nearest ones already.
        const double back = trial % 2 * 300;
        // In the pose's own axes the first line is the x axis and the second runs at height 40
        // along x + y = 0. With back at 300 the second starts at (300, -300, 40) and reaches (0,
        // 0, 40) after 60 steps of (-5, 5, 0), so the answer does not depend on back.
        CVector first, second;
        ASSERT_TRUE(GetXyzNearestLineAndLine(pose({back, 0, 0}), pose.Turned({2, 0, 0}),
                                             pose({back, -back, 40}), pose.Turned({-5, 5, 0}),
                                             first, second));
        ASSERT_TRUE(NearInSpace(first, pose({0, 0, 0})));
        ASSERT_TRUE(NearInSpace(second, pose({0, 0, 40})));
    }
    CVector both = kUntouched;
    EXPECT_FALSE(GetXyzNearestLineAndLine({}, {1, 0, 0}, {0, 1, 0}, {-3, 0, 0}, both, both));
    EXPECT_FALSE(GetXyzNearestLineAndLine({}, {1, 0, 0}, {0, 1, 0}, {}, both, both));
    EXPECT_EQ(both, kUntouched);
    // One variable takes both outputs. The nearest points are (3, 0, 0) and (3, 0, 2), and the
    // second must be the one that remains.
    EXPECT_TRUE(GetXyzNearestLineAndLine({}, {1, 0, 0}, {3, 1, 2}, {0, 1, 0}, both, both));
    EXPECT_EQ(both, CVector(3, 0, 2));
}

// The first segment stays on the x axis from -1 to 1. The segment match bounds both, the line
// match lets the first run on, and the crossing test ignores the gap between them: at height 40 it
// still answers TRUE. It also accepts a second segment that starts 1e-5 past the first, which both
// matches refuse at zero tolerance.
TEST(LinesInSpace, MeetingTestsDifferInWhatTheyBound) {
    const struct {
        const char* what;
        CVector start, end;
        double tolerance;
        BOOL segments, line, crossing;
        CVector onSecond;
    } cases[] = {
        {"through", {0, -1, 0}, {0, 1, 0}, 0, TRUE, TRUE, TRUE, {0, 0, 0}},
        {"end to end", {1, 0, 0}, {1, 1, 0}, 0, TRUE, TRUE, TRUE, {1, 0, 0}},
        {"above, just in reach", {0, -1, 1}, {0, 1, 1}, 1, TRUE, TRUE, TRUE, {0, 0, 1}},
        {"above, out of reach", {0, -1, 1}, {0, 1, 1}, 0.5, FALSE, FALSE, TRUE, {0, 0, 1}},
        {"far above", {0, -1, 40}, {0, 1, 40}, 1, FALSE, FALSE, TRUE, {0, 0, 40}},
        {"far above, beyond the first",
         {2, -1, 40},
         {2, 1, 40},
         1,
         FALSE,
         FALSE,
         FALSE,
         {2, 0, 40}},
        {"beyond the first", {2, -1, 0}, {2, 1, 0}, 0, FALSE, TRUE, FALSE, {2, 0, 0}},
        {"a hair short", {0, 1e-5, 0}, {0, 1, 0}, 0, FALSE, FALSE, TRUE, {0, 0, 0}},
        {"well short", {0, 1, 0}, {0, 2, 0}, 0, FALSE, FALSE, FALSE, {0, 0, 0}},
        {"parallel", {0, 0, 0}, {3, 0, 0}, 1, FALSE, FALSE, FALSE, kUntouched},
        {"no length", {0, 0, 0}, {0, 0, 0}, 1, FALSE, FALSE, FALSE, kUntouched},
    };
    const CVector left(-1, 0, 0), right(1, 0, 0);
    for (const auto& [what, start, end, tolerance, segments, line, crossing, onSecond] : cases) {
        SCOPED_TRACE(what);
        CVector found[] = {kUntouched, kUntouched, kUntouched};
        EXPECT_EQ(GetXyzMatchSegAndSeg(left, right, start, end, found[0], tolerance), segments);
        EXPECT_EQ(GetXyzMatchLineAndSeg(left, right, start, end, found[1], tolerance), line);
        EXPECT_EQ(GetXyzCrossSegAndSeg(left, right, start, end, found[2]), crossing);
        EXPECT_TRUE(NearInSpace(found[0], segments ? onSecond : kUntouched));
        EXPECT_TRUE(NearInSpace(found[1], line ? onSecond : kUntouched));
        // Unlike the two matches, the crossing test writes its point on FALSE as well; just the
        // rows without a direction of their own, parallel or of no length, leave it untouched.
        EXPECT_TRUE(NearInSpace(found[2], onSecond));
    }
    CVector found;
    EXPECT_FALSE(GetXyzMatchSegAndSeg(left, right, {0, -1, kNaN}, {0, 1, 0}, found, 1));
    EXPECT_FALSE(GetXyzCrossSegAndSeg(left, right, {0, -1, kInfinity}, {0, 1, 0}, found));
}

TEST(LinesInSpace, FeetAndDistancesOfAPoint) {
    EXPECT_EQ(GetXyzVerticalOnLine({1, 2, 3}, {5, 0, 0}, {1, 0, 0}), CVector(1, 0, 0));
    EXPECT_EQ(GetDistXyzAndLine({1, 3, 4}, {5, 0, 0}, {1, 0, 0}), 5);
    EXPECT_EQ(GetDistXyzAndSeg({0, 3, 4}, {-1, 0, 0}, {1, 0, 0}), 5);
    // Past the end the distance is to the end point: from (4, 0, 4) to (1, 0, 0) it is sqrt(9 +
    // 16) = 5.
    EXPECT_EQ(GetDistXyzAndSeg({4, 0, 4}, {-1, 0, 0}, {1, 0, 0}), 5);
    EXPECT_EQ(GetDistXyzAndSeg({3, 4, 0}, {}, {}), 5);

    CVector foot = kUntouched;
    EXPECT_FALSE(GetXyzFootOnLine({1, 1, 0}, {}, {}, {1, 0, 0}, foot));
    EXPECT_EQ(foot, kUntouched);
    // The line runs through (1, 0, 2) along x. The step from there to the foot, (2, 0, 0), goes
    // along the last vector, hence TRUE. In the next two calls that dot product is 0, so they
    // answer FALSE yet still write the foot.
    EXPECT_TRUE(GetXyzFootOnLine({3, 1, 0}, {1, 0, 0}, {1, 0, 2}, {1, 0, 0}, foot));
    EXPECT_EQ(foot, CVector(3, 0, 2));
    EXPECT_FALSE(GetXyzFootOnLine({1, 1, 0}, {1, 0, 0}, {}, {0, 1, 0}, foot));
    EXPECT_EQ(foot, CVector(1, 0, 0));
    EXPECT_FALSE(GetXyzFootOnLine({0, 5, 0}, {1, 0, 0}, {}, {1, 0, 0}, foot));
    EXPECT_EQ(foot, CVector());
}

TEST(LinesInSpace, DistanceOfSegmentsIsSymmetricAndMatchesSampling) {
    // Both segments run along (0, 5, -2) and overlap, so the distance is that of their lines:
    // |4700 * 2 - 2000 * 5| / sqrt(29).
    EXPECT_NEAR(GetDistSegAndSeg({}, {0, 5000, -2000}, {0, -4700, 2000}, {0, 10300, -4000}),
                300 * 2 / std::sqrt(29.0), 1e-9);

    // A grid this small often gives parallel, collinear, touching and point-like segments.
    std::mt19937 random(2);
    constexpr int kSamples = 1000;
    for (int trial = 0; trial < 2000; ++trial) {
        const Pose pose(random);
        const auto next = [&] { return pose(GridPoint(random, 1) * 1000); };
        const CVector start1 = next(), end1 = next(), start2 = next(), end2 = next();
        double sampled = kInfinity;
        for (int i = 0; i <= kSamples; ++i) {
            const CVector sample = start1 + (end1 - start1) * i / kSamples;
            sampled = std::min(sampled, GetDistXyzAndSeg(sample, start2, end2));
        }
        const double distance = GetDistSegAndSeg(start1, end1, start2, end2);
        // Samples lie on the first segment, so the true distance cannot exceed the sampled
        // minimum. The nearest point is within one step of a sample, which bounds the error the
        // other way; 1e-7 is left for rounding.
        ASSERT_LE(distance, sampled + 1e-7);
        ASSERT_GE(distance, sampled - (end1 - start1).GetLength() / kSamples - 1e-7);
        ASSERT_NEAR(GetDistSegAndSeg(end2, start2, start1, end1), distance, 1e-7);
    }
}

TEST(Planes, MeetLinesAndSegments) {
    const struct {
        const char* what;
        CVector start, end;
        BOOL line, segment;
        CVector meeting;
    } cases[] = {
        {"through", {1, 1, 0}, {3, 1, 10}, TRUE, TRUE, {2, 1, 5}},
        {"short", {1, 1, 0}, {1, 1, 4}, TRUE, FALSE, {1, 1, 5}},
        {"leading away", {1, 1, 6}, {1, 2, 7}, TRUE, FALSE, {1, 0, 5}},
        {"ending on it", {1, 1, 0}, {1, 1, 5}, TRUE, TRUE, {1, 1, 5}},
        {"a point on it", {1, 1, 5}, {1, 1, 5}, TRUE, TRUE, {1, 1, 5}},
        {"parallel", {1, 1, 0}, {2, 1, 0}, FALSE, FALSE, kUntouched},
    };
    const CVector onPlane(0, 0, 5), up(0, 0, 1);
    for (const auto& [what, start, end, line, segment, meeting] : cases) {
        SCOPED_TRACE(what);
        CVector found[] = {kUntouched, kUntouched};
        EXPECT_EQ(GetXyzMatchLineAndPlane(onPlane, up, start, end - start, found[0]), line);
        EXPECT_EQ(GetXyzMatchSegAndPlane(onPlane, up, start, end, found[1], 0), segment);
        EXPECT_TRUE(NearInSpace(found[0], meeting));
        // The segment call also writes where the endless line meets the plane, so the short row
        // yields (1, 1, 5) together with FALSE.
        EXPECT_TRUE(NearInSpace(found[1], meeting));
        EXPECT_FALSE(GetXyzMatchLineAndPlane(onPlane, {}, start, end - start, found[0]));
    }
}

TEST(Planes, ThreeMeetInAPointOrALine) {
    const CVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    CVector found;
    EXPECT_TRUE(GetXyzMatch3Plane(x, x * 2, y * 2, y, z * 6, (x + y + z).Unit(), found));
    EXPECT_TRUE(NearInSpace(found, {1, 2, 3}));
    // The planes x = 0, y = 0 and x = y share the z axis. The point reported on it has height 7,
    // that of the first plane's point; the two failing calls below must not replace it.
    EXPECT_TRUE(GetXyzMatch3Plane({0, 5, 7}, x, {3, 0, 1}, y, {}, (x - y).Unit(), found));
    EXPECT_FALSE(GetXyzMatch3Plane({0, 5, 9}, x, {3, 0, 1}, y, x, x, found));
    EXPECT_FALSE(GetXyzMatch3Plane({}, x, x, x, {}, z, found));
    EXPECT_TRUE(NearInSpace(found, {0, 0, 7}));
}

// Both neighbours are given relative to the corner. At the crest the legs' normals are (-0.6, 0,
// 0.8) and (0.6, 0, 0.8), so staying 2 away from both takes a rise of 2 / 0.8 = 2.5.
TEST(Constructions, OffsetCornerIsMitredAboveThePath) {
    const struct {
        const char* what;
        CVector previous, next, offset;
    } cases[] = {
        {"level turn", {-10, 0, 0}, {0, 10, 0}, {0, 0, 2}},
        {"straight ramp", {-4, 0, -3}, {8, 0, 6}, {-1.2, 0, 1.6}},
        {"crest", {-4, 0, -3}, {4, 0, -3}, {0, 0, 2.5}},
        {"vertical leg", {0, 0, -10}, {10, 0, 0}, {-1, 0, 1}},
        {"leg of no length", {}, {10, 0, 0}, {0, 0, 1}},
        {"turning back", {0, 5000, -2000}, {0, 15000, -6000}, {}},
        {"one point", {}, {}, {}},
    };
    const CVector corner(100, 200, 300);
    for (const auto& [what, previous, next, offset] : cases) {
        EXPECT_TRUE(NearInSpace(GetXyzOffsetCorner(corner, corner + previous, corner + next, 2),
                                corner + offset))
            << what;
    }
}

TEST(Constructions, ArcCentreFromHeight) {
    // With half the chord at 5, the centre lies (25 - h * h) / (2 * h) along the given vector,
    // whose length does not matter: h = 1 gives 12, h = 10 gives -3.75.
    for (const auto& [height, toCentre] : {std::pair{5, 0.0}, {1, 12}, {10, -3.75}, {-1, -12}}) {
        EXPECT_EQ(GetXyzArcCenterByHeight({0, 1, 0}, {10, 1, 0}, {0, 0, 3}, height),
                  CVector(5, 1, toCentre));
    }
}

TEST(Constructions, DirectionsAndOffsetsFollowBothGradients) {
    // The rise is 3 * 2 + 4 * 1.5 = 12, and (3, 4, 12) has length 13. The gradient form takes each
    // slope as a run and a rise, so {3, -4} means -4 / 3.
    EXPECT_TRUE(NearInSpace(GetXyzDirBySlope({3, 4}, 2, 1.5), CVector(3, 4, 12) / 13));
    EXPECT_TRUE(
        NearInSpace(GetXyzDirByGradient({3, 4}, {3, -4}, {1, -2}), CVector(3, 4, -12) / 13));
    EXPECT_EQ(GetXyzDirBySlope({}, 2, 1.5), CVector());

    const CVector point(1, 2, 3);
    const auto shift = [&](CDPoint skew, double distance) {
        return GetXyzOffsetOnSlope(point, {10, 1}, {20, 1}, skew, skew, distance) - point;
    };
    for (const CDPoint skew : {CDPoint(0.6, 0.8), {-0.6, 0.8}, {-0.6, -0.8}, {0.6, -0.8}}) {
        EXPECT_TRUE(NearInSpace(shift(skew, 8), CVector(skew * 10, 8 / 10.0 - 6 / 20.0)));
    }
    // This close to a right angle the second gradient is dropped: 2 / 10 remains, where its share
    // of about 0.0007 would fail the tolerance.
    EXPECT_NEAR(shift(ToDPointFromDegree(89.6), 2).z, 0.2, 1e-12);
    EXPECT_TRUE(NearInSpace(shift({1, 0}, 2), {0, 0, 0.2}));
    // No distance means no shift, even when the skew is not a number.
    EXPECT_EQ(shift({kNaN, kNaN}, 0), CVector());
}

}  // namespace
}  // namespace underspan::test
