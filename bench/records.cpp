/*
 * Times the pile layout operations at two sizes, and the making of a slab's rebar schedule. Each
 * benchmark prepares its object and checks a count before the loop, then repeats the operation on
 * that same object.
 */
#include "support/footings.h"
#include "support/worked_slabs.h"
#include "workload.h"

namespace underspan::bench {
namespace {

/// Rows of 100 piles each, placed in plan.
CExPileApp PileField(long rows) {
    constexpr long kPilesInRow = 100;
    constexpr double kSpacing = 2000;
    CExPileApp piles = test::Footing((rows + 1) * kSpacing, (kPilesInRow + 1) * kSpacing, 500);
    // The number of rows is set before KeepOrgInfo, and the rows are filled in before KeepPile and
    // GetXyPlan use them.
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
    // Ten rows must give 1,000 piles. After an error the loop below does not run, so an incomplete
    // field gives no time.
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
    test::whole_slab::Prepare(slab, &code, test::kSquareInput);
    // Run once untimed, so that there is a schedule to check.
    slab.SetDataDefaultRebarJewon();
    if (slab.m_pArrRebar[0]->m_nCount != 39) state.SkipWithError("the schedule is not the slab's");
    for ([[maybe_unused]] auto iteration : state) slab.SetDataDefaultRebarJewon();
}

// The loops hold nothing but the operation, so the library's own timing suffices.
BENCHMARK(SlabSchedule);
BENCHMARK(KeepPile)->Arg(10)->Arg(100);
BENCHMARK(SetPileArray)->Arg(10)->Arg(100);
BENCHMARK(GetXyPlan)->Arg(10)->Arg(100);

}  // namespace
}  // namespace underspan::bench
