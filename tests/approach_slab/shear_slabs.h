/// The two slabs on which the bar tests work: a square one with wing-wall haunches and one whose
/// abutment face lies at 70 degrees to the slab. Both have a haunch 300 deep.
#pragma once

#include <vector>

#include "underspan/approach_slab/approach_slab.h"

namespace underspan::test {

struct SlabInputElement {
    const char8_t* name;
    CDPoint from, to;
};

/// Abutment face along y, haunches at 45 degrees, wing walls along the slab.
inline const std::vector<SlabInputElement> kSquareSlab = {
    {u8"기준면", {0, 500}, {0, 10500}},
    {u8"좌측날개벽헌치", {0, 500}, {-500, 0}},
    {u8"우측날개벽헌치", {0, 10500}, {-500, 11000}},
    {u8"좌측날개벽", {-500, 0}, {-5000, 0}},
    {u8"우측날개벽", {-500, 11000}, {-5000, 11000}},
};

/// Abutment face from (0, 0) to (4000, 11000), no haunches.
inline const std::vector<SlabInputElement> kSkewedSlab = {
    {u8"기준면", {0, 0}, {4000, 11000}},
    {u8"좌측날개벽", {0, 0}, {-5000, 0}},
    {u8"우측날개벽", {4000, 11000}, {-1000, 11000}},
};

/// The usual covers and spacings: covers 80 above and below and 100 at the sides; main bars 250
/// above and 125 below, distribution bars 300 and 150; shear bars 300 apart, each spanning four
/// lower main spacings.
inline void SetUsualCoversAndSpacings(CApsApp& slab) {
    slab.m_dCoverUpper = slab.m_dCoverLower = 80;
    slab.m_dCoverSide = 100;
    slab.m_dCTCMain = {250, 125};
    slab.m_dCTCSup = {300, 150};
    slab.m_dCTCShear = 300;
    slab.m_nShearWarp = 4;
}

/// The usual covers and spacings; the slab 20 inside the base line's ends and 20 off it; 400 of
/// lower face 2, a slope of 300 over 300 and 5300 of lower face 1, 400 thick. Plan and side are
/// built in the normal frame.
inline void PrepareSlab(CApsApp& slab, const std::vector<SlabInputElement>& input) {
    SetUsualCoversAndSpacings(slab);
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 20;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
    for (const auto& [name, from, to] : input) {
        slab.m_tvArrInput.Add(CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "",
                                          "", FromUtf8(name)));
    }
    slab.SyncAps(FALSE);
}

}  // namespace underspan::test
