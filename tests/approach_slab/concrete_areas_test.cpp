#include <cmath>

#include "approach_slab/plan_figures.h"
#include "approach_slab/slabs.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::covered_slabs;

namespace {

double TotalArea(const CApsApp& slab) {
    double total = 0;
    for (CTwinVectorAreaShape* shape : slab.m_pArrAreaConc) total += shape->GetArea();
    return total;
}

TEST(ConcreteAreas, TheSquareSlabIsOneRectangleWithoutItsHaunches) {
    const struct {
        const char* what;
        int marginAll, marginSide;
        double area;
    } cases[] = {
        {"as built", FALSE, FALSE, 6000.0 * 10960},
        // 100 wider at each side, and 100 longer.
        {"all margins", TRUE, FALSE, 6100.0 * 11160},
        {"side margins", FALSE, TRUE, 6000.0 * 11160},
    };
    for (const auto& [what, marginAll, marginSide, area] : cases) {
        SCOPED_TRACE(what);
        auto slab = SquareSlab();
        slab->CalAreaConc(marginAll, marginSide);
        ASSERT_EQ(slab->m_pArrAreaConc.GetSize(), 1);
        const CTwinVectorAreaShape& shape = *slab->m_pArrAreaConc[0];
        EXPECT_EQ(shape.m_nType, 1);
        EXPECT_EQ(shape.m_nNumber, 1);
        EXPECT_NEAR(TotalArea(*slab), area, 1e-3);

        // The plan is left four-sided and without the margins.
        EXPECT_EQ(slab->m_dLenHor2, 400);
        EXPECT_EQ(slab->m_dExtLeft, 20);
        const CTwinVector base = slab->m_tvArrPlan.GetTvByInfo("기준면"_kr);
        EXPECT_TRUE(Near(StartOf(base), {-20, 20}, 1e-6));
        EXPECT_TRUE(Near(EndOf(base), {-20, 10980}, 1e-6));
        const CTwinVector haunch = slab->m_tvArrPlan.GetTvByInfo("좌측날개벽헌치"_kr);
        EXPECT_TRUE(Near(StartOf(haunch), {-20, 20}, 1e-6));
        EXPECT_TRUE(Near(EndOf(haunch), {-20, 20}, 1e-6));
    }
}

TEST(ConcreteAreas, TheSkewedSlabIsOneTrapezoidOrOneParallelogram) {
    const struct {
        const char* what;
        BOOL squareEnd;
        double area;
    } cases[] = {
        {"end parallel to the base line", FALSE, 6000.0 * 10960},
        // The end is square through the left side's far end: the right side runs 6000 + 10960
        // × 4000 / 11000 to it.
        {"square end from the left", TRUE, (6000 + 6000 + 10960 * 4000 / 11000.0) / 2 * 10960},
    };
    for (const auto& [what, squareEnd, area] : cases) {
        SCOPED_TRACE(what);
        auto slab = SkewedSlab({4000, 11000});
        slab->m_bSquareEnd = squareEnd;
        slab->m_bSquareEndFromLeft = TRUE;
        slab->CalAreaConc(FALSE, FALSE);
        ASSERT_EQ(slab->m_pArrAreaConc.GetSize(), 1);
        EXPECT_EQ(slab->m_pArrAreaConc[0]->m_nType, 3);
        EXPECT_NEAR(TotalArea(*slab), area, 1e-3);
    }
}

TEST(ConcreteAreas, ASplayedSlabIsCutIntoARectangleAndATriangle) {
    auto slab = SplayedSlab();
    slab->CalAreaConc(FALSE, FALSE);
    ASSERT_EQ(slab->m_pArrAreaConc.GetSize(), 2);
    const CTwinVectorAreaShape& lower = *slab->m_pArrAreaConc[0];
    const CTwinVectorAreaShape& upper = *slab->m_pArrAreaConc[1];
    EXPECT_EQ(lower.m_nNumber, 1);
    EXPECT_EQ(lower.m_nType, 1);
    EXPECT_NEAR(slab->m_pArrAreaConc[0]->GetArea(), 6000.0 * 10000, 1e-3);
    EXPECT_EQ(upper.m_nNumber, 2);
    EXPECT_EQ(upper.m_nType, 5);
    EXPECT_NEAR(slab->m_pArrAreaConc[1]->GetArea(), 6000.0 * 4500 / 2, 1e-3);
}

TEST(ConcreteAreas, NeitherTheCompassDirectionNorTheAbutmentSideChangesTheArea) {
    for (const BOOL stt : {TRUE, FALSE}) {
        for (const double degrees : {0.0, 37.0, 90.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << degrees << (stt ? " start" : " end"));
            auto slab = SquareSlab();
            slab->m_bStt = stt;
            const CDPoint turn = ToDPointFromDegree(degrees);
            for (CTwinVector& element : slab->m_tvArrInput) {
                element.m_v1 = StartOf(element).Rotate(turn);
                element.m_v2 = EndOf(element).Rotate(turn);
            }
            slab->m_xyDir = slab->m_xyDir.Rotate(turn);
            slab->CalAreaConc(FALSE, FALSE);
            ASSERT_EQ(slab->m_pArrAreaConc.GetSize(), 1);
            EXPECT_EQ(slab->m_pArrAreaConc[0]->m_nType, 1);
            EXPECT_NEAR(TotalArea(*slab), 6000.0 * 10960, 1e-3);
        }
    }
}

TEST(ConcreteAreas, AnArcBaseLinesShapesAddUpToTheirFigureInEveryFrameAndMargin) {
    // At the end of the bridge, toward +x from an arc base line of radius 22717 over a chord of
    // 5645 between two wing-wall haunches. The margins make the haunches points on the base line,
    // which keep their own straight codes; the shapes cover the four-sided figure, whose area is
    // worked from its corners and the arc's segment.
    const struct {
        const char* what;
        int marginAll, marginSide;
    } margins[] = {
        {"as built", FALSE, FALSE}, {"all margins", TRUE, FALSE}, {"side margins", FALSE, TRUE}};
    for (const auto& [what, marginAll, marginSide] : margins) {
        double firstArea = 0;
        for (const double turn : {0.0, 90.0, 200.0, 313.0}) {
            SCOPED_TRACE(testing::Message() << what << ", turned " << turn);
            CApsApp slab;
            SetUsualCovers(slab);
            slab.m_dCoverSide = 162.46293093506091;
            slab.m_bStt = FALSE;
            slab.m_xyDir = Turned(CDPoint(1, 0), turn);
            SetSideSection(slab, {.lenHor1 = 10670.865702344398,
                                  .lenSlope = 670.51588612117212,
                                  .lenHor2 = 473.6262164890785,
                                  .thick = 400,
                                  .heightHunch = 300});
            const CDPoint left(1168.2023146666809, 5523.2732010949667);
            CTwinVector base = ShortArc(left, {0, 0}, -22716.984054380147);
            base.m_strInfo = slab_names::BaseLine();
            slab.m_tvArrInput.Add(base);
            slab.m_tvArrInput.Add(Element({0, 0}, {240.45202962975355, -228.83945275418387},
                                          slab_names::RightHaunch()));
            slab.m_tvArrInput.Add(
                Element(left, {2270.6954101380047, 6371.8450050751662}, slab_names::LeftHaunch()));
            CRebarPlacing::RotateTvArr(slab.m_tvArrInput, CDPoint(0, 0), turn);

            slab.CalAreaConc(marginAll, marginSide);
            double total = TotalArea(slab);
            slab.GetTvPlan(FALSE, TRUE, marginAll, marginSide);
            ASSERT_EQ(slab.m_tvArrPlan.GetSize(), 6);
            for (const CString& name : {slab_names::LeftHaunch(), slab_names::RightHaunch()}) {
                const CTwinVector point = slab.m_tvArrPlan.GetTvByInfo(name);
                EXPECT_EQ(point.m_v1.z, 0);
                EXPECT_EQ(point.m_v2.z, 0);
            }
            const double figure = plan_figures::EnclosedArea(slab.m_tvArrPlan);
            EXPECT_NEAR(total, figure, 1e-6 * figure);
            if (turn == 0) firstArea = figure;
            EXPECT_NEAR(figure, firstArea, 1e-6 * firstArea);
        }
    }
}

TEST(ConcreteAreas, ABaseLineThatTheExtentsCutToAPointKeepsItsLineInEveryFrame) {
    // A base line (0, 0) to (0, 10000) with a left haunch to (-500, -500), the right extent
    // taking in the whole base line: the start edge is the haunch alone, the sides run 8000 along
    // the slab at the levels -500 and 0. The four-sided figure's left corner lies where the left
    // side's line meets the base line's line, at its point (0, 0) along the line that it was cut
    // from: for the straight base line x = 0, a rectangle of 8000 by 500; for an arc of radius
    // 50000 bulging away from the slab, the tangent of its circle at (0, 0), which leans
    // 5000 / sqrt(50000^2 - 5000^2) toward +x, so that the corner lies 500 times that short of
    // x = 0 and the figure loses a triangle of half that by 500.
    const double lean = 5000 / std::sqrt(50000.0 * 50000 - 5000.0 * 5000);
    const struct {
        const char* what;
        double code, radius;
        double cornerX, area;
    } cases[] = {
        {"straight", 0, 0, 0, 8000.0 * 500},
        {"arc", -1, 50000, -500 * lean, 8000.0 * 500 - 500 * lean * 500 / 2},
    };
    for (const auto& [what, code, radius, cornerX, area] : cases) {
        for (const double turn : {0.0, 37.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << what << ", turned " << turn);
            CApsApp slab;
            SetUsualCovers(slab);
            slab.m_dExtLeft = 0;
            slab.m_dExtRight = 10000;
            slab.m_dDistStt = 0;
            SetSideSection(
                slab,
                {.lenHor1 = 8000, .lenSlope = 0, .lenHor2 = 0, .thick = 400, .heightHunch = 0});
            slab.m_tvArrInput.Add(CTwinVector(CVector(0, 0, code), CVector(0, 10000, radius), "",
                                              "", slab_names::BaseLine()));
            slab.m_tvArrInput.Add(Element({0, 0}, {-500, -500}, slab_names::LeftHaunch()));
            TurnInput(slab, turn);
            // Moved far from the origin, where rounding leaves a cut base line a direction of
            // its own.
            const CDPoint shift = turn == 0 ? CDPoint(0, 0) : CDPoint(61234.5, -43210.9);
            for (CTwinVector& element : slab.m_tvArrInput) {
                element.m_v1 = CVector(StartOf(element) + shift, element.m_v1.z);
                element.m_v2 = CVector(EndOf(element) + shift, element.m_v2.z);
            }

            // Built in the input's own frame, the figure is the same.
            slab.GetTvPlan(TRUE, TRUE, FALSE, FALSE);
            ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
            EXPECT_LE(plan_figures::WidestGap(slab.m_tvArrPlan), 1e-6);
            EXPECT_NEAR(plan_figures::EnclosedArea(slab.m_tvArrPlan), area, 1e-6 * area);

            slab.CalAreaConc(FALSE, FALSE);
            const double first = TotalArea(slab);
            // The input now stands in the slab's own frame: a second call gives the same.
            slab.CalAreaConc(FALSE, FALSE);
            EXPECT_NEAR(TotalArea(slab), area, 1e-6 * area);
            EXPECT_NEAR(first, area, 1e-6 * area);

            slab.GetTvPlan(FALSE, TRUE, FALSE, FALSE);
            ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
            EXPECT_LE(plan_figures::WidestGap(slab.m_tvArrPlan), 1e-6);
            EXPECT_NEAR(plan_figures::EnclosedArea(slab.m_tvArrPlan), area, 1e-6 * area);
            // In the normal frame the input's turn is undone, its shift turned with it.
            const CDPoint origin = Turned(shift, -turn);
            const CTwinVector haunch = slab.m_tvArrPlan.GetTvByInfo(slab_names::LeftHaunch());
            EXPECT_NEAR(Distance(StartOf(haunch), EndOf(haunch)), 0, 1e-6);
            EXPECT_NEAR(Distance(StartOf(haunch), origin + CDPoint(cornerX, -500)), 0, 1e-6);
        }
    }
}

TEST(ConcreteAreas, ABaseLineThatTheExtentsCutNearlyAwayStillGivesAllOfItsTriangle) {
    // At the start of the bridge, toward -x, from an arc base line of radius 58837.283 bulging
    // away from the slab, with its centre where the offset below puts it: the right extent
    // takes in all but 1e-5 of the base line's width across the slab, which leaves a base line
    // some 1.5e-5 long where the arc 103.936 off the abutment meets y = 0, at P. The sides follow
    // the wing walls from P and the end runs parallel to the base line's chord, 6281.142 along
    // the slab from P: the plan is the triangle P, L, R.
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    SetDefaults(slab, &code);
    slab.m_bStt = TRUE;
    slab.m_xyDir = CDPoint(-1, 0);
    slab.m_bWingDir = TRUE;
    slab.m_dExtLeft = 0;
    slab.m_dExtRight = 9756.4117634958457;
    slab.m_dDistStt = 103.93635487360142;
    SetSideSection(slab, {.lenHor1 = 5499.45491410465,
                          .lenSlope = 0,
                          .lenHor2 = 781.68580805793954,
                          .thick = 328.85799122025173,
                          .heightHunch = 536.25615253400815});
    const CDPoint chord(-8457.9638410332118, 9756.4117734958454);
    const double radius = 58837.282722135198;
    const CDPoint leftWingEnd(-5000, 2355.464249668014);
    const CDPoint rightWingEnd(-13457.963841033212, 11099.512711614432);
    slab.m_tvArrInput.Add(
        CTwinVector(CVector({0, 0}, 1), CVector(chord, -radius), "", "", slab_names::BaseLine()));
    slab.m_tvArrInput.Add(Element({0, 0}, leftWingEnd, slab_names::LeftWing()));
    slab.m_tvArrInput.Add(Element(chord, rightWingEnd, slab_names::RightWing()));

    // The arc's centre lies a distance h from the chord's middle, to the chord's right.
    const double half = chord.GetLength() / 2;
    const CDPoint right = CDPoint(chord.y, -chord.x) * (1 / chord.GetLength());
    const CDPoint centre = chord * 0.5 + right * std::sqrt(radius * radius - half * half);
    const double offset = radius + slab.m_dDistStt;
    const CDPoint p(centre.x - std::sqrt(offset * offset - centre.y * centre.y), 0);
    const CDPoint endOnAxis = p - CDPoint(slab.m_dLenHor1 + slab.m_dLenHor2, 0);
    // Where the line from P along `side` meets the end.
    const auto toEnd = [&](CDPoint side) {
        const double t = (endOnAxis - p).GetCrossProduct(chord) / side.GetCrossProduct(chord);
        return p + side * t;
    };
    const double area =
        std::abs((toEnd(leftWingEnd) - p).GetCrossProduct(toEnd(rightWingEnd - chord) - p)) / 2;

    slab.CalAreaConc(FALSE, FALSE);
    EXPECT_NEAR(TotalArea(slab), area, 1.0);
    slab.GetTvPlan(FALSE, TRUE, FALSE, FALSE);
    EXPECT_NEAR(plan_figures::EnclosedArea(slab.m_tvArrPlan), area, 1.0);
}

TEST(ConcreteAreas, ARebuildReplacesTheShapesAndAnAbsentSlabHasNone) {
    auto slab = SquareSlab();
    slab->CalAreaConc(FALSE, FALSE);
    slab->CalAreaConc(FALSE, FALSE);
    EXPECT_EQ(slab->m_pArrAreaConc.GetSize(), 1);

    slab->m_bExist = FALSE;
    slab->CalAreaConc(FALSE, FALSE);
    EXPECT_EQ(slab->m_pArrAreaConc.GetSize(), 0);

    auto noBase = SquareSlab();
    noBase->m_tvArrInput.RemoveAt(0);
    noBase->CalAreaConc(FALSE, FALSE);
    EXPECT_EQ(noBase->m_pArrAreaConc.GetSize(), 0);
}

}  // namespace
