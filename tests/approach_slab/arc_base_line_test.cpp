// A base line that is an arc: the covers along the slab are measured to the cover arc itself, the
// bar zones follow it, and the main bars reach it. The figures come from the circles: the cover
// arc is the base line's circle, shrunk or grown by the side cover about the same centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "approach_slab/slabs.h"

namespace {

using namespace underspan;
using namespace underspan::test;

constexpr double kRadius = 50000;
constexpr double kChord = 10000;
constexpr double kCover = 100;
constexpr double kLength = 8000;

/// How far the centre of the base line's circle lies from its chord, x = 0.
const double kCentreOff = std::sqrt(kRadius * kRadius - kChord * kChord / 4);

/// A base line from (0, 0) to (0, 10000), an arc of radius 50000 that bulges away from the slab
/// (its centre on the slab's side, at x < 0) or toward it; the slab runs 8000 toward -x from the
/// arc's middle, 400 thick, side cover 100, no haunch.
struct ArcCase {
    const char* what;
    bool awayFromSlab;
    /// The centre's x and the cover arc's radius: inside the slab the cover arc lies nearer the
    /// centre when the centre lies on the slab's side.
    double centreX() const { return awayFromSlab ? -kCentreOff : kCentreOff; }
    double coverRadius() const { return awayFromSlab ? kRadius - kCover : kRadius + kCover; }
    /// The cover arc at level y, on the arc's side of its circle.
    double CoverArcX(double y) const {
        const double half = std::sqrt(coverRadius() * coverRadius() - (y - 5000) * (y - 5000));
        return awayFromSlab ? centreX() + half : centreX() - half;
    }
    /// The far end lies the slab's length beyond the arc's middle, and its cover 100 inside.
    double CoverEndX() const {
        const double middle = awayFromSlab ? centreX() + kRadius : centreX() - kRadius;
        return middle - kLength + kCover;
    }
};

const ArcCase kCases[] = {{"bulging away from the slab", true}, {"bulging toward it", false}};

/// The slab of these cases but its base line: 8000 long, 400 thick, side cover 100.
void SetSlab(CApsApp& slab, CBasicConcInfo* code) {
    SetDefaults(slab, code);
    slab.m_dLenHor1 = kLength;
    slab.m_dThick = 400;
    slab.m_dCoverSide = kCover;
}

std::unique_ptr<CApsApp> ArcSlab(const ArcCase& arc, CBasicConcInfo* code) {
    auto slab = std::make_unique<CApsApp>();
    SetSlab(*slab, code);
    // Centre left of the chord, counter-clockwise; or right of it, clockwise.
    const double startCode = arc.awayFromSlab ? -1 : 1;
    const double signedRadius = arc.awayFromSlab ? kRadius : -kRadius;
    slab->m_tvArrInput.Add(CTwinVector(CVector(0, 0, startCode), CVector(0, kChord, signedRadius),
                                       "", "", FromUtf8(u8"기준면")));
    return slab;
}

/// The same slab with its plan and side built.
std::unique_ptr<CApsApp> SyncedArcSlab(const ArcCase& arc, CBasicConcInfo* code) {
    auto slab = ArcSlab(arc, code);
    slab->SyncAps(FALSE);
    return slab;
}

TEST(ArcBaseLine, CoversAlongTheSlabReachTheCoverArcAtBothEnds) {
    for (const ArcCase& arc : kCases) {
        SCOPED_TRACE(arc.what);
        CBasicConcInfo code;
        auto slab = SyncedArcSlab(arc, &code);
        ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);

        // From each end of the base line along the slab to the cover arc at y = 0 and y = 10000.
        const double expected = -arc.CoverArcX(0);
        for (const int side : {0, 1}) {
            double atBase = 0, atEnd = 0;
            slab->GetCoverPlan(atBase, atEnd, side);
            EXPECT_NEAR(atBase, expected, 1e-6);
            EXPECT_NEAR(atEnd, kCover, 1e-6);
        }
        if (arc.awayFromSlab) {
            EXPECT_NEAR(expected, 100.505, 5e-4);
        }

        // The side view's cover outline starts that cover inside the start face at x = 0.
        CTwinVectorArray side;
        slab->GetTvRebarSideOut(side, TRUE);
        const CTwinVector startFace = side.GetTvByInfo(FromUtf8(u8"접속슬래브시작단측면"));
        EXPECT_NEAR(startFace.m_v1.x, -expected, 1e-6);
    }
}

TEST(ArcBaseLine, TheMainBarStripFollowsTheCoverArcAndItsBarsReachIt) {
    for (const ArcCase& arc : kCases) {
        SCOPED_TRACE(arc.what);
        CBasicConcInfo code;
        auto slab = SyncedArcSlab(arc, &code);

        // The strip's base-line piece is the cover arc from one side's cover line to the other's.
        CTwinVectorArray strip;
        slab->GetTvRebarArea(0L, strip);
        const CTwinVector base = strip.GetTvByInfo(FromUtf8(u8"기준면"));
        EXPECT_EQ(base.m_v1.z, arc.awayFromSlab ? -1 : 1);
        EXPECT_NEAR(std::abs(base.m_v2.z), arc.coverRadius(), 1e-6);
        EXPECT_TRUE(Near(base.m_v1, {arc.CoverArcX(kCover), kCover}, 1e-6));
        EXPECT_TRUE(Near(base.m_v2, {arc.CoverArcX(kChord - kCover), kChord - kCover}, 1e-6));

        // Every upper main bar runs from the far end's cover line to the cover arc at its level.
        CTwinVectorArray bars;
        ASSERT_TRUE(slab->GetTvRebarPlanMain(bars, 0, TRUE));
        ASSERT_EQ(bars.GetSize(), 41);
        for (const CTwinVector& bar : bars) {
            const double y = bar.m_v1.y;
            EXPECT_NEAR(std::min(bar.m_v1.x, bar.m_v2.x), arc.CoverEndX(), 1e-6) << y;
            EXPECT_NEAR(std::max(bar.m_v1.x, bar.m_v2.x), arc.CoverArcX(y), 1e-6) << y;
        }
        // The middle bar, at y = 5000, spans the slab's length at the arc's middle less a cover
        // at each end; the side bars, on the cover lines at y = 100 and 9900, the most or the
        // least.
        EXPECT_NEAR(bars[20].m_v1.y, 5000, 1e-9);
        EXPECT_NEAR(bars[20].GetLength(FALSE), kLength - 2 * kCover, 1e-6);
        const double sideBar = arc.CoverArcX(kCover) - arc.CoverEndX();

        slab->SetDataDefaultRebarJewon();
        const CRebar& row = *slab->m_pArrRebar[kApsUpperMain1];
        EXPECT_EQ(row.m_nCount, 41);
        EXPECT_NEAR(row.m_dLengthMax_A, std::max(sideBar, kLength - 2 * kCover), 1e-6);
        EXPECT_NEAR(row.m_dLengthMin_A, std::min(sideBar, kLength - 2 * kCover), 1e-6);
    }
}

TEST(ArcBaseLine, EachHalfZoneTakesItsStretchOfTheCoverArcToTheCentreLine) {
    for (const ArcCase& arc : kCases) {
        SCOPED_TRACE(arc.what);
        CBasicConcInfo code;
        auto slab = SyncedArcSlab(arc, &code);
        const CDPoint centre(arc.centreX(), 5000);
        // The centre line runs along y = 5000, moved 0.1 toward the half asked for; each half's
        // base-line piece runs from its side's cover line to where that line meets the cover
        // arc, on the cover circle all the way.
        for (const int side : {0, 1}) {
            SCOPED_TRACE(side);
            const double level = side == 0 ? 4999.9 : 5000.1;
            const double sideY = side == 0 ? kCover : kChord - kCover;
            const CDPoint onArc(arc.CoverArcX(level), level);
            CTwinVectorArray half;
            slab->GetTvRebarArea(side, half);
            const CTwinVector base = half.GetTvByInfo(FromUtf8(u8"기준면"));
            EXPECT_TRUE(Near(StartOf(base), {arc.CoverArcX(sideY), sideY}, 1e-6));
            EXPECT_TRUE(Near(EndOf(base), onArc, 1e-6));
            // Its middle too, within the rounding of an arc's centre from its ends (the half
            // chord to 3 decimals).
            EXPECT_NEAR(Distance(base.GetXyMid(), centre), arc.coverRadius(), 1e-4);
            const CTwinVector middle = half.GetTvByInfo(FromUtf8(u8"접속슬래브평면중심"));
            EXPECT_TRUE(Near(StartOf(middle), onArc, 1e-6));
            EXPECT_TRUE(Near(EndOf(middle), {arc.CoverEndX(), level}, 1e-6));
        }
    }
}

TEST(ArcBaseLine, TheCoverArcIsOneEdgeBarAlongItsCurveAndNoDistributionBar) {
    for (const ArcCase& arc : kCases) {
        SCOPED_TRACE(arc.what);
        CBasicConcInfo code;
        auto slab = ArcSlab(arc, &code);
        slab->SetDataDefaultRebarJewon();

        // The cover arc runs between the side cover lines at y = 100 and 9900: a chord of 9800,
        // longer round its curve than the straight far end of 9800, so it is edge bar 1 alone.
        const double half = kChord / 2 - kCover;
        const double arcLength = 2 * arc.coverRadius() * std::asin(half / arc.coverRadius());
        EXPECT_NEAR(slab->m_pArrRebar[kApsEdge1]->m_dLengthMax_A, arcLength, 1e-6);

        const CDPoint arcStart(arc.CoverArcX(kCover), kCover);
        const CDPoint arcEnd(arc.CoverArcX(kChord - kCover), kChord - kCover);
        for (const BOOL upper : {TRUE, FALSE}) {
            // Every distribution bar is straight, and none is the arc laid again as its chord.
            for (const long zone : {3L, 4L}) {
                CTwinVectorArray bars;
                slab->GetTvRebarPlanSup(bars, zone, upper);
                for (const CTwinVector& bar : bars) {
                    EXPECT_EQ(bar.m_v1.z, 0);
                    const bool chord = (Near(bar.m_v1, arcStart, 1) && Near(bar.m_v2, arcEnd, 1)) ||
                                       (Near(bar.m_v1, arcEnd, 1) && Near(bar.m_v2, arcStart, 1));
                    EXPECT_FALSE(chord) << bar.m_v1.x;
                }
            }
            // Away from the slab the arc leaves every side-view position a whole bar across the
            // slab: less the two edge positions, with the far end, the rows hold one fewer.
            if (!arc.awayFromSlab) continue;
            CDPointArray positions;
            slab->GetXyRebarSideSup(positions, upper);
            const CRebar& first = *slab->m_pArrRebar[upper ? kApsUpperSup1 : kApsLowerSup1];
            const CRebar& second = *slab->m_pArrRebar[upper ? kApsUpperSup2 : kApsLowerSup2];
            EXPECT_EQ(first.m_nCount + second.m_nCount, positions.GetSize() - 1);
            EXPECT_NEAR(first.m_dLengthMax_A, kChord - 2 * kCover, 1e-6);
        }
    }
}

TEST(ArcBaseLine, DistributionBarsReachTheGroundThatTheArcTakesInAlongTheSlab) {
    // The bars stand parallel to the far end, from its cover line toward the base line, as far
    // as the slab runs along its direction: away from the slab, to the cover arc's apex, 8000 -
    // 2 x 100 = 7800 from the far end's cover line; toward it, to where the cover circle meets
    // the line along the slab through the base line's end, 8050.1 (the slab is 8250.6 long
    // there). The rows, end gap 150 at both ends (the lower spacing), then hold:
    //   7800, upper: 7500 / 300 = 25 spacings, none left: 150, 25 x 300, 150;
    //   7800, lower: 7500 / 150 = 50, twice the upper 25: 150, 50 x 150, 150;
    //   8050, upper: 7750 / 300 = 25, 250 left: 275, 25 x 300, 275;
    //   8050, lower: 7750 / 150 = 51, not twice the upper 25, so 50 and 250 left: 275, 50 x 150,
    //   275.
    // Of the positions the far end's is its edge and the last is the cover arc, edge bar 1.
    const struct {
        const ArcCase& arc;
        double rowEnd;
        struct Layer {
            BOOL upper;
            double endGap, spacing;
            long spacings;
        } layers[2];
    } cases[] = {
        {kCases[0], -kCentreOff + kRadius - kCover, {{TRUE, 150, 300, 25}, {FALSE, 150, 150, 50}}},
        {kCases[1], kCases[1].CoverArcX(0), {{TRUE, 275, 300, 25}, {FALSE, 275, 150, 50}}},
    };
    for (const auto& [arc, rowEnd, layers] : cases) {
        SCOPED_TRACE(arc.what);
        CBasicConcInfo code;
        auto slab = ArcSlab(arc, &code);
        slab->SetDataDefaultRebarJewon();
        const double row = rowEnd - arc.CoverEndX();
        EXPECT_NEAR(row, arc.awayFromSlab ? 7800 : 8050.1, 0.05);

        for (const auto& [upper, endGap, spacing, spacings] : layers) {
            SCOPED_TRACE(upper ? "upper" : "lower");
            EXPECT_NEAR(2 * endGap + spacings * spacing, std::round(row), 1e-9);
            CDPointArray positions;
            slab->GetXyRebarSideSup(positions, upper);
            ASSERT_EQ(positions.GetSize(), spacings + 3);
            // The end positions stand 22.5 in from the row's ends.
            EXPECT_NEAR(std::abs(positions[positions.GetUpperBound()].x - positions[0].x),
                        std::round(row) - 2 * 22.5, 1e-6);

            // In plan, after the far end edge, a bar at each position but the two at the ends.
            CTwinVectorArray bars;
            slab->GetTvRebarPlanSup(bars, 3, upper);
            ASSERT_EQ(bars.GetSize(), spacings + 2);
            for (long i = 1; i < bars.GetSize(); ++i) {
                const CTwinVector& bar = bars[i];
                const double x = arc.CoverEndX() + endGap + (i - 1) * spacing;
                EXPECT_NEAR(bar.m_v1.x, x, 1e-6) << i;
                EXPECT_NEAR(bar.m_v2.x, x, 1e-6) << i;
                // Each ends on a side's cover line or, past the cover arc's ends, on the arc.
                for (const double y : {bar.m_v1.y, bar.m_v2.y}) {
                    if (std::abs(y - 5000) < kChord / 2 - kCover - 1e-6) {
                        EXPECT_NEAR(arc.CoverArcX(y), x, 1e-6) << i;
                    } else {
                        EXPECT_NEAR(std::abs(y - 5000), kChord / 2 - kCover, 1e-6) << i;
                    }
                }
            }
            // Away from the slab the last bar stands an end gap short of the cover arc's apex,
            // a chord of the cover circle across the arc's middle.
            const double lastX = arc.CoverEndX() + endGap + spacings * spacing;
            const double apexGap = rowEnd - lastX;
            EXPECT_NEAR(apexGap, arc.awayFromSlab ? 150 : 275.1, 0.05);
            const double across = arc.coverRadius() * arc.coverRadius() -
                                  (lastX - arc.centreX()) * (lastX - arc.centreX());
            const double lastLength =
                arc.awayFromSlab ? 2 * std::sqrt(across) : kChord - 2 * kCover;
            EXPECT_NEAR(bars[bars.GetUpperBound()].GetLength(FALSE), lastLength, 1e-6);

            const CRebar& first = *slab->m_pArrRebar[upper ? kApsUpperSup1 : kApsLowerSup1];
            const CRebar& second = *slab->m_pArrRebar[upper ? kApsUpperSup2 : kApsLowerSup2];
            EXPECT_EQ(first.m_nCount + second.m_nCount, spacings + 2);
            EXPECT_NEAR(first.m_dLengthMax_A, kChord - 2 * kCover, 1e-6);
            EXPECT_NEAR(first.m_dLengthMin_A, arc.awayFromSlab ? lastLength : 0, 1e-6);
        }
    }
}

TEST(ArcBaseLine, DistributionBarsReachTheCoverArcWhereTheSideViewRunsInsideOut) {
    // A chord 14000 long skewed 78 degrees off square either way, under an arc of 4.3 chords
    // that bulges away from a slab 3300 long: at one end the arc runs 90 - 78 - asin(1 / 8.6) =
    // 5.3 degrees off the slab, and the cover along the slab there, with the far end's, exceeds
    // the slab's 1336 along its side; skewed the other way the side view is taken at the other
    // end. The two slabs are mirror images. Each layer's bars, parallel to the far end from its
    // cover line, come as near the cover arc's point farthest from it as the row's end step lets
    // them: half of at most a spacing and 100 left over, and the end gap, the lower spacing.
    // The cover arc's circle is the base line's, about its centre on the slab's side, 100
    // smaller.
    constexpr double kWidth = 14000;
    constexpr double kChords = 4.3;
    long counts[2][2] = {};
    for (const int sense : {-1, 1}) {
        SCOPED_TRACE(sense);
        const double skew = sense * 78 * std::numbers::pi / 180;
        const CDPoint end(kWidth * std::sin(skew), kWidth * std::cos(skew));
        const double radius = kChords * kWidth;
        auto slab = mat_slabs::SlabFrom({{u8"기준면", {0, 0}, end}}, 0, [&](CApsApp& arc) {
            SetSideSection(
                arc,
                {.lenHor1 = 3300, .lenSlope = 0, .lenHor2 = 0, .thick = 400, .heightHunch = 0});
            arc.m_tvArrInput[0].m_v1.z = -1;
            arc.m_tvArrInput[0].m_v2.z = radius;
        });
        ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);
        const CDPoint along = end * (1 / kWidth);
        const CDPoint centre = end * 0.5 + CDPoint(-along.y, along.x) *
                                               std::sqrt(radius * radius - kWidth * kWidth / 4);
        // Square to the far end, from it back toward the base line.
        const CDPoint back(along.y, -along.x);
        const double arcReach = back.GetDot(centre) + radius - 100;
        for (const BOOL upper : {TRUE, FALSE}) {
            SCOPED_TRACE(upper);
            CTwinVectorArray bars;
            slab->GetTvRebarPlanSup(bars, 3, upper);
            double barReach = -INFINITY;
            for (const CTwinVector& bar : bars) {
                if (IsArc(bar)) continue;
                barReach = std::max({barReach, back.GetDot(StartOf(bar)), back.GetDot(EndOf(bar))});
            }
            const double spacing = slab->m_dCTCSup[upper ? 0 : 1];
            EXPECT_LE(arcReach - barReach, (spacing + 100) / 2 + slab->m_dCTCSup[1] + 0.5);
            counts[sense > 0][upper ? 0 : 1] = bars.GetSize();
        }
    }
    EXPECT_EQ(counts[0][0], counts[1][0]);
    EXPECT_EQ(counts[0][1], counts[1][1]);
}

/// Where the line through `point` along x meets the circle about `centre`, on the side of
/// greater x when `greater`.
double CircleX(CDPoint centre, double radius, double y, bool greater) {
    const double half = std::sqrt(radius * radius - (y - centre.y) * (y - centre.y));
    return greater ? centre.x + half : centre.x - half;
}

TEST(ArcBaseLine, ASideViewWhoseCoversAlongTheSlabOverlapHoldsNoBars) {
    // The chord 14000 long skewed 78 degrees off square, under an arc of 4.3 chords bulging away
    // from the slab, with a haunch 200 long: the far end runs along the chord through the arc's
    // middle, 3500 on, so the slab is 3500 - sagitta / cos 78 long along x at both ends of the
    // base line, and the side view is taken at the chord's far end P. There the line along the
    // slab enters the cover circle (the base line's, 100 smaller) at the nearer of its two
    // meetings, and the far end's cover along the slab is 100 / cos 78. On a slab 3300 long the
    // two covers overlap and the side view's cover outline runs inside out: no stirrup, shear
    // bar, distribution bar or haunch bar stands in it at its covers. On one 6000 long the
    // stirrups stand on the start cover line and one lower distribution spacing on, and the shear
    // bars between the cover lines.
    const mat_slabs::SteepArc arc;
    const double startCover = arc.startCover;
    const double endCover = arc.endCover;
    for (const double lenHor1 : {3300.0, 6000.0}) {
        SCOPED_TRACE(lenHor1);
        auto slab = arc.Slab(
            {.lenHor1 = lenHor1, .lenSlope = 0, .lenHor2 = 200, .thick = 400, .heightHunch = 300});
        ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);
        const double length = lenHor1 + 200 - arc.shortening;
        const bool insideOut = startCover + endCover > length;
        EXPECT_EQ(insideOut, lenHor1 < 5000);

        CTwinVectorArray stirrups;
        slab->GetTvRebarSideStrup(stirrups);
        CTwinVectorArray shear;
        slab->GetTvRebarSideShear(shear);
        CTwinVectorArray haunchBar;
        slab->GetTvRebarSideHunch(haunchBar);
        CDPointArray upper;
        slab->GetXyRebarSideSup(upper, TRUE);
        CDPointArray lower;
        slab->GetXyRebarSideSup(lower, FALSE);
        EXPECT_EQ(haunchBar.GetSize(), 0);
        if (insideOut) {
            EXPECT_EQ(stirrups.GetSize(), 0);
            EXPECT_EQ(shear.GetSize(), 0);
            EXPECT_EQ(upper.GetSize(), 0);
            EXPECT_EQ(lower.GetSize(), 0);
            continue;
        }
        // The side view runs toward -x from the start face at x = 0.
        ASSERT_EQ(stirrups.GetSize(), 2);
        EXPECT_NEAR(stirrups[0].m_v1.x, -startCover, 1e-6);
        EXPECT_NEAR(stirrups[1].m_v1.x, -startCover - 150, 1e-6);
        EXPECT_GT(shear.GetSize(), 0);
        for (const CTwinVector& bar : shear) {
            EXPECT_LE(bar.m_v1.x, -startCover + 1e-5);
            EXPECT_GE(bar.m_v1.x, endCover - length - 1e-5);
        }
    }
}

TEST(ArcBaseLine, ZonesBesideTheStripFollowTheArcToTheFootOfANarrowerFarEnd) {
    // The left side follows a wing wall along (-0.8, 0.6), so the far end is narrower on the
    // left: the strip starts at the foot of the far end's left corner on the cover arc, and the
    // zone beside it runs back along the arc from that foot to the arc's start.
    CBasicConcInfo code;
    auto slab = ArcSlab(kCases[0], &code);
    slab->m_bWingDir = TRUE;
    slab->m_tvArrInput.Add(
        CTwinVector(CVector(0, 0), CVector(-4000, 3000), "", "", FromUtf8(u8"좌측날개벽")));
    slab->SyncAps(FALSE);
    const CDPoint centre(-kCentreOff, 5000);
    const double coverRadius = kRadius - kCover;

    CTwinVectorArray cover;
    slab->GetTvRebarPlanOut(cover);
    const CDPoint farLeft = cover.GetTvByInfo(FromUtf8(u8"접속슬래브끝면")).m_v1;
    const CDPoint foot(CircleX(centre, coverRadius, farLeft.y, true), farLeft.y);
    const CDPoint arcStart = cover.GetTvByInfo(FromUtf8(u8"기준면")).m_v1;
    EXPECT_NEAR(Distance(arcStart, centre), coverRadius, 1e-6);

    CTwinVectorArray strip;
    slab->GetTvRebarArea(0L, strip);
    const CTwinVector stripBase = strip.GetTvByInfo(FromUtf8(u8"기준면"));
    EXPECT_TRUE(Near(stripBase.m_v1, foot, 1e-6));
    EXPECT_EQ(stripBase.m_v1.z, -1);
    EXPECT_EQ(stripBase.m_v2.z, coverRadius);

    CTwinVectorArray beside;
    slab->GetTvRebarArea(1L, beside);
    const CTwinVector besideBase = beside.GetTvByInfo(FromUtf8(u8"기준면"));
    EXPECT_TRUE(Near(besideBase.m_v1, foot, 1e-6));
    EXPECT_TRUE(Near(besideBase.m_v2, arcStart, 1e-6));
    // Run backward along the arc, it turns clockwise about the same centre.
    EXPECT_EQ(besideBase.m_v1.z, 1);
    EXPECT_EQ(besideBase.m_v2.z, -coverRadius);

    // The main bars beside the strip reach the arc too.
    CTwinVectorArray bars;
    slab->GetTvRebarPlanMain(bars, 1, TRUE);
    ASSERT_GT(bars.GetSize(), 0);
    for (const CTwinVector& bar : bars) {
        const double y = bar.m_v1.y;
        if (y < arcStart.y) continue;
        EXPECT_NEAR(std::max(bar.m_v1.x, bar.m_v2.x), CircleX(centre, coverRadius, y, true), 1e-6)
            << y;
    }
}

/// The cover along the slab from the concrete base line's end `end` to the circle about `centre`
/// of `radius`: the meeting on the arc's side.
double CoverAlong(CDPoint end, CDPoint direction, CDPoint centre, double radius, CDPoint middle) {
    const CDPoint toEnd = end - centre;
    const double b = toEnd.x * direction.x + toEnd.y * direction.y;
    const double c = toEnd.x * toEnd.x + toEnd.y * toEnd.y - radius * radius;
    const double root = std::sqrt(b * b - c);
    const CDPoint first = end + direction * (-b - root), second = end + direction * (-b + root);
    const CDPoint hit = Distance(first, middle) < Distance(second, middle) ? first : second;
    return Distance(end, hit);
}

TEST(ArcBaseLine, SlabsSkewedFarFromSquareUnderTightArcsKeepTheirPlansAndSoundCovers) {
    // Skewed 64.1 degrees off square, 13940 wide and 4680 long, and 58.8 degrees, 25860 wide and
    // 8410 long with a haunch at 46 degrees: both under arcs of 1.6 chords either way round.
    const struct {
        const char* what;
        double skew, width, length, haunch;
    } slabs[] = {
        {"64.1 degrees, 13940 wide", 64.1, 13940, 4680, 0},
        {"58.8 degrees, 25860 wide, haunched", 58.8, 25860, 8410, 46},
    };
    constexpr double kPi = 3.14159265358979323846;
    for (const auto& [what, skew, width, length, haunch] : slabs) {
        for (const bool away : {true, false}) {
            SCOPED_TRACE(std::string(what) + (away ? ", bulging away" : ", bulging toward"));
            CBasicConcInfo code;
            CApsApp slab;
            SetDefaults(slab, &code);
            SetSideSection(slab, {.lenHor1 = length - 700,
                                  .lenSlope = 300,
                                  .lenHor2 = 400,
                                  .thick = 400,
                                  .heightHunch = 300});
            const double t = skew * kPi / 180;
            const CDPoint end(width * std::sin(t), width * std::cos(t));
            const double radius = 1.6 * width;
            slab.m_tvArrInput.Add(CTwinVector(CVector(0, 0, away ? -1 : 1),
                                              CVector(end.x, end.y, away ? radius : -radius), "",
                                              "", FromUtf8(u8"기준면")));
            if (haunch > 0) {
                const double h = haunch * kPi / 180;
                slab.m_tvArrInput.Add(CTwinVector(CVector(0, 0),
                                                  CVector(-700 * std::cos(h), -700 * std::sin(h)),
                                                  "", "", FromUtf8(u8"좌측날개벽헌치")));
            }
            slab.SetDataDefaultRebarJewon();
            ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
            EXPECT_GT(slab.m_pArrRebar[kApsUpperMain1]->m_nCount, 0);

            // The base line's circle, from its chord, and the cover circle about its centre.
            const CTwinVector base = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"));
            const CDPoint from = base.m_v1, to = base.m_v2;
            const double half = Distance(from, to) / 2;
            const CDPoint chord = (to - from) * (1 / (2 * half));
            const CDPoint left(-chord.y, chord.x);
            const double off = std::sqrt(radius * radius - half * half);
            const CDPoint centre = (from + to) * 0.5 + left * (away ? off : -off);
            const double coverRadius = away ? radius - kCover : radius + kCover;
            const CDPoint middle = centre + (((from + to) * 0.5) - centre) *
                                                (coverRadius / Distance((from + to) * 0.5, centre));
            for (const int side : {0, 1}) {
                double atBase = 0, atEnd = 0;
                slab.GetCoverPlan(atBase, atEnd, side);
                const CDPoint p = side ? to : from;
                EXPECT_NEAR(atBase, CoverAlong(p, slab.m_xyDir, centre, coverRadius, middle), 1e-6)
                    << "side " << side;
            }
        }
    }
}

TEST(ArcBaseLine, ALineAlongTheSlabThatPassesByTheCoverCircleIsMeasuredAlongTheTangentToIt) {
    // The base line's right end P = (0, 6000), the slab running toward -x from it along its right
    // side. The arc's centre lies `ahead` along the slab from P and `below` across it, so the
    // arc ends at P running at the angle asin(ahead / radius) to the slab; its other end lies at
    // y = 0. The cover circle, of radius r = radius - 100, reaches up to 6000 - below + r: the
    // line y = 6000 meets it `ahead` - sqrt(r^2 - below^2) from P, on the side of the arc's
    // middle, until it touches it, where below = r and the meeting lies sqrt(radius^2 - r^2)
    // from P, the length of the tangent from P. Past that it passes by the circle, and the cover
    // stays that tangent's length, even where the arc has turned past the slab's direction before
    // P, its centre behind P.
    const auto tangent = [](double ahead, double below) {
        const double radius = std::hypot(ahead, below);
        return std::sqrt(radius * radius - (radius - 100) * (radius - 100));
    };
    const auto meeting = [](double ahead, double below) {
        const double r = std::hypot(ahead, below) - 100;
        return ahead - std::sqrt(r * r - below * below);
    };
    const struct {
        const char* what;
        double ahead, below, cover;
    } cases[] = {
        {"meeting the circle", 1000, 4000, meeting(1000, 4000)},
        {"just short of touching it", 1000, 4949, meeting(1000, 4949)},
        {"just past touching it", 1000, 4951, tangent(1000, 4951)},
        {"well past it", 1000, 9950, tangent(1000, 9950)},
        {"its arc turned past the slab's direction", -300, 9950, tangent(-300, 9950)},
    };
    for (const auto& [what, ahead, below, cover] : cases) {
        SCOPED_TRACE(what);
        const double radius = std::hypot(ahead, below);
        const CDPoint right(0, 6000);
        const CDPoint centre(-ahead, 6000 - below);
        const CDPoint left(centre.x + std::sqrt(radius * radius - centre.y * centre.y), 0);
        CBasicConcInfo code;
        CApsApp slab;
        SetSlab(slab, &code);
        // Centre left of the chord from the left end to the right, counter-clockwise.
        slab.m_tvArrInput.Add(
            CTwinVector(CVector(left, -1), CVector(right, radius), "", "", FromUtf8(u8"기준면")));
        slab.SyncAps(FALSE);
        ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);

        double atBase = 0, atEnd = 0;
        slab.GetCoverPlan(atBase, atEnd, 1);
        EXPECT_NEAR(atBase, cover, 1e-6);

        // The end edge runs along the chord, so both sides are as long: the side view is taken at
        // the right end and its start face's cover line stands that cover inside it.
        CTwinVectorArray side;
        slab.GetTvRebarSideOut(side, TRUE);
        EXPECT_NEAR(side.GetTvByInfo(FromUtf8(u8"접속슬래브시작단측면")).m_v1.x, -cover, 1e-6);
    }
}

/// Where the circle about the base line's centre, of `radius`, crosses the level y on the arc's
/// side of it.
CDPoint OnArcsCircle(const ArcCase& arc, double radius, double y) {
    const double half = std::sqrt(radius * radius - (y - 5000) * (y - 5000));
    return {arc.awayFromSlab ? arc.centreX() + half : arc.centreX() - half, y};
}

TEST(ArcBaseLine, TheStartEdgeKeepsToTheAbutmentsCircleThroughTheExtentsAndTheStartDistance) {
    // Extents at the base line's lower and upper end (the slab's left and right at the start of
    // the bridge, its right and left at the end), the start distance, and a haunch from the lower
    // end to (-600, -800). The start edge lies on the circle about the arc's centre, its radius
    // less the start distance where the centre lies on the slab's side, more where it does not,
    // between the band's limits: the extents inside the ends, or beyond them where negative.
    const struct {
        const char* what;
        bool awayFromSlab, atStart;
        double lowerExtent, upperExtent, distance;
        bool haunch;
    } cases[] = {
        {"cut at both ends, bulging away", true, true, 500, 1200, 0, false},
        {"cut at both ends, bulging toward", false, true, 500, 1200, 0, false},
        {"reaching beyond both ends", true, true, -500, -300, 0, false},
        {"reaching beyond, at the end of the bridge", false, false, -500, 700, 0, false},
        {"moved toward the slab", true, true, 0, 0, 100, false},
        {"moved toward the slab, bulging toward", false, true, 0, 0, 100, false},
        {"moved and cut, at the end of the bridge", true, false, 400, -200, 60, false},
        {"moved to meet a haunch", true, true, 0, 0, 100, true},
        {"moved to meet a haunch, at the end of the bridge", false, false, 0, 0, 100, true},
    };
    for (const auto& [what, awayFromSlab, atStart, lowerExtent, upperExtent, distance, haunch] :
         cases) {
        SCOPED_TRACE(what);
        const ArcCase arc{what, awayFromSlab};
        CBasicConcInfo code;
        auto slab = ArcSlab(arc, &code);
        slab->m_dExtLeft = lowerExtent;
        slab->m_dExtRight = upperExtent;
        slab->m_dDistStt = distance;
        const CDPoint haunchFoot(-600, -800);
        if (haunch) {
            slab->m_tvArrInput.Add(CTwinVector(CVector(0, 0), CVector(haunchFoot), "", "",
                                               FromUtf8(u8"좌측날개벽헌치")));
        }
        // At the end of the bridge: mirrored in x = 0, the base line reversed with its codes,
        // left and right changing places.
        const double mirror = atStart ? 1 : -1;
        if (!atStart) {
            for (CTwinVector& element : slab->m_tvArrInput) {
                element.m_v1.x = -element.m_v1.x;
                element.m_v2.x = -element.m_v2.x;
            }
            CTwinVector& base = slab->m_tvArrInput[0];
            std::swap<CDPoint>(base.m_v1, base.m_v2);
            if (haunch) slab->m_tvArrInput[1].m_strInfo = FromUtf8(u8"우측날개벽헌치");
            std::swap(slab->m_dExtLeft, slab->m_dExtRight);
            slab->m_bStt = FALSE;
            slab->m_xyDir = CDPoint(1, 0);
        }
        slab->SyncAps(FALSE);
        ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);

        const double radius = awayFromSlab ? kRadius - distance : kRadius + distance;
        CDPoint lower = OnArcsCircle(arc, radius, lowerExtent);
        const CDPoint upper = OnArcsCircle(arc, radius, kChord - upperExtent);
        if (haunch) {
            // The haunch's line moved the start distance toward the slab meets the circle near
            // the base line's end: at the root of |from + along s - centre| = radius nearer 0.
            const CDPoint along = haunchFoot * (1.0 / std::hypot(haunchFoot.x, haunchFoot.y));
            const CDPoint from = CDPoint(along.y, -along.x) * distance;
            const CDPoint fromCentre = from - CDPoint(arc.centreX(), 5000);
            const double ahead = along.x * fromCentre.x + along.y * fromCentre.y;
            const double off = fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y;
            const double spread = std::sqrt(ahead * ahead - off + radius * radius);
            lower = from + along * (-ahead + (ahead > 0 ? spread : -spread));
        }
        const CTwinVector base = slab->m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"));
        EXPECT_NEAR(std::abs(base.m_v2.z), radius, 1e-6);
        // Its middle, by its own codes, lies on that circle too.
        const CDPoint middle = base.GetXyMid();
        EXPECT_NEAR(std::hypot(middle.x - mirror * arc.centreX(), middle.y - 5000), radius, 1e-4);
        // At the end of the bridge the base line runs from its upper end to its lower.
        const CDPoint first = atStart ? lower : upper;
        const CDPoint last = atStart ? upper : lower;
        EXPECT_NEAR(base.m_v1.x, mirror * first.x, 1e-6);
        EXPECT_NEAR(base.m_v1.y, first.y, 1e-6);
        EXPECT_NEAR(base.m_v2.x, mirror * last.x, 1e-6);
        EXPECT_NEAR(base.m_v2.y, last.y, 1e-6);
    }
}

TEST(ArcBaseLine, ExtentsThatTakeInMoreThanItsWidthCutTheArcBetweenTheirLimitsInOrder) {
    // Extents of 6000 at the lower end and 5000 at the upper cross: the limits stand at 6000 and
    // 5000, and the band runs between them in order, so a straight base line (0, 0) to
    // (0, 10000) keeps (0, 5000) to (0, 6000). An extent of 10500 at the lower end takes in the
    // whole base line and 500 more, and one of -1000 at the upper end reaches 1000 beyond it: the
    // band runs from 10500 to 11000, past the upper end, and a straight base line runs on along
    // its line. The arc keeps the same levels on its circle.
    const struct {
        const char* what;
        double lowerExtent, upperExtent, firstLevel, lastLevel;
    } cases[] = {
        {"crossing", 6000, 5000, 5000, 6000},
        {"beyond the whole width", 10500, -1000, 10500, 11000},
    };
    for (const ArcCase& arc : kCases) {
        CBasicConcInfo code;
        for (const auto& [what, lowerExtent, upperExtent, firstLevel, lastLevel] : cases) {
            for (const bool straight : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << arc.what << ", " << what << (straight ? ", straight" : ""));
                auto slab = ArcSlab(arc, &code);
                if (straight) slab->m_tvArrInput[0].m_v1.z = slab->m_tvArrInput[0].m_v2.z = 0;
                slab->m_dExtLeft = lowerExtent;
                slab->m_dExtRight = upperExtent;
                slab->SyncAps(FALSE);
                ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);
                const CTwinVector base = slab->m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"));
                const CDPoint first =
                    straight ? CDPoint(0, firstLevel) : OnArcsCircle(arc, kRadius, firstLevel);
                const CDPoint last =
                    straight ? CDPoint(0, lastLevel) : OnArcsCircle(arc, kRadius, lastLevel);
                EXPECT_NEAR(base.m_v1.x, first.x, 1e-6);
                EXPECT_NEAR(base.m_v1.y, first.y, 1e-6);
                EXPECT_NEAR(base.m_v2.x, last.x, 1e-6);
                EXPECT_NEAR(base.m_v2.y, last.y, 1e-6);
                if (!straight) {
                    EXPECT_NEAR(std::abs(base.m_v2.z), kRadius, 1e-6);
                    const CDPoint middle = base.GetXyMid();
                    EXPECT_NEAR(std::hypot(middle.x - arc.centreX(), middle.y - 5000), kRadius,
                                1e-4);
                }
            }
        }
    }
}

TEST(ArcBaseLine, AStartEdgeThatTheCircleCannotCarryToItsLevelGivesNoPlanForBars) {
    // The base line runs counter-clockwise on the circle about (0, 10000) of radius 10000, from 6
    // degrees past its foot, (10000 sin 6, 10000 (1 - cos 6)) = (1045.285, 54.781), where it meets
    // the slab's direction at 6 degrees, to (10000, 10000). Reaching 40 beyond its lower end it
    // stops at the circle's point at level 14.781; reaching 100 beyond, below the circle's foot
    // at y = 0, no start edge keeps to the abutment. Moved 40 toward the slab about the centre, the
    // circle of radius 9960 crosses the lower end's level at x = sqrt(9960^2 - 9945.219^2); moved
    // 60, its foot lies at y = 60, above that level, and the start edge cannot reach the side.
    const double lowerLevel = 10000 * (1 - std::cos(6 * std::numbers::pi / 180));
    const CDPoint lowerEnd(10000 * std::sin(6 * std::numbers::pi / 180), lowerLevel);
    const struct {
        const char* what;
        double lowerExtent, distance;
        bool planned;
        double radius, level;
    } cases[] = {
        {"reaching 40 beyond", -40, 0, true, 10000, lowerLevel - 40},
        {"reaching 100 beyond", -100, 0, false, 0, 0},
        {"moved 40", 0, 40, true, 9960, lowerLevel},
        {"moved 60", 0, 60, false, 0, 0},
    };
    for (const auto& [what, lowerExtent, distance, planned, radius, level] : cases) {
        SCOPED_TRACE(what);
        CBasicConcInfo code;
        CApsApp slab;
        SetSlab(slab, &code);
        slab.m_dExtLeft = lowerExtent;
        slab.m_dDistStt = distance;
        slab.m_tvArrInput.Add(CTwinVector(CVector(lowerEnd, -1), CVector(10000, 10000, 10000), "",
                                          "", FromUtf8(u8"기준면")));
        slab.SyncAps(FALSE);
        if (!planned) {
            EXPECT_EQ(slab.m_tvArrPlan.GetSize(), 0);
        } else {
            ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
            const CTwinVector base = slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"));
            const double rise = 10000 - level;
            EXPECT_NEAR(base.m_v1.x, std::sqrt(radius * radius - rise * rise), 1e-6);
            EXPECT_NEAR(base.m_v1.y, level, 1e-6);
            EXPECT_NEAR(base.m_v2.z, radius, 1e-6);
        }
        // The areas stand either way, that end slid along the chord where the circle cannot
        // carry it: each margin reaches 100 farther, beyond what the circle reaches on a slab
        // that keeps its plan for bars too.
        for (const BOOL margin : {FALSE, TRUE}) {
            slab.CalAreaConc(margin, FALSE);
            EXPECT_GT(slab.m_pArrAreaConc.GetSize(), 0) << "margin " << margin;
        }
    }
}

}  // namespace
