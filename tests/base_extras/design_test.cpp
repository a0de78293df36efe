/*
 * Compares bar tables, concrete formulas, unit conversions and lookup tables with fixed numbers.
 * The tests share no state and can run in any order. Beside ordinary values they pin what comes
 * back for input outside a table: -1 for an index or diameter, 0 for a value.
 */
#include "support/shapes.h"
#include "underspan/base_extras/base_extras.h"

namespace underspan::test {
namespace {

TEST(BarTables, MapBetweenIndicesDiametersAndAreas) {
    EXPECT_EQ(GetDiaByIndex(8), 35);
    // Index 8 is 35 in the table above but already past the end of this one.
    EXPECT_EQ(GetDiaByIndexFromD13(8), -1);
    EXPECT_EQ(GetIndexByDia(29), 6);
    EXPECT_EQ(GetIndexByDiaFromD13(10), -1);
    EXPECT_EQ(GetStringDiaByIndex(3, 4000) + GetStringDiaByIndex(9, 3000), "H22D 0");

    const double distances[10] = {50, 150, 900};
    const double dias[10] = {25, 25, 12};
    // Only the two layers of 25 count, as 12 is no diameter of the table: the area is 4 + 2 bars
    // of 5.067, and the centroid is (4 * 50 + 2 * 150) / 6. The seven slots left out are zero.
    const double counts[10] = {4, 2, 7};
    EXPECT_DOUBLE_EQ(GetAreaRebarLayers(nullptr, dias, counts), 6 * 5.067);
    EXPECT_DOUBLE_EQ(GetCentroidRebarLayers(distances, dias, counts), 500.0 / 6);
}

TEST(Concrete, Beta1FallsInSteps) {
    // Each full 10 above 280 takes off 0.007: 289 has none, 290 has one, and 350 has seven, 0.85 -
    // 0.049 = 0.801. The fall stops at 0.65, and NaN counts as low strength.
    const std::pair<double, double> cases[] = {{100, 0.85},  {289, 0.85},   {290, 0.843},
                                               {350, 0.801}, {1e300, 0.65}, {kNaN, 0.85}};
    for (const auto& [fck, beta1] : cases) EXPECT_DOUBLE_EQ(GetBeta1(fck), beta1) << fck;
}

TEST(Concrete, TheModulusFollowsTheChosenFormula) {
    const struct {
        double fck, weight;
        BOOL si, mean;
        // Both flags, the strength and the weight select the formula. With both flags FALSE, 400
        // at 2.3 gives 10500 * 20 + 70000 = 280000, while 400 at 2.25 gives 3000 * 2.25^1.5 * 20 +
        // 70000 = 272500.
        double modulus;
    } cases[] = {
        {300, 2.3, FALSE, TRUE, 259807.6}, {400, 2.3, FALSE, FALSE, 280000},
        {240, 2.4, FALSE, FALSE, 245952},  {400, 2.25, FALSE, FALSE, 272500},
        {240, 2.3, TRUE, FALSE, 230252},   {400, 2.3, TRUE, FALSE, 285710.3},
        {250, 2.5, TRUE, FALSE, 268750},   {360, 2.5, TRUE, FALSE, 302000},
        {240, 2.3, TRUE, TRUE, 269858.2},  {240, 2.4, TRUE, TRUE, 287424.8},
    };
    for (const auto& [fck, weight, si, mean, modulus] : cases) {
        EXPECT_NEAR(GetValueEc(fck, weight, si, mean), modulus, 0.1);
    }
}

TEST(BaseUnits, AreShownInEitherSystem) {
    const struct {
        CString unit;
        // The two systems differ by a factor of 10 for forces and stresses. A length is the same
        // in both, an angle turns from degrees into radians, and "KGF" in capitals matches no unit
        // and leaves the value alone.
        double gravitational, si;
    } cases[] = {{"kgf / cm²"_kr, 18000, 180000},
                 {"tonf", 0.18, 1.8},
                 {"cm", 18, 18},
                 {"도"_kr, 180, kPi},
                 {"MPa", 180, 1800},
                 {"KGF", 180, 180}};
    for (const auto& [unit, gravitational, si] : cases) {
        EXPECT_DOUBLE_EQ(GetValueBaseToUnit(180, unit, FALSE), gravitational);
        EXPECT_DOUBLE_EQ(GetValueBaseToUnit(180, unit, TRUE), si);
        // A BOOL is an int, so 2 can be passed; it selects neither system and nothing is
        // converted.
        EXPECT_EQ(GetValueBaseToUnit(180, unit, 2), 180);
    }
}

TEST(Lookups, AnswerInsideTheirTablesOnly) {
    EXPECT_EQ(GetIdxByDeckElement("다이크"_kr, TRUE), 10);
    EXPECT_EQ(GetIdxByDeckElement("없음"_kr, FALSE), -1);
    EXPECT_EQ(GetStringDeckElement(10, FALSE), "");

    // One anchor for every fifth index, with straight lines between them. An index is rounded with
    // halves going up, so 0.5 reads entry 1, a fifth of the way from 10.8 to 12.2, which is 11.08.
    // That is also why -0.5 still reads entry 0 while -0.6 and 50.5 fall outside.
    const double anchors[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(GetValueByIndexTable(i - 0.5),
                    std::lerp(anchors[i / 5], anchors[i / 5 + 1], i % 5 / 5.0), 1e-9);
    }
    for (const double outside : {-0.6, 50.5, kNaN}) EXPECT_EQ(GetValueByIndexTable(outside), 0);

    EXPECT_EQ(GetValueByRoadStd(12, 30, ""), 8);
    EXPECT_EQ(GetValueByRoadStd(-1, -2, ""), 0);
    EXPECT_EQ(GetValueByRoadStd(20, 5, "도로설계기준2010"_kr), 6);
}

}  // namespace
}  // namespace underspan::test
