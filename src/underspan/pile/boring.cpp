/*
 * Classifies a soil layer by its ground code or slope, finds a boring's layer at an elevation, and
 * streams both records by version. A layer stores only its lower boundary, as a depth from the top
 * of the boring, so its upper boundary is that of the layer before it. Both elevation searches
 * therefore walk from the top and need the layers sorted by depth. They treat shared boundaries
 * and elevations outside the boring differently.
 */
#include "underspan/pile/boring.h"

#include "underspan/geometry/fixed_arrays.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

// Equals the highest `Since` number in `CBoringData::Serialize`, so a field added there needs its
// own group and a higher number here.
constexpr long kLayerVersion = 7;
constexpr long kBoringVersion = 2;

constexpr long kClassWithoutSlope = 3;
constexpr int kElevationPlaces = 5;

}  // namespace

void CBoringData::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kLayerVersion);
    fields(m_nLong1, m_nNValue, m_nGroundCode, m_dDepth, m_dDouble1);
    fields.Since(1)(m_dDouble2, m_dDouble3);
    fields.Since(2)(m_dDouble4, m_dDouble5);
    fields.Since(3)(m_dGube);
    fields.Since(4)(m_dDouble6);
    fields.Since(5)(m_dDouble7);
    fields.Since(6)(m_dVoUser);
    fields.Since(7)(m_dDouble8);
}

long CBoringData::GetBoringType() const {
    constexpr struct {
        long code, groundClass;
    } kClasses[] = {{8, 1}, {9, 2}, {10, 3}, {34, 1}, {35, 2}, {36, 3}};
    for (const auto& [code, groundClass] : kClasses) {
        if (code == m_nGroundCode) return groundClass;
    }
    return 0;
}

long CBoringData::GetBoringType(double slope) const {
    constexpr long kClassesByPrecedence[] = {0, 3, 2, 1};
    // With the default slopes, 0.25 rounds up to 0.3 and gives class 2. A stored slope with more
    // than one decimal finds no match.
    const double rounded = RoundUp(slope, 1);
    for (const long groundClass : kClassesByPrecedence) {
        if (m_dGube[groundClass] == rounded) return groundClass;
    }
    return 0;
}

double CBoringData::GetGube(long groundClass) const {
    return groundClass >= 0 && groundClass < std::ssize(m_dGube) ? m_dGube[groundClass] : 0;
}

double CBoringData::GetGube() const {
    // A ground code outside the table counts as class 0, so such a layer gets `m_dGube[0]`, not 0.
    const long groundClass = GetBoringType();
    return groundClass == kClassWithoutSlope ? 0 : GetGube(groundClass);
}

void CBoringData::SetGube(double class0, double class1, double class2, double class3) {
    SetArray(m_dGube, {class0, class1, class2, class3});
}

void CBoringData::SetDataDefaultVoUser() {
    constexpr double kValueAtOneBlow = 80;
    // An N value of 8 gives 80 × 2 = 160. The floor at 0 also takes in the unset -1, since a
    // negative base would give NaN.
    m_dVoUser = Round(kValueAtOneBlow * std::pow(std::max(m_nNValue, 0L), 1.0 / 3), 1);
}

void CBoringDataEx::InitData(BOOL deleteLayers) {
    CBoringDataEx blank;
    if (!deleteLayers) blank.m_pArrBoring = m_pArrBoring;
    *this = blank;
}

void CBoringDataEx::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kBoringVersion);
    SerializeTypedPtrArray(ar, m_pArrBoring);
    fields(m_sName, m_dElevationTop, m_dValue1);
    fields.Since(1)(m_nFlag1, m_dValue2, m_dValue3, m_dArrValue);
    fields.Since(2)(m_nFlag2, m_xyPoint, m_dValue4);
}

long CBoringDataEx::GetIndexBoringByElevation(double elevation, BOOL next) const {
    if (m_pArrBoring.IsEmpty()) return -1;
    // Boundaries are rounded like the elevation, or 8.2 would miss 12.3 - 4.1.
    const auto atDepth = [&](double depth) {
        return Round(m_dElevationTop - depth, kElevationPlaces);
    };
    const double level = Round(elevation, kElevationPlaces);
    double upper = atDepth(0);
    if (level > upper || level < atDepth(GetBoringBottom()->m_dDepth)) return -1;

    for (long i = 0; i < m_pArrBoring.GetSize(); ++i) {
        const double lower = atDepth(m_pArrBoring[i]->m_dDepth);
        // With boundaries at 8.2 and 2.3, level 8.2 gives 0, or 1 with `next`; level 2.3 with
        // `next` gives -1, as no layer follows.
        if (level == lower && next) return i < m_pArrBoring.GetUpperBound() ? i + 1 : -1;
        if (level == lower || (lower < level && level <= upper)) return i;
        upper = lower;
    }
    return -1;
}

CBoringData* CBoringDataEx::GetBoringByElevation(double elevation) const {
    if (m_pArrBoring.IsEmpty() || elevation >= m_dElevationTop) return GetBoringTop();
    if (elevation > m_dElevationTop - GetBoringBottom()->m_dDepth) {
        for (CBoringData* layer : m_pArrBoring) {
            if (elevation > m_dElevationTop - layer->m_dDepth) return layer;
        }
    }
    return GetBoringBottom();
}

CBoringData* CBoringDataEx::GetBoringByIndex(long index) const {
    // An empty list has the upper bound -1, so `GetBoringBottom` relies on this test to return
    // NULL.
    return index < 0 ? nullptr : m_pArrBoring.GetAt(index);
}
