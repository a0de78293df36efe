#include "underspan/placement/crossing_rings.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

using namespace underspan;

namespace {

bool ComesFirst(const CDPoint& a, const CDPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool IsSame(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }

/// An edge in the frame of the ray: across it (the level) from `low` to `high`, and along it from
/// `alongAtLow` to `alongAtHigh`. A ray at level v crosses it when low <= v < high.
struct Span {
    double AlongAt(double level) const {
        if (level == low) return alongAtLow;
        if (level == high) return alongAtHigh;
        return alongAtLow + (level - low) / (high - low) * (alongAtHigh - alongAtLow);
    }

    double low;
    double high;
    double alongAtLow;
    double alongAtHigh;
};

/// Whether two spans come within `apart` of each other along the ray at some level that crosses
/// both. Their gap changes linearly with the level, so its two ends tell.
bool ComeClose(const Span& a, const Span& b, double apart) {
    const double low = std::max(a.low, b.low);
    const double high = std::min(a.high, b.high);
    if (!(low < high)) return false;
    const double atLow = a.AlongAt(low) - b.AlongAt(low);
    const double atHigh = a.AlongAt(high) - b.AlongAt(high);
    return !((atLow > apart && atHigh > apart) || (atLow < -apart && atHigh < -apart));
}

/// Sweeps across the levels keeping the spans that a ray there crosses in their order along it:
/// the first two spans to come close are neighbours in that order when one of them arrives or a
/// span between them leaves, so only neighbours are compared.
bool KeepApart(const std::vector<Span>& spans, double apart) {
    struct Event {
        double level;
        bool arrives;
        std::uint32_t span;
    };
    std::vector<Event> events;
    events.reserve(2 * spans.size());
    for (std::uint32_t i = 0; i < spans.size(); ++i) {
        events.push_back({spans[i].low, true, i});
        events.push_back({spans[i].high, false, i});
    }
    // A span leaves at its high level before one that starts there arrives.
    std::ranges::sort(events, [](const Event& a, const Event& b) {
        return a.level < b.level || (a.level == b.level && !a.arrives && b.arrives);
    });

    double level = 0;
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const double alongA = spans[a].AlongAt(level);
        const double alongB = spans[b].AlongAt(level);
        return alongA < alongB || (alongA == alongB && a < b);
    };
    using Order = std::set<std::uint32_t, decltype(before)>;
    Order order(before);
    std::vector<Order::iterator> places(spans.size(), order.end());
    const auto closeTo = [&](Order::iterator a, Order::iterator b) {
        return a != order.end() && b != order.end() && ComeClose(spans[*a], spans[*b], apart);
    };
    for (const Event& event : events) {
        level = event.level;
        if (event.arrives) {
            const auto place = order.insert(event.span).first;
            places[event.span] = place;
            if (place != order.begin() && closeTo(std::prev(place), place)) return false;
            if (closeTo(place, std::next(place))) return false;
        } else {
            const auto place = places[event.span];
            const auto next = order.erase(place);
            if (next != order.begin() && closeTo(std::prev(next), next)) return false;
        }
    }
    return true;
}

}  // namespace

bool underspan::CrossingsKeepApartAlong(std::span<const StraightEdge> edges,
                                        std::span<const StraightEdge> eitherWay, CDPoint ray,
                                        double apart) {
    // Edges that rise across the ray and those that fall are kept apart from their own kind only:
    // a rising and a falling crossing at one place cancel out however they are counted. One of
    // `eitherWay` is kept apart from both kinds.
    std::vector<Span> rising;
    std::vector<Span> falling;
    const auto add = [&](const StraightEdge& edge, bool toBoth) {
        const double fromLevel = ray.GetCrossProduct(edge.from);
        const double toLevel = ray.GetCrossProduct(edge.to);
        const double fromAlong = ray.GetDot(edge.from);
        const double toAlong = ray.GetDot(edge.to);
        const Span upward{fromLevel, toLevel, fromAlong, toAlong};
        const Span downward{toLevel, fromLevel, toAlong, fromAlong};
        if (fromLevel < toLevel) rising.push_back(upward);
        if (toLevel < fromLevel) falling.push_back(downward);
        if (toBoth && fromLevel < toLevel) falling.push_back(upward);
        if (toBoth && toLevel < fromLevel) rising.push_back(downward);
    };
    for (const StraightEdge& edge : edges) add(edge, false);
    for (const StraightEdge& edge : eitherWay) add(edge, true);
    return KeepApart(rising, apart) && KeepApart(falling, apart);
}

std::vector<CDPoint> underspan::OddEnds(std::vector<CDPoint> ends) {
    std::ranges::sort(ends, ComesFirst);
    std::vector<CDPoint> odd;
    for (std::size_t first = 0; first < ends.size();) {
        std::size_t next = first + 1;
        while (next < ends.size() && IsSame(ends[next], ends[first])) ++next;
        if ((next - first) % 2 != 0) odd.push_back(ends[first]);
        first = next;
    }
    return odd;
}
