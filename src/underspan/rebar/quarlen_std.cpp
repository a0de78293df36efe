/*
 * Converts spacing indices and mark numbers to values and text, reorders or prunes lists of
 * schedule rows, and picks out the points that a bar covers. Nothing is shared between calls
 * except the constant tables. Clearing deletes the row objects it drops, moving a row replaces its
 * object by a copy, and sorting only assigns contents between objects that stay put. Both point
 * queries go through `PointsCoveredBy`, which takes its stretch from `DrawnCornersOf`, and they
 * write to the caller's array only once the result is complete.
 */
#include "underspan/rebar/quarlen_std.h"

#include <algorithm>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"

using namespace underspan;

namespace {

// The place in this series is the index that `GetValueRebarCTC` and `GetIdxByRebarCTC` exchange,
// 200 being index 3. Inserting or reordering a value changes what later indices mean.
constexpr double kStandardSpacings[] = {100, 125, 150, 200, 250, 300, 400,
                                        450, 500, 600, 800, 900, 1200};
constexpr long kStandardSpacingCount = std::size(kStandardSpacings);

constexpr long kOfferedSpacings[] = {100, 110, 120,  125,  150,  200,  220,  240,
                                     250, 300, 400,  440,  450,  480,  500,  600,
                                     800, 900, 1000, 1200, 1600, 1800, 2000, 2400};
// This list only filters `kOfferedSpacings`, so an entry has an effect only if it stands there
// too: 24 less these 6 leaves the usual 18.
constexpr long kRareSpacings[] = {440, 480, 1600, 1800, 2000, 2400};

/// Whether `point` lies between the two ends in x, or in y.
bool IsAbreast(CDPoint point, CDPoint from, CDPoint to, bool byX) {
    const auto axis = byX ? &CDPoint::x : &CDPoint::y;
    const auto [low, high] = std::minmax(from.*axis, to.*axis);
    return low <= point.*axis && point.*axis <= high;
}

CDPointArray PointsCoveredBy(const CRebarInfoCycle& bar, const CDPointArray& points, bool byX,
                             const CDPointArray& directions) {
    // With equal position codes only the start leg counts, which ends at the first set bend point.
    const std::vector<CDPoint> corners = DrawnCornersOf(bar, false);
    const CDPoint from = corners.front();
    // `corners[1]` exists for any bar, since the start and the end are both put in. Otherwise the
    // stretch is the straight chord from start to end, whatever the bends between them.
    const CDPoint to = bar.m_nPosStt == bar.m_nPosEnd ? corners[1] : corners.back();
    const bool asLines = directions.GetSize() == points.GetSize();

    CDPointArray covered;
    for (int i = 0; i < points.GetSize(); ++i) {
        CDPoint hit;
        const bool isCovered = asLines
                                   ? GetXyMatchSegAndLine(from, to, points[i], directions[i], hit)
                                   : IsAbreast(points[i], from, to, byX);
        if (isCovered) covered.Add(points[i]);
    }
    return covered;
}

}  // namespace

double CQuarlenStd::GetValueRebarCTC(long index) {
    // Has to come before the range test, which would send -1 to the first spacing.
    if (index == -1) return kStandardSpacings[kStandardSpacingCount - 1];
    return kStandardSpacings[index >= 0 && index < kStandardSpacingCount ? index : 0];
}

long CQuarlenStd::GetIdxByRebarCTC(double ctc) const {
    for (long index = 0; index < kStandardSpacingCount; ++index) {
        if (AlmostEqual(ctc, kStandardSpacings[index])) return index;
    }
    return -1;
}

void CQuarlenStd::MakeStringArrayCTC(CStringArray& list, BOOL all) const {
    list.RemoveAll();
    for (const long spacing : kOfferedSpacings) {
        if (all || std::ranges::count(kRareSpacings, spacing) == 0) {
            list.Add(Formatted("%d", spacing));
        }
    }
}

CString CQuarlenStd::GetNumbering(BOOL circledNumber, long number) {
    if (number < 1) return {};
    constexpr int kSymbolBytes = 2;
    const CString& symbols =
        circledNumber ? "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮"_kr : "ⓐⓑⓒⓓⓔⓕⓖⓗⓘⓙⓚⓛⓜⓝⓞ㉠㉡㉢㉣㉤㉥"_kr;
    // The text is measured and cut in bytes, two for each symbol. The circled digits take 30
    // bytes, so 15 is the last with a symbol and 16 comes out in digits; number 3 is cut from byte
    // 4.
    if (number > symbols.GetLength() / kSymbolBytes) return Formatted("%d", number);
    return symbols.Mid((number - 1) * kSymbolBytes, kSymbolBytes);
}

// Hosts see the order in which equal rows come out, so the gaps 1, 4, 13, ... must stay.
void CQuarlenStd::ShellSortRebarList(CTypedPtrArray<CObArray, CRebar*>* list,
                                     RowOrder compare) const {
    // The whole list is searched for NULL first because the loops below dereference rows
    // unchecked, and stopping halfway would leave it partly sorted.
    if (!list || !compare || std::count(list->begin(), list->end(), nullptr) > 0) return;
    const auto& rows = *list;
    // Grows to the first gap not below the row count, and the loop divides before its first pass.
    // Ten rows give 1, 4, 13, then passes with gaps 4 and 1. With one row or none, 1 / 3 is 0 and
    // no pass runs.
    int gap = 1;
    while (gap < rows.GetSize()) gap = 3 * gap + 1;

    CRebar inserted;
    while ((gap /= 3) >= 1) {
        for (int next = gap; next < rows.GetSize(); ++next) {
            inserted = *rows[next];
            int place = next;
            // Strictly greater, so a row stops behind an equal one instead of passing it within
            // its own chain.
            for (; place >= gap && (rows[place - gap]->*compare)(&inserted) > 0; place -= gap) {
                *rows[place] = *rows[place - gap];
            }
            *rows[place] = inserted;
        }
    }
}

void CQuarlenStd::ClearRebarJewon(CSafetyTypedPtrArray<CObArray, CRebar*>* list,
                                  BOOL keepUserRows) const {
    if (!list) return;
    int kept = 0;
    for (CRebar* row : *list) {
        if (keepUserRows && row && row->m_bUserDefined && row->IsTrue(TRUE)) {
            // `kept` never runs ahead of the row being read, so this overwrites only slots already
            // dealt with, and the kept rows stay in order.
            list->SetAt(kept++, row);
        } else {
            delete row;
        }
    }
    // Drops the tail, whose pointers have by now been deleted or moved forward.
    list->SetSize(kept);
}

BOOL CQuarlenStd::SetRebarJewon(CSafetyTypedPtrArray<CObArray, CRebar*>* list, const CString& text,
                                const CString&, BOOL contain) const {
    if (!list) return FALSE;
    const auto found = std::find_if(list->begin(), list->end(), [&](const CRebar* row) {
        return row && (contain ? row->m_sDescription.Find(text) >= 0 : row->m_sDescription == text);
    });
    if (found == list->end()) return FALSE;

    const CRebar* row = *found;
    // Taken as an index because the append below may reallocate the list and leave `found`
    // dangling. Appending does not shift it: A, B, C with B matched becomes A, B, C, B' and then
    // A, C, B'.
    const auto place = found - list->begin();
    AddOwned(*list, std::make_unique<CRebar>(row));
    list->RemoveAt(place);
    delete row;
    return TRUE;
}

void CQuarlenStd::GetXyRangeOfRebarInfoCycle(const CDPointArray& points, CDPointArray& out,
                                             const CRebarInfoCycle* bar, BOOL byX, BOOL append,
                                             const CDPointArray& dirs) const {
    // Collected before `out` is cleared, so that `out` may be the same array as `points`.
    const CDPointArray covered = bar ? PointsCoveredBy(*bar, points, byX, dirs) : CDPointArray();
    if (!append) out.RemoveAll();
    out.AddAll(covered);
}

void CQuarlenStd::GetXyRangeOfRebarInfoCycleArray(
    CDPointArray& points, const CSafetyTypedPtrArray<CObArray, CRebarInfoCycle*>* bars, BOOL byX,
    const CDPointArray& dirs) const {
    if (!bars) return;
    CDPointArray covered;
    for (const CRebarInfoCycle* bar : *bars) {
        if (bar && bar->m_bExist) covered.AddAll(PointsCoveredBy(*bar, points, byX, dirs));
    }
    // Replaced only after the last bar, as each bar is tested against the full original points. If
    // no bar exists, the array ends up empty.
    points = std::move(covered);
}
