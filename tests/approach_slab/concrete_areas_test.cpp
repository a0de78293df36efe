#include <cmath>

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
