/*
 * Plays mouse presses, moves and releases against an outline, and asks which parts a point picks.
 * A press chooses an element, moves then change the number linked to it, and the release ends the
 * drag but not the selection. The picking tests look at the flags that a query leaves on the
 * outline and its elements. Two selection states exist side by side, chosen by a BOOL argument.
 */
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

TEST(OutlineDrag, MovesTheLinkedNumberInWholeSteps) {
    double width = 1000;
    CTwinVectorArray outline = Box(0, 0, 1000, 600);
    outline[1].m_pMoveX = &width;

    ASSERT_TRUE(outline.OnLButtonDown(0, {1010, 300}));
    EXPECT_EQ(outline.GetTvSelected(), outline[1]);
    EXPECT_TRUE(outline[1].IsSelected(FALSE));

    const struct {
        double x;
        bool steps;
        double width;
    } moves[] = {{1070, false, 1000}, {1110, false, 1000}, {1130, true, 1100},
                 {1440, true, 1400},  {1350, false, 1400}, {1250, true, 1300}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.x);
        EXPECT_EQ(outline.OnMouseMove(0, {move.x, 300}) != FALSE, move.steps);
        EXPECT_EQ(width, move.width);
    }
    // The drag writes to width alone. Whoever owns the outline has to rebuild it from that number.
    EXPECT_EQ(outline, Box(0, 0, 1000, 600));

    outline.OnLButtonUp(0, {});
    EXPECT_FALSE(outline.OnMouseMove(0, {5000, 300}));
    EXPECT_FALSE(outline.IsSelectedOutLine(FALSE));
    EXPECT_TRUE(outline.IsSelect(FALSE));
    outline.InitSelect();
    EXPECT_FALSE(outline.IsSelect(FALSE));
}

TEST(OutlineDrag, NeedsAnElementThatIsStillThere) {
    CTwinVectorArray outline = Box(0, 0, 1000, 600);
    EXPECT_FALSE(outline.OnLButtonDown(0, {500, 300}));
    EXPECT_FALSE(outline.OnMouseMove(0, {900, 300}));

    ASSERT_TRUE(outline.OnLButtonDown(0, {0, 300}));
    // The press took the left side, element 3, which this removes. A move must notice the stale
    // index and raise, and the release must still clear it.
    outline.SetSize(2);
    EXPECT_THROW(outline.OnMouseMove(0, {500, 300}), CInvalidArgException);
    outline.OnLButtonUp(0, {});
    EXPECT_EQ(outline.m_nIdxSelect, -1);
}

TEST(OutlinePicking, FindsTheFirstElementAndFlagsAllOnlyOnRequest) {
    CTwinVectorArray outline = Box(0, 0, 1000, 600);
    long index = -1;
    EXPECT_TRUE(outline.GetTvSelect({1000, 600}, index, TRUE, TRUE));
    // The corner lies on elements 1 and 2, and the lower index wins. The query reports it without
    // storing it in m_nIdxSelect.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(outline.m_nIdxSelect, -1);
    EXPECT_TRUE(outline.m_bSelOutLine0);
    EXPECT_FALSE(outline.IsSelect(TRUE));

    EXPECT_TRUE(outline.IsSelectOutLine({1000, 600}, TRUE));
    EXPECT_TRUE(outline[1].IsSelected(TRUE) && outline[2].IsSelected(TRUE));
    EXPECT_TRUE(outline.IsSelectedHandle(TRUE));
    // A pick made under TRUE does not show under FALSE.
    EXPECT_FALSE(outline.IsSelectedHandle(FALSE));
}

TEST(OutlinePicking, HandlesAreTheCentreAndStraightEnds) {
    CTwinVectorArray outline = OpenPath({{0, 0}, {1000, 0}});
    outline.Add(ShortArc({1000, 0}, {1600, 600}, 600));
    EXPECT_TRUE(outline.IsSelectHandle({10, 10}, FALSE));
    // The line meets the arc here, and that joint is no handle.
    EXPECT_FALSE(outline.IsSelectHandle({1000, 0}, FALSE));
    EXPECT_FALSE(outline.IsSelectHandle({1600, 600}, FALSE));
    // The bounds run from {0, 0} to {1600, 600}, so the centre is {800, 300}. A distance of 50
    // still hits, and 51 below does not.
    EXPECT_TRUE(outline.IsSelectHandle({850, 300}, FALSE));

    EXPECT_TRUE(outline.IsSelectCenter({800, 300}, TRUE));
    EXPECT_TRUE(outline.m_bSelCenter1 && !outline.m_bSelCenter0);
    EXPECT_FALSE(outline.IsSelectCenter({851, 300}, TRUE));
}
