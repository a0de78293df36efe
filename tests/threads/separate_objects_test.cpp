#include <thread>
#include <vector>

#include "support/bearings.h"
#include "support/footings.h"
#include "support/shapes.h"
#include "support/worked_slabs.h"

namespace underspan::test {
namespace {

/// What one thread details on objects of its own: a slab's schedule and area, a pile cage, an
/// offset and a clip of outlines, a bearing's catalogue row, and Korean text both ways.
struct Results {
    long slabBars = 0;
    double slabArea = 0;
    long pileBars = 0;
    double offsetLength = 0;
    double clippedLength = 0;
    CString bearingName;
    std::string text;

    bool operator==(const Results&) const = default;
};

Results DetailEverything() {
    Results results;

    CBasicConcInfo slabCode(TRUE);
    CApsApp slab;
    whole_slab::Prepare(slab, &slabCode, kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    slab.CalAreaConc(FALSE, FALSE);
    results.slabBars = slab.m_pArrRebar[0]->m_nCount;
    results.slabArea = slab.m_pArrAreaConc[0]->GetArea();

    CExPileApp piles = PierFooting();
    CBasicConcInfo pileCode(FALSE);
    piles.MakeRebarJewon(TRUE, &pileCode);
    results.pileBars = piles.m_pRebar->m_arrRebar[0]->m_nCount;

    CTwinVectorArray offset = LShape(800, 300);
    CRebarPlacing::GetOffsetTvArray(offset, 50, TRUE, kChainTolerance);
    results.offsetLength = offset.GetLength();
    CTwinVectorArray bars = OpenPath({{-100, 700}, {700, -100}});
    CTwinVectorArray area = LShape(800, 300);
    CRebarPlacing().GetTvArrayByCrossTvArrayArea(bars, area, TRUE, FALSE, FALSE);
    results.clippedLength = bars.GetLength();

    CShoeJewon catalogue = CatalogueAt(2, 17);
    results.bearingName = catalogue.m_JewonInfo[17].m_sName;
    results.text = ToUtf8(FromUtf8(u8"접속슬래브") + "기준면"_kr);
    return results;
}

// Objects of the library share nothing, so threads that each use their own need no lock. The
// threads preset runs this under ThreadSanitizer, which would report any state shared behind the
// objects, such as a converter or a table filled on first use.
TEST(SeparateObjects, OnSeparateThreadsGiveWhatOneThreadGives) {
    const Results expected = DetailEverything();
    EXPECT_EQ(expected.slabBars, 45);
    EXPECT_EQ(expected.pileBars, 276);

    constexpr int kThreads = 4;
    std::vector<Results> results(kThreads);
    std::vector<std::thread> threads;
    for (Results& result : results)
        threads.emplace_back([&result] { result = DetailEverything(); });
    for (std::thread& thread : threads) thread.join();
    for (const Results& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace underspan::test
