// The element as a record: construction, copying, texts and archive.
#include "underspan/outline/twin_vector.h"

#include <tuple>

#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

// A field added to `Serialize` needs the next number here and a matching `Since`, so that older
// archives still load.
constexpr long kCurrentVersion = 6;
// Archived as part of `m_strHor`, so with another tag the covers in existing archives would no
// longer be found.
constexpr const char* kCoverTag = "cover:";

/// Besides `m_dExtra`, which the language does not compare or assign as a whole.
auto ComparedFields(auto& element) {
    // A tuple of references, const for a const element, so that one list serves both copying and
    // comparing. A field added here takes part in both.
    return std::tie(element.m_v1, element.m_v2, element.m_bSkew, element.m_dSkewAngle,
                    element.m_strHor, element.m_strVer, element.m_strInfo, element.m_strExtra,
                    element.m_nID, element.m_bExtra, element.m_nExtra1, element.m_nExtra2,
                    element.m_nExtra3, element.m_nExtra4, element.m_vExtra1, element.m_vExtra2,
                    element.m_xyRCenter);
}

/// Copied, but neither compared nor archived; so is `m_bSelected`.
auto TransientFields(auto& element) {
    return std::tie(element.m_nExtra5, element.m_nExtra6, element.m_pLine, element.m_pMoveX,
                    element.m_pMoveY, element.m_bMoveInvX, element.m_bMoveInvY);
}

const CTwinVector& Required(const CTwinVector* element) {
    // Checked here because the delegating constructor needs a reference before its own body runs.
    CheckArgument(element != nullptr, "there is no element to copy");
    return *element;
}

}  // namespace

CTwinVector::CTwinVector(const CDPoint& start, const CDPoint& end, long code, double radius)
    : m_v1(start, static_cast<double>(code)), m_v2(end, radius) {}

CTwinVector::CTwinVector(const CVector& start, const CVector& end, CString horizontalText,
                         CString verticalText, CString name)
    : m_v1(start),
      m_v2(end),
      m_strHor(std::move(horizontalText)),
      m_strVer(std::move(verticalText)),
      m_strInfo(std::move(name)) {}

// Naming `m_xyMoveStep` here overrides its default of (100, 100). The assignment leaves it and
// `m_nVersion` alone, so they stay at (0, 0) and 0.
CTwinVector::CTwinVector(const CTwinVector& other) : m_xyMoveStep() { *this = other; }

CTwinVector::CTwinVector(const CTwinVector* other) : CTwinVector(Required(other)) {}

CTwinVector& CTwinVector::operator=(const CTwinVector& other) {
    ComparedFields(*this) = ComparedFields(other);
    CopyArray(m_dExtra, other.m_dExtra);
    TransientFields(*this) = TransientFields(other);
    CopyArray(m_bSelected, other.m_bSelected);
    return *this;
}

BOOL CTwinVector::operator==(const CTwinVector& other) const {
    // A NaN in an end makes an element unequal even to itself.
    return ComparedFields(*this) == ComparedFields(other) && EqualArrays(m_dExtra, other.m_dExtra);
}

BOOL CTwinVector::operator!=(const CTwinVector& other) const { return !(*this == other); }

void CTwinVector::Init() {
    const CTwinVector fresh;
    *this = fresh;
    // The assignment above skips these two, so they are reset by hand; the step returns to (100,
    // 100).
    m_xyMoveStep = fresh.m_xyMoveStep;
    m_nVersion = fresh.m_nVersion;
}

void CTwinVector::Serialize(CArchive& ar) {
    m_nVersion = kCurrentVersion;
    const VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    // The order of these calls is the layout of the archive and does not follow the version
    // numbers: `m_strExtra`, of version 6, comes before `m_nID`, of version 1. Moving a call would
    // misread stored records.
    fields(m_v1, m_v2, m_strHor, m_strVer, m_strInfo);
    fields.Since(6)(m_strExtra);
    fields.Since(1)(m_nID);
    fields.Since(3)(m_dExtra);
    fields.Since(5)(m_bExtra);
    fields.Since(3)(m_nExtra1);
    fields.Since(4)(m_nExtra2, m_nExtra3);
    fields.Since(2)(m_nExtra4);
    fields(m_bSkew, m_dSkewAngle, m_vExtra1, m_vExtra2, m_xyMoveStep, m_xyRCenter);
}

void CTwinVector::Set(CVector start, CVector end, CString horizontalText, CString verticalText,
                      CString name) {
    SetFromVector(start, end);
    m_strHor = std::move(horizontalText);
    m_strVer = std::move(verticalText);
    m_strInfo = std::move(name);
}

void CTwinVector::Get(CVector& start, CVector& end, CString& horizontalText, CString& verticalText,
                      CString& name) const {
    GetToVector(start, end);
    horizontalText = m_strHor;
    verticalText = m_strVer;
    name = m_strInfo;
}

void CTwinVector::ChangePos(const CTwinVector& other) {
    // `Set` takes its arguments by value, so `other` may be this element.
    Set(other.m_v1, other.m_v2, other.m_strHor, other.m_strVer, other.m_strInfo);
}

void CTwinVector::SetFromVector(CVector start, CVector end) {
    m_v1 = start;
    m_v2 = end;
}

void CTwinVector::GetToVector(CVector& start, CVector& end) const {
    start = m_v1;
    end = m_v2;
}

void CTwinVector::SetFromPoint(CDPoint start, CDPoint end) {
    // Picks the assignment from `CDPoint`, which leaves z alone. Converting to `CVector` first
    // would set code and radius to 0.
    m_v1 = start;
    m_v2 = end;
}

void CTwinVector::GetToPoint(CDPoint& start, CDPoint& end) const {
    start = m_v1;
    end = m_v2;
}

CString CTwinVector::GetHor() const {
    // From x = 500 to x = 200 this gives "-300". "%g" keeps six significant digits, so 1234567
    // reads "1.23457e+06".
    return m_strHor.IsEmpty() ? Formatted("%g", m_v2.x - m_v1.x) : m_strHor;
}

CString CTwinVector::GetVer() const {
    return m_strVer.IsEmpty() ? Formatted("%g", m_v2.y - m_v1.y) : m_strVer;
}

// Stores the fallback extent as text, so later moves of the ends no longer change it.
void CTwinVector::CombineHor(const CString& tail) { m_strHor = GetHor() + tail; }

void CTwinVector::CombineVer(const CString& tail) { m_strVer = GetVer() + tail; }

// In the next three the texts come first: an empty one stands for the extent before the change.

void CTwinVector::ChangeV2(CVector end) {
    if (const double chord = GetDist(); chord != 0) {
        // Measured while `m_v2` is still the old end. From (0, 0) to (100, 0), a new end at (150,
        // 0) gives 1.5 and the texts "(100*1.5)" and "(0*1.5)".
        const double growth = Distance(m_v1, end) / chord;
        m_strHor.Format("(%s*%g)", GetHor(), growth);
        m_strVer.Format("(%s*%g)", GetVer(), growth);
    }
    m_v2 = end;
}

CTwinVector& CTwinVector::operator+=(const CTwinVector& other) {
    CombineHor("+" + other.GetHor());
    CombineVer("+" + other.GetVer());
    SetFromVector(m_v1 + other.m_v1, m_v2 + other.m_v2);
    return *this;
}

CTwinVector& CTwinVector::operator-=(const CTwinVector& other) {
    CombineHor("-" + other.GetHor());
    CombineVer("-" + other.GetVer());
    SetFromVector(m_v1 - other.m_v1, m_v2 - other.m_v2);
    return *this;
}

void CTwinVector::SetCover(double cover) { m_strHor.Format("%s%f", kCoverTag, cover); }

BOOL CTwinVector::IsCover() const { return m_strHor.Find(kCoverTag) >= 0; }

double CTwinVector::GetCover() const {
    CString number = m_strHor;
    // `Replace` edits the copy and returns how many tags it removed, so it both tests and strips:
    // "cover:40.000000" becomes "40.000000" and gives 40.
    return number.Replace(kCoverTag, "") > 0 ? ParseDouble(number) : 0;
}
