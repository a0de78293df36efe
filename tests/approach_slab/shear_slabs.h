/// The worked slabs of slabs.h with covers and spacings, plan and side built, for the bar tests.
#pragma once

#include "slabs.h"

namespace underspan::test {

/// Covers 80 above and below and 100 at the sides; main bars 250 above and 125 below,
/// distribution bars 300 and 150; shear bars 300 apart, each spanning four lower main spacings.
inline void SetUsualCoversAndSpacings(CApsApp& slab) {
    slab.m_dCoverUpper = slab.m_dCoverLower = 80;
    slab.m_dCoverSide = 100;
    slab.m_dCTCMain = {250, 125};
    slab.m_dCTCSup = {300, 150};
    slab.m_dCTCShear = 300;
    slab.m_nShearWarp = 4;
}

/// `setSlab` (`SetSquareSlab`, `SetSquareSlabAtEnd`, `SetSkewedSlab`) with the usual covers and
/// spacings; plan and side built in the normal frame.
inline void PrepareSlab(CApsApp& slab, void (*setSlab)(CApsApp&)) {
    SetUsualCoversAndSpacings(slab);
    setSlab(slab);
    slab.SyncAps(FALSE);
}

}  // namespace underspan::test
