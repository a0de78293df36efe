/// The older pile record, which hosts keep in their documents and `CExPileApp` converts.
/// Lengths are millimetres and strengths kgf/cm².
#pragma once

#include "underspan/geometry/owned_records.h"
#include "underspan/pile/pile_values.h"
#include "underspan/rebar/rebar_row.h"

/// One cell of the pile pool. It describes a pile wherever it lies in the pool.
class UNDERSPAN_API CPileArrange : public CObject {
public:
    /// Stores or loads version 0.
    void Serialize(CArchive& ar) override;

    /// The host's own.
    long m_nValue = -1;
    /// The pile's row, and its index in that row; the index -1 marks a free cell.
    long m_nIdxOrg = -1;
    long m_nIdxPile = -1;
    /// From the pile before in the row.
    double m_dDist = 0;
    double m_dLength = 0;
    double m_dAngleOrg = 0;
};

/// A pile foundation as two tables and a pool of cells. The fields that it shares with
/// `CExPileData` are declared in `CommonPileValues`. A copy made by construction is deep and
/// complete; assignment is deep but leaves the target some values of its own (see `operator=`).
class UNDERSPAN_API CPileData : public CObject, public underspan::CommonPileValues {
public:
    /// 10,000 free cells, and no bars or zones.
    CPileData() = default;
    /// Copies every field, cells and bars as new records.
    CPileData(const CPileData& other) = default;

    /// Copies every field but eight, which keep this record's values: `m_dPileValue1`,
    /// `m_dPileValue2`, `m_dPileValue3`, `m_dPileValue4`, `m_dPileValue8`, `m_dPileValueArr`,
    /// `m_nPileValue` and both `m_dDesign` (`m_nDesign` is copied). The pool and the bar list
    /// take the source's sizes; the cells and bars already held keep their addresses.
    CPileData& operator=(const CPileData& other);

    /// Not a full equality: it compares, exactly, the diameter, the covers and sizes of the main
    /// bars, and the hoop, cross-tie and extra diameters.
    BOOL operator==(const CPileData& other) const;
    BOOL operator!=(const CPileData& other) const;

    /// Stores version 23, always with 10,000 cells: a smaller pool is padded with free ones.
    /// Loading replaces zones and bars; fields, cells and table entries that the loaded version
    /// lacks keep their values. A damaged archive raises `CArchiveException` and leaves the record
    /// partly loaded.
    void Serialize(CArchive& ar) override;
    /// Loads the short layout of old culvert documents. It stores nothing.
    void Serialize_CulvertTemporary(CArchive& ar);

    /// The number of leading entries with a positive spacing in the row table, or else in the side
    /// table.
    long GetPilesu(BOOL rows) const;
    /// The name of the pile type; empty outside 0 to 5.
    CString GetStringPileType() const;

    /// Replaces `m_arrRebar` by seven blank rows, numbered from 0.
    void ClearRebarList();
    /// Fills that list for one pile: rows 0 to 2 the tiers of main bars, lapped as the default
    /// design code says, 3 the hoops, 4 the cross ties and 5 the cross bars. The rows of unused
    /// tiers keep what they held. An empty list stays empty; one that is too short is completed.
    /// Where the pile's length and the first hoop zone add up to no finite number, the main rows
    /// list no bars, with no length and no laps.
    void SetRebarList();

    // ---- The arrangement ----

    underspan::OwnedRecords<CPileArrange> m_arrPileArrange{underspan::kPileTableSize *
                                                           underspan::kPileTableSize};
    /// Spacing, pile count and angle, by row and by position along the rows.
    underspan::PileTable m_dTableOrg{};
    underspan::PileTable m_dTableSide{};
    /// Whether a pile's spacing is its cell's; else it is its position's in `m_dTableSide`.
    BOOL m_bDistEachPile = FALSE;

    // ---- The short bar list ----

    double m_dHyuntaDiaHoop = 0;
    double m_dHyuntaDiaCrossTie = 0;
    double m_dHyuntaDiaCrossBar = 0;
    /// A further diameter, which no computation reads.
    double m_dHyuntaDiaExtra = 0;
    /// The spacing of the cross ties along the pile.
    double m_dHyuntaCtcCrossTie = 0;
    /// What `SetRebarList` writes.
    underspan::OwnedRecords<CRebar> m_arrRebar;

    // ---- The host's values that `CExPileData` holds too ----

    double m_dPileEtc0 = 0;
    double m_dPileEtc1 = 0;
    double m_dPileEtc2 = 0;
    double m_dPileEtc3 = 0;
    double m_dPileEtc4 = 0;
    double m_dPileEtc5 = 19;
    double m_dPileEtc6 = 8;
    double m_dPileEtc7 = 0;
    double m_dPileEtc8 = 0.1;
    int m_nOption0 = 0;
    int m_nOption1 = 1;
    int m_nOption2 = 0;
    /// An index, held as a double.
    double m_dPhcClass = 0;

    // ---- The host's values that only this record holds ----

    double m_dPileValue1 = 0;
    double m_dPileValue2 = 0;
    double m_dPileValue3 = 0;
    double m_dPileValue4 = 0;
    double m_dPileValue5 = 0;
    double m_dPileValue6 = 0;
    double m_dPileValue7 = 0;
    double m_dPileValue8 = 0;
    double m_dPileValueArr[100] = {};
    long m_nPileValue = 0;
};
