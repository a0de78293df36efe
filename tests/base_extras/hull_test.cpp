/*
 * Checks the plane polygon functions: turn sign, removal of non-convex corners, convex hull,
 * bounding rectangles and offsets. Tables of small polygons fix the exact results, including the
 * order of the points and which one comes first, and seeded random points check that hulls and
 * rectangles hold their input. Several of the functions rewrite the array they are given, so the
 * tests hand them copies wherever the original is needed again. The hull may keep points on a
 * straight edge, so the random test reduces it before asking for its least rectangle.
 */
#include <cmath>
#include <random>

#include "support/space.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

// Calling a function also keeps the commas between the braces from splitting the arguments of the
// EXPECT macros.
CDPointArray Points(std::initializer_list<CDPoint> points) { return CDPointArray(points); }

TEST(TurnSign, CountsWholeTurns) {
    const struct {
        const char* what;
        CDPointArray polygon;
        // The sum of the turns at the corners, in whole turns, with left as positive. The bow tie
        // turns by -135, -135, 135 and 135 degrees, which cancel. Two points turn by half a circle
        // at each end and so count as one turn to the left. Repeated points add edges of no
        // length, which must not add a turn.
        long sign;
    } cases[] = {
        {"counter-clockwise", Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1},
        {"clockwise", Points({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1},
        {"a bow tie", Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), 0},
        {"nothing", Points({}), 0},
        {"one point", Points({{3, 4}}), 0},
        {"two points, there and back", Points({{0, 0}, {1, 0}}), 1},
        {"doubled corners", Points({{0, 0}, {0, 0}, {4, 0}, {4, 0}, {0, 3}}), 1},
        {"doubled corners, clockwise", Points({{0, 3}, {0, 3}, {4, 0}, {0, 0}, {0, 0}}), -1},
        {"the same point twice", Points({{2, 2}, {2, 2}}), 0},
    };
    for (const auto& [what, polygon, sign] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(GetTurnSignPolygon(polygon), sign);
    }
}

TEST(TurnSign, NonConvexCornersGoUntilNoneIsLeft) {
    const struct {
        const char* what;
        // Taking a corner out changes the turns at its neighbours, so one pass is not enough. In
        // the row where the first corner goes, the polygon runs clockwise and (3, 2) turns right
        // like a convex corner until (1, 3) is gone; then it turns left and goes too. In the last
        // row (0, 1) becomes straight only after (3, 2), the last point, has gone. The bow tie has
        // no sense to judge its corners by and stays whole.
        CDPointArray polygon, kept;
    } cases[] = {
        {"a straight corner", Points({{0, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0, 1}}),
         Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}})},
        {"an L", Points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}),
         Points({{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 2}})},
        {"a bow tie stays", Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),
         Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}})},
        {"two points", Points({{0, 0}, {1, 0}}), Points({})},
        {"the first corner goes", Points({{1, 3}, {6, 0}, {0, 2}, {1, 2}, {0, 6}, {3, 2}}),
         Points({{6, 0}, {0, 2}, {0, 6}})},
        {"the first corner goes last", Points({{0, 1}, {0, 0}, {6, 0}, {0, 5}, {3, 2}}),
         Points({{0, 0}, {6, 0}, {0, 5}})},
    };
    // The bindings are copies, not references, because the function edits its argument and the
    // table is const.
    for (auto [what, polygon, kept] : cases) {
        SCOPED_TRACE(what);
        RemoveNonConvexPoint(polygon);
        EXPECT_EQ(polygon, kept);
    }
}

/// Points at `distances` along a line turned 0.3 from +x through (1e6, -2e6): on the line only up
/// to the rounding of their coordinates.
CDPointArray OnATurnedLine(std::initializer_list<double> distances) {
    const CDPoint along(std::cos(0.3), std::sin(0.3));
    CDPointArray points;
    // Doubles of this size lie about 1e-10 apart, so cross products of these points need not
    // cancel to exactly zero. A test for zero alone would see turns that are only rounding.
    for (const double distance : distances) points.Add(CDPoint(1e6, -2e6) + along * distance);
    return points;
}

TEST(TurnSign, PolygonsOnOneLineEncloseNothing) {
    // No sense, so no offset; and no corner that turns, so none stays.
    const struct {
        const char* what;
        CDPointArray polygon;
        // The last row has a sign of 1 and is still neither moved nor left with any corner, so the
        // sign alone does not tell whether a polygon encloses something.
        long sign;
    } cases[] = {
        {"three points", Points({{0, 0}, {5, 0}, {10, 0}}), 0},
        {"there and back twice", Points({{0, 0}, {10, 0}, {4, 0}, {7, 0}}), 0},
        {"a repeated point", Points({{0, 0}, {5, 5}, {5, 5}, {-2, -2}}), 0},
        {"turned and far off", OnATurnedLine({0, 5, 10}), 0},
        {"turned and far off, back and forth", OnATurnedLine({0, 0.001, 7, 3, 12}), 0},
        {"there and back along one edge", Points({{0, 0}, {1, 0}}), 1},
    };
    for (const auto& [what, polygon, sign] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(GetTurnSignPolygon(polygon), sign);
        CDPointArray offset = polygon;
        EXPECT_FALSE(OffsetPolygon(offset, 1));
        // FALSE is also the answer for a polygon that did move, so only this comparison shows that
        // nothing happened.
        EXPECT_EQ(offset, polygon);
        CDPointArray reduced = polygon;
        RemoveNonConvexPoint(reduced);
        EXPECT_TRUE(reduced.IsEmpty());
    }
    // A sliver of some area keeps its sense and moves out: its blunt tip at (5, 1e-6) goes up by
    // 1 / sin of its half angle, whose sine is 5 / hypot(5, 1e-6).
    CDPointArray sliver = Points({{0, 0}, {10, 0}, {5, 1e-6}});
    EXPECT_EQ(GetTurnSignPolygon(sliver), 1);
    // Moving outwards does not turn the sliver over, however thin it is.
    EXPECT_FALSE(OffsetPolygon(sliver, 1));
    EXPECT_TRUE(Near(sliver[2], {5, 1e-6 + std::hypot(5, 1e-6) / 5}, 1e-9));
}

// GetConvexHull appends to its output, so it gets a fresh array here and the result is the hull
// alone.
CDPointArray HullOf(const CDPointArray& points) {
    CDPointArray hull;
    GetConvexHull(points, hull);
    return hull;
}

TEST(ConvexHull, WrapsCounterClockwiseFromTheLowestPoint) {
    const struct {
        const char* what;
        // The walk starts at the lowest point, the first one listed if several are equally low,
        // and writes that point last. It stays even in the middle of a straight edge, as (0, 0)
        // does in the flat bottom. Other points on an edge may stay or go with the order of the
        // input: (1, 1) is kept on the slanted line, while (1, 0) is skipped on the level one.
        // Callers that need true corners have to reduce the hull.
        CDPointArray points, hull;
    } cases[] = {
        {"a square and its centre", Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}),
         Points({{2, 0}, {2, 2}, {0, 2}, {0, 0}})},
        {"all up and to the left", Points({{0, 0}, {-1, 1}, {-2, 0.5}}),
         Points({{-1, 1}, {-2, 0.5}, {0, 0}})},
        {"level from the left end", Points({{0, 0}, {1, 0}, {2, 0}}), Points({{2, 0}, {0, 0}})},
        {"level from the middle", Points({{-2, -3}, {-3, -3}, {-1, -3}}),
         Points({{-1, -3}, {-3, -3}, {-2, -3}})},
        {"slanted, the later point first", Points({{0, 0}, {2, 2}, {1, 1}}),
         Points({{1, 1}, {2, 2}, {0, 0}})},
        {"one point, repeated", Points({{1, 1}, {1, 1}}), Points({{1, 1}})},
        {"a flat bottom", Points({{0, 0}, {-2, 0}, {1, 0}, {0, 5}}),
         Points({{1, 0}, {0, 5}, {-2, 0}, {0, 0}})},
    };
    for (const auto& [what, points, hull] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(HullOf(points), hull);
    }
    // What the output already holds stays in front of the new hull.
    CDPointArray appended = Points({{9, 9}});
    GetConvexHull(Points({{0, 0}, {1, 0}, {0, 1}}), appended);
    EXPECT_EQ(appended, Points({{9, 9}, {1, 0}, {0, 1}, {0, 0}}));
    // Without points there is no lowest one to start from, so an empty list is refused.
    EXPECT_THROW(HullOf(Points({})), CInvalidArgException);
}

TEST(ConvexHull, EndsOnPointsThatRoundingOrNaNKeepOpen) {
    // Points on a slanted line, whose directions from each other differ by rounding.
    for (int k = 1; k < 60; ++k) {
        SCOPED_TRACE(k);
        const CDPoint along = CDPoint(0.1 * k, 0.3).Unit();
        CDPointArray points;
        // The point at 0 comes first and is the lowest, as the line rises, so the walk has to
        // close there. If rounding hid that point, the walk could go on around the line.
        for (const double at : {0.0, 0.7, 3.1, 1.3, 2.9}) points.Add(along * at);
        const CDPointArray hull = HullOf(points);
        // A hull longer than its input would mean that the walk passed its start. The other checks
        // ask for the start at the end, no point twice in a row, and the far end at 3.1.
        ASSERT_LE(hull.GetSize(), points.GetSize());
        EXPECT_EQ(hull[hull.GetUpperBound()], CDPoint());
        for (long i = 0; i + 1 < hull.GetSize(); ++i) EXPECT_NE(hull[i], hull[i + 1]);
        EXPECT_NE(std::find(hull.begin(), hull.end(), along * 3.1), hull.end());
    }
    // Comparisons with NaN are false, so this point cannot be ordered by direction. The test asks
    // only that the walk ends within the four points given.
    const CDPointArray hull = HullOf(Points({{0, 0}, {kNaN, 1}, {1, 0}, {0, 1}}));
    EXPECT_LE(hull.GetSize(), 4);
}

TEST(ConvexHull, HugeAndTinyCoordinatesGiveTheirHull) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // A plain cross product multiplies two lengths: 1e300 and 1e200 squared overflow to infinity,
    // and 1e-300 squared underflows to zero. Either would lose the sign of the turn.
    for (const double size : {1e300, 1e-300, 1e200}) {
        SCOPED_TRACE(size);
        const CDPointArray square =
            Points({{0, 0}, {size, 0}, {size, size}, {0, size}, {size / 2, size / 2}});
        EXPECT_EQ(HullOf(square), Points({{size, 0}, {size, size}, {0, size}, {0, 0}}));
        // Its neighbours: the turn, the straight corner, and the rectangle along the first edge.
        EXPECT_EQ(GetTurnSignPolygon(square), 1);
        CDPointArray withStraight = Points({{0, 0}, {size, 0}, {size, size / 2}, {size, size}});
        RemoveNonConvexPoint(withStraight);
        EXPECT_EQ(withStraight, Points({{0, 0}, {size, 0}, {size, size}}));
        CDPointArray corners = Points({{0, 0}, {size, 0}, {size, size}, {0, size}});
        EXPECT_EQ(GetOrientedBoundRect(corners, TRUE, 4, FALSE, {}), CDPoint(size, size));
        EXPECT_EQ(GetOrientedBoundRect(corners, TRUE, 3, TRUE, {}), CDPoint(size, size));
    }
    // The least rectangle of a triangle lies along its long base, where the reference's nearer
    // axis is the base's normal.
    for (const double size : {1.0, 1e200, 1e-200}) {
        SCOPED_TRACE(size);
        const CDPointArray triangle = Points({{0, 0}, {10 * size, 0}, {3 * size, size}});
        CDPointArray reduced = triangle;
        // The reference has a share of 0.8 along (0, 1) and of 0.6 along the base, so the normal
        // becomes the axis.
        EXPECT_TRUE(Near(GetOrientedBoundRect(reduced, TRUE, 5, TRUE, {0.6, 0.8}), {0, 1}));
        reduced = triangle;
        const CDPoint sides = GetOrientedBoundRect(reduced, TRUE, 4, TRUE, {0.6, 0.8});
        // The first number is the side along the axis, which is the height here, so the size reads
        // 1 by 10 and not 10 by 1.
        EXPECT_TRUE(Near(sides / size, {1, 10}));
    }
    // Further apart than the largest double.
    EXPECT_EQ(HullOf(Points({{-kLargest, 0}, {kLargest, 0}, {0, kLargest}, {0, kLargest / 4}})),
              Points({{kLargest, 0}, {0, kLargest}, {-kLargest, 0}}));
}

/// Whether `point` lies on or inside the rectangle of `mode` 0 (corner), 4 (size) and 5 (axis).
bool RectangleHolds(CDPointArray polygon, BOOL leastArea, CDPoint direction, CDPoint point) {
    // The three answers describe one rectangle only if the polygon, flag and direction are the
    // same in each call. The polygon is taken by value because a call may rewrite it.
    const CDPoint corner = GetOrientedBoundRect(polygon, TRUE, 0, leastArea, direction);
    const CDPoint size = GetOrientedBoundRect(polygon, TRUE, 4, leastArea, direction);
    const CDPoint axis = GetOrientedBoundRect(polygon, TRUE, 5, leastArea, direction);
    // Measured from corner 0, the point has to lie between 0 and the side length along the axis
    // and along the axis turned left by 90 degrees.
    const CDPoint local((point - corner).GetDot(axis), (point - corner).GetDot(axis.Rotate90()));
    constexpr double kSlack = 1e-9;
    return local.x >= -kSlack && local.y >= -kSlack && local.x <= size.x + kSlack &&
           local.y <= size.y + kSlack;
}

TEST(ConvexHull, HullAndLeastRectangleHoldEveryGridPoint) {
    // A fixed seed gives the same points in each run, so a trial number in a failure message can
    // be repeated.
    std::mt19937 random(21);
    for (int trial = 0; trial < 500; ++trial) {
        SCOPED_TRACE(trial);
        CDPointArray points;
        // From 1 to 12 points, so that single points and pairs come up as well as full polygons.
        const int count = 1 + trial % 12;
        for (int i = 0; i < count; ++i) {
            const CVector grid = GridPoint(random, 1 + trial % 20);
            points.Add({grid.x, grid.y});
        }
        const CDPointArray hull = HullOf(points);
        for (long i = 0; i < hull.GetSize(); ++i) {
            // Counting only the points after i finds each repeated pair once and never matches a
            // point with itself.
            const long later =
                static_cast<long>(std::count(hull.begin() + i + 1, hull.end(), hull[i]));
            ASSERT_EQ(later, 0) << "repeated " << testing::PrintToString(hull[i]);
        }
        for (const CDPoint& point : points) {
            ASSERT_TRUE(CheckXyByPointArrayArea(point, hull)) << testing::PrintToString(point);
        }
        CDPointArray reduced = hull;
        RemoveNonConvexPoint(reduced);
        // Points that all lie on one line reduce to nothing, and the rectangle checks need a
        // polygon with some area.
        if (reduced.GetSize() < 3) continue;
        const CDPoint size = GetOrientedBoundRect(reduced, TRUE, 4, TRUE, {1, 0});
        CDPointArray level = hull;
        const CDPoint levelSize = GetOrientedBoundRect(level, TRUE, 4, FALSE, {1, 0});
        // The level rectangle is one of those that hold the points, so the least one may exceed it
        // by rounding only.
        ASSERT_LE(size.x * size.y, levelSize.x * levelSize.y + 1e-9);
        for (const CDPoint& point : points) {
            ASSERT_TRUE(RectangleHolds(hull, TRUE, {1, 0}, point)) << testing::PrintToString(point);
        }
    }
}

TEST(BoundRectangles, CornersSizesAndAxes) {
    // Indexed by mode. 0 to 3 are the corners: the start, the end of the second side, the end of
    // the side along the axis, and the far one. 4 is the size and 5 the axis; 6 is no mode and
    // gives zero.
    const CDPoint expected[] = {{0, 0}, {0, 2}, {4, 0}, {4, 2}, {4, 2}, {1, 0}, {0, 0}};
    for (long mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        CDPointArray box = Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
        EXPECT_TRUE(Near(GetOrientedBoundRect(box, TRUE, mode, FALSE, {1, 0}), expected[mode]));
    }
    CDPointArray empty;
    EXPECT_EQ(GetOrientedBoundRect(empty, TRUE, 4, TRUE, {1, 0}), CDPoint());
    // Along the first line of a pair list when no direction is given.
    CDPointArray pairs = Points({{0, 0}, {0, 3}, {10, 0}, {10, 3}});
    EXPECT_TRUE(Near(GetOrientedBoundRect(pairs, FALSE, 4, FALSE, {}), {10, 3}));

    EXPECT_TRUE(Near(GetOrientedBoundRect(pairs, FALSE, 5, TRUE, {}), {1, 0}));
    // The least area search has replaced the pair list by the polygon of its corners. From here on
    // the array is a closed polygon, which is why the next call passes TRUE.
    EXPECT_EQ(pairs, Points({{0, 0}, {10, 0}, {10, 3}, {0, 3}}));
    EXPECT_TRUE(Near(GetOrientedBoundRect(pairs, TRUE, 4, TRUE, {}), {10, 3}));

    const auto square = [] { return Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}); };
    CDPointArray points = square();
    // All sides of a square give the same area, so the reference direction decides between them.
    EXPECT_TRUE(Near(GetOrientedBoundRect(points, TRUE, 5, TRUE, {0, 1}), {0, 1}));
    EXPECT_TRUE(Near(GetOrientedBoundRect(points, TRUE, 4, TRUE, {0, 1}), {1, 1}));
    // With the axis pointing up, the second side runs to the left, so the rectangle starts at the
    // lower right corner.
    EXPECT_TRUE(Near(GetOrientedBoundRect(points, TRUE, 0, TRUE, {0, 1}), {1, 0}));

    CDPointArray single = Points({{1, 1}});
    // An empty list gives a zero size above, but a single point without a direction is an error.
    EXPECT_THROW(GetOrientedBoundRect(single, TRUE, 4, FALSE, {}), CInvalidArgException);
}

/// The corners of a 4 by 2 rectangle whose long side runs at `degrees` from `first` towards
/// `second` in their plane.
CVectorArray TurnedRectangle(const CVector& first, const CVector& second, double degrees) {
    const CDPoint turn = ToDPointFromDegree(degrees);
    CVectorArray corners;
    for (const CDPoint corner : {CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 2), CDPoint(0, 2)}) {
        const CDPoint turned = corner.Rotate(turn);
        // The shift keeps the rectangle away from the origin, as the direction found must not
        // depend on where it lies.
        corners.Add(first * turned.x + second * turned.y + CVector(100, 200, 300));
    }
    return corners;
}

TEST(BoundRectangles, LeastAreaDirectionInAPlane) {
    const CVector along30(std::cos(kPi / 6), std::sin(kPi / 6), 0);
    const CVector x(1, 0, 0), y(0, 1, 0), up(0, 0, 1);
    EXPECT_TRUE(NearInSpace(GetDirBoundRectOnPlane(TurnedRectangle(x, y, 30), up, x), along30));
    // Seen from below the same rectangle turns the other way in the plan.
    EXPECT_TRUE(NearInSpace(GetDirBoundRectOnPlane(TurnedRectangle(x, y, 30), -up, x), along30));
    // Of the rectangle's two sides, the one nearer to the reference.
    EXPECT_TRUE(NearInSpace(GetDirBoundRectOnPlane(TurnedRectangle(x, y, 30), up, y),
                            CVector(-std::sin(kPi / 6), std::cos(kPi / 6), 0)));

    const CVector tilted = CVector(0, -1, 1).Unit();
    // This is (0, 1, 1) / sqrt(2), a unit vector square to both, so x and inPlane span the tilted
    // plane.
    const CVector inPlane = tilted.GetCrossProduct(x);
    EXPECT_TRUE(NearInSpace(GetDirBoundRectOnPlane(TurnedRectangle(x, inPlane, 30), tilted, x),
                            x * std::cos(kPi / 6) + inPlane * std::sin(kPi / 6)));

    const CVectorArray inLine{{0, 0, 0}, {1, 1, 0}, {3, 3, 0}};
    // Points on one line span no rectangle, and a reference along the normal has no direction in
    // the plane. Both calls hand the reference back unchanged, so the comparison can be exact.
    EXPECT_EQ(GetDirBoundRectOnPlane(inLine, up, x), x);
    EXPECT_EQ(GetDirBoundRectOnPlane(TurnedRectangle(x, y, 30), up, up), up);
}

TEST(Offsets, PolygonsMoveOutwardsWhicheverWayTheyRun) {
    const struct {
        const char* what;
        CDPointArray polygon;
        // Positive moves outwards for either sense, negative inwards.
        double distance;
        CDPointArray moved;
        // Set when the edges have passed each other. A square of side 10 moved in by 6 leaves a
        // square of side 2 whose bottom edge runs from (6, 6) to (4, 6), against its former
        // direction. The corners still run counter-clockwise, so the turn sign would not show it.
        bool turnedOver;
    } cases[] = {
        {"counter-clockwise", Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1,
         Points({{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}), false},
        {"clockwise", Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 1,
         Points({{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}), false},
        {"too deep", Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), -6,
         Points({{6, 6}, {4, 6}, {4, 4}, {6, 4}}), true},
        {"a doubled corner bevels", Points({{0, 0}, {10, 0}, {10, 0}, {0, 10}}), 1,
         Points({{-1, -1},
                 {10, -1},
                 {10 + 1 / std::numbers::sqrt2, 1 / std::numbers::sqrt2},
                 {-1, 11 + std::numbers::sqrt2}}),
         false},
        {"a bow tie", Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), 1,
         Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), false},
        {"no distance", Points({{0, 0}, {1, 0}, {0, 1}}), 0, Points({{0, 0}, {1, 0}, {0, 1}}),
         false},
    };
    for (auto [what, polygon, distance, moved, turnedOver] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(OffsetPolygon(polygon, distance), turnedOver);
        EXPECT_TRUE(AllNear(polygon, {moved.begin(), moved.end()}, 1e-12));
    }
    CDPointArray empty;
    EXPECT_FALSE(OffsetPolygon(empty, 1));
    RemoveNonConvexPoint(empty);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(GetOffsetPolyLine(empty, 1, {0, -1}).IsEmpty());

    // The tip of a spike moves square to the edge that leads to it.
    CDPointArray spiked = Points({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 20}, {6, 15}, {0, 10}});
    OffsetPolygon(spiked, 1);
    // The edges at the tip run up and straight back down, so their moved lines are parallel and
    // never cross. The tip goes 1 to the right of the upward edge, from (6, 20) to (7, 20).
    EXPECT_TRUE(Near(spiked[4], {7, 20}));
}

TEST(Offsets, PolylinesMoveRight) {
    const double root2 = std::numbers::sqrt2;
    const struct {
        const char* what;
        CDPointArray points;
        double distance;
        // The unit direction in which the first point moves: {0, -1} is to the right of a line
        // that starts along +x.
        CDPoint startDirection;
        // This can be shorter than the input: straight and repeated points leave no point of their
        // own, so indices do not match between the two. A line without any length gives nothing.
        CDPointArray offset;
    } cases[] = {
        {"a corner",
         Points({{0, 0}, {10, 0}, {10, 10}}),
         1,
         {0, -1},
         Points({{0, -1}, {11, -1}, {11, 10}})},
        {"a straight point",
         Points({{0, 0}, {5, 0}, {10, 0}, {10, 10}}),
         1,
         {0, -1},
         Points({{0, -1}, {11, -1}, {11, 10}})},
        {"a repeated point",
         Points({{0, 0}, {10, 0}, {10, 0}, {10, 10}}),
         1,
         {0, -1},
         Points({{0, -1}, {11, -1}, {11, 10}})},
        {"slanted straight points",
         Points({{0, 0}, {1000, 1000}, {4000, 4000}}),
         root2,
         {1 / root2, -1 / root2},
         Points({{1, -1}, {4001, 3999}})},
        {"turning straight back",
         Points({{0, 0}, {10, 0}, {0, 0}}),
         1,
         {0, -1},
         Points({{0, -1}, {10, -1}, {0, 1}})},
        {"one segment", Points({{0, 0}, {10, 0}}), 2, {0, -1}, Points({{0, -2}, {10, -2}})},
        {"one point", Points({{3, 3}}), 2, {0, -1}, Points({})},
        {"one point, repeated", Points({{3, 3}, {3, 3}}), 2, {0, -1}, Points({})},
    };
    for (const auto& [what, points, distance, startDirection, offset] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(AllNear(GetOffsetPolyLine(points, distance, startDirection),
                            {offset.begin(), offset.end()}, 1e-9));
    }
    // Turning straight back along a slanted line, whose two directions differ by rounding: the
    // corner is the end of the moved incoming segment.
    for (int k = 1; k < 200; ++k) {
        SCOPED_TRACE(k);
        // The end lies beyond the start on the far side, so the second segment runs back over the
        // whole first one.
        const CDPoint turn(0.1 * k, 0.3 * k), end = turn * -1.4;
        const CDPointArray offset = GetOffsetPolyLine(Points({{0, 0}, turn, end}), 1, {0, -1});
        // An ASSERT, because the next lines index the array.
        ASSERT_EQ(offset.GetSize(), 3);
        EXPECT_TRUE(Near(offset[1], turn + turn.Unit().RotateInv90(), 1e-9));
        // Right of the way back is left of the way out, hence the opposite rotation from the
        // corner. The first point is not checked, as {0, -1} is not square to this line.
        EXPECT_TRUE(Near(offset[2], end + turn.Unit().Rotate90(), 1e-9));
    }
}

}  // namespace
}  // namespace underspan::test
