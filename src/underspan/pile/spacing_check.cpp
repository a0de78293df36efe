// Checking that piles keep their distance from each other and from the footing's edges.
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_group.h"

using namespace underspan;

namespace {

/// Two crossings this close together, in x and in y, are a mere touch.
constexpr double kTouchTolerance = 0.1;

bool CirclesOverlap(CDPoint centre1, CDPoint centre2, double radius) {
    // Circles about one centre have no crossings, yet nothing overlaps more.
    if (AlmostEqual(centre1, centre2)) return true;
    CDPoint hit1, hit2;
    return GetXyMatchCircleAndCircle(centre1, radius, centre2, radius, hit1, hit2) == 2 &&
           !AlmostEqual(hit1, hit2, kTouchTolerance);
}

bool EntersCircle(const CTwinVector& edge, CDPoint centre, double radius) {
    const auto isInside = [&](CDPoint end) { return ClearlyLess(Distance(centre, end), radius); };
    if (isInside(edge.m_v1) || isInside(edge.m_v2)) return true;
    CDPoint hit1, hit2;
    return GetXyMatchSegAndCircle(edge.m_v1, edge.m_v2, centre, radius, hit1, hit2) == 2 &&
           !AlmostEqual(hit1, hit2, kTouchTolerance);
}

/// Checks the piles of one row.
class RowCheck {
public:
    RowCheck(const CExPileData& group, const PileIndex& piles, long row)
        : m_group(group), m_piles(piles), m_row(row) {
        if (IsInUse(row - 1)) m_rowBefore = piles.Row(row - 1);
        if (IsInUse(row + 1)) m_rowAfter = piles.Row(row + 1);
    }

    bool Passes(long index) const {
        const CPileAttr* pile = m_piles.Find(m_row, index);
        return pile && !CrowdsANeighbour(*pile) && !(IsOnRim(index) && CrowdsAnEdge(*pile));
    }

private:
    bool IsInUse(long row) const { return IsIndexBelow(row, RowsInUse(m_group)); }

    bool IsOnRim(long index) const {
        return m_row == 0 || m_row == RowsInUse(m_group) - 1 || index == 0 ||
               index == PileCountOf(m_group, m_row) - 1;
    }

    double HalfSpacing() const { return kSpacingInDiameters * m_group.m_dDia / 2; }

    bool CrowdsANeighbour(const CPileAttr& pile) const {
        const auto isCrowded = [&](const CPileAttr* other) {
            return other && CirclesOverlap(pile.m_xyPlan, other->m_xyPlan, HalfSpacing());
        };
        const std::array beside{m_piles.Find(m_row, pile.m_nIdxPile - 1),
                                m_piles.Find(m_row, pile.m_nIdxPile + 1)};
        return (IsInUse(m_row) && std::ranges::any_of(beside, isCrowded)) ||
               std::ranges::any_of(m_rowBefore, isCrowded) ||
               std::ranges::any_of(m_rowAfter, isCrowded);
    }

    bool CrowdsAnEdge(const CPileAttr& pile) const {
        const double least = m_group.m_nType == kCastInPlacePile ? m_group.m_dDia : HalfSpacing();
        return std::ranges::any_of(m_group.m_tvArrPlanFooting, [&](const CTwinVector& edge) {
            return EntersCircle(edge, pile.m_xyPlan, least);
        });
    }

    const CExPileData& m_group;
    const PileIndex& m_piles;
    long m_row;
    std::vector<CPileAttr*> m_rowBefore;
    std::vector<CPileAttr*> m_rowAfter;
};

}  // namespace

BOOL CExPileApp::IsCheckDistPile(long row, long index) const {
    if (!GetPileAttr(row, index)) return FALSE;
    const PileIndex piles(*this, row, 1);
    return RowCheck(*this, piles, row).Passes(index);
}

long CExPileApp::GetCountCheckDistPile() const {
    const PileIndex piles(*this);
    long failing = 0;
    for (long row = 0; row < RowsInUse(*this); ++row) {
        const RowCheck check(*this, piles, row);
        for (long index = 0; index < PileCountOf(*this, row); ++index) {
            if (!check.Passes(index)) ++failing;
        }
    }
    return failing;
}
