/// What the two pile records have in common.
/// Lengths are millimetres, strengths and stresses kgf/cm². "Hyunta" is the cast-in-place pile.
#pragma once

#include <array>

#include "underspan/geometry/fixed_arrays.h"
#include "underspan/geometry/value_arrays.h"

namespace underspan {

/// The values of `m_nType`. `CPileData` has no seismic pile and numbers the composite pile 5.
enum PileType : long {
    kDrivenSteelPile,
    kDrivenPhcPile,
    kCastInPlacePile,
    kPreboredSteelPile,
    kPreboredPhcPile,
    kSeismicPile,
    kCompositePile,
};

/// The columns of a `PileTable`.
enum PileTableColumn { kTableSpacing, kTableCount, kTableAngle };
inline constexpr long kPileTableSize = 100;
/// A summary of a pile group, with one entry for each row or for each position along the rows.
using PileTable = double[kPileTableSize][3];

/// A cage has at most this many concentric tiers of main bars; tier 0 is the outermost.
inline constexpr long kMaxTiers = 3;

/// The fields that `CPileData` and `CExPileData` hold under the same name, and convert unchanged.
struct UNDERSPAN_API CommonPileValues {
    /// Whether the type is one of the two PC and PHC piles.
    BOOL IsPHC() const { return m_nType == kDrivenPhcPile || m_nType == kPreboredPhcPile; }

    /// A `PileType`.
    long m_nType = kDrivenSteelPile;
    /// The outer diameter.
    double m_dDia = 0;
    double m_dLength = 0;
    /// The wall thickness, and the allowance for its corrosion.
    double m_dThick = 0;
    double m_dCorrosion = 0;

    /// Concrete strength, elastic modulus, effective prestress, area (cm²), second moment of area
    /// (cm⁴) and section modulus (cm³) of a PHC pile.
    double m_dPhcSection[6] = {};
    /// Its allowable stresses.
    double m_dPhcAllow[6] = {};

    // The host's design values.
    double m_dDesign[2] = {0.05, 15000};
    int m_nDesign = 0;
    double m_dFactor[8] = {1, 1, 1, 1, 1, 1, 1, 1};

    // ---- The cage that `SetRebarList` reads ----

    /// The strengths of concrete and bars. While `m_dHyuntaFck` is 0, laps come from the table.
    double m_dHyuntaFck = 0;
    double m_dHyuntaFy = 3000;
    /// The number of tiers beyond the first: 0, 1 or 2.
    long m_nHyuntaDan = 0;
    /// For each tier: the bar diameter, the distance from the pile's face to the bar centres, and
    /// the number of bars.
    double m_dHyuntaDiaMain[kMaxTiers] = {};
    double m_dHyuntaCover[kMaxTiers] = {};
    double m_dHyuntaQtyMain[kMaxTiers] = {};
    /// The hoop zones as (count, spacing): the first above the pile head, the others below it.
    CDPointArray m_xyArrHyuntaZone;
};

}  // namespace underspan
