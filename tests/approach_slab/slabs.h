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
#include <random>
#include <vector>

#include "support/shapes.h"
#include "support/worked_slabs.h"
#include "underspan/approach_slab/approach_slab.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/angles.h"
#include "underspan/placement/rebar_placing.h"

namespace underspan::test {

namespace slab_names = underspan::aps_names;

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

/// Moves the slab's input by `offset`.
inline void MoveInput(CApsApp& slab, CDPoint offset) {
    for (CTwinVector& element : slab.m_tvArrInput) {
        element.m_v1 = CVector(StartOf(element) + offset, element.m_v1.z);
        element.m_v2 = CVector(EndOf(element) + offset, element.m_v2.z);
    }
}

/// Where the drawn slab `index` is moved: every third up to 100 m off the origin along x and
/// along y, where rounding parts points that lie together nearer it, the others not at all.
/// Drawn from the index alone, so that the slabs themselves are drawn as they were.
inline CDPoint FarOffTheOrigin(unsigned long long index) {
    if (index % 3 != 2) return {0, 0};
    std::mt19937_64 engine(index * 7919 + 17);
    const auto across = [&] {
        return -100000 + 200000 * std::generate_canonical<double, 53>(engine);
    };
    const double x = across();
    return {x, across()};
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

/// The chord 14000 long skewed 78 degrees off square under an arc of 4.3 chords that bulges away
/// from the slab, the far end along the chord through the arc's middle: the side view is taken at
/// the chord's far end P, `shortening` (sagitta / cos 78) shorter along x than the slab's lower
/// faces. The start face's cover along the slab runs from P along -x to where that line enters
/// the cover circle (radius 100 less), at the nearer of its two meetings; the far end's is
/// 100 / cos 78.
struct SteepArc {
    static constexpr double kWidth = 14000;
    double radius = 4.3 * kWidth;
    CDPoint end;
    double startCover = 0;
    double endCover = 100 / std::cos(78 * std::numbers::pi / 180);
    double sagitta = radius - std::sqrt(radius * radius - kWidth * kWidth / 4);
    double shortening = sagitta / std::cos(78 * std::numbers::pi / 180);

    SteepArc() {
        const double skew = -78 * std::numbers::pi / 180;
        end = CDPoint(kWidth * std::sin(skew), kWidth * std::cos(skew));
        const CDPoint along = end * (1 / kWidth);
        const CDPoint centre = end * 0.5 + CDPoint(-along.y, along.x) *
                                               std::sqrt(radius * radius - kWidth * kWidth / 4);
        const CDPoint offset = end - centre;
        const double coverRadius = radius - 100;
        // |P + t (-1, 0) - centre| = coverRadius, the nearer root.
        startCover = offset.x - std::sqrt(offset.x * offset.x -
                                          (offset.GetDot(offset) - coverRadius * coverRadius));
    }

    /// The slab with the usual covers and spacings and the side section `section`.
    std::unique_ptr<CApsApp> Slab(const SideSection& section) const {
        return SlabFrom({{u8"기준면", {0, 0}, end}}, 0, [&](CApsApp& arc) {
            SetUsualCoversAndSpacings(arc);
            SetSideSection(arc, section);
            arc.m_tvArrInput[0].m_v1.z = -1;
            arc.m_tvArrInput[0].m_v2.z = radius;
        });
    }
};

}  // namespace mat_slabs

// ---- A record as a host fills it for a whole schedule ----

/// A slab at the end of the bridge, toward +x from a base line on x = 0 from its left end at
/// y = 10000 to y = 0, turned with its input by `turn` degrees: 400 thick, a haunch 300 deep whose
/// lower face 2 is 330 long and whose slope is vertical, the default covers, spacings and
/// diameters.
inline void SetUprightHaunchSlab(CApsApp& slab, CBasicConcInfo& code, double turn) {
    SetDefaults(slab, &code);
    slab.m_bStt = FALSE;
    SetSideSection(
        slab, {.lenHor1 = 5300, .lenSlope = 0, .lenHor2 = 330, .thick = 400, .heightHunch = 300});
    slab.m_tvArrInput.Add(Segment({0, 10000}, {0, 0}, FromUtf8(u8"기준면")));
    CRebarPlacing::RotateTvArr(slab.m_tvArrInput, {}, turn);
    slab.m_xyDir = ToDPointFromDegree(turn);
}

namespace whole_slab {

inline CRebar& Row(CApsApp& slab, long kind) { return *slab.m_pArrRebar[kind]; }

inline double Length(CApsApp& slab, long kind) { return Row(slab, kind).GetLength(TRUE, 0); }

}  // namespace whole_slab

}  // namespace underspan::test
