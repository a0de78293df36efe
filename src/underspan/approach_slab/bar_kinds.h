/// The twenty bar kinds of the approach slab, one table read by the record's queries.
#pragma once

#include <array>
#include <optional>

#include "underspan/approach_slab/aps_data.h"

namespace underspan {

/// One bar kind: its name (also the schedule's description for kinds 0 to 16), its default
/// mark, whether it is a main bar, and the field that gives its diameter.
struct ApsBarKindInfo {
    const char8_t* name;
    const char* mark;
    bool isMain;
    double (*diameter)(const ApsDataFields& slab);
};

inline constexpr std::array<ApsBarKindInfo, kApsBarKinds> kApsBarKindTable{{
    {u8"상면주철근1", "MRU", true, [](const ApsDataFields& s) { return s.m_dDiaMain1[0]; }},
    {u8"상면주철근2", "MRU", true, [](const ApsDataFields& s) { return s.m_dDiaMain2[0]; }},
    {u8"상면주철근3", "MRU", true, [](const ApsDataFields& s) { return s.m_dDiaMain3[0]; }},
    {u8"상면배력근1", "SRU", false, [](const ApsDataFields& s) { return s.m_dDiaSup1[0]; }},
    {u8"상면배력근2", "SRU", false, [](const ApsDataFields& s) { return s.m_dDiaSup2[0]; }},
    {u8"하면주철근1", "MRL", true, [](const ApsDataFields& s) { return s.m_dDiaMain1[1]; }},
    {u8"하면주철근2", "MRL", true, [](const ApsDataFields& s) { return s.m_dDiaMain2[1]; }},
    {u8"하면주철근3", "MRL", true, [](const ApsDataFields& s) { return s.m_dDiaMain3[1]; }},
    {u8"하면배력근1", "SRL", false, [](const ApsDataFields& s) { return s.m_dDiaSup1[1]; }},
    {u8"하면배력근2", "SRL", false, [](const ApsDataFields& s) { return s.m_dDiaSup2[1]; }},
    {u8"폐합스터럽", "TR", false, [](const ApsDataFields& s) { return s.m_placeStirrup.m_dDia; }},
    {u8"헌치주철근", "HR", false, [](const ApsDataFields& s) { return s.m_dDiaHunchMain; }},
    {u8"헌치배력근", "HSR", false, [](const ApsDataFields& s) { return s.m_dDiaHunchSup; }},
    {u8"외곽철근1", "MRU", false, [](const ApsDataFields& s) { return s.m_dDiaSup1[0]; }},
    {u8"외곽철근2", "MRU", false, [](const ApsDataFields& s) { return s.m_dDiaMain1[0]; }},
    {u8"외곽철근3", "MRU", false, [](const ApsDataFields& s) { return s.m_dDiaMain3[0]; }},
    {u8"전단철근", "VR", false, [](const ApsDataFields& s) { return s.m_shearDetail.m_dDiaShear; }},
    {u8"DOWEL BAR1", "D1", false, [](const ApsDataFields&) { return 16.0; }},
    {u8"DOWEL BAR2", "D2", false, [](const ApsDataFields&) { return 16.0; }},
    {u8"DOWEL BAR3", "D3", false, [](const ApsDataFields& s) { return s.m_dDiaDowel; }},
}};

/// The kind's entry, or nothing outside 0 to 19.
constexpr const ApsBarKindInfo* FindApsBarKind(long kind) {
    return kind >= 0 && kind < kApsBarKinds ? &kApsBarKindTable[kind] : nullptr;
}

}  // namespace underspan
