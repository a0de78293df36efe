/// Reading pile foundations back.
#pragma once

#include "support/footings.h"
#include "support/shapes.h"

namespace underspan::test {

using Numbers = std::vector<double>;

inline Numbers RowSpacings(const CExPileApp& group) {
    Numbers spacings;
    for (const COrgInfo* row : group.m_arrOrgInfo) spacings.push_back(row->m_dDist);
    return spacings;
}

inline Numbers RowCounts(const CExPileApp& group) {
    Numbers counts;
    for (const COrgInfo* row : group.m_arrOrgInfo) counts.push_back(row->m_nQtyPile);
    return counts;
}

/// One field of each pile of a row, in order.
inline Numbers AlongRow(const CExPileApp& group, long row, double CPileAttr::*field) {
    Numbers values;
    while (const CPileAttr* pile = group.GetPileAttr(row, values.size())) {
        values.push_back(pile->*field);
    }
    return values;
}

}  // namespace underspan::test
