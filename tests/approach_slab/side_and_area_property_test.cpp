// Properties of random approach slabs, straight and arc base lines alike: every leg of the haunch
// main bar and every haunch distribution station lies inside the side outline at its covers, and
// the concrete area shapes add up to the area of the plan they stand for, arcs as arcs, in every
// frame. The figures they are held to are worked from the slab's own elements in closed form.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "approach_slab/drawn_slabs.h"
#include "approach_slab/plan_figures.h"
#include "approach_slab/slabs.h"

namespace underspan::test {
namespace {

using plan_figures::CentreOf;
using plan_figures::DistanceAlongTo;
using plan_figures::DistancePassingBy;
using plan_figures::EnclosedArea;
using plan_figures::SweepOf;

/// How far inside its cover a bar may stand short, in millimetres.
constexpr double kCoverTolerance = 0.01;

double DistanceToSegment(CDPoint point, CDPoint from, CDPoint to) {
    const CDPoint along = to - from;
    const double squared = along.x * along.x + along.y * along.y;
    double t = 0;
    if (squared > 0) {
        t = ((point.x - from.x) * along.x + (point.y - from.y) * along.y) / squared;
        t = std::clamp(t, 0.0, 1.0);
    }
    return Distance(point, from + along * t);
}

/// Whether the point lies inside the closed polygon of the elements' starts.
bool IsInside(CDPoint point, const CTwinVectorArray& outline) {
    bool inside = false;
    for (const CTwinVector& element : outline) {
        const CDPoint a = element.m_v1;
        const CDPoint b = element.m_v2;
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

/// The side outline's faces with the cover that each must keep.
struct FaceCover {
    CTwinVector face;
    double cover;
};

/// What puts `point` of `what` within the cover of one of `faces`, or nothing.
std::optional<std::string> WithinACover(CDPoint point, const std::string& what,
                                        const std::vector<FaceCover>& faces) {
    for (const FaceCover& face : faces) {
        const double distance = DistanceToSegment(point, face.face.m_v1, face.face.m_v2);
        if (distance < face.cover - kCoverTolerance) {
            return testing::PrintToString(point) + " of " + what + " lies " +
                   std::to_string(distance) + " from " + ToUtf8(face.face.m_strInfo) +
                   ", within its cover " + std::to_string(face.cover);
        }
    }
    return std::nullopt;
}

/// The covers along the slab in closed form: from the concrete edge's point into the slab to
/// the cover outline's own element, line or arc, or, where the line passes by an arc's circle
/// without meeting it, the tangent from the point to that circle. `passing` tells which.
std::optional<double> CoverAlong(CApsApp& slab, const CString& name, bool atEnd,
                                 bool* passing = nullptr) {
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    CTwinVector concrete;
    CTwinVector inner;
    if (!slab.m_tvArrPlan.GetTvByInfo(name, concrete) || !cover.GetTvByInfo(name, inner)) {
        return std::nullopt;
    }
    const CDPoint point = atEnd ? concrete.m_v2 : concrete.m_v1;
    // Into the slab: along it from the base line, back along it from the far end.
    const CDPoint inward = name == slab_names::EndEdge() ? slab.m_xyDir * -1 : slab.m_xyDir;
    const std::optional<double> passes = DistancePassingBy(point, inward, inner);
    if (passing) *passing = passes.has_value();
    return passes ? passes : DistanceAlongTo(point, inward, inner);
}

/// The cover along the slab at the side view's start face, at the base line's end that the side
/// view is taken at: picked by which of the slab's sides is longer, or by its orientation where
/// both are as long.
std::optional<double> StartCoverAlong(CApsApp& slab, bool* passing = nullptr) {
    const double left = slab.GetWidth(0);
    const double right = slab.GetWidth(1);
    const bool atRightEnd = std::abs(left - right) <= 1e-5 ? slab.m_bStt != 0 : right < left;
    return CoverAlong(slab, slab_names::BaseLine(), atRightEnd, passing);
}

/// What fails the side view's property, or nothing. `passing` tells whether the side view's start
/// cover was measured where the slab's line passes by the cover arc's circle.
std::optional<std::string> SideViewFault(CApsApp& slab, bool* passing = nullptr) {
    CTwinVectorArray bar;
    slab.GetTvRebarSideHunch(bar);
    CDPointArray stations;
    slab.GetXyRebarSideHunchSup(stations, TRUE, TRUE);
    if (bar.GetSize() == 0 && stations.GetSize() == 0) return std::nullopt;

    const std::optional<double> startCover = StartCoverAlong(slab, passing);
    const std::optional<double> endCover = CoverAlong(slab, slab_names::EndEdge(), false);
    const CTwinVectorArray& side = slab.m_tvArrSide;
    const std::vector<FaceCover> faces = {
        {side.GetTvByInfo(slab_names::LowerFace2()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::LowerSlope()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::LowerFace1()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::EndFace()), endCover.value_or(0)},
        {side.GetTvByInfo(slab_names::TopFace()), slab.m_dCoverUpper},
        {side.GetTvByInfo(slab_names::StartFace()), startCover.value_or(0)},
    };
    const auto fault = [&](CDPoint point, const char* what) -> std::optional<std::string> {
        if (!IsInside(point, side)) {
            return testing::PrintToString(point) + " of the " + what + " lies outside the slab";
        }
        return WithinACover(point, std::string("the ") + what, faces);
    };
    for (const CTwinVector& leg : bar) {
        for (int i = 0; i <= 10; ++i) {
            const CDPoint along =
                CDPoint(leg.m_v1) + (CDPoint(leg.m_v2) - CDPoint(leg.m_v1)) * (i / 10.0);
            if (auto found = fault(along, "haunch main bar")) return found;
        }
    }
    for (const CDPoint station : stations) {
        if (auto found = fault(station, "haunch distribution bars")) return found;
    }
    return std::nullopt;
}

/// What fails the side view's other bars, or nothing: every side shear bar, the top end of every
/// stirrup and every distribution position of either layer lies inside the side outline at the
/// covers of `SideViewFault`. A stirrup runs down through the haunch's full depth wherever it
/// stands, as the schedule sizes it; only where it stands along the slab is held here. A
/// distribution row on an arc base line runs on past the start face, over the ground that the arc
/// takes in along the slab between the base line's ends, where the side view is taken, and its
/// middle: its positions keep the covers of every other face.
std::optional<std::string> SideBarsFault(CApsApp& slab) {
    CTwinVectorArray sideCover;
    slab.GetTvRebarSideOut(sideCover, TRUE);
    const std::optional<double> startCover = StartCoverAlong(slab);
    const std::optional<double> endCover = CoverAlong(slab, slab_names::EndEdge(), false);
    if (!startCover || !endCover) return std::nullopt;
    const CTwinVectorArray& side = slab.m_tvArrSide;
    const FaceCover start = {side.GetTvByInfo(slab_names::StartFace()), *startCover};
    std::vector<FaceCover> faces = {
        {side.GetTvByInfo(slab_names::LowerFace2()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::LowerSlope()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::LowerFace1()), slab.m_dCoverLower},
        {side.GetTvByInfo(slab_names::EndFace()), *endCover},
        {side.GetTvByInfo(slab_names::TopFace()), slab.m_dCoverUpper},
    };
    const auto fault = [&](CDPoint point, const std::string& what,
                           bool startToo) -> std::optional<std::string> {
        std::vector<FaceCover> held = faces;
        if (startToo) held.push_back(start);
        if (auto found = WithinACover(point, what, held)) return found;
        if (startToo && !IsInside(point, side)) {
            return testing::PrintToString(point) + " of " + what + " lies outside the slab";
        }
        return std::nullopt;
    };
    const auto lineFault = [&](const CTwinVectorArray& lines,
                               const char* what) -> std::optional<std::string> {
        for (long i = 0; i < lines.GetSize(); ++i) {
            const CTwinVector& line = lines[i];
            for (int j = 0; j <= 10; ++j) {
                const CDPoint at =
                    CDPoint(line.m_v1) + (CDPoint(line.m_v2) - CDPoint(line.m_v1)) * (j / 10.0);
                if (auto found = fault(at, what + std::string(" ") + std::to_string(i), true)) {
                    return found;
                }
            }
        }
        return std::nullopt;
    };
    CTwinVectorArray lines;
    slab.GetTvRebarSideStrup(lines);
    for (long i = 0; i < lines.GetSize(); ++i) {
        // A stirrup's top end stands on the upper cover line between the two faces' cover lines.
        if (auto found = fault(lines[i].m_v1, "stirrup " + std::to_string(i), true)) return found;
    }
    slab.GetTvRebarSideShear(lines);
    if (auto found = lineFault(lines, "side shear bar")) return found;
    const bool straight =
        !plan_figures::IsArcElement(slab.m_tvArrPlan.GetTvByInfo(slab_names::BaseLine()));
    for (const BOOL upper : {TRUE, FALSE}) {
        CDPointArray positions;
        slab.GetXyRebarSideSup(positions, upper);
        for (long i = 0; i < positions.GetSize(); ++i) {
            const std::string what = std::string(upper ? "upper" : "lower") +
                                     " distribution position " + std::to_string(i);
            if (auto found = fault(positions[i], what, straight)) return found;
        }
    }
    return std::nullopt;
}

/// The side view's room between its covers along the slab: its length between the start face and
/// the far-end face less the covers along the slab at both, below 0 where they overlap.
std::optional<double> RoomBetweenCovers(CApsApp& slab) {
    const std::optional<double> startCover = StartCoverAlong(slab);
    const std::optional<double> endCover = CoverAlong(slab, slab_names::EndEdge(), false);
    if (!startCover || !endCover) return std::nullopt;
    CTwinVectorArray cover;
    slab.GetTvRebarSideOut(cover, TRUE);
    const CTwinVectorArray& side = slab.m_tvArrSide;
    const double length = std::abs(side.GetTvByInfo(slab_names::EndFace()).m_v1.x -
                                   side.GetTvByInfo(slab_names::StartFace()).m_v1.x);
    return length - *startCover - *endCover;
}

/// Whether the side view's covers along the slab, at its start face and its far-end face, add up
/// to more than its length between those faces, so that no bar of it stands at its covers, or
/// nothing where they come within the cover tolerance of it.
std::optional<bool> HasNoRoom(CApsApp& slab) {
    const std::optional<double> room = RoomBetweenCovers(slab);
    if (!room || std::abs(*room) <= kCoverTolerance) return std::nullopt;
    return *room < 0;
}

/// How far the arc reaches along the unit `toward`, as a dot product: at the point where its
/// radius points that way if the arc holds it, else at an end.
double ArcReach(const CTwinVector& arc, CDPoint toward) {
    const CDPoint centre = CentreOf(arc);
    double reach = std::max(toward.GetDot(arc.m_v1), toward.GetDot(arc.m_v2));
    const double sweep = SweepOf(arc);
    const CDPoint fromCentre = CDPoint(arc.m_v1) - centre;
    const double turn = std::atan2(toward.y, toward.x) - std::atan2(fromCentre.y, fromCentre.x);
    const double turned = std::remainder(sweep > 0 ? turn : -turn, 2 * std::numbers::pi);
    const double onArc = turned < 0 ? turned + 2 * std::numbers::pi : turned;
    if (onArc <= std::abs(sweep))
        reach = std::max(reach, toward.GetDot(centre) + fromCentre.GetLength());
    return reach;
}

/// What fails where the side view has no room, or nothing: it holds no stirrup, shear bar or
/// distribution position, and the plan's distribution bars of either layer, parallel to the far
/// end, still come as near the cover arc's point farthest from the far end as the row's end step
/// lets them: half of at most a spacing and 100 left over, and the end gap, the lower spacing.
std::optional<std::string> NoRoomFault(CApsApp& slab) {
    CTwinVectorArray bars;
    slab.GetTvRebarSideStrup(bars);
    if (bars.GetSize()) return std::to_string(bars.GetSize()) + " stirrups";
    slab.GetTvRebarSideShear(bars);
    if (bars.GetSize()) return std::to_string(bars.GetSize()) + " shear bars";
    for (const BOOL upper : {TRUE, FALSE}) {
        CDPointArray positions;
        slab.GetXyRebarSideSup(positions, upper);
        if (positions.GetSize()) return std::to_string(positions.GetSize()) + " positions";
    }
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    const CTwinVector coverArc = cover.GetTvByInfo(slab_names::BaseLine());
    if (!plan_figures::IsArcElement(coverArc)) return "a straight base line";
    const CTwinVector end = cover.GetTvByInfo(slab_names::EndEdge());
    CDPoint back = CDPoint(CDPoint(end.m_v2) - CDPoint(end.m_v1)).Unit().Rotate90();
    if (back.GetDot(CDPoint(coverArc.m_v1) - CDPoint(end.m_v1)) < 0) back = back * -1;
    const double arcReach = ArcReach(coverArc, back);
    for (const BOOL upper : {TRUE, FALSE}) {
        double barReach = -INFINITY;
        for (const long zone : {3L, 4L}) {
            slab.GetTvRebarPlanSup(bars, zone, upper);
            for (const CTwinVector& bar : bars) {
                if (plan_figures::IsArcElement(bar)) continue;
                barReach = std::max({barReach, back.GetDot(bar.m_v1), back.GetDot(bar.m_v2)});
            }
        }
        const double spacing = slab.m_dCTCSup[upper ? 0 : 1];
        const double most = (spacing + 100) / 2 + slab.m_dCTCSup[1] + 0.5;
        if (!(arcReach - barReach <= most) || barReach > arcReach + kCoverTolerance) {
            return "distribution bars " + std::to_string(upper) + " reach " +
                   std::to_string(barReach) + " where the cover arc reaches " +
                   std::to_string(arcReach);
        }
    }
    return std::nullopt;
}

/// What fails the concrete areas' property in this frame, or nothing; `figureArea` gets the
/// area of each margin's figure, 0 where there is none.
std::optional<std::string> AreaFault(CApsApp& slab, double (&figureArea)[3]) {
    const int margins[3][2] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}};
    for (int i = 0; i < 3; ++i) {
        const auto [marginAll, marginSide] = margins[i];
        slab.CalAreaConc(marginAll, marginSide);
        double total = 0;
        for (CTwinVectorAreaShape* shape : slab.m_pArrAreaConc) total += shape->GetArea();
        const long shapes = slab.m_pArrAreaConc.GetSize();
        slab.GetTvPlan(FALSE, TRUE, marginAll, marginSide);
        figureArea[i] = slab.m_tvArrPlan.GetSize() == 0 ? 0 : EnclosedArea(slab.m_tvArrPlan);
        if (!(std::abs(total - figureArea[i]) <= 1e-6 * figureArea[i] + 1e-3)) {
            return "margins " + std::to_string(i) + ": " + std::to_string(shapes) + " shapes of " +
                   std::to_string(total) + " for a figure of " + std::to_string(figureArea[i]);
        }
    }
    return std::nullopt;
}

/// Whether the side view's property is held on arc base lines too. It is: the covers along the
/// slab at an arc base line, which set the start face's cover line, are measured to the cover
/// outline's own arc, as `CoverAlong` measures them.
constexpr bool kSideViewOnArcs = true;

/// Holds the side view's property on the slab of `seed`; counts the slabs with a haunch main bar
/// in `withHaunchBars`, those whose start cover was measured where the slab's line passes by the
/// cover arc's circle in `passing` and those whose side view has no room in `noRoom`. A side view
/// with room holds its distribution positions; one without holds no bar.
void CheckSideView(unsigned long long seed, bool nearlyAlong, int& withHaunchBars, int& passing,
                   bool roomy = true, int* noRoom = nullptr, int* littleRoom = nullptr) {
    CBasicConcInfo code(TRUE);
    Draw draw(seed);
    CApsApp slab;
    const bool drawn = DrawSlab(draw, slab, code, kSideViewOnArcs, nearlyAlong, roomy);
    const CDPoint offset = FarOffTheOrigin(seed);
    MoveInput(slab, offset);
    slab.SetDataDefaultRebarJewon();
    // Far off the origin a slab gets a plan just where it gets one there.
    if (!offset.IsZero()) {
        EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0,
                  DrawnSlabGetsAPlan(seed, code, kSideViewOnArcs, nearlyAlong, roomy))
            << "slab " << seed;
    }
    if (!drawn || slab.m_tvArrPlan.GetSize() == 0) return;
    const std::optional<bool> hasNoRoom = HasNoRoom(slab);
    if (hasNoRoom == true) {
        const std::optional<std::string> fault = NoRoomFault(slab);
        EXPECT_FALSE(fault) << "slab " << seed << " without room: " << fault.value_or("");
        if (noRoom) ++*noRoom;
    } else if (hasNoRoom == false) {
        if (littleRoom && *RoomBetweenCovers(slab) < slab.m_dCTCSup[1]) ++*littleRoom;
        CDPointArray positions;
        slab.GetXyRebarSideSup(positions, TRUE);
        EXPECT_GT(positions.GetSize(), 0) << "slab " << seed;
    }
    CTwinVectorArray bar;
    slab.GetTvRebarSideHunch(bar);
    withHaunchBars += bar.GetSize() > 0;
    bool passes = false;
    const std::optional<std::string> fault = SideViewFault(slab, &passes);
    EXPECT_FALSE(fault) << "slab " << seed << ": " << fault.value_or("");
    passing += passes;
    const std::optional<std::string> barsFault = SideBarsFault(slab);
    EXPECT_FALSE(barsFault) << "slab " << seed << ": " << barsFault.value_or("");

    // The haunch rows hold the bars laid: the legs of the side view, and as many bars as the plan
    // lays. A slab without a haunch leaves them empty.
    if (!slab.IsRebarHunch()) return;
    SCOPED_TRACE(testing::Message() << "slab " << seed);
    CTwinVectorArray flats;
    CTwinVectorArray slopes;
    slab.GetTvRebarPlanMainHunch(flats, slopes, FALSE);
    CTwinVectorArray sups;
    slab.GetTvRebarPlanSupHunch(sups);
    const CRebar& mainRow = *slab.m_pArrRebar[kApsHunchMain];
    const CRebar& supRow = *slab.m_pArrRebar[kApsHunchSup];
    EXPECT_EQ(mainRow.m_nCount, flats.GetSize());
    EXPECT_EQ(mainRow.m_dLengthMax_A, bar.GetTvByInfo(slab_names::LowerFace2()).GetLength(FALSE));
    EXPECT_EQ(mainRow.m_dLengthMax_B, bar.GetTvByInfo(slab_names::LowerSlope()).GetLength(FALSE));
    EXPECT_EQ(supRow.m_nCount, sups.GetSize());
}

/// `CheckSideView` over the slabs of seeds 1 to 400: how many have haunch bars, and how many of
/// those start where the slab's line passes by the cover arc's circle.
std::pair<int, int> CheckSideViews(bool nearlyAlong) {
    int withHaunchBars = 0;
    int passing = 0;
    for (unsigned long long seed = 1; seed <= 400; ++seed) {
        CheckSideView(seed, nearlyAlong, withHaunchBars, passing);
    }
    return {withHaunchBars, passing};
}

TEST(SlabProperty, HaunchBarsStandInsideTheSideOutlineAtTheirCovers) {
    const int withHaunchBars = CheckSideViews(false).first;
    // The property is not held vacuously.
    EXPECT_GT(withHaunchBars, 250) << withHaunchBars;
}

TEST(SlabProperty, HaunchBarsStandInsideTheSideOutlineWhereTheSlabRunsNearlyAlongItsArc) {
    const auto [withHaunchBars, passing] = CheckSideViews(true);
    // Some of these side views start where the slab's line passes by the cover arc's circle.
    EXPECT_GT(withHaunchBars, 150) << withHaunchBars;
    EXPECT_GT(passing, 5) << passing;
}

TEST(SlabProperty, SideViewsWhoseCoversAlongTheSlabOverlapHoldNoBars) {
    int withHaunchBars = 0;
    int passing = 0;
    int noRoom = 0;
    for (unsigned long long seed = 1; seed <= 400; ++seed) {
        CheckSideView(seed, true, withHaunchBars, passing, false, &noRoom);
    }
    // Some of these side views have no room.
    EXPECT_GT(noRoom, 5) << noRoom;
}

/// Some 5 in 1,000 of these slabs keep less room than one lower distribution spacing between
/// their covers along the slab, where the second distribution bar, from which the side shear bars
/// start, and the second stirrup may stand within a cover. The draw runs in blocks of 920 seeds,
/// each a test of its own, so that each stays quick in a sanitized build.
class SideViewsWithLittleRoom : public testing::TestWithParam<unsigned long long> {};

TEST_P(SideViewsWithLittleRoom, StandTheirBarsBetweenTheCovers) {
    int withHaunchBars = 0;
    int passing = 0;
    int noRoom = 0;
    int littleRoom = 0;
    const unsigned long long first = GetParam();
    for (unsigned long long seed = first; seed < first + 920; ++seed) {
        CheckSideView(seed, true, withHaunchBars, passing, false, &noRoom, &littleRoom);
    }
    // The property is not held vacuously.
    EXPECT_GT(littleRoom, 0) << littleRoom;
}

INSTANTIATE_TEST_SUITE_P(SlabProperty, SideViewsWithLittleRoom,
                         testing::Values(401, 1321, 2241, 3161, 4081));

TEST(SlabProperty, ConcreteAreasAddUpToTheirPlanInEveryFrame) {
    CBasicConcInfo code(TRUE);
    int withArea = 0;
    for (unsigned long long seed = 1; seed <= 400; ++seed) {
        double firstFrame[3] = {};
        // The last frame is the one before it, moved far off the origin.
        const struct {
            double turn;
            CDPoint offset;
        } frames[] = {{0, {0, 0}}, {123, {0, 0}}, {251, {0, 0}}, {251, {-87654.3, 65432.1}}};
        for (const auto& [turn, offset] : frames) {
            Draw draw(seed);
            CApsApp slab;
            DrawSlab(draw, slab, code, true);
            TurnInput(slab, turn);
            MoveInput(slab, offset);
            double figures[3] = {};
            const std::optional<std::string> fault = AreaFault(slab, figures);
            EXPECT_FALSE(fault) << "slab " << seed << " turned " << turn << ": "
                                << fault.value_or("");
            for (int i = 0; i < 3; ++i) {
                if (turn == 0) firstFrame[i] = figures[i];
                EXPECT_NEAR(figures[i], firstFrame[i], 1e-6 * firstFrame[i] + 1e-3)
                    << "slab " << seed << " turned " << turn << ", margins " << i;
            }
            withArea += figures[0] > 0;
        }
    }
    EXPECT_GT(withArea, 1470) << withArea;
}

/// Side extents that take in all of the start edge's width across but 0 to 5 mm of its base line,
/// or up to 5 mm more than the base line's width, cut the base line to a piece that short or to a
/// point, whose own ends give its line no direction but by rounding. The figure of the areas comes
/// out closed and the same in every frame, and so do its shapes on a second call, which finds the
/// input turned into the slab's own frame. The shapes add up to the figure but for the pieces 1 mm
/// or less across that the areas leave out, each a strip along the figure at most: what is left of
/// such a base line, between its sides' lines, may be one, and a corner of the figure as close to
/// another may leave a second. The draw runs in blocks of 500 seeds, each a test of its own, so
/// that each stays quick in a sanitized build.
class RemnantAreaFigures : public testing::TestWithParam<unsigned long long> {};

TEST_P(RemnantAreaFigures, AreClosedAndTheSameInEveryFrameAndOnASecondCall) {
    CBasicConcInfo code(TRUE);
    const int margins[4][2] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}};
    int withArea = 0, withoutMargins = 0;
    const unsigned long long first = GetParam();
    for (unsigned long long seed = first; seed < first + 500; ++seed) {
        double firstFrame[4] = {};
        for (const double turn : {0.0, 123.0, 251.0}) {
            Draw draw(seed);
            CApsApp slab;
            DrawSlab(draw, slab, code, true, false, true, nullptr, true);
            TurnInput(slab, turn);
            // The last frame also lies far off the origin, where rounding parts a point's ends.
            if (turn == 251.0) MoveInput(slab, CDPoint(61234.5, -43210.9));
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "slab " << seed << " turned " << turn << ", margins " << i);
                const auto [marginAll, marginSide] = margins[i];
                slab.CalAreaConc(marginAll, marginSide);
                double total = 0;
                for (CTwinVectorAreaShape* shape : slab.m_pArrAreaConc) total += shape->GetArea();
                slab.CalAreaConc(marginAll, marginSide);
                double again = 0;
                for (CTwinVectorAreaShape* shape : slab.m_pArrAreaConc) again += shape->GetArea();
                slab.GetTvPlan(FALSE, TRUE, marginAll, marginSide);
                const bool drawn = slab.m_tvArrPlan.GetSize() > 0;
                const double figure = drawn ? EnclosedArea(slab.m_tvArrPlan) : 0;
                if (drawn) {
                    EXPECT_LE(plan_figures::WidestGap(slab.m_tvArrPlan), 1e-6);
                    // Two strips 1 mm wide as long as the figure reaches: one for the piece
                    // that the remnant may leave, one for a second that two close corners may.
                    const CDRect extent = slab.m_tvArrPlan.GetRect();
                    const double strips =
                        2 * std::max(std::abs(extent.Width()), std::abs(extent.Height()));
                    EXPECT_LE(total, figure + 1e-6 * figure + 1e-3);
                    EXPECT_GE(total, figure - strips) << "shapes " << total << " of " << figure;
                }
                EXPECT_NEAR(again, total, 1e-6 * figure + 1e-3);
                if (turn == 0) firstFrame[i] = figure;
                EXPECT_NEAR(figure, firstFrame[i], 1e-6 * firstFrame[i] + 1e-3);
                withArea += drawn;
                withoutMargins += drawn && i == 0;
            }
        }
    }
    // The property is not held vacuously, nor only where the margins widen the remnant.
    EXPECT_GT(withArea, 1500) << withArea;
    EXPECT_GT(withoutMargins, 80) << withoutMargins;
}

INSTANTIATE_TEST_SUITE_P(SlabProperty, RemnantAreaFigures, testing::Values(1, 501, 1001, 1501));

}  // namespace
}  // namespace underspan::test
