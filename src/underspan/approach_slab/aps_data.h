/// The record of one approach slab: what the host sets, the outlines rebuilt from it, the twenty
/// rows of its bar schedule and its concrete area shapes. Lengths are millimetres, strengths
/// kgf/cm² and angles degrees.
#pragma once

#include <array>

#include "underspan/approach_slab/area_shape.h"
#include "underspan/geometry/owned_records.h"
#include "underspan/outline/twin_vector_array.h"
#include "underspan/rebar/basic_conc_info.h"
#include "underspan/rebar/place_by_block.h"
#include "underspan/rebar/rebar_row.h"
#include "underspan/rebar/shear_detail.h"

namespace underspan {

/// The number of bar kinds, and of rows in the schedule.
inline constexpr long kApsBarKinds = 20;

/// The bar kinds: the index of a row in `CApsData::m_pArrRebar` and the kind that the record's
/// queries take.
enum ApsBarKind : long {
    kApsUpperMain1 = 0,
    kApsUpperMain2 = 1,
    kApsUpperMain3 = 2,
    kApsUpperSup1 = 3,
    kApsUpperSup2 = 4,
    kApsLowerMain1 = 5,
    kApsLowerMain2 = 6,
    kApsLowerMain3 = 7,
    kApsLowerSup1 = 8,
    kApsLowerSup2 = 9,
    kApsStirrup = 10,
    kApsHunchMain = 11,
    kApsHunchSup = 12,
    kApsEdge1 = 13,
    kApsEdge2 = 14,
    kApsEdge3 = 15,
    kApsShear = 16,
    kApsDowel1 = 17,
    kApsDowel2 = 18,
    kApsDowel3 = 19,
};

/// The fields of `CApsData` that its assignment copies as they are. Covers, spacings and
/// diameters start at 0: the default setters of `CApsApp` give them working values.
struct UNDERSPAN_API ApsDataFields {
    // ---- Outlines rebuilt from the inputs (not archived) ----

    /// The side view "접속슬래브", rebuilt by `CApsApp::GetTvSide`. Its elements carry drag links
    /// to this record's dimensions.
    CTwinVectorArray m_tvArrSide;
    /// The plan "접속슬래브평면", rebuilt by `CApsApp::GetTvPlan`.
    CTwinVectorArray m_tvArrPlan;

    // ---- Input in plan (not archived: supply it again after loading) ----

    /// The host's elements, found by info name: "기준면" (the abutment face, from the slab's left
    /// end to its right end), "좌측날개벽" and "우측날개벽" (the wing walls), "좌측날개벽헌치" and
    /// "우측날개벽헌치" (their haunches, each from an end of the base line outward). Left and right
    /// are as seen from the base line along `m_xyDir`. The schedule leaves it turned into the
    /// slab's normal frame.
    CTwinVectorArray m_tvArrInput;

    // ---- Plan options ----

    /// Without a slab the plan and side outlines stay empty and no area shapes are made.
    BOOL m_bExist = TRUE;
    /// The slab lies at the start of the bridge and runs toward negative x in its normal frame and
    /// in side view; clear, toward positive x.
    BOOL m_bStt = TRUE;
    /// The kind of slab; only `IsCns` reads it.
    long m_nType = 0;
    /// How far the slab's left and right sides stay inside the ends of the base line; a negative
    /// value lets the slab reach beyond them.
    double m_dExtLeft = 0;
    double m_dExtRight = 0;
    /// From the base line to the slab's start edge.
    double m_dDistStt = 0;
    /// From the base line to the row of dowel bars.
    double m_dDistDowel = 0;
    /// The end edge is square to the slab direction rather than parallel to the base line.
    BOOL m_bSquareEnd = FALSE;
    /// The sides may follow the wing walls' directions, each as its own flag allows.
    BOOL m_bWingDir = FALSE;
    BOOL m_bWingDirLeft = TRUE;
    BOOL m_bWingDirRight = TRUE;
    /// With `m_bSquareEnd`: the end edge passes through the left side's end and cuts the right
    /// side; clear, through the right side's end, cutting the left side.
    BOOL m_bSquareEndFromLeft = FALSE;
    /// The unit direction of the slab in plan, from the base line toward its far end. Only its
    /// direction counts: `CApsApp::GetTvPlan` sets it to length 1. A direction that is zero, not
    /// finite or along the base line gives no plan, no schedule and no area shapes.
    CDPoint m_xyDir{-1, 0};

    // ---- Side view ----
    // Away from the base line the underside runs `m_dLenHor2` at its lowest (lower face 2), rises
    // by `m_dHeightHunch` over `m_dLenSlope`, then runs `m_dLenHor1` (lower face 1) to the end
    // face, which is `m_dThick` high.

    double m_dLenHor1 = 0;
    double m_dLenSlope = 0;
    double m_dLenHor2 = 0;
    double m_dThick = 0;
    double m_dHeightHunch = 0;
    /// Stored and copied; nothing reads it.
    double m_dSideSpare = 0;

    // ---- Dowel bars ----

    /// The spacing along the dowel row.
    double m_dCTCDowel = 0;
    /// The diameter and schedule length of dowel bar 3.
    double m_dDiaDowel = 25.0;
    double m_dLenDowel = 600.0;

    /// The base line's point in side view, from which the side outline is laid out. Copied, not
    /// archived.
    CDPoint m_xyOrgSide;

    // ---- Covers, spacings and diameters: [0] upper layer, [1] lower layer ----

    double m_dCoverUpper = 0;
    double m_dCoverLower = 0;
    /// At the edges in plan and at the end faces.
    double m_dCoverSide = 0;
    double m_dCTCShear = 0;
    double m_dCTCMain[2] = {};
    double m_dCTCSup[2] = {};
    double m_dDiaShear = 0;
    double m_dDiaMain1[2] = {};
    double m_dDiaMain2[2] = {};
    double m_dDiaMain3[2] = {};
    double m_dDiaSup1[2] = {};
    double m_dDiaSup2[2] = {};
    double m_dDiaHunchMain = 0;
    double m_dDiaHunchSup = 0;

    /// The closed stirrups; its `m_dDia` is the stirrup diameter. A new record has the diameter
    /// 0 and no blocks.
    CPlaceRebarByBlock m_placeStirrup;
    /// How many lower main spacings one shear bar spans.
    long m_nShearWarp = 0;
    /// The schedule laps the lower, haunch and edge rows at the full upper spacings; clear, at
    /// half of them.
    BOOL m_bFullCTCJewon = FALSE;
    /// The shear bar; its `m_dDiaShear` is the shear row's diameter.
    CRebarShearDetail m_shearDetail;

    // ---- Schedule ----

    /// Row i belongs to bar kind i. The record owns the rows.
    OwnedRecords<CRebar> m_pArrRebar{kApsBarKinds};
    /// The schedule takes 270 and 4000 for a strength of 0.
    double m_dFck = 0;
    double m_dFy = 0;
    /// Dowel bars of grade "D" (3000); clear, of grade "H" (4000).
    BOOL m_bDowelTypeD = TRUE;

    // Kept for the host: copied, not archived, read by nothing.
    double m_dSpare1 = 60.0;
    double m_dSpare2 = 15.0;
    double m_dSpare3 = 300.0;
    double m_dSpare4 = 15.0;
    double m_dSpare5 = 75.0;

    /// The kind of dowel arrangement in the default schedule.
    long m_nTypeDowel = 0;
};

}  // namespace underspan

/// The record of one approach slab. All members are public; `CApsApp` computes on them.
///
/// Assignment copies every field but `m_tvArrRect`, `m_pArrAreaConc`, `m_nVersion` and
/// `m_pBasicConcInfo`, which keep the target's values. The copied side outline's drag links are
/// re-pointed at the target's own dimensions.
class UNDERSPAN_API CApsData : public CObject, public underspan::ApsDataFields {
public:
    /// The defaults of the fields and twenty blank rows.
    CApsData();
    CApsData(const CApsData&) = delete;
    /// Deletes the rows and the area shapes.
    ~CApsData() override;

    CApsData& operator=(const CApsData& other);

    /// Version 6. Outlines, area shapes, `m_xyOrgSide`, the design-code pointer and the spare
    /// values are not archived. An older version keeps what it lacks, except that before 4
    /// `m_dDiaHunchSup` becomes `m_dDiaSup1`[1] and before 3 the shear detail takes
    /// `m_dDiaShear`. A bad archive raises `CArchiveException`.
    void Serialize(CArchive& ar) override;

    // ---- Queries ----

    /// Whether the slab has haunch bars: a haunch depth and a slope or lower face 2, each
    /// other than 0 by more than 1e-5.
    BOOL IsRebarHunch() const;
    /// The spacing of the haunch main bars: the upper main spacing.
    double GetCTCHunchMain() const;
    /// The spacing of the haunch distribution bars: the lower distribution spacing.
    double GetCTCHunchSup() const;
    /// Whether `m_nType` is 1.
    BOOL IsCns() const;

    /// Brings the schedule to twenty rows, and resets each row that the user has not fixed
    /// (`m_bUserDefined`), giving it the record's `m_dFy`.
    void ClearRebarList();

    /// Whether the kind is a main bar: kinds 0, 1, 2, 5, 6 and 7. FALSE outside the kinds.
    BOOL IsMainRebar(long nKind) const;
    /// The kind's diameter, from the field that the kind reads; 0 outside the kinds.
    double GetDia(long nKind) const;
    /// The kind's name, such as "상면주철근1"; empty outside the kinds.
    CString GetNameRebar(long nKind) const;
    /// The row's own mark, or with `bDefault`, or past the rows, the kind's default mark such as
    /// "MRU"; empty outside the kinds. A negative kind without `bDefault` raises
    /// `CInvalidArgException`.
    CString GetMark(long nKind, BOOL bDefault) const;
    /// "H22" when `m_dFy` exceeds 3000, else "D22"; the diameter to 0.1. Empty for 0.
    CString GetStringDia(double dDia) const;
    /// The same, with "D" for dowel bars of grade D and "H" otherwise.
    CString GetStringDiaDowelBar(double dDia) const;
    /// Numbers the marks of the usable rows that are not dowel bars ("다웰바" in the description)
    /// with the prefix and 1, 2, 3, ...; the other rows keep their marks.
    void SetDataDefaultRebarJewonMark(CString strPrefix);

    /// Rebuilt with the side outline when the haunch depth is 0: a 100 mm deep rectangle under
    /// it, elements "상", "우", "하", "좌". Not copied, not archived.
    CTwinVectorArray m_tvArrRect;
    /// The archive version: 6 after storing, the stored version after loading. Not copied.
    long m_nVersion = 0;
    /// The concrete area shapes made by `CApsApp::CalAreaConc`. The record owns and deletes
    /// them; not copied, not archived.
    CTypedPtrArray<CObArray, CTwinVectorAreaShape*> m_pArrAreaConc;
    /// The host's design code. The record neither owns, copies nor archives it.
    CBasicConcInfo* m_pBasicConcInfo = nullptr;

private:
    /// A load or a copy may delete the shear row that the shear detail fills; the detail then
    /// stays attached to this record's own shear row, or to none.
    void ReattachShearDetail();
};
