// Outline elements that run parallel to a road alignment.
#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"
#include "underspan/platform/numeric.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;

namespace {

/// The stations at which the stretches of an alignment element meet.
struct Joints {
    // Each station builds on the one before. With the road starting at 1000, a start distance of
    // 200 and lengths 50, 100 and 50, the joints are 1200, 1250, 1350 and 1400. The straight then
    // runs to the next element's start, or for its own length on the last element.
    Joints(const CLineInfo& road, const CLineSplit& element)
        : entryStart(road.m_dStationStt + element.m_dStartDistance),
          arcStart(entryStart + element.m_dEntryLength),
          arcEnd(arcStart + element.m_dArcLength),
          exitEnd(arcEnd + element.m_dExitLength),
          tangentEnd(element.m_pNext ? road.m_dStationStt + element.m_pNext->m_dStartDistance
                                     : exitEnd + element.m_dTangentLength) {}

    // Members are initialised in this order, which the constructor's sums depend on.
    double entryStart, arcStart, arcEnd, exitEnd, tangentEnd;
};

/// Whether adding `step` over and over gets from one station to the other.
bool CanStep(double from, double to, double step) {
    // A step that is zero, negative, not a number or lost to rounding beside the larger station
    // fails the first test; the second bounds the number of chords.
    const double largest = std::max(std::abs(from), std::abs(to));
    return largest + step / 2 > largest && (to - from) / step < kMaxCount;
}

/// Appends pieces of one parallel of the road to an outline.
struct Parallel {
    void AddChord(double from, double to) const {
        outline.Add(Segment(road.GetXyLineDis(from, offset), road.GetXyLineDis(to, offset)));
    }

    void AddChords(double from, double to, double step) const {
        if (CanStep(from, to, step)) {
            // The strict comparison leaves the last chord a remainder that is never empty: 0 to 25
            // by 10 gives 0-10, 10-20 and 20-25, and 0 to 20 gives two chords.
            for (; from + step < to; from += step) AddChord(from, from + step);
        }
        AddChord(from, to);
    }

    /// Arc elements are at most half a turn, so a loop takes several.
    void AddArcs(const CLineSplit& element, double from, double to) const {
        const long turn = element.GetDirectionRotate();
        // An offset to the right widens a left turn and tightens a right one: with radius 100 and
        // offset 10, a `turn` of 1 gives 110 and -1 gives 90.
        const double radius = turn * offset + element.GetRadius_Split();
        if (!(radius > 0)) return;

        const auto pointAt = [&](double station) {
            // The sign of `turn` makes the sideways direction point away from the centre in both
            // kinds of turn.
            const CDPoint outwards = road.GetAngleAzimuth(station).RotateInv90() * turn;
            return element.m_xyCentre + outwards * radius;
        };
        // Stations run along the centre line, so the angle comes from its radius, not the
        // parallel's.
        const double sweep = (to - from) / element.GetRadius_Split();
        // A length of 400 at radius 100 sweeps 4 radians, a little over half a turn, and gives two
        // pieces. An empty sweep still gives one.
        const long count = std::max(TruncateToCount(std::ceil(sweep / kPi)), 1L);
        CDPoint start = pointAt(from);
        for (long i = 1; i <= count; ++i) {
            // The last piece uses `to` itself, so rounding leaves no gap before the next stretch.
            const CDPoint end = pointAt(i == count ? to : from + (to - from) * i / count);
            // Exchanging the ends keeps the arc counter-clockwise when the road turns right.
            outline.Add(turn < 0 ? CTwinVector(end, start, kArcCentreLeft, radius)
                                 : CTwinVector(start, end, kArcCentreLeft, radius));
            start = end;
        }
    }

    CTwinVectorArray& outline;
    const CLineInfo& road;
    double offset;
};

}  // namespace

void CTwinVectorArray::AddFromLineInfo(const CLineInfoApp* road, double startStation,
                                       double endStation, double offset, double step) {
    if (!road) return;
    if (startStation == 0 && endStation == 0) {
        startStation = road->m_dStationStt;
        endStation = road->GetStationEpLine();
    }
    // Comes before the stations are put in order, so a straight road keeps the direction the
    // caller gave.
    if (road->GetQtyIp() == 0) {
        Parallel{*this, *road, offset}.AddChord(startStation, endStation);
        return;
    }

    if (endStation < startStation) std::swap(startStation, endStation);
    double station = startStation;
    const long last = road->GetNumberIp(endStation);
    for (long number = road->GetNumberIp(startStation); number <= last; ++number) {
        const CLineSplit* const element = road->GetLineSplitByIp(number);
        if (!element) continue;
        // Moves `station` on, so the next element continues where this one stopped.
        AddFromLineSplit(road, element, station, endStation, offset, step);
        if (AtLeast(station, endStation)) break;
    }
}

void CTwinVectorArray::AddFromLineInfo(const CLineInfoApp* road, CDPoint from, CDPoint to,
                                       BOOL onLeft, double) {
    constexpr double kChordStep = 600;
    if (!road) return;
    double startStation = 0;
    double endStation = 0;
    road->GetStationMatchVerticalByXy(from, startStation);
    road->GetStationMatchVerticalByXy(to, endStation);
    // Measured from `from` to the centre line at its own station. It has no sign, so `onLeft`
    // supplies one; `to` contributes only its station.
    const double distance =
        Distance(from, road->GetXyLineByLengthAndAngle(startStation, 0, {0, 1}));
    AddFromLineInfo(road, startStation, endStation, onLeft ? -distance : distance, kChordStep);
}

void CTwinVectorArray::AddFromLineSplit(const CLineInfoApp* road, const CLineSplit* element,
                                        double& station, double endStation, double offset,
                                        double step) {
    constexpr double kShortestArc = 0.001;
    CheckArgument(road && element, "an alignment and one of its elements are needed");
    const Parallel parallel{*this, *road, offset};
    const Joints joints(*road, *element);

    // Moves `station` to `joint`, or to the end when that lies within `reach`; returns its old
    // value.
    bool finished = false;
    const auto advance = [&](double joint, double reach) {
        // Once set, this keeps the later stretches from being added. With `station` 1200, a joint
        // at 1250 and the end at 1230, `station` becomes 1230 and 1200 is returned.
        finished = endStation <= reach;
        return std::exchange(station, finished ? endStation : joint);
    };

    // Only the road's first element has a straight before it to add; elsewhere that straight was
    // the previous element's tangent.
    if (element == road->GetLineSplitStt() && station <= joints.entryStart) {
        const double from = advance(joints.entryStart, joints.entryStart);
        parallel.AddChord(from, station);
    }
    if (!finished && station < joints.arcStart) {
        const double from = advance(joints.arcStart, joints.arcStart);
        parallel.AddChords(from, station, step);
    }
    if (!finished && station <= joints.arcEnd) {
        const double from = advance(joints.arcEnd, joints.arcEnd);
        // A negligible arc is passed over, though `station` still moves beyond it, unless the run
        // ends there.
        if (finished || element->m_dArcLength > kShortestArc) {
            parallel.AddArcs(*element, from, station);
        }
    }
    if (!finished && station < joints.exitEnd) {
        // From inside the transition, the chords may run on into the straight.
        const double from = advance(joints.exitEnd, station + element->m_dExitLength);
        parallel.AddChords(from, station, step);
    }
    if (!finished && station < joints.tangentEnd) {
        // The joint is computed just as the next element's `entryStart`, so the two meet exactly.
        const double from = advance(joints.tangentEnd, joints.tangentEnd);
        parallel.AddChord(from, station);
    }
}

void CTwinVectorArray::AddFromLSClothoid(const CLineInfoApp* road, double startStation,
                                         double endStation, double offset, double step) {
    CheckArgument(road != nullptr, "an alignment is needed");
    // The stations are neither exchanged nor checked against a transition: the chords follow
    // whatever the road does there, and falling stations give a single chord.
    Parallel{*this, *road, offset}.AddChords(startStation, endStation, step);
}
