// Testing points against arc polygons, and clipping bars by them.
#include "underspan/geometry/compare.h"
#include "underspan/placement/bar_clipper.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// Prepares the caller's area, and leaves it in the tidied form that hosts expect to get back.
PreparedArea TidyAndPrepare(CVectorArray& area) {
    // Drops pieces whose ends coincide before the corners are worked out, as such a piece gives a
    // corner no direction.
    CRebarPlacing::RemoveMinLengthLine(area, 0);
    // Closes an open area by repeating its first vector. An area that is closed already gains
    // nothing, so repeated calls do not pile up vectors.
    if (area.GetSize() > 0 && area[0] != area[area.GetUpperBound()]) area.Add(area[0]);

    // Moves the start of the next piece to where the rounding of the shared corner ends; the
    // corner itself stays in place. Going forwards matters, because each rounding starts from the
    // `area[i]` that the step before may have moved.
    for (INT_PTR i = 0; i + 3 < area.GetSize(); i += 2) {
        if (IsCornerCode(area[i].z) && IsCornerCode(area[i + 2].z))
            area[i + 2] = CornerRounding(area[i], area[i + 1], area[i + 3], area[i + 1].z).to;
    }
    return PreparedArea(area);
}

std::optional<ArcPiece> AsCircle(const CVectorArray& area) {
    if (area.GetSize() == 0 || !AlmostEqual(area[0], area[area.GetUpperBound()]))
        return std::nullopt;
    return CommonCircle(PiecesOf(area));
}

}  // namespace

BarClipper::BarClipper(CVectorArray& area, bool inside, bool alongEdges)
    : m_circle(AsCircle(area)), m_inside(inside), m_alongEdges(alongEdges) {
    // Either `m_circle` or `m_area` is set, never both. A circular area is not tidied, so the
    // caller gets it back unchanged.
    if (!m_circle) m_area = TidyAndPrepare(area);
}

// Appends pairs of ends to `pieces` without clearing it, so that one list can collect many bars.
void BarClipper::AddPieces(const CDPoint& from, const CDPoint& to, const ChordHeading& chord,
                           std::vector<CDPoint>& pieces) {
    // Must come before any use of `m_area`, which is empty for a circle.
    if (m_circle) {
        m_onCircle.RemoveAll();
        CRebarPlacing::GetLineXyCrossByCircleArea(from, to, m_onCircle, m_circle->centre,
                                                  m_circle->radius, m_inside);
        for (const CDPoint& end : m_onCircle) pieces.push_back(end);
        return;
    }
    m_splitter.Begin(from, to, chord);
    bool metInside = false;
    const auto kept = m_area->Clip(m_splitter, m_inside, metInside);

    const auto add = [&](CDPoint start, CDPoint end) {
        pieces.push_back(start);
        pieces.push_back(end);
    };
    // In this one case the pieces are written back to front with their ends swapped: stretches 1-2
    // and 3-4 come out as 4-3 and 2-1.
    if (m_inside && m_alongEdges && !metInside && !IsInStandardOrder(from, to)) {
        for (auto piece = kept.rbegin(); piece != kept.rend(); ++piece) add(piece->to, piece->from);
    } else {
        for (const KeptStretch& piece : kept) add(piece.from, piece.to);
    }
}

// The result refers to `m_kept` and holds only until the next call, which clears it.
const std::vector<CDPoint>& BarClipper::KeptEndsOf(const CTwinVector& element) {
    m_kept.clear();
    AddPieces(element.m_v1, element.m_v2, m_kept);
    return m_kept;
}

void BarClipper::AddPieces(const CTwinVector& element, CTwinVectorArray& pieces) {
    const std::vector<CDPoint>& ends = KeptEndsOf(element);
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        AddChordPiece(pieces, element, ends[i], ends[i + 1]);
    }
}

BOOL CRebarPlacing::CheckXyByVectorArrayArea(CDPoint point, CVectorArray& area, BOOL inside,
                                             BOOL boundaryInside) {
    // Tidies the caller's area on each call. For many points `GetXyByVectorArrayArea` prepares it
    // just once.
    return TidyAndPrepare(area).Passes(point, inside, boundaryInside);
}

void CRebarPlacing::GetXyByVectorArrayArea(CDPointArray& points, CVectorArray& area, BOOL inside,
                                           BOOL boundaryInside) {
    // Returns before the area is touched, so without points it is not tidied either.
    if (points.GetSize() == 0) return;
    const PreparedArea prepared = TidyAndPrepare(area);
    points.RemoveIf([&](CDPoint point) { return !prepared.Passes(point, inside, boundaryInside); });
}

void CRebarPlacing::GetXyMatchSegAndVectorArrayPolygon(CVector start, CVector end,
                                                       CVectorArray& area, CDPointArray& hits,
                                                       BOOL skipEndHit) const {
    hits.RemoveAll();
    hits.AddAll(TidyAndPrepare(area).Hits(start, end, skipEndHit, m_pLineInfo));
}

void CRebarPlacing::GetLineArrayByCrossVectorArrayArea(CDPointArray& bars, CVectorArray& area,
                                                       BOOL inside, BOOL alongEdges) {
    // Bars are pairs of points, so an odd last point belongs to none.
    DropUnpairedPoint(bars);
    if (bars.GetSize() == 0) return;
    BarClipper clipper(area, inside, alongEdges);
    std::vector<CDPoint> pieces;
    pieces.reserve(bars.GetSize());
    // Each bar's chord is worked out while the bar before it is clipped.
    const int size = bars.GetSize();
    ChordHeading next = ChordOf(bars.ElementAt(0), bars.ElementAt(1));
    for (int i = 0; i + 1 < size; i += 2) {
        const ChordHeading chord = next;
        // The bound is i + 3 because the next bar needs both of its points; the last bar has no
        // successor.
        if (i + 3 < size) next = ChordOf(bars.ElementAt(i + 2), bars.ElementAt(i + 3));
        clipper.AddPieces(bars.ElementAt(i), bars.ElementAt(i + 1), chord, pieces);
    }
    // Written back only now, since the loop still reads the bars. One bar may yield several pairs
    // or none, so the size can change either way.
    Overwrite(bars, pieces);
}

BOOL CRebarPlacing::GetLineXyByCrossVectorArrayArea(CDPointArray& bar, CVectorArray& area,
                                                    BOOL inside, BOOL alongEdges) {
    if (bar.GetSize() < 2) return FALSE;
    if (area.GetSize() == 0) {
        // Nothing lies inside an empty area, so the bar goes; clipped to the outside it stays
        // whole. Both cases return FALSE.
        if (inside) bar.RemoveAll();
        return FALSE;
    }
    // Only the first two points are treated as the bar; further ones are dropped.
    bar.SetSize(2);
    GetLineArrayByCrossVectorArrayArea(bar, area, inside, alongEdges);
    // TRUE says that the clipping was done, not that anything is left: `bar` may now be empty or
    // hold several pairs.
    return TRUE;
}
