#pragma once

#include "underspan/geometry/owned_records.h"
#include "underspan/pile/pile_values.h"
#include "underspan/rebar/rebar_row.h"

/// The settings of a cast-in-place pile's cage, and the schedule that is built from them.
/// Lengths are millimetres and strengths kgf/cm². Copies are deep.
class UNDERSPAN_API CExPileDataRebar : public CObject {
public:
    /// Stores version 3. Loading reuses the bars held. A version before 3 that holds any bars
    /// raises `CArchiveException`: they were stored by class name, which nothing here can read.
    void Serialize(CArchive& ar) override;

    /// The concrete strength and the bars' yield strength, which choose the laps.
    double m_dFck = 0;
    double m_dFy = 0;
    /// The number of main-bar tiers, up to 3.
    long m_nQtyTier = 0;
    /// The number of zones of given length along the main bars; the rest of the pile lies below.
    long m_nQtyZone = 0;
    /// How far the main bars reach above the footing's bottom.
    double m_dZoneTop = 0;

    /// [0][tier] bar diameter, [1][tier] distance from the pile's face to the bar centres,
    /// [2][tier] number of bars; [3][zone] bar diameter, [4][zone] length, counted down from the
    /// footing's bottom.
    double m_dMainTier[5][underspan::kMaxTiers] = {};
    /// For the outer (kind 0) and the inner hoops: [0][kind] bar diameter, [1] and [2] the lengths
    /// of hoop zones 1 and 2, [3] to [5] the spacings in zones 1 to 3.
    double m_dHoop[6][2] = {};
    /// [0] bar diameter. For the ties along y: [1] the number beyond the first, [2] their spacing,
    /// [3] the first one's distance from the rim of the outer tier. [4] to [6] the same for ties
    /// along x. [7] to [9] the spacings of the levels in the outer hoops' zones 1 to 3.
    double m_dCrossTie[10] = {};

    /// The schedule that `CExPileApp::MakeRebarJewon` writes.
    underspan::OwnedRecords<CRebar> m_arrRebar;
};
