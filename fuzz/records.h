/// The stored record classes, numbered, for the record fuzzer and its seeds.
#pragma once

#include <cstdint>
#include <tuple>

#include "underspan/underspan.h"

namespace underspan::fuzz {

/// An outline stored with its IDs and texts.
struct FullOutline {
    CTwinVectorArray outline;
    void Serialize(CArchive& ar) { outline.Serialize(ar, TRUE); }
};

/// An outline stored in the light form.
struct LightOutline {
    CTwinVectorArray outline;
    void Serialize(CArchive& ar) { outline.Serialize(ar, FALSE); }
};

using RecordKinds =
    std::tuple<CRebar, CRebarDim, CBasicConcInfo, CRebarShearDetail, CRebarInfoCycle,
               CPlaceRebarByBlock, CGirderSectionRebar, CRebarJoint, CSetRebarDan, CSetRebarJoint,
               CApsApp, CApproachSlab, CTwinVectorAreaShape, CExPileApp, CExPileDataRebar, COrgInfo,
               CPileAttr, CPileData, CPileArrange, CBoringData, CBoringDataEx, CShoeBox, CMatrixStr,
               CDDWordArray, CSlop, CVEarthLine, CTwinVector, FullOutline, LightOutline>;

inline constexpr std::size_t kRecordKinds = std::tuple_size_v<RecordKinds>;

inline void Serialize(auto& record, CArchive& ar) { record.Serialize(ar); }

/// Calls `visit.template operator()<Record>()` for the record kind numbered `kind`, modulo the
/// number of kinds.
template <class Visit, std::size_t... Kinds>
void ForRecordKind(std::size_t kind, Visit&& visit, std::index_sequence<Kinds...>) {
    ((kind == Kinds ? visit.template operator()<std::tuple_element_t<Kinds, RecordKinds>>()
                    : void()),
     ...);
}

template <class Visit>
void ForRecordKind(std::size_t kind, Visit&& visit) {
    ForRecordKind(kind % kRecordKinds, visit, std::make_index_sequence<kRecordKinds>());
}

}  // namespace underspan::fuzz
