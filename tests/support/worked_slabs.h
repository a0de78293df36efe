/// The approach slabs that the tests, the benchmarks and the fuzzers detail, as a host fills them:
/// each slab's input and dimensions are written here once.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "underspan/approach_slab/approach_slab.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::test {

// ---- The host's input in plan ----

/// One straight element of the host's input.
struct InputElement {
    const char8_t* name;
    CDPoint from, to;
};
using SlabInput = std::vector<InputElement>;

/// Square to the abutment, at the start of the bridge: the abutment face runs along y at x = 0
/// between wing-wall haunches of 500 by 500, the wing walls along the slab toward -x, 11000
/// apart.
inline const SlabInput kSquareInput = {
    {u8"기준면", {0, 500}, {0, 10500}},
    {u8"좌측날개벽헌치", {0, 500}, {-500, 0}},
    {u8"우측날개벽헌치", {0, 10500}, {-500, 11000}},
    {u8"좌측날개벽", {-500, 0}, {-5000, 0}},
    {u8"우측날개벽", {-500, 11000}, {-5000, 11000}},
};

/// The same slab at the end of the bridge: mirrored in x = 0, so that it runs toward +x and its
/// left side lies at the higher y.
inline const SlabInput kSquareAtEndInput = {
    {u8"기준면", {0, 10500}, {0, 500}},       {u8"좌측날개벽헌치", {0, 10500}, {500, 11000}},
    {u8"우측날개벽헌치", {0, 500}, {500, 0}}, {u8"좌측날개벽", {500, 11000}, {5000, 11000}},
    {u8"우측날개벽", {500, 0}, {5000, 0}},
};

/// A base line from (0, 0) to `baseEnd` with level wing walls, no haunches.
inline SlabInput SkewedInput(CDPoint baseEnd) {
    return {
        {u8"기준면", {0, 0}, baseEnd},
        {u8"좌측날개벽", {0, 0}, {-5000, 0}},
        {u8"우측날개벽", baseEnd, baseEnd - CDPoint(5000, 0)},
    };
}

/// The abutment face at atan(11 / 4), about 70 degrees, to the slab.
inline const SlabInput kSkewedInput = SkewedInput({4000, 11000});

/// A base line from (0, 0) to (0, 10000) whose right wing wall leans outward along (-0.8, 0.6).
inline const SlabInput kSplayedInput = {
    {u8"기준면", {0, 0}, {0, 10000}},
    {u8"좌측날개벽", {0, 0}, {-5000, 0}},
    {u8"우측날개벽", {0, 10000}, {-4000, 13000}},
};

/// A straight input element.
inline CTwinVector Element(CDPoint from, CDPoint to, const CString& name) {
    return CTwinVector(CVector(from), CVector(to), "", "", name);
}

/// The input as an outline, turned by `turn` degrees counter-clockwise about (0, 0).
inline CTwinVectorArray Outline(const SlabInput& input, double turn = 0) {
    CTwinVectorArray outline;
    for (const auto& [name, from, to] : input) outline.Add(Element(from, to, FromUtf8(name)));
    if (turn != 0) CRebarPlacing::RotateTvArr(outline, CDPoint(0, 0), turn);
    return outline;
}

// ---- Dimensions, covers and spacings ----

/// The lengths of a side view, in millimetres: lower face 1, the haunch's slope and lower face 2
/// along the slab, the slab's thickness and the haunch's depth.
struct SideSection {
    double lenHor1, lenSlope, lenHor2, thick, heightHunch;
};

inline void SetSideSection(CApsApp& slab, const SideSection& side) {
    slab.m_dLenHor1 = side.lenHor1;
    slab.m_dLenSlope = side.lenSlope;
    slab.m_dLenHor2 = side.lenHor2;
    slab.m_dThick = side.thick;
    slab.m_dHeightHunch = side.heightHunch;
}

/// The default covers, shear bars and bar sizes, with `code` as the design-code tables.
inline void SetDefaults(CApsApp& slab, CBasicConcInfo* code) {
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    slab.m_pBasicConcInfo = code;
}

/// The worked slab's side view: 6000 long, 400 thick, a haunch 300 deep under its first 700
/// (lower face 2 400, slope 300); the base line `margin` off the abutment and the sides `margin`
/// inside its ends.
inline void SetSlabDimensions(CApsApp& slab, double margin = 20) {
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = margin;
    SetSideSection(
        slab, {.lenHor1 = 5300, .lenSlope = 300, .lenHor2 = 400, .thick = 400, .heightHunch = 300});
}

/// Dowels 400 apart on a row 200 off the base line.
inline void SetDowelRow(CApsApp& slab) {
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
}

/// Covers 80 above and below and 100 at the sides.
inline void SetUsualCovers(CApsApp& slab) {
    slab.m_dCoverUpper = slab.m_dCoverLower = 80;
    slab.m_dCoverSide = 100;
}

/// Main bars 250 apart above and 125 below, distribution bars 300 and 150.
inline void SetUsualSpacings(CApsApp& slab) {
    SetArray(slab.m_dCTCMain, {250, 125});
    SetArray(slab.m_dCTCSup, {300, 150});
}

/// The usual covers and bar spacings; shear bars 300 apart, each spanning four lower main
/// spacings.
inline void SetUsualCoversAndSpacings(CApsApp& slab) {
    SetUsualCovers(slab);
    SetUsualSpacings(slab);
    slab.m_dCTCShear = 300;
    slab.m_nShearWarp = 4;
}

// ---- Records turned into the worked slabs ----

/// The worked slab's dimensions with its dowel row.
inline void SetWorkedDimensions(CApsApp& slab) {
    SetSlabDimensions(slab);
    SetDowelRow(slab);
}

/// The square slab on the worked dimensions, at the start of the bridge.
inline void SetSquareSlab(CApsApp& slab) {
    SetWorkedDimensions(slab);
    slab.m_tvArrInput = Outline(kSquareInput);
}

/// The square slab at the end of the bridge, running toward +x.
inline void SetSquareSlabAtEnd(CApsApp& slab) {
    SetWorkedDimensions(slab);
    slab.m_bStt = FALSE;
    slab.m_xyDir = CDPoint(1, 0);
    slab.m_tvArrInput = Outline(kSquareAtEndInput);
}

/// The slab whose abutment face is skewed by about 70 degrees, on the worked dimensions.
inline void SetSkewedSlab(CApsApp& slab) {
    SetWorkedDimensions(slab);
    slab.m_tvArrInput = Outline(kSkewedInput);
}

/// `setSlab` (`SetSquareSlab`, `SetSquareSlabAtEnd`, `SetSkewedSlab`) with the usual covers and
/// spacings; plan and side built in the normal frame.
inline void PrepareSlab(CApsApp& slab, void (*setSlab)(CApsApp&)) {
    SetUsualCoversAndSpacings(slab);
    setSlab(slab);
    slab.SyncAps(FALSE);
}

namespace whole_slab {

/// The default covers, spacings and diameters, strengths 270 and 4000, the worked dimensions
/// with the dowel row, diameters 22 for main bars 2 and 3 and 19 for distribution bars 2; the
/// input and the direction turned by `turn` degrees.
inline void Prepare(CApsApp& slab, CBasicConcInfo* code, const SlabInput& input, double turn = 0) {
    SetDefaults(slab, code);
    slab.m_dFck = 270;
    slab.m_dFy = 4000;
    SetWorkedDimensions(slab);
    SetArray(slab.m_dDiaMain2, {22, 22});
    SetArray(slab.m_dDiaMain3, {22, 22});
    SetArray(slab.m_dDiaSup2, {19, 19});
    const double radians = turn * std::numbers::pi / 180;
    slab.m_xyDir = CDPoint(-std::cos(radians), -std::sin(radians));
    slab.m_tvArrInput = Outline(input, turn);
}

}  // namespace whole_slab

}  // namespace underspan::test
