/*
 * Finds a bearing type's size table by its name. Buheung, ERB and NRB types are recognised by
 * fragments of the name. Any other name is looked up with TypeIndexOf, whose index gives both the
 * product and the movement.
 */
#include "underspan/bearing_catalogue/size_tables.h"

#include "underspan/bearing_catalogue/catalogue_types.h"
#include "underspan/bearing_catalogue/elastomeric_tables.h"
#include "underspan/bearing_catalogue/pot_tables.h"

using namespace underspan;

namespace {

/// Positions in `CatalogueTypes`.
enum Product {
    kUnisonPot = 0,
    kUnisonSoft = 2,
    kUnisonStiff = 3,
    kMacrodSoft = 4,
    kMacrodStiff = 5,
    kAashto = 12,
};

/// The products that are known by their whole name only.
SizeTable TableOfListedType(long typeIndex) {
    // Each product takes four consecutive indices, in the order of Movement: index 3 is product 0
    // with kAllDirections, and index 9 is product 2 with kAlongAxis.
    const long movement = typeIndex % kMovementCount;
    switch (typeIndex / kMovementCount) {
        case kUnisonPot:
            if (movement == kFixedBearing) return FixedPotTable();
            return movement == kAllDirections ? AllDirectionPotTable() : OneDirectionPotTable();
        case kUnisonSoft: return UnisonTable(Rubber::kSoft);
        case kUnisonStiff: return UnisonTable(Rubber::kStiff);
        case kMacrodSoft: return MacrodTable(Rubber::kSoft);
        case kMacrodStiff: return MacrodTable(Rubber::kStiff);
        case kAashto: return AashtoTable();
        default: return {};
    }
}

}  // namespace

SizeTable underspan::SizeTableFor(const CString& typeName) {
    const auto contains = [&](std::string_view text) { return typeName.Find(text) >= 0; };
    // A name without 0.9 counts as stiff, so the ERB and NRB tables need no 1.15 in it.
    const Rubber rubber = contains("0.9") ? Rubber::kSoft : Rubber::kStiff;
    if (contains("부흥_가황식일체형"_kr) && (contains("0.9") || contains("1.15"))) {
        return BuheungTable(rubber);
    }
    if (contains("대경산업-ERB"_kr)) return ErbTable(rubber);
    if (contains("에이치에스플랜-NRB"_kr)) return NrbTable(rubber);

    const long typeIndex = TypeIndexOf(typeName);
    return typeIndex < 0 ? SizeTable() : TableOfListedType(typeIndex);
}
