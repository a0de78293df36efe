/// Pile foundations to work on.
#pragma once

#include "underspan/outline/element.h"
#include "underspan/pile/pile.h"

namespace underspan::test {

/// A rectangular footing with a corner on (0, 0), whose rows run along y.
inline CExPileApp Footing(double width, double length, double pileDia) {
    CExPileApp group;
    group.SetTvArrPlanFooting({Segment({0, 0}, {0, length}, "좌측기준"_kr),
                               Segment({width, 0}, {width, length}, "우측기준"_kr),
                               Segment({0, 0}, {width, 0}), Segment({0, length}, {width, length})});
    group.SetTvFrontFooting(Segment({0, 0}, {width, 0}));
    group.SetTvSideFooting(Segment({0, 0}, {length, 0}));
    group.m_bApplyPile = TRUE;
    group.m_dDia = pileDia;
    group.m_dLength = 10000;
    return group;
}

/// Bored piles of 1200 by `pileLength` in the default layout over the footing, with the default
/// cage.
inline void SetBoredPiles(CExPileApp& group, double pileLength) {
    group.m_nType = kCastInPlacePile;
    group.SetDataDefaultNormal();
    group.m_dDia = 1200;
    group.m_dLength = pileLength;
    group.m_nOrgPosType = 0;
    group.SetDataDefaultPos();
    group.SetPileArray();
    group.SetDatDefaultHyunTaRebar();
}

/// A pier footing on three rows of four bored piles, with the default cage.
inline CExPileApp PierFooting(double pileLength = 18000) {
    CExPileApp group = Footing(9400, 12500, 0);
    SetBoredPiles(group, pileLength);
    return group;
}

}  // namespace underspan::test
