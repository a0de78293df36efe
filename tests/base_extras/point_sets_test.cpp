/*
 * Checks operations on arrays of points in space: turning, moving, reordering, carrying points
 * from one frame to another and laying a polygon into its own plane. Several calls get an element
 * of the array they change as an argument, since the helpers must cope with that. The frame tests
 * place the same figure with random poses and compare the result with what the pose itself gives.
 * The generators have fixed seeds, so the trials repeat from run to run.
 */
#include "support/space.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

CVectorArray AlongX(std::initializer_list<double> places) {
    CVectorArray points;
    for (const double x : places) points.Add({x, 0, 0});
    return points;
}

TEST(PointSets, TurnRightHandedAboutAnAxis) {
    // The turn is given as cosine and sine, so {0, 1} is a quarter. From the origin the point is
    // (2, 3, 6), which turns about x to (2, -6, 3), and adding the origin back gives (3, -5, 4). A
    // zero turn or a zero axis leaves the point alone.
    const CVector point(3, 4, 7), origin(1, 1, 1), axis(1, 0, 0);
    EXPECT_EQ(RotateXyzByAxis(point, origin, axis, {0, 1}), CVector(3, -5, 4));
    EXPECT_EQ(RotateXyzByAxis(point, origin, axis, {0, 0}), point);
    EXPECT_EQ(RotateXyzByAxis(point, origin, {}, {0, 1}), point);

    CVectorArray points{origin, point};
    RotateXyzArray(points, points[0], axis, {-1, 0});
    EXPECT_EQ(points, (CVectorArray{origin, {3, -2, -5}}));

    const double matrix[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The matrix is read row by row, so each result spells the digits of one row.
    EXPECT_EQ(CVector(100, 10, 1).Transform(matrix), CVector(123, 456, 789));
}

TEST(PointSets, MayBeTheirOwnInput) {
    CVectorArray points = AlongX({1, 2});
    // The offset is the first element, which the move itself changes. Read again after that, it
    // would send 2 to 4 and not to 3.
    MoveXyzArray(points, points[0]);
    EXPECT_EQ(points, AlongX({2, 3}));
    // The direction is not brought to unit length: 2 · 5 = 10 is added to both points.
    GetXyzArrayByMove(points, points, points[0], 5);
    EXPECT_EQ(points, AlongX({12, 13}));
    EXPECT_EQ(points.Append(points), AlongX({12, 13, 12, 13}));
    // The source lies inside the array that is being replaced, so it must be read before the old
    // points go.
    MakeVectorArray(&points[1], 1, points);
    EXPECT_EQ(points, AlongX({13}));
    MakeVectorArray(nullptr, -1, points);
    EXPECT_TRUE(points.IsEmpty());
}

TEST(PointSets, Reorder) {
    // A zigzag along a strip becomes a ring that runs up one side and back down the other. With an
    // odd count the lone end point comes first: 0, then 1 and 3, then back over 4 and 2.
    const std::pair<CVectorArray, CVectorArray> rings[] = {
        {AlongX({0, 1, 2, 3, 4, 5}), AlongX({0, 2, 4, 5, 3, 1})},
        {AlongX({0, 1, 2, 3, 4}), AlongX({0, 1, 3, 4, 2})},
        {AlongX({0, 1, 2}), AlongX({0, 1, 2})},
        {},
    };
    for (auto [points, ring] : rings) {
        points.ConvertLineArrayToPolygon();
        EXPECT_EQ(points, ring);
    }
    CVectorArray points{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    points.Reverse();
    EXPECT_EQ(points, (CVectorArray{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
}

TEST(Frames, APointKeepsItsPlaceInTheFrame) {
    std::mt19937 random(3);
    const CVector place(120, -340, 560);
    for (int trial = 0; trial < 200; ++trial) {
        const Pose from(random), to(random);
        CVector point = from(place);
        // Directions need no unit length and references need not be square to them. (1, 2, 0) and
        // (-5, 1, 0) both lean towards +y once their part along x is taken off, so the two frames
        // agree.
        AlignXyz(point, from({}), to({}), from.Turned({3, 0, 0}), to.Turned({1, 0, 0}),
                 from.Turned({1, 2, 0}), to.Turned({-5, 1, 0}));
        ASSERT_TRUE(NearInSpace(point, to(place), 1e-8));

        // Opposite main directions, which rounding seldom leaves exactly so.
        point = from(place);
        // Here x goes to -x and y to z, and a right-handed frame then sends z to y. That turns
        // (120, -340, 560) into (-120, 560, -340).
        AlignXyz(point, from({}), from({}), from.Turned({3, 0, 0}), from.Turned({-1, 0, 0}),
                 from.Turned({1, 2, 0}), from.Turned({0, 0, 1}));
        ASSERT_TRUE(NearInSpace(point, from({-120, 560, -340}), 1e-8));

        // A reference along the main direction fixes no turn about it.
        point = from(place);
        AlignXyz(point, from({}), from({}), from.Turned({3, 0, 0}), from.Turned({1, 0, 0}),
                 from.Turned({0, 1, 0}), from.Turned({7, 0, 0}));
        ASSERT_TRUE(NearInSpace(point, from(place), 1e-8));
    }
}

TEST(Frames, DrawingsLieFlatOrStandUpright) {
    CVectorArray flat{{1, 1, 0}, {6, 2, 0}};
    CVectorArray upright = flat;
    // The unit direction is (0.6, -0.8) and the second point lies (5, 1) from the first. Flat,
    // that is 5 · (0.6, -0.8) + 1 · (0.8, 0.6) = (3.8, -3.4). Upright, the 1 goes into the height.
    AlignXyzArrayOnPlan(flat, flat[0], {10, 5, 2}, {3, -4});
    EXPECT_TRUE(NearInSpace(flat[1], {13.8, 1.6, 2}));
    AlignXyzArrayOnVertical(upright, upright[0], {10, 5, 2}, {3, -4});
    EXPECT_TRUE(NearInSpace(upright[1], {13, 1, 3}));
}

TEST(Frames, APolygonReturnsToItsOwnPlane) {
    // The first corner is the origin and the first edge runs along x, so the plane coordinates
    // should equal the polygon's own.
    const CVectorArray notched{{0, 0}, {400, 0}, {400, 400}, {200, 100}, {0, 400}, {0, 100}};
    const std::vector<CDPoint> expected(notched.begin(), notched.end());
    std::mt19937 random(4);
    CDPointArray inPlane;
    for (int trial = 0; trial < 100; ++trial) {
        CVectorArray polygon = Pose(random).All(notched);
        ConvertXyzArrayToPlane(polygon, inPlane);
        ASSERT_TRUE(AllNear(inPlane, expected, 1e-8));
        // The polygon passed in is moved into the plane as well.
        ASSERT_TRUE(NearInSpace(polygon[3], notched[3], 1e-8));
    }
    // Seen from above this triangle runs clockwise. It is laid out as seen from the side where it
    // runs counter-clockwise, so its third corner gets a positive y.
    CVectorArray clockwise{{5, 5, 5}, {5, 8, 5}, {9, 5, 5}};
    ConvertXyzArrayToPlane(clockwise, inPlane);
    EXPECT_TRUE(AllNear(inPlane, {{0, 0}, {3, 0}, {0, 4}}));

    // One point fixes no plane.
    CVectorArray single{CVector()};
    EXPECT_THROW(ConvertXyzArrayToPlane(single, inPlane), CInvalidArgException);
}

}  // namespace
}  // namespace underspan::test
