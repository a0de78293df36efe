// A whole slab detailed end to end: plan, schedule, areas, frames, storage and bad inputs.
// The expected figures come from the slab's geometry, worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "approach_slab/slabs.h"
#include "support/archives.h"
#include "support/printers.h"
#include "underspan/approach_slab/approach_slab.h"
#include "underspan/placement/rebar_placing.h"

namespace {

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::whole_slab;

double Area(CApsApp& slab) {
    double area = 0;
    for (INT_PTR i = 0; i < slab.m_pArrAreaConc.GetSize(); ++i) {
        area += slab.m_pArrAreaConc[i]->GetArea();
    }
    return area;
}

/// Figures of this file are given to three decimals.
constexpr double kFigure = 1e-3;

class SquareSlab : public testing::Test {
protected:
    void SetUp() override {
        Prepare(slab, &code, kSquareInput);
        slab.SetDataDefaultRebarJewon();
    }
    CBasicConcInfo code{TRUE};
    CApsApp slab;
};

TEST_F(SquareSlab, PlanRunsFromTheOffsetBaseLineToTheEndEdge) {
    const struct {
        const char8_t* name;
        CDPoint from, to;
    } elements[] = {
        {u8"기준면", {-20, 508.284}, {-20, 10491.716}},
        {u8"좌측날개벽헌치", {-20, 508.284}, {-508.284, 20}},
        {u8"우측날개벽헌치", {-20, 10491.716}, {-508.284, 10980}},
        {u8"접속슬래브좌측", {-508.284, 20}, {-6020, 20}},
        {u8"접속슬래브끝면", {-6020, 20}, {-6020, 10980}},
        {u8"접속슬래브우측", {-508.284, 10980}, {-6020, 10980}},
    };
    ASSERT_EQ(slab.m_tvArrPlan.GetSize(), 6);
    for (const auto& [name, from, to] : elements) {
        SCOPED_TRACE(ToUtf8(FromUtf8(name)));
        CTwinVector element;
        ASSERT_TRUE(slab.m_tvArrPlan.GetTvByInfo(FromUtf8(name), element));
        EXPECT_NEAR(element.m_v1.x, from.x, kFigure);
        EXPECT_NEAR(element.m_v1.y, from.y, kFigure);
        EXPECT_NEAR(element.m_v2.x, to.x, kFigure);
        EXPECT_NEAR(element.m_v2.y, to.y, kFigure);
    }
}

/// One row of the expected schedule. A shortest length of 0 is a fixed leg.
struct ExpectedRow {
    long kind;
    const char* mark;
    long shape;
    long count;
    double shortestA, longestA, legB, legC;
    long laps;
    double lapLength;
    double length;
};

TEST_F(SquareSlab, ScheduleRowsHoldTheirBarsLegsLapsAndMarks) {
    const ExpectedRow rows[] = {
        {0, "1", 1, 39, 0, 5800, 0, 0, 0, 0, 5800},
        {1, "2", 1, 3, 5370.294, 5750.294, 0, 0, 0, 0, 5560.294},
        {2, "3", 1, 3, 5370.294, 5750.294, 0, 0, 0, 0, 5560.294},
        {3, "4", 1, 20, 10300.589, 10760, 0, 0, 1, 720, 11250.294},
        {5, "5", 1, 79, 0, 5800, 0, 0, 0, 0, 5800},
        {6, "6", 1, 4, 5370.294, 5750.294, 0, 0, 0, 0, 5560.294},
        {7, "7", 1, 4, 5370.294, 5750.294, 0, 0, 0, 0, 5560.294},
        {8, "8", 1, 38, 10300.589, 10760, 0, 0, 1, 550, 11080.294},
        {10, "9", 17, 38, 0, 291, 581, 100, 0, 0, 1944},
        {11, "10", 8, 44, 0, 266.863, 763.675, 0, 0, 0, 1030.538},
        {12, "11", 3, 5, 9900.589, 10760, 540, 0, 1, 800, 12210.294},
        {13, "12", 9, 2, 0, 9900.589, 607.696, 0, 1, 550, 11665.980},
        {16, "13", 16, 198, 0, 538, 278, 100, 0, 0, 1294},
        {17, "D1", 27, 26, 0, 1000, 0, 0, 0, 0, 1000},
        {18, "D2", 28, 26, 0, 2870, 0, 0, 0, 0, 2870},
        {19, "D3", 1, 26, 0, 600, 0, 0, 0, 0, 600},
    };
    for (const ExpectedRow& expected : rows) {
        SCOPED_TRACE(testing::Message() << "row " << expected.kind);
        CRebar& row = Row(slab, expected.kind);
        EXPECT_EQ(ToUtf8(row.m_sMark), expected.mark);
        EXPECT_EQ(row.m_nTypeRebar, expected.shape);
        EXPECT_EQ(row.m_nCount, expected.count);
        EXPECT_NEAR(row.m_dLengthMin_A, expected.shortestA, kFigure);
        EXPECT_NEAR(row.m_dLengthMax_A, expected.longestA, kFigure);
        EXPECT_NEAR(row.m_dLengthMax_B, expected.legB, kFigure);
        EXPECT_NEAR(row.m_dLengthMax_C, expected.legC, kFigure);
        EXPECT_EQ(row.m_nJoint, expected.laps);
        EXPECT_NEAR(row.m_dLengthJoint, expected.lapLength, kFigure);
        EXPECT_NEAR(row.GetLength(TRUE, 0), expected.length, kFigure);
        EXPECT_TRUE(row.IsTrue(FALSE));
    }
    EXPECT_NEAR(Row(slab, 13).m_dAngle1, 135, 1e-9);
    EXPECT_NEAR(Row(slab, 13).m_dAngle2, 135, 1e-9);
    for (const long unusable : {4, 9, 14, 15}) {
        EXPECT_FALSE(Row(slab, unusable).IsTrue(FALSE)) << "row " << unusable;
    }
}

TEST_F(SquareSlab, RowsCarryTheirKindsDescriptionsDiametersAndLossFactors) {
    const struct {
        long kind;
        const char8_t* description;
        double dia;
        BOOL main;
        double lossFactor;
    } rows[] = {
        {0, u8"상면주철근1", 22, TRUE, 1.06},  {3, u8"상면배력근1", 19, FALSE, 1.03},
        {8, u8"하면배력근1", 19, FALSE, 1.03}, {10, u8"폐합스터럽", 19, FALSE, 1.03},
        {11, u8"헌치주철근", 22, FALSE, 1.06}, {13, u8"외곽철근1", 19, FALSE, 1.03},
        {16, u8"전단철근", 16, FALSE, 1.03},   {17, u8"다웰바1", 16, FALSE, 1.03},
        {19, u8"다웰바3", 25, FALSE, 1.06},
    };
    for (const auto& [kind, description, dia, main, lossFactor] : rows) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        const CRebar& row = Row(slab, kind);
        EXPECT_EQ(row.m_sDescription, FromUtf8(description));
        EXPECT_EQ(row.m_dDia, dia);
        EXPECT_EQ(row.m_bMainRebar, main);
        EXPECT_EQ(row.m_dRateAdd, lossFactor);
    }
    // Dowels of grade D; every other row has the record's yield strength.
    EXPECT_EQ(Row(slab, 17).m_dFy, 3000);
    EXPECT_EQ(Row(slab, 0).m_dFy, 4000);
}

TEST(WholeSlabArea, SquareSlabIsOneRectangleWidenedAndLengthenedByItsMargins) {
    const struct {
        const char* what;
        int marginAll, marginSide;
        double area;
    } cases[] = {
        {"no margin", FALSE, FALSE, 65'760'000},
        {"all margins", TRUE, FALSE, 68'076'000},
        {"side margins", FALSE, TRUE, 66'960'000},
    };
    for (const auto& [what, marginAll, marginSide, area] : cases) {
        SCOPED_TRACE(what);
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, kSquareInput);
        slab.SetDataDefaultRebarJewon();
        slab.CalAreaConc(marginAll, marginSide);
        ASSERT_EQ(slab.m_pArrAreaConc.GetSize(), 1);
        EXPECT_EQ(slab.m_pArrAreaConc[0]->m_nType, 1);
        EXPECT_NEAR(Area(slab), area, 0.1);
        // The margins are taken back: the schedule sees the slab as it is.
        EXPECT_EQ(slab.m_dLenHor2, 400);
        EXPECT_EQ(slab.m_dExtLeft, 20);
        EXPECT_EQ(slab.m_dExtRight, 20);
    }
}

class SkewedSlab : public testing::Test {
protected:
    void SetUp() override { Prepare(slab, &code, kSkewedInput); }
    CBasicConcInfo code{TRUE};
    CApsApp slab;
};

TEST_F(SkewedSlab, PlanAreaAndRowsFollowTheSkew) {
    slab.SetDataDefaultRebarJewon();
    const struct {
        const char8_t* name;
        CDPoint from, to;
    } sides[] = {
        {u8"접속슬래브좌측", {-14.009, 20}, {-6014.009, 20}},
        {u8"접속슬래브우측", {3971.446, 10980}, {-2028.554, 10980}},
    };
    for (const auto& [name, from, to] : sides) {
        SCOPED_TRACE(ToUtf8(FromUtf8(name)));
        const CTwinVector side = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(name));
        EXPECT_NEAR(side.m_v1.x, from.x, kFigure);
        EXPECT_NEAR(side.m_v1.y, from.y, kFigure);
        EXPECT_NEAR(side.m_v2.x, to.x, kFigure);
        EXPECT_NEAR(side.m_v2.y, to.y, kFigure);
    }

    const struct {
        long kind, count;
        double length;
    } rows[] = {
        {0, 45, 5787.187}, {3, 21, 12169.325}, {5, 87, 5787.187},  {8, 39, 11999.325},
        {10, 44, 1944},    {11, 46, 1024.132}, {12, 5, 13329.325}, {16, 200, 1326.032},
        {17, 29, 1000},    {18, 29, 2870},     {19, 29, 600},
    };
    for (const auto& [kind, count, length] : rows) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        EXPECT_EQ(Row(slab, kind).m_nCount, count);
        EXPECT_NEAR(Length(slab, kind), length, kFigure);
    }

    slab.CalAreaConc(FALSE, FALSE);
    ASSERT_EQ(slab.m_pArrAreaConc.GetSize(), 1);
    EXPECT_EQ(slab.m_pArrAreaConc[0]->m_nType, 3);
    EXPECT_NEAR(Area(slab), 65'760'000, 0.1);
}

TEST_F(SkewedSlab, SquareEndFromTheLeftAddsTheSecondDistributionZone) {
    slab.m_bSquareEnd = TRUE;
    slab.m_bSquareEndFromLeft = TRUE;
    slab.SetDataDefaultRebarJewon();
    const struct {
        long kind, count;
        double length;
    } rows[] = {{4, 13, 5508.758}, {9, 25, 5508.758}, {13, 2, 11999.325}};
    for (const auto& [kind, count, length] : rows) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        EXPECT_EQ(Row(slab, kind).m_nCount, count);
        EXPECT_NEAR(Length(slab, kind), length, kFigure);
    }
    slab.CalAreaConc(FALSE, FALSE);
    EXPECT_NEAR(Area(slab), 87'600'290.9, 0.1);
}

/// Every row's count and length, and the slab's area.
struct Figures {
    std::vector<long> counts;
    std::vector<double> lengths;
    double area = 0;
};

Figures Detail(CApsApp& slab) {
    slab.SetDataDefaultRebarJewon();
    Figures figures;
    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        figures.counts.push_back(Row(slab, kind).m_nCount);
        figures.lengths.push_back(Length(slab, kind));
    }
    slab.CalAreaConc(FALSE, FALSE);
    figures.area = Area(slab);
    return figures;
}

TEST(WholeSlabFrame, TurningTheInputChangesNoCountLengthOrArea) {
    CBasicConcInfo code(TRUE);
    CApsApp reference;
    Prepare(reference, &code, kSquareInput);
    const Figures expected = Detail(reference);

    for (const double turn : {30.0, 90.0, 137.5, 180.0, 251.0, 333.3}) {
        for (const BOOL start : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << turn << " degrees, start " << start);
            CApsApp slab;
            Prepare(slab, &code, kSquareInput, turn);
            slab.m_bStt = start;
            const Figures figures = Detail(slab);
            EXPECT_EQ(figures.counts, expected.counts);
            for (long kind = 0; kind < kApsBarKinds; ++kind) {
                EXPECT_NEAR(figures.lengths[kind], expected.lengths[kind], 1e-6) << "row " << kind;
            }
            EXPECT_NEAR(figures.area, expected.area, 1e-3);
        }
    }
}

TEST(WholeSlabFrame, SyncBeforeAnyScheduleGivesThePlanInTheHostsFrame) {
    CBasicConcInfo code(TRUE);
    CApsApp square;
    Prepare(square, &code, kSquareInput);
    square.SyncAps(TRUE);

    for (const double turn : {30.0, 90.0, 200.0}) {
        for (const BOOL start : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << turn << " degrees, start " << start);
            CApsApp slab;
            Prepare(slab, &code, kSquareInput, turn);
            slab.m_bStt = start;
            const CDPoint direction = slab.m_xyDir;
            slab.SyncAps(TRUE);

            CTwinVectorArray expected = square.m_tvArrPlan;
            CRebarPlacing::RotateTvArr(expected, CDPoint(0, 0), turn);
            ASSERT_EQ(slab.m_tvArrPlan.GetSize(), expected.GetSize());
            for (INT_PTR i = 0; i < expected.GetSize(); ++i) {
                const CTwinVector want = expected[i];
                const CTwinVector got = slab.m_tvArrPlan.GetTvByInfo(want.m_strInfo);
                SCOPED_TRACE(ToUtf8(want.m_strInfo));
                EXPECT_NEAR(Distance(CDPoint(got.m_v1), CDPoint(want.m_v1)), 0, 1e-6);
                EXPECT_NEAR(Distance(CDPoint(got.m_v2), CDPoint(want.m_v2)), 0, 1e-6);
            }
            EXPECT_NEAR(Distance(slab.m_xyDir, direction), 0, 1e-12);
        }
    }
}

/// Whether both ends and the middle of every line lie inside the area or on its boundary.
void ExpectInside(const CTwinVectorArray& lines, const CTwinVectorArray& area, const char* what) {
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CTwinVector& line = lines[i];
        const CDPoint middle = (CDPoint(line.m_v1) + CDPoint(line.m_v2)) / 2;
        for (const CDPoint point : {CDPoint(line.m_v1), middle, CDPoint(line.m_v2)}) {
            EXPECT_TRUE(CRebarPlacing::CheckXyByTvArrayArea(point, area, TRUE))
                << what << " line " << i << " at " << testing::PrintToString(point);
        }
    }
}

TEST(WholeSlabState, AScheduleLeavesThePlanAsASyncBuildsItAndRepeatsItself) {
    for (const auto* input : {&kSquareInput, &kSkewedInput}) {
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, *input);
        slab.SetDataDefaultRebarJewon();
        const CTwinVectorArray afterSchedule = slab.m_tvArrPlan;
        std::vector<CRebar> first;
        for (long kind = 0; kind < kApsBarKinds; ++kind) first.push_back(Row(slab, kind));

        slab.SyncAps(FALSE);
        ASSERT_EQ(afterSchedule.GetSize(), slab.m_tvArrPlan.GetSize());
        for (INT_PTR i = 0; i < afterSchedule.GetSize(); ++i) {
            EXPECT_EQ(afterSchedule[i], slab.m_tvArrPlan[i]) << "plan element " << i;
        }

        CTwinVectorArray cover;
        slab.GetTvRebarPlanOut(cover);
        for (const BOOL upper : {TRUE, FALSE}) {
            for (const long zone : {0L, 1L, 2L}) {
                CTwinVectorArray lines;
                slab.GetTvRebarPlanMain(lines, zone, upper);
                ExpectInside(lines, cover, "main");
            }
            for (const long zone : {3L, 4L}) {
                CTwinVectorArray lines;
                slab.GetTvRebarPlanSup(lines, zone, upper);
                ExpectInside(lines, cover, "distribution");
            }
        }
        CTwinVectorArray hunch, shear;
        slab.GetTvRebarPlanSupHunch(hunch);
        ExpectInside(hunch, cover, "haunch distribution");
        slab.GetTvRebarPlanShear(shear);
        ExpectInside(shear, cover, "shear");
        for (const long edge : {0L, 1L, 2L}) {
            // A slab without that edge bar gives an element of no length at the origin.
            const CTwinVector line = slab.GetTvRebarPlanOut(edge);
            if (line.GetLength(FALSE) == 0) continue;
            CTwinVectorArray lines;
            lines.Add(line);
            ExpectInside(lines, cover, "edge");
        }

        slab.SetDataDefaultRebarJewon();
        for (long kind = 0; kind < kApsBarKinds; ++kind) {
            SCOPED_TRACE(testing::Message() << "row " << kind);
            EXPECT_EQ(Stored(Row(slab, kind)), Stored(first[kind]));
        }
    }
}

TEST(WholeSlabStorage, ALoadedSlabReschedulesToTheSameRows) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    // The user fixes one row by hand.
    CRebar& fixed = Row(slab, kApsUpperSup1);
    fixed.m_bUserDefined = TRUE;
    fixed.m_sMark = "X";
    fixed.m_nCount = 7;
    const CRebar fixedBefore = fixed;
    const Bytes stored = Stored(slab);
    std::vector<CRebar> before;
    for (long kind = 0; kind < kApsBarKinds; ++kind) before.push_back(Row(slab, kind));

    CApsApp loaded;
    // Loaded twice into one record: the second load must not add to the first.
    Load(loaded, stored);
    Load(loaded, stored);
    loaded.m_tvArrInput = Outline(kSkewedInput);
    loaded.m_pBasicConcInfo = &code;
    loaded.SetDataDefaultRebarJewon();

    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        SCOPED_TRACE(testing::Message() << "row " << kind);
        CRebar expected = before[kind];
        if (kind == kApsUpperSup1) {
            // Sides along the slab and no haunches leave no room for main bars 2 and 3, so the
            // fixed row is the second usable one.
            expected.m_sMark = "2";
        }
        EXPECT_EQ(Stored(Row(loaded, kind)), Stored(expected));
        EXPECT_NEAR(Length(loaded, kind), before[kind].GetLength(TRUE, 0), 1e-9);
    }
    EXPECT_EQ(Row(loaded, kApsUpperSup1).m_nCount, fixedBefore.m_nCount);
}

TEST(WholeSlabBadInput, EveryScheduleReturnsWithFiniteRowsAndNoNegativeCount) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        double spacing;
        bool noCode, noBaseLine, absent;
        bool nothingUsable;
        bool finite;
    } cases[] = {
        {"zero spacings", 0, false, false, false, false, true},
        {"negative spacings", -250, false, false, false, false, true},
        {"no design code", 250, true, false, false, false, true},
        {"no base line", 250, false, true, false, true, true},
        {"no slab", 250, false, false, true, true, true},
        {"NaN spacings", nan, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, c.noCode ? nullptr : &code, kSquareInput);
        if (c.spacing != 250) {
            SetArray(slab.m_dCTCMain, {c.spacing, c.spacing});
            SetArray(slab.m_dCTCSup, {c.spacing, c.spacing});
            slab.m_dCTCShear = c.spacing;
            slab.m_dCTCDowel = c.spacing;
        }
        if (c.noBaseLine) slab.m_tvArrInput.RemoveAt(0, 1);
        if (c.absent) slab.m_bExist = FALSE;

        slab.SetDataDefaultRebarJewon();
        for (long kind = 0; kind < kApsBarKinds; ++kind) {
            SCOPED_TRACE(testing::Message() << "row " << kind);
            EXPECT_GE(Row(slab, kind).m_nCount, 0);
            if (c.finite) {
                EXPECT_TRUE(std::isfinite(Length(slab, kind)));
            }
            if (c.nothingUsable) {
                EXPECT_FALSE(Row(slab, kind).IsTrue(FALSE));
            }
        }
        if (c.noCode) {
            EXPECT_EQ(slab.m_pBasicConcInfo, nullptr);
        }
    }
}

/// The twenty rows as stored, and the area shapes' total area.
struct StoredSchedule {
    std::vector<Bytes> rows;
    double area = 0;
    INT_PTR areaShapes = 0;
};

/// A change to a prepared slab's record.
using Change = void (*)(CApsApp&);

StoredSchedule Schedule(const SlabInput& input, CDPoint direction, bool withoutBaseLine = false,
                        Change change = nullptr) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, input);
    slab.m_xyDir = direction;
    if (withoutBaseLine) slab.m_tvArrInput.RemoveAt(0, 1);
    if (change) change(slab);
    slab.SetDataDefaultRebarJewon();
    StoredSchedule schedule;
    for (long kind = 0; kind < kApsBarKinds; ++kind)
        schedule.rows.push_back(Stored(Row(slab, kind)));
    slab.CalAreaConc(FALSE, FALSE);
    schedule.area = Area(slab);
    schedule.areaShapes = slab.m_pArrAreaConc.GetSize();
    return schedule;
}

TEST(WholeSlabDirection, ADirectionOfAnyLengthGivesTheSlabOfItsUnitDirection) {
    const struct {
        const char* what;
        const SlabInput* input;
        CDPoint given, unit;
    } cases[] = {
        {"twice as long", &kSquareInput, {-2, 0}, {-1, 0}},
        {"huge", &kSquareInput, {-1e300, 0}, {-1, 0}},
        {"huge, against the slab", &kSquareInput, {1e300, 0}, {1, 0}},
        {"tiny", &kSquareInput, {-1e-300, 0}, {-1, 0}},
        {"the least double", &kSquareInput, {-5e-324, 0}, {-1, 0}},
        {"skewed, five times as long", &kSkewedInput, {-3, -4}, {-0.6, -0.8}},
    };
    for (const auto& [what, input, given, unit] : cases) {
        SCOPED_TRACE(what);
        const StoredSchedule expected = Schedule(*input, unit);
        const StoredSchedule got = Schedule(*input, given);
        for (long kind = 0; kind < kApsBarKinds; ++kind) {
            EXPECT_EQ(got.rows[kind], expected.rows[kind]) << "row " << kind;
        }
        EXPECT_EQ(got.area, expected.area);
    }
    // Twice the direction is not twice the slab: 39 upper main bars 5800 long, as always.
    const StoredSchedule doubled = Schedule(kSquareInput, {-2, 0});
    CRebar upperMain;
    Load(upperMain, doubled.rows[kApsUpperMain1]);
    EXPECT_EQ(upperMain.m_nCount, 39);
    EXPECT_NEAR(upperMain.m_dLengthMax_A, 5800, kFigure);
}

TEST(WholeSlabDirection, NoDirectionOrOneAlongTheBaseLineGivesNoPlanScheduleOrArea) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        const SlabInput* input;
        CDPoint direction;
    } cases[] = {
        {"zero", &kSquareInput, {0, 0}},
        {"NaN", &kSquareInput, {nan, 0}},
        {"infinite", &kSquareInput, {-inf, 0}},
        {"along the base line", &kSquareInput, {0, 1}},
        {"against the base line", &kSquareInput, {0, -1}},
        {"tiny, along the base line", &kSquareInput, {0, 1e-320}},
        {"along a skewed base line", &kSkewedInput, {4000, 11000}},
        {"against a skewed base line", &kSkewedInput, {-4e-3, -11e-3}},
    };
    for (const auto& [what, input, direction] : cases) {
        SCOPED_TRACE(what);
        const StoredSchedule missingBase = Schedule(*input, {-1, 0}, true);
        const StoredSchedule got = Schedule(*input, direction);
        for (long kind = 0; kind < kApsBarKinds; ++kind) {
            EXPECT_EQ(got.rows[kind], missingBase.rows[kind]) << "row " << kind;
            CRebar row;
            Load(row, got.rows[kind]);
            EXPECT_FALSE(row.IsTrue(FALSE)) << "row " << kind;
        }
        EXPECT_EQ(got.areaShapes, 0);

        // The plan is empty, the haunch bars find nothing to stand on, and the frame is untouched.
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, *input);
        slab.m_xyDir = direction;
        slab.SyncAps(FALSE);
        EXPECT_EQ(slab.m_tvArrPlan.GetSize(), 0);
        CTwinVectorArray bars, slopes;
        slab.GetTvRebarPlanMainHunch(bars, slopes, FALSE);
        EXPECT_EQ(bars.GetSize() + slopes.GetSize(), 0);
        // Nor is there a zone beside the strip: the plan's missing sides run along the slab,
        // whatever its direction.
        EXPECT_FALSE(slab.IsMainArea2());
        EXPECT_FALSE(slab.IsMainArea3());
        CTwinVectorArray mainBars;
        EXPECT_FALSE(slab.GetTvRebarPlanMain(mainBars, 1L, TRUE));
        EXPECT_FALSE(slab.GetTvRebarPlanMain(mainBars, 2L, FALSE));
        const auto bytes = [](CDPoint point) {
            return Written([&](CArchive& ar) { ar << point; });
        };
        EXPECT_EQ(bytes(slab.m_xyDir), bytes(direction));
        const auto outline = [](CTwinVectorArray elements) {
            return Written([&](CArchive& ar) { elements.Serialize(ar, TRUE); });
        };
        EXPECT_EQ(outline(slab.m_tvArrInput), outline(Outline(*input)));
    }
}

TEST(WholeSlabProportion, APlanOrCoverOutlineFarBeyondTheRecordsLengthsGivesNoSchedule) {
    const struct {
        const char* what;
        const SlabInput* input;
        CDPoint direction;
        Change change;
    } cases[] = {
        // Along -y the wing walls, turned square to the slab, run along the square end's line:
        // each side meets it only where rounding puts it, some 1e19 away.
        {"sides along the square end's line",
         &kSkewedInput,
         {0, -1},
         [](CApsApp& slab) {
             slab.m_bWingDir = slab.m_bWingDirLeft = slab.m_bWingDirRight = TRUE;
             slab.m_bSquareEnd = TRUE;
         }},
        // A side cover wider than the slab turns the cover outline inside out, 4e7 across.
        {"a side cover of 4e7",
         &kSquareInput,
         {-1, 0},
         [](CApsApp& slab) { slab.m_dCoverSide = 4e7; }},
        {"covers and spacings of 6e170",
         &kSkewedInput,
         {-1, 0},
         [](CApsApp& slab) {
             slab.m_dCoverUpper = slab.m_dCoverLower = slab.m_dCoverSide = 6e170;
             SetArray(slab.m_dCTCMain, {6e170, 6e170});
             SetArray(slab.m_dCTCSup, {6e170, 6e170});
         }},
        // A slab 0.6 degrees off its base line: measured along the slab, the cover at the base
        // line is 499,000, which would carry the side view 80 times the slab's length.
        {"a slab almost along its base line", &kSquareInput, {-0.01, 1}, nullptr},
        // 0.05 degrees off its base line the skewed slab is 10 across, narrower than its two side
        // covers of 100, and each cover along it is 114,500: 6 times the record's lengths, 19
        // times the slab's.
        {"a slab narrower than its side covers, almost along its base line",
         &kSkewedInput,
         {3990.4, 11003.5},
         nullptr},
        // At 0.1 degrees it is 20 across and each cover along it 57,300, 3.2 times the record's
        // lengths of 17,965; but together they reach 108,500 beyond the slab's 6000, so that its
        // side view's cover outline would run that far inside out.
        {"a slab whose side view's cover outline runs inside out far beyond it",
         &kSkewedInput,
         {3980.8, 11007},
         nullptr},
        // 0.05 degrees off, extents of -40 stretch the base line by 46,000 at each end, and the
        // square end makes the left side run 109,000 for a slab 6000 long; no cover is measured.
        {"a square end on a base line almost along the slab, stretched by negative extents",
         &kSkewedInput,
         {3990.4, 11003.5},
         [](CApsApp& slab) {
             slab.m_dExtLeft = slab.m_dExtRight = -40;
             slab.m_dCoverSide = 0;
             slab.m_bSquareEnd = TRUE;
         }},
        // Turned 2 degrees off -y, the square end's line runs 2 degrees off the wing walls, which
        // the sides follow: from the right side's end it meets the left side's line 10,960 across
        // them, 10,960 / tan 2° = 314,000 away, 17 times the record's lengths of 17,965.
        {"a square end's line almost along sides that follow their wing walls",
         &kSkewedInput,
         {-0.0349, -0.9994},
         [](CApsApp& slab) {
             slab.m_bWingDir = slab.m_bWingDirLeft = slab.m_bWingDirRight = TRUE;
             slab.m_bSquareEnd = TRUE;
         }},
    };
    for (const auto& [what, input, direction, change] : cases) {
        SCOPED_TRACE(what);
        const StoredSchedule missingBase = Schedule(*input, {-1, 0}, true, change);
        const StoredSchedule got = Schedule(*input, direction, false, change);
        for (long kind = 0; kind < kApsBarKinds; ++kind) {
            EXPECT_EQ(got.rows[kind], missingBase.rows[kind]) << "row " << kind;
        }
        EXPECT_EQ(got.areaShapes, 0);
    }
}

TEST(WholeSlabProportion, ASlabSkewedFarFromSquareAndStretchedByItsExtentsKeepsItsPlan) {
    // The skewed slab 10 degrees off its base line, with a square end and extents of -3000: its
    // base line, 11,704.7 long, is 11,704.7 sin 10° = 2032.5 across the slab, and reaches 3000
    // beyond it on either side, so that it runs (2032.5 + 6000) / tan 10° along the slab, and the
    // square end makes the longer side 6000 more. The covers along the slab are 100 / sin 10°.
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, kSkewedInput);
    const double degrees = std::numbers::pi / 180;
    const double baseAngle = std::atan2(11000.0, 4000.0);
    slab.m_xyDir = CDPoint(std::cos(baseAngle + 10 * degrees), std::sin(baseAngle + 10 * degrees));
    slab.m_dExtLeft = slab.m_dExtRight = -3000;
    slab.m_bSquareEnd = TRUE;
    slab.SyncAps(FALSE);
    ASSERT_EQ(slab.m_tvArrPlan.GetSize(), 4);
    const double across = std::hypot(4000.0, 11000.0) * std::sin(10 * degrees) + 6000;
    EXPECT_NEAR(std::max(slab.GetWidth(0), slab.GetWidth(1)),
                6000 + across / std::tan(10 * degrees), kFigure);
    double start = 0;
    double end = 0;
    slab.GetCoverPlan(start, end, 0);
    EXPECT_NEAR(start, 100 / std::sin(10 * degrees), kFigure);
}

TEST(WholeSlabProportion, AHaunchAlongASkewedSlabBecomesAPointAtTheBaseLinesEnd) {
    // At 45 degrees the right haunch, 500 by 500, runs along the slab: it has no level of its own
    // to end at, so it is flat and the right side starts at the base line's end. It runs 6000
    // along the slab, to the end edge parallel to the base line.
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Prepare(slab, &code, kSquareInput);
    slab.m_xyDir = CDPoint(-1, 1);
    slab.SetDataDefaultRebarJewon();
    const CTwinVector haunch = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"우측날개벽헌치"));
    const CTwinVector base = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"));
    EXPECT_TRUE(Near(haunch.m_v1, base.m_v2, kFigure));
    EXPECT_TRUE(Near(haunch.m_v2, base.m_v2, kFigure));
    const CTwinVector right = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"접속슬래브우측"));
    EXPECT_TRUE(Near(right.m_v1, base.m_v2, kFigure));
    EXPECT_TRUE(Near(right.m_v2, CDPoint(base.m_v2) + CDPoint(-6000, 0), kFigure));
    // No row asks for more bars than lower main bars 125 apart would fill the 6000 by
    // 10000 × √2 plan with.
    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        EXPECT_LE(Row(slab, kind).m_nCount, 6000 / 125 * 10000 * std::numbers::sqrt2 / 125)
            << "row " << kind;
    }
}

TEST(WholeSlabDirection, ASlabTurnedBehindItsBaseLineGetsNoPlanOrSchedule) {
    // The base line runs toward +y from the slab's left end, so the slab belongs toward -x, beside
    // its wing walls; this one is turned toward +x. Laid out from a base line that runs right to
    // left as seen along it, its plan would run round the other way and its cover outline lie 100
    // outside the concrete at every edge, and every bar with it, as the 41 haunch bars cut from
    // a cover base line 10160 long across a slab 9960 wide did: it gets no plan, as a slab that
    // cannot be drawn, and no bars. Turned toward its walls, the same slab has its plan.
    const StoredSchedule missingBase = Schedule(SkewedInput({0, 10000}), {-1, 0}, true);
    const StoredSchedule got = Schedule(SkewedInput({0, 10000}), {1, 0});
    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        EXPECT_EQ(got.rows[kind], missingBase.rows[kind]) << "row " << kind;
    }
    for (const double towardX : {1.0, -1.0}) {
        SCOPED_TRACE(towardX);
        CBasicConcInfo code(TRUE);
        CApsApp slab;
        Prepare(slab, &code, SkewedInput({0, 10000}));
        slab.m_xyDir = CDPoint(towardX, 0);
        slab.SyncAps(FALSE);
        EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0, towardX < 0);
        CTwinVectorArray bars, slopes;
        slab.GetTvRebarPlanMainHunch(bars, slopes, FALSE);
        EXPECT_EQ(bars.GetSize() > 0, towardX < 0);
    }
}

TEST(WholeSlabBadInput, WithoutADesignCodeTheDefaultTablesGiveTheSameRows) {
    CBasicConcInfo code(TRUE);
    CApsApp withCode, without;
    Prepare(withCode, &code, kSquareInput);
    Prepare(without, nullptr, kSquareInput);
    withCode.SetDataDefaultRebarJewon();
    without.SetDataDefaultRebarJewon();
    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        EXPECT_EQ(Stored(Row(without, kind)), Stored(Row(withCode, kind))) << "row " << kind;
    }
}

}  // namespace
