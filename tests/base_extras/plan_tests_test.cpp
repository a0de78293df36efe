/*
 * Checks the plan geometry helpers: sides of a line, moved corners, points in polygons,
 * rectangles, and crossings of segments, arcs, rays and polylines. Tables of named cases fix the
 * answers at edges, ends and degenerate shapes, where a changed comparison would show first.
 * Corner offsets and the two point-in-polygon checks also run on seeded random input, the latter
 * against an independent winding number built from angles. Several helpers write outputs even when
 * they reject a hit, so the tests look at the count or flag and at the points.
 */
#include <cmath>
#include <random>

#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

// The sine of 60 degrees: a circle of radius 10 round the origin crosses y = 5 at x = 10 times
// this.
const double kRoot3By2 = std::sqrt(3.0) / 2;

TEST(SideTests, TurnsAndSides) {
    EXPECT_EQ(GetTurnSignByNormal({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}), 1);
    EXPECT_EQ(GetTurnSignByNormal({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, -1}), -1);
    // Points in one line give -1, not 0, so a caller cannot tell them from a turn the other way.
    EXPECT_EQ(GetTurnSignByNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 1}), -1);
    EXPECT_EQ(GetTurnSignByNormal({0, 0, 5}, {0, 1, 5}, {0, 1, 6}, {1, 0, 0}), 1);

    // Points on the dividing line have a fixed side: (-3, 0) lies on the line itself and counts as
    // right, and (0, 7), level with the origin, counts as in front.
    const struct {
        CDPoint point;
        bool isRight, isFront;
    } cases[] = {{{5, -1}, true, true}, {{5, 1}, false, true},   {{-3, 0}, true, false},
                 {{2, 7}, false, true}, {{-2, 7}, false, false}, {{0, 7}, false, true}};
    for (const auto& [point, isRight, isFront] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(IsRightOfLineByDir({0, 0}, {1, 0}, point), isRight);
        EXPECT_EQ(IsFrontOfPointByDir({0, 0}, {1, 0}, point), isFront);
        // Without a direction both tests answer true for every point in the table.
        EXPECT_TRUE(IsRightOfLineByDir({0, 0}, {0, 0}, point));
        EXPECT_TRUE(IsFrontOfPointByDir({0, 0}, {0, 0}, point));
    }
}

TEST(SideTests, PointsOnSegments) {
    const struct {
        CDPoint point;
        // The slack lies between 1e-5 and 1e-4 sideways, and the ends have some too: 10.000005
        // still counts as on the segment.
        bool isOn;
    } cases[] = {{{5, 0}, true},   {{5, 0.00001}, true},   {{5, 0.0001}, false},
                 {{15, 0}, false}, {{10.000005, 0}, true}, {{-0.1, 0}, false}};
    for (const auto& [point, isOn] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(IsXyOnSegment({0, 0}, {10, 0}, point), isOn);
    }
}

TEST(SideTests, MirrorsAndExtensions) {
    EXPECT_TRUE(Near(GetXyMirrorByLine({0, 0}, {10, 0}, {3, 4}), {3, -4}));
    EXPECT_TRUE(Near(GetXyMirrorByLine({0, 0}, {1, 1}, {3, 0}), {0, 3}, 1e-15));
    // A line of no length mirrors through its point: 2 * (1, 1) - (2, 3) = (0, -1).
    EXPECT_TRUE(Near(GetXyMirrorByLine({1, 1}, {1, 1}, {2, 3}), {0, -1}));

    // TRUE picks the start of the segment and FALSE its end. The distance is measured outwards, so
    // a negative one lands inside: 10 - 3 = 7.
    EXPECT_EQ(GetXyExtend({0, 0}, {10, 0}, TRUE, 2), CDPoint(-2, 0));
    EXPECT_EQ(GetXyExtend({0, 0}, {10, 0}, FALSE, 2), CDPoint(12, 0));
    EXPECT_EQ(GetXyExtend({0, 0}, {10, 0}, FALSE, -3), CDPoint(7, 0));
    EXPECT_EQ(GetXyExtendOffset({0, 0}, {10, 0}, TRUE, 2, TRUE, 1), CDPoint(-2, 1));
    EXPECT_EQ(GetXyExtendOffset({0, 0}, {10, 0}, TRUE, 2, FALSE, 1), CDPoint(-2, -1));
    // This overload takes the extensions of both ends, 2 and 3, and its first flag chooses between
    // them. The second flag sets the side, TRUE being the left.
    EXPECT_EQ(GetXyExtendOffset({0, 0}, {10, 0}, 2, 3, 1, FALSE, TRUE), CDPoint(13, 1));
    EXPECT_EQ(GetXyExtendOffset({0, 0}, {10, 0}, 2, 3, 1, TRUE, FALSE), CDPoint(-2, -1));
}

// The corner is (10, 0), and each distance belongs to one leg. In the unequal case the first leg
// moves to y = 1 and the second to x = 8, which gives (8, 1). A straight run has no inner side, so
// equal distances move the corner to the right; with unequal ones the moved legs never meet and
// the corner stays.
TEST(SideTests, CornersMoveInwards) {
    const struct {
        const char* what;
        CDPoint previous, next;
        double distance1, distance2;
        CDPoint moved;
    } cases[] = {
        {"a left turn", {0, 0}, {10, 10}, 1, 1, {9, 1}},
        {"a right turn", {0, 0}, {10, -10}, 1, 1, {9, -1}},
        {"signs do not count", {0, 0}, {10, 10}, -1, 1, {9, 1}},
        {"unequal legs", {0, 0}, {10, 10}, 1, 2, {8, 1}},
        {"straight, equal", {0, 0}, {20, 0}, 1, 1, {10, -1}},
        {"straight, unequal", {0, 0}, {20, 0}, 1, 2, {10, 0}},
        {"folding back", {0, 0}, {0, 0}, 1, 1, {10, 0}},
    };
    for (const auto& [what, previous, next, distance1, distance2, moved] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(Near(GetXyOffsetCorner({10, 0}, previous, next, distance1, distance2), moved));
    }
    // Slanted straight runs, whose directions differ by rounding.
    std::mt19937 random(3);
    for (int trial = 0; trial < 1000; ++trial) {
        const CDPoint along = CDPoint(1 + random() % 997, 1 + random() % 991).Unit();
        const CDPoint corner = along * (1 + random() % 5000);
        // The corner is at most 5000 from the start, so 6000 always puts the next point beyond it
        // and the run stays straight.
        const CDPoint next = along * 6000;
        const CDPoint expected = corner + along.RotateInv90() * 7;
        ASSERT_TRUE(Near(GetXyOffsetCorner(corner, {0, 0}, next, 7, 7), expected, 1e-9)) << trial;
        // Folding back along the same slanted line, the legs are parallel: the corner stays.
        const CDPoint back = along * -0.7 * static_cast<double>(1 + random() % 5000);
        ASSERT_TRUE(Near(GetXyOffsetCorner(corner, {0, 0}, back, 7, 7), corner, 1e-9)) << trial;
    }
}

std::vector<CDPoint> Square() { return {{0, 0}, {10, 0}, {10, 10}, {0, 10}}; }
// Two of the corners are level with the centre, so a horizontal ray from an inner point on that
// level runs into a corner.
std::vector<CDPoint> Diamond() { return {{0, -10}, {10, 0}, {0, 10}, {-10, 0}}; }

// Needs at least four corners, since it reads the first four without looking at the size.
bool QuadrangleHolds(const std::vector<CDPoint>& corners, CDPoint point) {
    const CVector inSpace[] = {corners[0], corners[1], corners[2], corners[3]};
    return CheckXyByQuadrangleArea(inSpace, point.x, point.y);
}

bool PolygonHolds(const std::vector<CDPoint>& corners, CDPoint point) {
    CDPointArray polygon;
    for (const CDPoint& corner : corners) polygon.Add(corner);
    return CheckXyByPointArrayArea(point, polygon);
}

// Points on an edge or corner count as inside. From (-5, 0) in the diamond a horizontal ray leaves
// through a corner where two edges join; counting both would make the crossings even and the point
// outside.
TEST(PointInPolygon, RaysThroughCornersCountOnce) {
    const struct {
        const char* what;
        std::vector<CDPoint> corners;
        CDPoint point;
        bool isInside;
    } cases[] = {
        {"inside", Square(), {5, 5}, true},
        {"outside", Square(), {15, 5}, false},
        {"on an edge", Square(), {0, 5}, true},
        {"on an edge along the ray", Square(), {5, 10}, true},
        {"on a corner", Square(), {10, 10}, true},
        {"level with an edge, outside", Square(), {-5, 10}, false},
        {"level with a corner, inside", Diamond(), {-5, 0}, true},
        {"the centre of a diamond", Diamond(), {0, 0}, true},
        {"level with a corner, outside", Diamond(), {-15, 0}, false},
        {"beside a corner", Diamond(), {10.5, 0}, false},
    };
    for (const auto& [what, corners, point, isInside] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(QuadrangleHolds(corners, point), isInside);
        EXPECT_EQ(PolygonHolds(corners, point), isInside);
    }
    // A polygon without corners holds nothing.
    EXPECT_FALSE(CheckXyByPointArrayArea({0, 0}, CDPointArray()));
}

/// How often the polygon winds round a point that is not on it, by its angles.
long WindingNumber(const std::vector<CDPoint>& corners, CDPoint point) {
    double total = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CDPoint from = corners[i] - point;
        const CDPoint to = corners[(i + 1) % corners.size()] - point;
        // The arc tangent gives the signed angle, between -pi and pi, under which an edge is seen
        // from the point. Round a closed polygon these add up to a multiple of a full turn, and
        // rounding to a whole number removes the floating-point error.
        total += std::atan2(from.GetCrossProduct(to), from.GetDot(to));
    }
    return std::lround(total / kTwoPi);
}

bool IsOnBoundary(const std::vector<CDPoint>& corners, CDPoint point) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const CDPoint from = corners[i] - point;
        const CDPoint to = corners[(i + 1) % corners.size()] - point;
        // The point is on the edge when it is in line with both ends and they do not lie on the
        // same side of it: ends at (-2, 0) and (3, 0) from the point give cross product 0 and dot
        // product -6. Comparing with 0 exactly works because the grid coordinates are small whole
        // numbers.
        if (from.GetCrossProduct(to) == 0 && from.GetDot(to) <= 0) return true;
    }
    return false;
}

TEST(PointInPolygon, AgreesWithTheWindingNumberOnAGrid) {
    std::mt19937 random(11);
    const auto gridPoint = [&] {
        // The remainder is unsigned, so it becomes a double before 6 is taken off; otherwise small
        // values would wrap round. The grid runs from -6 to 6.
        return CDPoint(static_cast<double>(random() % 13) - 6,
                       static_cast<double>(random() % 13) - 6);
    };
    for (int trial = 0; trial < 2000; ++trial) {
        // Even trials have four corners so that both checks can run; odd ones have 3 to 9.
        std::vector<CDPoint> corners(trial % 2 == 0 ? 4 : 3 + trial % 7);
        for (CDPoint& corner : corners) corner = gridPoint();
        for (int probe = 0; probe < 20; ++probe) {
            const CDPoint point = gridPoint();
            // Random corners often give polygons that cross themselves. Their areas count as
            // inside when the winding number is odd, so an area wound twice is outside. The
            // boundary is asked first because the winding number has no meaning there. Comparing
            // with != 0 also accepts -1, the remainder for odd negative numbers.
            const bool isInside =
                IsOnBoundary(corners, point) || WindingNumber(corners, point) % 2 != 0;
            ASSERT_EQ(PolygonHolds(corners, point), isInside) << trial << " " << probe;
            if (corners.size() == 4) {
                ASSERT_EQ(QuadrangleHolds(corners, point), isInside);
            }
        }
    }
}

TEST(Rectangles, NormaliseAndCorners) {
    CDRect rect(10, 8, 2, 3);
    rect.NormalizeRect();
    EXPECT_EQ(rect, CDRect(2, 3, 10, 8));
    // Normalising a rectangle already in order must change nothing.
    rect.NormalizeRect();
    EXPECT_EQ(rect, CDRect(2, 3, 10, 8));
    EXPECT_EQ(rect.GetTopLeft(), CDPoint(2, 3));
    EXPECT_EQ(rect.GetBottomRight(), CDPoint(10, 8));
}

// In these rows the flag makes no difference: rectangles that share just an edge meet with FALSE
// too. In the plus shapes neither rectangle holds a corner of the other, so comparing corners
// alone would miss them.
TEST(Rectangles, MeetOtherRectangles) {
    const struct {
        const char* what;
        CDRect a, b;
        bool meet, meetWithEdges;
    } cases[] = {
        {"overlapping corners", {0, 0, 10, 10}, {5, 5, 20, 20}, true, true},
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, false, false},
        {"touching along an edge", {0, 0, 10, 10}, {10, 2, 20, 8}, true, true},
        {"crossing like a plus, wide first", {0, 4, 10, 6}, {4, 0, 6, 10}, true, true},
        {"crossing like a plus, tall first", {4, 0, 6, 10}, {0, 4, 10, 6}, true, true},
        {"one inside the other", {0, 0, 10, 10}, {2, 2, 3, 3}, true, true},
        {"given the wrong way round", {10, 10, 0, 0}, {20, 20, 5, 5}, true, true},
    };
    for (const auto& [what, a, b, meet, meetWithEdges] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(a.IsIntersectRect(b, FALSE), meet);
        EXPECT_EQ(a.IsIntersectRect(b, TRUE), meetWithEdges);
        EXPECT_EQ(b.IsIntersectRect(a, TRUE), meetWithEdges);
    }
}

TEST(Rectangles, MeetSegments) {
    const CDRect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.IsIntersectSegment({-5, 5}, {15, 5}));
    EXPECT_TRUE(rect.IsIntersectSegment({10, 5}, {20, 5}));
    // This segment lies wholly inside and crosses no edge, yet it counts. The next one touches
    // just the corner (0, 0).
    EXPECT_TRUE(rect.IsIntersectSegment({5, 5}, {6, 6}));
    EXPECT_TRUE(rect.IsIntersectSegment({-5, 5}, {5, -5}));
    EXPECT_FALSE(rect.IsIntersectSegment({-5, -5}, {-1, 20}));
    EXPECT_FALSE(rect.IsIntersectSegment({-5, 12}, {12, 12}));
}

// The hit further along the segment comes first, here the one at +x. When it is off the arc, the
// other moves into its place and the count drops to 1. The second output may still hold a rejected
// hit, so just the first count outputs are meaningful. A segment of no length writes neither.
TEST(Crossings, SegmentsAndArcs) {
    const double x = 10 * kRoot3By2;
    const CDPoint untouched(-7, -7);
    const struct {
        const char* what;
        CDPoint from, to;
        double start, end;
        int count;
        CDPoint hit1, hit2;
    } cases[] = {
        {"both on the arc", {-20, 5}, {20, 5}, 0, kPi, 2, {x, 5}, {-x, 5}},
        {"the second off the arc", {-20, 5}, {20, 5}, 0, kPi / 2, 1, {x, 5}, {-x, 5}},
        {"the first off the arc", {-20, 5}, {20, 5}, kPi / 2, kPi, 1, {-x, 5}, {-x, 5}},
        {"the second off the segment", {0, 5}, {20, 5}, 0, kPi, 1, {x, 5}, {0, 0}},
        {"no length", {3, 3}, {3, 3}, 0, kPi, 0, untouched, untouched},
    };
    for (const auto& [what, from, to, start, end, count, hit1, hit2] : cases) {
        SCOPED_TRACE(what);
        CDPoint first = untouched, second = untouched;
        EXPECT_EQ(GetXyMatchSegAndArc(from, to, {0, 0}, 10, start, end, first, second), count);
        EXPECT_TRUE(Near(first, hit1, 1e-12));
        EXPECT_TRUE(Near(second, hit2, 1e-12));
    }
    CDPoint first, second;
    // The segment touches the circle at (7, 0), which is the very end of the arc at 1.5 * pi: a
    // tangent counts once, and the arc's end belongs to it.
    EXPECT_EQ(GetXyMatchSegAndArc({-20, 0}, {20, 0}, {7, 5}, 5, kPi, 1.5 * kPi, first, second), 1);
    EXPECT_TRUE(Near(first, {7, 0}));
    EXPECT_EQ(second, CDPoint());
    EXPECT_EQ(GetXyMatchSegAndArc({-20, 0}, {20, 0}, {7, 5}, 5, 0, kPi, first, second), 0);
}

TEST(Crossings, ArcsAndArcs) {
    const CDPoint upper(5, 10 * kRoot3By2), lower(5, -10 * kRoot3By2);
    CDPoint first, second;
    EXPECT_EQ(
        GetXyMatchArcAndArc({0, 0}, 10, 0, kPi, {10, 0}, 10, kPi / 2, 1.5 * kPi, first, second), 1);
    EXPECT_TRUE(Near(first, upper, 1e-12));
    EXPECT_EQ(second, CDPoint());
    // An arc whose start angle is larger than its end runs through 0, so this one holds the
    // crossings at both 60 and -60 degrees.
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 10, 1.5 * kPi, kPi / 2, {10, 0}, 10, kPi / 2, 1.5 * kPi,
                                  first, second),
              2);
    EXPECT_TRUE(Near(first, upper, 1e-12));
    EXPECT_TRUE(Near(second, lower, 1e-12));
    // Equal circles share more than single points and report no crossing.
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 10, 0, kPi, {0, 0}, 10, 0, kPi, first, second), 0);

    const double x = 10 * kRoot3By2;
    EXPECT_EQ(
        GetXyMatchLineAndArcBy3Point({-20, 5}, {1, 0}, {10, 0}, {0, 10}, {-10, 0}, first, second),
        2);
    EXPECT_TRUE(Near(first, {x, 5}, 1e-12));
    EXPECT_TRUE(Near(second, {-x, 5}, 1e-12));
    // The order of the three points matters: the same points from left to right give no hits.
    EXPECT_EQ(
        GetXyMatchLineAndArcBy3Point({-20, 5}, {1, 0}, {-10, 0}, {0, 10}, {10, 0}, first, second),
        0);
    EXPECT_EQ(
        GetXyMatchLineAndArcBy3Point({-20, 5}, {0, 0}, {10, 0}, {0, 10}, {-10, 0}, first, second),
        0);
}

TEST(Crossings, RaysAndPolylines) {
    // A ray that starts on the segment counts as behind, not ahead. Both calls write the crossing
    // whatever they answer.
    const struct {
        CDPoint point;
        bool ahead;
    } rays[] = {{{0, 0}, true}, {{10, 0}, false}, {{5, 0}, false}};
    for (const auto& [point, ahead] : rays) {
        SCOPED_TRACE(testing::PrintToString(point));
        CDPoint hit, hitBack;
        EXPECT_EQ(GetXyMatchSegAndRay({5, -5}, {5, 5}, point, {1, 0}, hit), ahead);
        EXPECT_EQ(GetXyMatchSegAndRayBack({5, -5}, {5, 5}, point, {1, 0}, hitBack), !ahead);
        EXPECT_TRUE(Near(hit, {5, 0}));
        EXPECT_TRUE(Near(hitBack, {5, 0}));
    }

    const CDPoint polyline[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CDPoint hit(-7, -7);
    // With several crossings, the one nearest the segment's end is reported, so reversing the
    // segment changes the hit from (5, 10) to (5, 0).
    EXPECT_TRUE(GetXyMatchSegAndPolyline({5, -5}, {5, 15}, polyline, 4, hit));
    EXPECT_TRUE(Near(hit, {5, 10}));
    EXPECT_TRUE(GetXyMatchSegAndPolyline({5, 15}, {5, -5}, polyline, 4, hit));
    EXPECT_TRUE(Near(hit, {5, 0}));
    EXPECT_FALSE(GetXyMatchSegAndPolyline({5, 0}, {5, 0}, polyline, 4, hit));
    // The Ex form differs for a segment of no length: it accepts one that lies on the polyline.
    EXPECT_TRUE(GetXyMatchSegAndPolylineEx({5, 0}, {5, 0}, polyline, 4, hit));
    EXPECT_TRUE(Near(hit, {5, 0}));
    hit = {-7, -7};
    EXPECT_FALSE(GetXyMatchSegAndPolyline({5, 5}, {5, 5}, polyline, 4, hit));
    EXPECT_FALSE(GetXyMatchSegAndPolylineEx({5, 5}, {5, 5}, polyline, 4, hit));
    // A single point makes no edge to cross. None of the three failing calls may touch hit.
    EXPECT_FALSE(GetXyMatchSegAndPolyline({5, -5}, {5, 15}, polyline, 1, hit));
    EXPECT_EQ(hit, CDPoint(-7, -7));
}

TEST(Crossings, TangentPoints) {
    CDPoint touch1(-7, -7), touch2(-7, -7);
    // The two lines meet at the origin. The touching points lie 3 and 4 back from there, each
    // towards its own segment.
    EXPECT_TRUE(GetXyCornerTangentPoints({-10, 0}, {-5, 0}, {0, 10}, {0, 5}, touch1, touch2, 3, 4));
    EXPECT_TRUE(Near(touch1, {-3, 0}));
    EXPECT_TRUE(Near(touch2, {0, 4}));
    touch1 = touch2 = {-7, -7};
    EXPECT_FALSE(GetXyCornerTangentPoints({0, 0}, {1, 0}, {0, 1}, {1, 1}, touch1, touch2, 3, 4));
    EXPECT_EQ(touch1, CDPoint(-7, -7));

    CDPoint t1, t2, t3, t4;
    // The tangents cross halfway, at (2, 0). The radius to a touching point makes 60 degrees with
    // the centre line, since 1 / 2 is its cosine, hence x = 0.5. One tangent joins t1 to t3, the
    // other t2 to t4.
    EXPECT_TRUE(GetXyInnerTangentToCircles({0, 0}, 1, {4, 0}, 1, t1, t2, t3, t4));
    EXPECT_TRUE(Near(t1, {0.5, -kRoot3By2}, 1e-12));
    EXPECT_TRUE(Near(t2, {0.5, kRoot3By2}, 1e-12));
    EXPECT_TRUE(Near(t3, {3.5, kRoot3By2}, 1e-12));
    EXPECT_TRUE(Near(t4, {3.5, -kRoot3By2}, 1e-12));
    // The tangents cross at (2, 0), a third of the way; the touching points on the big circle.
    EXPECT_TRUE(GetXyInnerTangentToCircles({0, 0}, 1, {8, 0}, 3, t1, t2, t3, t4));
    EXPECT_TRUE(Near(t3, {6.5, 3 * kRoot3By2}, 1e-12));
    EXPECT_TRUE(Near(t4, {6.5, -3 * kRoot3By2}, 1e-12));
    EXPECT_FALSE(GetXyInnerTangentToCircles({0, 0}, 1, {1.5, 0}, 1, t1, t2, t3, t4));
    // Circles that just touch are refused as well as overlapping ones: the two inner tangents
    // would fall together.
    EXPECT_FALSE(GetXyInnerTangentToCircles({0, 0}, 1, {2, 0}, 1, t1, t2, t3, t4));
}

}  // namespace
}  // namespace underspan::test
