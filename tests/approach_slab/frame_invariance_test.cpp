// The schedule of a slab depends on the slab alone: not on the frame the host draws it in, not on
// the side of the base line it is described from, not on a schedule before it and not on a store
// and load between them.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "approach_slab/slabs.h"
#include "support/archives.h"
#include "underspan/geometry/angles.h"

namespace {

using namespace underspan;
using namespace underspan::test;

/// One schedule row as far as the steel ordered from it goes.
struct RowFigures {
    CString mark;
    long shape = 0, count = 0, laps = 0;
    std::vector<double> lengths;
};

std::vector<RowFigures> Figures(CApsApp& slab) {
    std::vector<RowFigures> rows;
    for (long kind = 0; kind < kApsBarKinds; ++kind) {
        CRebar& row = *slab.m_pArrRebar[kind];
        rows.push_back(
            {row.m_sMark,
             row.m_nTypeRebar,
             row.m_nCount,
             row.m_nJoint,
             {row.m_dLengthMin_A, row.m_dLengthMax_A, row.m_dLengthMin_B, row.m_dLengthMax_B,
              row.m_dLengthMin_C, row.m_dLengthMax_C, row.m_dLengthMin_D, row.m_dLengthMax_D,
              row.m_dLength_R, row.m_dLengthJoint, row.GetLength(TRUE, 0)}});
    }
    return rows;
}

/// The rows that differ: marks, shapes, counts and laps exactly, lengths beyond 1e-5 mm.
std::string Differences(const std::vector<RowFigures>& got, const std::vector<RowFigures>& want) {
    static const char* const kLengths[] = {"shortest A", "longest A",  "shortest B", "longest B",
                                           "shortest C", "longest C",  "shortest D", "longest D",
                                           "radius",     "lap length", "length"};
    std::ostringstream out;
    for (std::size_t kind = 0; kind < want.size(); ++kind) {
        const RowFigures& gotRow = got[kind];
        const RowFigures& wantRow = want[kind];
        const auto row = [&]() -> std::ostream& { return out << "row " << kind << ": "; };
        if (gotRow.mark != wantRow.mark)
            row() << "mark " << ToUtf8(gotRow.mark) << ", not " << ToUtf8(wantRow.mark) << "\n";
        if (gotRow.shape != wantRow.shape)
            row() << "shape " << gotRow.shape << ", not " << wantRow.shape << "\n";
        if (gotRow.count != wantRow.count)
            row() << "count " << gotRow.count << ", not " << wantRow.count << "\n";
        if (gotRow.laps != wantRow.laps)
            row() << "laps " << gotRow.laps << ", not " << wantRow.laps << "\n";
        for (std::size_t i = 0; i < wantRow.lengths.size(); ++i) {
            if (!(std::abs(gotRow.lengths[i] - wantRow.lengths[i]) <= 1e-5)) {
                row() << kLengths[i] << " " << gotRow.lengths[i] << ", not " << wantRow.lengths[i]
                      << "\n";
            }
        }
    }
    return out.str();
}

/// The slab direction at `turn` degrees from -x, toward which a slab at the start of the bridge
/// runs, or from +x for one at its end.
CDPoint Direction(bool atStart, double turn) {
    return ToDPointFromDegree((atStart ? 180 : 0) + turn);
}

void SetSquareSlab(CApsApp& slab, CBasicConcInfo& code, double turn) {
    whole_slab::Prepare(slab, &code, kSquareInput, turn);
}

void SetSquareSlabAtEnd(CApsApp& slab, CBasicConcInfo& code, double turn) {
    whole_slab::Prepare(slab, &code, kSquareAtEndInput, turn);
    slab.m_bStt = FALSE;
    slab.m_xyDir = Direction(false, turn);
}

void SetSkewedSlab(CApsApp& slab, CBasicConcInfo& code, double turn) {
    whole_slab::Prepare(slab, &code, kSkewedInput, turn);
}

/// Expects the slab that `setSlab` gives, turned by every 5 degrees and described from either
/// side of its base line, to schedule the rows of the unturned slab: first, on a second schedule,
/// and after a store and load.
void ExpectSameRowsInEveryFrame(void (*setSlab)(CApsApp&, CBasicConcInfo&, double)) {
    CBasicConcInfo code(TRUE);
    CApsApp reference;
    setSlab(reference, code, 0);
    reference.SetDataDefaultRebarJewon();
    const std::vector<RowFigures> expected = Figures(reference);

    for (int turn = 0; turn < 360; turn += 5) {
        for (const BOOL start : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << turn << " degrees, start " << start);
            CApsApp slab;
            setSlab(slab, code, turn);
            slab.m_bStt = start;
            slab.SetDataDefaultRebarJewon();
            EXPECT_EQ(Differences(Figures(slab), expected), "") << "first schedule";
            slab.SetDataDefaultRebarJewon();
            EXPECT_EQ(Differences(Figures(slab), expected), "") << "second schedule";

            // The archive holds no outline: the host hands its input back after the load.
            CApsApp loaded;
            Load(loaded, Stored(slab));
            loaded.m_tvArrInput = slab.m_tvArrInput;
            loaded.m_pBasicConcInfo = &code;
            loaded.SetDataDefaultRebarJewon();
            EXPECT_EQ(Differences(Figures(loaded), expected), "") << "loaded and rescheduled";
        }
    }
}

TEST(ScheduleInvariance, SquareSlab) { ExpectSameRowsInEveryFrame(SetSquareSlab); }

TEST(ScheduleInvariance, SquareSlabAtTheEnd) { ExpectSameRowsInEveryFrame(SetSquareSlabAtEnd); }

TEST(ScheduleInvariance, SkewedSlab) { ExpectSameRowsInEveryFrame(SetSkewedSlab); }

TEST(ScheduleInvariance, HaunchPartsOfWholeSpacings) {
    ExpectSameRowsInEveryFrame(SetUprightHaunchSlab);
}

}  // namespace
