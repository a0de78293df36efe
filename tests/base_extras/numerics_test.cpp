/*
 * Checks the root finders, then sorting, serializing and curve fitting of plain numbers. The
 * finders share one signature, so the same tests run over a table of them. They report through the
 * globals g_bRootFound and g_nRootIteration, which must be read before the next call overwrites
 * them.
 */
#include "support/archives.h"
#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

using Finder = double (*)(RealFunction, double, double);

// Bent and SlopeOfBent take nothing but x, so a test sets their root here before calling a finder.
// The other root lies 9 lower, outside the bracket from root - 1 to root + 2.
double root = 0;
double Bent(double x) { return (x - root) * (x - root + 9); }
double SlopeOfBent(double x) { return 2 * (x - root) + 9; }

// Gives Newton's method the shape of a Finder: the start is ignored, and the slope is that of Bent
// whatever the function.
double NewtonFromEnd(RealFunction function, double, double end) {
    return GetRootByNewton(function, SlopeOfBent, end);
}

constexpr Finder kFinders[] = {GetRootByBisection, GetRootByFalsePosition,
                               GetRootByModifiedFalsePosition, GetRootBySecant, NewtonFromEnd};

TEST(RootFinders, FindRootsNearAndFar) {
    for (const Finder& find : kFinders) {
        for (const double wanted : {0.0, 1e-3, 3.0, 7e5, 3e6}) {
            SCOPED_TRACE(testing::Message()
                         << "finder " << &find - kFinders << ", root " << wanted);
            root = wanted;
            EXPECT_NEAR(find(Bent, root - 1, root + 2), root, 1e-8);
            // Far out, the tolerance is finer than the doubles, and a finder may say so.
            EXPECT_TRUE(g_bRootFound || (root > 1e5 && find != GetRootByBisection));
        }
    }
}

TEST(RootFinders, NeverReportANaNAsARoot) {
    // The second function is finite with opposite signs at 2 and 5, so the NaN turns up just
    // inside the bracket.
    const RealFunction broken[] = {[](double) { return kNaN; },
                                   [](double x) { return std::abs(x - 3) < 0.9 ? kNaN : x - 3; }};
    root = 3;
    for (const Finder find : kFinders) {
        for (const RealFunction function : broken) {
            g_bRootFound = TRUE;
            find(function, 2, 5);
            EXPECT_FALSE(g_bRootFound);
        }
    }
}

TEST(RootFinders, CountTheirSteps) {
    const RealFunction line = [](double x) { return x - 2; };
    const RealFunction rootless = [](double x) { return x * x + 1; };
    const RealFunction twoRoots = [](double x) { return x * (x - 3); };
    const auto expect = [](double found, double x, long steps, BOOL success) {
        EXPECT_NEAR(found, x, 1e-9);
        EXPECT_EQ(std::pair(g_nRootIteration, g_bRootFound), std::pair(steps, success));
    };
    // 37 halvings shrink the bracket from 10 to about 7.3e-11.
    expect(GetRootByBisection(line, 0, 10), 2, 37, TRUE);
    expect(GetRootByBisection(line, 0, kInfinity), 0, 0, FALSE);
    expect(GetRootByFalsePosition(rootless, -1, 1), -1, 0, FALSE);
    expect(GetRootByFalsePosition(line, 0, 10), 2, 1, TRUE);
    expect(GetRootByModifiedFalsePosition(line, 0, 10), 2, 0, TRUE);
    expect(GetRootBySecant(line, 5, 5), 5, 0, FALSE);
    expect(GetRootByNewton([](double x) { return x * x - 2; }, [](double x) { return 2 * x; }, 1),
           std::sqrt(2), 5, TRUE);
    expect(GetRootByNewton(
               line, [](double) { return 0.0; }, 1),
           1, 0, FALSE);

    // The curve is convex here, so plain false position keeps the end at 5 and creeps up from the
    // left; the modified form must need fewer steps.
    EXPECT_NEAR(GetRootByFalsePosition(twoRoots, 2, 5), 3, 1e-9);
    const long plainSteps = g_nRootIteration;
    GetRootByModifiedFalsePosition(twoRoots, 2, 5);
    EXPECT_LT(g_nRootIteration, plainSteps);
}

TEST(PlainNumbers, AreSortedStoredAndFitted) {
    std::array<double, 4> values = {3, 1, 2, 0};
    // Three values are sorted; the trailing 0 must stay last though it is the smallest.
    SortDouble(values.data(), 3);
    EXPECT_EQ(values, (std::array<double, 4>{1, 2, 3, 0}));

    std::int32_t pair[] = {7, -1};
    EXPECT_EQ(Written([&](CArchive& ar) { SerializePair(ar, pair); }),
              (Bytes{7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    // For (10, 2) these are (100 + 4) / 4, 2 / 100, log10(2) and 0.
    const double parameters[] = {26, 0.02, 0.30103, 0};
    for (long type = 0; type < 4; ++type) {
        EXPECT_NEAR(GetParamByCurveType(10, 2, type), parameters[type], 1e-6);
    }
}

}  // namespace
}  // namespace underspan::test
