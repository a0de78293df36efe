/// Approach slabs with hand-worked outlines, for the cover and area tests.
#pragma once

#include <memory>

#include "underspan/approach_slab/aps_app.h"

namespace underspan::test {

inline void AddInput(CApsApp& slab, const CString& name, CDPoint from, CDPoint to) {
    slab.m_tvArrInput.Add(
        CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "", "", name));
}

/// 6000 long from a base line 20 off the abutment, 400 thick with a haunch 300 deep, 20 inside
/// the ends of the base line; covers 80 above and below and 100 at the edges.
inline std::unique_ptr<CApsApp> SlabWithoutInput() {
    auto slab = std::make_unique<CApsApp>();
    slab->m_dCoverUpper = 80;
    slab->m_dCoverLower = 80;
    slab->m_dCoverSide = 100;
    slab->m_dExtLeft = slab->m_dExtRight = slab->m_dDistStt = 20;
    slab->m_dLenHor2 = 400;
    slab->m_dLenSlope = 300;
    slab->m_dLenHor1 = 5300;
    slab->m_dThick = 400;
    slab->m_dHeightHunch = 300;
    return slab;
}

/// Square to the abutment, with wing-wall haunches of 500 × 500 at both ends of a base line
/// 10000 long. Its plan runs x from -6020 to -20 and y from 20 to 10980, the haunches cutting
/// the corners at the base line.
inline std::unique_ptr<CApsApp> SquareSlab() {
    auto slab = SlabWithoutInput();
    AddInput(*slab, "기준면"_kr, {0, 500}, {0, 10500});
    AddInput(*slab, "좌측날개벽헌치"_kr, {0, 500}, {-500, 0});
    AddInput(*slab, "우측날개벽헌치"_kr, {0, 10500}, {-500, 11000});
    AddInput(*slab, "좌측날개벽"_kr, {-500, 0}, {-5000, 0});
    AddInput(*slab, "우측날개벽"_kr, {-500, 11000}, {-5000, 11000});
    return slab;
}

/// A base line from (0, 0) to `baseEnd` with level wing walls: a parallelogram 6000 long and
/// 10960 wide.
inline std::unique_ptr<CApsApp> SkewedSlab(CDPoint baseEnd) {
    auto slab = SlabWithoutInput();
    AddInput(*slab, "기준면"_kr, {0, 0}, baseEnd);
    AddInput(*slab, "좌측날개벽"_kr, {0, 0}, {-5000, 0});
    AddInput(*slab, "우측날개벽"_kr, baseEnd, baseEnd - CDPoint(5000, 0));
    return slab;
}

/// A base line from (0, 0) to (0, 10000), the right side following its wing wall outward along
/// (-0.8, 0.6), 6000 long, no haunch: the plan's corners are (0, 0), (-6000, 0), (-6000, 14500)
/// and (0, 10000).
inline std::unique_ptr<CApsApp> SplayedSlab() {
    auto slab = SlabWithoutInput();
    slab->m_dExtLeft = slab->m_dExtRight = slab->m_dDistStt = 0;
    slab->m_dLenHor2 = slab->m_dLenSlope = slab->m_dHeightHunch = 0;
    slab->m_dLenHor1 = 6000;
    slab->m_bWingDir = TRUE;
    AddInput(*slab, "기준면"_kr, {0, 0}, {0, 10000});
    AddInput(*slab, "좌측날개벽"_kr, {0, 0}, {-5000, 0});
    AddInput(*slab, "우측날개벽"_kr, {0, 10000}, {-4000, 13000});
    return slab;
}

}  // namespace underspan::test
