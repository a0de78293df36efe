// The short bar list that both pile records keep for one cast-in-place pile.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/lines.h"
#include "underspan/pile/cage.h"
#include "underspan/pile/cage_bars.h"
#include "underspan/pile/pile_data.h"
#include "underspan/pile/pile_rules.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;

namespace {

/// The rows after those of the tiers.
enum ListRow : long { kHoopRow = kMaxTiers, kCrossTieRow, kCrossBarRow, kSpareRow, kRowCount };

/// The values that the two records name differently.
struct TransverseBars {
    // Filled by position in both `SetRebarList` methods. All four are doubles, so a changed order
    // here would compile and mix up the values.
    double hoopDia, tieDia, crossBarDia, tieSpacing;
};

enum class MainBarLaps { kByDesignCode, kFixed };

// Starts at the current size, so rows already held keep their index and values.
void AddBlankRows(OwnedRecords<CRebar>& rows) {
    for (long i = rows.GetSize(); i < kRowCount; ++i) rows.AddNew().m_nIndex = i;
}

// Fills the rows of one record's list in place. Marks are handed out as rows are written, so the
// order of the calls in `Write` decides them: two tiers of one diameter share R1, then hoops get
// R2, cross ties R3 and cross bars R4.
class BarListWriter {
public:
    BarListWriter(const CommonPileValues& pile, OwnedRecords<CRebar>& rows)
        : m_pile(pile), m_rows(rows) {}

    void Write(const TransverseBars& bars, MainBarLaps laps) {
        // An empty list stays empty; `ClearRebarList` is what gives it rows.
        if (m_rows.IsEmpty()) return;
        // The spare row is not written, so a list that lacks only that one is long enough.
        if (m_rows.GetSize() < kSpareRow) AddBlankRows(m_rows);
        WriteMainBars(laps);
        WriteHoops(bars.hoopDia);
        WriteCrossTies(bars.tieDia, bars.tieSpacing);
        WriteCrossBars(bars.crossBarDia);
    }

private:
    /// The outer tier's circle serves every bar.
    double CageDia() const { return m_pile.m_dDia - 2 * OuterCover(); }
    double OuterCover() const { return m_pile.m_dHyuntaCover[0]; }

    /// (count, spacing); a zone that the record lacks is empty.
    CDPoint Zone(int index) const {
        const CDPointArray& zones = m_pile.m_xyArrHyuntaZone;
        return index < zones.GetSize() ? zones[index] : CDPoint();
    }
    // Ten spaces of 150 make 1500.
    double ZoneLength(int index) const { return Zone(index).x * Zone(index).y; }

    CString NextMark() { return Formatted("R%d", ++m_marksUsed); }

    /// Tiers of one diameter share a mark.
    CString MarkOfTier(long tier) {
        const auto& dia = m_pile.m_dHyuntaDiaMain;
        // Reads marks that this run has already written, so tiers must be written from the
        // outermost inwards. Diameters 29, 25, 29 give R1, R2, R1.
        for (long outer = 0; outer < tier; ++outer) {
            if (dia[outer] == dia[tier]) return m_rows[outer]->m_sMark;
        }
        return NextMark();
    }

    // Sets what all kinds of bar share. Lengths and laps stay as the row held them until the
    // caller sets them.
    CRebar& Begin(long index, CString mark, long shape, double dia, double count) {
        CRebar& row = *m_rows[index];
        row.m_sMark = std::move(mark);
        row.m_nTypeRebar = shape;
        row.m_dDia = dia;
        row.m_nCount = WholeCount(count);
        row.m_dRateAdd = AllowanceFactor(dia);
        row.m_dFy = m_pile.m_dHyuntaFy;
        return row;
    }

    void WriteMainBars(MainBarLaps laps) {
        constexpr double kFixedLap = 1160;
        // The record holds the index of the innermost tier, not a count: 0 still lists the outer
        // tier.
        const long innermost = std::clamp(m_pile.m_nHyuntaDan, 0L, kMaxTiers - 1);
        // Zone 0 lies above the pile's head, so the bars outrun the pile by it: 5 spaces of 150 on
        // a pile of 20000 give 20750.
        const double length = ZoneLength(0) + m_pile.m_dLength;
        for (long tier = 0; tier <= innermost; ++tier) {
            CRebar& row = Begin(tier, MarkOfTier(tier), bar_shape::kStraightBar,
                                m_pile.m_dHyuntaDiaMain[tier], m_pile.m_dHyuntaQtyMain[tier]);
            if (!std::isfinite(length)) {
                // A bar of no finite length is none: the row lists no bars and no laps.
                row.m_nCount = 0;
                row.m_dLengthMax_A = row.m_dLengthJoint = 0;
                row.m_nJoint = 0;
                continue;
            }
            row.m_dLengthMax_A = length;
            if (laps == MainBarLaps::kFixed) {
                row.m_dLengthJoint = kFixedLap;
                row.m_nJoint = 1;
            } else {
                // On a cage circle of 800, 20 bars stand about 125.7 apart. Without bars the
                // spacing is 0 instead of a division by zero.
                const double spacing = row.m_nCount > 0 ? kPi * CageDia() / row.m_nCount : 0;
                // `Splice` judges the row by its length, so `m_dLengthMax_A` must be set before
                // this call.
                m_laps.Splice(row, m_pile.m_dHyuntaCover[tier], spacing);
            }
        }
    }

    void WriteHoops(double dia) {
        constexpr long kLapsPerHoop = 4;
        const double count = Zone(0).x + Zone(1).x + Zone(2).x + Zone(3).x;
        CRebar& row = Begin(kHoopRow, NextMark(), bar_shape::kLappedRing, dia, count);
        // The spacing of zone 0 decides the lap for the hoops of all zones.
        row.m_dLengthJoint = m_laps.LapLength(dia, OuterCover(), Zone(0).y);
        row.m_nJoint = kLapsPerHoop;
        // Needs the lap from above: a cage circle of 800 with a lap of 400 gives about 2513 - 400
        // = 2113.
        row.m_dLengthMax_A = CageDia() / 2 * kTwoPi - row.m_dLengthJoint;
    }

    /// A tie is the chord that passes a sixth of the diameter from the centre.
    void WriteCrossTies(double dia, double spacing) {
        constexpr double kHook = 143;
        // The last zone is a single space, whatever its count says.
        const double run = ZoneLength(0) + ZoneLength(1) + ZoneLength(2) + Zone(3).y + OuterCover();
        // A spacing of 0, a negative one or NaN lists no ties.
        const double count = spacing > 0 ? run / spacing : 0;
        CRebar& row = Begin(kCrossTieRow, NextMark(), bar_shape::kEvenChannel, dia, count);
        const double radius = CageDia() / 2;
        const double offCentre = CageDia() / 3 / 2;
        // For a cage circle of 800 the radius is 400 and the offset 133.3, so the chord is about
        // 754.2.
        row.m_dLengthMax_A = 2 * std::sqrt(radius * radius - offCentre * offCentre);
        row.m_dLengthMax_B = kHook;
    }

    /// Two bars, each the chord that ends one degree off a diameter.
    void WriteCrossBars(double dia) {
        constexpr double kHook = 100;
        CRebar& row = Begin(kCrossBarRow, NextMark(), bar_shape::kEvenChannel, dia, 2);
        // The turned point's x is half the chord: 400 × cos 1° doubled is about 799.9 for a cage
        // circle of 800.
        row.m_dLengthMax_A = 2 * RotateXyByAngle({}, {CageDia() / 2, 0}, ToRadian(1)).x;
        row.m_dLengthMax_B = kHook;
    }

    const CommonPileValues& m_pile;
    OwnedRecords<CRebar>& m_rows;
    // Must stay declared before `m_laps`, which keeps a reference to it; members are initialised
    // in the order of their declaration.
    CBasicConcInfo m_defaultCode{FALSE};
    CageLaps m_laps{m_defaultCode, m_pile.m_dHyuntaFck, m_pile.m_dHyuntaFy};
    long m_marksUsed = 0;
};

}  // namespace

// Deletes the old rows, so pointers to them end here, and leaves a full set of blank ones for
// `SetRebarList` to fill.
void CPileData::ClearRebarList() {
    DeleteAllTypedPtrArray(m_arrRebar);
    AddBlankRows(m_arrRebar);
}

void CExPileData::ClearRebarList() {
    DeleteAllTypedPtrArray(m_arrRebar);
    AddBlankRows(m_arrRebar);
}

void CPileData::SetRebarList() {
    const TransverseBars bars{m_dHyuntaDiaHoop, m_dHyuntaDiaCrossTie, m_dHyuntaDiaCrossBar,
                              m_dHyuntaCtcCrossTie};
    BarListWriter(*this, m_arrRebar).Write(bars, MainBarLaps::kByDesignCode);
}

void CExPileData::SetRebarList() {
    const TransverseBars bars{m_dHyuntaSub[kSubHoopDia], m_dHyuntaSub[kSubTieDia],
                              m_dHyuntaSub[kSubCrossBarDia], m_dHyuntaSub[kSubTieSpacing]};
    // Only the main bars take the fixed lap; the hoops' lap still comes from the design code.
    BarListWriter(*this, m_arrRebar).Write(bars, MainBarLaps::kFixed);
}
