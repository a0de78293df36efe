// Trimming arc polygons and bars by a line.
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/placement/splitter.h"

using namespace underspan;

namespace {

/// A cut leaves no piece shorter than this, in millimetres.
constexpr double kShortestPiece = 0.001;

// Decides what a directed line leaves of one piece at a time. It holds no state between pieces, so
// one trimmer serves a whole area or set of bars.
class Trimmer {
public:
    Trimmer(CDPoint from, CDPoint to, bool trimLeft, bool trimParallel, bool keepUncrossed)
        : m_from(from),
          m_to(to),
          m_degrees(DegreesAbout(from, to)),
          m_trimLeft(trimLeft),
          m_trimParallel(trimParallel),
          m_keepUncrossed(keepUncrossed) {}

    /// Calls `keep` with each piece that is left of `piece`.
    void Trim(const PolygonPiece& piece, auto keep) const {
        // A piece whose ends coincide is dropped whatever the flags say, keepUncrossed included.
        if (Distance(piece.start, piece.end) == 0) return;
        if (piece.IsArc()) {
            std::ranges::for_each(RestOfArc(piece), keep);
        } else if (const auto rest = RestOfStraight(piece)) {
            keep(*rest);
        }
    }

private:
    /// The side of `point` as seen from `base`, a point of the line. The line itself is on the
    /// left.
    bool IsTrimmed(CDPoint base, CDPoint point) const {
        // For a line heading at 0 degrees the left is 0 to 180: a point at 90 is trimmed when
        // m_trimLeft is set, a point at 270 when it is not.
        const DegreeSpan left{m_degrees, m_degrees + 180};
        return left.Contains(DegreesAbout(base, point)) == m_trimLeft;
    }

    // One end on the trimmed side is enough to drop the whole piece, even if the other end is not,
    // as when a piece passes beyond the end of the trimming segment.
    bool KeepsUnmet(const PolygonPiece& piece) const {
        return m_keepUncrossed || !(IsTrimmed(m_from, piece.start) || IsTrimmed(m_from, piece.end));
    }

    bool IsParallel(const PolygonPiece& piece) const {
        // A piece running against the line counts too: headings of 30 and 210 differ by 180. The
        // comparison is exact, so a slight slant is treated as a crossing.
        const double turn = std::abs(DegreesAbout(piece.start, piece.end) - m_degrees);
        return turn == 0 || turn == 180;
    }

    /// For a parallel piece the line itself is on the trimmed side, whichever that is.
    bool KeepsParallel(const PolygonPiece& piece) const {
        // Both spans include m_degrees itself. Testing the start alone will do, as a parallel
        // piece lies on one side throughout.
        const DegreeSpan trimmed = m_trimLeft ? DegreeSpan{m_degrees, m_degrees + 180}
                                              : DegreeSpan{m_degrees - 180, m_degrees};
        return !m_trimParallel || !trimmed.Contains(DegreesAbout(m_from, piece.start));
    }

    // Taken by value because the cut below moves one of its ends; keepIf refers to this same copy.
    std::optional<PolygonPiece> RestOfStraight(PolygonPiece piece) const {
        const auto keepIf = [&](bool kept) { return kept ? std::optional(piece) : std::nullopt; };
        CDPoint hit;
        if (!GetXyMatchSegAndSeg(piece.start, piece.end, m_from, m_to, hit, kSegmentHitTolerance))
            return keepIf(KeepsUnmet(piece));
        // This has to precede the cut, since a parallel piece has no single crossing to be cut at.
        if (IsParallel(piece)) return keepIf(KeepsParallel(piece));
        // A hit this near an end makes no cut, as that would leave a sliver. The far end decides
        // for the whole piece: with the hit 0.0005 from the start, the piece stays or goes by its
        // end.
        if (Distance(piece.start, hit) <= kShortestPiece) return keepIf(!IsTrimmed(hit, piece.end));
        if (Distance(piece.end, hit) <= kShortestPiece) return keepIf(!IsTrimmed(hit, piece.start));

        (IsTrimmed(hit, piece.start) ? piece.start : piece.end) = hit;
        // The end on the trimmed side now lies on the hit, and the other is as it was.
        return piece;
    }

    PolygonPieces RestOfArc(const PolygonPiece& piece) const {
        CDPointArray hits;
        // Unlike in RestOfStraight, m_to only gives the direction here, so the length of the
        // trimming segment plays no part.
        CRebarPlacing::GetXyMatchLineAndArc2(
            m_from, Direction(m_from, m_to), piece.start, piece.end, piece.end.z,
            piece.start.z == kArcCentreLeft, piece.end.z >= 0, hits, FALSE);
        if (hits.GetSize() == 0) return KeepsUnmet(piece) ? PolygonPieces{piece} : PolygonPieces();

        Splitter splitter;
        splitter.Begin(piece.start, piece.end);
        for (const CDPoint& hit : hits) splitter.CutAt(hit);
        // A part is judged by its midpoint because its ends may be cuts, which lie on the line
        // itself and tell nothing about the side.
        const auto isKept = [&](CDPoint midpoint) { return !IsTrimmed(m_from, midpoint); };

        PolygonPieces rest;
        for (const auto& [from, to] : splitter.Keep(isKept)) {
            // An arc may leave several parts or none. Those shorter than kShortestPiece are lost,
            // not joined to a neighbour.
            if (Distance(from, to) >= kShortestPiece) rest.push_back(piece.Portion(from, to));
        }
        return rest;
    }

    CDPoint m_from;
    CDPoint m_to;
    double m_degrees;
    bool m_trimLeft;
    bool m_trimParallel;
    bool m_keepUncrossed;
};

}  // namespace

void CRebarPlacing::TrimVectorArrayByLine(CVectorArray& area, CDPoint from, CDPoint to,
                                          BOOL trimLeft, BOOL trimParallel, BOOL keepUncrossed) {
    const Trimmer trimmer(from, to, trimLeft, trimParallel, keepUncrossed);
    // Collected apart, so that the area stays unchanged until all of its pieces have been read.
    PolygonPieces kept;
    for (const PolygonPiece& piece : PiecesOf(area))
        trimmer.Trim(piece, [&](const PolygonPiece& rest) { kept.push_back(rest); });
    ReplacePieces(area, kept);
}

void CRebarPlacing::TrimLineArrayByLine(CDPointArray& bars, CDPoint from, CDPoint to, BOOL trimLeft,
                                        BOOL trimParallel, BOOL keepUncrossed) {
    const Trimmer trimmer(from, to, trimLeft, trimParallel, keepUncrossed);
    CDPointArray kept;
    ForEachLine(bars, [&](CDPoint start, CDPoint end) {
        trimmer.Trim({start, end},
                     [&](const PolygonPiece& rest) { AddLine(kept, rest.start, rest.end); });
    });
    // Bars are pairs of points, so an odd last point belongs to no bar and is carried over: of
    // five points, two bars are trimmed and the fifth is appended.
    if (bars.GetSize() % 2 != 0) kept.Add(bars[bars.GetUpperBound()]);
    bars = std::move(kept);
}

void CRebarPlacing::TrimLineArrayByVectorArray(CDPointArray& bars, const CVectorArray& area,
                                               BOOL trimLeft, BOOL trimParallel,
                                               BOOL keepUncrossed) {
    // Overlapping a little, neighbouring chords let no bar slip through their shared vertex.
    constexpr double kOverrun = 0.0001;
    // Each pass trims what the one before it left, so a bar dropped at one chord is not seen by
    // the next.
    for (const PolygonPiece& piece : PiecesOf(area)) {
        const CDPoint to = CDPoint(piece.end) + piece.Heading() * kOverrun;
        // Looking back from the far end gives the direction out past the start: (0, 0)-(10, 0)
        // becomes (-0.0001, 0)-(10.0001, 0).
        const CDPoint from = CDPoint(piece.start) + Direction(to, piece.start) * kOverrun;
        TrimLineArrayByLine(bars, from, to, trimLeft, trimParallel, keepUncrossed);
    }
}
