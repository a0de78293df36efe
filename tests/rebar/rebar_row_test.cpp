/*
 * Tests a schedule row: its length by shape and rounding mode, its usability, its orderings, and
 * how it is loaded, copied and reset. The length tests give each leg its own decimal place or a
 * single nonzero value, so that a wrong count can be read off the result. RowArchive writes the
 * row as a given version stored it, and the loading, copying and culvert tests all build on those
 * bytes.
 */
#include "underspan/rebar/rebar_row.h"

#include "support/archives.h"
#include "underspan/rebar/rebar_dim.h"

using namespace underspan;
using namespace underspan::test;

namespace {

TEST(BarLength, EachShapeCountsItsLegs) {
    // One decimal place to a leg, so the digits of a length are the counts of E, D, C, B and A.
    const struct {
        std::vector<long> shapes;
        double length;
    } cases[] = {
        {{-1, 0, 1, 2, 4, 999}, 11111},
        {{49, 80, 81, 100}, 11112},
        {{3, 7}, 11121},
        {{9}, 11021},
        {{94}, 11211},
        {{60, 101, 105, 124}, 12111},
        {{22, 30, 31, 51, 70, 72}, 11122},
        {{16, 61, 65, 95, 125}, 11221},
        {{17, 18, 64, 92}, 11222},
        {{85, 114}, 12212},
        {{115, 122}, 22111},
        {{29, 71, 83}, 11422},
        {{32}, 11142},
        {{52, 54}, 11224},
        {{53, 55}, 11024},
        {{56}, 12424},
        {{57}, 10424},
        {{82}, 13222},
        {{35}, 11221 + 200},
        {{50}, 11121 + 100},
        {{98}, 11222 + 4 * 700 + 400},
        {{121}, 12122 - 2 * 0.25},
        {{19}, 41},
        {{126}, 100 * 3.1415927410125732 * 0.6},
    };
    for (const auto& [shapes, length] : cases) {
        for (const long shape : shapes) {
            // Measuring can change the row, as shape 9 shows, so each shape gets a new one.
            CRebar row;
            row.m_nTypeRebar = shape;
            row.m_dLengthMax_A = 1;
            row.m_dLengthMin_B = 5;
            row.m_dLengthMax_B = 15;
            row.m_dLengthMax_C = 100;
            row.m_dLengthMax_D = 1000;
            row.m_dLength_E = 10000;
            row.m_dLength_R = 0.25;
            row.m_dLengthJoint = 700;
            row.m_nJoint = 2;
            EXPECT_DOUBLE_EQ(row.GetLength(FALSE, 0), length) << shape;
            // TRUE adds the two joints of 700 each. The joint lengths in the figure for shape 98
            // are there even with FALSE.
            EXPECT_DOUBLE_EQ(row.GetLength(TRUE, 0), length + 1400) << shape;
            if (shape == 9) {
                EXPECT_EQ(row.m_dLengthMax_C, 0) << "the row itself loses leg C";
            }
        }
    }
}

TEST(BarLength, AdditionalLengthsCountAndASpiralNeedsAPitch) {
    CRebar row;
    row.m_dArrLengthAdd = {1, 2};
    row.m_dExtraMax1 = 600;
    row.m_dExtraMax2 = 40;
    row.m_bMeanExtra1 = TRUE;
    // The mean flag halves the first extra to (0 + 600) / 2 = 300, so 1 + 2 + 300 + 40 = 343.
    // Shape 49 counts the two extras twice and adds another 340.
    EXPECT_EQ(row.GetLength(TRUE, 0), 343);
    row.m_nTypeRebar = 49;
    EXPECT_EQ(row.GetLength(TRUE, 0), 683);
    row.m_nTypeRebar = 126;
    // With no pitch given the spiral adds nothing, even though legs A and C are set, and 343 is
    // left.
    row.m_dLengthMax_A = row.m_dLengthMax_C = 400;
    EXPECT_EQ(row.GetLength(TRUE, 0), 343);
}

TEST(BarLength, RoundingModes) {
    // Mode 0 keeps the length and mode 1 rounds it to a whole number. Modes 2 and 3 go on from
    // there to tens: 1233.5 becomes 1234, which mode 2 takes up to 1240 and mode 3 down to 1230.
    // Mode 4 takes the next whole number above, so even 1230 becomes 1231.
    const struct {
        double length, byMode[5];
    } cases[] = {
        {1230, {1230, 1230, 1230, 1230, 1231}},
        {1233.4, {1233.4, 1233, 1230, 1230, 1234}},
        {1233.5, {1233.5, 1234, 1240, 1230, 1234}},
        {1235, {1235, 1235, 1240, 1240, 1236}},
    };
    for (const auto& [length, byMode] : cases) {
        CRebar row;
        row.m_dLength_E = length;
        for (long mode = 0; mode < 5; ++mode) {
            EXPECT_DOUBLE_EQ(row.GetLength(TRUE, mode), byMode[mode]) << length << ", " << mode;
        }
    }
}

TEST(ScheduleRow, IsUsableOnlyWhenComplete) {
    CRebar usable;
    usable.m_dDia = 19;
    usable.m_dCount = 0.5;
    usable.m_dLength_E = 100;
    usable.m_nTypeRebar = 1;
    EXPECT_TRUE(usable.IsTrue(FALSE));
    // Half a bar is enough with FALSE but not with TRUE.
    EXPECT_FALSE(usable.IsTrue(TRUE));
    for (const auto field : {&CRebar::m_dDia, &CRebar::m_dCount, &CRebar::m_dLength_E}) {
        // A new copy each time means that one field alone is missing.
        CRebar row = usable;
        row.*field = 0;
        EXPECT_FALSE(row.IsTrue(FALSE));
    }
    usable.m_nTypeRebar = 0;
    EXPECT_FALSE(usable.IsTrue(FALSE));

    EXPECT_EQ(usable.GetStringDia(), "D19") << "a new row has no yield strength";
    // A strength this close to 3000 still counts as 3000 and keeps the D; 3000.1 is above it and
    // gives H.
    usable.m_dFy = 3000.000005;
    EXPECT_EQ(usable.GetStringDia(), "D19");
    usable.m_dFy = 3000.1;
    EXPECT_EQ(usable.GetStringDia(), "H19");
    // A row made from a null pointer is blank, and without a diameter there is no text.
    EXPECT_EQ(CRebar(nullptr).GetStringDia(), "");
}

TEST(ScheduleRow, Orderings) {
    // The text before the number is compared first and then the number by value, so S2 comes
    // before S10. What follows the number is ignored, hence the tie of S1-1 and S1-2, and S0x1F
    // reads as 0. Marks without a number tie.
    const struct {
        CString first, second;
        int order;
    } cases[] = {{"S10", "S2", 1}, {"A9", "B1", -1},    {"AB", "CD", 0},     {"S1", "S1.0", 0},
                 {"10", "A1", -1}, {"S1-1", "S1-2", 0}, {"S0x1F", "S1", -1}, {"가1"_kr, "Z1", 1}};
    CRebar first, second;
    for (const auto& [firstMark, secondMark, order] : cases) {
        first.m_sMark = firstMark;
        second.m_sMark = secondMark;
        EXPECT_EQ(first.CompareForList(&second), order) << ToUtf8(firstMark);
        // Swapping the rows must swap the sign. The two orderings agree as long as nothing but the
        // mark differs.
        EXPECT_EQ(second.CompareForTable(&first), -order) << ToUtf8(firstMark);
    }
    // The marks are still 가1 and Z1, which alone would put the first row last. In the table the
    // larger diameter goes first and outweighs them.
    first.m_dDia = 25;
    EXPECT_EQ(first.CompareForTable(&second), -1);
    second.m_nJoint = 1;
    EXPECT_EQ(first.CompareForList(&second), -1);
    // In the list the shape weighs more than what put this row ahead a moment ago, so the order
    // turns round.
    first.m_nTypeRebar = 2;
    EXPECT_EQ(first.CompareForList(&second), 1);
    EXPECT_THROW(first.CompareForMark(nullptr), CInvalidArgException);
}

/// A row of the given version in which no two neighbouring fields are alike.
Bytes RowArchive(long version) {
    return Written([version](CArchive& ar) {
        // Writes the values from the given version on. Later fields lie between older ones, so the
        // calls must stay in this order.
        const auto since = [&](long first, auto... values) {
            if (version >= first) (ar << ... << values);
        };
        since(0, version, 4);
        since(1, 5, 6);
        since(0, 1.0, 2.0, CString("S1"), CString("top"), 19.0, 7);
        since(8, 7.5);
        since(0, 3.0, 10.4, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.6, 18.0, 20.0);
        since(7, 30.0, 60.0);
        since(0, 800.0, 2, 1.03);
        since(5, 21);
        since(6, 22);
        since(2, 4000.0);
        since(4, 41.0, 42.0, 43.0, 44.0, 45.0, 46.0, 47.0, 48.0);
        since(15, 23, 24);
        // The additional lengths are stored as their number, here 1, followed by the lengths.
        since(3, 1, 50.0);
        since(12, WORD{1}, CString("note"));
        since(9, 25, 31);
        since(10, 32);
        since(11, 34);
        since(13, 35);
        since(14, 36);
    });
}

TEST(ScheduleRow, LoadsEveryVersionAndLeavesLaterFieldsAlone) {
    for (long version = 0; version <= 15; ++version) {
        SCOPED_TRACE(version);
        CRebar row;
        // These two are set beforehand to show that loading an old version keeps what it does not
        // contain: the two lengths stay below version 3 and the count of 9 below version 8.
        row.m_dArrLengthAdd = {1, 2};
        row.m_dCount = 9;
        Load(row, RowArchive(version));
        EXPECT_EQ(row.m_dLengthMax_D, 17.6);
        EXPECT_EQ(row.m_dRateAdd, 1.03);
        EXPECT_EQ(row.m_nGroup, version >= 1 ? 6 : -1);
        EXPECT_EQ(row.m_dArrLengthAdd.GetSize(), version >= 3 ? 1 : 2);
        EXPECT_EQ(row.m_dRadiusMin1, version >= 4 ? 45 : 0);
        EXPECT_EQ(row.m_dCount, version >= 8 ? 7.5 : 9);
        EXPECT_EQ(row.m_nOption5, version >= 13 ? 35 : 2);
    }
    ExpectTruncationsRaise<CRebar>(RowArchive(15));
}

TEST(ScheduleRow, CopiesAndResets) {
    CRebar row, blank;
    EXPECT_EQ(Stored(blank).size(), 296u);
    Load(row, RowArchive(15));
    // This field is not stored, and the copy starts with 0 in it.
    row.m_nOption3 = 33;
    CRebar copy(&row);
    EXPECT_EQ(Stored(copy), RowArchive(15));
    EXPECT_EQ(copy.m_nOption3, 0);

    // 10.4 goes down to 10 and 17.6 up to 18.
    row.RoundJewonMaxMin(0);
    EXPECT_EQ(row.m_dLengthMin_A, 10);
    EXPECT_EQ(row.m_dLengthMax_D, 18);

    CRebar identity(6, 5);
    identity.m_sMark = "S1";
    identity.m_nTypeRebar = 4;
    identity.m_dFy = blank.m_dFy = 4000;
    // FALSE keeps what identifies the row: its two numbers, mark, shape and strength. TRUE clears
    // these as well, except for the strength of 4000, which is why the blank row was given it too.
    row.InitData(FALSE);
    EXPECT_EQ(Stored(row), Stored(identity));
    EXPECT_EQ(row.m_nOption3, 0);
    row.InitData(TRUE);
    EXPECT_EQ(Stored(row), Stored(blank));
}

TEST(ScheduleRow, ReadsTheCulvertLayout) {
    CRebar row;
    row.m_dArrLengthAdd = {1};
    row.m_dAngle1 = 30;
    const auto exchange = [&](CArchive& ar) { row.Serialize_CulvertTemporary(ar); };
    // The function reads but writes nothing when storing.
    EXPECT_TRUE(Written(exchange).empty());
    // That layout is version 2 of the usual one.
    ReadAll(RowArchive(2), exchange);
    CRebar expected;
    expected.m_dAngle1 = 30;
    // The row had an additional length and this one has none, yet both must store alike. The
    // culvert layout therefore clears those lengths, where loading version 2 the usual way leaves
    // them. The angle of 30 survives in both.
    Load(expected, RowArchive(2));
    EXPECT_EQ(Stored(row), Stored(expected));
}

TEST(DimensionItem, RoundTrips) {
    const Bytes bytes = Written([](CArchive& ar) { ar << 0 << 4 << 150.0 << TRUE << FALSE; });
    CRebarDim item(4, 150, TRUE, FALSE), loaded;
    EXPECT_EQ(Stored(item), bytes);
    Load(loaded, bytes);
    // The first two values come back as the x and y of one point.
    EXPECT_EQ(loaded.GetPointDim(), CDPoint(4, 150));
    ExpectTruncationsRaise<CRebarDim>(bytes);
}

}  // namespace
