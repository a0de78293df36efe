#include <algorithm>
#include <numbers>
#include <vector>

#include "approach_slab/slabs.h"

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::mat_slabs;

namespace {

const double kRoot2 = std::sqrt(2.0);
const double kRoot137 = std::sqrt(137.0);

struct Edge {
    CDPoint from;
    CDPoint to;
    CString name;
};

void ExpectEdges(const CTwinVectorArray& outline, const std::vector<Edge>& edges) {
    ASSERT_EQ(outline.GetSize(), std::ssize(edges));
    for (int i = 0; i < outline.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(StartOf(outline[i]), edges[i].from, 1e-6));
        EXPECT_TRUE(Near(EndOf(outline[i]), edges[i].to, 1e-6));
        EXPECT_EQ(outline[i].m_strInfo, edges[i].name);
    }
}

CTwinVectorArray Zone(CApsApp& slab, long index) {
    CTwinVectorArray zone;
    slab.GetTvRebarArea(index, zone);
    return zone;
}

CTwinVectorArray CoverOf(CApsApp& slab) {
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    return cover;
}

bool IsDefault(const CTwinVector& element) {
    return element.m_strInfo.IsEmpty() && CDPoint(element.m_v1).IsZero() &&
           CDPoint(element.m_v2).IsZero();
}

}  // namespace

TEST(BarZones, HaunchesOfASquareSlabMakeZonesBesideTheFullLengthStrip) {
    auto slab = SquareSlab();
    const double baseLow = 380 + 120 * kRoot2;
    const double baseHigh = 10620 - 120 * kRoot2;
    const double haunchFoot = -380 - 120 * kRoot2;

    CTwinVectorArray zone = Zone(*slab, 0);
    EXPECT_EQ(zone.m_strName, "주철근1영역"_kr);
    ExpectEdges(zone, {{{-120, baseLow}, {-120, baseHigh}, "기준면"_kr},
                       {{-120, baseLow}, {-5920, baseLow}, "좌측면"_kr},
                       {{-5920, baseLow}, {-5920, baseHigh}, "끝면"_kr},
                       {{-5920, baseHigh}, {-120, baseHigh}, "우측면"_kr}});

    // The side zones keep the name the caller's outline had.
    zone.m_strName = "mine";
    slab->GetTvRebarArea(1L, zone);
    EXPECT_EQ(zone.m_strName, "mine");
    ExpectEdges(zone, {{{-120, baseLow}, {haunchFoot, 120}, "좌측헌치"_kr},
                       {{haunchFoot, 120}, {-5920, 120}, "좌측면"_kr},
                       {{-5920, 120}, {-5920, baseLow}, "끝면"_kr},
                       {{-5920, baseLow}, {-120, baseLow}, "우측면"_kr}});
    ExpectEdges(Zone(*slab, 2), {{{-5920, 10880}, {haunchFoot, 10880}, "우측면"_kr},
                                 {{haunchFoot, 10880}, {-120, baseHigh}, "우측헌치"_kr},
                                 {{-120, baseHigh}, {-5920, baseHigh}, "좌측면"_kr},
                                 {{-5920, baseHigh}, {-5920, 10880}, "끝면"_kr}});
    EXPECT_TRUE(slab->IsMainArea2());
    EXPECT_TRUE(slab->IsMainArea3());

    // Base line and far end are parallel: the distribution bars 1 take the whole outline.
    const CTwinVectorArray cover = CoverOf(*slab);
    EXPECT_EQ(Zone(*slab, 3), cover);
    EXPECT_EQ(Zone(*slab, 3).m_strName, cover.m_strName);
    EXPECT_EQ(Zone(*slab, 4).GetSize(), 0);
    EXPECT_FALSE(slab->IsSupArea2());

    const CTwinVectorArray whole = Zone(*slab, 10);
    EXPECT_EQ(whole, cover);
    EXPECT_EQ(whole.m_strName, "전체영역"_kr);
    for (const long other : {5L, 9L, -1L, 11L}) EXPECT_EQ(Zone(*slab, other).GetSize(), 0) << other;
}

TEST(BarZones, ARectangleHasOnlyTheStripAndNoEdgeLines) {
    auto slab = RectangleSlab(5200);
    ExpectEdges(Zone(*slab, 0), {{{-100, 100}, {-100, 5100}, "기준면"_kr},
                                 {{-100, 100}, {-5900, 100}, "좌측면"_kr},
                                 {{-5900, 100}, {-5900, 5100}, "끝면"_kr},
                                 {{-5900, 5100}, {-100, 5100}, "우측면"_kr}});
    EXPECT_EQ(Zone(*slab, 1).GetSize(), 0);
    EXPECT_EQ(Zone(*slab, 2).GetSize(), 0);
    EXPECT_FALSE(slab->IsMainArea2());
    EXPECT_FALSE(slab->IsMainArea3());
    EXPECT_FALSE(slab->IsSupArea2());
    // The base line is as long as the far end, so it is a distribution bar, not an edge bar.
    for (const long kind : {0L, 1L, 2L, 3L}) EXPECT_TRUE(IsDefault(slab->GetTvRebarPlanOut(kind)));
}

TEST(BarZones, AFarEndNarrowerOnTheLeftMovesTheStripToItsFoot) {
    // The cover outline's left side meets the base line (x = -100) at y = 200 and the far end
    // (x = -5900) at y = 80 + 0.75 * 5960 = 4550; its right side lies on y = 9900.
    auto slab = TaperedSlab();
    ExpectEdges(Zone(*slab, 0), {{{-100, 4550}, {-100, 9900}, "기준면"_kr},
                                 {{-100, 4550}, {-5900, 4550}, "좌측면"_kr},
                                 {{-5900, 4550}, {-5900, 9900}, "끝면"_kr},
                                 {{-5900, 9900}, {-100, 9900}, "우측면"_kr}});
    ExpectEdges(Zone(*slab, 1), {{{-100, 200}, {-5900, 4550}, "좌측면"_kr},
                                 {{-5900, 4550}, {-100, 4550}, "우측면"_kr},
                                 {{-100, 4550}, {-100, 200}, "기준면"_kr}});
    EXPECT_FALSE(slab->IsMainArea3());

    const CTwinVector left = slab->GetTvRebarPlanOut(1L);
    EXPECT_TRUE(Near(StartOf(left), {-100, 200}, 1e-6));
    EXPECT_TRUE(Near(EndOf(left), {-5900, 4550}, 1e-6));
    EXPECT_EQ(left.m_strInfo, "접속슬래브좌측"_kr);
}

TEST(BarZones, AFarEndNarrowerOnlyWithinTheCoversMovesTheStripToItsFoot) {
    // The base line x = 0 from y = 0 to 10000, a right haunch to (-100, 10100) on x + y = 10000
    // and a right side that follows its wall along (-1, -1/80) to the end edge x = -6000, where
    // it ends at y = 10100 - 5900 / 80 = 10026.25: outside the base line's end, y = 10000. Moved
    // in by the covers of 100 the haunch lies on x + y = 10000 - 100√2 and meets the base line's
    // cover x = -100 at y = 10100 - 100√2 = 9958.58, while the side's cover, y = 10100 +
    // (x + 100) / 80 - 100√(1 + 1/6400), meets the end's cover x = -5900 at 9927.49, inside it:
    // the strip stops at that level, or its bars would leave the cover outline by the far end.
    const double slope = 1.0 / 80;
    const double farRight = 10100 - 5800 * slope - 100 * std::sqrt(1 + slope * slope);
    const SlabInput input = {
        {u8"기준면", {0, 0}, {0, 10000}},
        {u8"우측날개벽헌치", {0, 10000}, {-100, 10100}},
        {u8"좌측날개벽", {0, 0}, {-5000, 0}},
        {u8"우측날개벽", {-100, 10100}, {-5100, 10100 - 5000 * slope}},
    };
    auto slab = SlabFrom(input, 0, [](CApsApp& record) {
        record.m_bWingDir = record.m_bWingDirRight = TRUE;
        record.m_bWingDirLeft = FALSE;
    });
    ExpectEdges(Zone(*slab, 0), {{{-100, 100}, {-100, farRight}, "기준면"_kr},
                                 {{-100, 100}, {-5900, 100}, "좌측면"_kr},
                                 {{-5900, 100}, {-5900, farRight}, "끝면"_kr},
                                 {{-5900, farRight}, {-100, farRight}, "우측면"_kr}});
    for (const BOOL upper : {TRUE, FALSE}) {
        CTwinVectorArray bars;
        slab->GetTvRebarPlanMain(bars, 0, upper);
        ASSERT_GT(bars.GetSize(), 30);
        for (const CTwinVector& bar : bars) EXPECT_LE(bar.m_v1.y, farRight + 1e-6);
    }
}

TEST(BarZones, AFarEndWhollyBesideTheBaseLineLeavesNoStripAndPartsTheZonesBesideIt) {
    // The base line x = 0 from y = 0 to 10000 and both sides along their walls, (-1, -2), to the
    // end edge x = -6000, which then lies wholly beside the base line, from y = -12000 to -2000.
    // Moved in by the covers of 100: the base line to x = -100, the end to x = -5900, the left
    // side to y = 2x + 100√5 and the right side to y = 2x + 10000 - 100√5. No main bar runs
    // from the base line to the far end; the line along the slab through the base line's start,
    // y = 100√5 - 200, parts the two zones beside each other on the right side at
    // x = 100√5 - 5100.
    const double root5 = std::sqrt(5.0);
    const CDPoint baseStart(-100, 100 * root5 - 200), baseEnd(-100, 9800 - 100 * root5);
    const CDPoint farLeft(-5900, 100 * root5 - 11800), farRight(-5900, -1800 - 100 * root5);
    const CDPoint parting(100 * root5 - 5100, baseStart.y);
    const SlabInput input = {
        {u8"기준면", {0, 0}, {0, 10000}},
        {u8"좌측날개벽", {0, 0}, {-5000, -10000}},
        {u8"우측날개벽", {0, 10000}, {-5000, 0}},
    };
    auto slab = SlabFrom(input, 0, [](CApsApp& record) {
        record.m_bWingDir = record.m_bWingDirLeft = record.m_bWingDirRight = TRUE;
    });
    EXPECT_EQ(Zone(*slab, 0).GetSize(), 0);
    ExpectEdges(Zone(*slab, 1), {{baseStart, farLeft, "좌측면"_kr},
                                 {farLeft, farRight, "끝면"_kr},
                                 {farRight, parting, "우측면"_kr},
                                 {parting, baseStart, "우측면"_kr}});
    ExpectEdges(Zone(*slab, 2), {{parting, baseEnd, "우측면"_kr},
                                 {baseEnd, baseStart, "기준면"_kr},
                                 {baseStart, parting, "좌측면"_kr}});
    // Every main bar runs across the whole cover outline at its level, in one zone of the two.
    for (const BOOL upper : {TRUE, FALSE}) {
        CTwinVectorArray bars;
        EXPECT_FALSE(slab->GetTvRebarPlanMain(bars, 0, upper));
        std::vector<double> levels;
        for (const long zone : {1L, 2L}) {
            slab->GetTvRebarPlanMain(bars, zone, upper);
            ASSERT_GT(bars.GetSize(), 5);
            for (const CTwinVector& bar : bars) {
                const double y = bar.m_v1.y;
                const auto [farX, nearX] = std::minmax(bar.m_v1.x, bar.m_v2.x);
                EXPECT_NEAR(farX, std::max(-5900.0, (y - 10000 + 100 * root5) / 2), 1e-6);
                EXPECT_NEAR(nearX, std::min(-100.0, (y - 100 * root5) / 2), 1e-6);
                EXPECT_EQ(zone == 1, y <= baseStart.y + 1e-6) << y;
                levels.push_back(y);
            }
        }
        std::sort(levels.begin(), levels.end());
        EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    }
}

TEST(BarZones, ASquareEndOfASkewedSlabIsCutSquareToTheSlab) {
    // The far end lies on x = 80/11 - 20√137/11 - 6000 + 100; the cut line runs from the base
    // line's left end straight across to the right side.
    auto skewed = SkewedSlab();
    const double tan = 4.0 / 11;
    const double baseLow = 120 * tan - 120 * kRoot137 / 11;
    const double baseHigh = 10880 * tan - 120 * kRoot137 / 11;
    const double width = 6000 - 200 * kRoot137 / 11;
    ExpectEdges(Zone(*skewed, 0), {{{baseLow, 120}, {baseHigh, 10880}, "기준면"_kr},
                                   {{baseLow, 120}, {baseLow - width, 120}, "좌측면"_kr},
                                   {{baseLow - width, 120}, {baseHigh - width, 10880}, "끝면"_kr},
                                   {{baseHigh - width, 10880}, {baseHigh, 10880}, "우측면"_kr}});
    EXPECT_EQ(Zone(*skewed, 3), CoverOf(*skewed));
    EXPECT_FALSE(skewed->IsSupArea2());
    EXPECT_TRUE(IsDefault(skewed->GetTvRebarPlanOut(0L)));

    auto square = SkewedSlab(true);
    const double end = 20 * tan - 20 * kRoot137 / 11 - 5900;
    ExpectEdges(Zone(*square, 3), {{{baseLow, 10880}, {baseLow, 120}, "배력근1기준면"_kr},
                                   {{baseLow, 120}, {end, 120}, "배력근1좌측면"_kr},
                                   {{end, 120}, {end, 10880}, "배력근1끝면"_kr},
                                   {{end, 10880}, {baseLow, 10880}, "배력근1우측면"_kr}});

    // Base line, cut line and the closing piece along the right side, chained.
    const CTwinVectorArray before = Zone(*square, 4);
    ASSERT_EQ(before.GetSize(), 3);
    EXPECT_TRUE(square->IsSupArea2());
    const std::vector<CDPoint> corners{{baseLow, 120}, {baseHigh, 10880}, {baseLow, 10880}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(EndOf(before[i]), StartOf(before[(i + 1) % 3]), 1e-3));
        EXPECT_TRUE(std::ranges::any_of(
            corners, [&](CDPoint c) { return AlmostEqual(StartOf(before[i]), c, 1e-6); }));
    }
    EXPECT_NEAR(before.GetLength(), 10760 * kRoot137 / 11 + 10760 + (baseHigh - baseLow), 1e-6);
    EXPECT_GE(before.GetIdxByInfo("배력근2기준면"_kr), 0);
    EXPECT_GE(before.GetIdxByInfo("배력근2끝면"_kr), 0);

    // The base line is longer than the far end now: it is edge bar 1.
    EXPECT_NEAR(Length(square->GetTvRebarPlanOut(0L)), 10760 * kRoot137 / 11, 1e-6);
}

TEST(BarZones, AHaunchWithinItsCoverLeavesTheZoneBeforeTheCutLineClosed) {
    // The base line from (0, 0) to (-3000, 10000), on x + 0.3 y = 0, with a left haunch to
    // (-80, -35), squared from the left. The haunch reaches 35 across the slab, less than the
    // side cover of 100: the cover lines of the base line, x + 0.3 y = -100 √1.09, and of the
    // left side, y = 65, meet beyond it, at x = -19.5 - 100 √1.09, and the haunch's cover line
    // is a point there. The right side's cover line y = 9900 meets the base line's at
    // x = -2970 - 100 √1.09. The cut line runs square to the slab from that right end down to
    // the left side, and the zone before it is the triangle between the three, closed along the
    // left side.
    auto slab =
        SlabFrom({{u8"기준면", {0, 0}, {-3000, 10000}}, {u8"좌측날개벽헌치", {0, 0}, {-80, -35}}},
                 0, [](CApsApp& squared) {
                     squared.m_bSquareEnd = TRUE;
                     squared.m_bSquareEndFromLeft = TRUE;
                 });
    const double offset = 100 * std::sqrt(1.09);
    const CDPoint low(-19.5 - offset, 65);
    const CDPoint high(-2970 - offset, 9900);
    const CDPoint cutFoot(high.x, 65);
    ExpectEdges(Zone(*slab, 4), {{low, high, "배력근2기준면"_kr},
                                 {high, cutFoot, "배력근2끝면"_kr},
                                 {cutFoot, low, CString()}});
    EXPECT_TRUE(slab->IsSupArea2());

    // Each distribution bar there runs square to the slab from the left side's cover line up to
    // the base line's, (x(low) - x) / 0.3 long at its x.
    for (const BOOL upper : {TRUE, FALSE}) {
        SCOPED_TRACE(upper);
        CTwinVectorArray bars;
        slab->GetTvRebarPlanSup(bars, 4, upper);
        EXPECT_GT(bars.GetSize(), 5);
        for (const CTwinVector& bar : bars) {
            const double x = bar.m_v1.x;
            EXPECT_GT(x, high.x);
            EXPECT_LT(x, low.x);
            EXPECT_NEAR(bar.m_v2.x, x, 1e-6);
            EXPECT_NEAR(Length(bar), (low.x - x) / 0.3, 1e-6);
        }
    }
}

TEST(BarZones, EachSidesEdgeLineFollowsTheZoneOnItsOwnSide) {
    // At the end abutment zone 1 is the right-side zone and zone 2 the left-side one.
    auto slab = EndSlabTaperedOnTheLeft();
    EXPECT_EQ(Zone(*slab, 1).GetSize(), 0);
    EXPECT_EQ(Zone(*slab, 2).GetSize(), 3);
    EXPECT_EQ(Zone(*slab, 2)[0].m_strInfo, "좌측면"_kr);
    EXPECT_FALSE(slab->IsMainArea2());
    EXPECT_TRUE(slab->IsMainArea3());

    // The tapered left side is edge bar 2 although zone 1 does not exist.
    const CTwinVector left = slab->GetTvRebarPlanOut(1L);
    EXPECT_EQ(left.m_strInfo, "접속슬래브좌측"_kr);
    EXPECT_TRUE(Near(StartOf(left), {100, 9950}, 1e-6));
    EXPECT_TRUE(Near(EndOf(left), {5900, 14300}, 1e-6));
    EXPECT_EQ(Length(slab->GetTvRebarPlanOut(2L)), 0);

    // Sides along the slab give no edge line even where their zone exists; they keep their name.
    auto square = SquareSlab();
    const struct {
        long kind;
        CString name;
        double length;
    } cases[] = {{0, "기준면"_kr, 10240 - 240 * kRoot2},
                 {1, "접속슬래브좌측"_kr, 0},
                 {2, "접속슬래브우측"_kr, 0},
                 {3, "", 0},
                 {-1, "", 0}};
    for (const auto& [kind, name, length] : cases) {
        SCOPED_TRACE(kind);
        const CTwinVector edge = square->GetTvRebarPlanOut(kind);
        EXPECT_EQ(edge.m_strInfo, name);
        EXPECT_NEAR(Length(edge), length, 1e-6);
    }
}

TEST(HalfZones, EachSideOfTheCentreLineEnclosesItsHalf) {
    auto slab = SquareSlab();
    const double baseLow = 380 + 120 * kRoot2;
    const double baseHigh = 10620 - 120 * kRoot2;
    const double haunchFoot = -380 - 120 * kRoot2;
    // The centre line runs along y = 5500, shifted 0.1 toward the side asked for.
    CTwinVectorArray half;
    slab->GetTvRebarArea(0, half);
    ExpectEdges(half, {{{haunchFoot, 120}, {-5920, 120}, "접속슬래브좌측"_kr},
                       {{-120, baseLow}, {haunchFoot, 120}, "좌측날개벽헌치"_kr},
                       {{-120, baseLow}, {-120, 5499.9}, "기준면"_kr},
                       {{-120, 5499.9}, {-5920, 5499.9}, "접속슬래브평면중심"_kr},
                       {{-5920, 5499.9}, {-5920, 120}, "접속슬래브끝면"_kr}});
    slab->GetTvRebarArea(1, half);
    ExpectEdges(half, {{{haunchFoot, 10880}, {-5920, 10880}, "접속슬래브우측"_kr},
                       {{haunchFoot, 10880}, {-120, baseHigh}, "우측날개벽헌치"_kr},
                       {{-120, baseHigh}, {-120, 5500.1}, "기준면"_kr},
                       {{-120, 5500.1}, {-5920, 5500.1}, "접속슬래브평면중심"_kr},
                       {{-5920, 5500.1}, {-5920, 10880}, "접속슬래브끝면"_kr}});

    // Without a haunch the base piece starts at the side.
    auto rectangle = RectangleSlab(5200);
    rectangle->GetTvRebarArea(0, half);
    ASSERT_EQ(half.GetSize(), 4);
    EXPECT_TRUE(Near(StartOf(half[1]), {-100, 100}, 1e-6));
    EXPECT_TRUE(Near(EndOf(half[1]), {-100, 2599.9}, 1e-6));
}

TEST(CuttingCircles, SpanTheInsideAngleAtAFarCorner) {
    // The far end runs from (-6000, 4500) to (-6000, width); the left side comes from (0, 0).
    const double towardBase = 360 - std::atan2(4500, 6000) * 180 / std::numbers::pi;
    const struct {
        double width;
        int side;
        CDPoint centre;
        double radius, start, end;
    } cases[] = {
        // A fifth of the far end, 5500, is less than a third of the length, 6000.
        {10000, 0, {-6000, 4500}, 1100, towardBase, 450},
        {20000, 0, {-6000, 4500}, 2000, towardBase, 450},
        // The right side runs along the slab.
        {10000, 1, {-6000, 10000}, 0, 270, 360},
    };
    for (const auto& [width, side, centre, radius, start, end] : cases) {
        SCOPED_TRACE(testing::Message() << width << " " << side);
        auto slab = TaperedSlab(width);
        CDPoint at;
        double r = -1, from = -1, to = -1;
        slab->GetInfoCuttingCircle(side, at, r, from, to);
        EXPECT_TRUE(Near(at, centre, 1e-6));
        EXPECT_NEAR(r, radius, 1e-6);
        EXPECT_NEAR(from, start, 1e-6);
        EXPECT_NEAR(to, end, 1e-6);
    }
}
