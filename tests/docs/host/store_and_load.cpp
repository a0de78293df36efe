// Follows the store-and-load recipe of docs/approach_slab.md, with the page's own functions, for
// its slab about 40 degrees off square with wing-wall haunches, in frames turned and moved far
// off: the reloaded slab must schedule what the first computation did, and the page's other
// claims about frames and defaults must hold.

#include <underspan/underspan.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

// From docs/approach_slab.md, compiled from the page into approach_slab_blocks.cpp.
void AddInputOutline(CTwinVectorArray& input);
void DescribeSlab(CApsApp& slab, CBasicConcInfo& code);
void ToSiteFrame(const CApsApp& slab, CDPoint siteDirection, CTwinVectorArray& outline);
void StoreSlab(CApsApp& slab, CArchive& ar);
void LoadSlab(CApsApp& slab, CArchive& ar, const CTwinVectorArray& siteInput, CDPoint siteDirection,
              CBasicConcInfo& code);

namespace {

int failures = 0;

void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::cout << "FAILED: " << what << '\n';
    ++failures;
}

/// A host's site frame: the page's frame turned counter-clockwise about (0, 0), then moved.
struct Frame {
    double turn;
    CDPoint shift;

    CDPoint Direction() const {
        const double radians = turn * std::numbers::pi / 180;
        return CDPoint(-std::cos(radians), -std::sin(radians));
    }
    CTwinVectorArray Input() const {
        CTwinVectorArray input;
        AddInputOutline(input);
        CRebarPlacing::RotateTvArr(input, CDPoint(0, 0), turn);
        CRebarPlacing::MoveRebar(input, shift);
        return input;
    }
    std::string Name() const {
        std::ostringstream name;
        name << "turned " << turn << ", moved " << shift.x << ", " << shift.y;
        return name.str();
    }
};

/// The bytes that a row stores: rows that store the same bytes are the same row.
std::vector<BYTE> Stored(CRebar& row) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    row.Serialize(ar);
    ar.Close();
    return file.GetBytes();
}

bool SameRows(CApsApp& first, CApsApp& second) {
    for (long kind = 0; kind < underspan::kApsBarKinds; ++kind) {
        if (Stored(*first.m_pArrRebar[kind]) != Stored(*second.m_pArrRebar[kind])) return false;
    }
    return true;
}

/// What the steel ordered from the rows depends on, compared with another frame's: marks,
/// shapes, counts and laps exactly, lengths to 1e-5 mm.
std::string Differences(CApsApp& got, CApsApp& want) {
    std::ostringstream out;
    for (long kind = 0; kind < underspan::kApsBarKinds; ++kind) {
        CRebar& a = *got.m_pArrRebar[kind];
        CRebar& b = *want.m_pArrRebar[kind];
        const double lengthsA[] = {a.m_dLengthMin_A,    a.m_dLengthMax_A, a.m_dLengthMin_B,
                                   a.m_dLengthMax_B,    a.m_dLengthMax_C, a.m_dLengthJoint,
                                   a.GetLength(TRUE, 0)};
        const double lengthsB[] = {b.m_dLengthMin_A,    b.m_dLengthMax_A, b.m_dLengthMin_B,
                                   b.m_dLengthMax_B,    b.m_dLengthMax_C, b.m_dLengthJoint,
                                   b.GetLength(TRUE, 0)};
        bool same = a.m_sMark == b.m_sMark && a.m_nTypeRebar == b.m_nTypeRebar &&
                    a.m_nCount == b.m_nCount && a.m_nJoint == b.m_nJoint &&
                    a.IsTrue(FALSE) == b.IsTrue(FALSE);
        for (std::size_t i = 0; i < std::size(lengthsA); ++i) {
            same = same && std::abs(lengthsA[i] - lengthsB[i]) <= 1e-5;
        }
        if (!same) {
            out << " row " << kind << ": " << a.m_nCount << " x " << a.GetLength(TRUE, 0)
                << ", not " << b.m_nCount << " x " << b.GetLength(TRUE, 0) << ';';
        }
    }
    return out.str();
}

bool SameOutline(const CTwinVectorArray& got, const CTwinVectorArray& want, double tolerance) {
    if (got.GetSize() != want.GetSize()) return false;
    for (long i = 0; i < got.GetSize(); ++i) {
        if (got[i].m_strInfo != want[i].m_strInfo) return false;
        const CDPoint ends[] = {CDPoint(got[i].m_v1) - CDPoint(want[i].m_v1),
                                CDPoint(got[i].m_v2) - CDPoint(want[i].m_v2)};
        for (const CDPoint& gap : ends) {
            if (!(gap.GetLength() <= tolerance)) return false;
        }
    }
    return true;
}

/// The page's slab, described in `frame`, with its first schedule.
void ScheduleInFrame(CApsApp& slab, CBasicConcInfo& code, const Frame& frame) {
    DescribeSlab(slab, code);
    slab.m_tvArrInput = frame.Input();
    slab.m_xyDir = frame.Direction();
    slab.SetDataDefaultRebarJewon();
}

void ExpectTheRecipeKeepsTheSchedule(CApsApp& reference, const Frame& frame) {
    CBasicConcInfo code(TRUE);
    CApsApp first;
    ScheduleInFrame(first, code, frame);
    Expect(Differences(first, reference).empty(),
           frame.Name() +
               ": the first schedule is not the page frame's:" + Differences(first, reference));

    // Plan and bars come in the normal frame; the page's turn brings the plan into the site's.
    CTwinVectorArray plan = first.m_tvArrPlan;
    ToSiteFrame(first, frame.Direction(), plan);
    CApsApp fresh;
    DescribeSlab(fresh, code);
    fresh.m_tvArrInput = frame.Input();
    fresh.m_xyDir = frame.Direction();
    fresh.SyncAps(TRUE);
    Expect(SameOutline(plan, fresh.m_tvArrPlan, 1e-3),
           frame.Name() + ": ToSiteFrame does not give the plan of SyncAps(TRUE)");
    // Once the schedule has run there is nothing to turn back to.
    const CTwinVectorArray normalPlan = first.m_tvArrPlan;
    first.SyncAps(TRUE);
    Expect(SameOutline(first.m_tvArrPlan, normalPlan, 0),
           frame.Name() + ": SyncAps(TRUE) after the schedule turned the plan");

    CMemFile document;
    CArchive out(&document, CArchive::store);
    StoreSlab(first, out);
    out.Close();

    // The record holds the normal direction, not the site's.
    document.SeekToBegin();
    CApsApp probe;
    {
        CArchive ar(&document, CArchive::load);
        probe.Serialize(ar);
    }
    Expect(probe.m_xyDir == CDPoint(-1, 0),
           frame.Name() + ": the stored direction is not the normal one");

    document.SeekToBegin();
    CArchive ar(&document, CArchive::load);
    CApsApp loaded;
    LoadSlab(loaded, ar, frame.Input(), frame.Direction(), code);
    loaded.SetDataDefaultRebarJewon();
    Expect(SameRows(loaded, first), frame.Name() +
                                        ": reloaded by the recipe, the slab schedules otherwise:" +
                                        Differences(loaded, first));
}

/// What the page warns of: the site's input with the stored direction is another slab.
void ExpectTheStoredDirectionAloneToMislead(CApsApp& reference) {
    const Frame turned{30, CDPoint(0, 0)};
    CBasicConcInfo code(TRUE);
    CApsApp first;
    ScheduleInFrame(first, code, turned);
    CMemFile document;
    CArchive out(&document, CArchive::store);
    StoreSlab(first, out);
    out.Close();
    document.SeekToBegin();
    CArchive ar(&document, CArchive::load);
    CApsApp loaded;
    loaded.Serialize(ar);
    loaded.m_tvArrInput = turned.Input();
    loaded.m_pBasicConcInfo = &code;
    loaded.SetDataDefaultRebarJewon();
    Expect(!Differences(loaded, reference).empty(),
           "the site's input with the stored direction schedules the same slab");
}

/// What the page says of the defaults: beside the haunches main bars 2 and 3 are laid, and are
/// scheduled only once their diameters are set.
void ExpectTheDefaultsToLeaveTheBarsBesideTheHaunchesOut(CApsApp& reference) {
    for (const long kind : {1L, 2L, 6L, 7L}) {
        Expect(reference.m_pArrRebar[kind]->IsTrue(FALSE) == TRUE,
               "row " + std::to_string(kind) + " is not scheduled with its diameter set");
    }
    CBasicConcInfo code(TRUE);
    CApsApp defaults;
    DescribeSlab(defaults, code);
    for (double* diameters : {defaults.m_dDiaMain2, defaults.m_dDiaMain3, defaults.m_dDiaSup2}) {
        diameters[0] = diameters[1] = 0;
    }
    defaults.SetDataDefaultRebarJewon();
    for (const long zone : {1L, 2L}) {
        CTwinVectorArray lines;
        defaults.GetTvRebarPlanMain(lines, zone, TRUE);
        Expect(lines.GetSize() > 0, "no main bars laid in zone " + std::to_string(zone));
    }
    for (const long kind : {1L, 2L, 6L, 7L}) {
        Expect(!defaults.m_pArrRebar[kind]->IsTrue(FALSE),
               "row " + std::to_string(kind) + " is scheduled without a diameter");
    }
}

/// What the page says of the bar members after `CalAreaConc`: its four-sided plan lays other bars
/// than the schedule's until `SyncAps(FALSE)` rebuilds the plan.
void ExpectTheAreaPlanToLayOtherBarsUntilRebuilt(CApsApp& reference) {
    const auto upperMainBars = [](CApsApp& slab) {
        std::vector<long> counts;
        for (const long zone : {0L, 1L, 2L}) {
            CTwinVectorArray lines;
            slab.GetTvRebarPlanMain(lines, zone, TRUE);
            counts.push_back(static_cast<long>(lines.GetSize()));
        }
        return counts;
    };
    const std::vector<long> scheduled = upperMainBars(reference);
    reference.CalAreaConc(FALSE, FALSE);
    Expect(upperMainBars(reference) != scheduled,
           "after CalAreaConc the bar members lay the schedule's bars");
    reference.SyncAps(FALSE);
    Expect(upperMainBars(reference) == scheduled,
           "after SyncAps(FALSE) the bar members do not lay the schedule's bars");
}

}  // namespace

int main() {
    CBasicConcInfo code(TRUE);
    CApsApp reference;
    DescribeSlab(reference, code);
    reference.SetDataDefaultRebarJewon();
    Expect(reference.m_pArrRebar[0]->m_nCount > 0, "the page's slab has no upper main bars 1");

    const Frame frames[] = {
        {0, CDPoint(0, 0)},          {30, CDPoint(250e6, 410e6)},      {90, CDPoint(0, 0)},
        {180, CDPoint(0, 0)},        {270, CDPoint(-250e6, 410e6)},    {-40, CDPoint(1e6, -3e6)},
        {137, CDPoint(70e6, -70e6)}, {211.5, CDPoint(-410e6, -250e6)},
    };
    for (const Frame& frame : frames) ExpectTheRecipeKeepsTheSchedule(reference, frame);
    ExpectTheStoredDirectionAloneToMislead(reference);
    ExpectTheDefaultsToLeaveTheBarsBesideTheHaunchesOut(reference);
    ExpectTheAreaPlanToLayOtherBarsUntilRebuilt(reference);

    std::cout << (failures == 0 ? "The recipe keeps the schedule in every frame\n" : "");
    return failures == 0 ? 0 : 1;
}
