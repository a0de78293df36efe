#include "support/footings.h"
#include "underspan/approach_slab/approach_slab.h"
#include "underspan/outline/element.h"
#include "workload.h"

namespace underspan::bench {
namespace {

/// Rows of 100 piles each, placed in plan.
CExPileApp PileField(long rows) {
    constexpr long kPilesInRow = 100;
    constexpr double kSpacing = 2000;
    CExPileApp piles = test::Footing((rows + 1) * kSpacing, (kPilesInRow + 1) * kSpacing, 500);
    piles.m_nQtyOrg = rows;
    piles.KeepOrgInfo();
    for (COrgInfo* row : piles.m_arrOrgInfo) {
        row->m_dDist = kSpacing;
        row->m_nQtyPile = kPilesInRow;
    }
    piles.KeepPile();
    piles.GetXyPlan();
    return piles;
}

void TimeOnPileField(benchmark::State& state, auto operation) {
    CExPileApp piles = PileField(state.range(0));
    if (piles.m_arrPileAttr.GetSize() != 100 * state.range(0)) {
        state.SkipWithError("piles are missing");
    }
    for ([[maybe_unused]] auto iteration : state) operation(piles);
}

void KeepPile(benchmark::State& state) {
    TimeOnPileField(state, [](CExPileApp& piles) { piles.KeepPile(); });
}

void SetPileArray(benchmark::State& state) {
    TimeOnPileField(state, [](CExPileApp& piles) { piles.SetPileArray(); });
}

void GetXyPlan(benchmark::State& state) {
    TimeOnPileField(state, [](CExPileApp& piles) { piles.GetXyPlan(); });
}

/// The square slab of ten metres between two wing walls, with haunches, as a host details it.
void SlabSchedule(benchmark::State& state) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    slab.m_pBasicConcInfo = &code;
    slab.m_dFck = 270;
    slab.m_dFy = 4000;
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 20;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
    slab.m_dDiaMain2[0] = slab.m_dDiaMain2[1] = slab.m_dDiaMain3[0] = slab.m_dDiaMain3[1] = 22;
    slab.m_dDiaSup2[0] = slab.m_dDiaSup2[1] = 19;
    const struct {
        CDPoint from, to;
        const char8_t* name;
    } input[] = {
        {{0, 500}, {0, 10500}, u8"기준면"},
        {{0, 500}, {-500, 0}, u8"좌측날개벽헌치"},
        {{0, 10500}, {-500, 11000}, u8"우측날개벽헌치"},
        {{-500, 0}, {-5000, 0}, u8"좌측날개벽"},
        {{-500, 11000}, {-5000, 11000}, u8"우측날개벽"},
    };
    for (const auto& [from, to, name] : input) {
        slab.m_tvArrInput.Add(Segment(from, to, FromUtf8(std::u8string_view(name))));
    }
    slab.SetDataDefaultRebarJewon();
    if (slab.m_pArrRebar[0]->m_nCount != 39) state.SkipWithError("the schedule is not the slab's");
    for ([[maybe_unused]] auto iteration : state) slab.SetDataDefaultRebarJewon();
}

BENCHMARK(SlabSchedule);
BENCHMARK(KeepPile)->Arg(10)->Arg(100);
BENCHMARK(SetPileArray)->Arg(10)->Arg(100);
BENCHMARK(GetXyPlan)->Arg(10)->Arg(100);

}  // namespace
}  // namespace underspan::bench
