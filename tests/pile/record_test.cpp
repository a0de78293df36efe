/*
 * Checks how the pile records name their types, compare, assign and fill in defaults, and how the
 * seismic size table and the cutting scale behave. Tests load records with telling numbers, run
 * one operation and compare single fields, or the bytes from Stored where a whole record has to
 * match. SetHostValues and HostValues write and read the same eight values, so that the assignment
 * test can tell whose numbers a record holds. The cutting scale is static state shared by all
 * records, so its test ends with the scale back at 1.
 */
#include "pile/readings.h"
#include "support/archives.h"

namespace underspan::test {
namespace {

// The two record classes agree up to type 4 and part at 5: the composite pile is 5 in CPileData
// but 6 in CExPileData, where 5 is the seismic pile. A type number therefore cannot be read
// without knowing which class it came from.
TEST(PileRecords, NameTypeFiveDifferently) {
    const struct {
        long type;
        std::u8string_view newer, older;
        bool phc;
    } cases[] = {{-1, u8"", u8"", false},
                 {1, u8"타입PC.PHC말뚝", u8"타입PC.PHC말뚝", true},
                 {4, u8"내부굴착PC.PHC말뚝", u8"내부굴착PC.PHC말뚝", true},
                 {5, u8"내진말뚝", u8"복합말뚝(SPC)", false},
                 {6, u8"복합말뚝(SPC)", u8"", false},
                 {7, u8"", u8"", false}};
    CExPileData record;
    CPileData olderRecord;
    for (const auto& [type, newer, older, phc] : cases) {
        record.m_nType = olderRecord.m_nType = type;
        EXPECT_EQ(record.GetStringPileType(), FromUtf8(newer));
        EXPECT_EQ(olderRecord.GetStringPileType(), FromUtf8(older));
        EXPECT_EQ(record.IsPHC(), phc);
    }
}

// Equality covers only some fields. Those it ignores get a 5 first, and both pairs must stay
// equal; the loop then changes one compared field at a time.
TEST(PileRecords, CompareOnlyTheCageSection) {
    CExPileData a, b;
    CPileData olderA, olderB;
    b.m_dLength = b.m_dHyuntaQtyMain[0] = b.m_dHyuntaSub[2] = b.m_dHyuntaSub[4] = 5;
    olderB.m_dLength = olderB.m_dHyuntaDiaCrossBar = 5;
    EXPECT_TRUE(a == b && olderA == olderB);
    for (double* field :
         {&b.m_dDia, &b.m_dHyuntaCover[2], &b.m_dHyuntaDiaMain[1], &b.m_dHyuntaSub[0],
          &b.m_dHyuntaSub[1], &b.m_dHyuntaSub[3], &olderB.m_dDia, &olderB.m_dHyuntaDiaHoop,
          &olderB.m_dHyuntaDiaCrossTie, &olderB.m_dHyuntaDiaExtra}) {
        *field = 1e-9;
        // Just one field differs here, by 1e-9, so a false result shows that this very field is
        // compared, and without a tolerance. Setting it back to 0 afterwards keeps it from hiding
        // the result for the next one.
        EXPECT_FALSE(a == b && olderA == olderB);
        *field = 0;
    }
}

/// Gives each of the eight values that assignment leaves with its target a number from `base`.
void SetHostValues(CPileData& record, double base) {
    record.m_dPileValue1 = base + 1;
    record.m_dPileValue2 = base + 2;
    record.m_dPileValue3 = base + 3;
    record.m_dPileValue4 = base + 4;
    record.m_dPileValue8 = base + 8;
    // The last entry gets a number of its own, so that reading entries 0 and 99 tells the two ends
    // of the array apart.
    FillArray(record.m_dPileValueArr, base + 9);
    record.m_dPileValueArr[99] = base + 10;
    record.m_nPileValue = static_cast<long>(base) + 11;
    SetArray(record.m_dDesign, {base + 0.5, base + 12});
}

// Two of the eight values are arrays and give two numbers each, which makes ten, in the order the
// literal in the assignment test follows. The factor 1.0 turns the long into a double, since a
// braced list of doubles does not accept the narrowing.
Numbers HostValues(const CPileData& record) {
    return {record.m_dPileValue1,       record.m_dPileValue2,      record.m_dPileValue3,
            record.m_dPileValue4,       record.m_dPileValue8,      record.m_dPileValueArr[0],
            record.m_dPileValueArr[99], 1.0 * record.m_nPileValue, record.m_dDesign[0],
            record.m_dDesign[1]};
}

// Bases 100 and 200 show whose value is whose after the assignment. The record `expected` is a
// copy of the source with the target's eight values put back, which is exactly what assignment has
// to leave, byte for byte.
TEST(PileRecords, AssignmentLeavesTheTargetItsHostAndDesignValues) {
    CPileData source, target;
    SetHostValues(source, 100);
    SetHostValues(target, 200);
    // Each value of the record's own that assignment copies gets a number, so that none is missed.
    double next = 1000;
    for (double* field :
         {&source.m_dPileEtc0, &source.m_dPileEtc1, &source.m_dPileEtc2, &source.m_dPileEtc3,
          &source.m_dPileEtc4, &source.m_dPileEtc5, &source.m_dPileEtc6, &source.m_dPileEtc7,
          &source.m_dPileEtc8, &source.m_dPhcClass, &source.m_dPileValue5, &source.m_dPileValue6,
          &source.m_dPileValue7, &source.m_dHyuntaDiaHoop, &source.m_dHyuntaDiaCrossTie,
          &source.m_dHyuntaDiaCrossBar, &source.m_dHyuntaDiaExtra, &source.m_dHyuntaCtcCrossTie}) {
        *field = ++next;
    }
    source.m_dDia = 1000;
    source.m_dFactor[7] = 0.9;
    source.m_dTableOrg[0][kTableSpacing] = 1500;
    source.m_dTableSide[99][kTableAngle] = 30;
    source.m_nType = kPreboredPhcPile;
    source.m_nOption0 = 2;
    source.m_nOption1 = 3;
    source.m_nOption2 = 4;
    source.m_bDistEachPile = TRUE;
    source.m_nDesign = 5;
    source.m_xyArrHyuntaZone = {{8, 150}, {20, 300}};
    // A new record already holds 10000 arrangement entries, so 9999 is the last of them and the
    // one added next lands at index 10000.
    source.m_arrPileArrange[9999]->m_nIdxPile = 4;
    source.m_arrPileArrange.AddNew().m_dLength = 9000;
    source.m_arrRebar.AddNew().m_dDia = 22;
    target.m_xyArrHyuntaZone = {{1, 100}};
    // The target starts with two bars against the source's one, so assignment has to drop a row.
    // It also has to write into the first bar it already holds, which the kept pointer checks.
    target.m_arrRebar.AddNew();
    target.m_arrRebar.AddNew();
    const CRebar* const heldBar = target.m_arrRebar[0];

    // Construction copies the eight too.
    CPileData expected(source);
    EXPECT_EQ(HostValues(expected), HostValues(source));
    SetHostValues(expected, 200);

    target = source;
    EXPECT_EQ(HostValues(target), Numbers({201, 202, 203, 204, 208, 209, 210, 211, 200.5, 212}));
    // Unlike m_dDesign, m_nDesign does come from the source.
    EXPECT_EQ(target.m_nDesign, 5);
    EXPECT_EQ(target.m_xyArrHyuntaZone, source.m_xyArrHyuntaZone);
    EXPECT_EQ(target.m_arrPileArrange.GetSize(), 10001);
    EXPECT_EQ(target.m_arrPileArrange[10000]->m_dLength, 9000);
    ASSERT_EQ(target.m_arrRebar.GetSize(), 1);
    EXPECT_EQ(target.m_arrRebar[0], heldBar);
    EXPECT_EQ(target.m_arrRebar[0]->m_dDia, 22);
    EXPECT_TRUE(target == source);
    const Bytes assigned = Stored(target);
    EXPECT_EQ(assigned, Stored(expected));

    // Assigning a record to itself must neither empty its lists nor replace the bars they hold.
    target = std::as_const(target);
    EXPECT_EQ(Stored(target), assigned);
    EXPECT_EQ(target.m_arrRebar[0], heldBar);
}

// The height stays at the 100 a new CExPileApp has, while the width and the side table show that
// the rest did arrive.
TEST(PileRecords, AssignmentLeavesTheViewHeight) {
    CExPileApp source = PierFooting(), target;
    source.m_dHeightPileTop = 250;
    target = source;
    EXPECT_EQ(target.m_dHeightPileTop, 100);
    EXPECT_EQ(target.GetWidth(), 9400);
    EXPECT_EQ(AsTable(target.m_dTableSide), AsTable(source.m_dTableSide));
}

// SyncEHP acts only on the seismic type: the first call, made before the type is set, leaves the
// diameter at 0.
TEST(PileRecords, SeismicSizesComeFromTheirTable) {
    CExPileApp pile;
    pile.m_nEHPType = 3;
    pile.m_nEHPThick = 2;
    pile.SyncEHP();
    EXPECT_EQ(pile.m_dDia, 0);
    pile.m_nType = kSeismicPile;
    pile.SyncEHP();
    EXPECT_EQ(Numbers({pile.m_dDia, pile.m_dThick}), Numbers({812.8, 11}));
    // Type 3 offers five walls, so index 8 names none of them and the thickness of 11 stays.
    pile.m_nEHPThick = 8;
    pile.SyncEHP();
    EXPECT_EQ(pile.m_dThick, 11);

    EXPECT_EQ(pile.GetStringEHPType(4), "Φ1450"_kr);
    EXPECT_EQ(pile.GetStringEHPType(5), "");
    EXPECT_EQ(pile.GetEHPDiaOutterConc(-1), 0);
    CStringArray walls;
    pile.GetStringArrayEHPThick(walls);
    EXPECT_EQ(std::vector(walls.begin(), walls.end()),
              std::vector<CString>({"12", "13", "14", "15", "16"}));
    pile.m_nEHPType = 2;
    // The array still holds the five walls of type 3; the call has to replace them, not append to
    // them.
    pile.GetStringArrayEHPThick(walls);
    EXPECT_EQ(std::vector(walls.begin(), walls.end()),
              std::vector<CString>({"9", "10", "11", "12"}));
}

// The later call with 2500 alone must not raise the scale that the longer list brought down. The
// expected 0.5 also needs a scale that no earlier code in the process has pushed lower.
TEST(PileRecords, CuttingScaleOnlyFalls) {
    CExPileData::SetCuttingScale({1500, 4000, 2500, -1});
    CExPileData::SetCuttingScale({2500});
    EXPECT_EQ(CExPileData::m_dScaleCutting, 0.5);
    CExPileData::InitScaleCutting();
    EXPECT_EQ(CExPileData::m_dScaleCutting, 1);
}

TEST(PileDefaults, SectionFollowsTheType) {
    const struct {
        long type;
        Numbers section;
    } cases[] = {{kCastInPlacePile, {508, 12, 2, 0}},
                 {kPreboredPhcPile, {600, 90, 0, 800}},
                 {kSeismicPile, {406.4, 12, 0, 0}}};
    for (const auto& [type, section] : cases) {
        CExPileApp pile;
        pile.m_nType = type;
        // Type 3 would give 812.8 across, so the 406.4 expected for the seismic pile shows that
        // the defaults choose the size anew.
        pile.m_nEHPType = pile.m_nEHPThick = 3;
        FillArray(pile.m_dPileEtc, 7);
        pile.SetDataDefaultNormal();
        pile.SetDataDefaultPHC();
        EXPECT_EQ(Numbers({pile.m_dDia, pile.m_dThick, pile.m_dCorrosion, pile.m_dPhcSection[0]}),
                  section);
        // Entries 1 and 9 keep the 7 they were filled with, because the defaults do not set them.
        EXPECT_EQ(std::to_array(pile.m_dPileEtc),
                  (std::array<double, 10>{1000, 7, 10, 30, 0, 19, 8, 0.1, 0, 7}));
    }
}

// A zone is a count and a spacing. For 12000 the second zone takes 24 x 150 = 3600, which leaves
// 12000 - 250 - 3600 = 8150: 27 whole spacings of 300 and one last spacing of 50.
TEST(PileDefaults, HoopZonesEndAtTheCoverWhateverTheLength) {
    const auto zonesFor = [](double length) {
        CExPileApp pile;
        pile.m_dLength = length;
        pile.SetDataDefaultHyunta();
        return pile.m_xyArrHyuntaZone;
    };
    EXPECT_TRUE(AllNear(zonesFor(10000), {{8, 150}, {20, 150}, {22, 300}, {1, 150}}));
    EXPECT_TRUE(AllNear(zonesFor(20000), {{16, 150}, {40, 150}, {45, 300}, {1, 250}}));
    EXPECT_TRUE(AllNear(zonesFor(12000), {{9.6, 150}, {24, 150}, {27, 300}, {1, 50}}));
    EXPECT_TRUE(AllNear(zonesFor(0), {{0, 150}, {0, 150}, {0, 300}, {1, 0}}));
    // The sum starts at zone 1, since zone 0 is not part of the length below. For 10000 it is 3000
    // + 6600 + 150 = 9750.
    for (double length = 1000; length < 80000; length += 125) {
        const CDPointArray zones = zonesFor(length);
        double span = 0;
        for (int i = 1; i < 4; ++i) {
            ASSERT_TRUE(zones[i].x >= 0 && zones[i].y >= 0) << length;
            span += zones[i].x * zones[i].y;
        }
        ASSERT_NEAR(span, length - 250, 1e-6);
    }
}

}  // namespace
}  // namespace underspan::test
