/// Approach slabs to detail, and ways to read their outlines back.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "support/shapes.h"
#include "underspan/approach_slab/approach_slab.h"
#include "underspan/approach_slab/element_names.h"

namespace underspan::test {

namespace slab_names = underspan::aps_names;

/// A straight input element.
inline CTwinVector Element(CDPoint from, CDPoint to, const CString& name) {
    return CTwinVector(CVector(from), CVector(to), "", "", name);
}

/// The dimensions that the worked slabs share: side extents and start distance 20, a 6000 long
/// slab with a haunch 300 deep, 400 thick.
inline void SetWorkedDimensions(CApsApp& slab) {
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 20;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
}

/// A square slab 11000 wide between wing walls, with 500 by 500 haunches, at the start of the
/// bridge: the abutment face runs along y at x = 0 and the slab toward -x.
inline void SetSquareSlab(CApsApp& slab) {
    SetWorkedDimensions(slab);
    CTwinVectorArray& input = slab.m_tvArrInput;
    input.RemoveAll();
    input.Add(Element({0, 500}, {0, 10500}, slab_names::BaseLine()));
    input.Add(Element({0, 500}, {-500, 0}, slab_names::LeftHaunch()));
    input.Add(Element({0, 10500}, {-500, 11000}, slab_names::RightHaunch()));
    input.Add(Element({-500, 0}, {-5000, 0}, slab_names::LeftWing()));
    input.Add(Element({-500, 11000}, {-5000, 11000}, slab_names::RightWing()));
}

/// The same slab at the end of the bridge: mirrored in x = 0, so that it runs toward +x and its
/// left side lies at the higher y.
inline void SetSquareSlabAtEnd(CApsApp& slab) {
    SetWorkedDimensions(slab);
    slab.m_bStt = FALSE;
    slab.m_xyDir = CDPoint(1, 0);
    CTwinVectorArray& input = slab.m_tvArrInput;
    input.RemoveAll();
    input.Add(Element({0, 10500}, {0, 500}, slab_names::BaseLine()));
    input.Add(Element({0, 10500}, {500, 11000}, slab_names::LeftHaunch()));
    input.Add(Element({0, 500}, {500, 0}, slab_names::RightHaunch()));
    input.Add(Element({500, 11000}, {5000, 11000}, slab_names::LeftWing()));
    input.Add(Element({500, 0}, {5000, 0}, slab_names::RightWing()));
}

/// A slab whose abutment face is skewed by 70 degrees, without haunches.
inline void SetSkewedSlab(CApsApp& slab) {
    SetWorkedDimensions(slab);
    CTwinVectorArray& input = slab.m_tvArrInput;
    input.RemoveAll();
    input.Add(Element({0, 0}, {4000, 11000}, slab_names::BaseLine()));
    input.Add(Element({0, 0}, {-5000, 0}, slab_names::LeftWing()));
    input.Add(Element({4000, 11000}, {-1000, 11000}, slab_names::RightWing()));
}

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

}  // namespace underspan::test
