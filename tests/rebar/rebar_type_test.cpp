/*
 * Matches drawn bars against the table of shapes and checks the shape, the dimensions and the
 * element labels written to a schedule row. PosesOf turns and mirrors a bar, since the result
 * should not depend on how it lies or where it starts. Recognised does the work in order: it sets
 * the bar, fills a row that still holds old values, and then collects the labels. The last tests
 * look at how paths are built from other input and at the bit codes for segment headings.
 */
#include "underspan/rebar/rebar_type.h"

#include <set>

#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

namespace {

CTwinVectorArray Backwards(CTwinVectorArray bar) {
    std::reverse(bar.begin(), bar.end());
    // Reversing the order is not enough: each element must also swap its own ends, or the chain
    // would no longer join up.
    for (CTwinVector& element : bar) ReverseElement(element);
    return bar;
}

/// The bar in every quarter turn, mirrored and not, drawn from either end.
std::vector<CTwinVectorArray> PosesOf(CTwinVectorArray bar) {
    std::vector<CTwinVectorArray> poses;
    for (int pose = 0; pose < 8; ++pose) {
        // The bar is changed in place, so the turns add up: the first four poses are quarter
        // turns, the fourth being the original position again. The fifth is also mirrored, and the
        // rest turn that mirror image. With both directions this makes 16 bars.
        for (CTwinVector& element : bar) {
            element.SetFromPoint(StartOf(element).Rotate90(), EndOf(element).Rotate90());
            if (pose != 4) continue;
            // Along with x the z value changes its sign, because a mirrored arc bends to the other
            // side.
            for (CVector* end : {&element.m_v1, &element.m_v2}) *end = {-end->x, end->y, -end->z};
        }
        poses.push_back(bar);
        poses.push_back(Backwards(bar));
    }
    return poses;
}

/// A row that still holds another bar.
CRebar UsedRow() {
    // Old dimensions that the new shape does not use must be cleared by SetRB, and these make it
    // visible if they are not.
    CRebar row;
    row.m_nTypeRebar = 77;
    row.m_dLengthMin_A = row.m_dLengthMax_D = row.m_dLength_E = row.m_dLength_R = 300;
    row.m_dExtraMax2 = row.m_dRadiusMax1 = row.m_dAngle1 = row.m_dAngle2 = 30;
    return row;
}

struct Recognised {
    explicit Recognised(const CTwinVectorArray& bar) {
        CRebarType shapes;
        shapes.SetRebar(bar, FALSE);
        found = shapes.SetRB(&row);
        // The labels are read after SetRB, once a shape has been chosen.
        for (const CTwinVector& element : shapes.m_tvArr) labels += element.m_strInfo.View();
    }

    CRebar row = UsedRow();
    BOOL found;
    std::string labels;
};

const CTwinVectorArray kRoundedEll{Segment({0, 0}, {0, 300}), ShortArc({0, 300}, {100, 400}, -100),
                                   Segment({100, 400}, {900, 400})};

TEST(ShapeRecognition, CommonShapesAreFoundInEveryPose) {
    // The first bar has an extra point on its straight, which must not count as a bend: 400 and
    // 600 make one leg of 1000.
    const struct {
        long shape;
        CTwinVectorArray bar;
    } cases[] = {
        {1, OpenPath({{0, 0}, {400, 0}, {1000, 0}})},
        {1, OpenPath({{0, 0}, {300, 400}})},
        {2, OpenPath({{0, 0}, {0, 300}, {1000, 300}})},
        {4, OpenPath({{0, 0}, {0, 300}, {1000, 300}, {1000, 0}})},
        {33, OpenPath({{0, 0}, {0, 300}, {1000, 300}, {1000, 500}})},
        {5, kRoundedEll},
    };
    for (const auto& [shape, bar] : cases) {
        SCOPED_TRACE(shape);
        for (const CTwinVectorArray& pose : PosesOf(bar)) {
            Recognised result(pose);
            EXPECT_TRUE(result.found);
            EXPECT_EQ(result.row.m_nTypeRebar, shape);
            EXPECT_NEAR(result.row.GetLength(FALSE, 0), bar.GetLength(), 1e-3);
            EXPECT_EQ(result.row.m_dLength_R, shape == 5 ? 100 : 0);
            // None of these shapes has an oblique angle or a numbered radius, so what the used row
            // held has to be gone.
            EXPECT_EQ(result.row.m_dAngle1 + result.row.m_dRadiusMax1, 0);
        }
    }
}

TEST(ShapeRecognition, ACrankHasOneAngleFromEitherEnd) {
    const CDPoint tip = CDPoint(1000, 0) + 400 * ToDPointFromDegree(30);
    for (const CTwinVectorArray& pose : PosesOf(OpenPath({{0, 0}, {1000, 0}, tip}))) {
        const Recognised result(pose);
        EXPECT_EQ(result.row.m_nTypeRebar, 8);
        // The slope of 30 degrees is stored as the inner angle, 180 - 30 = 150.
        EXPECT_NEAR(result.row.m_dAngle1, 150, 1e-9);
        EXPECT_NEAR(result.row.m_dLengthMax_A, 1000, 1e-9);
        // The longer leg is A from whichever end the bar is drawn, so the order of the labels
        // follows the drawing direction.
        EXPECT_EQ(result.labels, pose[0].GetDist() > 500 ? "[A][B]" : "[B][A]");
    }
}

TEST(ShapeRecognition, ArcsGiveTheirLengthsRadiiAndLabels) {
    const Recognised ell(kRoundedEll);
    EXPECT_EQ(ell.labels, "[C][R][A]");
    // A quarter circle of radius 100 is 50 pi = 157.08 long, and this shape keeps it as leg B.
    EXPECT_NEAR(ell.row.m_dLengthMax_B, 50 * kPi, 1e-3);

    const Recognised channel({Segment({0, 0}, {0, 300}), ShortArc({0, 300}, {100, 400}, -100),
                              ShortArc({100, 400}, {300, 200}, -200),
                              Segment({300, 200}, {300, 0})});
    EXPECT_EQ(channel.row.m_nTypeRebar, 41);
    EXPECT_EQ(channel.labels, "[A][R1][C2][C2][E]");
    EXPECT_EQ(channel.row.m_dRadiusMin1, 100);
    EXPECT_EQ(channel.row.m_dRadiusMax2, 200);
    // Each arc has its radius in one pair of fields and its length in another: 157.08 for the
    // radius of 100 and 314.16 for the radius of 200.
    EXPECT_NEAR(channel.row.m_dExtraMin1, 50 * kPi, 1e-3);
    EXPECT_NEAR(channel.row.m_dExtraMax2, 100 * kPi, 1e-3);
}

TEST(ShapeRecognition, ASkippedOptionalCodeGivesNoReference) {
    const Recognised result(OpenPath({{0, 600}, {0, 300}, {300, 0}, {800, 500}, {1800, 500}}));
    ASSERT_EQ(result.row.m_nTypeRebar, 123);
    EXPECT_NEAR(result.row.m_dAngle1, 135, 1e-9);
    // This is not the 90 degrees between the two slanting legs at (300, 0). The optional segment
    // has no element here, so it gives no direction to measure from.
    EXPECT_NEAR(result.row.m_dAngle2, 45, 1e-9);
}

TEST(ShapeRecognition, AnAddedSegmentCountsInEveryPoseThatFits) {
    const CTwinVectorArray bar =
        OpenPath({{0, 200}, {0, 0}, {400, 300}, {1000, 300}, {1000, 500}, {1700, 500}});
    std::set<std::string> labellings;
    for (const CTwinVectorArray& pose : PosesOf(bar)) {
        const Recognised result(pose);
        // Some poses fit another shape and are passed over. The comparison after the loop makes
        // sure that both labellings were met, so the test cannot pass with no pose checked.
        if (result.row.m_nTypeRebar != 123) continue;
        labellings.insert(result.labels);
        // The slanting 500, from 400 across and 300 up, and the straight 600 share the label C and
        // are added up.
        EXPECT_EQ(result.row.m_dLengthMax_C, 500 + 600);
        EXPECT_NEAR(result.row.m_dAngle2, 90, 1e-9);
    }
    EXPECT_EQ(labellings, (std::set<std::string>{"[B][C][C][D][A]", "[A][D][C][C][B]"}));
}

TEST(ShapeRecognition, FailureLeavesNoDimensionsAndTheOldShape) {
    const CTwinVectorArray bars[] = {
        {},
        OpenPath({{0, 0}, {300, 400}, {700, 100}}),
        // Fits the start of a longer shape.
        {ShortArc({0, 0}, {100, 100}, -100), ShortArc({100, 100}, {200, 200}, 100)},
        ClosedPath({{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}}),
        // The rounded ell, with a bend of no radius to measure.
        {Segment({0, 0}, {0, 300}), ShortArc({0, 300}, {100, 400}, kNaN),
         Segment({100, 400}, {900, 400})},
    };
    for (const CTwinVectorArray& bar : bars) {
        Recognised result(bar);
        EXPECT_FALSE(result.found);
        // A failed match clears the dimensions but leaves the shape number, so the return value
        // has to be checked before the row is used.
        EXPECT_EQ(result.row.m_nTypeRebar, 77);
        EXPECT_EQ(result.row.GetLength(FALSE, 0), 0);
        EXPECT_EQ(result.row.m_dLength_R + result.row.m_dAngle2, 0);
    }
    EXPECT_FALSE(CRebarType().SetRB(nullptr));
}

TEST(ShapeRecognition, ChainsLooseElements) {
    CRebarType shapes;
    // TRUE asks for the elements to be put in order. The segment from (5, 5) to itself has no
    // length and is dropped, leaving three of the four.
    shapes.SetRebar({kRoundedEll[0], kRoundedEll[2], Segment({5, 5}, {5, 5}), kRoundedEll[1]},
                    TRUE);
    EXPECT_EQ(shapes.m_tvArr.GetSize(), 3);
    EXPECT_TRUE(IsChained(shapes.m_tvArr));
}

TEST(ShapeRecognition, ACycleBarRunsThroughItsSetPointsOnly) {
    CRebarType shapes;
    CRebarInfoCycle bar;
    const auto ends = [&] {
        shapes.SetRebar(&bar);
        CDPointArray points;
        // Each element gives both its ends, so a point between two elements appears twice in the
        // lists below.
        shapes.m_tvArr.GetToPointArray(points);
        return points;
    };
    const CDPoint start = bar.m_xyStt = {100, 900};
    const CDPoint end = bar.m_xyEnd = {900, 100};
    bar.m_dRadMid = 100;
    EXPECT_TRUE(AllNear(ends(), {start, end}));
    const CDPoint second = bar.m_xyMid2 = {200, 100};
    // One bend point gives two straights even with a radius set. The arc comes with the second
    // point.
    EXPECT_TRUE(AllNear(ends(), {start, second, second, end}));
    EXPECT_TRUE(IsStraight(shapes.m_tvArr[0]));
    const CDPoint first = bar.m_xyMid1 = {100, 200};
    EXPECT_TRUE(AllNear(ends(), {start, first, first, second, second, end}));
    EXPECT_EQ(shapes.m_tvArr[1], ShortArc(first, second, 100));

    // The start now lies on the first bend point, so the start leg has no length and must be left
    // out.
    bar.m_xyStt = first;
    bar.m_xyExt1 = {950, 150};
    bar.m_xyExt2 = {950, 400};
    bar.m_bUseExt1 = bar.m_bUseExt2 = TRUE;
    EXPECT_TRUE(
        AllNear(ends(), {first, second, second, end, end, {950, 150}, {950, 150}, {950, 400}}));

    bar.m_tvArrRebar = OpenPath({start, end});
    // With this flag the stored path takes the place of all the points set above.
    bar.m_bUseTvArr = TRUE;
    EXPECT_TRUE(AllNear(ends(), {start, end}));
    shapes.SetRebar(nullptr);
    EXPECT_TRUE(shapes.m_tvArr.IsEmpty());
}

TEST(SegmentCodes, SingleHeadingsMapAsGeometryDoes) {
    const CRebarType shapes;
    const auto codeOf = [&](double degrees) {
        // The leg bit is added because the functions below must pass it on unchanged while they
        // move the heading bits.
        return shapes.GetDir(Segment({0, 0}, 1000 * ToDPointFromDegree(degrees))) | segment::kLegB;
    };
    for (int eighth = 0; eighth < 8; ++eighth) {
        SCOPED_TRACE(eighth);
        // Bit n stands for the heading of 45 times n degrees, so bit 2 is straight up. A deviation
        // of 0.000001 degrees to either side gives the same code.
        const double degrees = 45 * eighth;
        const DWORD code = 1u << eighth | segment::kLegB;
        EXPECT_EQ(codeOf(degrees + 1e-6), code);
        EXPECT_EQ(codeOf(degrees - 1e-6), code);
        EXPECT_EQ(shapes.GetAttrRev(code), codeOf(degrees + 180));
        EXPECT_EQ(shapes.GetAttrRotate90(code), codeOf(degrees + 90));
        EXPECT_EQ(shapes.GetAttrMirrorX(code), codeOf(180 - degrees));
        EXPECT_EQ(shapes.GetAttrMirrorY(code), codeOf(-degrees));
        EXPECT_EQ(shapes.GetAttrMirror(code), codeOf(-degrees));
    }
}

TEST(SegmentCodes, CodesWithSeveralHeadingsLoseSome) {
    const CRebarType shapes;
    // 0x83 holds the headings 0, 45 and 315 as bits 0, 1 and 7. The quarter turn gives bits 2 and
    // 3, but not bit 1, where 315 would arrive.
    EXPECT_EQ(shapes.GetAttrRotate90(0x1083), 0x100Cu);
    // Headings 0 and 45 become 180 and 225, while bit 7 stays where it is.
    EXPECT_EQ(shapes.GetAttrRev(0x1083), 0x10B0u);
    EXPECT_EQ(shapes.GetAttrRev(0x300), 0x100u);
    EXPECT_EQ(shapes.GetAttrMirrorX(0x300), 0x200u);
    EXPECT_EQ(shapes.GetAttrRevUpDown(0x83), 0x81u);
    EXPECT_EQ(shapes.GetAttrMirror(0x83), 0x03u);

    CDWordArray codes;
    // The next line picks a shape by its position, so a change to the table should show up here
    // first.
    ASSERT_EQ(shapes.m_arrRebarType.GetSize(), 54);
    shapes.GetAttr(codes, shapes.m_arrRebarType[4], TRUE, TRUE, FALSE, 1);
    EXPECT_TRUE(std::ranges::equal(codes, std::array<DWORD, 3>{0x1004, 0x22100, 0x4801}));
    // A null shape empties the list and does not leave the codes of the previous call in it.
    shapes.GetAttr(codes, nullptr, FALSE, FALSE, FALSE, 0);
    EXPECT_TRUE(codes.IsEmpty());
}

}  // namespace
