/// What the approach slab's bar rows share: counting whole spacings, standing bars off their
/// cover line, finding where a line along the slab meets an edge, looking elements up, and the
/// names of the bar zones.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/value_arrays.h"
#include "underspan/geometry/work_limits.h"
#include "underspan/outline/twin_vector_array.h"
#include "underspan/platform/numeric.h"
#include "underspan/platform/text.h"

class CApsApp;

namespace underspan::approach_slab {

/// How far a bar stands off the cover line of its layer, and how far the two end bars of a row
/// stand in from the row's ends, in millimetres.
inline constexpr double kBarOffset = 22.5;

/// How many haunch main bars `CApsApp::GetTvRebarPlanMainHunch` lays, counted without laying
/// them: a long base line may hold very many.
long HunchMainBarCount(CApsApp& slab);

/// `CApsApp::GetTvRebarPlanMain` and `CApsApp::GetTvRebarPlanSup`, which stop laying bars once
/// `tvArr` holds `most` of them: what they hold is then the first `most` of the zone's whole
/// layer, for a caller that needs only those. `kAllBars` lays every bar.
inline constexpr int kAllBars = std::numeric_limits<int>::max();
int LayPlanMain(CApsApp& slab, CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper, int most);
int LayPlanSup(CApsApp& slab, CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper, int most);

/// A piece no longer than this is no bar. A line that passes a corner of its zone by a few
/// hundredths of a millimetre, where the zone's edges meet at a sharp angle, cuts a sliver from
/// the corner, and side covers that cross at the base line shrink the cover base line to a
/// point: a bar of no length, which would be scheduled as one.
inline constexpr double kShortestBar = 0.01;

/// The number and the extreme lengths of bars taken one at a time, as
/// `CApsApp::GetMinMaxLengthByTvArr` reads them: the first sets both extremes, and only a longer
/// or a shorter one moves them.
struct BarLengths {
    long count = 0;
    double longest = 0;
    double shortest = 0;

    void Take(double length) {
        if (count++ == 0) {
            longest = shortest = length;
            return;
        }
        if (length > longest) longest = length;
        if (length < shortest) shortest = length;
    }
};

/// The shortest, or 0 where every bar is as long as the longest within the dimension tolerance:
/// such bars are of one fixed length.
inline double OneLengthOrShortest(const BarLengths& bars) {
    return Compare(bars.longest, bars.shortest, "=", kTolerance) ? 0 : bars.shortest;
}

/// What `CApsApp::GetTvRebarPlanMain` and `CApsApp::GetTvRebarPlanSup` would hold, measured as
/// the bars are laid rather than kept: a schedule reads no more.
BarLengths MeasurePlanMain(CApsApp& slab, long nIdxArea, BOOL bUpper);
BarLengths MeasurePlanSup(CApsApp& slab, long nIdxArea, BOOL bUpper);
/// What `CApsApp::GetTvRebarPlanSupHunch` would hold, measured in the same way.
BarLengths MeasurePlanSupHunch(CApsApp& slab);

/// The whole spacings in a length, the length taken 1e-5 longer so that rounding noise in it
/// cannot drop a spacing. A length below 0 or not finite, or a spacing that `IsUsableSpacing`
/// refuses, holds none: a length that overflowed to infinity would otherwise ask for the most
/// bars that a count can hold.
inline long WholeSpacings(double length, double spacing) {
    if (!IsUsableSpacing(spacing) || !(length >= 0) || !std::isfinite(length)) return 0;
    return TruncateToCount((length + kTolerance) / spacing);
}

/// The whole spacings in a length and what is left of it.
struct SpacingFit {
    long count = 0;
    double remainder = 0;
};
/// `WholeSpacings`, with the remainder length - count * spacing: the whole length when no spacing
/// fits, so an infinite spacing leaves a finite remainder and an infinite length an infinite one.
inline SpacingFit FitSpacings(double length, double spacing) {
    const long count = WholeSpacings(length, spacing);
    return {count, count == 0 ? length : length - count * spacing};
}

/// Moves the first position `kBarOffset` along the straight `row` and, when there are more, the
/// last one `kBarOffset` back: the end bars of a row stand clear of the row's ends. An end bar
/// nearer than `kBarOffset` to the row's other end moves onto that end.
void PullRowEndsIn(std::vector<CDPoint>& positions, const CTwinVector& row);

/// Where the line through `point` along `direction` meets an arc's circle, beyond the arc's ends
/// too: of two meetings the one on the arc's side of the circle, nearer to the arc's middle.
/// Nothing for an element that is no arc, or a line that misses the circle.
std::optional<CDPoint> MeetingWithArc(CDPoint point, CDPoint direction, const CTwinVector& element);

/// Where the line through `point` along `direction` meets `element`, beyond the element's ends
/// too: an arc's circle as `MeetingWithArc` finds it, or else the element's line; `point` itself
/// when the two do not meet.
CDPoint FootOn(CDPoint point, CDPoint direction, const CTwinVector& element);

/// Whether both ends of `piece` lie on the segment `edge`, within the dimension tolerance.
bool LiesAlong(const CTwinVector& piece, const CTwinVector& edge);

/// Directions count as parallel within this many degrees.
inline constexpr double kParallelDegrees = 1e-5;

/// Whether a direction runs along the slab's, either way. (0, 0) runs along any.
bool RunsAlong(CDPoint direction, CDPoint slabDirection);

/// The first element of that name, or nothing.
std::optional<CTwinVector> FindElement(const CTwinVectorArray& outline, const CString& name);
/// The same, or a default element (both ends at (0, 0), no name) when the outline lacks it.
CTwinVector ElementOrDefault(const CTwinVectorArray& outline, const CString& name);
/// The element's length; 0 for a missing one.
double LengthOf(const std::optional<CTwinVector>& element);

/// Zone `index` of `planCover`, the slab's plan cover outline, as `CApsApp::GetTvRebarArea`
/// builds it from a fresh one.
void BuildBarZone(CApsApp& slab, const CTwinVectorArray& planCover, long index,
                  CTwinVectorArray& zone);

/// The names of the bar zones and of their elements. Zones 0, 1 and 2 name their base-line piece
/// as the plan does (`aps_names::BaseLine`).
namespace zone_names {
inline const CString& MainStrip() { return "주철근1영역"_kr; }
inline const CString& Whole() { return "전체영역"_kr; }
inline const CString& LeftEdge() { return "좌측면"_kr; }
inline const CString& RightEdge() { return "우측면"_kr; }
inline const CString& FarEdge() { return "끝면"_kr; }
inline const CString& LeftHaunch() { return "좌측헌치"_kr; }
inline const CString& RightHaunch() { return "우측헌치"_kr; }
inline const CString& BeyondCutLine() { return "배력근1기준면"_kr; }
inline const CString& BeyondCutLeft() { return "배력근1좌측면"_kr; }
inline const CString& BeyondCutFarEnd() { return "배력근1끝면"_kr; }
inline const CString& BeyondCutRight() { return "배력근1우측면"_kr; }
inline const CString& BeforeCutBase() { return "배력근2기준면"_kr; }
inline const CString& BeforeCutLeftHaunch() { return "배력근2좌측헌치"_kr; }
inline const CString& BeforeCutRightHaunch() { return "배력근2우측헌치"_kr; }
inline const CString& BeforeCutLine() { return "배력근2끝면"_kr; }
}  // namespace zone_names

}  // namespace underspan::approach_slab
