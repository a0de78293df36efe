/// Finding and walking the rows and piles of a foundation. Internal.
#pragma once

#include <unordered_map>
#include <vector>

#include "underspan/pile/ex_pile_data.h"
#include "underspan/pile/pile_rules.h"

namespace underspan {

/// Piles stand at least this many diameters apart, centre to centre.
inline constexpr double kSpacingInDiameters = 2.5;

/// A point that steps along a line, from its start or back from its end.
struct LineWalk {
    LineWalk(const CTwinVector& line, bool fromEnd)
        : point(fromEnd ? line.m_v2 : line.m_v1), direction(line.GetXyDir(fromEnd)) {}

    CDPoint point;
    CDPoint direction;
};

inline bool HasRow(const CExPileData& group, long row) {
    return IsIndexBelow(row, group.m_arrOrgInfo.GetSize());
}

/// The rows that are both counted and held: a host may set `m_nQtyOrg` to anything.
inline long RowsInUse(const CExPileData& group) {
    return std::clamp<long>(group.m_nQtyOrg, 0, group.m_arrOrgInfo.GetSize());
}

/// The number of piles that a row counts; 0 for a row that is not held.
inline long PileCountOf(const CExPileData& group, long row) {
    return HasRow(group, row) ? group.m_arrOrgInfo[row]->m_nQtyPile : 0;
}

/// Finds piles by row and index in constant time; the first in the list wins.
/// Hosts edit the lists between calls, so an index serves one operation and is never kept.
class PileIndex {
public:
    explicit PileIndex(const CExPileData& group);
    /// Knows only the piles at most `reach` rows from `row`, which is much quicker to gather.
    PileIndex(const CExPileData& group, long row, long reach);

    /// NULL when there is no such pile.
    CPileAttr* Find(long row, long index) const;
    /// Those of the piles that a row counts that exist, in order.
    std::vector<CPileAttr*> Row(long row) const;

private:
    const CExPileData& m_group;
    std::unordered_map<std::uint64_t, CPileAttr*> m_piles;
};

}  // namespace underspan
