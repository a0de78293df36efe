#include <deque>

#include "support/bearings.h"
#include "support/printers.h"

namespace underspan::test {
namespace {

using Names = std::vector<CString>;

struct Wanted {
    CString type;
    double tonf = 0;
};

Names Drawings(const std::vector<Wanted>& bearings) {
    std::deque<CShoeDetailInfo> records;
    CTypedPtrArray<CObArray, CShoeDetailInfo*> requests;
    for (const auto& [type, tonf] : bearings) {
        CShoeDetailInfo& record = records.emplace_back();
        record.m_sName = type;
        record.m_dVerLoad = tonf;
        requests.Add(&record);
    }
    CStringArray names;
    const long count = CShoeJewon().SettingShoeJewonDessel(&requests, names);
    EXPECT_EQ(count, names.GetSize());
    return {names.begin(), names.end()};
}

TEST(DrawingNames, FollowEachMakersConvention) {
    const struct {
        Wanted bearing;
        Names names;
    } cases[] = {
        {{"유니슨_고정포트받침"_kr, 50}, {"유니슨_포트받침_고정단_500kN.dxf"_kr}},
        {{"유니슨_전방향가동 포트받침"_kr, 2250}, {"유니슨_포트받침_양방향_22500kN.dxf"_kr}},
        {{"유니슨_고정포트받침"_kr, 49.9}, {}},
        {{"유니슨_사각형 탄성받침_고정(7.14 kgf/cm²)"_kr, 100}, {"유니슨_탄성받침_1000kN_.dxf"_kr}},
        {{"유니슨_사각형 탄성받침_고정(11.73 kgf/cm²)"_kr, 45},
         {"유니슨_탄성받침_450kN_1173.dxf"_kr}},
        {{"유니슨_사각형 탄성받침_고정(9.18 kgf/cm²)"_kr, 35}, {}},
        {{"매크로드 일체형 탄성받침 교축직각방향(1.15Mpa)"_kr, 12.3},
         {"매크로드_ARB_교직방향_양방향_123kN_G=1.15Mpa.dxf"_kr}},
        {{"매크로드 일체형 탄성받침 교축방향(0.9Mpa)"_kr, 8},
         {"매크로드_ARB_고정단_교축방향_80kN_G=0.9Mpa.dxf"_kr}},
        {{"케이알_탄성받침_교축"_kr, 8},
         {"케이알탄성받침상세도_고정단_교축방향_8TON(100x150).dxf"_kr}},
        {{"케이알_탄성받침_양방향"_kr, 1000},
         {"케이알탄성받침상세도_교축직각_양방향_1000TON(900x900).dxf"_kr}},
        {{"케이알_포트받침_교축직각"_kr},
         {"케이알포트받침상세도_일방향1.dxf"_kr, "케이알포트받침상세도_일방향2.dxf"_kr,
          "케이알포트받침상세도_일방향3.dxf"_kr, "케이알포트받침상세도_일방향4.dxf"_kr}},
        {{"RTS_DISKTRON_고정(FD)"_kr},
         {"RTS_DISKTRON_고정단도면.dxf"_kr, "RTS_DISKTRON_고정단제원1.dxf"_kr,
          "RTS_DISKTRON_고정단제원2.dxf"_kr}},
        {{"RTS_DISKTRON_교축직각(UD)"_kr},
         {"RTS_DISKTRON_일방향도면1.dxf"_kr, "RTS_DISKTRON_일방향도면2.dxf"_kr,
          "RTS_DISKTRON_일방향제원1.dxf"_kr, "RTS_DISKTRON_일방향제원2.dxf"_kr}},
        {{"ESCO_포트베어링_고정"_kr, 350},
         {"ESCO_고정단_상세도.dxf"_kr, "ESCO_고정단_제원표(50_350).dxf"_kr}},
        {{"ESCO_포트베어링_고정"_kr, 360}, {"ESCO_고정단_상세도.dxf"_kr}},
        {{"ESCO_포트베어링_일방향"_kr, 900},
         {"ESCO_일방향_상세도.dxf"_kr, "ESCO_일방향_제원표(900_4500).dxf"_kr}},
        {{"KS_탄성받침_교축직각(9.18 kgf/cm²)"_kr, 100},
         {"KS_탄성받침_교축직각_100Ton(918).dxf"_kr}},
        {{"KS_탄성받침_교축(11.73 kgf/cm²)"_kr, 1300}, {"KS_탄성받침_교축_1300Ton(1173).dxf"_kr}},
        {{"AASHTO_탄성받침_고정"_kr, 50}, {"유니슨_탄성받침_500kN_11.dxf"_kr}},
        {{"AASHTO_탄성받침_고정"_kr, 45}, {}},
        {{"부흥_가황식일체형_탄성받침_교축직각(0.9Mpa)"_kr, 45},
         {"부흥시스템_가황식일체형_고정단,교축직각방향_450kN_G=0.9Mpa.dxf"_kr}},
        {{"부흥_가황식일체형_탄성받침_교축(1.15Mpa)"_kr, 45},
         {"부흥시스템_가황식일체형_교축,양방향_450kN_G=1.15Mpa.dxf"_kr}},
        {{"대경산업-ERB_교축(0.9MPa)"_kr, 1100},
         {"대경산업_ERB탄성받침(0.9Mpa)고정교축_11000kN.dxf"_kr}},
        {{"에이치에스플랜-NRB_양방향(1.15MPa)"_kr, 8},
         {"HS플랜_NRB탄성받침(1.15Mpa)교축직각양_80kN.dxf"_kr}},
        {{"", 50}, {}},
    };
    for (const auto& [bearing, names] : cases) {
        EXPECT_EQ(Drawings({bearing}), names) << ToUtf8(bearing.type);
    }
}

TEST(DrawingNames, EveryRowOfEveryTableHasOneAndRepeatsAddNone) {
    for (const long kind : {kFixed, kAlong, kAcross, kFree}) {
        CShoeJewon catalogue = CatalogueAt(kind, kPot);
        for (long position = 0; position < catalogue.m_nJewonCount; ++position) {
            CMatrixStr table;
            catalogue.ReadShoeJewonData(&table, position);
            for (long row = 0; row < table.GetRows(); ++row) {
                if (row > 0 && table(row, 0) == table(row - 1, 0)) continue;  // The same request.
                const Wanted bearing = {catalogue.m_JewonInfo[position].m_sName,
                                        table.GetTextMatrixDouble(row, 0) / 10};
                ASSERT_EQ(Drawings({bearing, bearing}).size(), 1u)
                    << ToUtf8(bearing.type) << " " << bearing.tonf;
            }
        }
    }
}

TEST(DrawingNames, FirstSheetsComeFirstInTheOrderThatHostsKnow) {
    EXPECT_EQ(Drawings({{"RTS_DISKTRON_양방향(MD)"_kr},
                        {"ESCO_포트베어링_양방향"_kr},
                        {"케이알_포트받침_양방향"_kr}}),
              (Names{"RTS_DISKTRON_양방향도면.dxf"_kr, "ESCO_양방향_상세도.dxf"_kr,
                     "케이알포트받침상세도_양방향.dxf"_kr, "ESCO_양방향_제원표.dxf"_kr,
                     "RTS_DISKTRON_양방향제원.dxf"_kr}));

    // A second sheet stays second although the first is a repeat.
    EXPECT_EQ(Drawings({{"ESCO_포트베어링_고정"_kr, 10},
                        {"ESCO_포트베어링_고정"_kr, 400},
                        {"케이알_포트받침_양방향"_kr}}),
              (Names{"ESCO_고정단_상세도.dxf"_kr, "케이알포트받침상세도_양방향.dxf"_kr,
                     "ESCO_고정단_제원표(400_850).dxf"_kr}));
}

TEST(DrawingNames, NullRequestsGiveNone) {
    CTypedPtrArray<CObArray, CShoeDetailInfo*> withNull;
    withNull.Add(nullptr);
    for (const auto* requests : {&withNull, decltype(&withNull){}}) {
        CStringArray names;
        names.Add("old");
        EXPECT_EQ(CShoeJewon().SettingShoeJewonDessel(requests, names), 0);
        EXPECT_TRUE(names.IsEmpty());
    }
}

}  // namespace
}  // namespace underspan::test
