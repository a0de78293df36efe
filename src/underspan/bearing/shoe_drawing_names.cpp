// The makers' conventions for naming their detail drawings.
#include <set>

#include "underspan/bearing/shoe_box.h"
#include "underspan/bearing/shoe_jewon.h"
#include "underspan/bearing_catalogue/plan_sizes.h"
#include "underspan/bearing_catalogue/pot_tables.h"
#include "underspan/geometry/compare.h"

using namespace underspan;

namespace {

using Text = std::u8string_view;
using FileNames = std::vector<CString>;

// One bearing as the rules see it. The load is held in both units, 300 tonf as 3000 kN, because
// the rules differ in which they compare and print. The type name is a reference, so a request
// must not outlive its bearing.
struct Request {
    const CString& type;
    double tonf;
    double kilonewtons;

    bool Is(Text name) const { return type == FromUtf8(name); }
    bool Has(Text part) const { return type.Find(FromUtf8(part)) >= 0; }

    /// The word of the first pair whose part the type name has.
    CString Word(std::initializer_list<std::pair<Text, Text>> choices, Text otherwise = {}) const {
        for (const auto& [part, word] : choices) {
            if (Has(part)) return FromUtf8(word);
        }
        // A caller that gives no fallback gets an empty word, and the file name then lacks it.
        return FromUtf8(otherwise);
    }

    bool IsRatedKn(double capacity) const { return AlmostEqual(kilonewtons, capacity); }
    bool IsRatedKn(std::span<const PlanSize> sizes) const {
        return std::ranges::any_of(sizes, [&](auto size) { return IsRatedKn(size.capacity); });
    }

    bool IsRatedTonf(double capacity) const { return AlmostEqual(tonf, capacity); }
    /// The standard size with this load in tonf, or NULL.
    const PlanSize* StandardSize() const {
        for (const PlanSize& size : kStandardSizes) {
            // Capacities are in kN: one of 3000 stands for a request of 300 tonf.
            if (IsRatedTonf(size.capacity / kKilonewtonsPerTonf)) return &size;
        }
        return nullptr;
    }
};

// The capacity must be one that the pot tables list. If 3000 is, a type with 유니슨, 포트받침 and 고정 at
// 300 tonf gives 유니슨_포트받침_고정단_3000kN.dxf.
FileNames UnisonPot(const Request& request) {
    const auto fits = [&](double capacity) { return request.IsRatedKn(capacity); };
    if (!request.Has(u8"유니슨") || !request.Has(u8"포트받침")) return {};
    if (std::ranges::none_of(PotCapacities(), fits)) return {};
    const CString movement =
        request.Word({{u8"고정", u8"고정단"}, {u8"일방향", u8"일방향"}, {u8"전방향", u8"양방향"}});
    return {Formatted("유니슨_포트받침_%s_%.0fkN.dxf"_kr, movement, request.kilonewtons)};
}

// Shared by UnisonPad and AashtoPad, which check the load first and choose the grade.
FileNames UnisonPadFile(const Request& request, const CString& grade) {
    return {Formatted("유니슨_탄성받침_%.0fkN_%s.dxf"_kr, request.kilonewtons, grade)};
}

FileNames UnisonPad(const Request& request) {
    if (!request.Has(u8"유니슨_사각형 탄성받침")) return {};
    if (!request.IsRatedKn(kLargerStandardSizes)) return {};
    return UnisonPadFile(request, request.Word({{u8"9.18", u8"918"}, {u8"11.73", u8"1173"}}));
}

/// The one maker with a name for every load.
FileNames Macrod(const Request& request) {
    constexpr Text kLengthwise = u8"고정단_교축방향";
    constexpr Text kCrosswise = u8"교직방향_양방향";
    if (!request.Has(u8"매크로드 일체형 탄성받침")) return {};
    // 교축방향 is not a part of 교축직각방향, so these pairs may stand in any order. Fixed and lengthwise
    // share a drawing, as do across-axis and all-direction.
    const CString movement = request.Word({{u8"고정", kLengthwise},
                                           {u8"교축방향", kLengthwise},
                                           {u8"교축직각방향", kCrosswise},
                                           {u8"전방향", kCrosswise}});
    // A type without 1.15 in its name counts as 0.9.
    const char* grade = request.Has(u8"1.15") ? "G=1.15Mpa" : "G=0.9Mpa";
    return {Formatted("매크로드_ARB_%s_%.0fkN_%s.dxf"_kr, movement, request.kilonewtons, grade)};
}

/// The types whose first drawings serve every load.
FileNames CommonSheets(const Request& request) {
    // Shorter rows are filled up with empty texts, to three types and four files, and both uses
    // below skip them.
    static constexpr struct {
        std::array<Text, 3> types;
        std::array<Text, 4> files;
    } kSheets[] = {
        {{u8"케이알_포트받침_고정"},
         {u8"케이알포트받침상세도_고정단1.dxf", u8"케이알포트받침상세도_고정단2.dxf",
          u8"케이알포트받침상세도_고정단3.dxf", u8"케이알포트받침상세도_고정단4.dxf"}},
        {{u8"케이알_포트받침_교축", u8"케이알_포트받침_교축직각"},
         {u8"케이알포트받침상세도_일방향1.dxf", u8"케이알포트받침상세도_일방향2.dxf",
          u8"케이알포트받침상세도_일방향3.dxf", u8"케이알포트받침상세도_일방향4.dxf"}},
        {{u8"케이알_포트받침_양방향"}, {u8"케이알포트받침상세도_양방향.dxf"}},
        {{u8"RTS_DISKTRON_고정(FD)"},
         {u8"RTS_DISKTRON_고정단도면.dxf", u8"RTS_DISKTRON_고정단제원1.dxf",
          u8"RTS_DISKTRON_고정단제원2.dxf"}},
        {{u8"RTS_DISKTRON_교축(UD)", u8"RTS_DISKTRON_교축직각(UD)", u8"RTS_DISKTRON_일방향(UD)"},
         {u8"RTS_DISKTRON_일방향도면1.dxf", u8"RTS_DISKTRON_일방향도면2.dxf",
          u8"RTS_DISKTRON_일방향제원1.dxf", u8"RTS_DISKTRON_일방향제원2.dxf"}},
        {{u8"RTS_DISKTRON_양방향(MD)"},
         {u8"RTS_DISKTRON_양방향도면.dxf", u8"RTS_DISKTRON_양방향제원.dxf"}},
        {{u8"ESCO_포트베어링_고정"}, {u8"ESCO_고정단_상세도.dxf"}},
        {{u8"ESCO_포트베어링_일방향"}, {u8"ESCO_일방향_상세도.dxf"}},
        {{u8"ESCO_포트베어링_양방향"}, {u8"ESCO_양방향_상세도.dxf", u8"ESCO_양방향_제원표.dxf"}},
    };
    // Without the first test, an empty type name would match the filling and collect the drawings
    // of unrelated types.
    const auto isRequested = [&](Text type) { return !type.empty() && request.Is(type); };
    FileNames names;
    for (const auto& [types, files] : kSheets) {
        if (std::ranges::none_of(types, isRequested)) continue;
        for (const Text file : files) {
            if (!file.empty()) names.push_back(FromUtf8(file));
        }
    }
    return names;
}

// Adds the size table to the detail sheet that CommonSheets has already named for these two types.
// At 500 tonf the fixed one gets 제원표(400_850); a load between the ranges, such as 375, gets none.
// The all-direction type has its table in CommonSheets.
FileNames EscoSizeSheet(const Request& request) {
    constexpr std::pair<int, int> kTonfRanges[] = {{50, 350}, {400, 850}, {900, 4500}};
    const bool fixed = request.Is(u8"ESCO_포트베어링_고정");
    if (!fixed && !request.Is(u8"ESCO_포트베어링_일방향")) return {};
    for (const auto& [least, most] : kTonfRanges) {
        if (!AtLeast(request.tonf, least) || !AtMost(request.tonf, most)) continue;
        const CString& movement = fixed ? "고정단"_kr : "일방향"_kr;
        return {Formatted("ESCO_%s_제원표(%d_%d).dxf"_kr, movement, least, most)};
    }
    return {};
}

FileNames KrPad(const Request& request) {
    const bool lengthwise =
        request.Is(u8"케이알_탄성받침_고정") || request.Is(u8"케이알_탄성받침_교축");
    const bool crosswise =
        request.Is(u8"케이알_탄성받침_교축직각") || request.Is(u8"케이알_탄성받침_양방향");
    // The plan size is part of the file name, so a load without a standard size gives no drawing.
    const PlanSize* size = request.StandardSize();
    if (!size || !(lengthwise || crosswise)) return {};
    const CString& movement = lengthwise ? "고정단_교축방향"_kr : "교축직각_양방향"_kr;
    return {Formatted("케이알탄성받침상세도_%s_%.0fTON(%dx%d).dxf"_kr, movement, request.tonf,
                      size->width, size->length)};
}

FileNames KsPad(const Request& request) {
    // Three more loads are accepted beside the standard sizes. This file name holds no dimensions,
    // so they need no size entry, unlike in KrPad.
    const bool listed = request.StandardSize() || request.IsRatedTonf(1200) ||
                        request.IsRatedTonf(1300) || request.IsRatedTonf(1500);
    if (!listed || !request.Has(u8"KS_탄성받침")) return {};
    // 교축직각 must stand before 교축, which is a part of it: otherwise an across-axis type would get
    // the lengthwise drawing.
    const CString movement = request.Word({{u8"고정", u8"고정"},
                                           {u8"교축직각", u8"교축직각"},
                                           {u8"교축", u8"교축"},
                                           {u8"양방향", u8"양방향"}});
    // A type with neither grade adds nothing: 300Ton.dxf instead of 300Ton(918).dxf.
    const CString grade = request.Word({{u8"9.18", u8"(918)"}, {u8"11.73", u8"(1173)"}});
    return {Formatted("KS_탄성받침_%s_%.0fTon%s.dxf"_kr, movement, request.tonf, grade)};
}

/// Drawn by Unison, as its grade of 11 kgf/cm².
FileNames AashtoPad(const Request& request) {
    if (!request.Has(u8"AASHTO_탄성받침") || !request.IsRatedKn(kAashtoSizes)) return {};
    return UnisonPadFile(request, "11");
}

/// Alone among the makers, Buheung draws the fixed bearing with the across-axis one.
FileNames Buheung(const Request& request) {
    if (!request.Has(u8"부흥_가황식일체형") || !request.IsRatedKn(kLargerStandardSizes)) return {};
    // The test is for 직각, since 교축 is also a part of 교축직각. Types that name neither fixed nor
    // across-axis fall to the second drawing.
    const CString& movement = request.Has(u8"고정") || request.Has(u8"직각")
                                  ? "고정단,교축직각방향"_kr
                                  : "교축,양방향"_kr;
    const char* grade = request.Has(u8"0.9") ? "G=0.9Mpa" : "G=1.15Mpa";
    return {Formatted("부흥시스템_가황식일체형_%s_%.0fkN_%s.dxf"_kr, movement, request.kilonewtons,
                      grade)};
}

// Both families share their loads, the standard sizes and 11000 kN, and their words. A format must
// take grade, movement and load in this order: 0.9Mpa, 고정교축 and 3000 give
// 대경산업_ERB탄성받침(0.9Mpa)고정교축_3000kN.dxf.
FileNames ErbOrNrb(const Request& request, Text family, const CString& format) {
    if (!request.Has(family)) return {};
    if (!request.IsRatedKn(kStandardSizes) && !request.IsRatedKn(11000)) return {};
    const CString& movement =
        request.Has(u8"직각") || request.Has(u8"양방향") ? "교축직각양"_kr : "고정교축"_kr;
    const char* grade = request.Has(u8"0.9") ? "0.9Mpa" : "1.15Mpa";
    return {Formatted(format, grade, movement, request.kilonewtons)};
}

FileNames Erb(const Request& request) {
    return ErbOrNrb(request, u8"대경산업-ERB", "대경산업_ERB탄성받침(%s)%s_%.0fkN.dxf"_kr);
}

FileNames Nrb(const Request& request) {
    return ErbOrNrb(request, u8"에이치에스플랜-NRB", "HS플랜_NRB탄성받침(%s)%s_%.0fkN.dxf"_kr);
}

/// A request gets the names of every rule that it meets, in this order.
constexpr FileNames (*kRules[])(const Request&) = {
    UnisonPot, UnisonPad, Macrod,  CommonSheets, EscoSizeSheet, KrPad,
    KsPad,     AashtoPad, Buheung, Erb,          Nrb,
};

struct Drawing {
    CString fileName;
    /// Its place among the drawings of its request.
    int sheet = 0;
};

/// This exchange sort is not stable, and hosts get its order among equal sheets: keep it.
void SortBySheet(std::vector<Drawing>& drawings) {
    // With A and B on sheet 1 and C on sheet 0, in this order, A changes places with C and the
    // result is C, B, A; a stable sort would give C, A, B.
    for (auto first = drawings.begin(); first != drawings.end(); ++first) {
        for (auto later = first + 1; later != drawings.end(); ++later) {
            if (later->sheet < first->sheet) std::iter_swap(first, later);
        }
    }
}

// Collects the names for all bearings, without repeats, and puts first drawings before second
// ones. A name asked for twice keeps the place that its first request gave it.
std::vector<Drawing> DrawingsFor(const CTypedPtrArray<CObArray, CShoeDetailInfo*>& requests) {
    std::vector<Drawing> drawings;
    std::set<CString> seen;
    for (const CShoeDetailInfo* bearing : requests) {
        if (!bearing) continue;
        const Request request = {bearing->m_sName, bearing->m_dVerLoad,
                                 bearing->m_dVerLoad * kKilonewtonsPerTonf};
        // Counts across all rules of one bearing and starts again at the next.
        int sheet = 0;
        for (const auto rule : kRules) {
            for (const CString& fileName : rule(request)) {
                if (seen.insert(fileName).second) drawings.push_back({fileName, sheet});
                // Also counts a name already seen, so that a drawing's place does not depend on
                // the other bearings: if the first name is a repeat, the second still gets sheet
                // 1.
                ++sheet;
            }
        }
    }
    SortBySheet(drawings);
    return drawings;
}

}  // namespace

long CShoeJewon::SettingShoeJewonDessel(const CTypedPtrArray<CObArray, CShoeDetailInfo*>* requests,
                                        CStringArray& fileNames) const {
    // Cleared before the NULL check, so that a call without requests leaves no names from an
    // earlier one.
    fileNames.RemoveAll();
    if (!requests) return 0;
    for (const Drawing& drawing : DrawingsFor(*requests)) fileNames.Add(drawing.fileName);
    return fileNames.GetSize();
}
