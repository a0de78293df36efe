// The default bar schedule: one row per bar kind, filled from the slab's bar lines and positions.

#include <optional>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/geometry/compare.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;
using namespace underspan::approach_slab;

namespace {

/// The strengths that laps and anchorages take where the record holds 0.
constexpr double kFallbackFck = 270;
constexpr double kFallbackFy = 4000;
/// The yield strengths of dowel bars of grade "D" and grade "H".
constexpr double kDowelFyGradeD = 3000;
constexpr double kDowelFyGradeH = 4000;

/// Bars from this diameter on lose more to cutting and bending.
constexpr double kLargeBarDia = 22;
constexpr double kLossFactorLarge = 1.06;
constexpr double kLossFactorSmall = 1.03;

/// The hook of a shear bar, and the closing leg of the closed stirrup.
constexpr double kShearHook = 100;
constexpr double kStirrupHook = 100;
/// The schedule lengths of the two bent dowel bars.
constexpr double kDowel1Length = 1000;
constexpr double kDowel2Length = 2870;

// The design code's coating and concrete indices, the same for every bar of the slab.
constexpr long kCoatingIndex = 2;
constexpr long kConcreteIndex = 1;

// Shapes that only this schedule makes.
constexpr long kClosedStirrupShape = 17;
constexpr long kDowel1Shape = 27;
constexpr long kDowel2Shape = 28;
/// An edge bar bent up into two wing-wall haunches of different lengths.
constexpr long kUnequalTroughShape = 84;

enum class Spacing { kMain, kSup };

/// A row of main or distribution bars: the zone that its lines are clipped to, the layer, and
/// what its laps are computed with.
struct MatRow {
    long zone;
    BOOL upper;
    Spacing spacing;
    long lapType;
};

/// Rows 0 to 9, in kind order: upper main 1 to 3, upper distribution 1 and 2, then the same for
/// the lower layer. Upper bars lap as top bars.
constexpr MatRow kMatRows[] = {
    {0, TRUE, Spacing::kMain, kLapTopTensionRaised},
    {1, TRUE, Spacing::kMain, kLapTopTensionRaised},
    {2, TRUE, Spacing::kMain, kLapTopTensionRaised},
    {3, TRUE, Spacing::kSup, kLapTopTensionRaised},
    {4, TRUE, Spacing::kSup, kLapTopTensionRaised},
    {0, FALSE, Spacing::kMain, kLapTensionRaised},
    {1, FALSE, Spacing::kMain, kLapTensionRaised},
    {2, FALSE, Spacing::kMain, kLapTensionRaised},
    {3, FALSE, Spacing::kSup, kLapTensionRaised},
    {4, FALSE, Spacing::kSup, kLapTensionRaised},
};
static_assert(std::size(kMatRows) == kApsLowerSup2 + 1);

/// The dowel rows' descriptions: "DOWEL BAR1" and so on are the kinds' names, not these.
constexpr const char8_t* kDowelDescriptions[] = {u8"다웰바1", u8"다웰바2", u8"다웰바3"};

double LossFactor(double dia) { return dia >= kLargeBarDia ? kLossFactorLarge : kLossFactorSmall; }

double AngleOf(const CTwinVector& element, BOOL atStart) {
    return element.GetXyDir(atStart).GetAngleDegree();
}

/// What one schedule fixes at its start and shares between its rows.
class Schedule {
public:
    Schedule(CApsApp& slab, CBasicConcInfo& code)
        : slab_(slab),
          code_(code),
          fck_(slab.m_dFck == 0 ? kFallbackFck : slab.m_dFck),
          fy_(slab.m_dFy == 0 ? kFallbackFy : slab.m_dFy),
          fyDowel_(slab.m_bDowelTypeD ? kDowelFyGradeD : kDowelFyGradeH),
          mainUpper_(slab.m_dCTCMain[0]),
          supUpper_(slab.m_dCTCSup[0]),
          mainLower_(slab.m_bFullCTCJewon ? mainUpper_ : mainUpper_ / 2),
          supLower_(slab.m_bFullCTCJewon ? supUpper_ : supUpper_ / 2),
          coverUpper_(slab.m_dCoverUpper),
          coverLower_(slab.m_dCoverLower),
          depth_(slab.m_dThick - coverUpper_ - coverLower_),
          depthHunch_(slab.m_dThick + slab.m_dHeightHunch - coverUpper_ - coverLower_),
          legged_(slab.IsRebarLeg(0)) {}

    void FillMatRows() const;
    void FillHunchRows() const;
    void FillEdgeRows() const;
    void FillShearRow() const;
    void FillDowelRows() const;

private:
    /// The row of a kind, or NULL when the user has fixed it.
    CRebar* OpenRow(long kind) const {
        CRebar* row = slab_.m_pArrRebar.GetAt(kind);
        return row && !row->m_bUserDefined ? row : nullptr;
    }
    /// A row's description, its own or default mark, diameter, main flag, shape and loss factor.
    void Start(CRebar& row, long kind, const CString& description, long shape) const {
        row.m_sDescription = description;
        row.m_sMark = slab_.GetMark(kind, kind >= kApsDowel1);
        row.m_dDia = slab_.GetDia(kind);
        row.m_bMainRebar = slab_.IsMainRebar(kind);
        row.m_nTypeRebar = shape;
        row.m_dRateAdd = LossFactor(row.m_dDia);
    }
    /// Bars measured as they were laid: leg A from their lengths, and their number.
    static void TakeBars(CRebar& row, const BarLengths& bars) {
        row.m_dLengthMax_A = bars.longest;
        row.m_dLengthMin_A = OneLengthOrShortest(bars);
        row.m_nCount = bars.count;
    }
    /// The lap length and number of laps of a row longer than one delivered bar.
    void Lap(CRebar& row, long type, double cover, double spacing) const {
        code_.SetLengthRebar(fck_, fy_, &row, type, cover, spacing, kCoatingIndex, kConcreteIndex);
    }
    /// The spacing that a layer's laps are computed with: the lower layer's is half the upper
    /// one unless the record asks for the full spacing.
    double SpacingOf(Spacing spacing, BOOL upper) const {
        if (spacing == Spacing::kMain) return upper ? mainUpper_ : mainLower_;
        return upper ? supUpper_ : supLower_;
    }
    /// Haunch and edge bars lap as lower bars.
    void LapLower(CRebar& row, Spacing spacing) const {
        Lap(row, kLapTensionRaised, coverLower_, SpacingOf(spacing, FALSE));
    }

    void FillEdgeRow(long kind, const CTwinVector& edge) const;

    CApsApp& slab_;
    CBasicConcInfo& code_;
    const double fck_, fy_, fyDowel_;
    const double mainUpper_, supUpper_, mainLower_, supLower_;
    const double coverUpper_, coverLower_;
    /// Between the covers of the two layers, and the same at the haunch.
    const double depth_, depthHunch_;
    /// The lower bars end in legs, where the slab has no haunch.
    const BOOL legged_;
};

void Schedule::FillMatRows() const {
    for (long kind = kApsUpperMain1; kind <= kApsLowerSup2; ++kind) {
        CRebar* row = OpenRow(kind);
        if (!row) continue;
        const MatRow& mat = kMatRows[kind];
        const BarLengths bars = mat.spacing == Spacing::kMain
                                    ? MeasurePlanMain(slab_, mat.zone, mat.upper)
                                    : MeasurePlanSup(slab_, mat.zone, mat.upper);
        const bool legs = !mat.upper && legged_;
        Start(*row, kind, slab_.GetNameRebar(kind),
              legs ? bar_shape::kEvenChannel : bar_shape::kStraightBar);
        TakeBars(*row, bars);
        if (legs) row->m_dLengthMax_B = depth_;
        Lap(*row, mat.lapType, mat.upper ? coverUpper_ : coverLower_,
            SpacingOf(mat.spacing, mat.upper));
    }
}

void Schedule::FillHunchRows() const {
    const CRebar& upper = *slab_.m_pArrRebar[kApsUpperMain1];
    const CRebar& lower = *slab_.m_pArrRebar[kApsLowerMain1];

    if (CRebar* row = OpenRow(kApsStirrup)) {
        Start(*row, kApsStirrup, slab_.GetNameRebar(kApsStirrup), kClosedStirrupShape);
        const double dia = row->m_dDia;
        const double widthUpper = dia + upper.m_dDia + mainUpper_;
        const double widthLower = dia + lower.m_dDia + mainUpper_;
        row->m_dLengthMax_A = widthUpper > widthLower ? widthUpper : widthLower;
        row->m_dLengthMax_B = (upper.m_dDia + lower.m_dDia) / 2 + dia + depthHunch_;
        row->m_dLengthMax_C = kStirrupHook;
        // One stirrup between each two upper main bars; a slab without them has none.
        row->m_nCount = upper.m_nCount > 1 ? upper.m_nCount - 1 : 0;
    }

    if (CRebar* row = OpenRow(kApsHunchMain)) {
        Start(*row, kApsHunchMain, slab_.GetNameRebar(kApsHunchMain), bar_shape::kCranked);
        CTwinVectorArray side;
        slab_.GetTvRebarSideHunch(side);
        row->m_dLengthMax_A = side.GetTvByInfo(aps_names::LowerFace2()).GetLength(FALSE);
        row->m_dLengthMax_B = side.GetTvByInfo(aps_names::LowerSlope()).GetLength(FALSE);
        row->m_nCount = approach_slab::HunchMainBarCount(slab_);
        LapLower(*row, Spacing::kMain);
    }

    if (CRebar* row = OpenRow(kApsHunchSup)) {
        Start(*row, kApsHunchSup, slab_.GetNameRebar(kApsHunchSup), bar_shape::kEvenChannel);
        TakeBars(*row, MeasurePlanSupHunch(slab_));
        row->m_dLengthMax_B = depthHunch_;
        LapLower(*row, Spacing::kSup);
    }
}

void Schedule::FillEdgeRow(long kind, const CTwinVector& edge) const {
    CRebar* row = OpenRow(kind);
    if (!row) return;
    Start(*row, kind, slab_.GetNameRebar(kind), bar_shape::kStraightBar);
    row->m_dLengthMax_A = edge.GetLength(FALSE);
    row->m_nCount = 2;
    LapLower(*row, Spacing::kMain);
}

void Schedule::FillEdgeRows() const {
    // Edge bar 1 runs along the base line and bends into the wing-wall haunches that exist.
    const CTwinVector base = slab_.GetTvRebarPlanOut(0L);
    CTwinVectorArray cover;
    slab_.GetTvRebarPlanOut(cover);
    const CTwinVector left = cover.GetTvByInfo(aps_names::LeftHaunch());
    const CTwinVector right = cover.GetTvByInfo(aps_names::RightHaunch());
    const double leftLength = left.GetLength(FALSE);
    const double rightLength = right.GetLength(FALSE);
    const int haunches = (leftLength > 0) + (rightLength > 0);

    if (CRebar* row = OpenRow(kApsEdge1)) {
        long shape = bar_shape::kEll;
        if (haunches == 1) shape = bar_shape::kCranked;
        if (haunches == 2) {
            shape = Compare(leftLength, rightLength, "=", kTolerance) ? bar_shape::kEvenTrough
                                                                      : kUnequalTroughShape;
        }
        Start(*row, kApsEdge1, slab_.GetNameRebar(kApsEdge1), shape);
        row->m_dLengthMax_A = base.GetLength(FALSE);
        // The angles are differences of directions, kept as they come: not brought into range.
        if (shape == bar_shape::kCranked || shape == bar_shape::kEvenTrough) {
            row->m_dLengthMax_B = leftLength > 0 ? leftLength : rightLength;
            row->m_dAngle1 = leftLength > 0 ? AngleOf(left, FALSE) - AngleOf(base, FALSE)
                                            : AngleOf(base, TRUE) - AngleOf(right, FALSE);
            if (shape == bar_shape::kEvenTrough) {
                row->m_dAngle2 = AngleOf(base, TRUE) - AngleOf(right, TRUE);
            }
        } else if (shape == kUnequalTroughShape) {
            row->m_dLengthMax_B = leftLength;
            row->m_dLengthMax_C = rightLength;
            row->m_dAngle1 = AngleOf(left, FALSE) - AngleOf(base, FALSE);
            row->m_dAngle2 = AngleOf(base, TRUE) - AngleOf(right, TRUE);
        }
        row->m_nCount = 2;
        LapLower(*row, Spacing::kMain);
    }

    FillEdgeRow(kApsEdge2, slab_.GetTvRebarPlanOut(1L));
    FillEdgeRow(kApsEdge3, slab_.GetTvRebarPlanOut(2L));
}

void Schedule::FillShearRow() const {
    CTwinVectorArray bars;
    slab_.GetTvRebarPlanShear(bars);
    CRebar* row = OpenRow(kApsShear);
    if (!row) return;

    // The detail gives the shape; until then the row keeps the reset's.
    Start(*row, kApsShear, slab_.GetNameRebar(kApsShear), row->m_nTypeRebar);
    row->m_bMainRebar = FALSE;
    const double width = slab_.GetLenShear(TRUE);
    double hook = kShearHook;
    if (slab_.m_shearDetail.m_nType == kShearAnchoredCap) {
        // The design code takes cover and spacing in centimetres.
        hook = code_.GetValueSettle(fck_, fy_, row->m_dDia, kDevelopTension, coverUpper_ / 10,
                                    slab_.m_dCTCShear / 10, kCoatingIndex, kConcreteIndex);
    }
    const CRebar& upper = *slab_.m_pArrRebar[kApsUpperMain1];
    const CRebar& lower = *slab_.m_pArrRebar[kApsLowerMain1];
    slab_.m_shearDetail.SetRB(row, upper.m_dDia, lower.m_dDia, width, depth_, hook);
    slab_.m_shearDetail.SetDataDefaultRebarJewon();
    row->m_dRateAdd = LossFactor(row->m_dDia);
    row->m_nCount = static_cast<long>(bars.GetSize());
}

void Schedule::FillDowelRows() const {
    CDPointArray positions;
    slab_.GetXyDowelBarPlane(positions);
    const long count = static_cast<long>(positions.GetSize());

    const auto fill = [&](long kind, const char8_t* description, long shape, double length) {
        CRebar* row = OpenRow(kind);
        if (!row) return;
        Start(*row, kind, FromUtf8(description), shape);
        row->m_dLengthMax_A = length;
        row->m_nCount = count;
        row->m_dFy = fyDowel_;
    };
    if (slab_.m_nTypeDowel == 0) {
        fill(kApsDowel1, kDowelDescriptions[0], kDowel1Shape, kDowel1Length);
        fill(kApsDowel2, kDowelDescriptions[1], kDowel2Shape, kDowel2Length);
        fill(kApsDowel3, kDowelDescriptions[2], bar_shape::kStraightBar, slab_.m_dLenDowel);
    } else {
        // The only dowel row then: described and marked as the first.
        fill(kApsDowel3, kDowelDescriptions[0], bar_shape::kStraightBar, slab_.m_dLenDowel);
        if (CRebar* row = OpenRow(kApsDowel3)) row->m_sMark = slab_.GetMark(kApsDowel1, TRUE);
    }
}

}  // namespace

void CApsApp::SetDataDefaultRebarJewon() {
    SyncAps(FALSE);
    ClearRebarList();

    // A host that set no design code gets the default tables; the member stays NULL.
    std::optional<CBasicConcInfo> fallback;
    if (!m_pBasicConcInfo) fallback.emplace();
    Schedule schedule(*this, m_pBasicConcInfo ? *m_pBasicConcInfo : *fallback);

    schedule.FillMatRows();
    if (IsRebarHunch()) schedule.FillHunchRows();
    schedule.FillEdgeRows();
    schedule.FillShearRow();
    schedule.FillDowelRows();

    SetDataDefaultRebarJewonMark(CString());
}

void CApsApp::GetMinMaxLengthByTvArr(CTwinVectorArray& tvArr, double& dMax, double& dMin,
                                     int bFirstLast) {
    BarLengths bars;
    const INT_PTR count = tvArr.GetSize();
    if (count > 0) {
        bars.Take(tvArr[0].GetLength(FALSE));
        for (INT_PTR i = bFirstLast ? count - 1 : 1; i < count; ++i) {
            bars.Take(tvArr[i].GetLength(FALSE));
        }
    }
    dMax = bars.longest;
    dMin = OneLengthOrShortest(bars);
}

void CApsApp::SetDataDefaultCover() {
    m_dCoverUpper = 80;
    m_dCoverLower = 80;
    m_dCoverSide = 100;
}

void CApsApp::SetDataDefaultShearWarp() { m_nShearWarp = 4; }

void CApsApp::SetDataDefaultRebar() {
    SetArray(m_dCTCMain, {250, 125});
    SetArray(m_dDiaMain1, {22, 22});
    SetArray(m_dCTCSup, {300, 150});
    SetArray(m_dDiaSup1, {19, 19});
    m_dCTCShear = 300;
    m_dDiaShear = 16;
    m_shearDetail.m_dDiaShear = m_dDiaShear;
    m_dDiaHunchMain = 22;
    m_dDiaHunchSup = 22;
    m_placeStirrup.m_dDia = 19;
}
