/// Slabs whose bar zones and bar lines can be worked out by hand. All are built in the normal
/// frame, with covers 80 above, 80 below and 100 at the sides, and main spacings 250 above and
/// 125 below, distribution spacings 300 above and 150 below.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "support/shapes.h"
#include "underspan/approach_slab/approach_slab.h"

namespace underspan::test::mat_slabs {

struct InputElement {
    CDPoint from;
    CDPoint to;
    const CString& name;
};

inline void SetBarDefaults(CApsApp& slab) {
    slab.m_dCoverUpper = 80;
    slab.m_dCoverLower = 80;
    slab.m_dCoverSide = 100;
    slab.m_dCTCMain = {250, 125};
    slab.m_dCTCSup = {300, 150};
    slab.m_dThick = 400;
}

/// A slab 6000 long (`GetWidth(-1)`) with a haunch 300 deep, from the host's input lines;
/// `options` may change the record before the plan is built.
inline std::unique_ptr<CApsApp> SlabFrom(const std::vector<InputElement>& input, double margin,
                                         const std::function<void(CApsApp&)>& options = {}) {
    auto slab = std::make_unique<CApsApp>();
    SetBarDefaults(*slab);
    slab->m_dExtLeft = slab->m_dExtRight = slab->m_dDistStt = margin;
    slab->m_dLenHor2 = 400;
    slab->m_dLenSlope = 300;
    slab->m_dLenHor1 = 5300;
    slab->m_dHeightHunch = 300;
    for (const auto& [from, to, name] : input) {
        slab->m_tvArrInput.Add(
            CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "", "", name));
    }
    if (options) options(*slab);
    slab->SyncAps(FALSE);
    return slab;
}

/// Square, 10000 between the haunches, each haunch 500 by 500; margins 20. The plan cover
/// outline has its base line at x = -120 from y = 380 + 120√2 to 10620 - 120√2, its far end at
/// x = -5920 from y = 120 to 10880 and its haunches on y = x + 500 + 120√2 and
/// y = -x + 10500 - 120√2.
inline std::unique_ptr<CApsApp> SquareSlab() {
    return SlabFrom({{{0, 500}, {0, 10500}, "기준면"_kr},
                     {{0, 500}, {-500, 0}, "좌측날개벽헌치"_kr},
                     {{0, 10500}, {-500, 11000}, "우측날개벽헌치"_kr},
                     {{-500, 0}, {-5000, 0}, "좌측날개벽"_kr},
                     {{-500, 11000}, {-5000, 11000}, "우측날개벽"_kr}},
                    20);
}

/// A base line at atan(11 / 4), about 70 degrees, to the slab direction, without haunches; margins
/// 20. Its cover outline is a parallelogram between y = 120 and y = 10880 whose base line lies on
/// x = 4y/11 - 120√137/11.
inline std::unique_ptr<CApsApp> SkewedSlab(bool squareEndFromLeft = false) {
    const std::vector<InputElement> input{{{0, 0}, {4000, 11000}, "기준면"_kr},
                                          {{0, 0}, {-5000, 0}, "좌측날개벽"_kr},
                                          {{4000, 11000}, {-1000, 11000}, "우측날개벽"_kr}};
    return SlabFrom(input, 20, [&](CApsApp& slab) {
        slab.m_bSquareEnd = squareEndFromLeft;
        slab.m_bSquareEndFromLeft = squareEndFromLeft;
    });
}

/// A plain rectangle `width` wide and `length` long, base line on x = 0 from y = 0, no margins.
inline std::unique_ptr<CApsApp> RectangleSlab(double width, double length = 6000) {
    return SlabFrom({{{0, 0}, {0, width}, "기준면"_kr}}, 0,
                    [&](CApsApp& slab) { slab.m_dLenHor1 = length - 700; });
}

/// Base line on x = 0 from y = 0 to `width`, no margins; the left side follows a wing wall along
/// (-0.8, 0.6), so the far end, at x = -6000, is narrower on the left: it starts at y = 4500.
/// The cover outline's left side runs on the line through (60, 80) along (-0.8, 0.6).
inline std::unique_ptr<CApsApp> TaperedSlab(double width = 10000) {
    return SlabFrom({{{0, 0}, {0, width}, "기준면"_kr}, {{0, 0}, {-4000, 3000}, "좌측날개벽"_kr}},
                    0, [](CApsApp& slab) { slab.m_bWingDir = TRUE; });
}

/// At the end abutment (`m_bStt` clear, slab along +x): base line on x = 0 from y = 10000 (its
/// left end) to 0; the left side follows a wing wall along (0.8, 0.6) and the right side runs
/// along the slab. The cover outline's left side runs from (100, 9950) to (5900, 14300).
inline std::unique_ptr<CApsApp> EndSlabTaperedOnTheLeft() {
    return SlabFrom(
        {{{0, 10000}, {0, 0}, "기준면"_kr}, {{0, 10000}, {4000, 13000}, "좌측날개벽"_kr}}, 0,
        [](CApsApp& slab) {
            slab.m_bStt = FALSE;
            slab.m_xyDir = {1, 0};
            slab.m_bWingDir = TRUE;
        });
}

inline double Length(const CTwinVector& element) { return element.GetLength(FALSE); }

}  // namespace underspan::test::mat_slabs
