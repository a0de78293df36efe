/*
 * Divides one coordinate into bands of equal width and lists in each the edges whose span reaches
 * it. The constructor visits the edges twice, first to count the listings and then to fill one
 * shared array, in which each band is a contiguous stretch. Lookups map a range to bands with the
 * same rounding as the constructor, so both agree on where a value belongs.
 */
#include "underspan/placement/edge_bands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "underspan/placement/insertion_sort.h"

using namespace underspan;

namespace {

/// Edges that span many bands are listed in each, so the bands are kept few enough for this many
/// listings at most.
constexpr std::size_t kMostListings = std::size_t{1} << 20;

constexpr std::size_t kBandsPerEdge = 4;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// Edge i takes `rank[i]`, so a rank that is not empty needs a value for every edge. It is read
// only during construction.
EdgeBands::EdgeBands(std::vector<EdgeSpan> spans, const std::vector<double>& rank)
    : m_spans(std::move(spans)) {
    const std::size_t count = m_spans.size();
    m_everyEdge.resize(count);
    std::iota(m_everyEdge.begin(), m_everyEdge.end(), 0);

    double lowest = kInfinity;
    double highest = -kInfinity;
    for (EdgeSpan& span : m_spans) {
        // Spans with a NaN bound become the whole line and are thus listed in every band.
        if (std::isnan(span.low) || std::isnan(span.high)) span = {-kInfinity, kInfinity};
        // Infinite bounds must not set the scale. Their edges still reach the first or last band,
        // because `SlotOf` clamps.
        if (std::isfinite(span.low)) lowest = std::min(lowest, span.low);
        if (std::isfinite(span.high)) highest = std::max(highest, span.high);
    }

    // Several bands to an edge, so that a band holds little more than the edges that span it.
    const std::size_t mostBands =
        std::max<std::size_t>(kMostListings / std::max<std::size_t>(count, 1), 1);
    // 100 edges get 400 bands. 1000 edges would get 4000, but the limit on listings allows 1048576
    // / 1000 = 1048.
    std::size_t bands = std::clamp<std::size_t>(kBandsPerEdge * count, 1, mostBands);
    m_origin = lowest;
    m_bandsPerUnit = static_cast<double>(bands) / (highest - lowest);
    // Catches spans that are all at one value, those without a finite bound, and an extent so
    // small that the scale overflows. A scale of 0 then sends every value to band 0.
    if (!(highest > lowest) || !std::isfinite(m_bandsPerUnit)) {
        bands = 1;
        m_origin = 0;
        m_bandsPerUnit = 0;
    }
    m_lastBand = bands - 1;

    // Counting and filling share this walk, so they are bound to visit the same listings.
    const auto forEachListing = [&](auto list) {
        for (std::uint32_t edge = 0; edge < count; ++edge) {
            const EdgeSpan& span = m_spans[edge];
            if (span.low > span.high) continue;
            for (std::size_t band = BandOf(span.low); band <= BandOf(span.high); ++band) {
                list(band, edge);
            }
        }
    };
    m_firstMember.assign(bands + 1, 0);
    // Counted one place further on, so that the running sum turns counts into starts: bands of 2,
    // 0 and 3 edges give 0, 2, 2, 5.
    forEachListing([&](std::size_t band, std::uint32_t) { ++m_firstMember[band + 1]; });
    std::partial_sum(m_firstMember.begin(), m_firstMember.end(), m_firstMember.begin());
    m_members.resize(m_firstMember.back());
    // The next free place in each band. Edges come in ascending order, so each band is filled in
    // that order.
    std::vector<std::uint32_t> filled(m_firstMember.begin(), m_firstMember.end() - 1);
    forEachListing([&](std::size_t band, std::uint32_t edge) { m_members[filled[band]++] = edge; });
    m_ascending = rank.empty();
    if (rank.empty()) return;
    // Bands are short, and sorting by insertion keeps ties in order as a stable sort does.
    constexpr std::uint32_t kShortBand = 32;
    const auto ranksHigher = [&](std::uint32_t a, std::uint32_t b) { return rank[a] > rank[b]; };
    for (std::size_t band = 0; band < bands; ++band) {
        const std::uint32_t first = m_firstMember[band];
        const std::uint32_t last = m_firstMember[band + 1];
        const auto begin = m_members.begin() + first;
        const auto end = m_members.begin() + last;
        if (last - first > kShortBand) {
            std::stable_sort(begin, end, ranksHigher);
        } else {
            SortByInsertion(begin, end, ranksHigher);
        }
    }
}

std::optional<std::span<const std::uint32_t>> EdgeBands::CandidatesAmong(
    double low, double high, std::size_t mostBands, std::vector<std::uint32_t>& gathered) const {
    // Bands sorted by rank are refused, since their lists are not in the promised ascending order.
    if (!m_ascending || m_firstMember.empty() || !std::isfinite(low) || !std::isfinite(high) ||
        high < low)
        return std::nullopt;
    const std::size_t first = BandOf(low);
    const std::size_t last = BandOf(high);
    // Bands 3 to 5 are three bands with a difference of 2, so equality is already one band too
    // many.
    if (last - first >= mostBands) return std::nullopt;
    const auto bandAt = [&](std::size_t band) {
        return std::span(m_members).subspan(m_firstMember[band],
                                            m_firstMember[band + 1] - m_firstMember[band]);
    };
    // A view of the stored listings; `gathered` is left untouched.
    if (first == last) return bandAt(first);
    gathered.clear();
    for (std::size_t band = first; band <= last; ++band) {
        const auto members = bandAt(band);
        gathered.insert(gathered.end(), members.begin(), members.end());
    }
    // An edge that spans several bands was gathered once from each. Lists 1, 4 and 1, 2, 4 become
    // 1, 2, 4. The result is a view of `gathered` and holds only until the caller changes that.
    std::ranges::sort(gathered);
    gathered.erase(std::unique(gathered.begin(), gathered.end()), gathered.end());
    return std::span<const std::uint32_t>(gathered);
}
