/// Standard values and list operations that bar schedules share.
#pragma once

#include "underspan/geometry/typed_ptr_array.h"
#include "underspan/rebar/rebar_info_cycle.h"
#include "underspan/rebar/rebar_row.h"

/// Holds no data. An operation that is given NULL does nothing, and returns FALSE if anything.
class UNDERSPAN_API CQuarlenStd {
public:
    /// One of the `CompareFor...` members.
    using RowOrder = int (CRebar::*)(const CRebar*) const;

    CQuarlenStd() = default;
    CQuarlenStd(const CQuarlenStd&) = default;
    CQuarlenStd& operator=(const CQuarlenStd&) = default;
    virtual ~CQuarlenStd() = default;

    // ---- Spacings and symbols ----

    /// The standard spacing 0 to 12, from 100 to 1200 mm. -1 gives the last, and any other index
    /// outside the series the first.
    static double GetValueRebarCTC(long index);
    /// The index of a standard spacing, within 1e-5, or -1.
    long GetIdxByRebarCTC(double ctc) const;
    /// Replaces `list` by the spacings that a selection list offers: the usual 18, or `all` 24.
    void MakeStringArrayCTC(CStringArray& list, BOOL all) const;

    /// The symbol of a mark: ① to ⑮ with `circledNumber`, else ⓐ to ⓞ and then ㉠ to ㉥.
    /// A number beyond those comes in plain digits, and one below 1 gives the empty text.
    static CString GetNumbering(BOOL circledNumber, long number);

    // ---- Schedules ----

    /// Sorts the contents of the rows: each row object, and its `m_nOption3`, stays in its place.
    /// Equal rows may change order. A list that holds NULL is left as it is.
    void ShellSortRebarList(CTypedPtrArray<CObArray, CRebar*>* list, RowOrder compare) const;

    /// Deletes and removes all rows; with `keepUserRows`, all but the usable ones fixed by the
    /// user.
    void ClearRebarJewon(CSafetyTypedPtrArray<CObArray, CRebar*>* list, BOOL keepUserRows) const;

    /// Moves the first row whose description is `text`, or with `contain` holds it, to the end.
    /// The row is deleted and a copy takes its place. FALSE when none matches; `second` is unused.
    BOOL SetRebarJewon(CSafetyTypedPtrArray<CObArray, CRebar*>* list, const CString& text,
                       const CString& second, BOOL contain) const;

    /// Gives a row whose legs are empty or equal, or whose bend is square, the simpler shape that
    /// it really has. Legs whose two lengths agree within 0.01 become fixed legs.
    /// A channel (3 or 4) with equal sides and no leg A becomes one side alone, and so is halved.
    BOOL OptimizationRebar(CRebar* row) const;

    // ---- The points that a bar covers ----

    /// Puts in `out`, or with `append` adds to it, the points that `bar` covers. It reaches from
    /// its start to its end, or only to its first set bend point when both position codes are
    /// equal (to its end when it has none).
    ///
    /// When `dirs` holds a direction for each point, a point is covered when its line meets that
    /// stretch. Otherwise its x, or its y without `byX`, must lie in the stretch, ends included.
    void GetXyRangeOfRebarInfoCycle(const CDPointArray& points, CDPointArray& out,
                                    const CRebarInfoCycle* bar, BOOL byX, BOOL append,
                                    const CDPointArray& dirs) const;
    /// Replaces `points` by those that each existing bar covers, bar by bar, so some may repeat.
    void GetXyRangeOfRebarInfoCycleArray(
        CDPointArray& points, const CSafetyTypedPtrArray<CObArray, CRebarInfoCycle*>* bars,
        BOOL byX, const CDPointArray& dirs) const;
};
