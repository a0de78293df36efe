/// Loads a stored record from arbitrary bytes. Each load either succeeds or raises the archive
/// exception; a record that loaded is stored again, copied and destroyed, and a pile foundation
/// or an approach slab of a buildable size is also computed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "records.h"
#include "support/worked_slabs.h"

namespace underspan::fuzz {
namespace {

/// Piles are computed only when their sizes are those of a pile that could be built: up to this
/// many rows, piles in a row and bars, lengths up to 100 m, and spacings of 10 mm or more (or none,
/// which the defaults replace). That keeps one input from taking minutes or gigabytes; the library
/// itself sets no such limit.
constexpr long kMostRows = 20;
constexpr long kMostPilesInARow = 50;
constexpr double kMostBars = 1000;
constexpr double kLongest = 100'000;
constexpr double kCloserThanBuildable = 10;

bool IsLength(double value) { return std::abs(value) <= kLongest; }
bool IsCount(double value) { return 0 <= value && value <= kMostBars; }
bool IsSpacing(double value) {
    return IsLength(value) && (value <= 0 || value >= kCloserThanBuildable);
}

bool IsBuildableCage(const CExPileApp& piles) {
    if (!piles.m_pRebar) return false;
    const CExPileDataRebar& cage = *piles.m_pRebar;
    if (!IsLength(cage.m_dZoneTop) || !IsCount(cage.m_nQtyTier) || !IsCount(cage.m_nQtyZone)) {
        return false;
    }
    for (const int row : {0, 1, 3, 4}) {
        if (!std::ranges::all_of(cage.m_dMainTier[row], IsLength)) return false;
    }
    if (!std::ranges::all_of(cage.m_dMainTier[2], IsCount)) return false;
    for (int i = 0; i < 3; ++i) {
        if (!std::ranges::all_of(cage.m_dHoop[i], IsLength)) return false;
        if (!std::ranges::all_of(cage.m_dHoop[3 + i], IsSpacing)) return false;
    }
    const auto& ties = cage.m_dCrossTie;
    return IsLength(ties[0]) && IsCount(ties[1]) && IsSpacing(ties[2]) && IsLength(ties[3]) &&
           IsCount(ties[4]) && IsSpacing(ties[5]) && IsLength(ties[6]) && IsSpacing(ties[7]) &&
           IsSpacing(ties[8]) && IsSpacing(ties[9]);
}

bool IsBuildable(const CExPileApp& piles) {
    if (piles.m_nQtyOrg < 0 || piles.m_nQtyOrg > kMostRows) return false;
    if (piles.m_arrOrgInfo.GetSize() > kMostRows) return false;
    for (long row = 0; row < piles.m_arrOrgInfo.GetSize(); ++row) {
        const COrgInfo& info = *piles.m_arrOrgInfo.GetAt(row);
        if (info.m_nQtyPile < 0 || info.m_nQtyPile > kMostPilesInARow) return false;
        if (!IsLength(info.m_dDist)) return false;
    }
    if (piles.m_arrPileAttr.GetSize() > kMostRows * kMostPilesInARow) return false;
    if (!IsLength(piles.m_dLength) || !IsLength(piles.m_dDia)) return false;
    if (!IsCount(piles.m_nHyuntaDan) || !std::ranges::all_of(piles.m_dHyuntaDiaMain, IsLength) ||
        !std::ranges::all_of(piles.m_dHyuntaCover, IsLength) ||
        !std::ranges::all_of(piles.m_dHyuntaQtyMain, IsCount)) {
        return false;
    }
    for (long i = 0; i < piles.m_xyArrHyuntaZone.GetSize(); ++i) {
        const CDPoint zone = piles.m_xyArrHyuntaZone.GetAt(i);
        if (!IsCount(zone.x) || !IsSpacing(zone.y)) return false;
    }
    return IsBuildableCage(piles);
}

void Compute(CExPileApp& piles) {
    if (!IsBuildable(piles)) return;
    CBasicConcInfo code(FALSE);
    piles.KeepOrgInfo();
    piles.KeepPile();
    piles.GetXyPlan();
    piles.SetPileArray();
    piles.MakeRebarJewon(TRUE, &code);
}

bool IsBuildable(const CApsApp& slab) {
    const double lengths[] = {
        slab.m_dExtLeft,     slab.m_dExtRight,   slab.m_dDistStt,    slab.m_dDistDowel,
        slab.m_dLenHor1,     slab.m_dLenSlope,   slab.m_dLenHor2,    slab.m_dThick,
        slab.m_dHeightHunch, slab.m_dCoverUpper, slab.m_dCoverLower, slab.m_dCoverSide,
        slab.m_dDiaDowel,    slab.m_dLenDowel,   slab.m_xyDir.x,     slab.m_xyDir.y};
    const double spacings[] = {slab.m_dCTCMain[0], slab.m_dCTCMain[1], slab.m_dCTCSup[0],
                               slab.m_dCTCSup[1],  slab.m_dCTCShear,   slab.m_dCTCDowel};
    if (!std::ranges::all_of(lengths, IsLength) || !std::ranges::all_of(spacings, IsSpacing)) {
        return false;
    }
    const CPlaceRebarByBlock& stirrups = slab.m_placeStirrup;
    if (!IsCount(slab.m_nShearWarp) || !IsCount(stirrups.m_nCountBlock)) return false;
    for (long i = 0; i < stirrups.m_xyArrBlock.GetSize(); ++i) {
        const CDPoint block = stirrups.m_xyArrBlock.GetAt(i);
        if (!IsCount(block.x) || !IsSpacing(block.y)) return false;
    }
    return true;
}

/// The skewed abutment of the example host: its input outline is not archived, so a loaded
/// record is given one before it is scheduled.
void Compute(CApsApp& slab) {
    if (!IsBuildable(slab)) return;
    slab.m_tvArrInput = test::Outline(test::kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    slab.CalAreaConc(FALSE, FALSE);
}

template <class Record>
void LoadStoreAndCopy(std::span<const std::uint8_t> bytes) {
    auto record = std::make_unique<Record>();
    CMemFile source(bytes.data(), bytes.size());
    try {
        CArchive ar(&source, CArchive::load);
        Serialize(*record, ar);
    } catch (const CArchiveException&) {
        return;
    }
    if constexpr (std::is_same_v<Record, CExPileApp> || std::is_same_v<Record, CApsApp>) {
        Compute(*record);
    }

    CMemFile stored;
    CArchive ar(&stored, CArchive::store);
    Serialize(*record, ar);
    ar.Close();
    auto copy = std::make_unique<Record>();
    *copy = *record;
}

}  // namespace
}  // namespace underspan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace underspan::fuzz;
    if (size == 0) return 0;
    ForRecordKind(data[0],
                  [&]<class Record>() { LoadStoreAndCopy<Record>(std::span(data + 1, size - 1)); });
    return 0;
}
