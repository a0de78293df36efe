/*
 * Checks how bar outlines are cleaned, turned, mirrored, split into chains and given shear
 * symbols. The calls mostly rework the array they get, and the tests compare its start and end
 * points, flattened in order, so four expected points mean two elements. The order and direction
 * of the elements are therefore checked as well as the figure they draw.
 */
#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// Elements merge when they run end to start on one line, whatever their order in the list:
// 0→100→30 gives 0→30. A path that returns to its start would shrink to nothing, so its first
// element stays instead. Elements that meet head to head stay apart.
TEST(CleanOutline, MergesHeadToTailOnOneLine) {
    const struct {
        const char* what;
        CTwinVectorArray outline;
        std::vector<CDPoint> ends;
    } cases[] = {
        {"going on", OpenPath({{0, 0}, {100, 0}, {250, 0}}), {{0, 0}, {250, 0}}},
        {"turning back", OpenPath({{0, 0}, {100, 0}, {30, 0}}), {{0, 0}, {30, 0}}},
        {"all the way back", OpenPath({{0, 0}, {100, 0}, {0, 0}}), {{0, 0}, {100, 0}}},
        {"listed backwards",
         {Segment({2, 0}, {3, 0}), Segment({1, 0}, {2, 0}), Segment({0, 0}, {1, 0})},
         {{0, 0}, {3, 0}}},
        {"head to head",
         {Segment({0, 0}, {1, 0}), Segment({2, 0}, {1, 0})},
         {{0, 0}, {1, 0}, {2, 0}, {1, 0}}},
    };
    for (auto [what, outline, ends] : cases) {
        CRebarPlacing::RemoveMeanlessTwinVector(outline);
        EXPECT_TRUE(AllNear(Ends(outline), ends)) << what;
    }

    CTwinVectorArray texts = OpenPath({{0, 0}, {100, 0}, {250, 0}});
    texts[0].m_strVer = "1";
    texts[1].m_strVer = "2";
    CRebarPlacing::RemoveMeanlessTwinVector(texts);
    EXPECT_EQ(texts[0].m_strHor, "250+");
    EXPECT_EQ(texts[0].m_strVer, "1+2");
}

// The line from 0 to 100 takes in the one inside it and the reversed one from 250 to 100, while
// the gap from 250 to 300 keeps the last line apart. The element of no length goes.
TEST(CleanOutline, MergesTouchingAndOverlappingLinesButNoFillet) {
    CTwinVectorArray outline{ShortArc({-50, 50}, {0, 0}, 50), Segment({0, 0}, {100, 0}, "first"),
                             Segment({7, 7}, {7, 7}),         Segment({50, 0}, {80, 0}),
                             Segment({250, 0}, {100, 0}),     Segment({300, 0}, {400, 0})};
    CRebarPlacing::RemoveMergeParallelTwinVector(outline);
    EXPECT_TRUE(AllNear(Ends(outline), {{-50, 50}, {0, 0}, {0, 0}, {250, 0}, {300, 0}, {400, 0}}));
    EXPECT_EQ(outline[1].m_strInfo, "first");
}

TEST(TransformOutline, ArcsKeepTheirShapeAndSense) {
    const CTwinVectorArray figure{Segment({0, 0}, {100, 0}), ShortArc({100, 0}, {0, 100}, 100)};
    CTwinVectorArray outline = figure;
    CRebarPlacing::RotateTvArr(outline, {100, 0}, 90);
    EXPECT_TRUE(AllNear(Ends(outline), {{100, -100}, {100, 0}, {100, 0}, {0, -100}}));
    EXPECT_TRUE(Near(outline[1].GetXyCircleCenter(), {100, -100}, 1e-3));

    outline = figure;
    CRebarPlacing::RotateTvArr(outline, {0, 0}, 1e-6);
    EXPECT_EQ(outline, figure);

    // Sends x to -20 - x; the 3 has no effect. The elements also come out in reverse order with
    // their ends swapped. Mirroring and reversing each flip the arc's sense, so together they
    // leave its radius at +100.
    CRebarPlacing::Mirror(outline, {-10, 3}, TRUE);
    EXPECT_TRUE(AllNear(Ends(outline), {{-20, 100}, {-120, 0}, {-120, 0}, {-20, 0}}));
    EXPECT_TRUE(Near(outline[0].GetXyCircleCenter(), {-20, 0}, 1e-3));
    EXPECT_EQ(SignedRadiusOf(outline[0]), 100);
}

TEST(TransformOutline, FindsTheBottomAndItsNeighbours) {
    const CTwinVectorArray outline = ClosedPath({{9, 0}, {9, 5}, {0, 5}, {0, 0}});
    EXPECT_EQ(CRebarPlacing::GetIdxLeftBottomOfTvArr(outline), 3);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfTvArr(outline, 3, FALSE), 0);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfTvArr(outline, 0, TRUE), 3);
    EXPECT_EQ(CRebarPlacing::GetIdxLeftBottomOfTvArr({}), -1);
    EXPECT_EQ(CRebarPlacing::GetIdxSideOfTvArr({}, 0, TRUE), -1);
}

TEST(TransformOutline, SplitsIntoChains) {
    CTwinVectorArray loose = ClosedPath({{0, 0}, {9, 0}, {0, 9}});
    loose.AddAll(Box(20, 0, 30, 10));
    // Mixes the two figures, so the split must go by touching ends and not by position. The
    // triangle covers 9 × 9 / 2 = 40.5.
    loose.Swap(1, 5);
    CTwinVectorArrayArray chains;
    CRebarPlacing::ConvertTvArrToTvArrArrByClosePolygon(loose, chains, kChainTolerance, FALSE);
    ASSERT_EQ(chains.GetSize(), 2);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr(*chains[0]), 40.5);
    EXPECT_EQ(CRebarPlacing::GetAreaTvArr(*chains[1]), 100);
}

TEST(ShearSymbols, OfAnUprightBar) {
    const double slash = 50 / std::sqrt(2.0);
    const struct {
        const char* what;
        BOOL flip, mark, lap;
        std::vector<CDPoint> ends;
    } cases[] = {
        {"crank", 0, 0, 0, {{0, 0}, {-30, 50}, {-30, 50}, {-30, 950}, {-30, 950}, {0, 1000}}},
        {"flipped", 1, 0, 0, {{0, 0}, {30, 50}, {30, 50}, {30, 950}, {30, 950}, {0, 1000}}},
        {"lap", 0, 0, 1, {{0, 30}, {0, 80}, {0, 1030}, {0, -20}}},
        {"mark before lap", 0, 1, 1, {{slash, -slash}, {-slash, slash}}},
    };
    // With both mark and lap set, the mark alone comes out: a slash of length 100 centred on the
    // bar's start, in place of the bar.
    for (const auto& [what, flip, mark, lap, ends] : cases) {
        CTwinVectorArray bars{Segment({0, 0}, {0, 1000})};
        CRebarPlacing::GetTvArrShearRebar(bars, flip, mark, lap);
        EXPECT_TRUE(AllNear(Ends(bars), ends)) << what;
    }
}

}  // namespace
