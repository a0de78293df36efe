/// Telling the sides of a straight piece's stretches from one another along the piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace underspan {

enum class Location { kOutside, kBoundary, kInside };

/// Follows a straight piece's stretches in order, for a boundary whose point test's answer changes
/// where the piece crosses an edge, an arc or the line behind a ring's loose end
/// (`PreparedArea::RingsKeepApart`). A stretch's middle lies on the side of an earlier middle when
/// the piece crosses them an even number of times between the two, and on the other side when it
/// crosses them an odd number of times, so long as no crossing comes so near either middle, nor
/// anything that cannot be counted so near the piece between them, that rounding could tell
/// otherwise. It lies on the boundary when an edge that comes near enough holds it. Elsewhere its
/// side must be found afresh. Positions are distances along the piece.
class SideWalk {
public:
    void Clear();
    /// An edge that passes the piece's line at `distance`, its ends clearly on either side. The
    /// middles must keep out of `blurred`, and only within `mayHold` can the edge hold one. One
    /// that does not `flip` the side, as where a point test's count changes twice at one place,
    /// only keeps the middles out and may hold them.
    void AddCrossing(double distance, double blurredLow, double blurredHigh, double mayHoldLow,
                     double mayHoldHigh, std::uint32_t edge, bool flips = true);
    /// An edge that does not clearly cross the piece's line but may hold middles within
    /// `mayHold`, and comes too near the piece within `blurred` (an empty span when it does not)
    /// for middles there, or the piece between two middles, to be told.
    void AddNear(double blurredLow, double blurredHigh, double mayHoldLow, double mayHoldHigh,
                 std::uint32_t edge);
    /// Something that no side can be told beside.
    void AddUnknown();

    /// Gets ready for the middles, after the last `Add`.
    void Start();
    /// The side of the stretch whose middle lies at `middle`, when it follows from an earlier
    /// one. `holds(edge)` tells whether that edge holds the middle. The middles must come in
    /// order, and each side, followed or found, is then told to `Found`.
    std::optional<Location> Follow(double middle, auto holds);
    /// A side found by a point test, from which later ones may follow unless `alone`.
    void Found(Location location, bool alone = false);

private:
    struct Crossing {
        double distance;
        double blurredLow;
        double blurredHigh;
        double mayHoldLow;
        double mayHoldHigh;
        std::uint32_t edge;
        bool flips;
    };
    struct Near {
        double low;
        double high;
        std::uint32_t edge;
    };
    struct Interval {
        double low;
        double high;
    };

    /// Whether the middle lies clear of every blurred span; moves the sweep on to it.
    bool IsClear(double middle);
    /// Whether a blurred span of an edge that does not clearly cross starts by the middle last
    /// asked about and reaches back to `from`.
    bool IsBlurredSince(double from) const;
    /// Whether one of the edges that may hold the middle does.
    bool IsHeld(double middle, auto holds) const;

    /// By distance, with the highest blurred end of each and those before it, and the lowest
    /// blurred start of each and those after it; the same for where they may hold a middle.
    std::vector<Crossing> m_crossings;
    std::vector<double> m_blurredHighest;
    std::vector<double> m_blurredLowest;
    std::vector<double> m_holdHighest;
    std::vector<double> m_holdLowest;
    /// How many of the crossings before each flip the side.
    std::vector<std::size_t> m_flipsBefore;
    /// By their low ends, with the highest end of each and those before it.
    std::vector<Near> m_near;
    std::vector<double> m_nearHighest;
    std::vector<Interval> m_blurred;
    std::vector<double> m_blurredNearHighest;
    bool m_lost = false;

    /// The crossings before the middle last asked about, and how many blurred spans and near
    /// edges that do not clearly cross start at or before it.
    std::size_t m_passed = 0;
    std::size_t m_blurredStarted = 0;
    std::size_t m_nearStarted = 0;

    struct Middle {
        double distance = 0;
        /// Of those that flip the side.
        std::size_t crossingsBefore = 0;
        bool clear = false;
    };
    Middle m_pending;
    /// The last middle clear of every blurred span that lay inside or outside.
    struct Known {
        Middle middle;
        Location location;
    };
    std::optional<Known> m_known;
};

std::optional<Location> SideWalk::Follow(double middle, auto holds) {
    m_pending = {middle, 0, IsClear(middle)};
    m_pending.crossingsBefore = m_lost ? 0 : m_flipsBefore[m_passed];
    if (!m_pending.clear || !m_known || IsBlurredSince(m_known->middle.distance))
        return std::nullopt;
    if (IsHeld(middle, holds)) return Location::kBoundary;
    const bool flips = (m_pending.crossingsBefore - m_known->middle.crossingsBefore) % 2 != 0;
    if (!flips) return m_known->location;
    return m_known->location == Location::kInside ? Location::kOutside : Location::kInside;
}

bool SideWalk::IsHeld(double middle, auto holds) const {
    // Those that may hold the middle lie about its place among the crossings, as far as the
    // highest ends before it and the lowest starts after it reach.
    for (std::size_t i = m_passed; i-- > 0 && m_holdHighest[i] >= middle;) {
        const Crossing& crossing = m_crossings[i];
        if (crossing.mayHoldHigh >= middle && crossing.mayHoldLow <= middle && holds(crossing.edge))
            return true;
    }
    for (std::size_t i = m_passed; i < m_crossings.size() && m_holdLowest[i] <= middle; ++i) {
        const Crossing& crossing = m_crossings[i];
        if (crossing.mayHoldHigh >= middle && crossing.mayHoldLow <= middle && holds(crossing.edge))
            return true;
    }
    for (std::size_t i = m_nearStarted; i-- > 0 && m_nearHighest[i] >= middle;) {
        if (m_near[i].high >= middle && holds(m_near[i].edge)) return true;
    }
    return false;
}

}  // namespace underspan
