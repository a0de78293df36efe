/// The approach slabs that these tests detail. Each slab's input and dimensions are written here
/// once; the families below only add the covers, spacings and diameters that their tests need.
///
/// - `underspan::test`: the inputs, the dimension and cover setters, the setters that turn a
///   record into a worked slab (`SetSquareSlab`, ...), and ways to read outlines back.
/// - `covered_slabs`: new records with covers only, plan not built (covers and areas).
/// - `mat_slabs`: new records with covers and bar spacings, plan and side built (bar zones and
///   bar lines).
/// - `whole_slab`: a record as a host fills it before a whole schedule.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "support/shapes.h"
#include "underspan/approach_slab/approach_slab.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::test {

namespace slab_names = underspan::aps_names;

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

/// The worked slab's side view: 6000 long, 400 thick, a haunch 300 deep under its first 700
/// (lower face 2 400, slope 300); the base line `margin` off the abutment and the sides `margin`
/// inside its ends.
inline void SetSlabDimensions(CApsApp& slab, double margin = 20) {
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = margin;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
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
    slab.m_dCTCMain = {250, 125};
    slab.m_dCTCSup = {300, 150};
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

// ---- Reading outlines back ----

/// An element's name and ends.
struct NamedSegment {
    const char8_t* name;
    CDPoint from;
    CDPoint to;
};

/// Whether the outline holds exactly these elements, in this order.
inline testing::AssertionResult HasElements(const CTwinVectorArray& outline,
                                            const std::vector<NamedSegment>& expected,
                                            double tolerance) {
    if (outline.GetSize() != static_cast<int>(expected.size())) {
        return testing::AssertionFailure()
               << outline.GetSize() << " elements, not " << expected.size();
    }
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CTwinVector& element = outline[i];
        const NamedSegment& want = expected[i];
        if (element.m_strInfo != FromUtf8(want.name) ||
            !AlmostEqual(CDPoint(element.m_v1), want.from, tolerance) ||
            !AlmostEqual(CDPoint(element.m_v2), want.to, tolerance)) {
            return testing::AssertionFailure()
                   << "element " << i << " is " << testing::PrintToString(element) << ", not "
                   << testing::PrintToString(FromUtf8(want.name)) << " "
                   << testing::PrintToString(want.from) << " to "
                   << testing::PrintToString(want.to);
        }
    }
    return testing::AssertionSuccess();
}

/// `point` turned counter-clockwise about (0, 0).
inline CDPoint Turned(CDPoint point, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

inline std::vector<NamedSegment> Turned(std::vector<NamedSegment> segments, double degrees) {
    for (NamedSegment& segment : segments) {
        segment.from = Turned(segment.from, degrees);
        segment.to = Turned(segment.to, degrees);
    }
    return segments;
}

/// Turns the slab's input and direction counter-clockwise about (0, 0).
inline void TurnInput(CApsApp& slab, double degrees) {
    for (CTwinVector& element : slab.m_tvArrInput) {
        element.m_v1 = Turned(element.m_v1, degrees);
        element.m_v2 = Turned(element.m_v2, degrees);
    }
    slab.m_xyDir = Turned(slab.m_xyDir, degrees);
}

// ---- New records with covers, plan not built ----

namespace covered_slabs {

/// The worked dimensions with the usual covers, and no input.
inline std::unique_ptr<CApsApp> SlabWithoutInput() {
    auto slab = std::make_unique<CApsApp>();
    SetUsualCovers(*slab);
    SetSlabDimensions(*slab);
    return slab;
}

/// The square slab: its plan runs x from -6020 to -20 and y from 20 to 10980, the haunches
/// cutting the corners at the base line.
inline std::unique_ptr<CApsApp> SquareSlab() {
    auto slab = SlabWithoutInput();
    slab->m_tvArrInput = Outline(kSquareInput);
    return slab;
}

/// A base line from (0, 0) to `baseEnd` with level wing walls: a parallelogram 6000 long and
/// 10960 wide.
inline std::unique_ptr<CApsApp> SkewedSlab(CDPoint baseEnd) {
    auto slab = SlabWithoutInput();
    slab->m_tvArrInput = Outline(SkewedInput(baseEnd));
    return slab;
}

/// The splayed input, 6000 long, no haunch, no margins, the right side following its wing wall:
/// the plan's corners are (0, 0), (-6000, 0), (-6000, 14500) and (0, 10000).
inline std::unique_ptr<CApsApp> SplayedSlab() {
    auto slab = SlabWithoutInput();
    slab->m_dExtLeft = slab->m_dExtRight = slab->m_dDistStt = 0;
    slab->m_dLenHor2 = slab->m_dLenSlope = slab->m_dHeightHunch = 0;
    slab->m_dLenHor1 = 6000;
    slab->m_bWingDir = TRUE;
    slab->m_tvArrInput = Outline(kSplayedInput);
    return slab;
}

}  // namespace covered_slabs

// ---- New records with covers and bar spacings, plan and side built ----

namespace mat_slabs {

/// A slab 6000 long (`GetWidth(-1)`) with a haunch 300 deep, the usual covers and bar spacings,
/// from `input` with margins `margin`; `options` may change the record before plan and side are
/// built in the normal frame.
inline std::unique_ptr<CApsApp> SlabFrom(const SlabInput& input, double margin,
                                         const std::function<void(CApsApp&)>& options = {}) {
    auto slab = std::make_unique<CApsApp>();
    SetUsualCovers(*slab);
    SetUsualSpacings(*slab);
    SetSlabDimensions(*slab, margin);
    slab->m_tvArrInput = Outline(input);
    if (options) options(*slab);
    slab->SyncAps(FALSE);
    return slab;
}

/// The square slab, margins 20. The plan cover outline has its base line at x = -120 from
/// y = 380 + 120√2 to 10620 - 120√2, its far end at x = -5920 from y = 120 to 10880 and its
/// haunches on y = x + 500 + 120√2 and y = -x + 10500 - 120√2.
inline std::unique_ptr<CApsApp> SquareSlab() { return SlabFrom(kSquareInput, 20); }

/// The square slab at the end of the bridge, mirrored in x = 0 and running toward +x.
inline std::unique_ptr<CApsApp> SquareSlabAtEnd() {
    return SlabFrom(kSquareAtEndInput, 20, [](CApsApp& slab) {
        slab.m_bStt = FALSE;
        slab.m_xyDir = {1, 0};
    });
}

/// The skewed slab, margins 20. Its cover outline is a parallelogram between y = 120 and
/// y = 10880 whose base line lies on x = 4y/11 - 120√137/11.
inline std::unique_ptr<CApsApp> SkewedSlab(bool squareEndFromLeft = false) {
    return SlabFrom(kSkewedInput, 20, [&](CApsApp& slab) {
        slab.m_bSquareEnd = squareEndFromLeft;
        slab.m_bSquareEndFromLeft = squareEndFromLeft;
    });
}

/// A plain rectangle `width` wide and `length` long, base line on x = 0 from y = 0, no margins.
inline std::unique_ptr<CApsApp> RectangleSlab(double width, double length = 6000) {
    return SlabFrom({{u8"기준면", {0, 0}, {0, width}}}, 0,
                    [&](CApsApp& slab) { slab.m_dLenHor1 = length - 700; });
}

/// Base line on x = 0 from y = 0 to `width`, no margins; the left side follows a wing wall along
/// (-0.8, 0.6), so the far end, at x = -6000, is narrower on the left: it starts at y = 4500.
/// The cover outline's left side runs on the line through (60, 80) along (-0.8, 0.6).
inline std::unique_ptr<CApsApp> TaperedSlab(double width = 10000) {
    return SlabFrom({{u8"기준면", {0, 0}, {0, width}}, {u8"좌측날개벽", {0, 0}, {-4000, 3000}}}, 0,
                    [](CApsApp& slab) { slab.m_bWingDir = TRUE; });
}

/// At the end abutment (`m_bStt` clear, slab along +x): base line on x = 0 from y = 10000 (its
/// left end) to 0; the left side follows a wing wall along (0.8, 0.6) and the right side runs
/// along the slab. The cover outline's left side runs from (100, 9950) to (5900, 14300).
inline std::unique_ptr<CApsApp> EndSlabTaperedOnTheLeft() {
    return SlabFrom({{u8"기준면", {0, 10000}, {0, 0}}, {u8"좌측날개벽", {0, 10000}, {4000, 13000}}},
                    0, [](CApsApp& slab) {
                        slab.m_bStt = FALSE;
                        slab.m_xyDir = {1, 0};
                        slab.m_bWingDir = TRUE;
                    });
}

inline double Length(const CTwinVector& element) { return element.GetLength(FALSE); }

}  // namespace mat_slabs

// ---- A record as a host fills it for a whole schedule ----

namespace whole_slab {

/// The default covers, spacings and diameters, strengths 270 and 4000, the worked dimensions
/// with the dowel row, diameters 22 for main bars 2 and 3 and 19 for distribution bars 2; the
/// input and the direction turned by `turn` degrees.
inline void Prepare(CApsApp& slab, CBasicConcInfo* code, const SlabInput& input, double turn = 0) {
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    slab.m_pBasicConcInfo = code;
    slab.m_dFck = 270;
    slab.m_dFy = 4000;
    SetWorkedDimensions(slab);
    slab.m_dDiaMain2 = {22, 22};
    slab.m_dDiaMain3 = {22, 22};
    slab.m_dDiaSup2 = {19, 19};
    const double radians = turn * std::numbers::pi / 180;
    slab.m_xyDir = CDPoint(-std::cos(radians), -std::sin(radians));
    slab.m_tvArrInput = Outline(input, turn);
}

inline CRebar& Row(CApsApp& slab, long kind) { return *slab.m_pArrRebar[kind]; }

inline double Length(CApsApp& slab, long kind) { return Row(slab, kind).GetLength(TRUE, 0); }

}  // namespace whole_slab

}  // namespace underspan::test
