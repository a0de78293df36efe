/*
 * Creates, copies, resets, archives and checks schedule rows, whose data sits in the base
 * RebarFields, so that a whole row can be replaced by one assignment. Serialize handles the
 * versioned layout in both directions, while Serialize_CulvertTemporary only loads a fixed one;
 * both pass the legs through ExchangeLegs. The methods that change legs go through Legs, which
 * writes to the row's own fields.
 */
#include "underspan/rebar/rebar_row.h"

#include "underspan/geometry/compare.h"
#include "underspan/geometry/rounding.h"
#include "underspan/rebar/legs.h"

using namespace underspan;

namespace {

// A new archived field needs a higher number here and a Since call with that number, or older
// archives would be read for data they do not hold.
constexpr long kCurrentVersion = 15;

/// The greatest yield strength of ordinary steel, in kgf/cm².
constexpr double kOrdinaryYieldStrength = 3000;

void ExchangeLegs(CArchive& ar, CRebar& row) {
    for (const Leg& leg : Legs(row).AToD()) Exchange(ar, leg.shortest, leg.longest);
    Exchange(ar, row.m_dLength_E, row.m_dLength_R);
}

}  // namespace

// Goes through operator=, so m_nOption3 stays 0 here, whereas the defaulted copy constructor
// copies it.
CRebar::CRebar(const CRebar* source) {
    if (source) *this = *source;
}

CRebar::CRebar(long group, long index) {
    m_nGroup = group;
    m_nIndex = index;
}

CRebar& CRebar::operator=(const CRebar& other) {
    const long ownOption = m_nOption3;
    RebarFields::operator=(other);
    m_nOption3 = ownOption;
    return *this;
}

void CRebar::InitData(BOOL initMark) {
    RebarFields fresh;
    fresh.m_dFy = m_dFy;
    if (!initMark) {
        fresh.m_sMark = m_sMark;
        fresh.m_nTypeRebar = m_nTypeRebar;
        fresh.m_nIndex = m_nIndex;
        fresh.m_nGroup = m_nGroup;
    }
    // Calls the base assignment directly, so m_nOption3 is reset as well; CRebar's own operator=
    // would keep it.
    RebarFields::operator=(std::move(fresh));
}

void CRebar::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    fields(m_nTypeRebar);
    fields.Since(1)(m_nIndex, m_nGroup);
    fields(m_xyPos, m_sMark, m_sDescription, m_dDia, m_nCount);
    fields.Since(8)(m_dCount);
    fields(m_dExtraValue);
    ExchangeLegs(ar, *this);
    fields.Since(7)(m_dAngle1, m_dAngle2);
    fields(m_dLengthJoint, m_nJoint, m_dRateAdd);
    fields.Since(5)(m_bMainRebar);
    fields.Since(6)(m_bOption);
    fields.Since(2)(m_dFy);
    fields.Since(4)(m_dExtraMin1, m_dExtraMax1, m_dExtraMin2, m_dExtraMax2);
    fields.Since(4)(m_dRadiusMin1, m_dRadiusMax1, m_dRadiusMin2, m_dRadiusMax2);
    fields.Since(15)(m_bMeanExtra1, m_bMeanExtra2);
    fields.Since(3)(m_dArrLengthAdd);
    fields.Since(12)(m_sArrText);
    fields.Since(9)(m_bUserDefined, m_nOption1);
    fields.Since(10)(m_nOption2);
    fields.Since(11)(m_nOption4);
    fields.Since(13)(m_nOption5);
    fields.Since(14)(m_nOption6);
}

void CRebar::Serialize_CulvertTemporary(CArchive& ar) {
    if (ar.IsStoring()) return;
    long ignoredVersion = 0;
    Exchange(ar, ignoredVersion, m_nTypeRebar, m_nIndex, m_nGroup);
    Exchange(ar, m_xyPos, m_sMark, m_sDescription, m_dDia, m_nCount, m_dExtraValue);
    ExchangeLegs(ar, *this);
    Exchange(ar, m_dLengthJoint, m_nJoint, m_dRateAdd, m_dFy);
    m_dArrLengthAdd.RemoveAll();
    m_sArrText.RemoveAll();
}

// The checks stop at the first failure, so GetLength, which can change the row, runs only once
// diameter, mark and count have passed.
BOOL CRebar::IsTrue(BOOL needMark) {
    return m_dDia != 0 && !(needMark && m_sMark.IsEmpty()) && (m_nCount > 0 || m_dCount > 0) &&
           GetLength(TRUE, kLengthUnrounded) > 0 && m_nTypeRebar > 0;
}

CString CRebar::GetStringDia() const {
    if (!(m_dDia > 0)) return {};
    return Formatted("%s%.0f", ClearlyGreater(m_dFy, kOrdinaryYieldStrength) ? "H" : "D", m_dDia);
}

void CRebar::MakeSameMaxMinLength() {
    for (const Leg& leg : Legs(*this).AToD()) leg.shortest = leg.longest;
}

// A shortest length that rounds to 0 makes the leg a fixed one: with 0 places, 0.4 to 900 becomes
// 0 to 900 and then counts as 900, not as the mean.
void CRebar::RoundJewonMaxMin(long places) {
    for (Leg leg : Legs(*this).AToD()) {
        leg = LengthRange{Round(leg.shortest, places), Round(leg.longest, places)};
    }
}
