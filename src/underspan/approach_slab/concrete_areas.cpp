/*
 * Cuts a turned copy of the slab's plan outline into pieces and groups them into numbered area
 * shapes.
 */
#include <memory>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

void CApsApp::CalAreaConc(int bMarginAll, int bMarginSide) {
    // Emptied before the existence test, so an absent slab keeps no earlier areas.
    DeleteAllTypedPtrArray(m_pArrAreaConc);
    if (!m_bExist) return;

    GetTvPlan(FALSE, TRUE, bMarginAll, bMarginSide);
    CTwinVectorArray region = m_tvArrPlan;
    // Cut the slab as it lies at the start abutment, running toward negative x.
    CRebarPlacing::RotateTvArr(region, CDPoint(0, 0), m_bStt ? 0 : 180);
    // The margins serve only the copy; the shared `m_tvArrPlan` is rebuilt without them.
    GetTvPlan(FALSE, TRUE, FALSE, FALSE);

    CTwinVectorArray pieces;
    CDoubleArray counts;
    CRebarPlacing::SeperatorTwinVectorArea(region, pieces, counts, 1.0, FALSE, TRUE);

    int next = 0;
    long number = 1;
    for (const double count : counts) {
        auto shape = std::make_unique<CTwinVectorAreaShape>();
        shape->m_nNumber = number++;
        const long elements = TruncateToCount(count);
        // `next` runs on across shapes: counts 4 and 3 take pieces 0 to 3, then 4 to 6.
        for (long i = 0; i < elements && next < pieces.GetSize(); ++i) {
            shape->AddTwinVector(pieces[next++]);
        }
        shape->Calculate();
        AddOwned(m_pArrAreaConc, std::move(shape));
    }
}
