// The haunch bars: the main bar that follows the haunch's underside and climbs its slope, and the
// distribution bars that cross the slab at stations along it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/approach_slab/slab_lines.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/bar_clipper.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
using namespace underspan::approach_slab;

namespace names = underspan::aps_names;

namespace {

/// The raw distribution bars are this long, centred on their positions, so that one clip by the
/// cover outline gives their ends.
constexpr double kRawSupLength = 500000;

/// The whole spacings that `LayCentred` fits into a length; none where that would lay more than
/// `kMaxPositions` bars.
SpacingFit CentredFit(double length, double spacing) {
    const SpacingFit fit = FitSpacings(length, spacing);
    return fit.count < kMaxPositions ? fit : SpacingFit{-1, length};
}

/// `count` + 1 positions `spacing` apart, centred on the segment: as many whole spacings as fit,
/// counted with the dimension tolerance so that rounding noise in the length cannot drop one.
void LayCentred(CDPointArray& out, CDPoint from, CDPoint to, double spacing) {
    out.RemoveAll();
    if (!IsUsableSpacing(spacing)) return;
    const SpacingFit fit = CentredFit(Distance(from, to), spacing);
    const CDPoint along = (to - from).Unit();
    for (long i = 0; i <= fit.count; ++i) out.Add(from + along * (fit.remainder / 2 + i * spacing));
}

/// The cover outline's base line cut back to the lines of the two sides, running toward rising y:
/// the haunch bars stand across the slab's full width, beyond the wing-wall haunches. Both cuts
/// are made on the whole line, so that a first cut that lands on its far end leaves the second
/// one a line to cut.
CTwinVector CutBaseLine(const CTwinVectorArray& cover) {
    const CTwinVector whole = cover.GetTvByInfo(names::BaseLine());
    CTwinVector base = whole;
    base.m_v1 = MeetingOr(base.m_v1, whole, cover.GetTvByInfo(names::LeftSide()));
    base.m_v2 = MeetingOr(base.m_v2, whole, cover.GetTvByInfo(names::RightSide()));
    if (base.m_v2.y < base.m_v1.y) std::swap(base.m_v1, base.m_v2);
    return base;
}

/// How far `point` lies beyond the cover line `face` of the start face or the far-end face, into
/// the slab; below 0 within that face's cover. The start face runs down the side view and the
/// far-end face up it, and the slab lies to the right of either at the start of the bridge
/// (`atStart`), to its left at the end.
double BeyondFaceCover(CDPoint point, const CTwinVector& face, bool atStart) {
    const CDPoint down = face.GetXyDir(FALSE);
    const CDPoint off = point - StartOf(face);
    const double left = down.x * off.y - down.y * off.x;
    return atStart ? -left : left;
}

/// The unit vector at `degrees` from the direction of `direction`.
CDPoint Turned(CDPoint direction, double degrees) {
    return ToDPointFromDegree(direction.GetAngleDegree() + degrees);
}

}  // namespace

void CApsApp::GetTvRebarSideHunch(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    if (!IsRebarHunch()) return;

    double coverStart = 0;
    double coverEnd = 0;
    GetCoverPlan(coverStart, coverEnd, IsLeftSideLonger(*this));
    // With the side outline's directions each face then moves into the slab by its cover.
    const double sign = m_bStt ? 1 : -1;

    CTwinVector startFace = m_tvArrSide.GetTvByInfo(names::StartFace());
    CTwinVector top = m_tvArrSide.GetTvByInfo(names::TopFace());
    CTwinVector slope = m_tvArrSide.GetTvByInfo(names::LowerSlope());
    CTwinVector endFace = m_tvArrSide.GetTvByInfo(names::EndFace());
    CRebarPlacing::Offset(top.m_v1, top.m_v2, sign * m_dCoverUpper);
    CRebarPlacing::Offset(startFace.m_v1, startFace.m_v2, sign * coverStart);
    CRebarPlacing::Offset(slope.m_v1, slope.m_v2, sign * m_dCoverLower);
    CRebarPlacing::Offset(endFace.m_v1, endFace.m_v2, sign * coverEnd);

    // Where the covers along the slab overlap, every point of the side view lies within the cover
    // of one end face or the other, and no leg fits. A lower face 2 of no length meets no slope in
    // a knee that could tell.
    if (BeyondFaceCover(StartOf(startFace), endFace, m_bStt != 0) < -kTolerance) return;

    // Where the slope's cover line reaches the upper cover line before the start face's, the
    // whole haunch lies within the start face's cover: no leg fits, and the lower bars serve.
    // A point on the cover line keeps its cover.
    const auto isWithinStartCover = [&](CDPoint point) {
        return BeyondFaceCover(point, startFace, m_bStt != 0) < -kTolerance;
    };
    const auto fitsNoLeg = [&](const CTwinVector& climb) {
        return isWithinStartCover(EndOf(climb));
    };

    CTwinVector flat;
    if (!m_tvArrSide.GetTvByInfo(names::LowerFace2(), flat)) {
        slope.m_v2 = MeetingOr(slope.m_v2, top, slope);
        if (fitsNoLeg(slope)) return;
        slope.m_v1 = MeetingOr(slope.m_v1, EndOf(slope), slope.GetXyDir(TRUE), startFace);
        tvArr.Add(slope);
        return;
    }

    CRebarPlacing::Offset(flat.m_v1, flat.m_v2, sign * m_dCoverLower);
    // The slope part climbs to the upper cover line, or to the far end's on a short slab. That
    // line stops it below the end face too, where lower face 1 is shorter than the end's cover.
    slope.m_v2 = MeetingOr(slope.m_v2, top, slope);
    CDPoint hit;
    if (GetXyMatchSegAndLine(StartOf(slope), EndOf(slope), StartOf(endFace),
                             endFace.GetXyDir(FALSE), hit)) {
        slope.m_v2 = hit;
    }
    // A slope that starts within the start face's cover is the whole haunch bar: its knee, where
    // its cover line meets lower face 2's, lies within that cover. A knee beyond it leaves the
    // crossing below lower face 2's cover line, and the bar runs along that line to the knee.
    CDPoint knee;
    const bool kneeMet = GetXyMatchLineAndLine(StartOf(flat), flat.GetXyDir(FALSE), StartOf(slope),
                                               slope.GetXyDir(FALSE), knee);
    // A knee within the far end's cover, as where the slab is shorter at the base line's ends
    // than its haunch, leaves the slope no room: no leg fits.
    if (kneeMet && BeyondFaceCover(knee, endFace, m_bStt != 0) < -kTolerance) return;
    const bool kneeBeyond = kneeMet && BeyondFaceCover(knee, startFace, m_bStt != 0) > kTolerance;
    if (!kneeBeyond && SegmentsMeet(slope, startFace, hit)) {
        slope.m_v1 = hit;
        tvArr.Add(slope);
        return;
    }
    if (fitsNoLeg(slope)) return;
    // Both ends of the horizontal part slide along the line it was moved to: where the start
    // face's cover line runs through its end, its start lands there, and it keeps its line.
    const CTwinVector flatLine = flat;
    flat.m_v1 = MeetingOr(flat.m_v1, flatLine, startFace);
    flat.m_v2 = MeetingOr(flat.m_v2, slope, flatLine);
    slope.m_v1 = flat.m_v2;
    tvArr.Add(flat);
    tvArr.Add(slope);
}

namespace {

/// How many times as far as the side outline reaches, with `kSideMargins` to spare, a part of the
/// haunch bar may run and still take stations along it. A sound haunch, however shallow, lies
/// well inside it; a knee or a slope's top that lies far beyond it is where two lines meet that
/// run along each other but for rounding.
constexpr double kMostRunRatio = 20;
constexpr double kSideMargins = 200;

/// The side-view positions of `GetXyRebarSideHunchSup`, in its order, in a plain vector: a slab
/// may ask for very many.
std::vector<CDPoint> HunchSupStations(CApsApp& slab, BOOL bSlope, BOOL bHor) {
    std::vector<CDPoint> stations;
    if (!slab.IsRebarHunch() || (!bSlope && !bHor)) return stations;

    CTwinVectorArray hunchBar;
    slab.GetTvRebarSideHunch(hunchBar);
    CTwinVectorArray cover;
    slab.GetTvRebarSideOut(cover, TRUE);
    if (hunchBar.GetSize() == 0) return stations;
    const double spacing = slab.GetCTCHunchSup();
    if (!IsUsableSpacing(spacing)) return stations;

    const CDRect side = slab.m_tvArrSide.GetRect();
    const double mostRun =
        kMostRunRatio * (std::abs(side.Width()) + std::abs(side.Height()) + kSideMargins);
    // A NaN outline bounds nothing, and leaves the parts' own tests to stop them.
    const auto inProportion = [&](double length) { return !(length > mostRun); };
    // A part that would hold more than `kMaxPositions` stations leaves the whole row without any,
    // as does a row that holds more in all: none of it is cut short.
    const auto pastLimit = [&](double length) {
        return std::isfinite(length) && inProportion(length) && length / spacing > kMaxPositions;
    };

    const CTwinVector lowerCover = cover.GetTvByInfo(names::BottomFace());
    const CTwinVector endCover = cover.GetTvByInfo(names::EndFace());
    // Running down the side view, as the start face does.
    CTwinVector startCover = cover.GetTvByInfo(names::StartFace());
    std::swap(startCover.m_v1, startCover.m_v2);
    CTwinVector slope = hunchBar.GetTvByInfo(names::LowerSlope());
    CTwinVector flat;
    const bool hasFlat = hunchBar.GetTvByInfo(names::LowerFace2(), flat);
    // From the knee toward the start face.
    std::swap(flat.m_v1, flat.m_v2);
    // A haunch bar that is the slope alone, starting within a bar's offset of the upper cover
    // line, leaves no room for a station on it: one would stand above that line.
    const double upperCover = cover.GetTvByInfo(names::TopFace()).m_v1.y;
    if (!hasFlat && StartOf(slope).y + kBarOffset > upperCover + kTolerance) return stations;

    if (bSlope) {
        // The slope's bars stand up to the top of the haunch, where it meets the lower cover line.
        const CDPoint climb = slope.GetXyDir(FALSE);
        slope.m_v2 = MeetingOr(slope.m_v2, slope, lowerCover);
        CDPoint hit;
        if (GetXyMatchSegAndLine(StartOf(slope), EndOf(slope), StartOf(endCover),
                                 endCover.GetXyDir(FALSE), hit)) {
            slope.m_v2 = hit;
        }
        // A haunch bar that starts above the top of the haunch, on the start face's cover line,
        // has none up its slope: turned back, they would stand within that cover.
        const CDPoint rise = EndOf(slope) - StartOf(slope);
        const bool climbsToTheTop = rise.x * climb.x + rise.y * climb.y >= 0;
        const CDPoint along = slope.GetXyDir(FALSE);
        const CDPoint inward = Turned(along, slab.m_bStt ? -90 : 90) * kBarOffset;
        if (climbsToTheTop && !ComparePoint(along, CDPoint(), "=", kTolerance)) {
            // None stands at the knee; a step that lands on the slope's end, within the
            // dimension tolerance, still counts. The length comes out of covers and crossings, so
            // an exact test would let rounding add or drop the last bar with the slab's frame.
            // A slope of no finite length, as from a haunch depth that is no number, has no
            // stations: the test below would never end on it. Nor has one out of all proportion.
            const double length = slope.GetLength(FALSE);
            if (pastLimit(length)) return {};
            CDPoint station = StartOf(slope);
            for (double run = spacing; std::isfinite(length) && inProportion(length) &&
                                       !Compare(length, run, "<", kTolerance);
                 run += spacing) {
                station += along * spacing;
                // On a steep slope a station turned toward the start face may stand within its
                // cover, near the bar's start on that face's cover line: there is none.
                if (BeyondFaceCover(station + inward, startCover, slab.m_bStt != 0) < -kTolerance) {
                    continue;
                }
                stations.push_back(station + inward);
            }
        }
    }

    if (bHor) {
        std::vector<CDPoint> flatBars;
        if (!hasFlat) {
            // A haunch bar that is the slope alone has its one horizontal station where the slope
            // starts, on the start face's cover line.
            flatBars.push_back(StartOf(slope) + CDPoint(0, kBarOffset));
        } else {
            const CDPoint along = flat.GetXyDir(FALSE);
            const CDPoint inward = Turned(along, slab.m_bStt ? 90 : -90) * kBarOffset;
            flatBars.push_back(StartOf(flat) + inward);
            if (!ComparePoint(along, CDPoint(), "=", kTolerance)) {
                // The last gap, up to the start face, is at most one spacing: a step that lands on
                // the face, within the dimension tolerance, gives way to the face's own station.
                // One out of all proportion keeps only its two ends.
                const double length = flat.GetLength(FALSE);
                if (pastLimit(length)) return {};
                CDPoint station = StartOf(flat);
                for (double run = spacing; std::isfinite(length) && inProportion(length) &&
                                           Compare(length, run, ">", kTolerance);
                     run += spacing) {
                    station += along * spacing;
                    flatBars.push_back(station + inward);
                }
                flatBars.push_back(EndOf(flat) + inward);
            }
        }
        // From the start face to the knee, then on up the slope: the flat's stations go in front,
        // the last first.
        stations.insert(stations.begin(), flatBars.rbegin(), flatBars.rend());
    }
    if (stations.size() > static_cast<std::size_t>(kMaxPositions)) stations.clear();
    return stations;
}

}  // namespace

void CApsApp::GetXyRebarSideHunchSup(CDPointArray& xyArr, BOOL bSlope, BOOL bHor) {
    xyArr.RemoveAll();
    for (const CDPoint station : HunchSupStations(*this, bSlope, bHor)) xyArr.Add(station);
}

void CApsApp::GetTvRebarPlanMainHunch(CTwinVectorArray& tvArr, CTwinVectorArray& tvArrSlope,
                                      BOOL bOnePiece) {
    tvArr.RemoveAll();
    tvArrSlope.RemoveAll();
    if (!IsRebarHunch() || m_tvArrPlan.GetSize() == 0) return;

    CTwinVectorArray hunchBar;
    GetTvRebarSideHunch(hunchBar);
    // A haunch within the start face's cover has no haunch main bar, in side view or in plan.
    if (hunchBar.GetSize() == 0) return;
    const double flatLength = hunchBar.GetHorLength(names::LowerFace2());
    const double slopeLength = hunchBar.GetHorLength(names::LowerSlope());

    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);
    const CTwinVector base = CutBaseLine(cover);
    CDPointArray bars;
    LayCentred(bars, StartOf(base), EndOf(base), GetCTCHunchMain());

    const CDPoint along(m_bStt ? -1 : 1, 0);
    if (bOnePiece) {
        CRebarPlacing::MakePointArrayToLineArray(bars, tvArr, along, flatLength + slopeLength,
                                                 FALSE);
        return;
    }
    CRebarPlacing::MakePointArrayToLineArray(bars, tvArr, along, flatLength, FALSE);
    CRebarPlacing::MoveRebar(bars, along * flatLength);
    CRebarPlacing::MakePointArrayToLineArray(bars, tvArrSlope, along, slopeLength, FALSE);
}

long approach_slab::HunchMainBarCount(CApsApp& slab) {
    if (!slab.IsRebarHunch() || slab.m_tvArrPlan.GetSize() == 0) return 0;
    const double spacing = slab.GetCTCHunchMain();
    if (!IsUsableSpacing(spacing)) return 0;
    CTwinVectorArray hunchBar;
    slab.GetTvRebarSideHunch(hunchBar);
    if (hunchBar.GetSize() == 0) return 0;
    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    const CTwinVector base = CutBaseLine(cover);
    // As many as `LayCentred` lays along the cut base line.
    const SpacingFit fit = CentredFit(Distance(StartOf(base), EndOf(base)), spacing);
    return std::max<long>(fit.count + 1, 0);
}

CDPoint CApsApp::GetXyDirSupHunch() {
    return m_tvArrPlan.GetTvByInfo(names::BaseLine()).GetXyDir(m_bStt);
}

namespace {

/// Lays the plan's haunch distribution bars into `bars`: the cover outline's base line first,
/// then the pieces inside the cover of each station's bar, in the order of the stations.
template <class Bars>
void LayPlanSupHunch(CApsApp& slab, Bars& bars) {
    if (!slab.IsRebarHunch() || slab.m_tvArrPlan.GetSize() == 0) return;

    const CDPoint along = slab.GetXyDirSupHunch();
    const std::vector<CDPoint> stations = HunchSupStations(slab, TRUE, TRUE);
    if (stations.empty()) return;

    CTwinVectorArray sideCover;
    slab.GetTvRebarSideOut(sideCover, FALSE);
    const double startGap = stations[0].x - sideCover.GetTvByInfo(names::StartFace()).m_v1.x;

    CTwinVectorArray cover;
    slab.GetTvRebarPlanOut(cover);
    const CDPoint anchor = StartOf(CutBaseLine(cover));
    // Side covers that cross before the base line shrink the cover base line to a point.
    const CTwinVector base = cover.GetTvByInfo(names::BaseLine());
    if (base.GetLength(FALSE) > kShortestBar) bars.AddBase(base);

    // The first station stands at the start face. Each bar keeps its distance from it along the
    // slab and runs through the base line's start level, parallel to the base line. Each is
    // clipped as soon as it is laid, so that only the pieces kept are ever held: a long side view
    // may have very many stations, most of them beyond the plan.
    if (stations.size() > 1) {
        CVectorArray area;
        cover.GetToVectorArray(area);
        BarClipper clipper(area, true, true);
        const double firstX = stations[0].x;
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const CDPoint start =
                CDPoint(anchor.x + (stations[i].x - firstX) - startGap, anchor.y) -
                along * (kRawSupLength / 2);
            bars.AddPieces(clipper, Segment(start, start + along * kRawSupLength));
        }
    }
    bars.Finish();
}

/// Holds the haunch distribution bars for the plan's callers, the base line in front.
class HunchSupArray {
public:
    explicit HunchSupArray(CTwinVectorArray& bars) : m_bars(bars) { m_bars.RemoveAll(); }

    void AddBase(const CTwinVector& base) { m_base = base; }
    void AddPieces(BarClipper& clipper, const CTwinVector& bar) { clipper.AddPieces(bar, m_bars); }
    void Finish() {
        if (m_base) m_bars.InsertAt(0, *m_base);
    }

private:
    CTwinVectorArray& m_bars;
    std::optional<CTwinVector> m_base;
};

/// Measures the haunch distribution bars as `HunchSupArray` would hold them, in its order, and
/// keeps only what a schedule reads.
class HunchSupMeasure {
public:
    void AddBase(const CTwinVector& base) { m_lengths.Take(base.GetLength(FALSE)); }
    void AddPieces(BarClipper& clipper, const CTwinVector& bar) {
        const std::vector<CDPoint>& ends = clipper.KeptEndsOf(bar);
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            m_piece = bar;
            ShrinkToChord(m_piece, ends[i], ends[i + 1]);
            m_lengths.Take(m_piece.GetLength(FALSE));
        }
    }
    void Finish() {}
    const BarLengths& Lengths() const { return m_lengths; }

private:
    CTwinVector m_piece;
    BarLengths m_lengths;
};

}  // namespace

void CApsApp::GetTvRebarPlanSupHunch(CTwinVectorArray& tvArr) {
    HunchSupArray bars(tvArr);
    LayPlanSupHunch(*this, bars);
}

BarLengths approach_slab::MeasurePlanSupHunch(CApsApp& slab) {
    HunchSupMeasure bars;
    LayPlanSupHunch(slab, bars);
    return bars.Lengths();
}

void CApsApp::GetTvCuttingAreaHunchRebar(CTwinVectorArray& tvArr) {
    tvArr.RemoveAll();
    if (!IsRebarHunch()) return;

    CTwinVectorArray cover;
    GetTvRebarPlanOut(cover);
    const CTwinVector base = cover.GetTvByInfo(names::BaseLine());
    const double shorterSide = GetWidth(1) <= GetWidth(0) ? GetWidth(1) : GetWidth(0);
    const double halfHeight = base.GetVerLength() / 10;
    double reach = shorterSide / 3;

    // On a skewed base line the mark reaches 100 beyond the skew over its height.
    const CTwinVector centre = GetTvCenterPlan();
    // A line that misses the base line leaves its own point.
    const auto onBase = [&](CDPoint point, CDPoint direction) {
        return MeetingOr(point, point, direction, base);
    };
    const CDPoint above = onBase(CDPoint(centre.m_v1.x, centre.m_v2.y + halfHeight), m_xyDir);
    const CDPoint below = onBase(CDPoint(centre.m_v1.x, centre.m_v2.y - halfHeight), m_xyDir);
    const double skew = std::abs(above.x - below.x);
    if (reach < skew) reach = skew + 100;

    const CDPoint away(m_bStt ? -1 : 1, 0);
    const CDPoint middle = base.GetXyMid();
    const CDPoint low = onBase(CDPoint(middle.x, middle.y - halfHeight), CDPoint(1, 0));
    const CDPoint high = onBase(CDPoint(middle.x, middle.y + halfHeight), CDPoint(1, 0));
    const CDPoint cutStart = m_bStt ? low : high;
    const CDPoint cutEnd = m_bStt ? high : low;
    const CDPoint arcStart = cutEnd + away * reach;
    const CDPoint arcEnd = arcStart + CDPoint(0, m_bStt ? -2 * halfHeight : 2 * halfHeight);

    const CString& line = "선"_kr;
    tvArr.Add(Segment(cutStart, cutEnd, line));
    tvArr.Add(Segment(cutEnd, arcStart, line));
    // A half circle on its diameter, counter-clockwise: it bulges away from the base line.
    tvArr.Add(CTwinVector(CVector(arcStart.x, arcStart.y, kArcCentreLeft),
                          CVector(arcEnd.x, arcEnd.y, halfHeight), {}, {}, "원"_kr));
    tvArr.Add(Segment(arcEnd, cutStart, line));
}
