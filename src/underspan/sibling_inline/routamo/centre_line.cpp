#include "underspan/sibling_inline/routamo/centre_line.h"

#include <algorithm>
#include <iterator>

#include "underspan/geometry/compare.h"
#include "underspan/platform/numeric.h"

namespace underspan {
namespace {

/// Into how many equal pieces to cut `length`, so that none turns by more than `mostTurn`.
long PieceCount(const Stretch& stretch, double length, double mostTurn) {
    constexpr long kMostPieces = 4096;
    const double endCurvature = stretch.curvature + stretch.curvatureRate * length;
    const double sharpest = std::max(std::abs(stretch.curvature), std::abs(endCurvature));
    return std::min(TruncateToCount(sharpest * std::abs(length) / mostTurn), kMostPieces) + 1;
}

double HeadingAfter(const Stretch& stretch, double length) {
    return stretch.start.heading +
           (stretch.curvature + stretch.curvatureRate * length / 2) * length;
}

CDPoint ChordOfArc(const Stretch& arc, double length) {
    const double halfTurn = arc.curvature * length / 2;
    const double chord = halfTurn == 0 ? length : length * std::sin(halfTurn) / halfTurn;
    return ToDPointFromRadian(arc.start.heading + halfTurn) * chord;
}

/// The integral of the tangent, by the five-point Gauss-Legendre rule on pieces that turn so
/// little that only rounding error remains.
CDPoint ChordOfClothoid(const Stretch& clothoid, double length) {
    constexpr double kMostTurn = 0.05;
    constexpr struct {
        double position, weight;
    } kRule[] = {
        {-0.9061798459386640, 0.2369268850561891},
        {-0.5384693101056831, 0.4786286704993665},
        {0, 0.5688888888888889},
        {0.5384693101056831, 0.4786286704993665},
        {0.9061798459386640, 0.2369268850561891},
    };
    const long pieces = PieceCount(clothoid, length, kMostTurn);
    const double halfPiece = length / pieces / 2;
    CDPoint sum;
    for (long i = 0; i < pieces; ++i) {
        for (const auto& [position, weight] : kRule) {
            const double along = (2 * i + 1 + position) * halfPiece;
            sum += ToDPointFromRadian(HeadingAfter(clothoid, along)) * weight;
        }
    }
    return sum * halfPiece;
}

/// The root between two places at which `function` has opposite signs.
double Bisect(const auto& function, double negativeAt, double positiveAt) {
    constexpr int kMostHalvings = 100;
    double middle = negativeAt;
    for (int i = 0; i < kMostHalvings; ++i) {
        middle = (negativeAt + positiveAt) / 2;
        const double value = function(middle);
        if (value == 0 || middle == negativeAt || middle == positiveAt) break;
        (value < 0 ? negativeAt : positiveAt) = middle;
    }
    return middle;
}

/// The rising roots of a function of lengths that has at most one between neighbouring knots.
std::vector<double> Roots(const auto& function, const std::vector<double>& knots) {
    // Above the rounding error of survey coordinates, so that touching counts.
    constexpr double kNoise = 2e-7;
    std::vector<double> roots;
    double previous = 0;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        double value = function(knots[i]);
        if (AlmostEqual(value, 0, kNoise)) {
            value = 0;
            if (i == 0 || previous != 0) roots.push_back(knots[i]);
        } else if (previous < 0 && value > 0) {
            roots.push_back(Bisect(function, knots[i - 1], knots[i]));
        } else if (previous > 0 && value < 0) {
            roots.push_back(Bisect(function, knots[i], knots[i - 1]));
        }
        previous = value;
    }
    return roots;
}

/// The roots of `gap`, however close together: it is monotonic between the roots of `slope`.
std::vector<double> Crossings(const auto& gap, const auto& slope,
                              const std::vector<double>& knots) {
    std::vector<double> refined;
    std::ranges::set_union(knots, Roots(slope, knots), std::back_inserter(refined));
    return Roots(gap, refined);
}

/// How far `point` lies ahead of the normal at `pose`.
double Ahead(const Pose& pose, CDPoint point) {
    return (point - pose.point).GetDot(pose.Tangent());
}

}  // namespace

Pose Stretch::After(double length) const {
    const CDPoint chord =
        curvatureRate == 0 ? ChordOfArc(*this, length) : ChordOfClothoid(*this, length);
    return {start.point + chord, HeadingAfter(*this, length)};
}

void CentreLine::Append(double length, double startCurvature, double endCurvature) {
    constexpr double kMostTurnBetweenKnots = 0.2;
    if (length == 0) return;
    const Stretch stretch{m_end, startCurvature, (endCurvature - startCurvature) / length};
    m_stretches.push_back({m_length, stretch});

    const long pieces = PieceCount(stretch, length, kMostTurnBetweenKnots);
    for (long i = 1; i < pieces; ++i) m_knots.push_back(m_length + length * i / pieces);
    m_length += length;
    m_knots.push_back(m_length);
    m_end = stretch.After(length);
}

Pose CentreLine::At(double distance) const {
    if (distance >= m_length) return Stretch{m_end}.After(distance - m_length);
    const auto next = std::ranges::upper_bound(m_stretches, distance, {}, &PlacedStretch::distance);
    if (next == m_stretches.begin()) return Stretch{m_start}.After(distance);
    const PlacedStretch& current = *std::prev(next);
    return current.stretch.After(distance - current.distance);
}

std::vector<double> CentreLine::Feet(CDPoint point) const {
    auto feet = Roots([&](double distance) { return Ahead(At(distance), point); }, Knots(point, 0));
    std::ranges::stable_sort(feet, {},
                             [&](double foot) { return Distance(At(Clamped(foot)).point, point); });
    return feet;
}

std::vector<double> CentreLine::CrossingsWithSegment(CDPoint from, CDPoint to,
                                                     double offset) const {
    const CDPoint along = to - from;
    const CDPoint direction = along.Unit();
    const double length = along.GetLength();
    if (length == 0) return {};

    const auto seenFromStart = [&](double distance) { return At(distance).Beside(offset) - from; };
    auto crossings = Crossings(
        [&](double distance) { return direction.GetCrossProduct(seenFromStart(distance)); },
        [&](double distance) { return along.GetCrossProduct(At(distance).Tangent()); },
        Knots(from, length));
    std::erase_if(crossings, [&](double distance) {
        const double position = direction.GetDot(seenFromStart(distance));
        return ClearlyLess(position, 0) || ClearlyGreater(position, length);
    });
    return InsideFirst(std::move(crossings));
}

std::vector<double> CentreLine::CrossingsWithCircle(CDPoint centre, double radius,
                                                    double offset) const {
    return InsideFirst(Crossings(
        [&](double distance) { return Distance(centre, At(distance).Beside(offset)) - radius; },
        [&](double distance) { return Ahead(At(distance), centre); }, Knots(centre, radius)));
}

/// The knots, and one on each end tangent past everything within `reach` of `centre`.
std::vector<double> CentreLine::Knots(CDPoint centre, double reach) const {
    const double margin = std::abs(reach) + 1;
    std::vector<double> knots{-Distance(m_start.point, centre) - margin};
    if (!std::isfinite(knots.front())) return {};
    knots.insert(knots.end(), m_knots.begin(), m_knots.end());
    knots.push_back(m_length + Distance(m_end.point, centre) + margin);
    return knots;
}

double CentreLine::Clamped(double distance) const { return std::clamp(distance, 0.0, m_length); }

std::vector<double> CentreLine::InsideFirst(std::vector<double> distances) const {
    std::ranges::stable_sort(
        distances, {}, [&](double distance) { return std::abs(distance - Clamped(distance)); });
    return distances;
}

}  // namespace underspan
