#include <cmath>

#include "approach_slab/slabs.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::covered_slabs;

namespace {

/// How far from the square slab's corner its haunch meets the base line and the side: 500 +
/// 20√2 - 20 in the concrete, 500 + 120√2 - 120 on the cover line 100 inside.
const double kHaunchCover = 380 + 120 * std::sqrt(2.0);

struct NamedElement {
    const CString& name;
    CDPoint from, to;
};

void ExpectElements(const CTwinVectorArray& outline, const std::vector<NamedElement>& expected,
                    double tolerance = 1e-6) {
    for (const auto& [name, from, to] : expected) {
        SCOPED_TRACE(ToUtf8(name));
        CTwinVector element;
        ASSERT_TRUE(outline.GetTvByInfo(name, element));
        EXPECT_TRUE(Near(StartOf(element), from, tolerance));
        EXPECT_TRUE(Near(EndOf(element), to, tolerance));
    }
}

TEST(PlanCoverOutline, MovesEveryEdgeInwardAndOrdersTheTransverseEdgesAcross) {
    for (const BOOL stt : {TRUE, FALSE}) {
        SCOPED_TRACE(stt ? "toward negative x" : "toward positive x");
        auto slab = SquareSlab();
        slab->m_bStt = stt;
        slab->SyncAps(FALSE);
        CTwinVectorArray cover;
        cover.Add(Segment({1, 2}, {3, 4}));
        slab->GetTvRebarPlanOut(cover);

        // Turning the slab to run toward positive x turns its normal frame by half a turn; the
        // transverse edges then run toward falling y.
        const double s = stt ? 1 : -1;
        const auto at = [s](double x, double y) { return CDPoint(s * x, s * y); };
        EXPECT_EQ(cover.GetSize(), 6);
        ExpectElements(
            cover,
            {
                {"우측날개벽헌치"_kr, at(-kHaunchCover, 10880), at(-120, 11000 - kHaunchCover)},
                {"기준면"_kr, at(-120, kHaunchCover), at(-120, 11000 - kHaunchCover)},
                {"좌측날개벽헌치"_kr, at(-120, kHaunchCover), at(-kHaunchCover, 120)},
                {"접속슬래브좌측"_kr, at(-kHaunchCover, 120), at(-5920, 120)},
                {"접속슬래브끝면"_kr, at(-5920, 120), at(-5920, 10880)},
                {"접속슬래브우측"_kr, at(-5920, 10880), at(-kHaunchCover, 10880)},
            });
        // The concrete plan itself stays where it was.
        const double haunchConcrete = 480 + 20 * std::sqrt(2.0);
        ExpectElements(slab->m_tvArrPlan,
                       {{"기준면"_kr, at(-20, haunchConcrete), at(-20, 11000 - haunchConcrete)}});
    }
}

/// A plan whose side runs along y = 0 from its haunch toward the far end at x = -4610, 5000
/// wide, under a base line that is an arc of radius 10000 about (0, `centreY`) bulging away from
/// the slab: it leaves the haunch's corner at 8 degrees past the circle's lowest point, so that
/// it runs there 8 degrees off the slab's side, and meets the other side, y = 5000, further round.
/// The left haunch runs `haunch` from the arc down to the side at 45 degrees, toward the far end.
/// `mirrored` mirrors the plan in y = 0, where the right haunch and side take their place.
struct ArcCornerPlan {
    static constexpr double kRadius = 10000;
    static constexpr double kWidth = 5000;
    static constexpr double kFarEnd = -4610;
    static constexpr double kCover = 100;

    explicit ArcCornerPlan(double haunch, bool mirrored = false)
        : mirrored(mirrored),
          baseCorner(kRadius * std::sin(ToRadian(8)), haunch / std::sqrt(2.0)),
          sideCorner(baseCorner.x - baseCorner.y, 0),
          centreY(baseCorner.y + kRadius * std::cos(ToRadian(8))),
          otherEnd(OnCircle(kRadius, kWidth)) {}

    /// The plan cover outline of the slab toward -x with this plan and a side cover of `kCover`.
    CTwinVectorArray CoverOutline() const {
        auto slab = SlabWithoutInput();
        // The transverse edges then run away from the haunch's side.
        slab->m_bStt = !mirrored;
        slab->m_dCoverSide = kCover;
        // Counter-clockwise from the haunch's corner, its centre left of the chord; mirrored,
        // clockwise with its centre on the right.
        const double code = mirrored ? 1 : -1;
        const CTwinVector base(CVector(At(baseCorner), code),
                               CVector(At(otherEnd), -code * kRadius), "", "", "기준면"_kr);
        const CTwinVector edges[] = {
            Segment(At(baseCorner), At(sideCorner), HaunchName()),
            Segment(At(sideCorner), At({kFarEnd, 0}), SideName()),
            Segment(At({kFarEnd, 0}), At({kFarEnd, kWidth}), "접속슬래브끝면"_kr),
            Segment(At({kFarEnd, kWidth}), At(otherEnd),
                    mirrored ? "접속슬래브좌측"_kr : "접속슬래브우측"_kr),
        };
        // A plan runs clockwise: mirrored, the elements come in the other order, each reversed.
        CTwinVectorArray& plan = slab->m_tvArrPlan;
        if (!mirrored) plan.Add(base);
        for (const CTwinVector& element : edges) {
            if (mirrored) {
                plan.InsertAt(0, Segment(EndOf(element), StartOf(element), element.m_strInfo));
            } else {
                plan.Add(element);
            }
        }
        if (mirrored) plan.Add(base);
        CTwinVectorArray outline;
        slab->GetTvRebarPlanOut(outline);
        return outline;
    }

    /// Where the circle of radius `radius` about the centre meets the line y = `level`, on the
    /// base line's side.
    CDPoint OnCircle(double radius, double level) const {
        return {std::sqrt(radius * radius - (centreY - level) * (centreY - level)), level};
    }

    /// `point` of the plan as drawn, mirrored or not.
    CDPoint At(CDPoint point) const { return {point.x, mirrored ? -point.y : point.y}; }
    const CString& HaunchName() const {
        return mirrored ? "우측날개벽헌치"_kr : "좌측날개벽헌치"_kr;
    }
    const CString& SideName() const { return mirrored ? "접속슬래브우측"_kr : "접속슬래브좌측"_kr; }

    bool mirrored;
    CDPoint baseCorner;
    CDPoint sideCorner;
    double centreY;
    CDPoint otherEnd;
};

TEST(PlanCoverOutline, AHaunchShorterThanItsCoverBesideAnArcBaseLineKeepsTheSideCover) {
    // With a haunch of 2 under a cover of 100, the arc moved 100 in ends 0.44 short of the side's
    // moved line, y = 100, and the haunch's moved line lies beyond their meeting: joined one by one
    // they ran the haunch's cover backward, down to y = 95.85. It has no room: the arc of radius
    // 9900 meets y = 100 and the haunch's cover is that point. Mirrored, the outline reaches the
    // haunch from the side rather than from the base line.
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "right haunch" : "left haunch");
        const ArcCornerPlan plan(2, mirrored);
        const double cover = plan.kCover;
        const CTwinVectorArray outline = plan.CoverOutline();

        const CDPoint meeting = plan.At(plan.OnCircle(plan.kRadius - cover, cover));
        const CDPoint otherEnd = plan.At(plan.OnCircle(plan.kRadius - cover, plan.kWidth - cover));
        ExpectElements(outline, {
                                    {"기준면"_kr, meeting, otherEnd},
                                    {plan.HaunchName(), meeting, meeting},
                                });
        CTwinVector side;
        ASSERT_TRUE(outline.GetTvByInfo(plan.SideName(), side));
        const CDPoint farCorner = plan.At({plan.kFarEnd + cover, cover});
        EXPECT_TRUE(Near(StartOf(side), mirrored ? farCorner : meeting, 1e-6));
        EXPECT_TRUE(Near(EndOf(side), mirrored ? meeting : farCorner, 1e-6));
        for (const CTwinVector& element : outline) {
            SCOPED_TRACE(ToUtf8(element.m_strInfo));
            EXPECT_GE(plan.At(element.m_v1).y, cover - 1e-9);
            EXPECT_GE(plan.At(element.m_v2).y, cover - 1e-9);
        }
    }
}

TEST(PlanCoverOutline, AHaunchLongerThanItsCoverBesideAnArcBaseLineKeepsItsSense) {
    // A haunch of 400 keeps a cover element of its own, running down to the side's moved line
    // along its own moved line, x - y = 1391.731 - 282.843 - 100√2.
    const ArcCornerPlan plan(400);
    const double cover = plan.kCover;
    const CTwinVectorArray outline = plan.CoverOutline();

    const CTwinVector haunch = outline.GetTvByInfo("좌측날개벽헌치"_kr);
    const CDPoint sideEnd(plan.baseCorner.x - plan.baseCorner.y - cover * std::sqrt(2.0) + cover,
                          cover);
    EXPECT_TRUE(Near(EndOf(haunch), sideEnd, 1e-6));
    EXPECT_NEAR(Distance(StartOf(haunch), CDPoint(0, plan.centreY)), plan.kRadius - cover, 1e-6);
    EXPECT_GT((EndOf(haunch) - StartOf(haunch)).GetDot(plan.sideCorner - plan.baseCorner), 0);
    EXPECT_TRUE(Near(StartOf(outline.GetTvByInfo("접속슬래브좌측"_kr)), sideEnd, 1e-6));
}

/// Where the lines `from` to `to` and `otherFrom` to `otherTo`, each moved `cover` toward
/// `inside`, cross.
CDPoint MovedLinesCross(CDPoint from, CDPoint to, CDPoint otherFrom, CDPoint otherTo, double cover,
                        CDPoint inside) {
    const auto moved = [&](CDPoint start, CDPoint end) {
        const CDPoint along = (end - start) * (1 / Distance(start, end));
        CDPoint normal(-along.y, along.x);
        if (normal.GetDot(inside - start) < 0) normal = normal * -1;
        return std::pair(start + normal * cover, along);
    };
    const auto [point, along] = moved(from, to);
    const auto [otherPoint, otherAlong] = moved(otherFrom, otherTo);
    const double reach =
        (otherPoint - point).GetCrossProduct(otherAlong) / along.GetCrossProduct(otherAlong);
    return point + along * reach;
}

TEST(PlanCoverOutline, AShortArcBaseLineBetweenEdgesCloserThanTheirCoversHasNoCoverElement) {
    // Slabs toward +x whose side extents leave an arc base line 13 or 3,600 long that runs within
    // 10 degrees of the slab's direction, turning back beside the left side, closer to it than two
    // covers: the arc, moved in by the cover, lies wholly beyond the side's moved line, which
    // misses its circle or meets it only beyond the arc. The haunch's cover meets the side's cover
    // where their moved lines cross, and the base line's cover is that point, off the arc's sweep
    // and more than a cover from its ends. Joined one by one, the arc's cover ran out of the
    // concrete, to y = 371.9 above a side at y = 190.7, or to x = -7,376.8, beyond a base line
    // that ends at x = -3,568.3.
    const struct {
        const char* what;
        double cover;
        CDPoint haunchFrom, haunchTo, baseFrom, baseTo;
        double baseCode, baseRadius;
        CDPoint otherHaunchTo, sideTo, endTo, inside;
    } cases[] = {
        {"a 13 mm arc beside the left side, no left haunch",
         193.6,
         {79.2, 188.5},
         {1191.8, -617.8},
         {66.3, 190.7},
         {79.2, 188.5},
         -1,
         20790,
         {66.3, 190.7},
         {3604.9, 190.7},
         {5795.6, -617.8},
         {2000, 0}},
        {"a 3,600 mm arc between a 61 mm haunch and the left side",
         143.8,
         {-30.2, -31.2},
         {268.4, -1121.7},
         {-3568.3, 583.1},
         {-30.2, -31.2},
         1,
         -29499.1,
         {-3511.7, 607.0},
         {5303.5, -399.5},
         {9395.5, -1121.7},
         {2000, -500}},
    };
    for (const auto& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        auto slab = SlabWithoutInput();
        slab->m_bStt = FALSE;
        slab->m_xyDir = CDPoint(1, 0);
        slab->m_dCoverSide = fixture.cover;
        CTwinVectorArray& plan = slab->m_tvArrPlan;
        plan.Add(Segment(fixture.haunchFrom, fixture.haunchTo, "우측날개벽헌치"_kr));
        plan.Add(CTwinVector(CVector(fixture.baseFrom, fixture.baseCode),
                             CVector(fixture.baseTo, fixture.baseRadius), "", "", "기준면"_kr));
        if (!Near(fixture.otherHaunchTo, fixture.baseFrom, 1e-9)) {
            plan.Add(Segment(fixture.baseFrom, fixture.otherHaunchTo, "좌측날개벽헌치"_kr));
        }
        plan.Add(Segment(fixture.otherHaunchTo, fixture.sideTo, "접속슬래브좌측"_kr));
        plan.Add(Segment(fixture.sideTo, fixture.endTo, "접속슬래브끝면"_kr));
        plan.Add(Segment(fixture.haunchTo, fixture.endTo, "접속슬래브우측"_kr));
        CTwinVectorArray outline;
        slab->GetTvRebarPlanOut(outline);

        const CDPoint corner =
            MovedLinesCross(fixture.haunchFrom, fixture.haunchTo, fixture.otherHaunchTo,
                            fixture.sideTo, fixture.cover, fixture.inside);
        const CTwinVector base = outline.GetTvByInfo("기준면"_kr);
        EXPECT_TRUE(Near(EndOf(outline.GetTvByInfo("우측날개벽헌치"_kr)), corner, 1e-6));
        EXPECT_TRUE(Near(StartOf(base), corner, 1e-6));
        EXPECT_TRUE(Near(EndOf(base), corner, 1e-6));
        EXPECT_TRUE(Near(StartOf(outline.GetTvByInfo("접속슬래브좌측"_kr)), corner, 1e-6));
        // Off the arc's sweep, the corner's nearest points of the base line are its ends.
        EXPECT_GE(std::min(Distance(corner, fixture.baseFrom), Distance(corner, fixture.baseTo)),
                  fixture.cover);
    }
}

TEST(PlanCovers, AlongTheSlabTheSideCoverGrowsWithTheSkewOfTheEdges) {
    const struct {
        const char* what;
        CDPoint baseEnd;
        double cover;
    } cases[] = {
        {"square", {0, 10000}, 100},
        {"60 degrees", {10000 / std::sqrt(3.0), 10000}, 100 / std::sin(std::acos(-1.0) / 3)},
        {"4000 by 11000", {4000, 11000}, 100 * std::hypot(4000.0, 11000.0) / 11000},
    };
    for (const auto& [what, baseEnd, expected] : cases) {
        SCOPED_TRACE(what);
        auto slab = SkewedSlab(baseEnd);
        slab->SyncAps(FALSE);
        for (const int side : {0, 1}) {
            double start = 0;
            double end = 0;
            slab->GetCoverPlan(start, end, side);
            EXPECT_NEAR(start, expected, 1e-6);
            EXPECT_NEAR(end, expected, 1e-6);
        }
    }
}

TEST(PlanCovers, AcrossTheSlabTheLargerOfBothTransverseEdgesCounts) {
    const struct {
        const char* what;
        std::unique_ptr<CApsApp> slab;
        double first, second;
    } cases[] = {
        // The haunches leave the base line's ends only 41.4 inside, so the end edge's 100 counts.
        {"square with haunches", SquareSlab(), 100, 100},
        // The right side leans out at 3 in 4: at the far end its cover line lies 100 / 0.8 + 100
        // × 0.6 / 0.8 = 200 inside; at the base line 100 / 0.8 - 100 × 0.6 / 0.8 = 50.
        {"splayed right side", SplayedSlab(), 100, 200},
    };
    for (const auto& [what, slab, first, second] : cases) {
        SCOPED_TRACE(what);
        slab->SyncAps(FALSE);
        double a = -1;
        double b = -1;
        slab->GetCoverPlanEnd(a, b);
        EXPECT_NEAR(a, first, 1e-6);
        EXPECT_NEAR(b, second, 1e-6);
    }
}

TEST(SideCoverOutline, LiesOneThicknessDeepInsideTheEndCovers) {
    const double cover60 = 100 / std::sin(std::acos(-1.0) / 3);
    const struct {
        const char* what;
        std::unique_ptr<CApsApp> slab;
        int coverFromPlan;
        double startStation, endStation;
    } cases[] = {
        {"square", SquareSlab(), FALSE, -120, -5920},
        {"square, plan covers", SquareSlab(), TRUE, -120, -5920},
        {"60 degrees", SkewedSlab({10000 / std::sqrt(3.0), 10000}), FALSE, -120, -5920},
        {"60 degrees, plan covers", SkewedSlab({10000 / std::sqrt(3.0), 10000}), TRUE,
         -20 - cover60, -6020 + cover60},
    };
    for (const auto& [what, slab, coverFromPlan, startStation, endStation] : cases) {
        SCOPED_TRACE(what);
        slab->SyncAps(FALSE);
        slab->m_tvArrSide.RemoveAll();
        CTwinVectorArray cover;
        slab->GetTvRebarSideOut(cover, coverFromPlan);
        EXPECT_EQ(slab->m_tvArrSide.GetSize(), 6);

        // The top lies at 400 + 300: 80 below it, and 80 above the unhaunched underside at 300.
        ASSERT_EQ(cover.GetSize(), 4);
        const CDPoint startTop(startStation, 620);
        const CDPoint endTop(endStation, 620);
        const CDPoint endBottom(endStation, 380);
        const CDPoint startBottom(startStation, 380);
        ExpectElements(cover, {
                                  {"접속슬래브상면"_kr, startTop, endTop},
                                  {"접속슬래브끝단측면"_kr, endTop, endBottom},
                                  {"접속슬래브하면"_kr, endBottom, startBottom},
                                  {"접속슬래브시작단측면"_kr, startBottom, startTop},
                              });
        EXPECT_EQ(cover[0].m_strInfo, "접속슬래브상면"_kr);
        EXPECT_EQ(cover[2].m_strInfo, "접속슬래브하면"_kr);
    }
}

TEST(SideCoverOutline, MirrorsWhenTheSlabRunsTowardPositiveX) {
    auto slab = SquareSlab();
    slab->m_bStt = FALSE;
    slab->SyncAps(FALSE);
    CTwinVectorArray cover;
    slab->GetTvRebarSideOut(cover, TRUE);
    ExpectElements(cover, {
                              {"접속슬래브상면"_kr, {120, 620}, {5920, 620}},
                              {"접속슬래브끝단측면"_kr, {5920, 620}, {5920, 380}},
                              {"접속슬래브하면"_kr, {5920, 380}, {120, 380}},
                              {"접속슬래브시작단측면"_kr, {120, 380}, {120, 620}},
                          });
}

TEST(FrontCoverOutline, TakesTheLateralCoversOfTheirOwnSides) {
    const struct {
        const char* what;
        std::unique_ptr<CApsApp> slab;
        double left, right, bottom, top;  // y of the slab's sides, x of its faces
    } cases[] = {
        // Width from 20 to 10980 at the far end x = -6020; 400 thick along +x.
        {"square", SquareSlab(), 120, 10880, -5620 - 80, -6020 + 80},
        // The splayed right side's cover is 200 at the far end, the left side's 100.
        {"splayed right side", SplayedSlab(), 100, 14300, -5600 - 80, -6000 + 80},
    };
    for (const auto& [what, slab, left, right, bottom, top] : cases) {
        SCOPED_TRACE(what);
        slab->SyncAps(FALSE);
        CTwinVectorArray cover;
        cover.Add(Segment({1, 2}, {3, 4}));
        slab->GetTvRebarFrontOut(cover);
        ASSERT_EQ(cover.GetSize(), 4);
        EXPECT_EQ(cover[0].m_strInfo, "접속슬래브우측면"_kr);
        EXPECT_EQ(cover[3].m_strInfo, "접속슬래브상면"_kr);
        ExpectElements(cover, {
                                  {"접속슬래브우측면"_kr, {top, right}, {bottom, right}},
                                  {"접속슬래브하면"_kr, {bottom, right}, {bottom, left}},
                                  {"접속슬래브좌측면"_kr, {bottom, left}, {top, left}},
                                  {"접속슬래브상면"_kr, {top, left}, {top, right}},
                              });
    }
}

TEST(CoverOutlines, APlanCollapsedFarOffMeasuresNoCoverFromTheOrigin) {
    // Moved 1.7e124 off its input, the square slab lies so far out that where the line along it
    // from a base line's end meets the cover outline's base line, 4e117 on, cannot be computed:
    // the meeting overflows. Measured to the origin instead, each cover was 1.7e124, and the side
    // view's cover outline ran 3.4e124 rather than the slab's 8e117.
    auto slab = SquareSlab();
    slab->m_dDistStt = -1.7e124;
    slab->m_bSquareEnd = TRUE;
    SetSideSection(
        *slab,
        {.lenHor1 = 0, .lenSlope = 4e117, .lenHor2 = 4e117, .thick = 4e117, .heightHunch = 0});
    slab->m_dCoverUpper = slab->m_dCoverLower = slab->m_dCoverSide = 4e117;
    slab->SyncAps(FALSE);
    for (const int side : {0, 1}) {
        double start = -1;
        double end = -1;
        slab->GetCoverPlan(start, end, side);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 0);
    }
    CTwinVectorArray side;
    slab->GetTvRebarSideOut(side, TRUE);
    EXPECT_LE(side.GetTvByInfo("접속슬래브상면"_kr).GetLength(FALSE), 8e117 * (1 + 1e-12));
}

TEST(CoverOutlines, ASlabOfNoWidthFarOffLaysItsSideViewOverItsOwnLengths) {
    // Extents of 5500 on the skewed base line, 11000 across, leave the slab no width, and a
    // direction 1e-10 off the normal one keeps the frame. Far off its input the base line and the
    // end edge are points, or lines of rounding: the end edge's point misses the line along the
    // slab from the base line, whose width was then measured to the origin (5.3e10), or the cover
    // outline has lost both edges, whose covers were then measured to lines through the origin
    // (1.06e10 each). The side view ran that far, with an upper and a lower distribution bar
    // every 300 and 150: 177 and 355 million positions, or 71 and 142 million.
    const struct {
        const char* what;
        double distStt;
    } cases[] = {
        {"an end edge that misses the line along the slab", 5e10},
        {"a cover outline without its transverse edges", 1e10},
    };
    for (const auto& [what, distStt] : cases) {
        SCOPED_TRACE(what);
        auto slab = SkewedSlab({4000, 11000});
        SetUsualSpacings(*slab);
        slab->m_dExtLeft = slab->m_dExtRight = 5500;
        slab->m_xyDir = {-1, 1e-10};
        slab->m_dDistStt = distStt;
        slab->SyncAps(FALSE);
        const double length = slab->GetWidth(-1);
        for (const int side : {0, 1}) {
            EXPECT_LE(slab->GetWidth(side), length);
            double start = -1;
            double end = -1;
            slab->GetCoverPlan(start, end, side);
            EXPECT_LE(std::abs(start), slab->m_dCoverSide);
            EXPECT_LE(std::abs(end), slab->m_dCoverSide);
        }
        CTwinVectorArray side;
        slab->GetTvRebarSideOut(side, TRUE);
        const double row = side.GetTvByInfo("접속슬래브상면"_kr).GetLength(FALSE);
        EXPECT_LE(row, length + 2 * slab->m_dCoverSide);
        // Laid along a runaway row, the bars would take gigabytes.
        if (!(row <= length + 2 * slab->m_dCoverSide)) continue;
        for (const BOOL upper : {TRUE, FALSE}) {
            CDPointArray positions;
            slab->GetXyRebarSideSup(positions, upper);
            // The lower spacing is both rows' end gap.
            const double spacing = slab->m_dCTCSup[upper ? 0 : 1];
            EXPECT_LE(positions.GetSize(), (row + 2 * slab->m_dCTCSup[1]) / spacing + 3);
        }
    }
}

TEST(CoverOutlines, AnAbsentSlabGivesEmptyOrDegenerateOutlinesWithoutFailing) {
    auto slab = SquareSlab();
    slab->m_bExist = FALSE;
    slab->SyncAps(FALSE);
    CTwinVectorArray plan;
    slab->GetTvRebarPlanOut(plan);
    EXPECT_EQ(plan.GetSize(), 0);
    CTwinVectorArray front;
    slab->GetTvRebarFrontOut(front);
    EXPECT_EQ(front.GetSize(), 4);
    double start = -1;
    double end = -1;
    slab->GetCoverPlan(start, end, 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    slab->GetCoverPlanEnd(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    CTwinVectorArray side;
    slab->GetTvRebarSideOut(side, TRUE);
    EXPECT_EQ(side.GetSize(), 4);
    for (const CTwinVector& element : side) {
        EXPECT_TRUE(std::isfinite(element.m_v1.x) && std::isfinite(element.m_v2.y));
    }
}

}  // namespace
