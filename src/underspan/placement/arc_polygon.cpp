// Arc polygons: the geometry of single pieces, and edits in place.
#include <optional>
#include <vector>

#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/lines.h"
#include "underspan/geometry/near_points.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr long kFirstPiece = -1;
constexpr long kLastPiece = -2;

// Piece i has its start at 2i and its end at 2i + 1. An odd vector at the end is not counted: five
// vectors make two pieces.
long PieceCount(const CVectorArray& polygon) { return polygon.GetSize() / 2; }

/// An index past the end is merely absent; a negative one is the caller's mistake.
bool HasPiece(const CVectorArray& polygon, long index) {
    CheckArgument(index >= 0, "the index of a piece cannot be negative");
    return index < PieceCount(polygon);
}

// A radius of 100 with a sweep of 90 degrees gives about 157.08. The sign of the radius carries
// over to the length.
double LengthOfSweep(double radius, const DegreeSpan& span) {
    return kTwoPi * radius * span.Sweep() / 360;
}

// Looks at the two ends only; an arc that dips below them is not measured.
double LowestY(const PolygonPiece& piece) {
    return ClearlyLess(piece.start.y, piece.end.y) ? piece.start.y : piece.end.y;
}

bool IsLevel(const PolygonPiece& piece) { return AlmostEqual(piece.start.y, piece.end.y); }

/// The piece between the free ends of two straight pieces that meet on one line.
std::optional<PolygonPiece> Merged(const PolygonPiece& first, const PolygonPiece& second) {
    if (!first.IsStraight() || !second.IsStraight()) return std::nullopt;
    const CDPoint line = UpwardDirection(first.start, first.end);
    const CDPoint otherLine = UpwardDirection(second.start, second.end);
    // Pieces may run in opposite senses along one line, so both signs are accepted.
    if (line != otherLine && line != -otherLine) return std::nullopt;

    CVectorArray freeEnds{first.start, first.end, second.start, second.end};
    // Without keepOne both copies of the shared point go: (0,0)-(5,0) and (5,0)-(9,0) leave (0,0)
    // and (9,0). Parallel pieces that do not touch keep four points, so the count below also
    // proves that they meet.
    CRebarPlacing::RemoveSamePoint(freeEnds, FALSE);
    if (freeEnds.GetSize() != 2) return std::nullopt;
    return PolygonPiece{freeEnds[0], freeEnds[1]};
}

}  // namespace

CDPoint CRebarPlacing::GetXyCircleCenter(CDPoint from, CDPoint to, double radius,
                                         BOOL centreOnLeft) {
    return ArcCentre(from, to, radius, centreOnLeft);
}

CDPoint CRebarPlacing::GetXyCircleCenter(CDPoint before, CDPoint corner, CDPoint after,
                                         double radius, BOOL /*unused*/) {
    return CornerRounding(before, corner, after, radius).centre;
}

double CRebarPlacing::GetArcLength(CDPoint centre, CDPoint start, CDPoint end) {
    // The radius is taken from `start` alone, and the sweep runs counter-clockwise from `start` to
    // `end`.
    return LengthOfSweep(Distance(centre, start), ArcSpan(centre, start, end, false));
}

double CRebarPlacing::GetArcLength(CDPoint from, CDPoint to, double radius, BOOL /*unused*/) {
    // The sign of the radius picks the side of the centre: right of the chord if positive,
    // otherwise left.
    return LengthOfSweep(radius, ArcPiece::Between(from, to, radius, radius <= 0, false).span);
}

double CRebarPlacing::GetArcLength(CDPoint before, CDPoint corner, CDPoint after, double radius,
                                   BOOL /*unused*/) {
    return LengthOfSweep(radius, CornerRounding(before, corner, after, radius).span);
}

// Codes that are neither straight nor an arc leave the pair unchanged.
void CRebarPlacing::Offset(CVector& start, CVector& end, double distance) {
    if (start.z == kStraight) {
        OffsetLinePair(start, end, distance);
    } else if (IsArcCode(start.z)) {
        // Worked out before the ends move, since it is derived from them. The offset arc keeps
        // this centre.
        const CDPoint centre = ArcCentre(start, end, end.z, start.z == kArcCentreLeft);
        // Keeps the ends in step with the signed radius. By a distance of 10, a radius of 50 moves
        // the ends out and becomes 60, while -50 moves them in and becomes -40.
        const double outward = end.z < 0 ? -distance : distance;
        for (CDPoint* point : {&start, &end}) *point += Direction(centre, *point) * outward;
        end.z += distance;
    }
}

void CRebarPlacing::ModifyVectorArray(CVectorArray& polygon) {
    ReplacePieces(polygon, WithCornersRounded(PiecesOf(polygon)));
}

void CRebarPlacing::InvertVectorArray(CVectorArray& polygon) {
    PolygonPieces pieces = PlainPiecesOf(polygon);
    std::ranges::reverse(pieces);
    // An arc holds its code in the start's z and its radius in the end's z, so a plain swap would
    // exchange the two. `ReverseEnds` handles that case.
    for (PolygonPiece& piece : pieces) {
        if (piece.IsArc())
            ReverseEnds(piece.start, piece.end);
        else
            std::swap(piece.start, piece.end);
    }
    polygon.RemoveAll();
    ReplacePieces(polygon, pieces);
}

void CRebarPlacing::ChangeVectorLength(CVectorArray& polygon, long index, double length,
                                       BOOL atStart) {
    if (PieceCount(polygon) == 0) return;
    if (index == kFirstPiece) index = 0;
    if (index == kLastPiece) index = PieceCount(polygon) - 1;
    if (!HasPiece(polygon, index)) return;

    // Points at the end vector of the piece; for index 1 that is vector 3, with the start at 2.
    const auto pieceEnd = polygon.begin() + (2 * index + 1);
    const CDPoint start = pieceEnd[-1];
    const CDPoint end = *pieceEnd;
    const double chord = Distance(start, end);
    // Without a chord there is no direction to lengthen along.
    if (AlmostEqual(chord, 0)) return;

    const CDPoint shift =
        (atStart ? Direction(end, start) : Direction(start, end)) * (length - chord);
    // Everything on the moved side shifts along, so the other pieces keep their shape. For piece 1
    // of 3, vectors 0 to 2 move at the start, or 3 to 5 at the end. The joint between the last
    // piece and the first is not held together. Only x and y change, so codes and radii stay.
    std::for_each(atStart ? polygon.begin() : pieceEnd, atStart ? pieceEnd : polygon.end(),
                  [&](CDPoint& point) { point += shift; });
}

void CRebarPlacing::InsertVector(CVectorArray& polygon, long index, CVector start, CVector end) {
    // An index equal to the count is ignored too, so this cannot append a piece.
    if (!HasPiece(polygon, index)) return;
    polygon.InsertAt(2 * index, start);
    // The first insertion has already shifted the rest by one, so the new end lands right behind
    // its start and the old piece follows both.
    polygon.InsertAt(2 * index + 1, end);
}

void CRebarPlacing::SetVector(CVectorArray& polygon, long index, CVector start, CVector end) {
    if (!HasPiece(polygon, index)) return;
    polygon.SetAt(2 * index, start);
    polygon.SetAt(2 * index + 1, end);
}

long CRebarPlacing::GetIdxSideOfVectorArray(const CVectorArray& polygon, long index,
                                            BOOL previous) {
    const long count = PieceCount(polygon);
    if (index < 0 || index >= count) return -1;
    // Wraps round the polygon: of four pieces, the one before 0 is (0 + 3) % 4 = 3, and the one
    // after 3 is 0.
    return (index + (previous ? count - 1 : 1)) % count;
}

long CRebarPlacing::GetIdxLeftBottomOfVectorArray(const CVectorArray& polygon) {
    const PolygonPieces pieces = PiecesOf(polygon);
    if (pieces.empty()) return 0;

    long best = 0;
    double bottom = LowestY(pieces[0]);
    for (long i = 1; i < std::ssize(pieces); ++i) {
        const double low = LowestY(pieces[i]);
        // On equal height a level piece displaces one that is not level; otherwise the earlier
        // piece stays. With (0,5)-(0,0) followed by (0,0)-(8,0), the second wins. x is never
        // compared.
        if (ClearlyLess(low, bottom)) {
            bottom = low;
            best = i;
        } else if (AlmostEqual(low, bottom) && IsLevel(pieces[i]) && !IsLevel(pieces[best])) {
            best = i;
        }
    }
    return best;
}

void CRebarPlacing::RemoveMinLengthLine(CVectorArray& polygon, double minLength) {
    // Runs backwards so that a removal does not shift the pieces still to be looked at. An arc is
    // judged by its chord.
    for (long i = PieceCount(polygon) - 1; i >= 0; --i) {
        if (Distance(polygon[2 * i], polygon[2 * i + 1]) <= minLength) polygon.RemoveAt(2 * i, 2);
    }
}

void CRebarPlacing::RemoveSamePoint(CVectorArray& vectors, BOOL keepOne) {
    // Each vector that repeats one kept before it goes, and is counted against the first kept
    // vector that it repeats; without keepOne a kept vector that was repeated goes as well.
    NearPoints kept(m_dCorrectLevelOfDouble);
    std::vector<bool> repeated(vectors.GetSize(), false);
    std::vector<bool> gone(vectors.GetSize(), false);
    for (long i = 0; i < vectors.GetSize(); ++i) {
        // Only kept vectors are searched. In a row of close points, one near a removed neighbour
        // but not near a kept vector is therefore kept itself.
        const long first = kept.FindFirst(vectors[i]);
        if (first >= 0) {
            repeated[first] = true;
            gone[i] = true;
        } else {
            kept.Remember(vectors[i], i);
        }
    }
    CVectorArray left;
    for (long i = 0; i < vectors.GetSize(); ++i) {
        // From A, B, A this leaves A, B with keepOne and only B without it.
        if (!gone[i] && (keepOne || !repeated[i])) left.Add(vectors[i]);
    }
    vectors = std::move(left);
}

void CRebarPlacing::RemoveMeanlessVector(CVectorArray& polygon) {
    PolygonPieces kept;
    for (const PolygonPiece& piece : PiecesOf(polygon)) {
        // Compares with the last kept piece, which may itself be a merged one, so a whole run on
        // one line shrinks to a single piece.
        const auto merged = kept.empty() ? std::nullopt : Merged(kept.back(), piece);
        if (merged)
            kept.back() = *merged;
        else
            kept.push_back(piece);
    }
    if (kept.size() > 1) {
        if (const auto merged = Merged(kept.front(), kept.back())) {
            // `Merged` lists the front piece's free end first, so the ends are swapped to keep the
            // direction of travel. Front (0,0)-(4,0) and back (-3,0)-(0,0) give (4,0), (-3,0),
            // stored as (-3,0)-(4,0).
            kept.front() = {merged->end, merged->start};
            kept.pop_back();
        }
    }
    ReplacePieces(polygon, kept);
}

CDPoint CRebarPlacing::GetAngle(CVector start, CVector end) { return UpwardDirection(start, end); }

void CRebarPlacing::ConvertVectorArrayAndPointArray(CVectorArray& vectors, CDPointArray& points,
                                                    BOOL toPoints) {
    // Points carry no z, so codes and radii are lost on the way there and back.
    if (toPoints) {
        points.RemoveAll();
        points.AddAll(vectors);
    } else {
        vectors.RemoveAll();
        vectors.AddAll(points);
    }
}

BOOL CRebarPlacing::IsIncludeAngle(double angle, double start, double end) {
    return DegreeSpan{start, end}.Contains(angle);
}
