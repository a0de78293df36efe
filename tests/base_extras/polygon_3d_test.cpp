/*
 * Checks polygons and strips in space: normals, areas, centroids, inside tests, crossings and
 * distances. A polygon lists its corners around the boundary, while a strip zigzags between two
 * sides, and some calls take a BOOL that tells which one they get. Figures with known measures are
 * placed by random poses and started at different corners, since neither may change the results.
 * Distances between surfaces are compared with a dense sampling and checked in both orders.
 */
#include "support/space.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

// A zero normal asks the inside, crossing and distance calls to use the polygon's own.
const CVector kOwnNormal;
// Marks an output that was not written. No case here expects this point as a real result.
const CVector kUntouched(-7, -7, -7);

CVectorArray UnitSquare() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

CVectorArray Scaled(CVectorArray points, double factor) {
    for (CVector& point : points) point *= factor;
    return points;
}

/// An L of three 2 m squares. Its reflex corner lies between two straight ones.
CVectorArray Ell() {
    return Scaled({{0, 0}, {1, 0}, {4, 0}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {0, 4}}, 1000);
}

CVectorArray StartingAt(CVectorArray polygon, int start) {
    // The remainder lets a trial number serve as the start, however large it is.
    std::rotate(polygon.begin(), polygon.begin() + start % polygon.GetSize(), polygon.end());
    return polygon;
}

TEST(PolygonInSpace, MeasuresFollowItAnywhereFromAnyStart) {
    // The points at 1 and 3 lie on a straight edge, and the box must still count as convex.
    const CVectorArray box = Scaled({{0, 0}, {1, 0}, {3, 0}, {4, 0}, {4, 2}, {0, 2}}, 1000);
    const CVectorArray strip = Scaled({{0, 0}, {0, 2}, {1, 0}, {3, 2}, {4, 0}, {4, 2}}, 1000);
    std::mt19937 random(5);
    for (int trial = 0; trial < 500; ++trial) {
        SCOPED_TRACE(trial);
        const Pose pose(random);
        // The start walks over straight and reflex corners too. The turn at a single corner can be
        // zero or reversed there, yet the normal must come out the same.
        const CVectorArray ell = pose.All(StartingAt(Ell(), trial));
        const std::vector<CVector> corners(ell.begin(), ell.end());
        CVector centroid;
        ASSERT_TRUE(NearInSpace(ell.GetNormal(0), pose.Turned({0, 0, 1})));
        ASSERT_NEAR(ell.GetArea(TRUE), 12e6, 1e-5);
        ASSERT_NEAR(GetXyzPolygonArea(ell.GetSize(), corners.data()), 12e6, 1e-5);
        ASSERT_NEAR(ell.GetAreaAndCenter(centroid, TRUE), 12e6, 1e-5);
        // The L is three equal squares with centres (1, 1), (3, 1) and (1, 3) in metres, so the
        // centroid is (5, 5) / 3. The plain mean of the nine corners, checked next, is a different
        // point.
        ASSERT_TRUE(NearInSpace(centroid, pose(CVector(5000, 5000) / 3), 1e-8));
        ASSERT_TRUE(NearInSpace(ell.GetXyzMean(), pose({2000, 17000 / 9.0}), 1e-8));
        ASSERT_FALSE(ell.IsConvex());
        ASSERT_TRUE(pose.All(StartingAt(box, trial)).IsConvex());
        // The last argument is FALSE for a strip. Its triangles fill a rectangle of 4 m by 2 m.
        ASSERT_NEAR(pose.All(strip).GetAreaAndCenter(centroid, FALSE), 8e6, 1e-5);
        ASSERT_TRUE(NearInSpace(centroid, pose({2000, 1000}), 1e-8));
    }
}

TEST(PolygonInSpace, InsideTestsAndDistancesFollowItToo) {
    const struct {
        const char* what;
        CDPoint place;
        double outsideBy;
        bool isInterior;
    } cases[] = {
        {"inside", {500, 700}, 0, true},
        {"inside, in line with an edge", {1000, 2000}, 0, true},
        {"on an edge", {4000, 500}, 0, false},
        {"on a convex corner", {4000, 0}, 0, false},
        {"on the reflex corner", {2000, 2000}, 0, false},
        {"in the notch", {2400, 3500}, 400, false},
        {"off a corner", {-300, -400}, 500, false},
    };
    // The same L as a strip, split along the diagonal from (0, 0) to (2, 2), so both forms must
    // give equal distances.
    const CVectorArray ellStrip = Scaled({{4, 0}, {4, 2}, {0, 0}, {2, 2}, {0, 4}, {2, 4}}, 1000);
    std::mt19937 random(6);
    for (int trial = 0; trial < 300; ++trial) {
        const Pose pose(random);
        const CVectorArray ell = pose.All(StartingAt(Ell(), trial));
        for (const auto& [what, place, outsideBy, isInterior] : cases) {
            SCOPED_TRACE(what);
            // One point lies 300 above the plane and the other 100 below, so the segment between
            // them passes through the plane at the tested place.
            const CVector above = pose(CVector(place, 300)), below = pose(CVector(place, -100));
            const bool isCovered = outsideBy == 0;
            CVector foot;
            // FALSE counts the boundary as inside and TRUE asks for the interior alone, so only
            // the edge and corner rows differ.
            ASSERT_EQ(ell.IsXyzInPolygon(above, foot, kOwnNormal, FALSE, 1e-4), isCovered);
            ASSERT_EQ(ell.IsXyzInPolygon(above, foot, kOwnNormal, TRUE, 1e-4), isInterior);
            ASSERT_TRUE(NearInSpace(foot, pose(place), 1e-8));
            ASSERT_EQ(ell.IsMatchSegAndPolygon(above, below, kOwnNormal, FALSE, 1e-4), isCovered);
            ASSERT_NEAR(ell.GetDistSegAndPolygon(above, below, kOwnNormal), outsideBy, 1e-8);
            // The distance in the plane and the height are the legs of a right triangle: in the
            // notch, 400 and 300 give 500.
            const double distance = std::hypot(outsideBy, 300);
            ASSERT_NEAR(ell.GetDistXyzAndPolygon(above, kOwnNormal), distance, 1e-8);
            ASSERT_NEAR(pose.All(ellStrip).GetDistXyzAndStrip(above), distance, 1e-8);
        }
        // In the plane but for rounding, and aimed at the polygon.
        ASSERT_NEAR(ell.GetDistSegAndPolygon(pose({4100, 900}), pose({6000, 900}), kOwnNormal), 100,
                    1e-8);
    }
}

TEST(PolygonInSpace, SignsOfNormalAndArea) {
    // The normal has unit length, although the two sides are 2 long. FALSE turns it round.
    EXPECT_EQ(GetXyzNormal({}, {2, 0, 0}, {0, 2, 0}, TRUE), CVector(0, 0, 1));
    EXPECT_EQ(GetXyzNormal({}, {2, 0, 0}, {0, 2, 0}, FALSE), CVector(0, 0, -1));

    CVectorArray level = UnitSquare();
    level.Reverse();
    EXPECT_EQ(level.GetNormal(2), CVector(0, 0, -1));
    // FALSE keeps the sign, which is negative for a level polygon that runs clockwise from above.
    EXPECT_EQ(level.GetArea(FALSE), -1);
    // Four corners end at index 3.
    EXPECT_THROW(level.GetNormal(4), CInvalidArgException);

    // The square of 16 loses a notch of 4 · 3 / 2 = 6. The normal of an upright polygon has no
    // vertical part to take a sign from, and here the sign changes with the starting corner.
    const CVectorArray wall{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {2, 0, 1}, {0, 0, 4}};
    EXPECT_EQ(wall.GetArea(FALSE), 10);
    EXPECT_EQ(StartingAt(wall, 2).GetArea(FALSE), -10);
}

TEST(PolygonInSpace, RepeatedCornersKeepTheirTurns) {
    // A repeated corner has an edge of no length beside it, which gives no turn. The neighbours
    // that really differ must be used, here already at corner 0.
    const CVectorArray dart{{0, 0}, {0, 0}, {2, 1}, {4, 0}, {4, 0}, {2, 4}, {2, 4}};
    EXPECT_EQ(dart.GetNormal(0), CVector(0, 0, 1));
    // The reflex corner is the doubled one. Taken singly, neither copy shows a turn, and the
    // polygon would pass as convex.
    EXPECT_FALSE((CVectorArray{{0, 0}, {2, 1}, {2, 1}, {4, 0}, {2, 4}}).IsConvex());
}

TEST(PolygonInSpace, CollinearPointsGoInOnePass) {
    CVectorArray polygon{{1, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    // Drops (1, 0), which lies between its neighbours, and one of the two equal points. The ring
    // is closed, so the last point counts as the neighbour of the first.
    polygon.RemoveCollinearPoint();
    EXPECT_EQ(polygon, (CVectorArray{{2, 0}, {2, 1}, {0, 1}, {0, 0}}));
    CVectorArray line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    line.RemoveCollinearPoint();
    // Points that all lie in one line are thinned from the front until two are left.
    EXPECT_EQ(line, (CVectorArray{{2, 2, 2}, {3, 3, 3}}));
}

TEST(PolygonInSpace, SegmentsAndLinesAgainstIt) {
    // The first call is strict and the second tolerant. A crossing beside the polygon is still
    // written, though the result is FALSE; where no crossing is found the output stays untouched.
    // The first row falls 4 in height and meets the plane after a quarter of its way, at (0.5,
    // 0.25). With isSegment FALSE the line is extended past its ends. Near an edge the tolerant
    // call moves the point onto it, from 1.1 to 1.
    const struct {
        const char* what;
        CVector start, end;
        BOOL isSegment;
        double tolerance;
        BOOL strict;
        CVector strictPoint;
        BOOL tolerant;
        CVector tolerantPoint;
    } cases[] = {
        {"through", {0, 0, 1}, {2, 1, -3}, TRUE, 1e-4, TRUE, {0.5, 0.25}, TRUE, {0.5, 0.25}},
        {"beside", {2, 0, 1}, {2, 0, -1}, TRUE, 1e-4, FALSE, {2, 0}, FALSE, {2, 0}},
        {"ending on it", {0, 0, 1}, {0.5, 0.5}, TRUE, 1e-4, FALSE, kUntouched, TRUE, {0.5, 0.5}},
        {"short", {0.5, 0.5, 2}, {0.5, 0.5, 1}, TRUE, 1, FALSE, kUntouched, FALSE, kUntouched},
        {"its line", {0.5, 0.5, 2}, {0.5, 0.5, 1}, FALSE, 1e-4, TRUE, {0.5, 0.5}, TRUE, {0.5, 0.5}},
        {"by an edge", {1.1, 0.5, 2}, {1.1, 0.5, 1}, FALSE, 0.2, TRUE, {1.1, 0.5}, TRUE, {1, 0.5}},
        {"parallel", {0, 0, 1}, {1, 1, 1}, FALSE, 1e-4, FALSE, kUntouched, FALSE, kUntouched},
        {"grazing", {-1, 0.5, 0.05}, {2, 0.5, 0}, TRUE, 1, FALSE, kUntouched, FALSE, kUntouched},
    };
    const CVectorArray square = UnitSquare();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Each call has its own output, so a write by one cannot hide a missing write by the
        // other.
        CVector found[] = {kUntouched, kUntouched};
        EXPECT_EQ(square.GetXyzMatchSegAndPolygon(found[0], row.start, row.end, row.isSegment,
                                                  kOwnNormal, FALSE, row.tolerance),
                  row.strict);
        EXPECT_EQ(square.GetXyzMatchSegAndPolygonEx(found[1], row.start, row.end, row.isSegment,
                                                    kOwnNormal, FALSE, row.tolerance),
                  row.tolerant);
        EXPECT_TRUE(NearInSpace(found[0], row.strictPoint));
        EXPECT_TRUE(NearInSpace(found[1], row.tolerantPoint));
    }
    CVector foot;
    // The foot lies inside the square, but the given normal is opposite to the way it runs.
    EXPECT_FALSE(square.IsXyzInPolygon({0.5, 0.5, 7}, foot, {0, 0, -1}, FALSE, 1e-4));
    EXPECT_FALSE(square.IsXyzInPolygon({0.5, kNaN, kInfinity}, foot, kOwnNormal, FALSE, 1e-4));
}

TEST(PolygonInSpace, DegenerateOnesHaveNoInterior) {
    const CVectorArray line{{0, 0}, {5, 0}, {10, 0}};
    CVector point = kUntouched;
    for (const CVectorArray& few : {CVectorArray(), CVectorArray{{1, 0}, {-1, 0}}}) {
        EXPECT_EQ(few.GetNormal(0), CVector());
        EXPECT_EQ(few.GetXyzMean(), CVector());
        EXPECT_EQ(few.GetArea(TRUE), 0);
        EXPECT_EQ(few.GetAreaAndCenter(point, TRUE), 0);
        EXPECT_FALSE(few.IsConvex());
        EXPECT_FALSE(few.IsXyzInPolygon({}, point, kOwnNormal, FALSE, 1));
        EXPECT_FALSE(few.GetXyzMatchSegAndPolygon(point, {}, {0, 0, 1}, FALSE, {}, FALSE, 1));
        EXPECT_FALSE(few.GetXyzMatchSegAndPolygonEx(point, {}, {0, 0, 1}, FALSE, {}, FALSE, 1));
        // A distance of 0 does not mean contact here: (9, 9) is far from both points. Other calls
        // return -1 when there is nothing to measure, so the two results must not be mixed up.
        EXPECT_EQ(few.GetDistXyzAndPolygon({9, 9}, kOwnNormal), 0);
        EXPECT_EQ(few.GetDistXyzAndStrip({9, 9}), 0);
        EXPECT_EQ(few.GetDistPolygonAndEdges(line, TRUE), 0);
        EXPECT_EQ(few.GetDistStripAndEdges(line, TRUE), -1);
        EXPECT_EQ(line.GetDistArea(few, TRUE, TRUE), 0);
    }
    EXPECT_EQ(line.GetAreaAndCenter(point, FALSE), 0);
    // The same variable went into the calls of the loop, so this shows that they did not write it
    // either.
    EXPECT_EQ(point, kUntouched);
    EXPECT_EQ(line.GetDistPolygonAndEdges({}, TRUE), -1);
    // A polygon without area covers only the points on its own line.
    EXPECT_FALSE(line.IsXyzInPolygon({5, 1}, point, kOwnNormal, FALSE, 1e-4));
    EXPECT_TRUE(line.IsXyzInPolygon({7, 0}, point, kOwnNormal, FALSE, 1e-4));
}

TEST(Strip, BoundaryRunsUpOneSideAndDownTheOther) {
    CVectorArray strip;
    strip.SetSize(6);
    // Odd indices lead up one side and even ones back down the other. TRUE steps along this loop
    // and FALSE steps against it.
    const long loop[] = {0, 1, 3, 5, 4, 2, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(strip.GetIdxNextOfStrip(loop[i], TRUE), loop[i + 1]);
        EXPECT_EQ(strip.GetIdxNextOfStrip(loop[i + 1], FALSE), loop[i]);
    }
    // Strip points come in pairs, so an odd count is refused.
    strip.SetSize(5);
    EXPECT_THROW(UnitSquare().Move({0, 0, 1}).GetDistArea(strip, TRUE, FALSE),
                 CInvalidArgException);
}

TEST(Strip, DistanceIsSquareToTheSlopeAtAnyHeight) {
    const CVectorArray ramp{{0, 0, 0}, {0, 10, 0}, {20, 0, 20}, {20, 10, 20}};
    // The ramp rises at 45°, so a point 10 below it is 10 / √2 = √50 away, measured square to the
    // slope.
    EXPECT_NEAR(ramp.GetDistXyzAndStrip({10, 5, 0}), std::sqrt(50.0), 1e-12);
}

TEST(SurfaceDistance, IsSymmetricAndMatchesSampling) {
    // Both cover the rectangle 4 m by 2 m; the strip starts with a triangle of no area.
    const CVectorArray polygon = Scaled({{0, 0}, {1, 0}, {4, 0}, {4, 2}, {0, 2}}, 1000);
    const CVectorArray strip = Scaled({{0, 1}, {0, 2}, {0, 0}, {3, 2}, {4, 0}, {4, 2}}, 1000);
    // The first surface lies on the axes in its own frame, so clamping x and y gives its nearest
    // point exactly. Only the second surface has to be sampled.
    const auto distanceToRectangle = [](const CVector& point) {
        const CVector nearest(std::clamp(point.x, 0.0, 4000.0), std::clamp(point.y, 0.0, 2000.0));
        return (point - nearest).GetLength();
    };
    constexpr int kStep = 25;
    const CDPoint turns[] = {{1, 0}, {0, 1}, {0.6, 0.8}};
    std::mt19937 random(7);
    for (int trial = 0; trial < 240; ++trial) {
        SCOPED_TRACE(trial);
        // Grid offsets and square turns make coplanar surfaces and parallel edges common.
        const CVector axis = GridPoint(random, 1).Unit();
        const CVector cell = GridPoint(random, 2);
        const CVector offset(cell.x * 2500, cell.y * 1500, cell.z * 500);
        const CDPoint turn = turns[trial % 3];
        double sampled = kInfinity;
        for (double x = 0; x <= 4000; x += kStep) {
            for (double y = 0; y <= 2000; y += kStep) {
                const CVector sample = CVector(x, y).RotateByAxis({}, axis, turn) + offset;
                sampled = std::min(sampled, distanceToRectangle(sample));
            }
        }
        const Pose pose(random);
        // Four trials run through the four pairings of polygon and strip. Together with the three
        // turns the pattern repeats after twelve.
        const BOOL firstIsPolygon = trial % 2, secondIsPolygon = trial / 2 % 2;
        const CVectorArray first = pose.All(firstIsPolygon ? polygon : strip);
        CVectorArray second = secondIsPolygon ? polygon : strip;
        // The same turn and offset as for the samples. The pose then moves both surfaces alike and
        // so leaves their distance as it was.
        second = pose.All(second.RotateByAxis({}, axis, turn).Move(offset));

        const double distance = first.GetDistArea(second, firstIsPolygon, secondIsPolygon);
        // A sample is a point of the second surface, so the true distance cannot be greater than
        // the sampled one. It cannot be much smaller either: the nearest sample is at most half
        // the diagonal of a 25 mm cell away, about 17.7.
        ASSERT_LE(distance, sampled + 1e-7);
        ASSERT_GE(distance, sampled - kStep);
        // Swapping the surfaces must give the very same double, not just a close one.
        ASSERT_EQ(second.GetDistArea(first, secondIsPolygon, firstIsPolygon), distance);
    }

    // The screen cuts through the square, so the surfaces are 0 apart, while the screen's edges
    // stay 1 away from it. Measuring edges alone would miss such a crossing.
    const CVectorArray screen{{0.5, -1, -1}, {0.5, 2, -1}, {0.5, 2, 1}, {0.5, -1, 1}};
    EXPECT_EQ(UnitSquare().GetDistPolygonAndEdges(screen, TRUE), 1);
    EXPECT_EQ(UnitSquare().GetDistArea(screen, TRUE, TRUE), 0);
}

}  // namespace
}  // namespace underspan::test
