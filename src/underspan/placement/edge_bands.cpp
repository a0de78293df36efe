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

EdgeBands::EdgeBands(std::vector<EdgeSpan> spans, const std::vector<double>& rank)
    : m_spans(std::move(spans)) {
    const std::size_t count = m_spans.size();
    m_everyEdge.resize(count);
    std::iota(m_everyEdge.begin(), m_everyEdge.end(), 0);

    double lowest = kInfinity;
    double highest = -kInfinity;
    for (EdgeSpan& span : m_spans) {
        if (std::isnan(span.low) || std::isnan(span.high)) span = {-kInfinity, kInfinity};
        if (std::isfinite(span.low)) lowest = std::min(lowest, span.low);
        if (std::isfinite(span.high)) highest = std::max(highest, span.high);
    }

    // Several bands to an edge, so that a band holds little more than the edges that span it.
    const std::size_t mostBands =
        std::max<std::size_t>(kMostListings / std::max<std::size_t>(count, 1), 1);
    std::size_t bands = std::clamp<std::size_t>(kBandsPerEdge * count, 1, mostBands);
    m_origin = lowest;
    m_bandsPerUnit = static_cast<double>(bands) / (highest - lowest);
    if (!(highest > lowest) || !std::isfinite(m_bandsPerUnit)) {
        bands = 1;
        m_origin = 0;
        m_bandsPerUnit = 0;
    }
    m_lastBand = bands - 1;
    m_lastPlace = static_cast<double>(m_lastBand);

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
    forEachListing([&](std::size_t band, std::uint32_t) { ++m_firstMember[band + 1]; });
    std::partial_sum(m_firstMember.begin(), m_firstMember.end(), m_firstMember.begin());
    m_members.resize(m_firstMember.back());
    std::vector<std::uint32_t> filled(m_firstMember.begin(), m_firstMember.end() - 1);
    forEachListing([&](std::size_t band, std::uint32_t edge) { m_members[filled[band]++] = edge; });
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
