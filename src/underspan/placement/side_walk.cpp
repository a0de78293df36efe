/*
 * Carries a known side from one point of a line to later ones by counting the crossings between
 * them. Crossings and near edges are gathered first, then `Start` sorts them and builds running
 * extremes, and each query after that only moves three indices forward. That is why the middles
 * must come in order and why nothing may be added after `Start`. Once `m_lost` is set, no middle
 * counts as clear until `Clear`, so no side is carried over.
 */
#include "underspan/placement/side_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace underspan;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool AreFinite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

/// The highest of `high(i)` for each i and those before it.
std::vector<double> HighestSoFar(std::size_t count, auto high) {
    std::vector<double> highest(count);
    double running = -kInfinity;
    // Highs of 3, 9 and 5 give 3, 9 and 9, so one look at entry i tells how far anything up to i
    // reaches.
    for (std::size_t i = 0; i < count; ++i) highest[i] = running = std::max(running, high(i));
    return highest;
}

/// The lowest of `low(i)` for each i and those after it.
std::vector<double> LowestFromHere(std::size_t count, auto low) {
    std::vector<double> lowest(count);
    double running = kInfinity;
    for (std::size_t i = count; i-- > 0;) lowest[i] = running = std::min(running, low(i));
    return lowest;
}

}  // namespace

// Leaves the sweep indices and the known side alone; `Start` resets those, so it must run before
// the next query.
void SideWalk::Clear() {
    m_crossings.clear();
    m_near.clear();
    m_blurred.clear();
    m_lost = false;
}

void SideWalk::AddCrossing(double distance, double blurredLow, double blurredHigh,
                           double mayHoldLow, double mayHoldHigh, std::uint32_t edge, bool flips) {
    // The crossing is still stored, but `Start` returns before sorting when lost, so a NaN never
    // reaches the sort.
    if (!AreFinite({distance, blurredLow, blurredHigh, mayHoldLow, mayHoldHigh})) m_lost = true;
    m_crossings.push_back(
        {distance, blurredLow, blurredHigh, mayHoldLow, mayHoldHigh, edge, flips});
}

void SideWalk::AddNear(double blurredLow, double blurredHigh, double mayHoldLow, double mayHoldHigh,
                       std::uint32_t edge) {
    // Infinite blurred ends are allowed, as an empty span may be given that way. NaN needs its own
    // test, since it would fail the comparison below and the span would be dropped unnoticed.
    if (!AreFinite({mayHoldLow, mayHoldHigh}) || std::isnan(blurredLow) || std::isnan(blurredHigh))
        m_lost = true;
    m_near.push_back({mayHoldLow, mayHoldHigh, edge});
    if (blurredLow <= blurredHigh) m_blurred.push_back({blurredLow, blurredHigh});
}

void SideWalk::AddUnknown() { m_lost = true; }

void SideWalk::Start() {
    m_known.reset();
    m_passed = 0;
    m_blurredStarted = 0;
    m_nearStarted = 0;
    if (m_lost) return;
    std::ranges::sort(m_crossings, {}, &Crossing::distance);
    std::ranges::sort(m_near, {}, &Near::low);
    std::ranges::sort(m_blurred, {}, &Interval::low);
    const std::size_t count = m_crossings.size();
    m_blurredHighest =
        HighestSoFar(count, [&](std::size_t i) { return m_crossings[i].blurredHigh; });
    m_blurredLowest =
        LowestFromHere(count, [&](std::size_t i) { return m_crossings[i].blurredLow; });
    m_holdHighest = HighestSoFar(count, [&](std::size_t i) { return m_crossings[i].mayHoldHigh; });
    m_holdLowest = LowestFromHere(count, [&](std::size_t i) { return m_crossings[i].mayHoldLow; });
    // One entry more than there are crossings, so that `m_passed` is a valid index even past the
    // last. Flips of yes, no, yes give 0, 1, 1, 2.
    m_flipsBefore.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        m_flipsBefore[i + 1] = m_flipsBefore[i] + (m_crossings[i].flips ? 1 : 0);
    m_nearHighest = HighestSoFar(m_near.size(), [&](std::size_t i) { return m_near[i].high; });
    m_blurredNearHighest =
        HighestSoFar(m_blurred.size(), [&](std::size_t i) { return m_blurred[i].high; });
}

bool SideWalk::IsClear(double middle) {
    // Also guards the indexing below, because `Start` does not build the running extremes when
    // lost.
    if (m_lost || !std::isfinite(middle)) return false;
    while (m_passed < m_crossings.size() && m_crossings[m_passed].distance < middle) ++m_passed;
    while (m_blurredStarted < m_blurred.size() && m_blurred[m_blurredStarted].low <= middle)
        ++m_blurredStarted;
    while (m_nearStarted < m_near.size() && m_near[m_nearStarted].low <= middle) ++m_nearStarted;
    // With one crossing at 10 blurred from 9 to 11, a middle at 10.5 has passed it and 11 reaches
    // back over it, so it is not clear; a middle at 8 lies before it and short of 9, so it is.
    const bool nearCrossing =
        (m_passed > 0 && m_blurredHighest[m_passed - 1] >= middle) ||
        (m_passed < m_crossings.size() && m_blurredLowest[m_passed] <= middle);
    const bool nearOther =
        m_blurredStarted > 0 && m_blurredNearHighest[m_blurredStarted - 1] >= middle;
    return !nearCrossing && !nearOther;
}

// Relies on `IsClear` having moved the sweep to the later middle. A span from 4 to 5 counts
// between middles at 3 and 8, but not between 6 and 8.
bool SideWalk::IsBlurredSince(double from) const {
    return m_blurredStarted > 0 && m_blurredNearHighest[m_blurredStarted - 1] >= from;
}

void SideWalk::Found(Location location, bool alone) {
    // Pairs the side with the middle last given to `Follow`. A boundary answer is not kept, as it
    // has no opposite side to flip to; the earlier known middle stays and crossings go on being
    // counted from there.
    if (!alone && m_pending.clear && location != Location::kBoundary)
        m_known = Known{m_pending, location};
}
