#include "underspan/approach_slab/area_shape.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "support/archives.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

namespace {

std::unique_ptr<CTwinVectorAreaShape> Measured(const CTwinVectorArray& outline) {
    auto shape = std::make_unique<CTwinVectorAreaShape>();
    for (const CTwinVector& element : outline) shape->AddTwinVector(element);
    shape->Calculate();
    return shape;
}

std::unique_ptr<CTwinVectorAreaShape> Measured(const std::vector<CDPoint>& corners) {
    return Measured(ClosedPath(corners));
}

TEST(AreaShape, ClassifiesAndMeasuresHandWorkedShapes) {
    const struct {
        const char* what;
        std::vector<CDPoint> corners;
        long kind;
        double area, width, height;
        CDPoint centre;
    } cases[] = {
        {"rectangle", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 1, 8, 4, 2, {2, 1}},
        // Centroid of a trapezoid: h/3 (a + 2b) / (a + b) above its base a.
        {"trapezoid", {{0, 0}, {6, 0}, {4, 2}, {2, 2}}, 3, 8, 6, 2, {3, 5.0 / 6}},
        {"triangle on its base", {{0, 0}, {4, 0}, {0, 3}}, 5, 6, 4, 3, {4.0 / 3, 1}},
        {"triangle on its tip", {{0, 3}, {4, 3}, {2, 0}}, 6, 6, 4, 3, {2, 2}},
        // Flat neither at the bottom nor at the top, but standing on two vertical sides.
        {"standing trapezoid", {{0, 0}, {3, 1}, {3, 5}, {0, 6}}, 4, 15, 3, 6, {1.4, 3}},
        // The top is a single corner, so the upper edge has no length and counts as level.
        {"pointed top", {{0, 0}, {4, 0}, {3, 2}, {2, 3}}, 3, 6, 4, 3, {}},
    };
    for (const auto& [what, corners, kind, area, width, height, centre] : cases) {
        SCOPED_TRACE(what);
        auto shape = Measured(corners);
        EXPECT_EQ(shape->m_nType, kind);
        EXPECT_NEAR(shape->GetArea(), area, 1e-9);
        EXPECT_NEAR(shape->GetWidth(), width, 1e-9);
        EXPECT_NEAR(shape->GetHeight(), height, 1e-9);
        if (!centre.IsZero()) {
            EXPECT_TRUE(Near(shape->m_xyCenter, centre));
        }
    }
}

TEST(AreaShape, FillsTheDimensionsFromTheFourEdges) {
    auto trapezoid = Measured({{0, 0}, {6, 0}, {4, 2}, {2, 2}});
    EXPECT_NEAR(trapezoid->m_dLengthLower, 6, 1e-12);
    EXPECT_NEAR(trapezoid->m_dLengthUpper, 2, 1e-12);
    EXPECT_NEAR(trapezoid->m_dLengthHorUpper, 2, 1e-12);
    EXPECT_NEAR(trapezoid->m_dLeanLeft, 2, 1e-12);
    EXPECT_NEAR(trapezoid->m_dLeanRight, -2, 1e-12);
    EXPECT_NEAR(trapezoid->m_dLengthLeft, std::sqrt(8.0), 1e-12);
    EXPECT_NEAR(trapezoid->m_dDiffBottom, 0, 1e-12);
    EXPECT_NEAR(trapezoid->m_dDiffTop, 0, 1e-12);

    auto standing = Measured({{0, 0}, {3, 1}, {3, 5}, {0, 6}});
    const CTwinVector upper = standing->GetTvUpper();
    EXPECT_TRUE(Near(StartOf(upper), {0, 6}));
    EXPECT_TRUE(Near(EndOf(upper), {3, 5}));
    const CTwinVector lower = standing->GetTvLower();
    EXPECT_TRUE(Near(StartOf(lower), {0, 0}));
    EXPECT_TRUE(Near(EndOf(lower), {3, 1}));
    EXPECT_NEAR(standing->m_dLengthLeft, 6, 1e-12);
    EXPECT_NEAR(standing->m_dLengthRight, 4, 1e-12);
    EXPECT_NEAR(standing->m_dLengthHorUpper, 3, 1e-12);
    EXPECT_NEAR(standing->m_dDiffBottom, -1, 1e-12);
    EXPECT_NEAR(standing->m_dDiffTop, 1, 1e-12);
}

TEST(AreaShape, EdgesRunLeftToRightAndUpwardsWhicheverWayTheOutlineRuns) {
    // Clockwise, so every edge is found the other way round->
    auto shape = Measured({{0, 0}, {0, 2}, {4, 2}, {4, 0}});
    const struct {
        const char* what;
        CTwinVector edge;
        CDPoint from, to;
    } cases[] = {
        {"upper", shape->GetTvUpper(), {0, 2}, {4, 2}},
        {"left", shape->GetTvLeft(), {0, 0}, {0, 2}},
        {"lower", shape->GetTvLower(), {0, 0}, {4, 0}},
        {"right", shape->GetTvRight(), {4, 0}, {4, 2}},
    };
    for (const auto& [what, edge, from, to] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(Near(StartOf(edge), from));
        EXPECT_TRUE(Near(EndOf(edge), to));
    }
    EXPECT_EQ(shape->m_nType, 1);
    EXPECT_NEAR(shape->GetArea(), 8, 1e-12);
}

TEST(AreaShape, EachKindHasItsOwnFormulaAndArcTermsAlwaysCount) {
    const struct {
        long kind;
        double area, width, height;
    } cases[] = {
        {1, 15, 3, 5},  {2, 17.5, 4, 5}, {3, 17.5, 4, 5}, {4, 49, 7, 8},
        {5, 7.5, 3, 5}, {6, 10, 4, 5},   {8, 6, 7, 5},    {11, 0, 7, 5},
        {12, 0, 7, 5},  {-1, 0, 7, 5},   {7, 0, 7, 5},
    };
    for (const auto& [kind, area, width, height] : cases) {
        SCOPED_TRACE(kind);
        CTwinVectorAreaShape shape;
        shape.m_nType = kind;
        shape.m_dLengthLower = 3;
        shape.m_dLengthUpper = 4;
        shape.m_dHeight = 5;
        shape.m_dLengthLeft = 6;
        shape.m_dLengthRight = 8;
        shape.m_dLengthHorUpper = 7;
        shape.m_dAreaArcLeft = 0.5;
        shape.m_dAreaArcRight = 0.25;
        EXPECT_DOUBLE_EQ(shape.GetArea(), area + 0.75);
        EXPECT_DOUBLE_EQ(shape.GetWidth(), width);
        EXPECT_DOUBLE_EQ(shape.GetHeight(), height);
    }
}

TEST(AreaShape, SignAndFactorsApplyBeforeTheArcTerms) {
    auto shape = Measured({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    shape->m_bSubtract = TRUE;
    shape->m_dFactor1 = 2;
    shape->m_dFactor2 = 4;
    EXPECT_DOUBLE_EQ(shape->GetArea(), -4);
    shape->m_dFactor3 = 3;
    shape->m_dFactor4 = 0.5;
    shape->m_dAreaArcLeft = 1;
    EXPECT_DOUBLE_EQ(shape->GetArea(), 8 * -1 * 0.5 * 2 * 3 / 4.0 + 1);
}

TEST(AreaShape, ArcEdgesAddTheirSegmentOutwardAndTakeItInward) {
    // A chord of 2 on a radius of 2 spans 60 degrees: segment r²/2 (π/3 − sin 60°).
    const double segment = 2 * (std::numbers::pi / 3 - std::sqrt(3.0) / 2);
    const double arc = 2 * std::numbers::pi / 3;
    const struct {
        const char* what;
        CTwinVector left, right;
        double arcLeft, arcRight;
    } cases[] = {
        {"left bulges out", ShortArc({0, 2}, {0, 0}, 2), Segment({4, 0}, {4, 2}), segment, 0},
        {"left cuts in", ShortArc({0, 2}, {0, 0}, -2), Segment({4, 0}, {4, 2}), -segment, 0},
        {"right bulges out", Segment({0, 2}, {0, 0}), ShortArc({4, 0}, {4, 2}, 2), 0, segment},
        {"right cuts in", Segment({0, 2}, {0, 0}), ShortArc({4, 0}, {4, 2}, -2), 0, -segment},
    };
    for (const auto& [what, left, right, arcLeft, arcRight] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline;
        outline.Add(Segment({0, 0}, {4, 0}));
        outline.Add(right);
        outline.Add(Segment({4, 2}, {0, 2}));
        outline.Add(left);
        auto shape = Measured(outline);
        EXPECT_EQ(shape->m_nType, 1);
        EXPECT_NEAR(shape->m_dAreaArcLeft, arcLeft, 1e-9);
        EXPECT_NEAR(shape->m_dAreaArcRight, arcRight, 1e-9);
        EXPECT_NEAR(shape->m_dLengthArcLeft, arcLeft == 0 ? 0 : arc, 1e-9);
        EXPECT_NEAR(shape->m_dLengthArcRight, arcRight == 0 ? 0 : arc, 1e-9);
        EXPECT_NEAR(shape->GetArea(), 8 + arcLeft + arcRight, 1e-9);
    }
}

TEST(AreaShape, CirclesAndPolygonsAreRecognisedButHaveNoBaseArea) {
    CTwinVectorArray circle;
    CTwinVector halfCircle = ShortArc({-500, 0}, {500, 0}, 500);
    halfCircle.m_strInfo = "R500";
    circle.Add(halfCircle);
    auto round = Measured(circle);
    EXPECT_EQ(round->m_nType, 11);
    EXPECT_DOUBLE_EQ(round->m_dLengthHorUpper, 1000);
    EXPECT_EQ(round->m_dLengthLower, 0);
    EXPECT_EQ(round->m_dHeight, 0);
    EXPECT_EQ(round->GetArea(), 0);
    EXPECT_DOUBLE_EQ(round->GetWidth(), 1000);

    auto house = Measured({{0, 0}, {4, 0}, {4, 2}, {2, 4}, {0, 2}});
    EXPECT_EQ(house->m_nType, 12);
    EXPECT_EQ(house->GetArea(), 0);
    EXPECT_TRUE(Near(house->m_xyCenter, {2, 2}));
}

TEST(AreaShape, AnOutlineThatFitsNoRuleKeepsTheKind) {
    CTwinVectorArray line;
    line.Add(Segment({0, 0}, {5, 0}, "L"));
    auto shape = Measured(line);
    EXPECT_EQ(shape->m_nType, -1);
    EXPECT_EQ(shape->GetArea(), 0);

    auto rectangle = Measured({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    rectangle->m_tvArrArea.RemoveAt(2, 2);
    rectangle->Calculate();
    EXPECT_EQ(rectangle->m_nType, 1);
}

TEST(AreaShape, AQuadrilateralOfNoAreaCentresOnItsCorners) {
    // All four corners on one line: both triangles of the weighting have no area.
    auto flat = Measured({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
    EXPECT_TRUE(std::isfinite(flat->m_xyCenter.x));
    EXPECT_TRUE(Near(flat->m_xyCenter, {3, 0}));
    EXPECT_EQ(flat->GetArea(), 0);
}

TEST(AreaShape, CopiesGeometryButNotTheHostsFactors) {
    auto source = Measured({{0, 0}, {6, 0}, {4, 2}, {2, 2}});
    source->m_sName = "slab";
    source->m_nNumber = 7;
    source->m_nTag = 3;
    source->m_bSubtract = TRUE;
    source->m_dFactor1 = 5;

    CTwinVectorAreaShape target(2);
    target.m_dFactor2 = 9;
    target.m_nVersion = 1;
    target = *source;
    EXPECT_EQ(target.m_tvArrArea.GetSize(), 4);
    EXPECT_EQ(target.m_nType, 3);
    EXPECT_TRUE(Near(target.m_xyCenter, source->m_xyCenter));
    EXPECT_EQ(target.m_dLeanLeft, 2);
    EXPECT_EQ(target.m_sName, "slab");
    EXPECT_EQ(target.m_nNumber, 7);
    EXPECT_EQ(target.m_nTag, 3);
    EXPECT_FALSE(target.m_bSubtract);
    EXPECT_EQ(target.m_dFactor1, 1);
    EXPECT_EQ(target.m_dFactor2, 9);
    EXPECT_EQ(target.m_nVersion, 1);
    EXPECT_NEAR(target.GetArea(), 8.0 / 9, 1e-12);
}

TEST(AreaShape, SurvivesStoringAndLoadingWithoutTheFactors) {
    auto source = Measured({{0, 0}, {6, 0}, {4, 2}, {2, 2}});
    source->m_sName = "deck";
    source->m_nNumber = 4;
    source->m_nTag = 11;
    source->m_dFactor1 = 3;
    source->m_bSubtract = TRUE;
    const Bytes bytes = Stored(*source);
    EXPECT_EQ(source->m_nVersion, 2);

    CTwinVectorAreaShape loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_nVersion, 2);
    EXPECT_EQ(loaded.m_tvArrArea.GetSize(), 4);
    EXPECT_TRUE(Near(StartOf(loaded.m_tvArrArea[1]), {6, 0}));
    EXPECT_EQ(loaded.m_nType, 3);
    EXPECT_EQ(loaded.m_xyCenter, source->m_xyCenter);
    EXPECT_EQ(loaded.m_dLengthLeft, source->m_dLengthLeft);
    EXPECT_EQ(loaded.m_dLeanRight, -2);
    EXPECT_EQ(loaded.m_sName, "deck");
    EXPECT_EQ(loaded.m_nNumber, 4);
    EXPECT_EQ(loaded.m_nTag, 11);
    EXPECT_EQ(loaded.m_dFactor1, 1);
    EXPECT_FALSE(loaded.m_bSubtract);
    EXPECT_NEAR(loaded.GetArea(), 8, 1e-12);
}

TEST(AreaShape, ArchiveLayoutAndOlderVersions) {
    // Version, an empty outline, kind, centre, fourteen dimensions, a short name, number, tag.
    CTwinVectorAreaShape empty;
    EXPECT_EQ(Stored(empty).size(), 4u + 4 + 4 + 16 + 14 * 8 + 1 + 4 + 4);

    // Version 0 has neither the two differences nor the tag.
    const Bytes version0 = Written([](CArchive& ar) {
        ar << long{0} << long{0} << long{3} << 1.0 << 2.0;
        for (int i = 0; i < 6 + 6; ++i) ar << double(i);
        ar << CString("old") << long{9};
    });
    CTwinVectorAreaShape loaded;
    loaded.m_dDiffBottom = -5;
    loaded.m_nTag = 6;
    Load(loaded, version0);
    EXPECT_EQ(loaded.m_nVersion, 0);
    EXPECT_EQ(loaded.m_nType, 3);
    EXPECT_EQ(loaded.m_xyCenter, CDPoint(1, 2));
    EXPECT_EQ(loaded.m_dLengthRight, 5);
    EXPECT_EQ(loaded.m_dLeanLeft, 6);
    EXPECT_EQ(loaded.m_dLengthArcLeft, 11);
    EXPECT_EQ(loaded.m_dDiffBottom, -5);
    EXPECT_EQ(loaded.m_nTag, 6);
    EXPECT_EQ(loaded.m_sName, "old");
    EXPECT_EQ(loaded.m_nNumber, 9);
}

}  // namespace
