/*
 * Holds the fixed list of products and turns it into captions, names and type indices. Each
 * product has four values per property, one for each movement kind, in the order fixed, along the
 * axis, across it, all directions. TypeNames flattens the names into one list, and TypeName and
 * TypeIndexOf search that list in opposite directions. The order of products and movements
 * therefore determines every index, and a product inserted before others shifts theirs by four.
 */
#include "underspan/bearing_catalogue/catalogue_types.h"

using namespace underspan;

namespace {

using Pictures = PerMovement<std::u8string_view>;

// Both one-direction kinds share a picture here, just as they share a type name.
constexpr Pictures kPotPictures = {
    u8"유니슨포트받침_고정.bmp",
    u8"유니슨포트받침_일방향.bmp",
    u8"유니슨포트받침_일방향.bmp",
    u8"유니슨포트받침_전방향.bmp",
};
// Used by three products: Unison's two grades that have a table, and AASHTO's bearing. A changed
// file name affects them all.
constexpr Pictures kUnisonPictures = {
    u8"유니슨탄성받침_고정.bmp",
    u8"유니슨탄성받침_종방향.bmp",
    u8"유니슨탄성받침_횡방향.bmp",
    u8"유니슨탄성받침_전방향.bmp",
};
// These names have blanks where the other makers' have underscores. They are passed on as they
// stand, so the spelling has to match the files.
constexpr Pictures kMacrodPictures = {
    u8"매크로드 탄성받침 고정.bmp",
    u8"매크로드 탄성받침 교축.bmp",
    u8"매크로드 탄성받침 교축직각.bmp",
    u8"매크로드 탄성받침 전방향.bmp",
};
constexpr Pictures kBuheungPictures = {
    u8"부흥_가황식일체형_탄성받침_고정.bmp",
    u8"부흥_가황식일체형_탄성받침_교축.bmp",
    u8"부흥_가황식일체형_탄성받침_교축직각.bmp",
    u8"부흥_가황식일체형_탄성받침_양방향.bmp",
};
// Here the fixed bearing shares its picture with the one that moves along the axis, and only the
// one across the axis has its own one-direction picture.
constexpr Pictures kErbPictures = {
    u8"대경산업_ERB탄성받침_고정교축.bmp",
    u8"대경산업_ERB탄성받침_고정교축.bmp",
    u8"대경산업_ERB탄성받침_교축직각.bmp",
    u8"대경산업_ERB탄성받침_양방향.bmp",
};
constexpr Pictures kNrbPictures = {
    u8"HS플랜_NRB탄성받침_고정.bmp",
    u8"HS플랜_NRB탄성받침_교축.bmp",
    u8"HS플랜_NRB탄성받침_교축직각.bmp",
    u8"HS플랜_NRB탄성받침_양방향.bmp",
};

// For products with equally many rows in all four kinds. The number has to agree with the table
// that is generated: AashtoTable, for one, appends 8 + 8 + 7 + 7 + 8 + 8 + 8 + 7 = 61 rows. If it
// is too high, ReadShoeJewonData finds too few values and leaves the cells empty; if it is too
// low, the last rows are dropped.
constexpr PerMovement<long> Always(long rows) { return {rows, rows, rows, rows}; }

/// The largest bearing is not offered across the axis or for all directions.
constexpr PerMovement<long> kMacrodRows = {133, 133, 132, 132};

// The names are keys, compared byte for byte: "Mpa" and "MPa", blanks and "²" all count.
constexpr CatalogueType kTypes[] = {
    {.names = {u8"유니슨_고정포트받침", u8"유니슨_일방향가동 포트받침",
               u8"유니슨_일방향가동 포트받침", u8"유니슨_전방향가동 포트받침"},
     .title = u8"유니슨_포트받침",
     .layout = PotLayout,
     .rows = {106, 106, 106, 26},
     .pictures = kPotPictures},
    {.names = {u8"유니슨_사각형 탄성받침_고정(7.14 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축방향(7.14 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축직각방향(7.14 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_전방향(7.14 kgf/cm²)"},
     .title = u8"유니슨_탄성받침(7.14 kgf/cm²)",
     .flag = 1},
    {.names = {u8"유니슨_사각형 탄성받침_고정(9.18 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축방향(9.18 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축직각방향(9.18 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_전방향(9.18 kgf/cm²)"},
     .title = u8"유니슨_탄성받침(9.18 kgf/cm²)",
     .flag = 1,
     .layout = RectangularLayout,
     .rows = Always(104),
     .pictures = kUnisonPictures},
    {.names = {u8"유니슨_사각형 탄성받침_고정(11.73 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축방향(11.73 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_교축직각방향(11.73 kgf/cm²)",
               u8"유니슨_사각형 탄성받침_전방향(11.73 kgf/cm²)"},
     .title = u8"유니슨_탄성받침(11.73 kgf/cm²)",
     .flag = 1,
     .layout = RectangularLayout,
     .rows = Always(104),
     .pictures = kUnisonPictures},
    {.names = {u8"매크로드 일체형 탄성받침 고정(0.9Mpa)",
               u8"매크로드 일체형 탄성받침 교축방향(0.9Mpa)",
               u8"매크로드 일체형 탄성받침 교축직각방향(0.9Mpa)",
               u8"매크로드 일체형 탄성받침 전방향(0.9Mpa)"},
     .title = u8"매크로드 일체형 탄성받침(0.9Mpa)",
     .flag = 1,
     .layout = SoftIntegralLayout,
     .rows = kMacrodRows,
     .pictures = kMacrodPictures},
    {.names = {u8"매크로드 일체형 탄성받침 고정(1.15Mpa)",
               u8"매크로드 일체형 탄성받침 교축방향(1.15Mpa)",
               u8"매크로드 일체형 탄성받침 교축직각방향(1.15Mpa)",
               u8"매크로드 일체형 탄성받침 전방향(1.15Mpa)"},
     .title = u8"매크로드 일체형 탄성받침(1.15Mpa)",
     .flag = 1,
     .layout = StiffIntegralLayout,
     .rows = kMacrodRows,
     .pictures = kMacrodPictures},
    {.names = {u8"케이알_탄성받침_고정", u8"케이알_탄성받침_교축", u8"케이알_탄성받침_교축직각",
               u8"케이알_탄성받침_양방향"},
     .title = u8"케이알_탄성받침",
     .flag = 1},
    {.names = {u8"케이알_포트받침_고정", u8"케이알_포트받침_교축", u8"케이알_포트받침_교축직각",
               u8"케이알_포트받침_양방향"},
     .title = u8"케이알_포트받침"},
    {.names = {u8"RTS_DISKTRON_고정(FD)", u8"RTS_DISKTRON_일방향(UD)", u8"RTS_DISKTRON_일방향(UD)",
               u8"RTS_DISKTRON_양방향(MD)"},
     .title = u8"RTS_DISKTRON"},
    {.names = {u8"ESCO_포트베어링_고정", u8"ESCO_포트베어링_일방향", u8"ESCO_포트베어링_일방향",
               u8"ESCO_포트베어링_양방향"},
     .title = u8"ESCO_포트베어링"},
    {.names = {u8"KS_탄성받침_고정(9.18 kgf/cm²)", u8"KS_탄성받침_교축(9.18 kgf/cm²)",
               u8"KS_탄성받침_교축직각(9.18 kgf/cm²)", u8"KS_탄성받침_양방향(9.18 kgf/cm²)"},
     .title = u8"KS_탄성받침(9.18 kgf/cm²)"},
    {.names = {u8"KS_탄성받침_고정(11.73 kgf/cm²)", u8"KS_탄성받침_교축(11.73 kgf/cm²)",
               u8"KS_탄성받침_교축직각(11.73 kgf/cm²)", u8"KS_탄성받침_양방향(11.73 kgf/cm²)"},
     .title = u8"KS_탄성받침(11.73 kgf/cm²)"},
    {.names = {u8"AASHTO_탄성받침_고정", u8"AASHTO_탄성받침_교축", u8"AASHTO_탄성받침_교축직각",
               u8"AASHTO_탄성받침_양방향"},
     .title = u8"AASHTO_탄성받침",
     .layout = RectangularLayout,
     .rows = Always(61),
     .pictures = kUnisonPictures,
     .markedAsMissing = {false, true, true, false}},
    {.names = {u8"부흥_가황식일체형_탄성받침_고정(0.9Mpa)",
               u8"부흥_가황식일체형_탄성받침_교축(0.9Mpa)",
               u8"부흥_가황식일체형_탄성받침_교축직각(0.9Mpa)",
               u8"부흥_가황식일체형_탄성받침_양방향(0.9Mpa)"},
     .title = u8"부흥_가황식일체형_탄성받침(0.9Mpa)",
     .layout = VulcanisedLayout,
     .rows = Always(112),
     .pictures = kBuheungPictures},
    {.names = {u8"부흥_가황식일체형_탄성받침_고정(1.15Mpa)",
               u8"부흥_가황식일체형_탄성받침_교축(1.15Mpa)",
               u8"부흥_가황식일체형_탄성받침_교축직각(1.15Mpa)",
               u8"부흥_가황식일체형_탄성받침_양방향(1.15Mpa)"},
     .title = u8"부흥_가황식일체형_탄성받침(1.15Mpa)",
     .layout = VulcanisedLayout,
     .rows = Always(112),
     .pictures = kBuheungPictures},
    {.names = {u8"대경산업-ERB_고정(0.9MPa)", u8"대경산업-ERB_교축(0.9MPa)",
               u8"대경산업-ERB_교축직각(0.9MPa)", u8"대경산업-ERB_양방향(0.9MPa)"},
     .title = u8"대경산업-ERB(0.9MPa)",
     .layout = SoftErbLayout,
     .rows = Always(132),
     .pictures = kErbPictures},
    {.names = {u8"대경산업-ERB_고정(1.15MPa)", u8"대경산업-ERB_교축(1.15MPa)",
               u8"대경산업-ERB_교축직각(1.15MPa)", u8"대경산업-ERB_양방향(1.15MPa)"},
     .title = u8"대경산업-ERB(1.15MPa)",
     .layout = StiffErbLayout,
     .rows = Always(132),
     .pictures = kErbPictures},
    {.names = {u8"에이치에스플랜-NRB_고정(0.9MPa)", u8"에이치에스플랜-NRB_교축(0.9MPa)",
               u8"에이치에스플랜-NRB_교축직각(0.9MPa)", u8"에이치에스플랜-NRB_양방향(0.9MPa)"},
     .title = u8"에이치에스플랜-NRB(0.9MPa)",
     .layout = NrbLayout,
     .rows = Always(132),
     .pictures = kNrbPictures},
    {.names = {u8"에이치에스플랜-NRB_고정(1.15MPa)", u8"에이치에스플랜-NRB_교축(1.15MPa)",
               u8"에이치에스플랜-NRB_교축직각(1.15MPa)", u8"에이치에스플랜-NRB_양방향(1.15MPa)"},
     .title = u8"에이치에스플랜-NRB(1.15MPa)",
     .layout = NrbLayout,
     .rows = Always(132),
     .pictures = kNrbPictures},
};

// Converted once, on the first call, and kept until the program ends. Callers get a reference to
// the same vector each time, which TypeIndexOf needs because it compares and subtracts iterators
// from separate calls.
const std::vector<CString>& TypeNames() {
    static const std::vector<CString> names = [] {
        std::vector<CString> converted;
        for (const CatalogueType& type : kTypes) {
            // Repeated names are added again, not skipped, so that each product takes up exactly
            // four places. AASHTO's bearing is product 12, counted from 0, so its name across the
            // axis has index 4 × 12 + 2 = 50.
            for (const std::u8string_view name : type.names) converted.push_back(FromUtf8(name));
        }
        return converted;
    }();
    return names;
}

}  // namespace

CString CatalogueType::Caption(Movement movement) const {
    // The parentheses matter: + binds more tightly than ?:, so without them the title would follow
    // only the "▷". The mark affects nothing but this text; whether an entry has a table is
    // decided by `layout` alone.
    return (layout && !markedAsMissing[movement] ? "▶"_kr : "▷"_kr) + FromUtf8(title);
}

// The span refers to a constant array and stays valid for the whole run. FillEntries walks it in
// order, so when it starts at slot 0 a product has the same position in every movement kind.
std::span<const CatalogueType> underspan::CatalogueTypes() { return kTypes; }

CString underspan::TypeName(long index) {
    // The lower bound is tested first, so a negative index such as -1 for an unknown type never
    // reaches the vector. Index 75 is the last that gives a name.
    return index >= 0 && index < std::ssize(TypeNames()) ? TypeNames()[index] : CString();
}

long underspan::TypeIndexOf(const CString& name) {
    // The search stops at the first match. Three products use one name for both one-direction
    // kinds, at 1 and 2, 33 and 34, and 37 and 38, so 2, 34 and 38 are never returned. An index
    // stored in a bearing therefore doesn't tell these two directions apart.
    const auto found = std::ranges::find(TypeNames(), name);
    return found == TypeNames().end() ? -1 : static_cast<long>(found - TypeNames().begin());
}
