// The pile group in plan: origin line, row lines, pile points and the default layout.
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/rounding.h"
#include "underspan/outline/element.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_group.h"

using namespace underspan;

namespace {

constexpr double kLeastRowSpacing = 1300;
constexpr double kLeastPileSpacing = 1600;
constexpr double kLeastEdgeDistance = 650;

// Values of `m_nOrgPosType`.
constexpr long kRowsCentred = 0;
constexpr long kWideGapAfterFirstRow = 1;

/// The two edges of the footing between which the rows lie. A missing one has zero ends.
struct ReferenceEdges {
    explicit ReferenceEdges(const CTwinVectorArray& plan) {
        const bool hasLeft = plan.GetTvByInfo("좌측기준"_kr, left);
        const bool hasRight = plan.GetTvByInfo("우측기준"_kr, right);
        complete = hasLeft && hasRight;
    }

    CDPoint Along() const { return left.GetXyDir(FALSE); }

    bool AreFinite() const {
        return IsFinite(left.m_v1) && IsFinite(left.m_v2) && IsFinite(right.m_v1) &&
               IsFinite(right.m_v2);
    }

    /// Where the line through `point`, square to the left edge, meets the line of `edge`.
    bool CrossTo(const CTwinVector& edge, CDPoint point, CDPoint& hit) const {
        return GetXyMatchLineAndLine(point, Along().Rotate90(), StartOf(edge), edge.GetXyDir(FALSE),
                                     hit);
    }

    /// The row line through `base`. An end stays put where its side is parallel to the rows.
    CTwinVector RowLineThrough(CDPoint base) const {
        CDPoint start = base;
        CDPoint end;
        GetXyMatchLineAndLine(left.m_v1, Direction(left.m_v1, right.m_v1), base, Along(), start);
        GetXyMatchLineAndLine(left.m_v2, Direction(left.m_v2, right.m_v2), start, Along(), end);
        return Segment(start, end);
    }

    CTwinVector left;
    CTwinVector right;
    bool complete = false;
};

/// A row whose line or edge distances are no finite number keeps the spacings that it has.
void SpreadPiles(const CExPileData& group, const PileIndex& piles, long row, double lineLength) {
    const long last = PileCountOf(group, row) - 1;
    const double span = lineLength - group.m_dEdgePileStt - group.m_dEdgePileEnd;
    if (!std::isfinite(span)) return;
    const double spacing = RoundMeasured(span / std::max(last, 1L), 0);
    for (CPileAttr* pile : piles.Row(row)) {
        if (pile->m_nIdxPile == 0) {
            pile->m_dDist = group.m_dEdgePileStt;
        } else if (pile->m_nIdxPile == last && !group.m_bOrgIndividual) {
            pile->m_dDist = span - (last - 1) * spacing;
        } else {
            pile->m_dDist = spacing;
        }
    }
}

/// Fills `span`, the width between the edge distances, with rows at least `spacing` apart.
void LayDefaultRows(CExPileData& group, double span, double spacing) {
    const long count = std::max(WholeCount(span / spacing) + 1, 1L);
    OwnedRecords<COrgInfo>& rows = group.m_arrOrgInfo;
    group.m_nQtyOrg = count;
    SetSizeTypedPtrArray(count, rows);
    for (COrgInfo* row : rows) row->m_dDist = spacing;

    const double wideGap = span - (count - 2) * spacing;
    if (group.m_nOrgPosType == kRowsCentred) {
        // This centres the rows because the edge distance is half their spacing.
        rows[0]->m_dDist = wideGap / 2;
        return;
    }
    rows[0]->m_dDist = group.m_dEdgeOrgStt;
    if (count > 1) {
        rows[group.m_nOrgPosType == kWideGapAfterFirstRow ? 1 : count - 1]->m_dDist = wideGap;
    }
}

void CountDefaultPiles(CExPileData& group, CTwinVectorArray& rowLines, double spacing) {
    const double edges = group.m_dEdgePileStt + group.m_dEdgePileEnd;
    const double shortest = rowLines.GetLengthMin();
    for (long row = 0; row < rowLines.GetSize(); ++row) {
        const double length = group.m_bOrgIndividual ? rowLines[row].GetLength(FALSE) : shortest;
        // The row lines come out of crossings of the footing's edges: a row whole spacings long,
        // within the dimension tolerance, keeps its last pile in any frame.
        group.m_arrOrgInfo[row]->m_nQtyPile =
            WholeCount((length - edges + kTolerance) / spacing) + 1;
    }
}

}  // namespace

double CExPileApp::GetCtc(BOOL betweenRows) const {
    const double least = betweenRows ? kLeastRowSpacing : kLeastPileSpacing;
    return RoundMeasured(std::max(kSpacingInDiameters * m_dDia, least), 0);
}

double CExPileApp::GetWidth() const {
    const ReferenceEdges edges(m_tvArrPlanFooting);
    const CDPoint start = StartOf(edges.left);
    CDPoint across;
    return edges.complete && edges.CrossTo(edges.right, start, across) ? Distance(start, across)
                                                                       : 0;
}

CTwinVector CExPileApp::GetTvOrg() const {
    const ReferenceEdges edges(m_tvArrPlanFooting);
    CTwinVector origin(edges.left.m_v1, edges.right.m_v1);
    if (m_bOrgFromLeft) {
        edges.CrossTo(edges.right, StartOf(origin), origin.m_v2);
    } else {
        edges.CrossTo(edges.left, EndOf(origin), origin.m_v1);
    }
    return origin;
}

BOOL CExPileApp::GetTvPlanPath(CTwinVectorArray& rowLines) const {
    rowLines.RemoveAll();
    const ReferenceEdges edges(m_tvArrPlanFooting);
    if (!edges.complete) return FALSE;

    LineWalk walk(GetTvOrg(), !m_bOrgFromLeft);
    for (long row = 0; row < RowsInUse(*this); ++row) {
        walk.point += walk.direction * m_arrOrgInfo[row]->m_dDist;
        rowLines.Add(edges.RowLineThrough(walk.point));
    }
    return TRUE;
}

void CExPileApp::SetSideDistOfOrg(long row, const CTwinVector& rowLine) {
    if (!m_bUserDist) SpreadPiles(*this, PileIndex(*this, row, 0), row, rowLine.GetLength(FALSE));
}

void CExPileApp::GetXyPlan() {
    CTwinVectorArray rowLines;
    if (!m_bApplyPile || !GetTvPlanPath(rowLines)) return;
    const PileIndex piles(*this);
    for (long row = 0; row < rowLines.GetSize(); ++row) {
        LineWalk walk(rowLines[row], false);
        for (CPileAttr* pile : piles.Row(row)) {
            walk.point += walk.direction * pile->m_dDist;
            // Every later pile of the row would stand at no number too.
            if (!IsFinite(walk.point)) break;
            pile->m_xyPlan = walk.point;
        }
    }
}

void CExPileApp::SetDataDefaultPos() {
    const double edge =
        RoundMeasured(std::max(kSpacingInDiameters / 2 * m_dDia, kLeastEdgeDistance), 0);
    m_dEdgeOrgStt = m_dEdgeOrgEnd = m_dEdgePileStt = m_dEdgePileEnd = edge;
    // Reference lines, a width or a spacing of no finite number would lay rows nowhere.
    const ReferenceEdges edges(m_tvArrPlanFooting);
    const double width = RoundMeasured(GetWidth(), 0);
    if (!edges.complete || !edges.AreFinite() || !std::isfinite(width + edge + GetCtc(TRUE))) {
        return;
    }

    LayDefaultRows(*this, width - m_dEdgeOrgStt - m_dEdgeOrgEnd, GetCtc(TRUE));
    CTwinVectorArray rowLines;
    GetTvPlanPath(rowLines);
    CountDefaultPiles(*this, rowLines, GetCtc(FALSE));

    const BOOL userDist = std::exchange(m_bUserDist, FALSE);
    KeepPile();
    m_bUserDist = userDist;
    GetXyPlan();
}

void CExPileApp::SetDataDefaultOrg() {
    CTwinVectorArray rowLines;
    if (m_bUserDist || !GetTvPlanPath(rowLines)) return;
    const PileIndex piles(*this);
    for (long row = 0; row < rowLines.GetSize(); ++row) {
        SpreadPiles(*this, piles, row, rowLines[row].GetLength(FALSE));
    }
}
