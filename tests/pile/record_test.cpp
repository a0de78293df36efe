#include "pile/readings.h"

namespace underspan::test {
namespace {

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
        EXPECT_FALSE(a == b && olderA == olderB);
        *field = 0;
    }
}

TEST(PileRecords, AssignmentLeavesTheViewHeight) {
    CExPileApp source = PierFooting(), target;
    source.m_dHeightPileTop = 250;
    target = source;
    EXPECT_EQ(target.m_dHeightPileTop, 100);
    EXPECT_EQ(target.GetWidth(), 9400);
    EXPECT_EQ(AsTable(target.m_dTableSide), AsTable(source.m_dTableSide));
}

TEST(PileRecords, SeismicSizesComeFromTheirTable) {
    CExPileApp pile;
    pile.m_nEHPType = 3;
    pile.m_nEHPThick = 2;
    pile.SyncEHP();
    EXPECT_EQ(pile.m_dDia, 0);
    pile.m_nType = kSeismicPile;
    pile.SyncEHP();
    EXPECT_EQ(Numbers({pile.m_dDia, pile.m_dThick}), Numbers({812.8, 11}));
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
    pile.GetStringArrayEHPThick(walls);
    EXPECT_EQ(std::vector(walls.begin(), walls.end()),
              std::vector<CString>({"9", "10", "11", "12"}));
}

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
        pile.m_nEHPType = pile.m_nEHPThick = 3;
        FillArray(pile.m_dPileEtc, 7);
        pile.SetDataDefaultNormal();
        pile.SetDataDefaultPHC();
        EXPECT_EQ(Numbers({pile.m_dDia, pile.m_dThick, pile.m_dCorrosion, pile.m_dPhcSection[0]}),
                  section);
        EXPECT_EQ(std::to_array(pile.m_dPileEtc),
                  (std::array<double, 10>{1000, 7, 10, 30, 0, 19, 8, 0.1, 0, 7}));
    }
}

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
