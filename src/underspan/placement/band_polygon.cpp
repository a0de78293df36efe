// Cutting the region within an arc polygon into horizontal bands.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/bands.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

struct Edge {
    CVector start;
    CVector end;
};

/// Three or four edges, which need not be chained.
using Piece = std::vector<Edge>;

Edge EdgeAt(const CVectorArray& polygon, long index) {
    return {polygon[2 * index], polygon[2 * index + 1]};
}

void AppendEdges(CVectorArray& polygon, const Piece& piece) {
    for (const Edge& edge : piece) polygon.AddAll(std::array{edge.start, edge.end});
}

Edge Reversed(Edge edge) {
    ReverseEnds(edge.start, edge.end);
    return edge;
}

bool IsFinite(const Edge& edge) { return std::isfinite(Distance(edge.start, edge.end)); }

bool Rises(const Edge& edge) { return edge.end.y > edge.start.y; }

Edge Upward(const Edge& edge) { return Rises(edge) ? edge : Reversed(edge); }

/// Where an upward side reaches the height of `level`.
CDPoint CutPoint(const Edge& side, CDPoint level, CDPoint direction) {
    CDPoint cut = EndNearestHeight(side.start, side.end, level.y);
    if (IsArcCode(side.start.z)) {
        CDPointArray hits;
        CRebarPlacing::GetXyMatchLineAndArc2(level, direction, side.start, side.end, side.end.z,
                                             side.start.z == kArcCentreLeft, side.end.z > 0, hits,
                                             FALSE);
        if (!hits.IsEmpty()) cut = hits[0];
    } else if (CDPoint hit; GetXyMatchSegAndLine(side.start, side.end, level, direction, hit)) {
        cut = hit;
    }
    // Steps merge with the band's top only when both are exactly level.
    return {cut.x, level.y};
}

/// Takes the bands off a region, from the bottom up.
class BandCutter {
public:
    explicit BandCutter(CVectorArray& region) : m_region(region) {}

    std::vector<Piece> Run() {
        CloseRegion();
        for (long passes = MostPasses(EdgeCount()); passes > 0; --passes) {
            CRebarPlacing::RemoveMinLengthLine(m_region, CRebarPlacing::GetCorrectLevelOfDouble());
            CRebarPlacing::RemoveMeanlessVector(m_region);
            const std::size_t partsBefore = m_parted.size();
            const bool more = TakeLowestBand();
            for (std::size_t i = partsBefore; i < m_parted.size(); ++i) {
                passes += MostPasses(m_parted[i].GetSize() / 2);
            }
            if (more) continue;
            if (m_parted.empty()) break;
            m_region = std::move(m_parted.back());
            m_parted.pop_back();
        }
        return std::move(m_pieces);
    }

private:
    struct Side {
        long index;
        Edge upward;
    };

    long EdgeCount() const { return m_region.GetSize() / 2; }

    Side SideAt(long index) const { return {index, Upward(EdgeAt(m_region, index))}; }

    void CloseRegion() {
        // The point tests leave a copy of the first vector behind the last edge.
        m_region.SetSize(2 * EdgeCount());
        if (m_region.IsEmpty()) return;
        const CDPoint first = m_region[0];
        const CDPoint last = m_region[m_region.GetUpperBound()];
        if (first != last) AppendEdges(m_region, {{last, first}});
    }

    /// Returns whether there may be more.
    bool TakeLowestBand() {
        if (EdgeCount() < kTriangle) return false;
        if (EdgeCount() == kTriangle) {
            m_pieces.push_back({EdgeAt(m_region, 0), EdgeAt(m_region, 1), EdgeAt(m_region, 2)});
            m_region.RemoveAll();
            return false;
        }

        const long lowest = CRebarPlacing::GetIdxLeftBottomOfVectorArray(m_region);
        const Edge bottom = EdgeAt(m_region, lowest);
        const bool flatBottom = AlmostEqual(bottom.start.y, bottom.end.y);
        Side preceding = SideAt(CRebarPlacing::GetIdxSideOfVectorArray(m_region, lowest, TRUE));
        Side following = SideAt(CRebarPlacing::GetIdxSideOfVectorArray(m_region, lowest, FALSE));
        if (!flatBottom) (Rises(bottom) ? following : preceding) = SideAt(lowest);
        Piece piece = flatBottom ? Piece{bottom} : Piece{};

        if (const CVector& tip = following.upward.end; tip == preceding.upward.end) {
            piece.insert(piece.end(), {following.upward, preceding.upward});
            if (!flatBottom) piece.push_back({CDPoint(tip), CDPoint(tip)});
            m_pieces.push_back(piece);
            return false;
        }
        if (!IsFinite(preceding.upward) || !IsFinite(following.upward)) return false;

        // A band reaches no higher than a notch that comes down between its sides, so that it
        // covers the region alone.
        CTwinVectorArray outline = AsOutline(m_region);
        const double base = std::min(preceding.upward.start.y, following.upward.start.y);
        const double top = std::min(preceding.upward.end.y, following.upward.end.y);
        const std::optional<double> notch = LowestCornerWithin(
            outline, AsElement(preceding.upward), AsElement(following.upward), base, top);
        Edge edge;
        if (notch) {
            edge = CutBothAt(*notch, preceding, following, piece, flatBottom ? lowest : -1);
        } else {
            edge = CutAtLowerTop(preceding, following, piece);
            if (flatBottom) m_region.RemoveAt(2 * lowest, 2);
        }
        m_pieces.push_back(piece);
        PartWhereTouching(edge);
        return true;
    }

    static CTwinVector AsElement(const Edge& edge) { return {edge.start, edge.end}; }

    static CTwinVectorArray AsOutline(const CVectorArray& polygon) {
        CVectorArray vectors = polygon;
        CTwinVectorArray outline;
        outline.SetFromVectorArray(vectors);
        return outline;
    }

    /// Where the region touches itself on the band's top, its parts go on as regions of their own.
    void PartWhereTouching(const Edge& edge) {
        CTwinVectorArray outline = AsOutline(m_region);
        if (!TouchesItselfOn(outline, AsElement(edge))) return;
        std::vector<CTwinVectorArray> parts = PartsAbove(outline, AsElement(edge));
        m_region.RemoveAll();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            CVectorArray part;
            parts[i].GetToVectorArray(part);
            if (i == 0) {
                m_region = part;
            } else {
                m_parted.push_back(part);
            }
        }
    }

    Edge CutAtLowerTop(const Side& preceding, const Side& following, Piece& piece) {
        const CDPoint precedingTop = preceding.upward.end;
        const CDPoint followingTop = following.upward.end;
        if (AlmostEqual(precedingTop.y, followingTop.y)) {
            return CutAt(followingTop, following, preceding, piece);
        }
        if (ClearlyLess(precedingTop.y, followingTop.y)) {
            return CutAt(CutPoint(following.upward, precedingTop, {1, 0}), following, preceding,
                         piece);
        }
        return CutAt(CutPoint(preceding.upward, followingTop, {-1, 0}), preceding, following,
                     piece);
    }

    /// The shorter side gives its place in the region to the band's top. Gives that top.
    Edge CutAt(CDPoint cut, const Side& taller, const Side& shorter, Piece& piece) {
        const auto& [foot, head] = taller.upward;
        const Edge top{CDPoint(shorter.upward.end), cut};
        piece.insert(piece.end(), {shorter.upward, top, {{cut, head.z}, foot}});

        const Edge rest = Reversed({{cut, foot.z}, head});
        CRebarPlacing::SetVector(m_region, shorter.index, top.start, top.end);
        CRebarPlacing::SetVector(m_region, taller.index, rest.start, rest.end);
        return top;
    }

    /// Cuts both sides at `level`; the band's top takes the place of a level bottom, at
    /// `bottomIndex`, or goes between the sides. Gives that top.
    Edge CutBothAt(double level, const Side& preceding, const Side& following, Piece& piece,
                   long bottomIndex) {
        const CDPoint precedingCut(CutPoint(preceding.upward, {0, level}, {-1, 0}).x, level);
        const CDPoint followingCut(CutPoint(following.upward, {0, level}, {1, 0}).x, level);
        const auto& [precedingFoot, precedingHead] = preceding.upward;
        const auto& [followingFoot, followingHead] = following.upward;
        const Edge top{precedingCut, followingCut};
        piece.insert(piece.end(), {{precedingFoot, {precedingCut, precedingHead.z}},
                                   top,
                                   {{followingCut, followingHead.z}, followingFoot}});

        const Edge precedingRest = Reversed({{precedingCut, precedingFoot.z}, precedingHead});
        const Edge followingRest = Reversed({{followingCut, followingFoot.z}, followingHead});
        CRebarPlacing::SetVector(m_region, preceding.index, precedingRest.start, precedingRest.end);
        CRebarPlacing::SetVector(m_region, following.index, followingRest.start, followingRest.end);
        if (bottomIndex >= 0) {
            CRebarPlacing::SetVector(m_region, bottomIndex, top.start, top.end);
        } else {
            // The sides are neighbours: the top goes after the preceding one.
            const long at = following.index > preceding.index ? following.index : EdgeCount();
            m_region.InsertAt(2 * at, top.end);
            m_region.InsertAt(2 * at, top.start);
        }
        return top;
    }

    CVectorArray& m_region;
    std::vector<Piece> m_pieces;
    /// Regions that a band's top has split off from the one worked on, yet to be cut.
    std::vector<CVectorArray> m_parted;
};

bool IsTriangle(const Piece& piece) { return piece.size() == kTriangle; }

bool LiesWithin(const Piece& piece, const Piece& band) {
    const CDPoint across =
        IsTriangle(piece) ? Midpoint(piece[1].start, piece[1].end) : CDPoint(piece[1].end);
    CVectorArray area;
    AppendEdges(area, band);
    return CRebarPlacing::CheckXyByVectorArrayArea(Midpoint(piece[0].start, across), area, TRUE,
                                                   TRUE);
}

/// The two sides of a piece that rise from its bottom, each running upward.
struct Walls {
    explicit Walls(Piece piece) {
        for (Edge& edge : piece) {
            if (edge.end.y < edge.start.y) std::swap(edge.start, edge.end);
        }
        if (IsTriangle(piece)) {
            piece.erase(
                std::ranges::max_element(piece, {}, [](const Edge& edge) { return edge.start.y; }));
        } else {
            piece = {piece[1], piece[3]};
        }
        left = piece[0];
        right = piece[1];
        if (right.start.x + right.end.x < left.start.x + left.end.x) std::swap(left, right);
    }

    Edge left;
    Edge right;
};

CVector AtHeight(const Edge& wall, CDPoint level) {
    CDPoint hit = EndNearestHeight(wall.start, wall.end, level.y);
    GetXyMatchLineAndLine(wall.start, Direction(wall.start, wall.end), level, {1, 0}, hit);
    return hit;
}

/// What is left of `band` round `notch`: the part below it and the strips to its left and right.
std::array<Piece, 3> AroundNotch(const Piece& band, const Piece& notch) {
    const Walls outer(band), inner(notch);
    const CVector left = AtHeight(outer.left, inner.left.start);
    const CVector right = AtHeight(outer.right, inner.left.start);
    Piece below = IsTriangle(band) ? Piece{} : Piece{band[0]};
    below.insert(below.end(),
                 {{outer.left.start, left}, {outer.right.start, right}, {left, right}});

    const auto strip = [](const Edge& from, const Edge& to) {
        return Piece{{from.start, to.start}, from, to, {from.end, to.end}};
    };
    return {below, strip({left, outer.left.end}, inner.left),
            strip(inner.right, {right, outer.right.end})};
}

/// A notch from above comes out as a piece that lies within the one before it.
void TakeOutNotches(std::vector<Piece>& pieces) {
    for (auto band = pieces.begin(); pieces.end() - band > 1; ++band) {
        if (!LiesWithin(band[1], band[0])) continue;
        const auto [below, leftStrip, rightStrip] = AroundNotch(band[0], band[1]);
        band[0] = below;
        band[1] = leftStrip;
        band = pieces.insert(band + 2, rightStrip);
    }
}

}  // namespace

long CRebarPlacing::SeperatorVectorArea(CVectorArray& region, CVectorArray& pieces,
                                        CDoubleArray& kinds) {
    pieces.RemoveAll();
    kinds.RemoveAll();
    std::vector<Piece> bands = BandCutter(region).Run();
    TakeOutNotches(bands);
    for (const Piece& band : bands) {
        AppendEdges(pieces, band);
        kinds.Add(static_cast<double>(band.size()));
    }
    return kinds.GetSize();
}
