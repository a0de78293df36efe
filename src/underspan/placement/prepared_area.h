/// An area worked out once, to be asked about many points and pieces.
#pragma once

#include <optional>
#include <vector>

#include "underspan/outline/twin_vector_array.h"
#include "underspan/placement/splitter.h"

class CLineInfoApp;

namespace underspan {

enum class Location { kOutside, kBoundary, kInside };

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

    void Prepare(PolygonPieces pieces);
    bool HasOddCrossings() const;

    std::vector<AreaEdge> m_edges;
    bool m_isEmpty = true;
    CDPoint m_ray;
    mutable std::vector<Crossing> m_crossings;
};

}  // namespace underspan
