/*
 * Checks the lap and development lengths, bar properties and lap counts that CBasicConcInfo works
 * out, and how it is copied and archived. A length comes either from a formula or from a table by
 * bar size and type, and is then rounded as m_nRoundJoint says. SetLengthRebar uses the lap length
 * to fill in the joints of a CRebar row, so the tests check both the lengths and their effect on a
 * row.
 */
#include "underspan/rebar/basic_conc_info.h"

#include "support/archives.h"

using namespace underspan;
using namespace underspan::test;

namespace {

CRebar StraightBar(double dia, double length) {
    CRebar row;
    row.m_nTypeRebar = 1;
    row.m_dDia = dia;
    row.m_dLengthMax_A = length;
    return row;
}

TEST(DesignBasis, DefaultTablesHoldTheCodeLengths) {
    const struct {
        double dia, development[5], lap[7];
    } sizes[] = {
        {10, {300, 300, 383, 200, 116}, {300, 390, 383, 498, 300, 249, 225}},
        {13, {383, 383, 497, 201, 151}, {383, 498, 497, 646, 300, 249, 225}},
        {16, {471, 471, 612, 248, 186}, {471, 612, 612, 796, 346, 287, 259}},
        {19, {559, 559, 727, 294, 221}, {559, 727, 727, 945, 410, 341, 308}},
        {22, {809, 809, 1052, 341, 256}, {809, 1052, 1052, 1368, 475, 394, 356}},
        {25, {920, 920, 1196, 387, 290}, {920, 1196, 1196, 1555, 540, 448, 405}},
        {29, {1067, 1067, 1387, 449, 337}, {1067, 1387, 1387, 1803, 626, 520, 470}},
        {32, {1177, 1177, 1531, 496, 372}, {1177, 1530, 1531, 1990, 691, 574, 518}},
        {35, {1288, 1288, 1674, 542, 407}, {1288, 1674, 1674, 2176, 756, 627, 567}},
        {38, {1398, 1398, 1818, 589, 442}, {1398, 1817, 1818, 2363, 821, 681, 616}},
        {41, {1509, 1509, 1961, 635, 476}, {1509, 1962, 1961, 2549, 886, 735, 664}},
        {51, {1876, 1876, 2439, 790, 593}, {1876, 2439, 2439, 3171, 1102, 914, 826}},
    };
    CBasicConcInfo basis;
    // Without rounding to tens the table values come back as they stand. The zero strengths passed
    // below rule out the formula, so the table answers.
    basis.m_nRoundJoint = 0;
    for (const auto& [dia, development, lap] : sizes) {
        SCOPED_TRACE(dia);
        for (long type = 0; type < 5; ++type) {
            EXPECT_EQ(basis.GetValueSettle(0, 0, dia, type, 0, 0, 0, 0), development[type]);
        }
        for (long type = 0; type < 7; ++type) {
            EXPECT_EQ(basis.GetValueJoint(0, 0, dia, type, 0, 0, 0, 0), lap[type]);
        }
    }
    basis.SetDataDefaultRebarJoint(240, 5000);
    // At fy 5000 the factor is 0.013 × 5000 - 24 = 41 diameters, which gives 1025.
    EXPECT_EQ(basis.GetValueJoint(0, 0, 25, kLapCompression, 0, 0, 0, 0), (65 - 24) * 25);
}

TEST(DesignBasis, BarPropertiesAgreeWithTheGeometryOfARoundSteelBar) {
    const CBasicConcInfo basis;
    for (const long size : kBarSizes) {
        SCOPED_TRACE(size);
        const auto property = [&](long column) { return basis.GetRebarInfo(size, column); };
        // The diameter is in millimetres and the area in square centimetres. A steel bar of 1 cm²
        // weighs 0.785 kg per metre at 7850 kg/m³, and the bend length is a quarter circle at the
        // bend radius.
        const double centimetres = property(kBarNominalDiameter) / 10;
        const double pi = std::acos(-1.0);
        EXPECT_NEAR(property(kBarArea) / (pi * centimetres * centimetres / 4), 1, 0.0005);
        EXPECT_NEAR(property(kBarMass) / (property(kBarArea) * 0.785), 1, 0.002);
        EXPECT_NEAR(property(kBarPerimeter), pi * centimetres, 0.05);
        EXPECT_NEAR(property(kBarBendLength), property(kBarBendRadius) * pi / 2, 0.5);
    }
    // Sizes below 10 take the D10 row and huge ones the last row. A fraction is dropped, so 19.9
    // is D19, while a size between two rows, such as 14, gives 0. So does a column outside 0 to 5.
    EXPECT_EQ(basis.GetRebarInfo(8, 1), 0.7133);
    EXPECT_EQ(basis.GetRebarInfo(14, 1), 0);
    EXPECT_EQ(basis.GetRebarInfo(19.9, 2), 19.1);
    EXPECT_EQ(basis.GetRebarInfo(1e300, 2), 50.8);
    EXPECT_EQ(basis.GetRebarInfo(19, 6), 0);
    EXPECT_EQ(basis.GetRebarInfo(19, -1), 0);
    // A diameter of no number is no size, not one up to 10.
    EXPECT_EQ(basis.GetRebarInfo(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

TEST(DesignBasis, FormulasApplyTheirFactors) {
    // With fck 400 and fy 4000 the basic length is 57 diameters: 1447.8 for D25, 1088.7 for D19.
    const struct {
        const char* what;
        long dia, type;
        double cover, spacing;
        long beta, lambda;
        double lap, development;
    } cases[] = {
        {"confinement stops at 2.5", 25, 0, 10, 30, 2, 1, 579, 579},
        {"cover governs", 25, 0, 5.08, 30, 2, 1, 724, 724},
        {"half the spacing governs", 25, 0, 10, 5.08, 2, 1, 1448, 1448},
        {"small bar", 19, 0, 10, 30, 2, 1, 348, 348},
        {"coating 0", 25, 0, 10, 30, 0, 1, 869, 869},
        {"coating 1, concrete 0", 25, 0, 10, 30, 1, 0, 903, 903},
        {"raised lap", 25, 1, 10, 30, 2, 1, 753, 579},
        {"top bar", 25, 2, 10, 30, 2, 1, 753, 753},
        {"type 3", 51, 3, 20, 50, 2, 1, 1957, 813},
        {"type 4", 25, 4, 10, 30, 2, 1, 732, 549},
        {"type 5", 25, 5, 10, 30, 2, 1, 607, 0},
        {"type 6", 25, 6, 10, 30, 2, 1, 549, 0},
        {"unknown type", 25, 7, 10, 30, 2, 1, 0, 0},
        {"minimum", 10, 3, 10, 30, 2, 1, 300, 200},
        {"unknown size", 18, 0, 10, 30, 2, 1, 300, 0},
    };
    CBasicConcInfo basis;
    basis.m_nRoundJoint = 0;
    for (const auto& [what, dia, type, cover, spacing, beta, lambda, lap, development] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(basis.GetValueJoint(400, 4000, dia, type, cover, spacing, beta, lambda), lap);
        EXPECT_EQ(basis.GetValueSettle(400, 4000, dia, type, cover, spacing, beta, lambda),
                  development);
    }
    // Stronger concrete does not shorten this length below 16 diameters, and that minimum of 406.4
    // keeps its decimals.
    EXPECT_NEAR(basis.GetValueSettle(900, 4000, 25, 3, 10, 30, 2, 1), 16 * 25.4, 1e-9);
}

TEST(DesignBasis, TableAnswersWhenTheFormulaLacksAnInput) {
    CBasicConcInfo basis;
    // By default lengths go to the nearest ten, so the table's 559 becomes 560. Size 18 below has
    // no table row and gives 0.
    EXPECT_EQ(basis.GetValueJoint(400, 4000, 19.9, 0, 0, 30, 2, 1), 560);
    EXPECT_EQ(basis.GetValueJoint(400, 4000, 18, 0, 10, 0, 2, 1), 0);
    EXPECT_EQ(basis.GetValueJoint(0, 4000, 25, 3, 10, 30, 2, 1), 1560);
    EXPECT_EQ(basis.GetValueSettle(-1, 4000, 25, 3, 10, 30, 2, 1), 390);
    // These two formulas have no concrete strength in them.
    EXPECT_EQ(basis.GetValueJoint(0, 4000, 25, 4, 10, 30, 2, 1), 730);
    EXPECT_EQ(basis.GetValueSettle(0, 4000, 25, 4, 10, 30, 2, 1), 550);

    basis.m_bCalcByFormula = FALSE;
    basis.m_nRoundJoint = kLapUpToTens;
    // The table's 471 is rounded up; the nearest ten would be 470.
    EXPECT_EQ(basis.GetValueSettle(400, 4000, 16, 0, 10, 30, 2, 1), 480);
}

TEST(DesignBasis, ACoverOrSpacingOfNoFiniteNumberTakesTheTable) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // D25 in tension laps by 920 in the table. A known cover and spacing of 5 and 20 give the
    // formula's 0.285 × 2.54 × 4000 / √240 / (5 / 2.54) × 10 = 949.5, 950 in tens.
    const struct {
        double cover, spacing, lap;
    } cases[] = {{5, 20, 950},      {kNaN, 20, 920},      {5, kNaN, 920},
                 {kNaN, kNaN, 920}, {kInfinity, 20, 920}, {5, -kInfinity, 920}};
    for (const auto& [cover, spacing, lap] : cases) {
        SCOPED_TRACE(testing::Message() << cover << " " << spacing);
        CBasicConcInfo basis;
        EXPECT_EQ(basis.GetValueJoint(240, 4000, 25, kLapTension, cover, spacing, 2, 1), lap);
        // 2 × 8000 - 920 or 950 reaches beyond 9000: one lap.
        CRebar row = StraightBar(25, 9000);
        // SetLengthRebar takes cover and spacing in millimetres, while GetValueJoint and
        // GetValueSettle take centimetres.
        basis.SetLengthRebar(240, 4000, &row, kLapTension, cover * 10, spacing * 10, 2, 1);
        EXPECT_EQ(row.m_dLengthJoint, lap);
        EXPECT_EQ(row.m_nJoint, 1);
        EXPECT_EQ(basis.GetValueSettle(240, 4000, 25, kDevelopBasicTension, cover, spacing, 2, 1),
                  lap);
    }
}

TEST(DesignBasis, LapsFollowTheDeliveredLength) {
    CBasicConcInfo basis;
    // Index 5 is the D25 row. Zero cover and spacing below make the table answer, so this 800 is
    // the lap used.
    basis.m_dRebarJoint[5][kLapTension] = 800;
    const struct {
        double length;
        long laps;
    } cases[] = {{8000.4, 0}, {8001, 1}, {15199, 1}, {15200, 2}, {15300, 2}, {1e6, 20}};
    for (const auto& [length, laps] : cases) {
        SCOPED_TRACE(length);
        CRebar row = StraightBar(25, length);
        row.MakeSameMaxMinLength();
        // Values left from an earlier call must be overwritten, also with zeros when no lap is
        // needed.
        row.m_nJoint = 7;
        row.m_dLengthJoint = 999;
        basis.SetLengthRebar(240, 3000, &row, kLapTension, 0, 0, 2, 1);
        EXPECT_EQ(row.m_nJoint, laps);
        EXPECT_EQ(row.m_dLengthJoint, laps > 0 ? 800 : 0);
        EXPECT_EQ(row.m_dLengthMin_A, 0);
    }
    CRebar row = StraightBar(25, 9000);
    basis.SetLengthRebar(400, 4000, &row, kLapTension, 50.8, 300, 2, 1);
    // 50.8 mm is 2 diameters and gives 724, so 720. Read as centimetres it would reach the limit
    // of 2.5 and give 580.
    EXPECT_EQ(row.m_dLengthJoint, 720) << "the cover is in millimetres";
    // A null row must be accepted without a crash.
    basis.SetLengthRebar(400, 4000, nullptr, kLapTension, 0, 0, 2, 1);
}

TEST(DesignBasis, LapCountRisesOneAtATime) {
    CBasicConcInfo basis;
    long previous = 0;
    // Each further lap adds 8000 - 920 = 7080 of reach, far more than the step of 10, so a jump by
    // two would mean an error in the count.
    for (double length = 7000; length <= 100000; length += 10) {
        CRebar row = StraightBar(25, length);
        basis.SetLengthRebar(240, 3000, &row, kLapTension, 0, 0, 2, 1);
        ASSERT_TRUE(row.m_nJoint == previous || row.m_nJoint == previous + 1) << length;
        previous = row.m_nJoint;
    }
    EXPECT_EQ(previous, 13);  // 14 × 8000 - 13 × 920 = 100040
}

TEST(DesignBasis, CopiesAndArchivesLeaveTheLocalSettings) {
    CBasicConcInfo source;
    EXPECT_EQ(Stored(source).size(), 1924u);
    EXPECT_EQ(source.m_dUnitWeight[0], 7850);
    // The design code has to be set before the default weights are filled in, because they depend
    // on it: the first goes from 7850 to 7700.
    source.m_nDesignCode = 1;
    source.SetDataDefaultUnitWeight();
    source.SetDataDefaultRebarSettle(300, 4000);
    source.SetDataDefaultRebarJoint(300, 4000);
    source.m_dRebarInfo[11][5] = source.m_dRebarFactor[8] = 2;
    source.m_nRoundLength = source.m_nRoundJoint = source.m_bCalcByFormula = 0;
    source.SetLenghtRebarMax(12000);

    CBasicConcInfo assigned(FALSE), loaded(FALSE);
    assigned = source;
    Load(loaded, Stored(source));
    for (CBasicConcInfo* copy : {&assigned, &loaded}) {
        EXPECT_EQ(Stored(*copy), Stored(source));
        EXPECT_EQ(copy->m_dUnitWeight[0], 7700);
        // The longest bar and the SI setting belong to each object: neither assignment nor loading
        // brings over the 12000, and the targets stay as they were constructed.
        EXPECT_EQ(copy->GetLenghtRebarMax(), 8000);
        EXPECT_FALSE(copy->IsSI());
    }
    ExpectTruncationsRaise<CBasicConcInfo>(Stored(source), 37);
}

TEST(DesignBasis, VersionOneHoldsOnlyTheMiddleSizes) {
    CBasicConcInfo basis;
    Load(basis, Written([](CArchive& ar) {
             ar << 1 << 1 << FALSE << 2;
             // The values count up from 1000, so each one tells its place in the stream. The seven
             // sizes D13 to D32 come first with 6 properties each (1000 to 1041), then with 7 laps
             // each (1042 to 1090) and 5 development lengths each (1091 to 1125).
             for (int i = 0; i < 7 * (6 + 7 + 5) + 9 + 11; ++i) ar << 1000.0 + i;
         }));
    // D10 and D35 are not in this version and keep their defaults.
    EXPECT_EQ(basis.GetRebarInfo(10, 0), 0.56);
    EXPECT_EQ(basis.GetRebarInfo(13, 0), 1000);
    EXPECT_EQ(basis.GetRebarInfo(32, 5), 1041);
    EXPECT_EQ(basis.GetRebarInfo(35, 0), 7.51);
    EXPECT_EQ(basis.m_dRebarJoint[1][0], 1042);
    EXPECT_EQ(basis.m_dRebarSettle[7][4], 1125);
    // Weight 4 is not in this version either and keeps its default. The eleven stored weights
    // start at 1135, and the fifth of them, 1139, moves up to index 5.
    EXPECT_EQ(basis.m_dUnitWeight[4], 2500);
    EXPECT_EQ(basis.m_dUnitWeight[5], 1139);
    EXPECT_EQ(basis.m_nRoundJoint, 2);
    EXPECT_EQ(basis.m_nRoundLength, 1);
}

}  // namespace
