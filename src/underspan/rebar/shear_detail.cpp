/*
 * Turns the sizes and spacing of the main bars into the shape, diameter and legs of the shear bar,
 * and writes them to an attached row. `SetRB` has to come first, since without a row nothing is
 * filled, and `SetMin` must precede the filling where the section varies. The form selects a shape
 * from a table and a set of legs from `LegsOf`. The finished row then passes through
 * `OptimizationRebar`.
 */
#include "underspan/rebar/shear_detail.h"

#include <algorithm>
#include <tuple>

#include "underspan/rebar/legs.h"
#include "underspan/rebar/quarlen_std.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 0;
constexpr long kOwnType = -1;
constexpr double kNoSmallest = -1;
constexpr double kStandardHook = 100;

struct ShearForm {
    long type;
    const char8_t* name;
    long shape;
};

// Searched by type and not indexed, because the numbers skip 7.
constexpr ShearForm kForms[] = {
    {kShearCap, u8"캡형", bar_shape::kCap},
    {kShearLapped, u8"겹침형", bar_shape::kLappedStirrup},
    {kShearChannel, u8"ㄷ형", bar_shape::kEvenChannel},
    {kShearBentChannel, u8"꺽인ㄷ형", bar_shape::kHookedChannel},
    {kShearAnchoredCap, u8"캡형(정착장)", bar_shape::kCap},
    {kShearSpacer, u8"간격재", bar_shape::kEvenChannel},
    {kShearVaryingBentChannel, u8"꺽인ㄷ형(var)", bar_shape::kHookedChannel},
    {kShearStraightSpacer, u8"직스페이스형", bar_shape::kStraightSpacer},
};

ShearForm FormOf(const CRebarShearDetail& detail, long type) {
    const long wanted = type == kOwnType ? detail.m_nType : type;
    const auto form = std::ranges::find(kForms, wanted, &ShearForm::type);
    return form != std::end(kForms) ? *form : ShearForm{wanted, u8"", bar_shape::kNone};
}

// A shortest length of 0 marks a leg that does not vary.
LengthRange Fixed(double length) { return {0, length}; }

// A length of 500 that narrows by 100 gives the range 400 to 500.
LengthRange Narrowed(double length, double narrowing) {
    return narrowing == 0 ? Fixed(length) : LengthRange{length - narrowing, length};
}

/// A hook that folds back along `side` cannot be longer than that is anywhere.
LengthRange HookAlong(LengthRange side, double hook) {
    // For a fixed side the shortest length is only a mark, and taking it would cut the hook to 0.
    // With a hook of 100, a side of 80 to 150 gives 80, and a fixed side of 150 gives 100.
    return Fixed(std::min(hook, side.shortest == 0 ? side.longest : side.shortest));
}

// The factor doubles at 16: a diameter of 13 gives 78, and 16 gives 192.
double HookByDiameter(double dia) { return dia >= 16 ? 12 * dia : 6 * dia; }

/// Legs A, B and C, measured along the centre line of the shear bar.
std::tuple<LengthRange, LengthRange, LengthRange> LegsOf(const CRebarShearDetail& detail) {
    const double dia = detail.m_dDiaShear;
    const double main1 = detail.m_dDiaMain1;
    const double main2 = detail.m_dDiaMain2;
    // The larger main bar counts at both ends: a width of 200 with main bars of 19 and 22 and a
    // shear bar of 13 gives 200 + 22 + 13 = 235.
    const LengthRange across =
        Narrowed(detail.m_dWidth + std::max(main1, main2) + dia, detail.GetDiffWidth());
    const LengthRange around =
        Narrowed(main1 / 2 + detail.m_dHeight + main2 / 2 + dia, detail.GetDiffHeight());
    // Fits between the main bars, so their halves and the shear bar come off: 200 - 9.5 - 11 - 13
    // = 166.5.
    const LengthRange between =
        Narrowed(detail.m_dHeight - main1 / 2 - main2 / 2 - dia, detail.GetDiffHeight());

    switch (detail.m_nType) {
        case kShearCap: return {across, around, HookAlong(around, kStandardHook)};
        case kShearAnchoredCap: return {across, around, HookAlong(around, detail.m_dLengthHook)};
        case kShearLapped: return {across, around, around};
        // Leg B stands for both hooks of the even channel, so leg C stays empty.
        case kShearChannel: return {around, Fixed(kStandardHook), {}};
        case kShearSpacer: return {between, Fixed(kStandardHook), {}};
        case kShearBentChannel: return {across, around, Fixed(kStandardHook)};
        case kShearVaryingBentChannel: return {across, around, Fixed(HookByDiameter(dia))};
        default: return {};
    }
}

}  // namespace

CRebarShearDetail& CRebarShearDetail::operator=(const CRebarShearDetail& other) {
    m_nType = other.m_nType;
    m_dDiaShear = other.m_dDiaShear;
    return *this;
}

BOOL CRebarShearDetail::operator==(const CRebarShearDetail& other) const {
    return m_nType == other.m_nType && m_dDiaShear == other.m_dDiaShear;
}

void CRebarShearDetail::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    fields(m_nType, m_dDiaShear);
}

CString CRebarShearDetail::GetStringType(long type) const {
    return FromUtf8(FormOf(*this, type).name);
}

long CRebarShearDetail::GetRebarType(long type) const { return FormOf(*this, type).shape; }

void CRebarShearDetail::SetRB(CRebar* row, double diaMain1, double diaMain2, double width,
                              double height, double lengthHook) {
    m_pRB = row;
    m_dDiaMain1 = diaMain1;
    m_dDiaMain2 = diaMain2;
    m_dWidth = width;
    m_dHeight = height;
    m_dLengthHook = lengthHook;
}

void CRebarShearDetail::SetMin(double widthMin, double heightMin) {
    m_dWidthMin = widthMin;
    m_dHeightMin = heightMin;
}

double CRebarShearDetail::GetDiffWidth() const {
    return m_dWidthMin == kNoSmallest ? 0 : m_dWidth - m_dWidthMin;
}

double CRebarShearDetail::GetDiffHeight() const {
    return m_dHeightMin == kNoSmallest ? 0 : m_dHeight - m_dHeightMin;
}

void CRebarShearDetail::InitRB() {
    if (m_pRB) ClearLengths(*m_pRB);
}

void CRebarShearDetail::SetDataDefaultRebarJewon() {
    if (!m_pRB) return;
    // Legs A to C are overwritten below, but the other lengths would survive from an earlier
    // shape.
    InitRB();
    m_pRB->m_nTypeRebar = GetRebarType(kOwnType);
    m_pRB->m_dDia = m_dDiaShear;
    Legs legs(*m_pRB);
    std::tie(legs.a, legs.b, legs.c) = LegsOf(*this);
    // Also marks a leg as fixed when its two lengths differ by less than 0.01: 499.995 to 500
    // becomes 0 and 500.
    CQuarlenStd().OptimizationRebar(m_pRB);
}
