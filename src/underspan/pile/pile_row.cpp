#include "underspan/pile/pile_row.h"

#include <utility>

#include "underspan/platform/archive_fields.h"

using namespace underspan;

namespace {

constexpr long kRowVersion = 0;
constexpr long kPileVersion = 2;

/// Version 1 had a single angle, and a flag that said which of the two it was.
void LoadAngleFlag(CArchive& ar, CPileAttr& pile) {
    BOOL isRowAngle = FALSE;
    ar >> isRowAngle;
    pile.m_nSide = isRowAngle ? -1 : 1;
    if (!isRowAngle) pile.m_dAngleSide = std::exchange(pile.m_dAngleOrg, 0);
}

}  // namespace

COrgInfo& COrgInfo::operator=(const COrgInfo& other) {
    m_dDist = other.m_dDist;
    m_nQtyPile = other.m_nQtyPile;
    return *this;
}

void COrgInfo::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kRowVersion);
    m_nVersion = fields.Version();
    fields(m_dDist, m_nQtyPile);
}

CPileAttr& CPileAttr::operator=(const CPileAttr& other) {
    m_nIdxOrg = other.m_nIdxOrg;
    m_nIdxPile = other.m_nIdxPile;
    m_dLength = other.m_dLength;
    m_dAngleOrg = other.m_dAngleOrg;
    m_dAngleSide = other.m_dAngleSide;
    m_nSide = other.m_nSide;
    m_dDist = other.m_dDist;
    m_xyPlan = other.m_xyPlan;
    return *this;
}

void CPileAttr::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kPileVersion);
    m_nVersion = fields.Version();
    fields(m_nIdxOrg, m_nIdxPile, m_dLength, m_dAngleOrg);
    fields.Since(2)(m_dAngleSide, m_nSide);
    if (m_nVersion == 1) LoadAngleFlag(ar, *this);
    fields(m_dDist, m_xyPlan);
}
