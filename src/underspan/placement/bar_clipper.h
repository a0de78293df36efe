#pragma once

#include "underspan/placement/prepared_area.h"

namespace underspan {

/// Clips one bar after another as `CRebarPlacing::GetLineArrayByCrossVectorArrayArea` does.
class BarClipper {
public:
    /// Tidies `area`, unless it is a circle.
    BarClipper(CVectorArray& area, bool inside, bool alongEdges);

    /// Appends the ends of the kept pieces. `chord` is `ChordOf(from, to)`.
    void AddPieces(const CDPoint& from, const CDPoint& to, const ChordHeading& chord,
                   std::vector<CDPoint>& pieces);
    void AddPieces(const CDPoint& from, const CDPoint& to, std::vector<CDPoint>& pieces) {
        AddPieces(from, to, ChordOf(from, to), pieces);
    }
    /// The ends of the kept pieces of `element`, two to a piece, valid until the next call.
    const std::vector<CDPoint>& KeptEndsOf(const CTwinVector& element);
    /// Appends the kept pieces of `element` to `pieces`, each a copy of it between two points of
    /// its chord (`AddChordPiece`).
    void AddPieces(const CTwinVector& element, CTwinVectorArray& pieces);

private:
    /// Exactly one of these two is set.
    std::optional<ArcPiece> m_circle;
    std::optional<PreparedArea> m_area;
    bool m_inside;
    bool m_alongEdges;
    Splitter m_splitter;
    CDPointArray m_onCircle;
    std::vector<CDPoint> m_kept;
};

}  // namespace underspan
