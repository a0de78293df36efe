/*
 * Answers small design look-ups from constant lists: deck element names by index and back, a
 * coefficient by whole number, and a value by road standard. Positions in the lists are the
 * indices callers see, so reordering or inserting entries changes their meaning.
 */
#include "underspan/base_extras/design/lookups.h"

#include <span>

#include "underspan/geometry/rounding.h"
#include "underspan/platform/numeric.h"

namespace {

constexpr std::u8string_view kRoadElements[] = {
    u8"차도",          u8"방호벽",      u8"중분대",   u8"중분대1/2", u8"보도",
    u8"보차도 경계석", u8"방음벽 기초", u8"흙막이벽", u8"난간기초",  u8"다이크",
};

constexpr std::u8string_view kRailwayElements[] = {
    u8"없음",     u8"연석",        u8"자갈막이(철근)", u8"자갈막이(무근)",
    u8"교측보도", u8"직결식도상",  u8"자갈도상",       u8"연석+보도",
    u8"통신구",   u8"통신구+보도", u8"다이크",
};

// The two arrays differ in length and so in type, hence two returns instead of one conditional
// expression.
std::span<const std::u8string_view> DeckElements(bool railway) {
    if (railway) return kRailwayElements;
    return kRoadElements;
}

// clang-format off
/// Linear along each row. The sum differs from 19.88 in its last bit.
constexpr double kCoefficients[] = {
     10.8,  11.08,        11.36,  11.64,  11.92,
     12.2,  12.7,         13.2,   13.7,   14.2,
     14.7,  15.48,        16.26,  17.04,  17.82,
     18.6,  18.6 + 1.28,  21.16,  22.44,  23.72,
     25,    27,           29,     31,     33,
     35,    38.4,         41.8,   45.2,   48.6,
     52,    58,           64,     70,     76,
     82,    93.8,        105.6,  117.4,  129.2,
    141,   172.4,        203.8,  235.2,  266.6,
    298,   398.4,        498.8,  599.2,  699.6,
    800,
};
// clang-format on

}  // namespace

CString GetStringDeckElement(long index, BOOL railway) {
    const auto names = DeckElements(railway);
    return index >= 0 && index < std::ssize(names) ? FromUtf8(names[index]) : CString();
}

// The index depends on the list: "다이크" is 9 for roads but 10 for railways. An empty name gives -1,
// since no entry is empty.
long GetIdxByDeckElement(const CString& name, BOOL railway) {
    for (long i = 0; i < std::ssize(DeckElements(railway)); ++i) {
        if (GetStringDeckElement(i, railway) == name) return i;
    }
    return -1;
}

double GetValueByIndexTable(double index) {
    const double whole = Round(index, 0);
    // Tested after rounding and before the array is read: 15.4 becomes 15 and gives 18.6, and 50.4
    // still gives 800. NaN fails both comparisons and gives 0.
    const bool listed = whole >= 0 && whole < std::size(kCoefficients);
    return listed ? kCoefficients[underspan::TruncateToCount(whole)] : 0;
}

double GetValueByRoadStd(double first, double second, const CString& standard) {
    const double larger = std::max(first, second);
    if (standard == "도로설계기준2010"_kr) return larger > 20 ? 8 : 6;
    // For 18 and 10 the root of 36 gives 6, while a larger value of 20 gives 6.32, rounded up to
    // 7. Clamping at 0 keeps a negative number out of the root.
    return RoundUp(std::sqrt(std::max(2 * larger, 0.0)), 0);
}
