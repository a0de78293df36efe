#include "underspan/pile/pile_group.h"

#include "underspan/geometry/work_limits.h"

namespace underspan {
namespace {

/// Rows and indices are 32 bits wide, as in archives.
std::uint64_t KeyOf(long row, long index) {
    return std::uint64_t{static_cast<std::uint32_t>(row)} << 32 | static_cast<std::uint32_t>(index);
}

std::uint64_t KeyOf(const CPileAttr& pile) { return KeyOf(pile.m_nIdxOrg, pile.m_nIdxPile); }

}  // namespace

PileIndex::PileIndex(const CExPileData& group) : m_group(group) {
    m_piles.reserve(group.m_arrPileAttr.GetSize());
    for (CPileAttr* pile : group.m_arrPileAttr) m_piles.try_emplace(KeyOf(*pile), pile);
}

PileIndex::PileIndex(const CExPileData& group, long row, long reach) : m_group(group) {
    for (CPileAttr* pile : group.m_arrPileAttr) {
        const std::int64_t rowsAway = std::int64_t{pile->m_nIdxOrg} - row;
        if (std::abs(rowsAway) <= reach) m_piles.try_emplace(KeyOf(*pile), pile);
    }
}

CPileAttr* PileIndex::Find(long row, long index) const {
    const auto found = m_piles.find(KeyOf(row, index));
    return found == m_piles.end() ? nullptr : found->second;
}

std::vector<CPileAttr*> PileIndex::Row(long row) const {
    std::vector<CPileAttr*> piles;
    // A row past the limit holds no piles, as `CExPileApp::KeepPile` leaves it.
    const long count = PileCountOf(m_group, row);
    if (count > kMaxPositions) return piles;
    for (long index = 0; index < count; ++index) {
        if (CPileAttr* pile = Find(row, index)) piles.push_back(pile);
    }
    return piles;
}

}  // namespace underspan
