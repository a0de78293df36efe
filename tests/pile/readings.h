/// Reading pile foundations back.
#pragma once

#include "support/footings.h"
#include "support/shapes.h"

namespace underspan::test {

using Numbers = std::vector<double>;

/// A copy of a record's table, as a value that tests can compare and write as a literal.
using Table = std::array<std::array<double, 3>, kPileTableSize>;

inline Table AsTable(const PileTable& table) {
    Table copy;
    for (long row = 0; row < kPileTableSize; ++row) {
        std::ranges::copy(table[row], copy[row].begin());
    }
    return copy;
}

/// Gives a record's table the rows of `rows`, and every other entry 0.
inline void SetTable(PileTable& table, const Table& rows) {
    for (long row = 0; row < kPileTableSize; ++row) std::ranges::copy(rows[row], table[row]);
}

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
