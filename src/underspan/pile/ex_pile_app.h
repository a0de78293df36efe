#pragma once

#include "underspan/pile/ex_pile_data.h"

class CBasicConcInfo;
class CPileData;

/// The pile calculator: arranges piles across a footing, shows them, and details the cage of a
/// cast-in-place pile. It adds no fields to its record. Lengths are millimetres.
///
/// Rows are spaced along the origin line, which crosses the footing square to the left reference
/// element. Each row's piles are spaced along its row line, which runs parallel to that element.
///
/// Nothing here reports an error: output arrays are emptied first, and a query outside the data
/// gives nothing, 0 or NULL. Where `m_nQtyOrg` exceeds the rows held, only those count.
class UNDERSPAN_API CExPileApp : public CExPileData {
public:
    /// Takes over a record as `CExPileData::operator=` does.
    CExPileApp& operator=(const CExPileData& record);

    // ---- Rows and piles ----

    /// The first pile in the list with that row and index, or NULL. The record owns it.
    CPileAttr* GetPileAttr(long row, long index) const;
    /// The number of piles that the rows count.
    long GetPileSu() const;
    /// Whether any pile's length differs at all from that of the first row's first pile.
    BOOL IsDiffPileLen() const;

    /// Adds or removes rows at the end until there are `m_nQtyOrg`; a negative number becomes 0.
    /// New rows lie at the least spacing and count as many piles as the last row, or else one.
    /// Rows or piles past `kMaxPositions` (underspan/geometry/work_limits.h) leave the foundation
    /// with no rows and no piles, and `m_nQtyOrg` 0.
    void KeepOrgInfo();
    /// Creates the piles that the rows count and deletes the others, removes rows without piles,
    /// and then spreads the spacings as `SetDataDefaultOrg` does. Rows that count more piles than
    /// `kMaxPositions` together leave the foundation empty, as `KeepOrgInfo` does.
    void KeepPile();
    /// Gives every row the first row's spacings, row angles and sides, and with `m_nSameCount` its
    /// pile count. It acts only while `m_bOrgIndividual` is set.
    void ApplySameDist();

    /// Appends `count` piles with the spacing, row angle and length of the row's last, and raises
    /// the row's count. FALSE when there is no such row.
    BOOL IncreasePileToSide(long row, long count);
    /// Puts such a copy of an existing pile in its place, at the position in the pile list that its
    /// index names (or at the end of a shorter list); it and those after it move up one index.
    void InsertPileToSide(long row, long index);
    /// Deletes a row with its piles, renumbers the later ones and sets `m_nQtyOrg` to the rows
    /// left.
    void RemoveAtOrg(long row);

    // ---- The plan ----

    /// The least spacing between rows, or else along a row: 2.5 diameters in whole millimetres
    /// (within 1e-5 of a half rounds up), and at least 1300 or 1600.
    double GetCtc(BOOL betweenRows) const;
    /// From the left reference element's start, square to it, to the right one's line. 0 when
    /// either is missing or the lines do not meet.
    double GetWidth() const;
    /// The origin line, from the left to the right reference element, through the start of the one
    /// that rows count from. A missing element is taken to lie at (0, 0).
    CTwinVector GetTvOrg() const;
    /// One line for each row, from the side that joins the reference elements' starts to the side
    /// that joins their ends. FALSE when either element is missing.
    BOOL GetTvPlanPath(CTwinVectorArray& rowLines) const;
    /// Spreads a row's piles evenly, in whole millimetres, between the edge distances of `rowLine`,
    /// unless `m_bUserDist`. Without `m_bOrgIndividual` the last spacing takes up the rounding.
    /// A spacing within 1e-5 of a half rounds up, so the piles stand alike in every frame. A row
    /// whose line or edge distances are no finite number keeps the spacings it has.
    void SetSideDistOfOrg(long row, const CTwinVector& rowLine);
    /// Writes every pile's `m_xyPlan`, given `m_bApplyPile` and both reference elements. A pile
    /// that would stand at no finite point, as one after a spacing or on a row line of no number,
    /// gets no new point: it and the later piles of its row keep the points they had, which may
    /// no longer be where the plan puts them.
    void GetXyPlan();
    /// Always (0, 0).
    CDPoint GetXyDirTop(int) const { return {}; }

    // ---- Defaults ----

    /// Sets the size, the length and the further values that suit the pile type.
    void SetDataDefaultNormal();
    /// Sets the wall, section and allowable stresses of a PC or PHC pile; other types stay.
    void SetDataDefaultPHC();
    /// Sets the cage that `SetRebarList` reads, with four hoop zones that suit the pile's length.
    void SetDataDefaultHyunta();
    /// Sets the cage behind `m_pRebar` to suit the pile's diameter. An inner tier for which the
    /// pile is too slim gets a negative count.
    void SetDatDefaultHyunTaRebar();
    /// Sets the edge distances, then fills the footing with as many rows and piles as `GetCtc`
    /// allows, in at least one row, and computes their plan points. The width counts in whole
    /// millimetres, one within 1e-5 of a half rounding up. A row line within 1e-5 of a whole
    /// number of pile spacings holds them all. It overrides `m_bUserDist`. Without both reference
    /// elements, or when their ends, the diameter or the width are no finite numbers, it sets only
    /// the edge distances.
    void SetDataDefaultPos();
    /// `SetSideDistOfOrg` for every row on its own line. The plan points are not recomputed.
    void SetDataDefaultOrg();

    // ---- The front and side views ----
    // Points are pile heads, `m_dHeightPileTop` above the view's footing line. There are none
    // without `m_bApplyPile`, or when that line has no length.

    /// One point for each row, laid from the start of the front line; from its end when either
    /// `fromEnd` is set or `m_bOrgFromLeft` is not. `slanted` divides spacings by sin `m_dAngle`.
    void GetXyFront(CDPointArray& points, BOOL fromEnd, BOOL slanted) const;
    /// The piles of one row, laid from `offset` beyond the start or the end of the side line.
    /// Unless `upright`, offset and spacings are multiplied by sin `m_dAngle`. A `side` of -1 keeps
    /// only x <= `m_dSideSplit` and +1 only x >= it.
    ///
    /// `withOtherRows` adds the rows before this one, or `fromEnd` those after it, upright, whole
    /// and without offset. A point within a diameter of an earlier one is then dropped, and the
    /// rest are sorted from where they were laid.
    void GetXySide(CDPointArray& points, BOOL fromEnd, long row, BOOL withOtherRows, BOOL upright,
                   long side, double offset) const;
    /// `m_nQtyOrg`, or else the number of distinct positions of all piles in the side view.
    long GetPileSu(BOOL rows) const;

    /// Fills both summary tables, up to 100 entries each. A side position counts the piles whose
    /// plan points lie within a diameter of it along their rows, so call `GetXyPlan` first.
    void SetPileArray();
    /// An entry of the row table, or else of the side table; 0 outside 0 to 99.
    double GetPileDist(long index, BOOL rows) const;
    long GetPileSu(long index, BOOL rows) const;
    double GetPileAngle(long index, BOOL rows) const;

    // ---- One pile in detail ----
    // In front, the pile's axis is x = 0, its tip y = 0, and the footing's bottom lies 100 below
    // its head. In plan its centre is (0, 0). Hoop kind 0 is the outer hoop and 1 the inner.

    /// Ten named lines: the pile and two footing bottoms, the right half and then the left.
    void GetTvFrontDetail(CTwinVectorArray& outline) const;
    /// What a drawing breaks out: all that lies more than 2500 from both ends of the pile.
    CDRect GetRectCuttingFrontDetail() const;

    /// The centres of a tier's main bars, counter-clockwise and ending on +x.
    void GetXyRebarPlanMain(CDPointArray& centres, long tier) const;
    /// Their spacing along the tier's circle; 0 without bars.
    double GetCtcMainRebar(long tier) const;
    /// The main-bar diameter at `level` above the footing's bottom: the tier's own in zone 0, that
    /// stored for zone k - 1 in zone k, and the last zone's anywhere else. A boundary belongs to
    /// the upper zone. 0 for a tier outside 0 to 2.
    double GetDiaRebarMain(double level, long tier) const;
    /// The outer tier's main bars on the +y side as vertical lines, from left to right.
    void GetTvRebarFrontMainDetail(CTwinVectorArray& bars) const;

    /// The cross ties of one level, those along y first. They end 22.5 × `barScale` / `pileScale`
    /// outside the outer tier's circle. None unless `m_dCrossTie`[3] > 0 and `pileScale` is not 0;
    /// none in a direction whose further ties stand at most 1e-5 mm apart (or a spacing that is no
    /// finite number), or that asks for more than `kMaxPositions` positions.
    void GetTvRebarPlanCrossTie(CTwinVectorArray& ties, BOOL alongY, BOOL alongX, double pileScale,
                                double barScale) const;

    /// The hoops of `m_xyArrHyuntaZone`, named by zone: those from the head down, then the first
    /// zone from the head up. The line at the head is in both sets.
    void GetTvRebarFrontRoundDetail(CTwinVectorArray& hoops) const;
    /// The levels of hoops, or else of cross ties, in the zones of a hoop kind, from the top down.
    /// They are named "정착부" in the footing, "말뚝상단" at its bottom, then "구간1" to "구간3".
    /// Spacings of 0 or less count as 150, 300 and 500. A spacing that cannot lay bars (no
    /// number, infinite, or at most 1e-5 mm) ends the levels where its stretch would begin, and
    /// so does one too small to move the level below the footing, as the cover above the tip
    /// does. A cage of more than `kMaxPositions` levels has none at all.
    void GetTvFrontRoundRebar(CTwinVectorArray& levels, long kind, BOOL hoops) const;
    /// The spacing of the longest even run of those levels, the topmost among equals; the stored
    /// spacing of zone 1 when there is no run.
    double GetCtcRoundRebar(long kind, BOOL hoops) const;
    /// The number of cross-tie levels. Zone 3 has none here unless its spacing is positive.
    long GetCntCrossTie() const;

    /// Replaces `m_pRebar->m_arrRebar` by the cage's schedule for one pile, or for all. Of its ten
    /// rows, 0 to 2 are the outer tier's pieces from the top, 3 and 4 the inner tiers, 5 and 6 the
    /// hoops and 7 the cross ties. Unused rows stay blank, as do all that are not yet filled when a
    /// tier proves to have no bars. With one zone, `m_dMainTier`[3][1] becomes the outer tier's
    /// diameter.
    ///
    /// Without a `code`, pieces get no laps at their joints and hoops a lap of 200. A pile length
    /// of 0, or one that is no finite number, lays no bar: all ten rows stay blank.
    void MakeRebarJewon(BOOL allPiles, CBasicConcInfo* code);

    // ---- The older record ----
    // The type's number is copied as it is, although the records name 5 differently.
    // A NULL record does nothing.

    /// Takes over the pile and its cage values, and rebuilds rows, piles, plan points and tables
    /// from the older record's row table and cells. Cells outside that table are skipped.
    /// `reverse` mirrors the spacings between the rows, but not their counts.
    void CopyPileToExPile(const CPileData* older, BOOL reverse);
    /// Hands back the pile and its cage values, and nothing of the arrangement.
    void CopyExPileToPile(CPileData* older) const;

    // ---- Checking spacings ----
    // These read the plan points, so call `GetXyPlan` first.

    /// Whether the pile exists and stands 2.5 diameters from its neighbours in the row and from
    /// every pile of the adjacent rows. A pile on the group's rim must also stand 1.25 diameters,
    /// or if cast in place one, from every edge of the plan outline.
    BOOL IsCheckDistPile(long row, long index) const;
    /// How many of the piles that the rows count fail that check.
    long GetCountCheckDistPile() const;

private:
    /// Appends piles to an existing row without changing its count.
    void AddPileToSide(long row, long count);
};
