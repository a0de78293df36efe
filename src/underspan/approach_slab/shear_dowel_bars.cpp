// The bars that are not laid as bar lines: the haunch's closed stirrups, the shear bars in plan,
// side and front view, and the dowels along the base line.
#include <algorithm>
#include <cmath>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/approach_slab/slab_lines.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/prepared_area.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::approach_slab;

namespace names = underspan::aps_names;

namespace {

/// The row of dowels is cut from the base line's line, lengthened this much at both ends, by the
/// plan.
constexpr double kDowelRowReach = 10000;
/// No dowel stands nearer than this to an end of its row.
constexpr int kDowelEdgeGap = 100;

/// The quadrant mask that takes points from all four quadrants.
constexpr DWORD kAllQuadrants = 15;

/// Whether a direction at this angle runs along x, so that it has no skew against the slab.
bool RunsAlongX(double degrees) { return AlmostEqual(std::remainder(degrees, 180.0), 0.0); }

/// The bar's lower end lies below the top limit and neither end leaves the cover outline; the
/// outline's boundary counts as inside.
bool KeepsShearBar(CDPoint from, CDPoint to, double topLimit, const PreparedArea& cover) {
    return topLimit > std::min(from.y, to.y) && !cover.Passes(from, false) &&
           !cover.Passes(to, false);
}

}  // namespace

BOOL CApsApp::IsRebarLeg(int n) { return n == 0 && !(m_dHeightHunch > 0); }

CDPoint CApsApp::GetXyDirShear() {
    return m_tvArrPlan.GetTvByInfo(names::EndEdge()).GetXyDir(m_bStt ? FALSE : TRUE);
}

double CApsApp::GetLenShear(int bSkew) {
    double length = m_nShearWarp * m_dCTCMain[1];
    const double angle = GetXyDirShear().GetAngleDegree();
    // An end edge along x, or none at all, has no skew to measure: the bar keeps its square length.
    if (bSkew && !Compare(angle, 90, "=", kTolerance) && !RunsAlongX(angle)) {
        length /= std::sin(ToRadian(angle));
    }
    return length;
}

void CApsApp::GetTvRebarPlanShear(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    const double barLength = GetLenShear(TRUE);
    const double squareLength = GetLenShear(FALSE);
    const CDPoint along = GetXyDirShear();
    const CDPoint acrossStep(m_bStt ? 1 : -1, 0);
    const double spacing = m_dCTCShear;
    if (!IsUsableSpacing(spacing) || !IsUsableSpacing(squareLength)) return;

    // Only the second bar of each layer is read, so no more are laid.
    constexpr int kBarsRead = 2;
    CTwinVectorArray mains;
    LayPlanMain(*this, mains, 10, TRUE, kBarsRead);
    CTwinVectorArray sups;
    LayPlanSup(*this, sups, 10, TRUE, kBarsRead);
    if (mains.GetSize() < 2 || sups.GetSize() < 2) return;

    // The lattice starts where the second upper main bar crosses the second distribution bar.
    const CTwinVector& main = mains[1];
    const CTwinVector& sup = sups[1];
    CDPoint origin;
    GetXyMatchLineAndLine(StartOf(main), main.GetXyDir(FALSE), StartOf(sup), sup.GetXyDir(FALSE),
                          origin);

    CDRect extent = m_tvArrPlan.GetRect();
    extent.bottom = main.GetXyBottom().y;
    const double topLimit = extent.top - m_dCoverSide;
    const double width = extent.right - extent.left;
    const double height = std::abs(extent.bottom - extent.top) - m_dCoverSide;
    const long columns = WholeSpacings(std::abs(width), spacing);
    const long rows = WholeSpacings(std::abs(height), 2 * squareLength) + 1;
    // A lattice is laid whole or not at all.
    if (static_cast<double>(columns) * rows > kMaxPositions) return;

    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);
    const PreparedArea coverArea(cover);
    const CString& name = "전단철근"_kr;

    // A column holds a bar, a gap as long as a bar, the next bar; every second column is shifted
    // by one bar along the end edge, so that the bars stand staggered.
    CDPoint columnStart = origin;
    CDPoint barStart = origin;
    for (long column = 0; column < columns; ++column) {
        for (long row = 0; row < rows; ++row) {
            const CDPoint barEnd = barStart + along * barLength;
            if (KeepsShearBar(barStart, barEnd, topLimit, coverArea)) {
                tvArr.Add(Segment(barStart, barEnd, name));
            }
            barStart += along * (2 * barLength);
        }
        columnStart += acrossStep * spacing;
        barStart = columnStart;
        if (column % 2 == 0) barStart += along * barLength;
    }
}

void CApsApp::GetTvRebarSideShear(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    const double spacing = m_dCTCShear;
    if (!IsUsableSpacing(spacing)) return;

    CTwinVectorArray cover;
    GetTvRebarSideOut(cover, TRUE);
    const CDPoint from = cover.GetTvByInfo(names::EndFace()).GetXyTop();
    const CDPoint to = cover.GetTvByInfo(names::StartFace()).GetXyTop();

    CDPointArray sups;
    GetXyRebarSideSup(sups, TRUE);
    if (sups.GetSize() < 2) return;

    // From the second upper distribution bar toward the start face, one spacing apart; a bar
    // that lands on the start face's cover line, within the dimension tolerance, still counts.
    // The reach comes out of the plan's crossings, so an exact test would let rounding drop that
    // bar with the slab's frame.
    CDPoint station(sups[1].x, from.y);
    const double reach = Distance(station, to);
    // A row of more stations than the limit has none; an infinite reach would step for ever.
    if (reach / spacing > kMaxPositions) return;
    const CDPoint along = Direction(from, to);
    CDPointArray stations;
    stations.Add(station);
    for (double run = spacing; AtLeast(reach, run); run += spacing) {
        station += along * spacing;
        stations.Add(station);
    }
    const double depth = m_dThick - m_dCoverUpper - m_dCoverLower;
    CRebarPlacing::MakePointArrayToLineArray(stations, tvArr, CDPoint(0, -1), depth, FALSE);
    // The distribution row of an arc base line runs on past the start face, over the ground that
    // the arc takes in along the slab between its ends, where the side view is taken. Where the
    // side view keeps little room between its covers along the slab, the second distribution
    // bar, and the stations from it, may stand there, within the start face's cover: no bar is
    // laid that does not stand between the two faces' cover lines.
    const CTwinVector upper = cover.GetTvByInfo(names::TopFace());
    for (long i = tvArr.GetUpperBound(); i >= 0; --i) {
        if (!StandsOver(upper, tvArr[i].m_v1.x)) tvArr.RemoveAt(i);
    }
}

void CApsApp::GetTvRebarFrontShear(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    CTwinVectorArray planBars;
    GetTvRebarPlanShear(planBars);
    CDPointArray ends;
    planBars.GetToPointArray(ends);
    if (ends.GetSize() == 0) return;

    // One line for each level across the slab at which a plan bar ends.
    CDPointArray levels;
    CRebarPlacing::GetXyAlonePoint(ends, levels, FALSE, CDPoint(), kAllQuadrants, TRUE);
    if (levels.GetSize() == 0) return;
    const CTwinVector endEdge = m_tvArrPlan.GetTvByInfo(names::EndEdge());
    const double face = m_bStt ? endEdge.m_v1.x : endEdge.m_v2.x;
    CRebarPlacing::MoveRebar(levels, CDPoint(face - levels[0].x + m_dCoverUpper, 0));

    const double depth = m_dThick - m_dCoverLower - m_dCoverUpper;
    CRebarPlacing::MakePointArrayToLineArray(levels, tvArr, CDPoint(1, 0), depth, FALSE);
}

void CApsApp::GetTvRebarSideStrup(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    if (!IsRebarHunch()) return;

    // The stirrups always stand as one bar past the first, one lower distribution spacing on.
    m_placeStirrup.m_nCountBlock = 1;
    m_placeStirrup.m_xyArrBlock.RemoveAll();
    m_placeStirrup.m_xyArrBlock.Add(CDPoint(1, m_dCTCSup[1]));

    CTwinVectorArray cover;
    GetTvRebarSideOut(cover, TRUE);
    // Where the covers along the slab overlap, no stirrup stands at its covers.
    if (IsSideCoverInsideOut(cover, m_bStt)) return;
    const CTwinVector top = cover.GetTvByInfo(names::TopFace());
    const CDPoint along = top.GetXyDir(FALSE);
    const double depth = m_dThick + m_dHeightHunch - m_dCoverUpper - m_dCoverLower;

    // One lower distribution spacing on, the second stirrup stands past the far end's cover line
    // where the side view keeps less room than a spacing between its covers along the slab:
    // there it would stand within that cover, and it is not laid.
    const auto addInside = [&](const CTwinVector& stirrup) {
        if (StandsOver(top, stirrup.m_v1.x)) tvArr.Add(stirrup);
    };
    CTwinVector stirrup = Segment(StartOf(top), StartOf(top) - CDPoint(0, depth));
    addInside(stirrup);
    const long blocks = std::min<long>(m_placeStirrup.m_nCountBlock,
                                       static_cast<long>(m_placeStirrup.m_xyArrBlock.GetSize()));
    for (long block = 0; block < blocks; ++block) {
        // A block holds its number of bars as x and their spacing as y.
        const CDPoint barsAndSpacing = m_placeStirrup.m_xyArrBlock[block];
        for (long bar = 0; bar < barsAndSpacing.x; ++bar) {
            stirrup.m_v1 += along * barsAndSpacing.y;
            stirrup.m_v2.x = stirrup.m_v1.x;
            addInside(stirrup);
        }
    }
}

void CApsApp::GetXyDowelBarPlane(CDPointArray& xyArr) {
    xyArr.RemoveAll();
    CTwinVector base;
    if (!m_tvArrPlan.GetTvByInfo(names::BaseLine(), base)) return;
    CRebarPlacing::Offset(base.m_v1, base.m_v2, -m_dDistDowel);

    CTwinVector reaching = base;
    reaching.m_v1 = StartOf(base) + base.GetXyDir(TRUE) * kDowelRowReach;
    reaching.m_v2 = EndOf(base) + base.GetXyDir(FALSE) * kDowelRowReach;
    CTwinVectorArray pieces;
    pieces.Add(reaching);
    // The clip re-chains the area it is given, and the plan keeps its own order.
    CTwinVectorArray plan = m_tvArrPlan;
    CRebarPlacing().GetTvArrayByCrossTvArrayArea(pieces, plan, TRUE, FALSE, FALSE);

    CDPoint from = StartOf(base);
    CDPoint to = EndOf(base);
    if (pieces.GetSize() > 0) {
        from = StartOf(pieces[0]);
        to = EndOf(pieces[pieces.GetUpperBound()]);
    }
    CRebarPlacing::GetXyDivideLine(xyArr, from, to, m_dCTCDowel, FALSE, kDowelEdgeGap, FALSE,
                                   FALSE);
}
