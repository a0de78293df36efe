#pragma once

#include "underspan/placement/prepared_area.h"

namespace underspan {

/// Clips one bar after another as `CRebarPlacing::GetLineArrayByCrossVectorArrayArea` does.
class BarClipper {
public:
    /// Tidies `area`, unless it is a circle.
    BarClipper(CVectorArray& area, bool inside, bool alongEdges);

    /// Appends the kept pieces to a line array.
    void AddPieces(CDPoint from, CDPoint to, CDPointArray& pieces);

private:
    /// Exactly one of these two is set.
    std::optional<ArcPiece> m_circle;
    std::optional<PreparedArea> m_area;
    bool m_inside;
    bool m_alongEdges;
    Splitter m_splitter;
};

}  // namespace underspan
