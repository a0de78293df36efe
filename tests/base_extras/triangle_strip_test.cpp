#include <cmath>
#include <random>

#include "support/space.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

CDPointArray Developed(const CVectorArray& strip) {
    CDPointArray developed;
    GetDevelopTriangleStrip(strip, developed);
    return developed;
}

TEST(TriangleStrip, DevelopsWithTrueLengths) {
    const double slopeWidth = std::sqrt(125.0);
    const struct {
        const char* what;
        CVectorArray strip;
        std::vector<CDPoint> developed;
    } cases[] = {
        {"level, turning clockwise",
         {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}},
         {{0, 0}, {0, 10}, {10, 0}, {10, 10}}},
        {"level, turning counter-clockwise",
         {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}},
         {{0, 0}, {10, 0}, {0, 10}, {10, 10}}},
        {"on a slope of 1 in 2",
         {{0, 0, 0}, {0, 10, 0}, {10, 0, 5}, {10, 10, 5}},
         {{0, 0}, {0, 10}, {slopeWidth, 0}, {slopeWidth, 10}}},
        {"a vertical first side", {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}}, {{0, 0}, {0, -10}, {10, 0}}},
        {"a point repeated two places on",
         {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
         {{0, 0}, {10, 0}, {0, 0}}},
        {"a point repeated at once",
         {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}},
         {{0, 0}, {10, 0}, {10, 0}}},
    };
    for (const auto& [what, strip, developed] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(AllNear(Developed(strip), developed, 1e-12));
    }

    CDPointArray developed{{5, 5}};
    EXPECT_THROW(GetDevelopTriangleStrip(CVectorArray{{1, 2, 3}, {4, 5, 6}}, developed),
                 CInvalidArgException);
    // The first side, (3, 3, 3), keeps its plan direction and its length in space.
    EXPECT_TRUE(AllNear(developed, {{1, 2}, {1 + 3 * std::sqrt(1.5), 2 + 3 * std::sqrt(1.5)}}));
}

double TriangleArea(const CVector& a, const CVector& b, const CVector& c) {
    return (b - a).GetCrossProduct(c - a).GetLength() / 2;
}

/// A ramp that winds up round a centre, its two rows 3 m apart.
CVectorArray WindingRamp(int segments, double rise) {
    CVectorArray strip;
    for (int i = 0; i <= segments; ++i) {
        const CDPoint direction = ToDPointFromRadian(0.05 * i);
        const double z = 300 + rise * i;
        strip.Add(CVector(direction * 8000, z + 0.3 * i * i));
        strip.Add(CVector(direction * 5000, z));
    }
    return strip;
}

TEST(TriangleStrip, ARampKeepsItsSidesItsAreaAndItsPoints) {
    for (const double rise : {0.0, 37.5, 410.0}) {
        SCOPED_TRACE(rise);
        const CVectorArray ramp = WindingRamp(24, rise);
        const CDPointArray developed = Developed(ramp);
        ASSERT_EQ(developed.GetSize(), ramp.GetSize());
        double area = 0, developedArea = 0;
        for (long i = 2; i < ramp.GetSize(); ++i) {
            for (const long other : {i - 1, i - 2}) {
                ASSERT_NEAR(Distance(developed[i], developed[other]),
                            (ramp[i] - ramp[other]).GetLength(), 1e-8);
            }
            area += TriangleArea(ramp[i - 2], ramp[i - 1], ramp[i]);
            developedArea += TriangleArea(developed[i - 2], developed[i - 1], developed[i]);
        }
        EXPECT_NEAR(developedArea, area, 1e-10 * area);

        // On a triangle's first side the two circles only touch, so rounding in their radii
        // grows to about 1e-5 mm there.
        constexpr double kTouchingCircles = 1e-4;
        for (long i = 0; i < ramp.GetSize(); ++i) {
            ASSERT_TRUE(Near(GetXyDevelopTriangleStrip(ramp[i], ramp, developed), developed[i],
                             kTouchingCircles))
                << "vertex " << i;
            for (const long other : {i + 1, i + 2}) {
                if (other >= ramp.GetSize()) continue;
                const CVector middle = (ramp[i] + ramp[other]) / 2;
                ASSERT_TRUE(Near(GetXyDevelopTriangleStrip(middle, ramp, developed),
                                 Midpoint(developed[i], developed[other]), kTouchingCircles))
                    << "side " << i << "-" << other;
            }
        }
    }
}

TEST(TriangleStrip, PointsFindTheirDevelopedPlace) {
    const CVectorArray level{{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}};
    const CDPointArray developed = Developed(level);
    EXPECT_TRUE(Near(GetXyDevelopTriangleStrip({3, 3, 0}, level, developed), {3, 3}, 1e-12));
    EXPECT_TRUE(Near(GetXyDevelopTriangleStrip({7, 6, 0}, level, developed), {7, 6}, 1e-12));
    EXPECT_EQ(GetXyDevelopTriangleStrip({30, 3, 0}, level, developed), CDPoint());

    const CVectorArray slope{{0, 0, 0}, {0, 10, 0}, {10, 0, 5}, {10, 10, 5}};
    const double across = std::sqrt(125.0) * 0.4;
    EXPECT_TRUE(
        Near(GetXyDevelopTriangleStrip({4, 7, 2}, slope, Developed(slope)), {across, 7}, 1e-12));
    EXPECT_THROW(GetXyDevelopTriangleStrip({3, 3, 0}, level, CDPointArray{{0, 0}, {0, 10}}),
                 CInvalidArgException);
}

TEST(TriangleStrip, PointsInATriangleInSpace) {
    const CVector untouched(-7, -7, -7);
    const struct {
        const char* what;
        CVector a, b, c, point;
        bool isInside;
        CVector projected;
    } cases[] = {
        {"a plan point, from above",
         {0, 0, 0},
         {10, 0, 0},
         {0, 10, 10},
         {2, 2, 0},
         true,
         {2, 2, 2}},
        {"a point in space, along the normal",
         {0, 0, 0},
         {10, 0, 0},
         {0, 10, 10},
         {2, 2, 5},
         true,
         {2, 3.5, 3.5}},
        {"outside", {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, {8, 8, 0}, false, {8, 8, 8}},
        {"on a side", {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, {5, 0, 0}, true, {5, 0, 0}},
        {"a plan point and a vertical triangle",
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 10},
         {2, 5, 0},
         false,
         untouched},
        {"in space, the vertical triangle",
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 10},
         {2, 5, 2},
         true,
         {2, 0, 2}},
        {"no area", {0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {1, 1, 1}, false, untouched},
        {"a sliver 1e-9 mm high",
         {0, 0, 0},
         {1e4, 0, 0},
         {5e3, 1e-9, 0},
         {5e3, 5e-10, 0},
         true,
         {5e3, 5e-10, 0}},
    };
    for (const auto& [what, a, b, c, point, isInside, projected] : cases) {
        SCOPED_TRACE(what);
        CVector actual = untouched;
        EXPECT_EQ(IsXyzInTriangle(point, a, b, c, actual), isInside);
        EXPECT_TRUE(NearInSpace(actual, projected, 1e-12));
    }
}

}  // namespace
}  // namespace underspan::test
