/// The slabs that the approach slab's tests share: a square one with wing-wall haunches and a
/// skewed one without, on the same dimensions, covers, spacings and diameters.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "underspan/approach_slab/approach_slab.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::test::whole_slab {

struct InputElement {
    const char8_t* name;
    CDPoint from, to;
};

/// Abutment face along y, haunches at 45 degrees and wing walls along the slab.
inline const std::vector<InputElement> kSquareInput = {
    {u8"기준면", {0, 500}, {0, 10500}},
    {u8"좌측날개벽헌치", {0, 500}, {-500, 0}},
    {u8"우측날개벽헌치", {0, 10500}, {-500, 11000}},
    {u8"좌측날개벽", {-500, 0}, {-5000, 0}},
    {u8"우측날개벽", {-500, 11000}, {-5000, 11000}},
};

/// Abutment face at 70 degrees to the slab, no haunches.
inline const std::vector<InputElement> kSkewedInput = {
    {u8"기준면", {0, 0}, {4000, 11000}},
    {u8"좌측날개벽", {0, 0}, {-5000, 0}},
    {u8"우측날개벽", {4000, 11000}, {-1000, 11000}},
};

inline CTwinVectorArray Outline(const std::vector<InputElement>& elements, double turn = 0) {
    CTwinVectorArray outline;
    for (const auto& [name, from, to] : elements) {
        outline.Add(CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "", "",
                                FromUtf8(name)));
    }
    CRebarPlacing::RotateTvArr(outline, CDPoint(0, 0), turn);
    return outline;
}

/// The common slab of these tests, its input turned by `turn` degrees with its direction.
inline void Prepare(CApsApp& slab, CBasicConcInfo* code, const std::vector<InputElement>& input,
                    double turn = 0) {
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    slab.m_pBasicConcInfo = code;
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
    slab.m_dDiaMain2 = {22, 22};
    slab.m_dDiaMain3 = {22, 22};
    slab.m_dDiaSup2 = {19, 19};
    const double radians = turn * std::numbers::pi / 180;
    slab.m_xyDir = CDPoint(-std::cos(radians), -std::sin(radians));
    slab.m_tvArrInput = Outline(input, turn);
}

inline CRebar& Row(CApsApp& slab, long kind) { return *slab.m_pArrRebar[kind]; }

inline double Length(CApsApp& slab, long kind) { return Row(slab, kind).GetLength(TRUE, 0); }

}  // namespace underspan::test::whole_slab
