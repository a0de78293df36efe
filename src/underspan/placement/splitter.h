/// The one way in which the library clips: cut a piece wherever it may pass a boundary, then keep
/// each stretch by the side on which its midpoint lies. A needless cut does no harm.
#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/placement/polygon_piece.h"

namespace underspan {

/// Cuts and hits this close to each other are one, in millimetres.
inline constexpr double kSameCutTolerance = 5e-5;

/// A run between two points of the piece that is being split, in its direction.
struct KeptStretch {
    CDPoint from;
    CDPoint to;
};

/// The unit direction and the length of the chord between two points.
struct ChordHeading {
    CDPoint heading;
    double length = 0;
};

inline ChordHeading ChordOf(const CDPoint& start, const CDPoint& end) {
    // One square root serves both, as `Direction` and `Distance` would find them.
    const CDPoint chord = end - start;
    const double length = chord.GetLength();
    return {length == 0 ? chord : chord / length, length};
}

/// Splits one piece after another. It reuses its memory, so make one for a whole loop.
class Splitter {
public:
    /// Starts on a piece without cuts. An arc is followed; any other code is taken as its chord.
    void Begin(const CVector& start, const CVector& end) { Begin(start, end, ChordOf(start, end)); }
    /// The same with the chord of its ends, which a loop can work out for the next piece while
    /// the square root for this one is still being taken.
    void Begin(const CVector& start, const CVector& end, const ChordHeading& chord);

    const PolygonPiece& Piece() const { return m_piece; }
    /// The unit direction of the chord.
    CDPoint Heading() const { return m_heading; }
    /// Nothing unless the piece is an arc with a radius and a length.
    const std::optional<ArcPiece>& Curve() const { return m_arc; }
    /// How far the piece runs: along its arc, or else along its chord.
    double Length() const { return m_length; }

    /// Cuts at a point of the piece's line or circle. One at or beyond an end is ignored.
    // Inline everywhere, so that the point is not taken apart and put together again.
    [[gnu::always_inline]] void CutAt(CDPoint point) {
        const double distance =
            m_arc ? m_arc->DistanceTo(point) : m_heading.GetDot(point - m_piece.start);
        if (distance > kSameCutTolerance && ClearlyLess(distance, m_length, kSameCutTolerance))
            m_cuts.push_back({point, distance});
    }

    /// Cuts beside `point` when the piece passes within `reach` of it.
    void CutNear(CDPoint point, double reach);

    /// Where the piece's whole line or circle crosses a circle, or touches it within `kTolerance`.
    ArcHits MeetCircle(const CDPoint& centre, double radius) const;

    /// The stretches between cuts whose midpoint passes `keep`, in order, with touching ones
    /// joined. A piece of no length is one stretch. The result is valid until the next call.
    /// `keep` may also take how far along the piece the stretch starts and ends.
    std::span<const KeptStretch> Keep(auto keep) {
        m_kept.clear();
        SortCuts();
        m_cuts.push_back({m_piece.end, m_length});
        const std::size_t end = m_cuts.size() - 1;
        bool joins = false;
        Cut from{m_piece.start, 0};
        for (std::size_t cut = 0; cut <= end; ++cut) {
            const Cut& to = m_cuts[cut];
            // A cut this close to the one before, or to the end, is that one. Every cut lies
            // clear of the start.
            if (cut != end && !(ClearlyLess(to.distance, m_length, kSameCutTolerance) &&
                                ClearlyGreater(to.distance, from.distance, kSameCutTolerance)))
                continue;
            bool kept = false;
            if constexpr (std::is_invocable_v<decltype(keep), CDPoint, double, double>) {
                kept = keep(MidpointBetween(from, to), from.distance, to.distance);
            } else {
                kept = keep(MidpointBetween(from, to));
            }
            if (kept && joins) m_kept.back().to = to.point;
            if (kept && !joins) m_kept.push_back({from.point, to.point});
            joins = kept;
            from = to;
        }
        return m_kept;
    }

private:
    /// The point comes first, so that it is read as a whole as it was written.
    struct Cut {
        CDPoint point;
        double distance = 0;
    };

    /// Orders the cuts by distance.
    void SortCuts();
    CDPoint MidpointBetween(const Cut& from, const Cut& to) const {
        return m_arc ? MidpointOnArc(from, to) : Midpoint(from.point, to.point);
    }
    CDPoint MidpointOnArc(const Cut& from, const Cut& to) const;

    PolygonPiece m_piece;
    std::optional<ArcPiece> m_arc;
    CDPoint m_heading;
    /// `m_heading.Unit()`, once a circle has asked for it.
    mutable std::optional<CDPoint> m_unitHeading;
    double m_length = 0;
    std::vector<Cut> m_cuts;
    std::vector<KeptStretch> m_kept;
};

/// Where a line of unit `direction` crosses a circle. One that passes within `reach` outside it, or
/// `kTolerance` inside, touches it at its nearest point: rounding neither loses nor doubles a
/// touch.
ArcHits LineMeetsCircle(CDPoint point, CDPoint direction, CDPoint centre, double radius,
                        double reach);

}  // namespace underspan
