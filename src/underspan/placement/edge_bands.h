/// An area's edges sorted by where they lie along one coordinate, so that a question about a narrow
/// range of it passes over the edges that lie elsewhere.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace underspan {

/// The range of one coordinate within which an edge may matter. An edge that never matters has a
/// low of +infinity and a high of -infinity; one with a NaN bound matters everywhere.
struct EdgeSpan {
    double low = 0;
    double high = 0;
};

/// Which of the slots 0 to `last`, each 1 / `perUnit` wide from `origin`, holds `value`: never
/// decreases as `value` grows, so that a span and a value inside it share a slot. NaN and what
/// lies before the first slot take the first, what lies beyond the last the last.
inline std::size_t SlotOf(double value, double origin, double perUnit, std::size_t last) {
    const double place = (value - origin) * perUnit;
    if (!(place > 0)) return 0;
    if (place >= static_cast<double>(last)) return last;
    return static_cast<std::size_t>(place);
}

/// The indices 0, 1, ... of `count` edges, in order.
struct EdgeIndices {
    struct Iterator {
        std::uint32_t operator*() const { return index; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }
        std::uint32_t index;
    };
    Iterator begin() const { return {0}; }
    Iterator end() const { return {count}; }
    std::uint32_t count;
};

class EdgeBands {
public:
    EdgeBands() = default;
    /// `spans[i]` belongs to edge i. A band lists its edges in ascending order, or by descending
    /// `rank[i]` when that is given.
    explicit EdgeBands(std::vector<EdgeSpan> spans, const std::vector<double>& rank = {});

    /// The edges among which are all whose span meets [low, high]: those listed in the one band
    /// that holds the range, or every edge in ascending order when the range reaches beyond one
    /// band or is not finite.
    std::span<const std::uint32_t> Candidates(double low, double high) const {
        if (m_firstMember.empty() || !std::isfinite(low) || !std::isfinite(high))
            return m_everyEdge;
        const std::size_t band = BandOf(low);
        if (band != BandOf(high)) return m_everyEdge;
        return std::span(m_members).subspan(m_firstMember[band],
                                            m_firstMember[band + 1] - m_firstMember[band]);
    }

    /// The edges listed in the bands that [low, high] reaches, each once and in ascending order,
    /// when that is at most `mostBands` bands and the bands list their edges in ascending order;
    /// nothing otherwise. The edges of several bands are gathered into `gathered`.
    std::optional<std::span<const std::uint32_t>> CandidatesAmong(
        double low, double high, std::size_t mostBands, std::vector<std::uint32_t>& gathered) const;

    /// The listings of the band that holds the finite `value`, as a range of `Listings()`.
    std::pair<std::uint32_t, std::uint32_t> ListingsAt(double value) const {
        const std::size_t band = BandOf(value);
        return {m_firstMember[band], m_firstMember[band + 1]};
    }

    /// Every band's edges, band after band.
    std::span<const std::uint32_t> Listings() const { return m_members; }

    /// Whether the span of `edge` meets [low, high]; always true for a range that is not finite.
    bool Meets(std::uint32_t edge, double low, double high) const {
        const EdgeSpan& span = m_spans[edge];
        return !(span.high < low) && !(high < span.low);
    }

private:
    std::size_t BandOf(double value) const {
        return SlotOf(value, m_origin, m_bandsPerUnit, m_lastBand);
    }

    std::vector<EdgeSpan> m_spans;
    std::vector<std::uint32_t> m_everyEdge;
    double m_origin = 0;
    double m_bandsPerUnit = 0;
    std::size_t m_lastBand = 0;
    /// Band b lists m_members[m_firstMember[b]] up to m_members[m_firstMember[b + 1]].
    std::vector<std::uint32_t> m_firstMember;
    std::vector<std::uint32_t> m_members;
    /// Every band lists its edges in ascending order.
    bool m_ascending = true;
};

}  // namespace underspan
