/*
 * Answers bar, lap and development look-ups from editable tables, and fits laps to a schedule row.
 * A request for a length first passes TakesFormula, which picks the design formula or the stored
 * table, and RoundLap then rounds either result. SetLengthRebar builds on this: it compares a
 * row's length with the longest delivered bar, asks GetValueJoint for the lap and lets
 * LapsToExceed count. The formulas read bar diameters and factors from the same tables, so an edit
 * to those changes later results on both routes.
 */
#include "underspan/rebar/basic_conc_info.h"

#include "underspan/geometry/compare.h"
#include "underspan/geometry/units.h"
#include "underspan/platform/numeric.h"
#include "underspan/rebar/design_rules.h"
#include "underspan/rebar/legs.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 4;
constexpr double kDefaultFck = 240;
constexpr double kDefaultFy = 3000;
// Ends the count where a further bar gains nothing, as with a lap no shorter than the delivered
// bar.
constexpr long kMostLaps = 20;

template <std::size_t Columns>
double LookUp(const double (&table)[kBarSizeCount][Columns], long dia, long column) {
    const long row = SizeRow(dia);
    return row >= 0 && column >= 0 && column < long{Columns} ? table[row][column] : 0;
}

/// Archives before version 2 hold only the sizes D13 to D32.
void ExchangeSizeTable(const VersionedArchive& fields, auto& table) {
    const bool allSizes = fields.Version() >= 2;
    // SizeRow gives 1 for D13 and 7 for D32, so reading an older archive leaves the other five
    // rows as they were.
    const long first = allSizes ? 0 : SizeRow(13);
    const long last = allSizes ? kBarSizeCount - 1 : SizeRow(32);
    for (long row = first; row <= last; ++row) fields(table[row]);
}

/// A cover or a spacing that is 0 or no finite number is not known, and the table answers.
bool TakesFormula(const CBasicConcInfo& basis, double cover, double spacing) {
    const auto isKnown = [](double value) { return value != 0 && std::isfinite(value); };
    return basis.m_bCalcByFormula && isKnown(cover) && isKnown(spacing);
}

double RoundLap(double length, long mode) {
    switch (mode) {
        case kLapToTens: return Round(length, -1);
        case kLapUpToTens: return RoundUp(length, -1);
        default: return length;
    }
}

/// The fewest laps with which delivered bars reach beyond `length`.
long LapsToExceed(double length, double delivered, double lap) {
    // One lap joins two bars, so n laps reach (n + 1) * delivered - n * lap. For 20000 with bars
    // of 8000 and laps of 500, one lap reaches 15500 and two reach 23000, so the answer is 2.
    // Reaching the length exactly is not enough.
    long laps = 1;
    while (laps < kMostLaps && !((laps + 1) * delivered - laps * lap > length)) ++laps;
    return laps;
}

}  // namespace

// The development table must come before the lap table, which reads its tension lengths. The
// design code is still 0 here, so the unit weights start as the non-SI ones whatever `bSI` says.
CBasicConcInfo::CBasicConcInfo(BOOL bSI) : m_bSI(bSI) {
    SetDataDefaultRebarSettle(kDefaultFck, kDefaultFy);
    SetDataDefaultRebarJoint(kDefaultFck, kDefaultFy);
    SetDataDefaultRebarFactor();
    SetDataDefaultUnitWeight();
    SetDataDefaultRebarInfo();
}

// The unit weights are copied as they stand, but a later reset of them follows this object's own
// SI flag together with the copied design code.
CBasicConcInfo& CBasicConcInfo::operator=(const CBasicConcInfo& other) {
    if (this == &other) return *this;
    m_dCoefTable = other.m_dCoefTable;
    m_dCoefCalc = other.m_dCoefCalc;
    m_nDesignCode = other.m_nDesignCode;
    m_bCalcByFormula = other.m_bCalcByFormula;
    m_nRoundJoint = other.m_nRoundJoint;
    m_nRoundLength = other.m_nRoundLength;
    for (long row = 0; row < kBarSizeCount; ++row) {
        std::ranges::copy(other.m_dRebarInfo[row], m_dRebarInfo[row]);
        std::ranges::copy(other.m_dRebarJoint[row], m_dRebarJoint[row]);
        std::ranges::copy(other.m_dRebarSettle[row], m_dRebarSettle[row]);
    }
    std::ranges::copy(other.m_dRebarFactor, m_dRebarFactor);
    std::ranges::copy(other.m_dUnitWeight, m_dUnitWeight);
    return *this;
}

void CBasicConcInfo::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    fields.Since(1)(m_nDesignCode);
    fields(m_bCalcByFormula, m_nRoundJoint);
    fields.Since(4)(m_nRoundLength);
    ExchangeSizeTable(fields, m_dRebarInfo);
    ExchangeSizeTable(fields, m_dRebarJoint);
    ExchangeSizeTable(fields, m_dRebarSettle);
    fields(m_dRebarFactor);
    // Materials 4 and 6 are stored after the rest, from version 3 on, so the order of the older
    // fields stays unchanged. Reordering any field here would misread existing archives.
    for (const int material : {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12}) fields(m_dUnitWeight[material]);
    fields.Since(3)(m_dUnitWeight[4], m_dUnitWeight[6]);
}

// Only this look-up clamps: a size of 7 reads the D10 row here but gives 0 in the lap and
// development tables. A size between two rows, such as 12, still gives 0.
double CBasicConcInfo::GetRebarInfo(long dia, long column) const {
    return LookUp(m_dRebarInfo, std::clamp(dia, kBarSizes[0], kBarSizes[kBarSizeCount - 1]),
                  column);
}

double CBasicConcInfo::GetRebarInfo(double dia, long column) const {
    // A diameter of no number is up to 10 no more than it is any other size.
    if (std::isnan(dia)) return 0;
    // Pass the size number, not the nominal diameter: 12.7 becomes 12, which has no row, while 13
    // finds D13.
    return GetRebarInfo(TruncateToCount(dia), column);
}

double CBasicConcInfo::GetValueJoint(double, double, long dia, long type) const {
    return LookUp(m_dRebarJoint, dia, type);
}

double CBasicConcInfo::GetValueSettle(double, double, long dia, long type) const {
    return LookUp(m_dRebarSettle, dia, type);
}

double CBasicConcInfo::GetValueJoint(double fck, double fy, double dia, long type, double cover,
                                     double spacing, long beta, long lambda) {
    const long size = TruncateToCount(dia);
    // These four laps divide by the root of `fck`. Compression laps do not use it, so they keep
    // the formula even when `fck` is 0.
    const bool needsFck = type >= kLapTension && type <= kLapTopTensionRaised;
    const double length =
        TakesFormula(*this, cover, spacing) && (fck > 0 || !needsFck)
            ? GetValueJointByCalc(fck, fy, size, type, cover, spacing, beta, lambda)
            : GetValueJoint(fck, fy, size, type);
    return RoundLap(length, m_nRoundJoint);
}

double CBasicConcInfo::GetValueSettle(double fck, double fy, double dia, long type, double cover,
                                      double spacing, long beta, long lambda) {
    const long size = TruncateToCount(dia);
    // Plain compression anchorage also divides by the root of `fck`, so the range reaches one type
    // further than tension; the spiral type does without it.
    const bool needsFck = type >= kDevelopBasicTension && type <= kDevelopCompression;
    const double length =
        TakesFormula(*this, cover, spacing) && (fck > 0 || !needsFck)
            ? GetValueSettleByCalc(fck, fy, size, type, cover, spacing, beta, lambda)
            : GetValueSettle(fck, fy, size, type);
    return RoundLap(length, m_nRoundJoint);
}

void CBasicConcInfo::SetLengthRebar(double fck, double fy, CRebar* row, long type, double cover,
                                    double spacing, long beta, long lambda) {
    if (!row) return;
    const double length = row->GetLength(FALSE, m_nRoundLength);
    // A length equal to the maximum within the tolerance still counts as one bar and gets no lap.
    if (ClearlyGreater(length, m_dLengthRebarMax)) {
        row->m_dLengthJoint = GetValueJoint(fck, fy, row->m_dDia, type, DivideBy10(cover),
                                            DivideBy10(spacing), beta, lambda);
        row->m_nJoint = LapsToExceed(length, m_dLengthRebarMax, row->m_dLengthJoint);
    } else {
        row->m_dLengthJoint = 0;
        row->m_nJoint = 0;
    }
    for (const Leg& leg : Legs(*row).AToD()) {
        // The leg refers to the row's own fields, so this writes to the row. A pair of 500 and 500
        // becomes 0 and 500, whose effective length is still 500.
        if (leg.shortest == leg.longest) leg.shortest = 0;
    }
}
