/*
 * Turns stretches of a road into outline elements and checks them against positions and lengths
 * worked out from the road itself. A straight becomes one element, an arc one or two, and a
 * clothoid a run of chords, all at an offset to one side of the line. Most tests build the outline
 * through Along, then look at its element count, ends or length; others call the clothoid, arc and
 * point-to-point functions directly.
 */
#include "support/roads.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// The offset is measured across the road and 600 is the chord step for clothoids. Stations 0 and 0
// stand for the whole road, as the first test uses them.
CTwinVectorArray Along(const CLineInfoApp& road, double from, double to, double offset = 0) {
    CTwinVectorArray outline;
    outline.AddFromLineInfo(&road, from, to, offset, 600);
    return outline;
}

TEST(AlongAlignment, TheWholeParallelChainsAndHasTheTrueLength) {
    for (const long turn : {1, -1}) {
        for (const double arcLength : {100'000.0, kLoopLength}) {
            for (const double offset : {-3500, 3500}) {
                SCOPED_TRACE(testing::Message() << turn << ", " << arcLength << ", " << offset);
                CLineInfoApp road = CurvedRoad(turn, arcLength);
                road.AddCurve(0, 100'000, 10'000, 0, -turn);
                CTwinVectorArray outline = Along(road, 0, 0, offset);
                // Two straights, 67 chords to a clothoid, and the arcs.
                EXPECT_EQ(outline.GetSize(), 2 + 2 * 67 + (arcLength == kLoopLength ? 3 : 2));
                outline.Sort(kChainTolerance, FALSE);
                EXPECT_TRUE(IsChained(outline, 1e-6));
                // The net turn in radians: 0.2 for the two clothoids, the arc over its radius of
                // 200,000, less 0.1 for the added curve, which bends the other way.
                const double wholeTurn = turn * (0.2 + arcLength / 200'000 - 0.1);
                // A parallel gains its offset times the turn. With turn 1, an arc of 100,000 and
                // an offset of 3500, the turn is 0.6 and the length 290,000 + 2100. The tolerance
                // leaves room for chords being shorter than the clothoid.
                EXPECT_NEAR(outline.GetLength(), 190'000 + arcLength + offset * wholeTurn, 0.02);
            }
        }
    }
}

TEST(AlongAlignment, ArcsRunCounterClockwiseAndLoopsAreHalved) {
    for (const long turn : {1, -1}) {
        const CLineInfoApp road = CurvedRoad(turn, kLoopLength);
        // Passed by reference and moved on by the call, from the start of the arc to its end.
        double station = 1'100'000;
        CTwinVectorArray arcs;
        arcs.AddFromLineSplit(&road, road.GetLineSplitStt(), station, 1'900'000, 10, 600);
        EXPECT_EQ(station, 1'900'000);
        // The stretch of 800,000 on a radius of 200,000 turns through 4 radians, more than half a
        // circle, so it is cut at 1,500,000 into two arcs of 2 radians.
        ASSERT_EQ(arcs.GetSize(), 2);
        for (int i = 0; i < 2; ++i) {
            CDPoint start = road.GetXyLineDis(1'100'000 + 400'000 * i, 10);
            CDPoint end = road.GetXyLineDis(1'500'000 + 400'000 * i, 10);
            // A road that bends clockwise meets the ends in the opposite order to the stored arc.
            if (turn < 0) std::swap(start, end);
            EXPECT_TRUE(Near(StartOf(arcs[i]), start, 1e-6));
            EXPECT_TRUE(Near(EndOf(arcs[i]), end, 1e-6));
            EXPECT_EQ(CodeOf(arcs[i]), -1);
            // The offset of 10 widens the radius to 200,010 for turn 1 and narrows it to 199,990
            // for turn -1.
            EXPECT_EQ(SignedRadiusOf(arcs[i]), 200'000 + turn * 10);
        }
    }
}

// Chords are counted in steps of 600: 1000 of clothoid takes two, and 1800 takes three. An offset
// of -200,000 leaves the arc no radius, so nothing is added.
TEST(AlongAlignment, CountsOfElementsBetweenStations) {
    const struct {
        const char* what;
        double from, to, offset;
        int count;
    } cases[] = {
        {"on the first straight", 1'010'000, 1'020'000, 0, 1},
        {"descending, into the clothoid", 1'051'000, 1'040'000, 0, 1 + 2},
        {"an offset that reaches the centre", 1'100'000, 1'110'000, -200'000, 0},
        {"chords that run on into the straight", 1'229'400, 1'231'200, 0, 3},
        {"far into the straight", 1'229'400, 1'270'000, 0, 1 + 1},
    };
    for (const auto& [what, from, to, offset, count] : cases) {
        EXPECT_EQ(Along(CurvedRoad(1), from, to, offset).GetSize(), count) << what;
    }
}

TEST(AlongAlignment, ARoadWithoutCurvesIsOneElementInTheOrderGiven) {
    CLineInfoApp road;
    // The element runs backwards, from 900 to 100, yet stays at y = -5: the side follows the
    // road's direction and not the order of the stations.
    CTwinVectorArray outline = Along(road, 900, 100, 5);
    outline.AddFromLineInfo(nullptr, 0, 100, 0, 600);
    road.SetQtyIp(3);  // Counted, but missing.
    outline.AddFromLineInfo(&road, 0, 100, 0, 600);
    ASSERT_EQ(outline.GetSize(), 1);
    EXPECT_EQ(outline[0], Segment({900, -5}, {100, -5}));
}

TEST(AlongAlignment, ChordsEndOnTheLastStationWhateverTheStep) {
    const CLineInfoApp road = CurvedRoad(1);
    // A length of 1000 in steps of 600 gives chords of 600 and 400. Steps that cannot divide it,
    // such as zero, negative, NaN or vanishingly small ones, fall back to a single chord.
    const std::pair<double, int> cases[] = {{600, 2}, {500, 2},  {1000, 1},  {0, 1},
                                            {-1, 1},  {kNaN, 1}, {1e-11, 1}, {kInfinity, 1}};
    for (const auto& [step, count] : cases) {
        CTwinVectorArray chords;
        chords.AddFromLSClothoid(&road, 1'060'000, 1'061'000, 0, step);
        ASSERT_EQ(chords.GetSize(), count) << step;
        EXPECT_EQ(EndOf(chords[count - 1]), road.GetXyLineDis(1'061'000, 0));
    }
    CTwinVectorArray chords;
    // A station that is not finite also gives one chord per call, so the loop over steps cannot
    // run without end.
    chords.AddFromLSClothoid(&road, 0, kInfinity, 0, 600);
    chords.AddFromLSClothoid(&road, 0, kNaN, 0, 600);
    chords.AddFromLSClothoid(&road, -kInfinity, 0, 0, 600);
    EXPECT_EQ(chords.GetSize(), 3);
}

TEST(AlongAlignment, BetweenPointsTheFlagChoosesTheSide) {
    const CLineInfoApp road = CurvedRoad(1);
    for (const BOOL onLeft : {TRUE, FALSE}) {
        CTwinVectorArray outline;
        // The distance of 70 comes from the first point alone; the second point's -999 has no
        // effect on the result.
        outline.AddFromLineInfo(&road, CDPoint(1000, 70), CDPoint(9000, -999), onLeft, 0);
        ASSERT_EQ(outline.GetSize(), 1);
        EXPECT_TRUE(Near(EndOf(outline[0]), {9000, onLeft ? 70.0 : -70.0}, 1e-6));
    }
}

TEST(AlongAlignment, OnlyAnElementSoCodedIsMeasuredAlongTheRoad) {
    CLineInfoApp road = CurvedRoad(1);
    CTwinVector element =
        Segment(road.GetXyLineDis(1'100'000, 2000), road.GetXyLineDis(1'150'000, 0));
    EXPECT_EQ(element.GetLengthLine(FALSE, &road), element.GetLength(FALSE));
    element.m_v1.z = kAlongAlignment;
    // The stations span 50,000 on a radius of 200,000, or 0.25 radian. At the start's offset of
    // 2000 that is 0.25 * 202,000 = 50,500.
    EXPECT_NEAR(element.GetLengthLine(FALSE, nullptr), 50'500, 1e-6);

    // Its chord is shorter, so a walk to just before the end runs off the outline.
    EXPECT_EQ(CTwinVectorArray{element}.GetXyDistFromStt(50'499), EndOf(element));
}

}  // namespace
