/*
 * Copies and archives bar records whose fields are stored in a fixed order, which is the archive
 * layout itself. The two versioned records note the archive's version in m_nVersion and gate later
 * fields with Since; CSetRebarJoint has no such gate.
 */
#include "underspan/rebar/section_records.h"

using namespace underspan;

void CGirderSectionRebar::Serialize(CArchive& ar) {
    constexpr long kCurrentVersion = 3;
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    fields.Since(3)(m_bFlag);
    for (std::size_t i = 0; i < std::size(m_dValueA); ++i) fields(m_dValueA[i], m_dValueB[i]);
    fields(m_dValue1, m_nValue1, m_dValue2, m_xyArr);
    fields.Since(1)(m_nValue2, m_xyValue, m_dValue3, m_dValue4, m_dValue5);
    // The items go column by column.
    for (std::size_t i = 0; i < std::size(m_nBlock[0]); ++i) {
        // The row index runs fastest: [0][0], [1][0], [0][1] and so on. Swapping the loops would
        // still read every value, but into the wrong items.
        for (std::size_t j = 0; j < std::size(m_nBlock); ++j) {
            fields(m_dBlockA[j][i], m_nBlock[j][i], m_dBlockB[j][i], m_dBlockC[j][i],
                   m_dBlockD[j][i]);
        }
    }
    fields(m_dValue6, m_nValue3, m_dValue7, m_dValue8, m_dValue9, m_dValue10);
    fields(m_nValue4, m_dValue11, m_dValue12, m_dValue13);
    fields.Since(2)(m_dValue14);
}

void CGirderSectionRebar::SerializePointArray(CArchive& ar, CDPointArray* pArr) const {
    if (pArr) pArr->Serialize(ar);
}

// Fields are listed by hand, so a new one must be added here, while the defaulted copy constructor
// takes it by itself.
void CRebarJoint::operator=(const CRebarJoint& other) {
    m_xyPoint1 = other.m_xyPoint1;
    m_xyPoint2 = other.m_xyPoint2;
    m_dLength = other.m_dLength;
    m_nValue = other.m_nValue;
}

void CSetRebarDan::Serialize(CArchive& ar) {
    constexpr long kCurrentVersion = 1;
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    fields(m_nValue, m_dTable);
    fields.Since(1)(m_dValue);
}

void CSetRebarJoint::operator=(const CSetRebarJoint& other) {
    m_bValue = other.m_bValue;
    m_nValue2 = other.m_nValue2;
}

// With no version stored, any change to the number, order or type of these fields makes existing
// archives unreadable.
void CSetRebarJoint::Serialize(CArchive& ar) { Exchange(ar, m_nValue1, m_bValue, m_nValue2); }
