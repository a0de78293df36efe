/*
 * Checks the geometry of road alignments, single clothoids and vertical profiles against values
 * worked out independently. Most alignment tests turn a station and an offset into a point, then
 * ask the road for the station, offset, crossing or length that belongs to it. They repeat this
 * over left and right turns, two arc lengths and three offsets. The remaining tests cover element
 * numbering, refused input, parabolic grades and the byte layout of the profile records.
 */
#include "support/archives.h"
#include "support/roads.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// Runs the check on 2 * 2 * 3 = 12 combinations; the trace names the one that failed.
void ForEachRoadAndOffset(auto check) {
    for (const long turn : {1, -1}) {
        for (const double arcLength : {100'000.0, kLoopLength}) {
            for (const double offset : {-3500.0, 0.0, 3500.0}) {
                SCOPED_TRACE(testing::Message() << turn << ", " << arcLength << ", " << offset);
                check(CurvedRoad(turn, arcLength), offset);
            }
        }
    }
}

TEST(Alignment, ClothoidAndArcLieWhereTheSeriesPutsThem) {
    // The tangent has turned by L / 2R = 0.1 at the end of the transition.
    const double x = 40'000 * (1 - 1e-2 / 10 + 1e-4 / 216 - 1e-6 / 9360 + 1e-8 / 685'440);
    const double y = 40'000 * (1e-1 / 3 - 1e-3 / 42 + 1e-5 / 1320 - 1e-7 / 75'600);
    for (const long turn : {1, -1}) {
        // The factor 7 shows that only the sign of the turn counts, since the direction reads back
        // as 1 or -1.
        const CLineInfoApp road = CurvedRoad(turn * 7);
        const CLineSplit& curve = *road.GetIPObj(0);
        const CDPoint arcStart(50'000 + x, turn * y);
        // The centre lies one radius to the left of the arc's start, still in the transition's own
        // frame. The checks below add the 50'000 straight and mirror y for a right turn.
        const CDPoint centre(x - 200'000 * std::sin(0.1), y + 200'000 * std::cos(0.1));
        EXPECT_EQ(curve.GetDirectionRotate(), turn);
        // A positive offset lies to the right of travel, so it gives a negative y on a road
        // heading along x, whichever way the curve turns later.
        EXPECT_TRUE(Near(road.GetXyLineDis(1'010'000, 3500), {10'000, -3500}));
        EXPECT_TRUE(Near(road.GetXyLineDis(1'090'000, 0), arcStart, 1e-8));
        // The transitions turn the road by 0.1 each and the arc by 100'000 / 200'000 = 0.5, which
        // makes 0.7. A station far past the end keeps that last direction.
        EXPECT_TRUE(Near(road.GetAngleAzimuth(2'000'000), ToDPointFromRadian(turn * 0.7)));
        EXPECT_TRUE(Near(curve.m_xyCentre, {50'000 + centre.x, turn * centre.y}, 1e-8));
        EXPECT_TRUE(Near(curve.m_entry.GetXy_Clothoid(40'000), arcStart, 1e-8));
        EXPECT_TRUE(
            Near(curve.m_exit.GetXy_Clothoid(40'000), road.GetXyLineDis(1'190'000, 0), 1e-8));
        for (const CClothoid& transition : {curve.m_entry, curve.m_exit}) {
            EXPECT_NEAR(transition.GetLengthDeltaR1_Clothoid(), centre.y - 200'000, 1e-7);
            // The tangents meet at half the total turn, 0.7 / 2 = 0.35, seen from the centre;
            // equal transitions give the same length on both sides.
            EXPECT_NEAR(transition.GetLengthBtcToIp_Clothoid(),
                        centre.x + centre.y * std::tan(0.35), 1e-7);
        }
    }
}

TEST(Alignment, FeetGiveBackStationAndOffsetEvenBeyondTheEnds) {
    ForEachRoadAndOffset([](const CLineInfoApp& road, double offset) {
        // The stations start 10'000 before the road and run almost 10'000 past it, so feet on the
        // prolonged end tangents are covered too.
        for (double station = 990'000; station < road.GetStationEpLine() + 10'000;
             station += 2500) {
            const CDPoint point = road.GetXyLineDis(station, offset);
            double found = 0;
            ASSERT_TRUE(road.GetStationMatchVerticalByXy(point, found, 0, 0));
            ASSERT_NEAR(found, station, 1e-6);
            ASSERT_NEAR(road.GetDisMatchVerticalByXy(point, 0, 0), offset, 1e-6);
        }
    });
    // A point that has no foot must leave the output alone, which the 5 makes visible.
    double untouched = 5;
    EXPECT_FALSE(CurvedRoad(1).GetStationMatchVerticalByXy({kNaN, 0}, untouched));
    EXPECT_EQ(untouched, 5);
}

TEST(Alignment, AProlongedTangentDoesNotCaptureAPointBesideTheRoad) {
    CLineInfoApp road;  // The exit of this loop heads for (200, 0).
    road.AddStraight(300);
    // The arc turns 150 pi / 100 = 270 degrees to the left and ends at (200, 100), heading down.
    // The tested point is only 1 from that prolonged tangent but 10 to the left of the first
    // straight, and the straight has to win.
    road.AddCurve(0, 100, 150 * kPi, 0, 1);
    EXPECT_NEAR(road.GetDisMatchVerticalByXy({201, 10}), -10, 1e-9);
}

TEST(Alignment, IsSmoothAtItsJointsAndAsLongAsAFinePolyline) {
    ForEachRoadAndOffset([](const CLineInfoApp& road, double offset) {
        const double start = road.m_dStationStt;
        const double end = road.GetStationEpLine();
        for (const double joint :
             {start, start + 50e3, start + 90e3, end - 90e3, end - 50e3, end}) {
            const double before = joint - 1e-7;
            const double after = joint + 1e-7;
            EXPECT_TRUE(
                Near(road.GetXyLineDis(before, offset), road.GetXyLineDis(after, offset), 1e-6));
            EXPECT_TRUE(Near(road.GetAngleAzimuth(before), road.GetAngleAzimuth(after)));
        }
        // With an arc of 100'000 the road is 280'000 long, so a chord on its axis spans 14 and
        // falls short of an arc of radius 200'000 by only about 3e-9.
        constexpr int kChords = 20'000;
        const auto at = [&](int i) {
            return road.GetXyLineDis(start + (end - start) * i / kChords, offset);
        };
        double polyline = 0;
        for (int i = 0; i < kChords; ++i) polyline += Distance(at(i), at(i + 1));
        // The stations are passed in falling order, yet the length is positive.
        EXPECT_NEAR(road.GetLengthByDis(end, start, offset), polyline, 0.01);
    });
}

TEST(Alignment, MeetsSegmentsAndSmallArcsAnywhere) {
    ForEachRoadAndOffset([](const CLineInfoApp& road, double offset) {
        for (const double station : {995'000, 1'020'123, 1'050'000, 1'071'234, 1'133'333}) {
            const auto beside = [&](double more) {
                return road.GetXyLineDis(station, offset + more);
            };
            double first = 0, second = 0;
            // The segment starts exactly on the offset line, and touching with an end counts as
            // meeting. Starting 1 further out, as below, it misses.
            ASSERT_TRUE(road.GetStationMatchSegment(beside(0), beside(90), first, offset));
            EXPECT_NEAR(first, station, 1e-6);
            EXPECT_FALSE(road.GetStationMatchSegment(beside(1), beside(90), first, offset));

            // A circle of radius 5 whose centre is 3 to the right is cut 4 before and 4 after.
            const CDPoint ahead = road.GetAngleAzimuth(station);
            const auto meet = [&](double radius, CDPoint from, CDPoint to) {
                return road.GetStationMatchArcFull(beside(3), radius, from, to, first, second,
                                                   offset);
            };
            // Arcs run counterclockwise between the two directions. From ahead to behind the arc
            // passes on the left, where both crossings lie; the opposite half, tried below, has
            // none.
            ASSERT_EQ(meet(5, ahead, -ahead), 2);
            EXPECT_NEAR(road.GetLengthByDis(first, second, offset), 8, 1e-3);
            // The outputs are ordered by station, although this arc reaches the crossing ahead
            // first.
            EXPECT_LT(first, station);
            ASSERT_EQ(meet(5, ahead, ahead.Rotate90()), 1);
            // A single crossing fills both outputs.
            EXPECT_EQ(first, second);
            EXPECT_EQ(meet(5, -ahead, ahead), 0);
            // With the centre 3 away, a radius of 2.9 falls short and a radius of 3 touches once.
            EXPECT_EQ(meet(2.9, ahead, -ahead), 0);
            EXPECT_EQ(meet(3, ahead, -ahead), 1);
        }
    });
}

TEST(Alignment, FindsBothEndsOfAShortChordOnTheArc) {
    const CLineInfoApp road = CurvedRoad(1);
    double station = 0;
    // The chord leaves the arc by 1000² / (8 * 200'000) = 0.625 at its middle, so it meets the
    // road only at its ends. The smaller station is answered, although the segment starts at the
    // larger.
    ASSERT_TRUE(road.GetStationMatchSegment(road.GetXyLineDis(1'101'000, 0),
                                            road.GetXyLineDis(1'100'000, 0), station, 0));
    EXPECT_NEAR(station, 1'100'000, 1e-6);
}

TEST(Alignment, NumbersItsElementsAndRefusesImpossibleOnes) {
    CLineInfoApp road = CurvedRoad(1);
    road.AddCurve(0, 500, 100, 0, -1);
    EXPECT_THROW(road.AddCurve(0, 0, 100, 0, 1), CInvalidArgException);
    EXPECT_THROW(road.AddStraight(-1), CInvalidArgException);
    // The two refused elements must leave no trace, so the count stays at 2.
    EXPECT_EQ(road.GetSearchIpEnd(), 2);
    EXPECT_EQ(road.GetNumberIp(0), 0);
    EXPECT_EQ(road.GetNumberIp(1'279'999), 0);
    // The first element is 280'000 long and the road starts at 1'000'000. A joint belongs to the
    // element after it, and stations outside the road go to the nearest end element.
    EXPECT_EQ(road.GetNumberIp(1'280'000), 1);
    EXPECT_EQ(road.GetNumberIp(9e9), 1);
    EXPECT_EQ(road.GetLineSplitStt()->m_pNext, road.GetIPObj(1));
    EXPECT_EQ(road.GetIPObj(2), nullptr);
    EXPECT_EQ(road.GetIPObj(-1), nullptr);

    road.SetQtyIp(70'000);
    // The count is kept in 16 signed bits: 70'000 - 65'536 = 4464, while -3 fits unchanged.
    EXPECT_EQ(road.GetQtyIp(), 4464);
    road.SetQtyIp(-3);
    EXPECT_EQ(road.GetQtyIp(), -3);
}

TEST(Clothoid, TakesTheComplexParameterOnlyWithAllThreeValues) {
    CClothoid clothoid;
    clothoid.m_xyStart = {10, 20};
    clothoid.SetAngFir_Clothoid({0, 1});
    clothoid.m_dComplexA = 1000;
    clothoid.m_dComplexRadius = 500;
    // Without the third value, the radius, the parameter is ignored and the curve stays straight.
    EXPECT_TRUE(Near(clothoid.GetXy_Clothoid(60), {10, 80}));
    clothoid.m_dRadius = 800;  // Now it leaves the tangent by L^3 / 6A^2.
    // The shift is 60³ / (6 * 1000²) = 0.036, and left of the heading (0, 1) means towards
    // negative x.
    EXPECT_TRUE(Near(clothoid.GetXy_Clothoid(60), {10 - 0.036, 80}, 1e-4));
}

TEST(Profile, RoundsItsGradesWithParabolas) {
    CVLine profile;
    EXPECT_EQ(profile.GetElevationPlanEl(5), 0);
    profile.AddGradePoint(0, 100);
    EXPECT_EQ(profile.GetElevationPlanEl(5), 100);
    profile.AddGradePoint(1000, 140, 400);
    profile.AddGradePoint(2000, 120);
    // From +4 % to -2 %: the middle ordinate is 0.06 * 400 / 8 = 3.
    const CDPoint cases[] = {{-100, 96},     {800, 132},  {900, 135.25}, {1000, 137},
                             {1100, 137.25}, {1200, 136}, {3000, 100}};
    // At 900 the grade line stands at 136 and the parabola, begun at 800, has dropped 0.06 * 100²
    // / (2 * 400) = 0.75 below it. Outside the grade points the outer grades simply continue.
    for (const auto& [station, elevation] : cases) {
        EXPECT_NEAR(profile.GetElevationPlanEl(station), elevation, 1e-9) << station;
    }
    EXPECT_EQ(profile.GetLengthJongByInput(1), 400);
    EXPECT_THROW(profile.GetStationJongByInput(3), CInvalidArgException);
    EXPECT_THROW(profile.GetEleJongByInput(-1), CInvalidArgException);
    // A second grade point at the same station is refused.
    EXPECT_THROW(profile.AddGradePoint(2000, 0), CInvalidArgException);
}

TEST(Profile, RecordsKeepTheirArchiveLayouts) {
    Bytes bytes = Written([](CArchive& ar) { ar << 1.5 << -2.0; });
    CVEarthLine ground;
    EXPECT_EQ(Stored(ground), Bytes(16, 0));
    Load(ground, bytes);
    EXPECT_EQ(ground.m_dElevation, -2);

    Bytes withJunk = bytes;
    // Loading reads all 56 bytes, but only the first two doubles matter: the other 40 bytes come
    // back as zeros when the copy is stored.
    withJunk.resize(56, 0x11);
    bytes.resize(56, 0);
    CSlop slope;
    Load(slope, withJunk);
    CSlop copy(&slope);
    EXPECT_EQ(copy.m_dStation, 1.5);
    EXPECT_EQ(Stored(copy), bytes);
}

}  // namespace
