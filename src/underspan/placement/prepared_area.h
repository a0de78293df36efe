/// An area worked out once, to be asked about many points and pieces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "underspan/outline/twin_vector_array.h"
#include "underspan/placement/edge_bands.h"
#include "underspan/placement/edge_grid.h"
#include "underspan/placement/side_walk.h"
#include "underspan/placement/splitter.h"

class CLineInfoApp;

namespace underspan {

/// A piece of an area's boundary, with no rounded corner left in it.
struct AreaEdge {
    /// Whether the edge is straight or an arc. One of any other code encloses and meets nothing.
    bool Bounds() const { return piece.IsStraight() || piece.IsArc(); }

    PolygonPiece piece;
    /// The unit direction of the chord.
    CDPoint heading;
    /// Nothing unless the piece is an arc with a length.
    std::optional<ArcPiece> arc;
    /// No point that the piece holds lies farther than this from its chord's line or its circle.
    double reach = 0;
    /// The corners of the box that holds the piece, and how far beyond that box it may still hold
    /// a point, be crossed by a ray or cut a piece: NaN for a piece too large to be bounded.
    CDPoint lowest = {};
    CDPoint highest = {};
    double margin = 0;
    /// Asks the arc which directions it faces.
    SpanFacing facing = {};

    // What the point tests of its area ask of the edge, worked out once the area's ray is chosen.
    /// How far across the ray its ends lie.
    double startLevel = 0;
    double endLevel = 0;
    /// The cross product of the ray and the chord's direction.
    double acrossRay = 0;
    /// A point farther along the ray than this lies clear beyond the edge.
    double alongReach = 0;
};

/// What cutting a straight piece asks of an edge, kept together so that a pass over many edges
/// reads little else.
struct StraightLine {
    CDPoint from;
    CDPoint to;
    CDPoint heading;
    double reach = 0;
    bool bounds = false;
    /// The edge is an arc with a length, and is cut as one.
    bool isArc = false;
};

/// The pieces may come in any order and direction; rings inside rings are holes. An object serves
/// one thread, because its queries share a buffer.
class PreparedArea {
public:
    explicit PreparedArea(const CVectorArray& polygon);
    explicit PreparedArea(const CTwinVectorArray& outline);

    /// There is nothing but pieces of no length.
    bool IsEmpty() const { return m_isEmpty; }

    Location Locate(CDPoint point) const;

    /// Whether `point` lies inside, or with `inside` false outside. False either way when empty.
    bool Passes(CDPoint point, bool inside, bool boundaryInside = true) const;

    /// Cuts the splitter's piece wherever it crosses, touches, joins or leaves the boundary.
    /// Only a piece that runs along an alignment needs `alignment`.
    void Cut(Splitter& splitter, const CLineInfoApp* alignment = nullptr) const;

    /// Cuts the splitter's piece and keeps the stretches whose middles lie inside or on the
    /// boundary, or with `inside` false outside, as `Splitter::Keep` does. `metInside` tells
    /// whether a middle lay inside rather than on the boundary.
    std::span<const KeptStretch> Clip(Splitter& splitter, bool inside, bool& metInside,
                                      const CLineInfoApp* alignment = nullptr) const;

    /// The hits of `CRebarPlacing::GetXyMatchSegAndVectorArrayPolygon`.
    std::vector<CDPoint> Hits(const CVector& start, const CVector& end, bool skipEndHit,
                              const CLineInfoApp* alignment) const;

private:
    /// A straight edge that the ray of a point test passes: how far out, and +1 or -1 for its
    /// sense.
    struct Crossing {
        double distance = 0;
        int sense = 0;
    };

    /// The few crossings of a ray that a point test keeps at hand. Distances and senses lie
    /// apart, so that sorting reads each as it was written.
    struct RayCrossings {
        static constexpr std::size_t kMost = 8;

        /// Whether they pass an odd number of boundaries; sorts them.
        bool IsOdd();

        std::array<double, kMost> distances;
        std::array<int, kMost> senses;
        std::size_t count = 0;
    };

    /// What a point test asks of one edge, kept together so that the edges of a band lie side by
    /// side.
    struct RayEdge {
        CDPoint start;
        CDPoint heading;
        double reach = 0;
        double startLevel = 0;
        double endLevel = 0;
        double acrossRay = 0;
        double alongReach = 0;
        /// The arc's circle, when the edge has an arc.
        CDPoint centre;
        double radius = 0;
        std::uint32_t index = 0;
        bool bounds = false;
        bool isArc = false;
        bool clockwise = false;
    };

    /// The edges sorted by where they lie: by height across the ray, so that a point meets only
    /// the edges beside its ray, and by x and by y, so that a level or an upright piece meets only
    /// the edges in its way.
    struct Bands {
        EdgeBands levels;
        EdgeBands columns;
        EdgeBands rows;
        /// What a point test asks of each of the listings of `levels`, in their order, or
        /// nothing when they are too many to copy: an edge across many bands is listed in each.
        std::vector<RayEdge> levelListings;
    };

    /// The edges sorted by where they lie across one direction, for straight pieces that run
    /// that way.
    struct Across {
        CDPoint heading;
        EdgeBands bands;
    };

    void Prepare(PolygonPieces pieces);
    /// Whether the sides of the splitter's stretches may be told along it (`SideWalk`).
    bool WalksAlong(const Splitter& splitter) const;
    /// Whether a point test's answer changes along a straight piece exactly where the piece
    /// crosses an edge or passes behind an open end, once those that would not count are set
    /// aside; works out what the side walk needs to tell them.
    bool RingsKeepApart() const;
    void Cut(Splitter& splitter, const CLineInfoApp* alignment, SideWalk* walk) const;
    /// Nothing for the first few questions, which are answered sooner by going through every
    /// edge than by sorting the edges first.
    const Bands* BandsOnRepeat() const { return m_bands ? &*m_bands : BandsOnceAskedEnough(); }
    const Bands* BandsOnceAskedEnough() const;
    Location LocateWith(const Bands* bands, const CDPoint& point) const;
    /// `Locate` among the `count` edges `edgeAt(0)`, `edgeAt(1)`, ... that may hold the point or
    /// cross its ray: all of them, or when `kSorted` those of its band, farthest along the ray
    /// first.
    template <bool kSorted>
    Location LocateAmong(const CDPoint& point, double level, std::size_t count, auto edgeAt) const;
    /// Whether the crossings of a ray, as they were found, pass an odd number of boundaries;
    /// sorts them.
    static bool HasOddManyCrossings(std::span<Crossing> crossings);
    /// Calls `visit` in order with the edges that a straight piece between the two points, of
    /// that length, may cut, and with some others.
    void ForEachEdgeNear(CDPoint from, CDPoint to, double length, auto visit) const;
    /// Calls `visit` in order with the edges whose boxes, widened by their margins, meet the box
    /// from `lowest` to `highest`, and with some others.
    void ForEachEdgeInBox(CDPoint lowest, CDPoint highest, auto visit) const;
    /// The grid's edges for the region that pass `passes`, in ascending order, when gathering
    /// them costs less than passing over `fewerThan` candidates. A piece that `asks` counts
    /// towards building the grid.
    std::optional<std::span<const std::uint32_t>> GridCandidates(const GridRegion& region,
                                                                 std::size_t fewerThan, bool asks,
                                                                 auto passes) const;
    /// The edges sorted across `heading`, once enough pieces have run that way for sorting them
    /// to pay.
    const Across* AcrossIndexFor(CDPoint heading) const;
    /// The edges sorted into a grid, once enough pieces that the rows, the columns and the
    /// indexes across serve poorly have asked for sorting them to pay.
    const EdgeGrid* GridOnRepeat(bool asks) const;

    std::vector<AreaEdge> m_edges;
    /// What cutting asks of each edge, in their order.
    std::vector<StraightLine> m_lines;
    /// What a point test asks of each edge, in their order.
    std::vector<RayEdge> m_rayEdges;
    bool m_isEmpty = true;
    CDPoint m_ray;
    /// No edge runs along the ray.
    bool m_rayIsClear = false;
    mutable int m_questions = 0;
    mutable std::optional<Bands> m_bands;
    /// The crossings of a ray that meets many edges.
    mutable std::vector<Crossing> m_crossings;
    mutable std::vector<Across> m_across;
    mutable std::optional<EdgeGrid> m_grid;
    /// Pieces that asked for the grid before there was one.
    mutable int m_gridAsks = 0;
    /// Directions of recent pieces that no index serves, and how many ran each way. Pieces of
    /// two directions may come by turns, so each direction keeps its own count.
    struct Pending {
        CDPoint heading;
        int pieces = 0;
    };
    mutable std::vector<Pending> m_pending;
    /// The candidates of several bands.
    mutable std::vector<std::uint32_t> m_gathered;
    /// The edges of the grid that a piece may cut.
    mutable std::vector<std::uint32_t> m_inGrid;
    /// Whether the sides along a straight piece may be told from one another (`RingsKeepApart`),
    /// once asked.
    mutable std::optional<bool> m_ringsKeepApart;
    /// Then, for each edge, whether a piece that crosses it crosses to the other side: not so for
    /// all but one of the copies of an edge listed many times, nor for that one when as many of
    /// them run each way.
    mutable std::vector<bool> m_crossingFlips;
    /// And the ends where rings are left open, with how far across the ray they lie.
    struct OpenEnd {
        CDPoint point;
        double level = 0;
    };
    mutable std::vector<OpenEnd> m_openEnds;
    /// And the least sine between the ray and an edge's chord.
    mutable double m_leastSine = 0;
    mutable SideWalk m_walk;
    /// Within this of an edge rounding may tell a point's side wrongly, for points no farther than
    /// `m_walkSize` out along either axis.
    mutable double m_blur = 0;
    mutable double m_walkSize = 0;
};

}  // namespace underspan
