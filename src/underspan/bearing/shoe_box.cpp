/*
 * Fills, copies and evaluates the record of a bearing. The record joins two bases, `BearingFields`
 * and `PedestalBars`, and the copying functions transfer both, a list of bearing fields, or the
 * bars alone. The steel areas multiply the area of one bar by the bars in a set and by the number
 * of sets, which grows with the further layers.
 */
#include "underspan/bearing/shoe_box.h"

#include "underspan/bearing_catalogue/movement.h"
#include "underspan/geometry/units.h"
#include "underspan/platform/numeric.h"
#include "underspan/rebar/basic_conc_info.h"

using namespace underspan;

namespace {

/// In cm². Without a design code, the default tables serve.
double AreaOfOneBar(const CBasicConcInfo* code, double diameter) {
    constexpr long kAreaColumn = 1;
    // Built on the first call and then shared by later ones.
    static const CBasicConcInfo defaultCode;
    return (code ? *code : defaultCode).GetRebarInfo(diameter, kAreaColumn);
}

/// A double, so that no stored count can overflow the sums.
double BarsPerSet(double count, double firstEnd = 0, double secondEnd = 0) {
    // The fraction is cut after 1 is added, and an end value above 0 adds one bar whatever its
    // size: a count of 4.6 with one end gives 5 + 1 = 6.
    return static_cast<double>(TruncateToCount(count + 1)) + (firstEnd > 0) + (secondEnd > 0);
}

// Gives 0, 1 or 2. The first entry is not looked at, because the callers count the first layer
// themselves.
int FurtherLayers(const double (&layers)[3]) { return (layers[1] > 0) + (layers[2] > 0); }

}  // namespace

// Copies the two bases and nothing else, so a field declared in `CShoeBox` itself is not carried
// over.
CShoeBox& CShoeBox::operator=(const CShoeBox& source) {
    BearingFields::operator=(source);
    PedestalBars::operator=(source);
    return *this;
}

void CShoeBox::Empty() {
    *this = CShoeBox();
    m_bFlag = TRUE;
}

// Sets dimensions and direction and leaves other fields alone, `m_dKh`, `m_dKv` and the bars among
// them. A record that was in use keeps those values.
void CShoeBox::SetDataInitForPier() {
    m_dShoeW = m_dShoeL = 500;
    m_dShoeH = 120;
    m_dBlockA1 = m_dBlockA2 = m_dBlockB1 = m_dBlockB2 = 650;
    m_dBlockC = 0;
    m_dShoeDim1 = 200;
    m_dShoeDim2 = 50;
    m_dShoeDim3 = 30;
    m_dShoeDim4 = m_dShoeDim5 = 0;
    m_nDirection = kAllDirections;
    m_dPedestalW = m_dPedestalL = 600;
    m_dPedestalAux = 0;
}

void CShoeBox::MakeSameJewon(const CShoeBox* source) {
    if (!source) return;
    // Assigns the listed fields one by one. A field missing from the lists keeps its value in this
    // record, as the loads and the bars do.
    const auto copy = [&](auto... field) { ((this->*field = source->*field), ...); };
    using Own = BearingFields;
    copy(&Own::m_dShoeW, &Own::m_dShoeL, &Own::m_dShoeH);
    copy(&Own::m_dBlockA1, &Own::m_dBlockA2, &Own::m_dBlockB1, &Own::m_dBlockB2, &Own::m_dBlockC);
    copy(&Own::m_dShoeDim1, &Own::m_dShoeDim2, &Own::m_dShoeDim3, &Own::m_dShoeDim4,
         &Own::m_dShoeDim5);
    copy(&Own::m_dPedestalL, &Own::m_dPedestalW, &Own::m_dPedestalAux);
    copy(&Own::m_nDirection, &Own::m_dKh, &Own::m_dKv, &Own::m_nTypeIndex, &Own::m_nJewonFlag);
}

void CShoeBox::MakeSameRebar(const CShoeBox* source) {
    // The base is assigned whole, so a field added to `PedestalBars` comes along without a change
    // here.
    if (source) PedestalBars::operator=(*source);
}

BOOL CShoeBox::IsPotBearingShoe() const { return !(m_dKh > 0 || m_dKv > 0 || m_nJewonFlag == 1); }

// The block needs an extent in both directions, but one side is enough in each: 650 and 0 count.
// `m_dBlockC` has no say.
BOOL CShoeBox::IsShoeBlock() const {
    return m_dBlockA1 + m_dBlockA2 != 0 && m_dBlockB1 + m_dBlockB2 != 0;
}

CString CShoeBox::GetStringDirection(long inSI) const {
    constexpr PerMovement<std::u8string_view> kKinds = {u8"고정단", u8"교축방향", u8"직각방향",
                                                        u8"양방향"};
    // The direction indexes the table below, so it must be checked first.
    if (m_nDirection < 0 || m_nDirection >= kMovementCount) return {};
    const CString unit = GetStringUnit("tonf", inSI != 0, 0);
    // The load is held in tonf; the factor matters when `unit` is another one.
    const double load = GetValueUnitChange(m_dVerLoad, "tonf", unit, kKilonewtonsPerTonf);
    return Formatted("%g %s %s", load, unit, FromUtf8(kKinds[m_nDirection]));
}

double CShoeBox::GetMaxLiveLoad() const {
    // With a total of 500, a dead load of 300 and live loads up to 180, the difference of 200
    // wins.
    return std::max(m_dTotalLoad - m_dDeadLoad, std::ranges::max(m_dLiveLoad));
}

double CShoeBox::GetUpperUseAs(const CBasicConcInfo* code, int secondDirection,
                               int withLayers) const {
    // A further layer adds two sets in the second direction but one in the first. With a count of
    // 5, no ends and one such layer, that makes 6 × 4 = 24 bars against 6 × 3 = 18.
    const int layers = withLayers ? FurtherLayers(m_dUpperLayer) : 0;
    if (secondDirection) {
        const double perSet = BarsPerSet(m_dUpperCount2, m_dUpperEnd2A, m_dUpperEnd2B);
        return AreaOfOneBar(code, m_dUpperDia2) * (perSet * (2 + 2 * layers));
    }
    const double perSet = BarsPerSet(m_dUpperCount1, m_dUpperEnd1A, m_dUpperEnd1B);
    return AreaOfOneBar(code, m_dUpperDia1) * (perSet * (2 + layers));
}

double CShoeBox::GetLowerUseAs(const CBasicConcInfo* code, int secondDirection) const {
    // There are no end bars here, and further layers count without being asked for: a count of 4
    // with one further layer gives 5 × 2 = 10 bars.
    const double perSet = BarsPerSet(secondDirection ? m_dLowerCount2 : m_dLowerCount1);
    const double diameter = secondDirection ? m_dLowerDia2 : m_dLowerDia1;
    return AreaOfOneBar(code, diameter) * (perSet * (1 + FurtherLayers(m_dLowerLayer)));
}
