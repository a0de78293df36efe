/*
 * Checks plane geometry helpers against values worked out by hand: angles, arcs, power curves,
 * clothoids and an arch axis that is measured by walking along it in chords. Tables of cases are
 * looped over, and each row's name or value goes into SCOPED_TRACE so that a failure tells its
 * row. The catenary tests share one arch, given by kSpan, kRise, kM and kCrown. The last of them
 * also read StepsCounted() before and after a call, so they limit the work done as well as the
 * error of the result.
 */
#include <cmath>

#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"
#include "underspan/geometry/step_count.h"

namespace underspan::test {
namespace {

constexpr double kRoot2 = std::numbers::sqrt2;

// Unlike std::isnormal, which rejects zero, the helper must accept both signed zeros. Denormals,
// infinities and NaN fail.
TEST(Angles, OnlyZeroAndNormalNumbersAreNormal) {
    const struct {
        double value;
        bool isNormal;
    } cases[] = {{0.0, true},
                 {-0.0, true},
                 {1.0, true},
                 {-1e300, true},
                 {std::numeric_limits<double>::denorm_min(), false},
                 {kInfinity, false},
                 {-kInfinity, false},
                 {kNaN, false}};
    for (const auto& [value, isNormal] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(IsNormalDouble(value), isNormal);
    }
}

TEST(Angles, ArcsAreBroughtIntoOneTurnAndRunCounterClockwise) {
    // A start of exactly one turn is kept and not folded to 0. An unusable start becomes 0 and
    // leaves the end as it was, while an unusable end becomes 0 beside a start that is kept. After
    // such input the end can therefore lie below the start, as in the row that gives 1 and 0.
    const struct {
        const char* what;
        double start, end, newStart, newEnd;
    } cases[] = {
        {"end below start gets a turn", -0.5, 0.5, kTwoPi - 0.5, kTwoPi + 0.5},
        {"whole turns come off", 7.0, 7.5, 7.0 - kTwoPi, 7.5 - kTwoPi},
        {"a full turn stays", kTwoPi, kTwoPi, kTwoPi, kTwoPi},
        {"a hair below 0 stays", -5e-11, 1, -5e-11, 1},
        {"many turns, either way", 1000 * kTwoPi + 1, -1000 * kTwoPi + 2, 1, 2},
        {"a bad start ends the call", 1000001.0, 1.0, 0, 1.0},
        {"a NaN start too", kNaN, 1.0, 0, 1.0},
        {"a bad end becomes 0", 1.0, kInfinity, 1.0, 0},
    };
    for (const auto& [what, start, end, newStart, newEnd] : cases) {
        SCOPED_TRACE(what);
        // The call writes through both pointers, so it gets copies of the constant row.
        double first = start, second = end;
        NormalizeArcRadian(&first, &second);
        EXPECT_NEAR(first, newStart, 1e-9);
        EXPECT_NEAR(second, newEnd, 1e-9);
    }
    // A null end is allowed and normalizes a single angle: 7 - 2π = 0.7168.
    double alone = 7.0;
    NormalizeArcRadian(&alone, nullptr);
    EXPECT_NEAR(alone, 0.7168146928204138, 1e-15);
}

TEST(Angles, EllipseAnglesTurnBetweenPolarAndParametric) {
    // The last argument picks the direction. With half axes 2 and 1, 0 turns the polar angle 45°
    // into atan(2 · tan 45°) = 63.4°, and 1 goes the other way, to atan(0.5) = 26.6°.
    EXPECT_NEAR(GetAngleEllipse(kPi / 4, 2, 1, 0), std::atan(2.0), 1e-15);
    EXPECT_NEAR(GetAngleEllipse(kPi / 4, 2, 1, 1), std::atan(0.5), 1e-15);
    // An arctangent alone would lose the half turn. 225° has to stay in the third quadrant.
    EXPECT_NEAR(GetAngleEllipse(5 * kPi / 4, 2, 1, 0), kPi + std::atan(2.0), 1e-14);
    // On the axes of the ellipse both kinds of angle agree.
    for (const double quarter : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
        EXPECT_NEAR(GetAngleEllipse(quarter, 2, 1, 0), quarter, 1e-7);
    }
    // There and back again.
    EXPECT_NEAR(GetAngleEllipse(GetAngleEllipse(2.0, 3, 1, 0), 3, 1, 1), 2.0, 1e-12);
}

TEST(Angles, AzimuthMirrorAndThousands) {
    // The result is in degrees, azimuth first and elevation second. The azimuth is signed, so -y
    // gives -90 and not 270.
    EXPECT_TRUE(Near(GetAngleAzimuthAndElevation({0, 0, 1}), {0, 90}));
    EXPECT_TRUE(Near(GetAngleAzimuthAndElevation({-1, 0, 0}), {180, 0}));
    EXPECT_TRUE(Near(GetAngleAzimuthAndElevation({0, -1, 0}), {-90, 0}));
    EXPECT_TRUE(Near(GetAngleAzimuthAndElevation({0.5, 0.5, 1 / kRoot2}), {45, 45}, 1e-12));

    // Mirroring gives twice the line's angle less the given angle: 2 · 45° - 0° = 90°. A negative
    // result is brought into one turn, so 2 · 0° - 45° becomes 315°. Two equal points make no line
    // and give 0.
    EXPECT_NEAR(GetAngleMirrorByLine({0, 0}, {1, 1}, 0), kPi / 2, 1e-15);
    EXPECT_NEAR(GetAngleMirrorByLine({0, 0}, {1, 1}, kPi / 2), 0, 1e-15);
    EXPECT_NEAR(GetAngleMirrorByLine({0, 0}, {1, 0}, kPi / 4), 7 * kPi / 4, 1e-15);
    EXPECT_EQ(GetAngleMirrorByLine({1, 1}, {1, 1}, 1), 0);

    // The remainder has no sign, so -500 gives 0 and 500, just as 500 would. A value with too many
    // thousands to count gets kMaxCount and comes back whole as the remainder.
    const struct {
        double value;
        long thousands;
        double rest;
    } cases[] = {{12345.6, 12, 345.6}, {-12345.6, -12, 345.6},    {-500, 0, 500},
                 {999.9, 0, 999.9},    {1e300, kMaxCount, 1e300}, {kNaN, 0, kNaN}};
    for (const auto& [value, thousands, rest] : cases) {
        SCOPED_TRACE(value);
        // No row expects -1, so an output that was not written shows up.
        long wholeThousands = -1;
        double remainder = -1;
        SplitByThousand(value, wholeThousands, remainder);
        EXPECT_EQ(wholeThousands, thousands);
        // NaN is near nothing, itself included, so it needs a check of its own.
        if (std::isnan(rest)) {
            EXPECT_TRUE(std::isnan(remainder));
        } else {
            EXPECT_NEAR(remainder, rest, 1e-9 * std::abs(rest));
        }
    }
}

TEST(ArcMeasures, ArcLengths) {
    // The arc belongs to a circle about x = 0 and is measured between two abscissas: for radius 2
    // from 0 to 1 it is 2 · asin(1/2) = π/3. The order of the bounds does not matter, and an
    // abscissa outside the circle gives 0.
    EXPECT_NEAR(GetArcLengthByAbscissa(-1, 1, 1), kPi, 1e-15);
    EXPECT_NEAR(GetArcLengthByAbscissa(0, 1, 2), kPi / 3, 1e-15);
    EXPECT_NEAR(GetArcLengthByAbscissa(1, 0, 2), kPi / 3, 1e-15);
    EXPECT_NEAR(GetArcLengthByAbscissa(-2, 2, 2), kTwoPi, 1e-15);
    EXPECT_EQ(GetArcLengthByAbscissa(3, 0, 2), 0);
    EXPECT_EQ(GetArcLengthByAbscissa(1, 1, 2), 0);

    EXPECT_NEAR(GetArcLengthBy3Point({1, 0}, {0, 1}, {-1, 0}), kPi, 1e-15);
    // The middle point fixes the circle but need not lie on the measured arc. From (1, 0) to (0,
    // 1) is a quarter, although (0, -1) lies on the other side. Points in one line have no circle
    // and give 0.
    EXPECT_NEAR(GetArcLengthBy3Point({1, 0}, {0, -1}, {0, 1}), kPi / 2, 1e-15);
    EXPECT_EQ(GetArcLengthBy3Point({0, 0}, {1, 1}, {2, 2}), 0);

    // The length carries the sense of the turn: a quarter of radius 2 is π counter-clockwise and
    // -π clockwise.
    EXPECT_NEAR(GetArcLengthByRadius({1, 0}, {0, 0}, {0, 1}, 2), kPi, 1e-15);
    EXPECT_NEAR(GetArcLengthByRadius({1, 0}, {0, 0}, {0, -1}, 2), -kPi, 1e-15);
}

TEST(ArcMeasures, PowerCurvesAreMeasuredToTheirEnd) {
    // Chord sums along y = x². Steps of 0.5 pass (0.5, 0.25) and (1, 1), so the squared chords are
    // 0.25 + 0.0625 and 0.25 + 0.5625. Steps of 0.4 pass 0.4 and 0.8 and leave a last part of 0.2.
    const double parabolaByHalves = std::sqrt(0.3125) + std::sqrt(0.8125);
    const double parabolaByFifths = std::sqrt(0.1856) + std::sqrt(0.3904) + std::sqrt(0.1696);
    // The walk must end exactly on the far bound, even where 0.3 / 0.1 comes out just under 3 in
    // doubles. A step that is zero, negative, NaN or far too small gives 0 and starts no walk.
    const struct {
        const char* what;
        double x1, x2, a, b, step, length;
    } cases[] = {
        {"whole steps", 0, 10, 1, 1, 1, 10 * kRoot2},
        {"a last part step", 0, 10, 1, 1, 3, 10 * kRoot2},
        {"bounds in either order", 10, 0, 1, 1, 3, 10 * kRoot2},
        {"steps that do not divide by rounding", 0, 0.3, 1, 1, 0.1, 0.3 * kRoot2},
        {"a parabola", 0, 1, 1, 2, 0.5, parabolaByHalves},
        {"a parabola with a part step", 0, 1, 1, 2, 0.4, parabolaByFifths},
        {"no step", 0, 10, 1, 1, 0, 0},
        {"a step back", 0, 10, 1, 1, -1, 0},
        {"a NaN step", 0, 10, 1, 1, kNaN, 0},
        {"too many steps", 0, 10, 1, 1, 1e-300, 0},
        {"equal bounds", 4, 4, 1, 1, 1, 0},
    };
    for (const auto& [what, x1, x2, a, b, step, length] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(GetLengthPowerCurve(x1, x2, a, b, step), length, 1e-12);
    }
}

TEST(ArcMeasures, ClothoidPoints) {
    // The arguments are the parameter and then the length along the curve. The first series terms
    // show it: x ≈ 50 - 50⁵ / (40 · 100⁴) = 49.9219 and y ≈ 50³ / (6 · 100²) = 2.083. Negating
    // both arguments mirrors the point through the origin.
    EXPECT_TRUE(Near(GetXyClothoid(100, 50), {49.92193149366025, 2.0810093401773635}, 1e-12));
    EXPECT_TRUE(Near(GetXyClothoid(100, 100), {97.52876882003243, 16.371404737569986}, 1e-12));
    EXPECT_TRUE(Near(GetXyClothoid(-100, -50), {-49.92193149366025, -2.0810093401773635}, 1e-12));
    EXPECT_EQ(GetXyClothoid(0, 50), CDPoint());
    EXPECT_EQ(GetXyClothoid(100, 0), CDPoint());
}

TEST(ArcMeasures, CornersChordsAndExtents) {
    // The tangent length is the radius over the tangent of half the corner angle: 2 / tan 45° = 2,
    // and for the 60° corner below 1 / tan 30° = √3.
    EXPECT_NEAR(GetLengthTangentByRadius({0, 0}, {10, 0}, {0, 10}, 2), 2, 1e-12);
    EXPECT_NEAR(GetLengthTangentByRadius({0, 0}, {10, 0}, {5, 5 * std::sqrt(3.0)}, 1),
                std::sqrt(3.0), 1e-12);
    // Straight corners, some of which leave a square root of rounding noise below 0.
    for (int i = 1; i < 1000; ++i) {
        const CDPoint along = CDPoint(i % 97 + 1, i % 89 + 1).Unit();
        // The corner lies 0.1 to 20 from the origin and the far end lies at 300 on the same ray.
        // The legs run opposite ways, and the tangent length is 0.
        const CDPoint corner = along * (0.1 * (i % 200 + 1));
        ASSERT_NEAR(GetLengthTangentByRadius(corner, {0, 0}, along * 300, 2), 0, 1e-6) << i;
    }

    // Half the chord is 5, so the height is 13 - √(169 - 25) = 1. A radius shorter than half the
    // chord cannot span it, and the radius itself comes back.
    EXPECT_NEAR(GetArcHeightByChord({0, 0}, {10, 0}, 13), 1, 1e-12);
    EXPECT_EQ(GetArcHeightByChord({0, 0}, {10, 0}, 5), 5);
    EXPECT_EQ(GetArcHeightByChord({0, 0}, {10, 0}, 4), 4);

    // Height 1 over half a chord of 5 gives the radius (25 + 1) / 2 = 13, so the centre lies 12
    // beyond the chord. A negative height swaps the sides. Height 10 is more than a half circle:
    // the radius is 6.25, and the centre moves to the arc's own side, 3.75 from the chord.
    EXPECT_TRUE(Near(GetXyArcCenterByHeight({0, 0}, {10, 0}, 1), {5, -12}));
    EXPECT_TRUE(Near(GetXyArcCenterByHeight({0, 0}, {10, 0}, -1), {5, 12}));
    EXPECT_TRUE(Near(GetXyArcCenterByHeight({0, 0}, {10, 0}, 5), {5, 0}));
    EXPECT_TRUE(Near(GetXyArcCenterByHeight({0, 0}, {10, 0}, 10), {5, 3.75}));

    const double corner = 10 / kRoot2;
    // Extents are left, top, right, bottom, with y upwards. The quarter from -45° to 45° has its
    // greatest x of 10 inside the arc, so the two ends alone would not give its extent.
    const struct {
        const char* what;
        double start, sweep;
        CDRect extent;
    } arcs[] = {
        {"a quarter", 0, kPi / 2, {0, 10, 10, 0}},
        {"the same quarter backwards", kPi / 2, -kPi / 2, {0, 10, 10, 0}},
        {"a quarter across a full turn", -kPi / 4, kPi / 2, {corner, corner, 10, -corner}},
        {"a full turn", kPi / 4, kTwoPi, {-10, 10, 10, -10}},
    };
    for (const auto& [what, start, sweep, extent] : arcs) {
        SCOPED_TRACE(what);
        const CDRect actual = GetRectArc({0, 0}, 10, start, sweep);
        EXPECT_TRUE(Near(actual.GetTopLeft(), {extent.left, extent.top}, 1e-12));
        EXPECT_TRUE(Near(actual.GetBottomRight(), {extent.right, extent.bottom}, 1e-12));
    }
}

TEST(ArcMeasures, CurvesRiseFromZeroToTheirRise) {
    // For span 10 and rise 2, type 0 is a circle of radius (100 + 4) / 4 = 26, type 1 the parabola
    // 2 · (x / 10)², and type 2 the power law 2 - (10 - x)^log₁₀2. A type outside these gives 0.
    const struct {
        int type;
        double atMiddle;
    } curves[] = {{0, 26 - std::sqrt(651.0)}, {1, 0.5}, {2, 2 - std::pow(5, std::log10(2.0))}};
    for (const auto& [type, atMiddle] : curves) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(GetHeightByCurveType(10, 2, 5, type), atMiddle, 1e-14);
        EXPECT_NEAR(GetHeightByCurveType(10, 2, 0, type), 0, 1e-14);
        EXPECT_NEAR(GetHeightByCurveType(10, 2, 10, type), 2, 1e-14);
    }
    EXPECT_EQ(GetHeightByCurveType(10, 2, 5, 3), 0);
    // A flat parabola or power law stays at 0; a circle of no span has the radius rise / 2.
    EXPECT_EQ(GetHeightByCurveType(10, 0, 5, 1), 0);
    EXPECT_EQ(GetHeightByCurveType(10, 0, 5, 2), 0);
    EXPECT_NEAR(GetHeightByCurveType(0, 2, 0.5, 0), 1 - std::sqrt(0.75), 1e-15);
}

constexpr double kSpan = 10000, kRise = 2000, kM = 2;
const CDPoint kCrown(0, 0);

TEST(Catenary, AxisPointsAndTangents) {
    // With m = 2 the cosh at the quarter points is √1.5.
    EXPECT_EQ(GetYCatenaryArch(kSpan, kRise, kM, 0), 0);
    EXPECT_NEAR(GetYCatenaryArch(kSpan, kRise, kM, 5000), -2000, 1e-5);
    EXPECT_NEAR(GetYCatenaryArch(kSpan, kRise, kM, -5000), -2000, 1e-5);
    // If cosh(2u) = 2, then cosh²(u) = (2 + 1) / 2, which is where √1.5 comes from.
    EXPECT_NEAR(GetYCatenaryArch(kSpan, kRise, kM, 2500), -2000 * (std::sqrt(1.5) - 1), 1e-5);
    // At m = 1 the divisor m - 1 is zero. The axis counts as flat there.
    EXPECT_EQ(GetYCatenaryArch(kSpan, kRise, 1, 2500), 0);
    EXPECT_TRUE(Near(GetXyCatenaryArch(kSpan, kRise, kM, {100, 50}, -5000), {-4900, -1950}, 1e-5));

    EXPECT_TRUE(Near(GetDirCatenaryArch(kSpan, kRise, kM, kCrown, 0), {1, 0}, 1e-12));
    // The slope at the springing is 2000 · acosh(2) · √3 / 5000 = 0.912 downwards, which makes the
    // unit tangent (0.7387, -0.6740).
    EXPECT_TRUE(Near(GetDirCatenaryArch(kSpan, kRise, kM, kCrown, 5000), {0.7387, -0.6740}, 1e-4));
}

TEST(Catenary, LengthsAndTheirInverse) {
    EXPECT_NEAR(GetLengthCatenaryArch(kSpan, kRise, kM, kCrown, 0, 5000), 5513.671, 1e-3);
    // One chord; the ten-decimal constant moves the springing by about 1e-7.
    EXPECT_NEAR(GetLengthCatenaryArch(kSpan, kRise, kM, kCrown, 5000, 0), std::hypot(5000, 2000),
                1e-6);
    for (const double length : {1234.0, -1234.0, 5.0}) {
        SCOPED_TRACE(length);
        const double reached = GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 0, length);
        // The bounds are sorted because descending ones would yield a single chord and not the
        // length.
        EXPECT_NEAR(GetLengthCatenaryArch(kSpan, kRise, kM, kCrown, std::min(0.0, reached),
                                          std::max(0.0, reached)),
                    std::abs(length), 1e-6);
    }
    EXPECT_NEAR(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 0, 1234), 1227.960, 1e-3);
    EXPECT_NEAR(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 0, -1234), -1227.960, 1e-3);
    EXPECT_NEAR(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 300, 0), 300, 1e-9);
}

TEST(Catenary, LinesMeetTheAxisNearestToTheirPoint) {
    // Fixes the arch, no raise and a factor of 1, so the cases differ only in their line.
    const auto meet = [](CDPoint point, CDPoint direction, CDPoint& meeting) {
        return GetXyMatchLineAndCatenaryArch(kSpan, kRise, kM, kCrown, point, direction, &meeting,
                                             0, 1);
    };
    CDPoint meeting;
    // The line y = -1000 cuts both halves of the arch, and the abscissa of the given point decides
    // which meeting is returned. The curve itself passes this height near 3654. The result 3644.75
    // lies on a chord.
    ASSERT_TRUE(meet({1000, -1000}, {1, 0}, meeting));
    EXPECT_TRUE(Near(meeting, {3644.75, -1000}, 0.01));
    ASSERT_TRUE(meet({-1000, -1000}, {1, 0}, meeting));
    EXPECT_NEAR(meeting.x, -3644.75, 0.01);
    // The search meets chords, not the curve. At 1200 the curve is at about -100.73, but the chord
    // from (1000, -69.78) to (1500, -158.14) passes -105.12. The line also runs against its
    // direction, since the meeting lies below a point whose direction is up.
    ASSERT_TRUE(meet({1200, 0}, {0, 1}, meeting));
    EXPECT_TRUE(Near(meeting, {1200, -105.12}, 0.01));
    // On a joint of two chords.
    ASSERT_TRUE(meet({1000, 0}, {0, 1}, meeting));
    EXPECT_TRUE(Near(meeting, {1000, GetYCatenaryArch(kSpan, kRise, kM, 1000)}, 1e-6));

    // A miss must leave the caller's point as it was.
    meeting = {-7, -7};
    EXPECT_FALSE(meet({0, 100}, {1, 0}, meeting));
    EXPECT_EQ(meeting, CDPoint(-7, -7));
    // Raised by 800, the axis passes y = -200 where it passed y = -1000.
    EXPECT_TRUE(GetXyMatchLineAndCatenaryArch(kSpan, kRise, kM, kCrown, {1000, -200}, {1, 0},
                                              &meeting, 800, 1));
    EXPECT_TRUE(Near(meeting, {3644.75, -200}, 0.01));
}

TEST(Catenary, BoundsThatCannotBeWalkedEndAtOnce) {
    // Near 1e18 neighbouring doubles are 128 apart, so adding 10 changes nothing and a walk in
    // such steps would never end.
    const struct {
        const char* what;
        double from, to;
    } bounds[] = {{"NaN", kNaN, 10},
                  {"infinite", 0, kInfinity},
                  {"beyond steps of 10", 1e18, 2e18},
                  {"backwards beyond steps", -2e18, -1e18}};
    for (const auto& [what, from, to] : bounds) {
        SCOPED_TRACE(what);
        EXPECT_EQ(GetLengthCatenaryArch(kSpan, kRise, kM, kCrown, from, to), 0.0);
    }
    // When no walk is possible, the starting abscissa comes back.
    EXPECT_EQ(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 5, kNaN), 5);
    EXPECT_EQ(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 5, -kInfinity), 5);
    EXPECT_EQ(GetXByLengthCatenaryArch(kSpan, kRise, kM, kCrown, 1e18, 100), 1e18);

    // No cosh is below 1, so m = 0.5 describes no curve.
    EXPECT_EQ(GetLengthCatenaryArch(kSpan, kRise, 0.5, kCrown, 0, 100), 0.0);  // no axis

    CDPoint meeting;
    // With a factor of 1 the line y = -1000 meets this arch, so here only the factor can cause the
    // failure.
    for (const double factor : {kNaN, kInfinity, 1e16}) {
        SCOPED_TRACE(factor);
        EXPECT_FALSE(GetXyMatchLineAndCatenaryArch(kSpan, kRise, kM, kCrown, {0, -1000}, {1, 0},
                                                   &meeting, 0, factor));
    }
}

// With rise / (m - 1) = 1 / b, where cosh(b x) is the curve, the axis is a true catenary of
// parameter a = 1e6 mm, and its length from 0 to x is a sinh(x / a).
constexpr double kA = 1e6;
// Half of this span over kA is acosh(2) ≈ 1.317, where the cosh reaches m = 2. The logarithm is a
// hair under 1 and allows for the ten-decimal constant.
const double trueSpan = 2 * std::acosh(2.0) / std::log(2.7182818284) * kA;

TEST(Catenary, AHugeRangeTakesAMillionChordsAtMost) {
    const struct {
        const char* what;
        double span, m, from, to, length;
    } cases[] = {
        {"an ordinary range", trueSpan, 2, 0, 1e4, kA * std::sinh(0.01)},
        {"two million chords of 10", trueSpan, 2, 0, 2e7, kA * std::sinh(20)},
        {"a flat axis far out", kSpan, 1, 1e17, 2e17, 1e17},
        {"an axis that climbs beyond doubles", kSpan, 2, 0, 1e8, 0},
        {"a nearly flat axis that climbs beyond doubles", kSpan, 1.000001, 1e17, 2e17, 0},
    };
    for (const auto& [what, span, m, from, to, length] : cases) {
        SCOPED_TRACE(what);
        // The counter runs on across calls, so only the difference counts.
        const unsigned long long before = StepsCounted();
        EXPECT_NEAR(GetLengthCatenaryArch(span, kA, m, kCrown, from, to), length, 1e-9 * length);
        EXPECT_LE(StepsCounted() - before, 1000000U);
    }
}

TEST(Catenary, LongWalksEndAfterTwoMillionChordsAtMost) {
    // A million chords of 10 mm, then a million of equal width and the doublings of the stretch
    // that they cover.
    constexpr unsigned long long kMostSteps = 2'000'000 + 1100;
    const struct {
        const char* what;
        double span, rise, m, from, length, reached;
    } walks[] = {
        {"a flat axis on", kSpan, kRise, 1, 0, 1e10, 1e10},
        {"a flat axis back", kSpan, kRise, 1, 300, -1e10, 300 - 1e10},
        {"two million chords of 10 along a true catenary", trueSpan, kA, 2, 0, kA * std::sinh(20),
         2e7},
        {"and back", trueSpan, kA, 2, 0, -kA * std::sinh(20), -2e7},
    };
    for (const auto& [what, span, rise, m, from, length, reached] : walks) {
        SCOPED_TRACE(what);
        const unsigned long long before = StepsCounted();
        EXPECT_NEAR(GetXByLengthCatenaryArch(span, rise, m, kCrown, from, length), reached,
                    1e-9 * std::abs(reached));
        EXPECT_LE(StepsCounted() - before, kMostSteps);
    }
    // An axis whose points are lost to the rounding of its crown's far-off abscissa.
    const unsigned long long before = StepsCounted();
    // Doubles near 1e30 lie about 1.4e14 apart, so a step of 10 moves the point nowhere and adds
    // no length. The walk must still end, and with a finite abscissa.
    EXPECT_TRUE(std::isfinite(GetXByLengthCatenaryArch(kSpan, kRise, 1, {1e30, 0}, 0, 100)));
    EXPECT_LE(StepsCounted() - before, kMostSteps);
}

TEST(Catenary, SearchesOfAHugeSpanTakeAMillionChords) {
    // Along a flat axis chords of any width are exact.
    constexpr double kHugeSpan = 1e12;
    const struct {
        const char* what;
        CDPoint point, direction;
        bool meets;
        CDPoint meeting;
    } lines[] = {
        {"a plumb line", {1234567, 5}, {0, 1}, true, {1234567, 0}},
        {"a slanted line", {3e11, -1e11}, {1, 1}, true, {4e11, 0}},
        {"a line above the axis", {0, 100}, {1, 0}, false, {-7, -7}},
    };
    for (const auto& [what, point, direction, meets, meeting] : lines) {
        SCOPED_TRACE(what);
        const unsigned long long before = StepsCounted();
        CDPoint found(-7, -7);
        EXPECT_EQ(GetXyMatchLineAndCatenaryArch(kHugeSpan, kRise, 1, kCrown, point, direction,
                                                &found, 0, 1),
                  meets);
        // In the row that misses, this compares the starting value with itself and so shows that
        // the point was left alone.
        EXPECT_TRUE(Near(found, meeting, 1e-3));
        EXPECT_LE(StepsCounted() - before, 1'000'000U);
    }
}

}  // namespace
}  // namespace underspan::test
