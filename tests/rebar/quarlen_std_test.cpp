/*
 * Runs the shared bar standards, the simplification of schedule rows and the shear details against
 * tables of expected results. LegFields gives one view of the eight leg limits, through which Row
 * fills a CRebar and LegsOf reads it back after the code under test has changed it. Schedule owns
 * a list of such rows for sorting, moving and clearing. The simplification cases also compare the
 * bar length before and after, since a simpler shape must not change it.
 */
#include "underspan/rebar/quarlen_std.h"

#include "support/archives.h"
#include "support/shapes.h"
#include "underspan/rebar/shear_detail.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// The shortest and the longest length of legs A to D.
using LegValues = std::array<double, 8>;

// The tuple holds references into the row, so the same order of fields serves for reading and
// writing. The row must outlive it.
auto LegFields(CRebar& row) {
    return std::tie(row.m_dLengthMin_A, row.m_dLengthMax_A, row.m_dLengthMin_B, row.m_dLengthMax_B,
                    row.m_dLengthMin_C, row.m_dLengthMax_C, row.m_dLengthMin_D, row.m_dLengthMax_D);
}

LegValues LegsOf(CRebar& row) {
    return std::apply([](auto... lengths) { return LegValues{lengths...}; }, LegFields(row));
}

CRebar Row(long shape, const LegValues& legs) {
    CRebar row;
    row.m_nTypeRebar = shape;
    // std::tuple_cat turns the array into a tuple that can be assigned through the references.
    // Legs left out of a braced list are zero.
    LegFields(row) = std::tuple_cat(legs);
    return row;
}

// The list holds raw pointers but owns the rows, which its destructor deletes. Tests also put null
// entries in it, so code that walks it has to allow for them, as Marks does with "-".
struct Schedule : CSafetyTypedPtrArray<CObArray, CRebar*> {
    explicit Schedule(std::initializer_list<CString> marks) {
        for (const CString& mark : marks) {
            CRebar& row = AddOwned(*this, std::make_unique<CRebar>(Row(1, {0, 1000})));
            row.m_sMark = row.m_sDescription = mark;
            // The diameter and count are not zero because ClearRebarJewon can drop a row for
            // having no bars.
            row.m_dDia = row.m_nCount = 13;
        }
    }
    ~Schedule() override { DeleteAllTypedPtrArray(*this); }

    CString Marks() const {
        CString marks;
        for (const CRebar* row : *this) marks += (row ? row->m_sMark : CString("-")) + " ";
        return marks;
    }
};

const CQuarlenStd kStandards;

TEST(Standards, SpacingsAndSymbols) {
    EXPECT_EQ(CQuarlenStd::GetValueRebarCTC(-1), 1200);
    EXPECT_EQ(CQuarlenStd::GetValueRebarCTC(6), 400);
    EXPECT_EQ(CQuarlenStd::GetValueRebarCTC(13), 100);
    // The search allows a tiny deviation, so 450.000001 is still found as 450, while 460 is not in
    // the table and gives -1.
    EXPECT_EQ(kStandards.GetIdxByRebarCTC(450.000001), 7);
    EXPECT_EQ(kStandards.GetIdxByRebarCTC(460), -1);

    CStringArray texts;
    kStandards.MakeStringArrayCTC(texts, TRUE);
    EXPECT_EQ(texts.GetSize(), 24);
    EXPECT_EQ(texts[11], "440");
    // The same array is filled again and ends with 18 texts, not 24 + 18, so the call empties it
    // first. Its 450 is at 11 while GetIdxByRebarCTC gives 7, so the two indices are not
    // interchangeable.
    kStandards.MakeStringArrayCTC(texts, FALSE);
    EXPECT_EQ(texts.GetSize(), 18);
    EXPECT_EQ(texts[11], "450");

    const auto symbol = CQuarlenStd::GetNumbering;
    // Number 0 gives no text, and 16 is past the circled numbers and comes out as plain digits.
    EXPECT_EQ(symbol(TRUE, 0) + symbol(TRUE, 1) + symbol(TRUE, 15) + symbol(TRUE, 16), "①⑮16"_kr);
    // The other series goes from circled letters at 15 to circled Korean consonants at 16 to 21,
    // and 26 is again plain digits.
    EXPECT_EQ(symbol(FALSE, 15) + symbol(FALSE, 16) + symbol(FALSE, 21) + symbol(FALSE, 26),
              "ⓞ㉠㉥26"_kr);
}

TEST(Standards, SortingMovesContentsWithTheGapsOfAShellSort) {
    // The gap of 4 carries S2-1 to the end, past its equal S2-2.
    Schedule rows{"S2-1", "S10", "S2-2", "S3", "S1"};
    // The pointer stays at index 0 while the row it points to becomes S1. m_nOption3 is not moved
    // with the contents, so its 7 stays with the object. Pointers kept across a sort therefore
    // show another row.
    CRebar* const first = rows[0];
    first->m_nOption3 = 7;
    kStandards.ShellSortRebarList(&rows, &CRebar::CompareForMark);
    EXPECT_EQ(rows.Marks(), "S1 S2-2 S2-1 S3 S10 ");
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(first->m_nOption3, 7);

    rows.Add(nullptr);
    kStandards.ShellSortRebarList(&rows, &CRebar::CompareForTable);
    EXPECT_EQ(rows.Marks(), "S1 S2-2 S2-1 S3 S10 - ");
}

TEST(Standards, MovesAndClearsRows) {
    Schedule rows{"좌측"_kr, "B12", "B1", "C"};
    rows.InsertAt(0, nullptr);
    EXPECT_FALSE(kStandards.SetRebarJewon(&rows, "쩠"_kr, "", TRUE)) << "straddles two characters";
    // FALSE matches the whole text and moves B1 to the end, giving B12, C, B1. TRUE then accepts
    // B1 as a part, so the first hit is B12, and it moves to the end in turn.
    EXPECT_TRUE(kStandards.SetRebarJewon(&rows, "B1", "", FALSE));
    EXPECT_TRUE(kStandards.SetRebarJewon(&rows, "B1", "", TRUE));
    EXPECT_EQ(rows.Marks(), "- 좌측 C B1 B12 "_kr);

    // The rows are now null, 좌측, C, B1 and B12. TRUE keeps user-defined rows that still have bars,
    // so the null, the unmarked 좌측 and B1 with its count of 0 go.
    rows[2]->m_bUserDefined = rows[3]->m_bUserDefined = rows[4]->m_bUserDefined = TRUE;
    rows[3]->m_nCount = 0;
    kStandards.ClearRebarJewon(&rows, TRUE);
    EXPECT_EQ(rows.Marks(), "C B12 ");
    kStandards.ClearRebarJewon(&rows, FALSE);
    EXPECT_TRUE(rows.IsEmpty());
}

TEST(Simplification, FindsTheSimplerShapeAndKeepsTheLength) {
    // Zero legs, equal legs and right angles allow a simpler shape: in shape 4, legs B and C of
    // 200 each become the doubled leg B of shape 3. The shape may also stay as it is, and the call
    // still returns TRUE. In the last case the limits 499.995 and 500 are near enough to be one
    // length, so the minimum becomes 0.
    const struct {
        long shape;
        LegValues legs;
        double angle;
        long simpler;
        LegValues simplerLegs;
    } cases[] = {
        {2, {0, 0, 100, 200}, 0, 1, {100, 200}},
        {4, {0, 900, 0, 200, 0, 200}, 0, 3, {0, 900, 0, 200}},
        {4, {0, 900}, 0, 1, {0, 900}},
        {4, {0, 900, 100, 200, 0, 200}, 0, 4, {0, 900, 100, 200, 0, 200}},
        {5, {0, 200, 0, 0, 300, 400}, 0, 2, {0, 200, 300, 400}},
        {8, {0, 200, 0, 300}, 90, 2, {0, 200, 0, 300}},
        {8, {0, 200}, 135, 1, {0, 200}},
        {29, {0, 0, 1000, 1500, 100, 200}, 0, 51, {1000, 1500, 200, 400}},
        {29, {0, 700, 0, 0, 0, 150}, 0, 51, {0, 700, 0, 300}},
        {33, {0, 500, 0, 200}, 0, 2, {0, 500, 0, 200}},
        {34, {0, 500, 0, 0, 0, 200}, 0, 5, {0, 500, 0, 0, 0, 200}},
        {46, {0, 500, 0, 200}, 90, 2, {0, 500, 0, 200}},
        {46, {0, 500, 0, 200}, 60, 46, {0, 500, 0, 200}},
        {48, {0, 500, 0, 200, 0, 300}, 90, 33, {0, 500, 0, 200, 0, 300}},
        {62, {0, 500, 0, 200, 0, 200}, 0, 9, {0, 500, 0, 200}},
        {1, {499.995, 500}, 0, 1, {0, 500}},
    };
    for (const auto& [shape, legs, angle, simpler, simplerLegs] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(shape, legs)));
        CRebar row = Row(shape, legs);
        row.m_dAngle1 = angle;
        // Leg B normally counts with the mean of its limits and leg A with its maximum. When B
        // from 100 to 200 becomes A, it must still count as 150, or the length would change.
        const double length = row.GetLength(TRUE, 0);
        EXPECT_TRUE(kStandards.OptimizationRebar(&row));
        EXPECT_EQ(row.m_nTypeRebar, simpler);
        EXPECT_EQ(LegsOf(row), simplerLegs);
        EXPECT_NEAR(row.GetLength(TRUE, 0), length, 0.01);
    }
    EXPECT_FALSE(kStandards.OptimizationRebar(nullptr));
}

TEST(Simplification, TwoArcsBecomeOneLegOnlyWithoutStraightsBesideThem) {
    for (const double legD : {0, 250}) {
        CRebar row = Row(106, {0, 300, 0, 0, 0, 1000, 0, legD});
        row.m_dLength_E = 400;
        row.m_dExtraMin1 = row.m_dExtraMax1 = row.m_dExtraMin2 = row.m_dExtraMax2 = 157;
        kStandards.OptimizationRebar(&row);
        EXPECT_EQ(row.m_nTypeRebar, legD == 0 ? 7 : 106);
        EXPECT_EQ(row.m_dLengthMax_A, legD == 0 ? 1000 : 300);
        // Without leg D the length is 300 + 1000 + 400 + 314 = 2014 in shape 7 just as in shape
        // 106. With D it is 2264.
        EXPECT_EQ(row.GetLength(TRUE, 0), 300 + 1000 + 400 + 2 * 157 + legD);
    }
}

TEST(Standards, CollectsThePointsThatBarsCover) {
    CRebarInfoCycle straight, bent, absent;
    straight.m_xyStt = {300, 50};
    straight.m_xyEnd = {200, 50};
    bent.m_xyStt = {100, 20};
    bent.m_xyMid1 = {200, 20};
    bent.m_xyEnd = {400, 0};
    absent = bent;
    absent.m_bExist = FALSE;
    const CDPointArray points{{100, 0}, {200, 10}, {300, 20}, {400, 30}};

    CSafetyTypedPtrArray<CObArray, CRebarInfoCycle*> bars;
    for (CRebarInfoCycle* bar : {&straight, &absent, &bent}) bars.Add(bar);
    bars.Add(nullptr);
    CDPointArray covered = points;
    // In x the straight bar spans 200 to 300 although it runs backwards, and the bent one counts
    // with its start leg from 100 to 200. The absent bar and the null add nothing, and a point
    // covered twice is listed twice.
    kStandards.GetXyRangeOfRebarInfoCycleArray(covered, &bars, TRUE, {});
    EXPECT_TRUE(AllNear(covered, {points[1], points[2], points[0], points[1]}));

    bent.m_nPosEnd = 3;
    // The first FALSE compares y and the second replaces the earlier result. With different wall
    // positions at its ends the whole bar counts, so y runs from 0 to 20 and takes the first three
    // points.
    kStandards.GetXyRangeOfRebarInfoCycle(points, covered, &bent, FALSE, FALSE, {});
    EXPECT_TRUE(AllNear(covered, {points[0], points[1], points[2]}));

    const CDPointArray directions{{3, 1}, {-1, 1}, {1, 0}, {0, 1}};
    // The second TRUE appends to the three points already there. Each point now looks along its
    // own direction: from (100, 0) along (3, 1) the bar at y = 50 is met at x = 250, and the other
    // three miss it.
    kStandards.GetXyRangeOfRebarInfoCycle(points, covered, &straight, TRUE, TRUE, directions);
    EXPECT_TRUE(AllNear(covered, {points[0], points[1], points[2], points[0]}));

    // Without its first bend point, the start leg runs to the second.
    bent.m_nPosEnd = bent.m_nPosStt;
    bent.m_xyMid2 = bent.m_xyMid1;
    bent.m_xyMid1 = {};
    kStandards.GetXyRangeOfRebarInfoCycle(points, covered, &bent, TRUE, FALSE, {});
    EXPECT_TRUE(AllNear(covered, {points[0], points[1]}));
}

TEST(ShearDetail, FillsTheRowOfEachForm) {
    // Main bars of 19 and 22 lie 500 by 300 apart, and the anchorage is 400.
    const struct {
        long type;
        double dia, widthMin, heightMin;
        long shape;
        LegValues legs;
    } cases[] = {
        {0, 13, -1, -1, 92, {0, 535, 0, 333.5, 0, 100}},
        {1, 13, -1, 200, 18, {0, 535, 233.5, 333.5, 233.5, 333.5}},
        {2, 13, 400, 200, 3, {233.5, 333.5, 0, 100}},
        {3, 13, 400, -1, 16, {435, 535, 0, 333.5, 0, 100}},
        {4, 13, -1, -1, 92, {0, 535, 0, 333.5, 0, 333.5}},
        {4, 13, -1, 200, 92, {0, 535, 233.5, 333.5, 0, 233.5}},
        {5, 13, -1, -1, 3, {0, 266.5, 0, 100}},
        {6, 13, -1, -1, 16, {0, 535, 0, 333.5, 0, 78}},
        {6, 16, -1, -1, 16, {0, 538, 0, 336.5, 0, 192}},
        {7, 13, -1, -1, -1, {}},
        {8, 13, -1, -1, 85, {}},
    };
    for (const auto& [type, dia, widthMin, heightMin, shape, legs] : cases) {
        SCOPED_TRACE(type);
        // The legs start as 1 to 8, so one that a form does not use must be cleared to pass.
        CRebar row = Row(2, {1, 2, 3, 4, 5, 6, 7, 8});
        CRebarShearDetail detail;
        detail.m_nType = type;
        detail.m_dDiaShear = dia;
        detail.SetRB(&row, 19, 22, 500, 300, 400);
        detail.SetMin(widthMin, heightMin);
        detail.SetDataDefaultRebarJewon();
        EXPECT_EQ(row.m_nTypeRebar, shape);
        EXPECT_EQ(row.m_dDia, dia);
        EXPECT_EQ(LegsOf(row), legs);
    }
}

TEST(ShearDetail, OnlyFormAndDiameterAreSettings) {
    CRebarShearDetail source, assigned, loaded;
    // No row has been set with SetRB yet, and the call must cope with that.
    source.SetDataDefaultRebarJewon();
    EXPECT_EQ(source.GetStringType(-1), "꺽인ㄷ형"_kr);
    EXPECT_EQ(source.GetStringType(7), "");
    source.m_nType = kShearSpacer;
    source.m_dDiaShear = 13;
    source.m_dWidth = 500;
    EXPECT_NE(assigned, source);
    EXPECT_EQ(Stored(source), Written([](CArchive& ar) { ar << 0 << 5 << 13.0; }));
    assigned = source;
    Load(loaded, Stored(source));
    // The braced list copies both objects, so the copy constructor is tested along with assignment
    // and loading. None of them carries the width over.
    for (const CRebarShearDetail& copy : {assigned, loaded}) {
        EXPECT_EQ(copy, source);
        EXPECT_EQ(copy.m_dWidth, 0);
    }
    ExpectTruncationsRaise<CRebarShearDetail>(Stored(source));
}

}  // namespace
