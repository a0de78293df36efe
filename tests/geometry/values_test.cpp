/*
 * Checks the small value types, the angle and comparison helpers, rounding and units, mostly
 * through tables of inputs and expected results. The tables favour the edges, where a plausible
 * rewrite would differ: signed zeros, whole turns, values just inside and outside a tolerance, and
 * decimals that a double cannot hold exactly.
 */
#include <iomanip>

#include "support/archives.h"
#include "support/shapes.h"

namespace underspan::test {
namespace {

// A negative zero in y must still give 180, not -180. A direction a hair below the x axis gives
// 360, because 360 less so small an angle rounds back to 360, so callers can meet both 0 and 360.
// A direction whose squared length underflows gives 0, like the zero vector.
TEST(Point, AnglesCountCounterClockwiseFromX) {
    const struct {
        CDPoint direction;
        double degrees;
    } cases[] = {{{0, 0}, 0},    {{2, 2}, 45},       {{-1, -0.0}, 180},
                 {{0, -3}, 270}, {{1, -1e-20}, 360}, {{1e-200, 1e-200}, 0}};
    for (const auto& [direction, degrees] : cases) {
        EXPECT_NEAR(direction.GetAngleDegree(), degrees, 1e-12) << degrees;
    }
    // The relative angle comes back as a cosine and sine: 90 degrees is (0, 1).
    EXPECT_TRUE(Near(ToDPointFromDegree(30).GetRelativeAngle(ToDPointFromDegree(120)), {0, 1}));
}

TEST(Vector, UsesZOnlyInItsOwnMembers) {
    CVector vector(3, 4, 12);
    EXPECT_EQ(vector.GetLength(), 13);
    EXPECT_EQ(CDPoint(vector).GetLength(), 5);
    // Dividing by zero gives the zero point for a point, but infinity for a vector's z.
    EXPECT_EQ(CDPoint(2, 3) / 0, CDPoint());
    EXPECT_EQ((vector / 0).z, kInfinity);

    // Assigning a point replaces x and y and keeps the old z of 12. Comparing a vector with a
    // point ignores z, while comparing two vectors does not.
    vector = CDPoint(1, 2);
    EXPECT_EQ(vector, CVector(1, 2, 12));
    EXPECT_NE(vector, CVector(1, 2));
    EXPECT_TRUE(vector == CDPoint(1, 2) && CDPoint(1, 2) == vector);

    EXPECT_EQ(CVector(1, 2, 3).GetCrossProduct({4, 5, 6}), CVector(-3, 6, -3));
    // The sine has no sign here: a turn of 90 degrees clockwise also gives 1.
    EXPECT_EQ(CVector(2, 0, 0).GetAngleWith({0, -5, 0}), CDPoint(0, 1));
    EXPECT_EQ(CVector(2, 0, 0).GetAngleWith({}), CDPoint());
}

// The flag decides whether the edges count as inside. Top and bottom may come in either order, but
// a rectangle whose left exceeds its right does not contain even its middle.
TEST(Rect, ContainsPointsWhicheverWayYRuns) {
    CDRect rect(0, 10, 10, 0);
    EXPECT_TRUE(rect.PtInRect({5, 10}, TRUE));
    EXPECT_FALSE(rect.PtInRect({5, 10}, FALSE));
    EXPECT_FALSE(CDRect(10, 0, 0, 10).PtInRect({5, 5}, TRUE));

    rect.BottomRight() = CDPoint(20, 30);
    EXPECT_EQ(rect, CDRect(0, 10, 20, 30));
    EXPECT_TRUE(rect.PtInRect({15, 25}, FALSE));
}

TEST(Angles, AreNormalisedByWholeTurns) {
    const struct {
        double angle, halfOpen, closed;
    } cases[] = {{0, 0, 0}, {360, 0, 360}, {720, 0, 0}, {-360, 0, 360}, {-370, 350, 350}};
    // The two functions differ at whole turns: for 360 and -360 the first gives 0 and the second
    // 360, yet both give 0 for 720.
    for (const auto& [angle, halfOpen, closed] : cases) {
        EXPECT_EQ(GetNormalizedDegree(angle), halfOpen) << angle;
        EXPECT_EQ(GetNormalizedAngle(angle, FALSE), closed) << angle;
    }
    // Doubles of this size are 16384 apart, so taking off one turn at a time would change nothing;
    // the remainder has to be computed exactly.
    EXPECT_EQ(GetNormalizedDegree(1e20), 280);  // 10^20 is 0 modulo 40 and 1 modulo 9.
    EXPECT_TRUE(std::isnan(GetNormalizedRadian(-kInfinity)));
}

TEST(Angles, ASweepMayPassZeroOrCoverAFullTurn) {
    EXPECT_TRUE(IsAngleInRange(0.2, 5.5, 0.5, kSweepTolerance));
    EXPECT_FALSE(IsAngleInRange(6.0, 0, 1, kSweepTolerance));
    // Normalising both ends of a full turn would make them equal and the sweep empty. Each whole
    // degree is tried because the rounding of the end differs with the start.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double start = ToRadian(degrees);
        EXPECT_TRUE(IsAngleInRange(start + 3, start, start + kTwoPi, kSweepTolerance)) << degrees;
    }
}

// The relation is read as a set of signs in either order, with 1 on the left. A difference of
// 0.000009 is within the tolerance and counts as equal, so "<" fails and "=<" holds. NaN satisfies
// none of the three signs.
TEST(Comparing, HonoursEveryRelationNamed) {
    const struct {
        double b;
        const char* relation;
        bool holds;
    } cases[] = {{1.000009, "=", true},  {1.00002, "=", false},  {1.000009, "<", false},
                 {1.000009, "=<", true}, {1.00002, ">=", false}, {0.99998, ">", true},
                 {1, "", false},         {kNaN, "<=>", false}};
    for (const auto& [b, relation, holds] : cases) {
        EXPECT_EQ(Compare(1, b, relation, 1e-5), holds) << relation << b;
    }
    EXPECT_FALSE(ComparePoint({0, 0}, {0, 5}, "=", 1e-5));
}

// Halves go towards positive infinity, so -2.5 becomes -2. The exact double decides: 1.045 is
// stored slightly below the half and gives 1.04, and 0.07 is stored slightly above, so rounding it
// up gives 0.08.
TEST(Rounding, HalvesGoUpwards) {
    const struct {
        double value;
        int places;
        double nearest, up, down;
    } cases[] = {{2.5, 0, 3, 3, 2},
                 {-2.5, 0, -2, -2, -3},
                 {-1.25, 1, -1.2, -1.2, -1.3},
                 {1235, -1, 1240, 1240, 1230},
                 {1.045, 2, 1.04, 1.05, 1.04},
                 {0.07, 2, 0.07, 0.08, 0.07}};
    for (const auto& [value, places, nearest, up, down] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Round(value, places), nearest);
        EXPECT_EQ(RoundUp(value, places), up);
        EXPECT_EQ(RoundDown(value, places), down);
    }
    EXPECT_EQ(Round(CVector(124.5, 125, 0.15), -1), CVector(120, 130, 0));
}

// A length up to about 0.00001 below a half is treated as the half. That slack is in the length's
// own unit and does not grow with the rounding place: to tens, 1234.999995 becomes 1240 but
// 1234.99998 only 1230.
TEST(Rounding, AMeasuredLengthAHairBelowAHalfRoundsAsTheHalf) {
    const struct {
        double length;
        int places;
        double rounded;
    } cases[] = {{6000.5, 0, 6001},          {6000.4999999999991, 0, 6001},
                 {6000.499991, 0, 6001},     {6000.49998, 0, 6000},
                 {6000.5000000001, 0, 6001}, {3062.4999999999995, 0, 3063},
                 {-2.5000000001, 0, -2},     {-2.50002, 0, -3},
                 {1234.999995, -1, 1240},    {1234.99998, -1, 1230},
                 {1.0449999999, 2, 1.05}};
    for (const auto& [length, places, rounded] : cases) {
        // At the default six digits several of these lengths would print alike, as 6000.5.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << length);
        EXPECT_EQ(RoundMeasured(length, places), rounded);
    }
    EXPECT_TRUE(std::isnan(RoundMeasured(std::numeric_limits<double>::quiet_NaN(), 0)));
}

// The decimal is dropped after rounding, not before: 12.95 rounds to 13.0 and shows as 13. The
// sign of a small negative value survives as -0.
TEST(Rounding, ShortTextShowsADecimalOnlyWhenNeeded) {
    const std::pair<double, const char*> cases[] = {
        {0, ""}, {1.25, "1.3"}, {12.95, "13"}, {-2.5, "-2.5"}, {-0.04, "-0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GetStringValue(value), text);
}

TEST(Units, AreNamedInSI) {
    EXPECT_EQ(GetStringUnit("tonf", FALSE, 0), "tonf");
    EXPECT_EQ(GetStringUnit("tonf", TRUE, 7), "kN");
    EXPECT_EQ(GetStringUnit("kgf/cm²"_kr, TRUE, 1), "N/mm²"_kr);
    EXPECT_EQ(GetStringUnit("kgf/cm²"_kr, TRUE, 3), "");
    EXPECT_EQ(GetStringUnit("kN", TRUE, 0), "");
}

// The last argument is the number of newtons taken for one kgf. With 10, 300 kgf/cm² is 3000 N on
// 100 mm², which is 30 MPa. Spaces within a unit's name make no difference.
TEST(Units, ConvertBothWays) {
    const struct {
        CString from, to;
        double value, converted;
    } cases[] = {{"tonf", "kN", 2.5, 25},
                 {"kgf / cm²"_kr, "MPa", 300, 30},
                 {"kgf/m³"_kr, "kN/m³"_kr, 2500, 25},
                 {"mm⁴"_kr, "m⁴"_kr, 3e12, 3},
                 {"kgf/mm²"_kr, "kgf/cm²"_kr, 2, 200},
                 {"N.mm", "kN.m", 5e6, 5},
                 {"도"_kr, "rad", 180, kPi},
                 {"kgf.cm", "N.m", 7, 7}};
    for (const auto& [from, to, value, converted] : cases) {
        SCOPED_TRACE(ToUtf8(from));
        EXPECT_DOUBLE_EQ(GetValueUnitChange(value, from, to, 10), converted);
        EXPECT_DOUBLE_EQ(GetValueUnitChange(converted, to, from, 10), value);
    }
}

}  // namespace
}  // namespace underspan::test
