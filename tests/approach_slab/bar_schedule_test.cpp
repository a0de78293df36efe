// The default schedule's own rules: lengths of a set of lines, the spacings and strengths that
// laps take, legs without a haunch, the edge bar's shapes, the dowel rows, the shear bar's hook
// and the default setters.

#include <gtest/gtest.h>

#include <vector>

#include "approach_slab/slabs.h"
#include "support/printers.h"

namespace {

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::whole_slab;

// Turns each length into a line from the origin along y, so the lines differ in length alone. An
// empty vector gives an empty array.
CTwinVectorArray LinesOf(const std::vector<double>& lengths) {
    CTwinVectorArray lines;
    for (const double length : lengths) {
        lines.Add(CTwinVector(CVector(0, 0, 0), CVector(0, length, 0)));
    }
    return lines;
}

TEST(BarLineLengths, GiveTheLongestAndAShortestOfZeroWhenAllAgree) {
    const struct {
        std::vector<double> lengths;
        // When set, the lines between the first and the last are ignored: {3000, 5000, 3100} gives
        // 3100 and 3000, and the 5000 does not count.
        int firstLast;
        double longest, shortest;
    } cases[] = {
        {{3000, 3200, 3100}, FALSE, 3200, 3000},
        {{3000, 3000, 3000}, FALSE, 3000, 0},
        {{}, FALSE, 0, 0},
        {{3000, 5000, 3100}, TRUE, 3100, 3000},
    };
    CApsApp slab;
    for (const auto& [lengths, firstLast, longest, shortest] : cases) {
        SCOPED_TRACE(testing::Message()
                     << lengths.size() << " lines, first and last " << firstLast);
        CTwinVectorArray lines = LinesOf(lengths);
        // Neither start value is an expected result, so an output left unwritten fails the test,
        // even for the empty set, which has to give 0 and 0.
        double dMax = -1, dMin = -1;
        slab.GetMinMaxLengthByTvArr(lines, dMax, dMin, firstLast);
        EXPECT_EQ(dMax, longest);
        EXPECT_EQ(dMin, shortest);
    }
}

TEST(DefaultSetters, GiveTheUsualCoversSpacingsAndDiameters) {
    CApsApp slab;
    // Filled before the setters run, so that the check at the end can tell a diameter left alone
    // from one overwritten.
    SetArray(slab.m_dDiaMain2, {13, 13});
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    EXPECT_EQ(slab.m_dCoverUpper, 80);
    EXPECT_EQ(slab.m_dCoverLower, 80);
    EXPECT_EQ(slab.m_dCoverSide, 100);
    EXPECT_EQ(slab.m_nShearWarp, 4);
    // The members are plain arrays; std::to_array copies them into std::array, which compares by
    // value. The upper layer comes first, the lower second.
    EXPECT_EQ(std::to_array(slab.m_dCTCMain), (std::array<double, 2>{250, 125}));
    EXPECT_EQ(std::to_array(slab.m_dCTCSup), (std::array<double, 2>{300, 150}));
    EXPECT_EQ(std::to_array(slab.m_dDiaMain1), (std::array<double, 2>{22, 22}));
    EXPECT_EQ(std::to_array(slab.m_dDiaSup1), (std::array<double, 2>{19, 19}));
    EXPECT_EQ(slab.m_dCTCShear, 300);
    EXPECT_EQ(slab.m_dDiaShear, 16);
    // The shear bar's diameter is held both by the slab and by its shear detail, and the setters
    // have to give the two the same value.
    EXPECT_EQ(slab.m_shearDetail.m_dDiaShear, 16);
    EXPECT_EQ(slab.m_dDiaHunchMain, 22);
    EXPECT_EQ(slab.m_dDiaHunchSup, 22);
    EXPECT_EQ(slab.m_placeStirrup.m_dDia, 19);
    // Main bars 2 and 3 and distribution bars 2 are the host's.
    EXPECT_EQ(std::to_array(slab.m_dDiaMain2), (std::array<double, 2>{13, 13}));
    EXPECT_EQ(std::to_array(slab.m_dDiaSup2), (std::array<double, 2>{0, 0}));
}

/// The lap of a row, as the design code gives it for the spacing and cover that the row should
/// pass, in millimetres.
double LapFor(CBasicConcInfo& code, double dia, long type, double cover, double spacing) {
    // The design code takes cover and spacing in centimetres but the diameter in millimetres: a
    // cover of 80 goes in as 8 and a spacing of 150 as 15.
    return code.GetValueJoint(270, 4000, dia, type, cover / 10, spacing / 10, 2, 1);
}

TEST(ScheduleLaps, LowerRowsLapAtHalfTheUpperSpacingsUnlessTheFullOnesAreAsked) {
    CBasicConcInfo code(TRUE);
    for (const BOOL full : {FALSE, TRUE}) {
        SCOPED_TRACE(testing::Message() << "full spacings " << full);
        // A new slab for each pass, so rows filled with one setting of the flag cannot carry over
        // into the other.
        CApsApp slab;
        Prepare(slab, &code, kSquareInput);
        // Spacings this close make the laps depend on them.
        SetArray(slab.m_dCTCMain, {150, 75});
        SetArray(slab.m_dCTCSup, {150, 75});
        slab.m_bFullCTCJewon = full;
        slab.SetDataDefaultRebarJewon();
        // The flag moves only the lower rows, from 75 to 150. The upper row in the table below
        // expects 150 in both passes.
        const double lower = full ? 150 : 75;
        const struct {
            long kind;
            double dia;
            long type;
            double spacing;
        } rows[] = {
            {kApsUpperSup1, 19, kLapTopTensionRaised, 150},
            {kApsLowerSup1, 19, kLapTensionRaised, lower},
            {kApsHunchSup, 22, kLapTensionRaised, lower},
            {kApsEdge1, 19, kLapTensionRaised, lower},
        };
        // Guards the loop below: if the design code gave the same lap for 75 and 150, the rows
        // would pass whichever spacing the schedule had used.
        ASSERT_NE(LapFor(code, 19, kLapTensionRaised, 80, 75),
                  LapFor(code, 19, kLapTensionRaised, 80, 150));
        for (const auto& [kind, dia, type, spacing] : rows) {
            SCOPED_TRACE(testing::Message() << "row " << kind);
            EXPECT_EQ(Row(slab, kind).m_nJoint, 1);
            // The exact comparison needs the schedule to hand the design code the same arguments
            // as LapFor does, units included.
            EXPECT_EQ(Row(slab, kind).m_dLengthJoint, LapFor(code, dia, type, 80, spacing));
        }
    }
}

TEST(ScheduleLaps, StrengthsOfZeroLapAsTheDefaultStrengthsWhileRowsKeepZero) {
    CBasicConcInfo code(TRUE);
    // Two slabs prepared alike that differ only in their strengths, so any difference between
    // their laps comes from the zeros.
    CApsApp given, zero;
    Prepare(given, &code, kSquareInput);
    Prepare(zero, &code, kSquareInput);
    zero.m_dFck = 0;
    zero.m_dFy = 0;
    given.SetDataDefaultRebarJewon();
    zero.SetDataDefaultRebarJewon();
    for (const long kind : {kApsUpperSup1, kApsLowerSup1, kApsHunchSup, kApsEdge1}) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        EXPECT_EQ(Row(zero, kind).m_dLengthJoint, Row(given, kind).m_dLengthJoint);
        // The default strength serves the lap lookup only and is not written back: the row still
        // shows the zero it was given.
        EXPECT_EQ(Row(zero, kind).m_dFy, 0);
    }
    // The dowel row does not take the slab's zero; it has 3000, the strength that the dowel test
    // below expects for grade D.
    EXPECT_EQ(Row(zero, kApsDowel1).m_dFy, 3000);
}

TEST(ScheduleLegs, WithoutAHaunchLowerBarsEndInLegsAndTheHaunchRowsStayEmpty) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, kSquareInput);
    // A depth of zero is what makes the slab one without a haunch, and it has to be set before the
    // schedule is filled.
    slab.m_dHeightHunch = 0;
    slab.SetDataDefaultRebarJewon();
    // Legs as deep as the slab between the two layers' covers: 400 - 80 - 80.
    for (const long kind : {kApsLowerMain1, kApsLowerMain2, kApsLowerMain3, kApsLowerSup1}) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        EXPECT_EQ(Row(slab, kind).m_nTypeRebar, 3);
        EXPECT_EQ(Row(slab, kind).m_dLengthMax_B, 240);
    }
    // The first upper main row keeps shape 1, the shape without a leg, whether or not there is a
    // haunch below.
    EXPECT_EQ(Row(slab, kApsUpperMain1).m_nTypeRebar, 1);
    for (const long kind : {kApsStirrup, kApsHunchMain, kApsHunchSup}) {
        // Shape -1 together with a count of 0 marks a row that is not in use, as for the dowel
        // rows that an arrangement leaves out.
        EXPECT_EQ(Row(slab, kind).m_nTypeRebar, -1) << "row " << kind;
        EXPECT_EQ(Row(slab, kind).m_nCount, 0) << "row " << kind;
    }
}

TEST(ScheduleEdgeBar, BendsIntoTheWingWallHaunchesThatExist) {
    // The haunches' cover lines, 20 + 100 off the input's at 45 degrees, run from the base line's
    // cover line at x = -120 to the sides' cover lines at y = 120 and y = 10880.
    const double offset = 120 * std::sqrt(2.0);
    // At x = -120 the left haunch's cover line lies at y = 380 + 120√2, about 549.7. It drops
    // 429.7 to reach y = 120, and at 45 degrees the leg is √2 times that, about 607.7.
    const double left = std::sqrt(2.0) * (500 + offset - 120 - 120);
    // The longer right haunch starts at y = 10300.
    const double longRight = std::sqrt(2.0) * (10880 - (10300 - offset) - 120);
    // A single haunch gives shape 8 with its leg in B, whichever side it is on. Two haunches give
    // shape 84, with the left leg in B and the right one in C.
    const struct {
        const char* what;
        bool leftHaunch, rightHaunch;
        // Also the end of the base line. 10500 mirrors the left haunch's 500 on a width of 11000,
        // so both legs come to 607.7; 10300 lengthens the right leg by 200√2 to about 890.5, which
        // shows if B and C are swapped.
        double rightHaunchStart;
        long shape;
        double legB, legC, angle1, angle2;
    } cases[] = {
        {"left haunch", true, false, 10500, 8, left, 0, 135, 0},
        // Its angle is not brought into range.
        {"right haunch", false, true, 10500, 8, left, 0, -45, 0},
        {"unequal haunches", true, true, 10300, 84, left, longRight, 135, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<InputElement> input = {{u8"기준면", {0, 500}, {0, c.rightHaunchStart}}};
        if (c.leftHaunch) input.push_back({u8"좌측날개벽헌치", {0, 500}, {-500, 0}});
        // The right haunch runs at 45 degrees out to the side at y = 11000: from 10300 it goes 700
        // across the slab and 700 along it.
        if (c.rightHaunch) {
            input.push_back({u8"우측날개벽헌치",
                             {0, c.rightHaunchStart},
                             {-(11000 - c.rightHaunchStart), 11000}});
        }
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, input);
        slab.SetDataDefaultRebarJewon();
        const CRebar& row = Row(slab, kApsEdge1);
        EXPECT_EQ(row.m_nTypeRebar, c.shape);
        EXPECT_EQ(row.m_nCount, 2);
        // The legs come from intersections of offset lines, hence a tolerance in place of exact
        // equality.
        EXPECT_NEAR(row.m_dLengthMax_B, c.legB, 1e-3);
        EXPECT_NEAR(row.m_dLengthMax_C, c.legC, 1e-3);
        EXPECT_NEAR(row.m_dAngle1, c.angle1, 1e-9);
        EXPECT_NEAR(row.m_dAngle2, c.angle2, 1e-9);
    }
}

TEST(ScheduleDowels, OneArrangementFillsThreeRowsAndTheOtherOnlyTheLast) {
    const struct {
        const char* what;
        long arrangement;
        BOOL gradeD;
        double spacing;
        long count;
        double fy;
    } cases[] = {
        {"three dowels of grade D", 0, TRUE, 400, 26, 3000},
        {"one dowel of grade H", 1, FALSE, 400, 26, 4000},
        {"no spacing", 0, TRUE, 0, 0, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, kSquareInput);
        // Arrangement 0 uses all three dowel rows; arrangement 1 uses the last row alone. The
        // grade sets the strength, 3000 for D and 4000 for H.
        slab.m_nTypeDowel = c.arrangement;
        slab.m_bDowelTypeD = c.gradeD;
        slab.m_dCTCDowel = c.spacing;
        slab.SetDataDefaultRebarJewon();
        const CRebar& last = Row(slab, kApsDowel3);
        // The last row is relabelled with the arrangement: where it is the only dowel it takes the
        // name and mark of the first, D1, though its place in the schedule stays the same.
        EXPECT_EQ(last.m_sDescription, c.arrangement ? "다웰바1"_kr : "다웰바3"_kr);
        EXPECT_EQ(ToUtf8(last.m_sMark), c.arrangement ? "D1" : "D3");
        EXPECT_EQ(last.m_nTypeRebar, 1);
        EXPECT_EQ(last.m_dLengthMax_A, 600);
        // Without a spacing the count is 0, yet the row still gets its name, shape, length and
        // strength.
        EXPECT_EQ(last.m_nCount, c.count);
        EXPECT_EQ(last.m_dFy, c.fy);
        for (const long kind : {kApsDowel1, kApsDowel2}) {
            SCOPED_TRACE(testing::Message() << "row " << kind);
            const CRebar& row = Row(slab, kind);
            // The first two rows differ in shape, 27 and 28, but share the last row's count; under
            // the other arrangement both are empty.
            EXPECT_EQ(row.m_nTypeRebar, c.arrangement ? -1 : kind == kApsDowel1 ? 27 : 28);
            EXPECT_EQ(row.m_nCount, c.arrangement ? 0 : c.count);
        }
    }
}

TEST(ScheduleShearBar, AnAnchoredCapTakesItsHookFromTheDevelopmentLength) {
    CBasicConcInfo code(TRUE);
    for (const long type : {kShearBentChannel, kShearAnchoredCap}) {
        SCOPED_TRACE(testing::Message() << "shear form " << type);
        CApsApp slab;
        Prepare(slab, &code, kSquareInput);
        // The form has to be set before the schedule is filled, since the hook length is worked
        // out then. The bent channel serves as the contrast, with its fixed hook of 100.
        slab.m_shearDetail.m_nType = type;
        slab.SetDataDefaultRebarJewon();
        // Cover 80 and spacing 300 reach the design code in centimetres.
        const double hook = type == kShearAnchoredCap
                                ? code.GetValueSettle(270, 4000, 16, kDevelopTension, 8, 30, 2, 1)
                                : 100;
        EXPECT_EQ(slab.m_shearDetail.m_dLengthHook, hook);
        // Compares pointers: the detail refers to the schedule's own row, not to a copy, so both
        // see the same figures.
        EXPECT_EQ(slab.m_shearDetail.m_pRB, slab.m_pArrRebar[kApsShear]);
        // The count is the same for both forms, so the choice of form must not reach it.
        EXPECT_EQ(Row(slab, kApsShear).m_nCount, 198);
    }
}

TEST(ScheduleMarks, FixedRowsKeepTheirFiguresAndUnusableRowsTheirMarks) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, kSkewedInput);
    // These references are taken before the schedule is filled and read afterwards, which relies
    // on the rows being filled in place, not replaced by new objects.
    CRebar& fixed = Row(slab, kApsUpperMain2);
    fixed.m_bUserDefined = TRUE;
    fixed.m_sDescription = "hand";
    fixed.m_sMark = "X";
    fixed.m_dDia = 25;
    fixed.m_nTypeRebar = 1;
    fixed.m_dLengthMax_A = 1234;
    fixed.m_nCount = 3;
    CRebar& unusable = Row(slab, kApsUpperMain3);
    // Marked as fixed but given nothing here except a mark, so the row does not count as usable:
    // it keeps its Y and uses up no number.
    unusable.m_bUserDefined = TRUE;
    unusable.m_sMark = "Y";
    slab.SetDataDefaultRebarJewon();

    EXPECT_EQ(ToUtf8(fixed.m_sDescription), "hand");
    EXPECT_EQ(fixed.m_dDia, 25);
    EXPECT_EQ(fixed.m_dLengthMax_A, 1234);
    EXPECT_EQ(fixed.m_nCount, 3);
    EXPECT_EQ(ToUtf8(unusable.m_sMark), "Y");
    // Numbered in row order over the usable rows, the fixed one included; dowels keep theirs.
    const struct {
        // Kinds missing here take no number and leave no gap: kinds 0 and 1 are marked 1 and 2,
        // kind 2 is passed over, and kind 3 gets 3.
        long kind;
        const char* mark;
    } marks[] = {{0, "1"},  {1, "2"},  {3, "3"},  {5, "4"},   {8, "5"},   {10, "6"},
                 {11, "7"}, {12, "8"}, {16, "9"}, {17, "D1"}, {18, "D2"}, {19, "D3"}};
    for (const auto& [kind, mark] : marks) {
        EXPECT_EQ(ToUtf8(Row(slab, kind).m_sMark), mark) << "row " << kind;
    }
}

}  // namespace
