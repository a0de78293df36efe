/// The vocabulary in which the library reads a cast-in-place pile's cage. Internal.
#pragma once

#include <cstddef>

#include "underspan/pile/ex_pile_data.h"

namespace underspan {

/// The rows of `CExPileDataRebar::m_dMainTier`.
enum MainTierRow { kTierBarDia, kTierCover, kTierBarCount, kZoneBarDia, kZoneLength };

/// The rows of `CExPileDataRebar::m_dHoop`, and its columns.
enum HoopRow { kHoopBarDia, kHoopZone1, kHoopZone2, kHoopSpacing1, kHoopSpacing2, kHoopSpacing3 };
enum HoopKind : long { kOuterHoop, kInnerHoop, kHoopKinds };

/// The places in `CExPileDataRebar::m_dCrossTie`.
enum CrossTieValue {
    kTieBarDia,
    kTiesAlongYFurther,
    kTiesAlongYSpacing,
    kTiesAlongYOffset,
    kTiesAlongXFurther,
    kTiesAlongXSpacing,
    kTiesAlongXOffset,
    kTieSpacing1,
    kTieSpacing2,
    kTieSpacing3,
};

/// The places in `CExPileData::m_dHyuntaSub`.
enum SubBarValue { kSubHoopDia, kSubTieDia, kSubCrossBarDia, kSubExtraDia, kSubTieSpacing };

/// How far the pile head enters the footing in the single-pile detail.
inline constexpr double kHeadEmbedment = 100;

/// The usual spacings of hoops and cross ties in zones 1 to 3.
inline constexpr double kCloseSpacing = 150;
inline constexpr double kMiddleSpacing = 300;
inline constexpr double kWideSpacing = 500;

inline long TierCount(const CExPileData& pile) {
    return std::clamp(pile.m_pRebar->m_nQtyTier, 0L, kMaxTiers);
}

/// From the pile's face to the bar centres of a tier. The outer tier's also holds at the tip.
inline double TierCover(const CExPileData& pile, long tier = 0) {
    return pile.m_pRebar->m_dMainTier[kTierCover][tier];
}

/// The radius of the circle through the bar centres of a tier.
inline double TierRadius(const CExPileData& pile, long tier = 0) {
    return pile.m_dDia / 2 - TierCover(pile, tier);
}

/// The level of the footing's bottom above the pile tip.
inline double FootingLevel(const CExPileData& pile) { return pile.m_dLength - kHeadEmbedment; }

/// How far the cage reaches below the footing's bottom.
inline double CageDepth(const CExPileData& pile) { return FootingLevel(pile) - TierCover(pile); }

/// How many levels of hoops of a kind `CExPileApp::GetTvFrontRoundRebar` lays, counted without
/// laying them: a long cage may hold very many.
std::size_t HoopLevelCount(const CExPileData& pile, long kind);

}  // namespace underspan
