// The piles seen from the front and from the side, and the tables that summarise them.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/pile/cage.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_group.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

// Values of the side filter; any other keeps both sides.
constexpr long kLeftSide = -1;
constexpr long kBothSides = 0;
constexpr long kRightSide = 1;

bool ShowsPiles(const CExPileData& group, const CTwinVector& footingLine) {
    return group.m_bApplyPile && !AtMost(footingLine.GetLength(FALSE), 0);
}

double SineOfPileAngle(const CExPileData& group) { return ToDPointFromDegree(group.m_dAngle).y; }

CDPoint HeadAbove(const CExPileData& group, CDPoint onFootingLine) {
    return {onFootingLine.x, onFootingLine.y + group.m_dHeightPileTop};
}

/// Appends the heads of one row's piles, with their spacings multiplied by `scale`.
void AddSideHeads(CDPointArray& heads, const CExPileData& group,
                  const std::vector<CPileAttr*>& piles, LineWalk walk, double scale, long side) {
    for (const CPileAttr* pile : piles) {
        walk.point += walk.direction * pile->m_dDist * scale;
        const bool shown = side == kLeftSide    ? walk.point.x <= group.m_dSideSplit
                           : side == kRightSide ? walk.point.x >= group.m_dSideSplit
                                                : true;
        if (shown) heads.Add(HeadAbove(group, walk.point));
    }
}

/// Sorts points by their distance from `base` with the exchange sort that hosts have always had:
/// every later point that is strictly nearer than the one in place i changes places with it.
/// Points at one distance may thereby change their order, so where any two distances are equal
/// (or not a number) that sort runs as it is; otherwise the sorted order is the only one.
void SortByDistanceFrom(CDPointArray& points, CDPoint base) {
    std::vector<double> distances;
    for (const CDPoint point : points) distances.push_back(Distance(base, point));
    std::vector<double> sorted = distances;
    const bool anyUnordered = std::ranges::any_of(sorted, [](double d) { return std::isnan(d); });
    if (!anyUnordered) std::ranges::sort(sorted);
    if (!anyUnordered && std::ranges::adjacent_find(sorted) == sorted.end()) {
        CRebarPlacing::SortXyArrByNear(points, base);
        return;
    }
    for (std::size_t i = 0; i + 1 < distances.size(); ++i) {
        for (std::size_t j = i + 1; j < distances.size(); ++j) {
            if (distances[j] < distances[i]) {
                std::swap(distances[i], distances[j]);
                points.Swap(i, j);
            }
        }
    }
}

/// The distinct positions of all piles in the side view, from the side line's start.
CDPointArray SidePositions(const CExPileApp& group) {
    CDPointArray positions;
    group.GetXySide(positions, FALSE, RowsInUse(group) - 1, TRUE, TRUE, kBothSides, 0);
    return positions;
}

/// How far each pile's plan point lies from the start of its row line.
std::vector<double> DistancesAlongRows(const CExPileApp& group, const PileIndex& piles) {
    CTwinVectorArray rowLines;
    group.GetTvPlanPath(rowLines);
    std::vector<double> distances;
    for (long row = 0; row < rowLines.GetSize(); ++row) {
        for (const CPileAttr* pile : piles.Row(row)) {
            distances.push_back(Distance(StartOf(rowLines[row]), pile->m_xyPlan));
        }
    }
    return distances;
}

void FillSideTable(PileTable& table, const CExPileApp& group, const PileIndex& piles) {
    FillArray(table, 0);
    const CDPointArray positions = SidePositions(group);
    if (positions.IsEmpty()) return;

    const std::vector<double> distances = DistancesAlongRows(group, piles);
    const double startX = group.m_tvSideFooting.m_v1.x;
    for (long i = 0; i < std::min<long>(positions.GetSize(), kPileTableSize); ++i) {
        const double fromStart = std::abs(positions[i].x - startX);
        table[i][kTableSpacing] =
            i == 0 ? fromStart : std::abs(positions[i].x - positions[i - 1].x);
        table[i][kTableCount] = std::ranges::count_if(distances, [&](double distance) {
            return AlmostEqual(distance, fromStart, group.m_dDia);
        });
    }
    for (const CPileAttr* pile : piles.Row(0)) {
        if (pile->m_nIdxPile >= kPileTableSize) break;
        table[pile->m_nIdxPile][kTableAngle] = pile->m_dAngleSide;
    }
}

void FillRowTable(PileTable& table, const CExPileData& group, const PileIndex& piles) {
    FillArray(table, 0);
    for (long row = 0; row < std::min(RowsInUse(group), kPileTableSize); ++row) {
        table[row][kTableSpacing] = group.m_arrOrgInfo[row]->m_dDist;
        table[row][kTableCount] = PileCountOf(group, row);
        if (const CPileAttr* first = piles.Find(row, 0)) {
            table[row][kTableAngle] = first->m_dAngleOrg;
        }
    }
}

double TableEntry(const CExPileData& group, bool rows, long index, PileTableColumn column) {
    const PileTable& table = rows ? group.m_dTableOrg : group.m_dTableSide;
    return IsIndexBelow(index, kPileTableSize) ? table[index][column] : 0;
}

}  // namespace

void CExPileApp::GetXyFront(CDPointArray& points, BOOL fromEnd, BOOL slanted) const {
    points.RemoveAll();
    if (!ShowsPiles(*this, m_tvFrontFooting)) return;

    const double divisor = slanted ? SineOfPileAngle(*this) : 1;
    LineWalk walk(m_tvFrontFooting, m_bOrgFromLeft ? fromEnd : !fromEnd);
    for (const COrgInfo* row : m_arrOrgInfo) {
        walk.point += walk.direction * row->m_dDist / divisor;
        points.Add(HeadAbove(*this, walk.point));
    }
}

void CExPileApp::GetXySide(CDPointArray& points, BOOL fromEnd, long row, BOOL withOtherRows,
                           BOOL upright, long side, double offset) const {
    points.RemoveAll();
    if (!HasRow(*this, row) || !ShowsPiles(*this, m_tvSideFooting)) return;

    const PileIndex piles = withOtherRows ? PileIndex(*this) : PileIndex(*this, row, 0);
    const double scale = upright ? 1 : SineOfPileAngle(*this);
    const LineWalk sideLine(m_tvSideFooting, fromEnd);
    LineWalk ownRow = sideLine;
    if (offset > 0) ownRow.point += ownRow.direction * offset * scale;
    AddSideHeads(points, *this, piles.Row(row), ownRow, scale, side);
    if (!withOtherRows) return;

    const long firstOther = fromEnd ? row + 1 : 0;
    const long endOfOthers = fromEnd ? m_arrOrgInfo.GetSize() : row;
    for (long other = firstOther; other < endOfOthers; ++other) {
        AddSideHeads(points, *this, piles.Row(other), sideLine, 1, kBothSides);
    }
    CRebarPlacing::RemoveSamePoint(points, TRUE, m_dDia, kKeepOrder, TRUE);
    SortByDistanceFrom(points, sideLine.point);
}

long CExPileApp::GetPileSu(BOOL rows) const {
    return rows ? m_nQtyOrg : SidePositions(*this).GetSize();
}

void CExPileApp::SetPileArray() {
    const PileIndex piles(*this);
    PileTable table;
    FillSideTable(table, *this, piles);
    CopyArray(m_dTableSide, table);
    FillRowTable(table, *this, piles);
    CopyArray(m_dTableOrg, table);
}

double CExPileApp::GetPileDist(long index, BOOL rows) const {
    return TableEntry(*this, rows, index, kTableSpacing);
}

long CExPileApp::GetPileSu(long index, BOOL rows) const {
    return WholeCount(TableEntry(*this, rows, index, kTableCount));
}

double CExPileApp::GetPileAngle(long index, BOOL rows) const {
    return TableEntry(*this, rows, index, kTableAngle);
}

void CExPileApp::GetTvFrontDetail(CTwinVectorArray& outline) const {
    constexpr double kSpreadFootingEmbedment = 200;
    const double head = m_dLength;
    const double footing = FootingLevel(*this);
    const double spread = head - kSpreadFootingEmbedment;
    const double radius = m_dDia / 2;
    const struct {
        CDPoint from, to;
        CString rightName, leftName;
    } rightHalf[] = {
        {{0, 0}, {radius, 0}, "말뚝하면우측"_kr, "말뚝하면좌측"_kr},
        {{radius, 0}, {radius, head}, "말뚝우측면"_kr, "말뚝좌측면"_kr},
        {{0, head}, {radius, head}, "말뚝상면우측"_kr, "말뚝상면좌측"_kr},
        {{0, footing}, {m_dDia, footing}, "저판하면우측"_kr, "저판하면좌측"_kr},
        {{0, spread}, {m_dDia, spread}, "확장기초하면우측"_kr, "확장기초하면좌측"_kr},
    };
    // Subtracting keeps the axis at 0, where negating would give -0.
    const auto mirrored = [](CDPoint point) { return CDPoint(0 - point.x, point.y); };

    outline.RemoveAll();
    for (const auto& line : rightHalf) outline.Add(Segment(line.from, line.to, line.rightName));
    for (const auto& line : rightHalf) {
        outline.Add(Segment(mirrored(line.from), mirrored(line.to), line.leftName));
    }
}

CDRect CExPileApp::GetRectCuttingFrontDetail() const {
    const double brokenOut = m_dLength - 2 * GetCuttingLength(m_dLength);
    return {-m_dDia, m_dLength / 2 + brokenOut / 2, m_dDia, m_dLength / 2 - brokenOut / 2};
}
