#include "underspan/approach_slab/aps_data.h"

#include "underspan/approach_slab/bar_kinds.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

/// The dimensions that the side outline's elements drag.
constexpr std::array<double ApsDataFields::*, 6> kDraggedDimensions{
    &ApsDataFields::m_dLenHor1,     &ApsDataFields::m_dLenSlope, &ApsDataFields::m_dLenHor2,
    &ApsDataFields::m_dHeightHunch, &ApsDataFields::m_dThick,    &ApsDataFields::m_dDistStt,
};

/// Turns a link to one of `from`'s dragged dimensions into a link to the same one of `to`.
void Repoint(double*& link, const ApsDataFields& from, ApsDataFields& to) {
    for (double ApsDataFields::*dimension : kDraggedDimensions) {
        if (link == &(from.*dimension)) {
            link = &(to.*dimension);
            return;
        }
    }
}

/// Whether a dimension is 0 within the tolerance of dimension comparisons.
bool IsNil(double value) { return Compare(value, 0.0, "=", 1e-5); }

}  // namespace

CApsData::CApsData() {
    // The stirrups have no blocks and no diameter until the host or the default setters give
    // them some.
    m_placeStirrup.m_dDia = 0.0;
    m_placeStirrup.m_nCountBlock = 0;
    m_placeStirrup.m_xyArrBlock.RemoveAll();
}

CApsData::~CApsData() {
    DeleteAllTypedPtrArray(m_pArrRebar);
    DeleteAllTypedPtrArray(m_pArrAreaConc);
}

CApsData& CApsData::operator=(const CApsData& other) {
    if (this == &other) return *this;
    ApsDataFields::operator=(other);
    // A copied side outline would still drag the source's dimensions.
    for (CTwinVector& element : m_tvArrSide) {
        Repoint(element.m_pMoveX, other, *this);
        Repoint(element.m_pMoveY, other, *this);
    }
    ReattachShearDetail();
    return *this;
}

void CApsData::ReattachShearDetail() {
    if (!m_shearDetail.m_pRB) return;
    m_shearDetail.m_pRB =
        kApsShear < m_pArrRebar.GetSize() ? m_pArrRebar.GetAt(kApsShear) : nullptr;
}

BOOL CApsData::IsRebarHunch() const {
    return !IsNil(m_dHeightHunch) && (!IsNil(m_dLenSlope) || !IsNil(m_dLenHor2));
}

double CApsData::GetCTCHunchMain() const { return m_dCTCMain[0]; }

double CApsData::GetCTCHunchSup() const { return m_dCTCSup[1]; }

BOOL CApsData::IsCns() const { return m_nType == 1; }

void CApsData::ClearRebarList() {
    SetSizeTypedPtrArray(kApsBarKinds, m_pArrRebar);
    for (CRebar* row : m_pArrRebar) {
        if (row->m_bUserDefined) continue;
        row->InitData(TRUE);
        row->m_dFy = m_dFy;
    }
}

BOOL CApsData::IsMainRebar(long nKind) const {
    const ApsBarKindInfo* kind = FindApsBarKind(nKind);
    return kind != nullptr && kind->isMain;
}

double CApsData::GetDia(long nKind) const {
    const ApsBarKindInfo* kind = FindApsBarKind(nKind);
    return kind != nullptr ? kind->diameter(*this) : 0.0;
}

CString CApsData::GetNameRebar(long nKind) const {
    const ApsBarKindInfo* kind = FindApsBarKind(nKind);
    return kind != nullptr ? FromUtf8(kind->name) : CString();
}

CString CApsData::GetMark(long nKind, BOOL bDefault) const {
    // A negative kind reaches the row list, whose index test refuses it.
    if (!bDefault && nKind < m_pArrRebar.GetSize()) return m_pArrRebar[nKind]->m_sMark;
    const ApsBarKindInfo* kind = FindApsBarKind(nKind);
    return kind != nullptr ? CString(kind->mark) : CString();
}

CString CApsData::GetStringDia(double dDia) const {
    if (dDia == 0) return {};
    const char* grade = m_dFy > 3000 ? "H" : "D";
    return CString(grade) + GetStringValue(dDia);
}

CString CApsData::GetStringDiaDowelBar(double dDia) const {
    if (dDia == 0) return {};
    const char* grade = m_bDowelTypeD ? "D" : "H";
    return CString(grade) + GetStringValue(dDia);
}

void CApsData::SetDataDefaultRebarJewonMark(CString strPrefix) {
    long number = 1;
    for (CRebar* row : m_pArrRebar) {
        if (row->m_sDescription.Find("다웰바"_kr) >= 0 || !row->IsTrue(FALSE)) continue;
        row->m_sMark = Formatted("%s%d", strPrefix, number++);
    }
}
