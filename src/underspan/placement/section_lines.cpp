// Bar lines laid and named section by section.
#include "underspan/outline/element.h"
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// How far ahead the point lies that gives the base line its direction.
constexpr double kSightLength = 1000;

// For section 2 with three bars the names are "2구간시작", "2구간" and "2구간끝". A single bar gets only
// the start ending.
void NameSection(CTwinVectorArray& bars, long number) {
    const CString name = Formatted("%d구간"_kr, number);
    for (CTwinVector& bar : bars) bar.m_strInfo = name;
    if (bars.GetSize() > 0) bars[0].m_strInfo += "시작"_kr;
    if (bars.GetSize() > 1) bars[bars.GetUpperBound()].m_strInfo += "끝"_kr;
}

}  // namespace

void CRebarPlacing::GetTvArrayByOffsetArray(CDPoint start, CDPoint direction,
                                            const CDPointArray& groups, double length,
                                            CDPoint lineDirection, CTwinVectorArray& lines,
                                            long firstSection, BOOL withStart) const {
    // Needs a name because the other overload takes this array by non-const reference and
    // lengthens it.
    CDoubleArray noExtras;
    GetTvArrayByOffsetArray(start, direction, groups, noExtras, length, lineDirection, lines,
                            firstSection, withStart);
}

void CRebarPlacing::GetTvArrayByOffsetArray(CDPoint start, CDPoint direction,
                                            const CDPointArray& groups, CDoubleArray& extraSpacings,
                                            double length, CDPoint lineDirection,
                                            CTwinVectorArray& lines, long firstSection,
                                            BOOL withStart) const {
    lines.RemoveAll();
    // Changes the caller's array: it is lengthened to one entry per group so that the loop can
    // index it by section.
    if (extraSpacings.GetSize() < groups.GetSize()) extraSpacings.SetSize(groups.GetSize());
    // The sections run on along one line, which holds no more than a division lays.
    if (!IsUsableCount(PositionsAsked(groups))) return;

    CDPoint from = start;
    for (int i = 0; i < groups.GetSize(); ++i) {
        CDPointArray section{groups[i]};
        // An extra spacing is laid as one more group at the end of its section, and so shares that
        // section's name.
        if (extraSpacings[i] > 0) section.Add({1, extraSpacings[i]});
        CDPointArray positions;
        // Only the first section may lay a bar at its own start. A later one starts where the
        // section before it ended, and a bar there would be laid twice.
        GetXyDivideLine(positions, from, from + direction * kSightLength, section,
                        withStart && i == 0, FALSE, FALSE);

        CTwinVectorArray bars;
        MakePointArrayToLineArray(positions, bars, lineDirection, length, FALSE);
        NameSection(bars, firstSection + i);
        lines.AddAll(bars);
        // A section that lays no bars leaves `from` alone, so the next one goes on from the same
        // place.
        if (!bars.IsEmpty()) from = StartOf(bars[bars.GetUpperBound()]);
    }
}

// Here `withStart` comes before `firstSection`, the reverse of the overloads that take groups.
void CRebarPlacing::GetTvArrayByOffsetArray(CDPoint start, CDPoint direction,
                                            const CDoubleArray& spacings, double length,
                                            CDPoint lineDirection, CTwinVectorArray& lines,
                                            BOOL withStart, long firstSection) const {
    CDPointArray groups;
    ConvertOffsetDoubleArrayToOffsetInfo(spacings, groups, 0, TRUE, TRUE);
    GetTvArrayByOffsetArray(start, direction, groups, length, lineDirection, lines, firstSection,
                            TRUE);
    // The start bar is always laid and then taken out if unwanted. Names are given before that, so
    // the other bars are named the same either way.
    if (!withStart && !lines.IsEmpty()) lines.RemoveAt(0);
}
