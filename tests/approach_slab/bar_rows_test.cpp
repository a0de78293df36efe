/*
 * Checks how many whole spacings fit in a length and what is left over. Each table case goes
 * through both WholeSpacings and FitSpacings, which have to agree on the count.
 */
#include "underspan/approach_slab/bar_rows.h"
#include "support/shapes.h"
#include "underspan/platform/numeric.h"

using namespace underspan;
using namespace underspan::approach_slab;
using namespace underspan::test;

TEST(WholeSpacings, RoundingNoiseInTheLengthDropsNoSpacing) {
    const struct {
        const char* what;
        double length, spacing;
        long count;
        double remainder;
    } cases[] = {
        {"exact", 1000, 250, 4, 0},
        {"a length that falls just short in binary", 0.3, 0.1, 3, 0},
        {"short by less than the tolerance", 1000 - 5e-6, 250, 4, -5e-6},
        {"short by more", 1000 - 1e-4, 250, 3, 250 - 1e-4},
        {"a negative length", -5, 250, 0, -5},
        {"no spacing", 1000, 0, 0, 1000},
        {"a negative spacing", 1000, -250, 0, 1000},
        {"a NaN spacing", 1000, kNaN, 0, 1000},
        {"an infinite spacing", 1000, kInfinity, 0, 1000},
    };
    for (const auto& [what, length, spacing, count, remainder] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(WholeSpacings(length, spacing), count);
        const SpacingFit fit = FitSpacings(length, spacing);
        EXPECT_EQ(fit.count, count);
        // The remainder can be slightly negative: 1000 - 5e-6 still holds four spacings of 250 and
        // leaves -5e-6.
        EXPECT_NEAR(fit.remainder, remainder, 1e-9);
    }
    EXPECT_EQ(WholeSpacings(kNaN, 250), 0);
    // A row whose length overflowed, as one some 3e284 long on a side view of that size.
    EXPECT_EQ(WholeSpacings(kInfinity, 1.4e306), 0);
    EXPECT_EQ(FitSpacings(kInfinity, 250).count, 0);
    // Compared with EXPECT_EQ because EXPECT_NEAR would subtract infinity from infinity and fail
    // on the NaN.
    EXPECT_EQ(FitSpacings(kInfinity, 250).remainder, kInfinity);
    // The quotient is 1e15, and the count stops at kMaxCount instead.
    EXPECT_EQ(WholeSpacings(1e12, 1e-3), kMaxCount);
}
