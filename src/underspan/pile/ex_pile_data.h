/// The record of a pile foundation. "Org" is a row of piles and "Side" the direction along a row.
/// Lengths are millimetres, strengths kgf/cm² and angles degrees.
#pragma once

#include "underspan/outline/twin_vector_array.h"
#include "underspan/pile/cage_settings.h"
#include "underspan/pile/pile_row.h"

namespace underspan {

/// The fields of `CExPileData` that assignment copies as they are.
struct UNDERSPAN_API PileFoundationValues : CommonPileValues {
    PileFoundationValues() { CopyArray(m_dSpc, kDefaultSpc); }

    // ---- The footing ----
    // The three outlines are not archived: set them again after loading.

    /// The plan. Rows run between its straight elements "좌측기준" and "우측기준", the left and
    /// right reference, which must both run in the same direction.
    CTwinVectorArray m_tvArrPlanFooting;
    /// The footing's bottom line in the front and in the side view.
    CTwinVector m_tvFrontFooting;
    CTwinVector m_tvSideFooting;
    /// Whether the footing stands on piles. Without it there are no plan, front or side points.
    BOOL m_bApplyPile = FALSE;

    // ---- The pile ----

    /// The size of a seismic (EHP) pile, 0 to 4, and its wall thickness, 0 to 7: see `SyncEHP`.
    long m_nEHPType = 0;
    long m_nEHPThick = 0;

    // These are the host's: the library gives some of them defaults, and computes with none.
    int m_nSubOption = 0;
    long m_nSubKind = 0;
    double m_dPileEtc[10] = {0, 0, 0, 0, 0, 0, 4, 0, 0, 0};
    int m_nSpcOption = 0;
    static constexpr double kDefaultSpc[11] = {5900, 12, 0, 0, 0, 10000, 80, 0, 0, 0, 0};
    double m_dSpc[11];
    long m_nPhcClass = 0;
    double m_dEHPFck = 0;
    double m_dEHPEc = 0;
    int m_nOption[3] = {};
    double m_dPileExtra[2] = {};
    double m_dExtra[5] = {};
    int m_nExtra[2] = {1, 1};

    // ---- The views ----

    /// The x that parts the piles of the side view into a left and a right group.
    double m_dSideSplit = 0;
    /// The direction of the piles in the front and side views; 90 is along y.
    double m_dAngle = 90;

    // ---- The arrangement ----

    /// Whether rows count from the left reference element; else from the right one, backwards.
    BOOL m_bOrgFromLeft = TRUE;
    /// Where the default layout leaves the spare width: 0 shares it between both edges, 1 puts it
    /// after the first row, and any other value before the last row.
    long m_nOrgPosType = -1;
    /// Whether each row is arranged on its own line; else all get the shortest row's pile count.
    BOOL m_bOrgIndividual = TRUE;
    /// Whether `ApplySameDist` also gives every row the first row's pile count.
    long m_nSameCount = 1;
    /// Whether the host enters the spacings along the rows, so that they are never spread.
    BOOL m_bUserDist = FALSE;
    /// From the footing's edges to the first and the last row.
    double m_dEdgeOrgStt = 0;
    double m_dEdgeOrgEnd = 0;
    /// From the ends of a row line to its first and its last pile.
    double m_dEdgePileStt = 0;
    double m_dEdgePileEnd = 0;
    /// The number of rows, to which `KeepOrgInfo` brings the list.
    long m_nQtyOrg = 1;
    OwnedRecords<COrgInfo> m_arrOrgInfo{1};
    OwnedRecords<CPileAttr> m_arrPileAttr;

    /// What `SetPileArray` last computed, by row and by position along the rows. Not archived.
    PileTable m_dTableOrg = {};
    PileTable m_dTableSide = {};

    // ---- The short bar list ----

    /// The diameters of hoop, cross tie and cross bar, one of the host's, and the spacing of the
    /// cross ties along the pile.
    double m_dHyuntaSub[5] = {};
    /// What `SetRebarList` writes.
    OwnedRecords<CRebar> m_arrRebar;
};

}  // namespace underspan

/// One pile foundation under a footing; `CExPileApp` computes with it. Most of its fields are
/// declared in `PileFoundationValues` above and in `CommonPileValues`. Copies are deep.
class UNDERSPAN_API CExPileData : public CObject, public underspan::PileFoundationValues {
public:
    /// One row that counts one pile, and no piles yet.
    CExPileData();
    CExPileData(const CExPileData& other);
    ~CExPileData() override;

    /// Copies every field but `m_nVersion` and `m_dHeightPileTop`.
    CExPileData& operator=(const CExPileData& other);
    /// Not a full equality: it compares, exactly, the diameter, the covers and sizes of the main
    /// bars, and `m_dHyuntaSub` [0], [1] and [3].
    BOOL operator==(const CExPileData& other) const;
    BOOL operator!=(const CExPileData& other) const;

    /// Stores version 16, after setting `m_nQtyOrg` to the number of rows held. Loading replaces
    /// rows, piles, zones and bars; fields that the loaded version lacks keep their values.
    /// A damaged archive raises `CArchiveException` and leaves the record partly loaded.
    void Serialize(CArchive& ar) override;

    /// Keep a copy of the footing's plan, and of its bottom line in the two views.
    void SetTvArrPlanFooting(const CTwinVectorArray& plan) { m_tvArrPlanFooting = plan; }
    void SetTvFrontFooting(const CTwinVector& bottom) { m_tvFrontFooting = bottom; }
    void SetTvSideFooting(const CTwinVector& bottom) { m_tvSideFooting = bottom; }

    /// The name of the pile type; empty outside 0 to 6.
    CString GetStringPileType() const;

    // ---- The seismic pile ----

    /// Whether the pile type is the seismic pile.
    BOOL IsEHP() const { return m_nType == underspan::kSeismicPile; }
    /// For a seismic pile, sets the steel pipe's diameter from `m_nEHPType`, its thickness to
    /// 9 + `m_nEHPThick` and its corrosion to 0. An index outside its range leaves that value.
    void SyncEHP();
    /// The name, such as "Φ550", and the outer concrete's diameter of a size; "" and 0 outside
    /// 0 to 4.
    CString GetStringEHPType(long size) const;
    double GetEHPDiaOutterConc(long size) const;
    /// Replaces `texts` by the wall thicknesses on offer: 9 to 12, or 12 to 16 for sizes 3 and 4.
    void GetStringArrayEHPThick(CStringArray& texts) const;

    // ---- Breaking long piles out of drawings ----

    /// How much of a pile is drawn at each end: 2500, whatever its length.
    double GetCuttingLength(double length) const;
    /// Lowers `m_dScaleCutting` until each of `lengths` scales to at most 2000. It never rises.
    static void SetCuttingScale(const CDoubleArray& lengths);
    /// Sets it back to 1.
    static void InitScaleCutting() { m_dScaleCutting = 1; }

    // ---- The short bar list ----

    /// Replaces `m_arrRebar` by seven blank rows, numbered from 0.
    void ClearRebarList();
    /// Fills that list for one pile, as `CPileData::SetRebarList` does, except that every main bar
    /// gets one lap of 1160 whatever its length.
    void SetRebarList();

    /// The version last stored or loaded.
    long m_nVersion = 0;
    /// The height of the pile heads above the footing's bottom line in the views. Not archived.
    double m_dHeightPileTop = 100;
    /// The cage of a cast-in-place pile. Owned, and never NULL.
    CExPileDataRebar* m_pRebar = nullptr;

    /// One scale for the whole process, which only the host reads. It starts at 1.
    static double m_dScaleCutting;
};
