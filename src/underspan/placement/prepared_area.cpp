#include "underspan/placement/prepared_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/crossing_rings.h"
#include "underspan/placement/insertion_sort.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr double kEverywhere = std::numeric_limits<double>::infinity();

/// A share of a coordinate's size that covers what rounding adds to points worked out from it.
constexpr double kRoundingShare = 1e-9;

/// What rounding may add, per square millimetre of an edge's length, to a crossing with a line
/// that nearly follows the edge: the edge is crossed only where its ends lie more than
/// `kTolerance` apart across that line, which bounds how nearly the two run alike.
constexpr double kNearlyAlongShare = 1e-10;
/// Up to this many crossings a ray's list is sorted in place by insertion.
constexpr std::size_t kFewCrossings = 16;

double SizeOf(CDPoint point) { return std::max(std::abs(point.x), std::abs(point.y)); }

/// Beyond this size, squares of coordinates overflow and rounding decides what an edge holds, so
/// a point or a piece that large is put to every edge, and an edge that large to every point.
constexpr double kLargestSorted = 1e100;

/// A point of at most that size.
bool IsSortable(CDPoint point) { return IsFinite(point) && SizeOf(point) <= kLargestSorted; }

/// A share of an arc's radius beyond its ends within which it still meets what it faces.
constexpr double kSweepShare = 1e-6;

/// The corners of the box that holds the piece: that of its ends, and for an arc also the points
/// of its circle farthest left, right, down and up that its span takes in. Those next to an end,
/// within a degree, count as taken in, which only makes the box larger.
std::pair<CDPoint, CDPoint> BoxOf(const PolygonPiece& piece, const std::optional<ArcPiece>& arc) {
    CDPoint lowest(std::min(piece.start.x, piece.end.x), std::min(piece.start.y, piece.end.y));
    CDPoint highest(std::max(piece.start.x, piece.end.x), std::max(piece.start.y, piece.end.y));
    if (!arc) return {lowest, highest};
    const auto takesIn = [&](double degrees) {
        return std::ranges::any_of(std::array{-360.0, 0.0, 360.0, 720.0}, [&](double turn) {
            return arc->span.start - 1 <= degrees + turn && degrees + turn <= arc->span.end + 1;
        });
    };
    if (takesIn(0)) highest.x = std::max(highest.x, arc->centre.x + arc->radius);
    if (takesIn(90)) highest.y = std::max(highest.y, arc->centre.y + arc->radius);
    if (takesIn(180)) lowest.x = std::min(lowest.x, arc->centre.x - arc->radius);
    if (takesIn(270)) lowest.y = std::min(lowest.y, arc->centre.y - arc->radius);
    return {lowest, highest};
}

/// Points whose coordinates bound those of the piece along any direction.
struct Hull {
    const CDPoint* begin() const { return points.data(); }
    const CDPoint* end() const { return points.data() + count; }

    std::array<CDPoint, 4> points;
    int count = 0;
};

Hull HullOf(const AreaEdge& edge) {
    if (!edge.arc) return {{edge.piece.start, edge.piece.end}, 2};
    return {{edge.lowest, edge.highest, CDPoint(edge.lowest.x, edge.highest.y),
             CDPoint(edge.highest.x, edge.lowest.y)},
            4};
}

/// Where along `coordinate` the edge may matter. An edge that does not bound the area is
/// listed everywhere, as is one that is not finite.
EdgeSpan SpanOf(const AreaEdge& edge, auto coordinate) {
    constexpr double kAnywhere = std::numeric_limits<double>::quiet_NaN();
    if (!edge.Bounds()) return {kAnywhere, kAnywhere};
    double low = kEverywhere;
    double high = -kEverywhere;
    for (const CDPoint& point : HullOf(edge)) {
        const double value = coordinate(point);
        if (!std::isfinite(value)) return {kAnywhere, kAnywhere};
        low = std::min(low, value);
        high = std::max(high, value);
    }
    const EdgeSpan span{low - edge.margin, high + edge.margin};
    const bool finite = std::isfinite(span.low) && std::isfinite(span.high);
    return finite ? span : EdgeSpan{kAnywhere, kAnywhere};
}

/// Whether the edge's own extent across `heading`, widened by its margin, meets [low, high], as an
/// index across that direction would tell.
bool MeetsAcross(const AreaEdge& edge, CDPoint heading, double low, double high) {
    const EdgeSpan span =
        SpanOf(edge, [&](const CDPoint& point) { return heading.GetCrossProduct(point); });
    return !(span.high < low) && !(high < span.low);
}

/// More candidates than this are worth asking an index to narrow down.
constexpr std::size_t kFewCandidates = 8;

/// Whether `point` lies within the edge's margin and `slack` more of its box; a NaN slack takes
/// in every point.
bool IsNearBox(const AreaEdge& edge, CDPoint point, double slack) {
    const double margin = edge.margin + slack;
    return !(point.x < edge.lowest.x - margin || point.x > edge.highest.x + margin ||
             point.y < edge.lowest.y - margin || point.y > edge.highest.y + margin);
}

EdgeIndices EveryEdge(const std::vector<AreaEdge>& edges) {
    return {static_cast<std::uint32_t>(edges.size())};
}

EdgeBands BandsOf(const std::vector<AreaEdge>& edges, auto coordinate,
                  const std::vector<double>& rank = {}) {
    std::vector<EdgeSpan> spans;
    spans.reserve(edges.size());
    for (const AreaEdge& edge : edges) spans.push_back(SpanOf(edge, coordinate));
    return EdgeBands(std::move(spans), rank);
}

AreaEdge EdgeOf(const PolygonPiece& piece) {
    // A straight piece holds the points from which its ends lie in opposite directions within the
    // tolerance, so its reach grows with its length.
    const double atEnds = std::max(CRebarPlacing::GetCorrectLevelOfDouble(), kChainTolerance);
    const double reach = 2 * (kTolerance * Distance(piece.start, piece.end) + atEnds);
    AreaEdge edge{piece, piece.Heading(), std::nullopt, reach};
    if (piece.IsArc() && !AlmostEqual(piece.start, piece.end)) {
        edge.arc = piece.ToArc();
        edge.facing = SpanFacing(*edge.arc);
    }
    std::tie(edge.lowest, edge.highest) = BoxOf(piece, edge.arc);

    const double length = Distance(piece.start, piece.end);
    const double size = std::max(SizeOf(edge.lowest), SizeOf(edge.highest));
    edge.margin = 2 * std::max(reach, kChainTolerance) + kRoundingShare * size +
                  kNearlyAlongShare * length * length;
    if (edge.arc) edge.margin += kSweepShare * edge.arc->radius;
    // A box too large, or not finite, bounds nothing.
    const bool sortable =
        IsSortable(piece.start) && IsSortable(piece.end) &&
        (!edge.arc || (IsSortable(edge.arc->centre) && edge.arc->radius <= kLargestSorted));
    if (!sortable) edge.margin = std::numeric_limits<double>::quiet_NaN();
    return edge;
}

bool IsAlong(CDPoint ray, const AreaEdge& edge) {
    return !edge.heading.IsZero() &&
           AlmostEqual(ray.GetCrossProduct(edge.heading), 0, ToRadian(kTolerance));
}

/// A direction that no chord has. Its odd angle keeps the ray clear of the gaps and vertices of
/// usual shapes, and decides what counts as inside a boundary that is not closed.
CDPoint RayAcross(const std::vector<AreaEdge>& edges) {
    constexpr double kFirstDegrees = 3.34;
    CDPoint ray;
    for (int degrees = 0; degrees < 180; ++degrees) {
        ray = ToDPointFromDegree(kFirstDegrees + degrees);
        if (std::ranges::none_of(edges, [&](const AreaEdge& edge) { return IsAlong(ray, edge); }))
            break;
    }
    return ray;
}

/// A share of a coordinate's size by which a point must lie beyond an edge along a ray that no
/// edge runs along, for rounding not to put the edge ahead of it.
constexpr double kBehindShare = 1e-6;

/// Fills in what a point test asks of the edge about the ray.
void FaceRay(AreaEdge& edge, CDPoint ray, bool rayIsClear) {
    const PolygonPiece& piece = edge.piece;
    edge.startLevel = ray.GetCrossProduct(piece.start);
    edge.endLevel = ray.GetCrossProduct(piece.end);
    edge.acrossRay = ray.GetCrossProduct(edge.heading);

    double farthest = -kEverywhere;
    for (const CDPoint& point : HullOf(edge)) {
        const double along = ray.GetDot(point);
        farthest = std::isfinite(along) ? std::max(farthest, along) : kEverywhere;
        if (farthest == kEverywhere) break;
    }
    const double size = std::max(SizeOf(edge.lowest), SizeOf(edge.highest));
    const double reach = farthest + edge.margin + kBehindShare * size;
    const bool counts = rayIsClear && edge.Bounds() && !edge.heading.IsZero();
    edge.alongReach = counts && std::isfinite(reach) ? reach : kEverywhere;
}

StraightLine StraightLineOf(const AreaEdge& edge) {
    return {edge.piece.start, edge.piece.end, edge.heading,
            edge.reach,       edge.Bounds(),  edge.arc.has_value()};
}

/// How far the ends of an edge lie to the left of a piece's line.
struct Offsets {
    double from;
    double to;
};

Offsets OffsetsOf(const Splitter& splitter, const StraightLine& edge) {
    const CDPoint origin = splitter.Piece().start;
    return {splitter.Heading().GetCrossProduct(edge.from - origin),
            splitter.Heading().GetCrossProduct(edge.to - origin)};
}

Offsets CutLineAtStraightEdge(Splitter& splitter, const StraightLine& edge) {
    const CDPoint origin = splitter.Piece().start;
    const CDPoint from = edge.from;
    const CDPoint to = edge.to;
    const auto [fromOffset, toOffset] = OffsetsOf(splitter, edge);
    const double nearer = std::min(std::abs(fromOffset), std::abs(toOffset));
    const double farther = std::max(std::abs(fromOffset), std::abs(toOffset));

    if (fromOffset * toOffset < 0 && farther > kTolerance) {
        const auto hit = LinesMeet(from, edge.heading, origin, splitter.Heading());
        if (hit && IsFinite(*hit)) splitter.CutAt(*hit);
    }
    // Beside an edge within its reach the line counts as on it, from one end to the other.
    const double reach = farther <= edge.reach ? edge.reach : kChainTolerance;
    if (nearer > reach) return {fromOffset, toOffset};
    splitter.CutNear(from, reach);
    splitter.CutNear(to, reach);
    return {fromOffset, toOffset};
}

/// The portion of an edge that lies within `within` of a piece's line, as the span of the piece
/// beside it, widened by `within`. Empty, low above high, when there is none.
std::pair<double, double> SpanBeside(const Splitter& splitter, const StraightLine& edge,
                                     Offsets offsets, double within) {
    // From 0 at the edge's start to 1 at its end.
    double first = 0;
    double last = 1;
    const double rise = offsets.to - offsets.from;
    if (rise != 0) {
        const auto [low, high] =
            std::minmax({(-within - offsets.from) / rise, (within - offsets.from) / rise});
        first = std::max(first, low);
        last = std::min(last, high);
    } else if (std::abs(offsets.from) > within) {
        return {kEverywhere, -kEverywhere};
    }
    if (!(first <= last)) return {kEverywhere, -kEverywhere};
    const CDPoint origin = splitter.Piece().start;
    const double fromAlong = splitter.Heading().GetDot(edge.from - origin);
    const double toAlong = splitter.Heading().GetDot(edge.to - origin);
    const auto [low, high] = std::minmax(
        {fromAlong + first * (toAlong - fromAlong), fromAlong + last * (toAlong - fromAlong)});
    return {low - within, high + within};
}

/// Tells `walk` where along the splitter's straight piece the edge comes near it. Within `blur`
/// of an edge rounding may tell a point's side wrongly. A crossing that does not `flip` the side
/// still keeps the middles out of its blurred span.
void NoteEdge(SideWalk& walk, const Splitter& splitter, std::uint32_t index,
              const StraightLine& edge, Offsets offsets, double blur, bool flips) {
    // A point that the edge holds lies within a hundred-thousandth of its length of it, or within
    // the engine's tolerance of an end; `reach` is twice that and more.
    const double holdsWithin = edge.reach / 2 + 2 * CRebarPlacing::GetCorrectLevelOfDouble() + blur;
    // Most edges lie wholly to one side, and clear of the piece.
    if ((offsets.from > holdsWithin && offsets.to > holdsWithin) ||
        (offsets.from < -holdsWithin && offsets.to < -holdsWithin))
        return;
    if (!std::isfinite(offsets.from) || !std::isfinite(offsets.to) || !std::isfinite(holdsWithin))
        return walk.AddUnknown();

    const auto [mayHoldLow, mayHoldHigh] = SpanBeside(splitter, edge, offsets, holdsWithin);
    const auto [blurredLow, blurredHigh] = SpanBeside(splitter, edge, offsets, blur);
    const bool crossesClearly =
        (offsets.from > blur && offsets.to < -blur) || (offsets.from < -blur && offsets.to > blur);
    if (!crossesClearly) {
        return walk.AddNear(blurredLow, blurredHigh, mayHoldLow, mayHoldHigh, index);
    }
    const CDPoint origin = splitter.Piece().start;
    const double fromAlong = splitter.Heading().GetDot(edge.from - origin);
    const double toAlong = splitter.Heading().GetDot(edge.to - origin);
    const double share = offsets.from / (offsets.from - offsets.to);
    walk.AddCrossing(fromAlong + share * (toAlong - fromAlong), blurredLow, blurredHigh, mayHoldLow,
                     mayHoldHigh, index, flips);
}

/// Tells `walk` where along the splitter's straight piece an arc may change a point test's
/// answer, and where the arc may hold a middle.
///
/// A point test takes an arc as crossed by its ray when the ray crosses the arc's chord, or when
/// the point lies in the arc's bulge (inside its circle, on the side of the chord where the arc
/// runs), but not both: the chord and the arc close round the bulge, so a ray from inside it
/// crosses the two an odd number of times in all, and one from outside an even number. Along the
/// piece that answer changes where the piece crosses the chord, which changes both terms and so
/// neither, where it crosses the circle on the bulge's side, which is where it crosses the arc,
/// and where it passes behind an end of the arc, which changes the chord's term as it changes that
/// of every other edge at that end. The answer at a middle is the one that rounding gives only when
/// the middle lies clear of the circle, as it must lie clear of the chord: within `blur` of the
/// chord and `blur` and a share of the radius of the circle rounding may tell a side wrongly. Where
/// the piece crosses the circle too near the chord for the side of the crossing to be told, which
/// is near an end of the arc, the sides that follow must be found afresh; where it touches the
/// circle, or nearly, it crosses the arc twice or not at all.
void NoteArc(SideWalk& walk, const Splitter& splitter, std::uint32_t index, const AreaEdge& edge,
             double blur) {
    const StraightLine chord = StraightLineOf(edge);
    NoteEdge(walk, splitter, index, chord, OffsetsOf(splitter, chord), blur, false);

    const ArcPiece& arc = *edge.arc;
    const CDPoint origin = splitter.Piece().start;
    const CDPoint heading = splitter.Heading();
    const double foot = heading.GetDot(arc.centre - origin);
    const double across = std::abs(heading.GetCrossProduct(arc.centre - origin));
    const double blurred = blur + 4 * kRoundingShare * arc.radius;
    // The arc holds points within the tolerance of its circle, or of an end, which lies on it.
    const double holdsWithin = kTolerance + 2 * CRebarPlacing::GetCorrectLevelOfDouble() + blurred;
    if (!std::isfinite(foot) || !std::isfinite(across) || !std::isfinite(holdsWithin))
        return walk.AddUnknown();
    if (across > arc.radius + holdsWithin) return;
    // How far either way of the foot the piece's line lies within `within` of the centre.
    const auto halfWithin = [&](double within) {
        const double square = within * within - across * across;
        return within > 0 && square > 0 ? std::sqrt(square) : 0.0;
    };
    const double holdsOuter = halfWithin(arc.radius + holdsWithin);
    const double holdsInner = halfWithin(arc.radius - holdsWithin);
    const double blurredOuter = halfWithin(arc.radius + blurred);
    const double blurredInner = halfWithin(arc.radius - blurred);
    // 1 when the piece's line lies on the bulge's side of the chord's line from `low` to `high`,
    // -1 when on the other, 0 when it comes within `within` of that line.
    const double chordAtOrigin = edge.heading.GetCrossProduct(origin - edge.piece.start);
    const double chordRise = edge.heading.GetCrossProduct(heading);
    const auto sideWithin = [&](double low, double high, double within) {
        const double atLow = chordAtOrigin + low * chordRise;
        const double atHigh = chordAtOrigin + high * chordRise;
        const double sense = arc.clockwise ? 1 : -1;
        if (atLow * sense > within && atHigh * sense > within) return 1;
        if (atLow * sense < -within && atHigh * sense < -within) return -1;
        return 0;
    };
    // Beyond the chord from the bulge the circle is not the arc's, and neither changes the answer
    // nor holds a point, away from the arc's ends.
    const auto isBeyondChord = [&](double low, double high) {
        return sideWithin(low, high, holdsWithin) < 0;
    };
    const auto side = [&](double low, double high) { return sideWithin(low, high, blur); };
    if (blurredOuter == 0) {
        // Clear of the circle, yet near enough for the arc to hold a middle.
        if (isBeyondChord(foot - holdsOuter, foot + holdsOuter)) return;
        return walk.AddCrossing(foot, foot, foot, foot - holdsOuter, foot + holdsOuter, index,
                                false);
    }
    if (blurredInner == 0) {
        const double low = foot - blurredOuter;
        const double high = foot + blurredOuter;
        if (isBeyondChord(foot - holdsOuter, foot + holdsOuter)) return;
        if (side(low, high) == 0)
            return walk.AddNear(low, high, foot - holdsOuter, foot + holdsOuter, index);
        return walk.AddCrossing(foot, low, high, foot - holdsOuter, foot + holdsOuter, index,
                                false);
    }
    const double half = std::sqrt(arc.radius * arc.radius - across * across);
    for (const double sense : {-1.0, 1.0}) {
        const auto [low, high] =
            std::minmax({foot + sense * blurredInner, foot + sense * blurredOuter});
        const auto [holdsLow, holdsHigh] =
            std::minmax({foot + sense * holdsInner, foot + sense * holdsOuter});
        if (isBeyondChord(holdsLow, holdsHigh)) continue;
        const int onSide = side(low, high);
        if (onSide == 0) {
            walk.AddNear(low, high, holdsLow, holdsHigh, index);
        } else {
            walk.AddCrossing(foot + sense * half, low, high, holdsLow, holdsHigh, index,
                             onSide > 0);
        }
    }
}

/// Whether the arc's ends lie on its circle within a share of its radius and its centre's size,
/// which is less than `NoteArc` keeps the middles clear of.
bool EndsLieOnCircle(const ArcPiece& arc) {
    const double within = kRoundingShare * std::max(arc.radius, SizeOf(arc.centre));
    return std::abs(Distance(arc.centre, arc.from) - arc.radius) <= within &&
           std::abs(Distance(arc.centre, arc.to) - arc.radius) <= within;
}

/// Tells `walk` where the splitter's straight piece crosses the line behind an open end, along
/// which a point test's ray passes through the end: the count of each edge at the end changes
/// there, and the end has an odd number of them. A crossing too near the end, where rounding may
/// tell whether the ray passes it, must find the sides after it afresh. Within `blur` across the
/// ray rounding may tell a point's level wrongly; `leastSine` is that of the ray and a chord.
void NoteOpenEnd(SideWalk& walk, const Splitter& splitter, CDPoint ray, CDPoint end,
                 double endLevel, double leastSine, double blur, std::uint32_t anyEdge) {
    const CDPoint origin = splitter.Piece().start;
    const CDPoint heading = splitter.Heading();
    const double rise = ray.GetCrossProduct(heading);
    const double offset = endLevel - ray.GetCrossProduct(origin);
    if (rise == 0) {
        if (std::abs(offset) <= blur) walk.AddUnknown();
        return;
    }
    const double at = offset / rise;
    const double halfBlurred = blur / std::abs(rise) + blur;
    if (!std::isfinite(at) || !std::isfinite(halfBlurred)) return walk.AddUnknown();
    const double behind = ray.GetDot(end - (origin + heading * at));
    // Rounding tells the side of each edge at the end from points beside the line this far
    // behind the end.
    const double clear = 2 * blur / leastSine + halfBlurred;
    if (!std::isfinite(behind) || !std::isfinite(clear)) return walk.AddUnknown();
    if (behind < -clear) return;
    if (behind <= clear) return walk.AddNear(at - halfBlurred, at + halfBlurred, at, at, anyEdge);
    walk.AddCrossing(at, at - halfBlurred, at + halfBlurred, at, at, anyEdge);
}

/// `slack` covers what rounding adds to points worked out from the splitter's piece.
void CutAtEdge(Splitter& splitter, const AreaEdge& edge, double slack) {
    const auto& curve = splitter.Curve();
    if (!edge.arc && !curve) {
        CutLineAtStraightEdge(splitter, StraightLineOf(edge));
        return;
    }

    if (edge.arc) {
        // What the arc faces lies near its box, which is quicker to ask.
        for (const CDPoint hit : splitter.MeetCircle(edge.arc->centre, edge.arc->radius)) {
            if (IsNearBox(edge, hit, slack) && edge.facing.Faces(*edge.arc, hit))
                splitter.CutAt(hit);
        }
    } else {
        for (const CDPoint hit : LineMeetsCircle(edge.piece.start, edge.heading, curve->centre,
                                                 curve->radius, edge.reach)) {
            if (LiesBetween(hit, edge.piece.start, edge.piece.end)) splitter.CutAt(hit);
        }
    }
    splitter.CutNear(edge.piece.start, kChainTolerance);
    splitter.CutNear(edge.piece.end, kChainTolerance);
}

}  // namespace

PreparedArea::PreparedArea(const CVectorArray& polygon) {
    Prepare(PiecesOf(polygon));
    m_isEmpty = m_isEmpty && polygon.GetSize() % 2 == 0;
}

PreparedArea::PreparedArea(const CTwinVectorArray& outline) {
    PolygonPieces pieces;
    pieces.reserve(outline.GetSize());
    for (const CTwinVector& element : outline) pieces.push_back({element.m_v1, element.m_v2});
    Prepare(std::move(pieces));
}

void PreparedArea::Prepare(PolygonPieces pieces) {
    std::erase_if(pieces,
                  [](const PolygonPiece& piece) { return Distance(piece.start, piece.end) == 0; });
    pieces = WithoutCorners(std::move(pieces));
    m_edges.reserve(pieces.size());
    std::ranges::transform(pieces, std::back_inserter(m_edges), EdgeOf);
    m_isEmpty = m_edges.empty();
    m_ray = RayAcross(m_edges);
    m_rayIsClear =
        std::ranges::none_of(m_edges, [&](const AreaEdge& edge) { return IsAlong(m_ray, edge); });
    for (AreaEdge& edge : m_edges) FaceRay(edge, m_ray, m_rayIsClear);
    m_lines.reserve(m_edges.size());
    std::ranges::transform(m_edges, std::back_inserter(m_lines), StraightLineOf);
    m_rayEdges.reserve(m_edges.size());
    for (std::uint32_t index = 0; index < m_edges.size(); ++index) {
        const AreaEdge& edge = m_edges[index];
        RayEdge ask;
        ask.start = edge.piece.start;
        ask.heading = edge.heading;
        ask.reach = edge.reach;
        ask.startLevel = edge.startLevel;
        ask.endLevel = edge.endLevel;
        ask.acrossRay = edge.acrossRay;
        ask.alongReach = edge.alongReach;
        if (edge.arc) {
            ask.centre = edge.arc->centre;
            ask.radius = edge.arc->radius;
            ask.clockwise = edge.arc->clockwise;
        }
        ask.index = index;
        ask.bounds = edge.Bounds();
        ask.isArc = edge.arc.has_value();
        m_rayEdges.push_back(ask);
    }
}

const PreparedArea::Bands* PreparedArea::BandsOnceAskedEnough() const {
    constexpr int kQuestionsWithoutBands = 16;
    if (++m_questions <= kQuestionsWithoutBands) return nullptr;
    const CDPoint ray = m_ray;
    // A point test gives the same answer in any order of the edges, so those farthest along the
    // ray come first and it can stop at the first that lies behind the point.
    std::vector<double> reaches;
    reaches.reserve(m_edges.size());
    for (const AreaEdge& edge : m_edges) reaches.push_back(edge.alongReach);
    m_bands = Bands{
        BandsOf(
            m_edges, [&](const CDPoint& point) { return ray.GetCrossProduct(point); }, reaches),
        BandsOf(m_edges, [](const CDPoint& point) { return point.x; }),
        BandsOf(m_edges, [](const CDPoint& point) { return point.y; }),
        {}};
    // A copy of what a point test asks of each listing saves a lookup per edge. An edge across
    // many bands is listed in each, so beyond this many listings the copies would outgrow the
    // listings themselves many times over, and the tests look the edges up instead.
    constexpr std::size_t kMostCopiedListings = std::size_t{1} << 15;
    const std::span<const std::uint32_t> listings = m_bands->levels.Listings();
    if (listings.size() > kMostCopiedListings) return &*m_bands;
    m_bands->levelListings.reserve(listings.size());
    for (const std::uint32_t index : listings) m_bands->levelListings.push_back(m_rayEdges[index]);
    return &*m_bands;
}

Location PreparedArea::Locate(CDPoint point) const { return LocateWith(BandsOnRepeat(), point); }

namespace {

/// Whether `count` crossings, sorted by distance, pass an odd number of boundaries. An edge
/// listed twice is one boundary, while one run out and back, as to a hole, is none.
bool HasOddGroups(std::size_t count, auto distanceAt, auto senseAt) {
    bool odd = false;
    for (std::size_t crossing = 0; crossing < count;) {
        const double place = distanceAt(crossing);
        int net = 0;
        do {
            net += senseAt(crossing);
        } while (++crossing < count && AtMost(distanceAt(crossing), place, kSameCutTolerance));
        odd ^= net != 0;
    }
    return odd;
}

}  // namespace

inline bool PreparedArea::RayCrossings::IsOdd() {
    // A single crossing counts, whatever its sense.
    if (count <= 1) return count == 1;
    // Two count as one boundary when they lie at one distance, and otherwise cancel out.
    if (count == 2) {
        const std::size_t nearer = distances[1] < distances[0] ? 1 : 0;
        const std::size_t farther = 1 - nearer;
        return AtMost(distances[farther], distances[nearer], kSameCutTolerance) &&
               senses[nearer] + senses[farther] != 0;
    }
    // Sorted by insertion, as the list is, and so with ties left in order.
    for (std::size_t next = 1; next < count; ++next) {
        const double distance = distances[next];
        const int sense = senses[next];
        std::size_t place = next;
        for (; place > 0 && distance < distances[place - 1]; --place) {
            distances[place] = distances[place - 1];
            senses[place] = senses[place - 1];
        }
        distances[place] = distance;
        senses[place] = sense;
    }
    return HasOddGroups(
        count, [&](std::size_t i) { return distances[i]; },
        [&](std::size_t i) { return senses[i]; });
}

bool PreparedArea::HasOddManyCrossings(std::span<Crossing> crossings) {
    // Crossings at one distance may come in any order, since each group of them counts whole.
    // The list is usually short, but a ray across a comb of edges meets many, which come
    // farthest first.
    // A stable sort leaves them exactly as sorting by insertion does, unless a distance is no
    // number, which insertion leaves where it stands.
    const auto nearer = [](const Crossing& a, const Crossing& b) {
        return a.distance < b.distance;
    };
    const auto allNumbers = [&] {
        return std::ranges::none_of(
            crossings, [](const Crossing& crossing) { return std::isnan(crossing.distance); });
    };
    if (crossings.size() > kFewCrossings && allNumbers()) {
        std::ranges::stable_sort(crossings, nearer);
    } else {
        SortByInsertion(crossings.begin(), crossings.end(), nearer);
    }
    return HasOddGroups(
        crossings.size(), [&](std::size_t i) { return crossings[i].distance; },
        [&](std::size_t i) { return crossings[i].sense; });
}

inline Location PreparedArea::LocateWith(const Bands* bands, const CDPoint& point) const {
    const double level = m_ray.GetCrossProduct(point);
    // The edges of other bands neither hold the point nor cross its ray.
    if (bands && IsSortable(point)) {
        const auto [first, last] = bands->levels.ListingsAt(level);
        if (!bands->levelListings.empty()) {
            const RayEdge* listed = bands->levelListings.data() + first;
            return LocateAmong<true>(
                point, level, last - first,
                [listed](std::size_t i) -> const RayEdge& { return listed[i]; });
        }
        const std::uint32_t* listed = bands->levels.Listings().data() + first;
        const RayEdge* edges = m_rayEdges.data();
        return LocateAmong<true>(
            point, level, last - first,
            [edges, listed](std::size_t i) -> const RayEdge& { return edges[listed[i]]; });
    }
    const RayEdge* edges = m_rayEdges.data();
    return LocateAmong<false>(point, level, m_rayEdges.size(),
                              [edges](std::size_t i) -> const RayEdge& { return edges[i]; });
}

template <bool kSorted>
inline Location PreparedArea::LocateAmong(const CDPoint& point, double level, std::size_t count,
                                          auto edgeAt) const {
    const double along = m_ray.GetDot(point);
    bool oddArcs = false;
    // Most rays cross a few edges, which are kept at hand; the list takes them all beyond that.
    RayCrossings atHand;
    const auto addCrossing = [&](const Crossing& crossing) {
        if (atHand.count < RayCrossings::kMost) {
            atHand.distances[atHand.count] = crossing.distance;
            atHand.senses[atHand.count] = crossing.sense;
        } else {
            if (atHand.count == RayCrossings::kMost) {
                m_crossings.clear();
                for (std::size_t i = 0; i < RayCrossings::kMost; ++i)
                    m_crossings.push_back({atHand.distances[i], atHand.senses[i]});
            }
            m_crossings.push_back(crossing);
        }
        ++atHand.count;
    };
    for (std::size_t listing = 0; listing < count; ++listing) {
        const RayEdge& edge = edgeAt(listing);
        // One wholly behind the point neither holds it nor crosses its ray, and those after it
        // lie farther behind.
        if constexpr (kSorted) {
            if (along > edge.alongReach) break;
        }
        const double offset = edge.heading.GetCrossProduct(point - edge.start);
        if ((std::abs(offset) <= edge.reach || !edge.bounds) &&
            m_edges[edge.index].piece.Holds(point))
            return Location::kBoundary;

        // A vertex on the ray counts as below it, for both of its edges alike.
        const bool isLeft = offset > 0;
        const bool rises = edge.endLevel > level;
        const bool crossesChord = (edge.startLevel > level) != rises && isLeft == rises;
        if (edge.isArc) {
            const double outside = Distance(edge.centre, point) - edge.radius;
            if (std::abs(outside) <= edge.reach && m_edges[edge.index].piece.Holds(point))
                return Location::kBoundary;
            // An arc is crossed like its chord, and once more from between the two.
            const bool inBulge = outside < 0 && isLeft == edge.clockwise;
            oddArcs ^= crossesChord != inBulge;
        } else if (crossesChord && edge.bounds) {
            const double distance = offset / edge.acrossRay;
            if (!std::isnan(distance)) addCrossing({distance, rises ? 1 : -1});
        }
    }
    const bool oddCrossings =
        atHand.count <= RayCrossings::kMost ? atHand.IsOdd() : HasOddManyCrossings(m_crossings);
    return oddArcs != oddCrossings ? Location::kInside : Location::kOutside;
}

bool PreparedArea::Passes(CDPoint point, bool inside, bool boundaryInside) const {
    if (m_isEmpty) return false;
    const Location location = Locate(point);
    return inside ==
           (location == Location::kBoundary ? boundaryInside : location == Location::kInside);
}

std::span<const KeptStretch> PreparedArea::Clip(Splitter& splitter, bool inside, bool& metInside,
                                                const CLineInfoApp* alignment) const {
    const bool walks = WalksAlong(splitter);
    if (walks) m_walk.Clear();
    Cut(splitter, alignment, walks ? &m_walk : nullptr);
    metInside = false;
    const Bands* bands = BandsOnRepeat();
    // As a point test asks whether the edge holds the point.
    const auto holds = [&](CDPoint point) {
        return [this, point](std::uint32_t index) {
            const RayEdge& edge = m_rayEdges[index];
            const bool within =
                std::abs(edge.heading.GetCrossProduct(point - edge.start)) <= edge.reach ||
                (edge.isArc && std::abs(Distance(edge.centre, point) - edge.radius) <= edge.reach);
            return within && m_edges[index].piece.Holds(point);
        };
    };
    const auto keeps = [&](Location location) {
        metInside = metInside || location == Location::kInside;
        return (location != Location::kOutside) == inside;
    };
    if (!walks) {
        return splitter.Keep(
            [&](CDPoint midpoint, double, double) { return keeps(LocateWith(bands, midpoint)); });
    }
    // A long piece across a jagged area crosses many edges, and a point test's ray crosses as
    // many again: stretch by stretch, the side follows from the one before wherever it can.
    // Beyond the area's own size rounding grows with the point's, and a point test there may
    // count otherwise than the rings do: such a middle is tested alone.
    if (!m_openEnds.empty()) {
        double slack = std::numeric_limits<double>::quiet_NaN();
        const PolygonPiece& piece = splitter.Piece();
        if (IsSortable(piece.start) && IsSortable(piece.end))
            slack = kRoundingShare * std::max(SizeOf(piece.start), SizeOf(piece.end));
        for (const OpenEnd& end : m_openEnds)
            NoteOpenEnd(m_walk, splitter, m_ray, end.point, end.level, m_leastSine, m_blur + slack,
                        0);
    }
    m_walk.Start();
    return splitter.Keep([&](CDPoint midpoint, double from, double to) {
        if (!(SizeOf(midpoint) <= m_walkSize)) {
            const Location location = LocateWith(bands, midpoint);
            m_walk.Found(location, true);
            return keeps(location);
        }
        const std::optional<Location> followed = m_walk.Follow((from + to) / 2, holds(midpoint));
        const Location location = followed ? *followed : LocateWith(bands, midpoint);
        m_walk.Found(location);
        return keeps(location);
    });
}

void PreparedArea::Cut(Splitter& splitter, const CLineInfoApp* alignment) const {
    Cut(splitter, alignment, nullptr);
}

bool PreparedArea::WalksAlong(const Splitter& splitter) const {
    // Point tests against a few edges cost less than making sure that the walk may be taken.
    constexpr std::size_t kFewestEdges = 64;
    if (m_edges.size() < kFewestEdges || splitter.Curve() || splitter.Piece().FollowsAlignment())
        return false;
    if (!m_ringsKeepApart) m_ringsKeepApart = RingsKeepApart();
    return *m_ringsKeepApart;
}

bool PreparedArea::RingsKeepApart() const {
    // A point test counts the straight edges that its ray crosses, those within a group's
    // tolerance of each other along the ray as one group, which counts once when more of them
    // rise across the ray than fall, or the other way round, and not at all when as many do
    // each. Each arc it counts apart, as crossed or not (`NoteArc`). So long as no two straight
    // edges that the ray may cross the same way come that near each other, a group holds at most
    // one edge rising and one falling, and it counts as often as it has edges, give or take two:
    // the answer is then the parity of the edges that the ray crosses. Copies of one edge lie at
    // one place along any ray and count as one group of their own, so long as no other edge comes
    // near them: they count as one edge, or as none when as many of them run each way. The parity
    // changes along a straight piece where the piece crosses an edge that counts, and where it
    // passes behind an end of edges, whose counts all change there: an even number at the ends
    // where rings close, an odd number at those where they are left open.
    if (!m_rayIsClear) return false;
    const std::size_t count = m_edges.size();
    double size = 0;
    double leastSine = kEverywhere;
    for (const AreaEdge& edge : m_edges) {
        // An arc too short to have a circle counts as a straight edge, and one of any other code
        // as nothing.
        const bool sound = edge.piece.IsStraight() || (edge.piece.IsArc() && edge.arc);
        if (!sound || edge.heading.IsZero() || std::isnan(edge.margin)) return false;
        // `NoteArc` takes the ends to lie on the circle, within what it keeps the middles clear
        // of. An arc whose radius falls short of half its chord, or within the tolerance of it,
        // has its centre at the chord's middle, and its ends may lie off the circle: a piece
        // that crosses the chord outside the circle then changes the point test's answer.
        if (edge.arc && !EndsLieOnCircle(*edge.arc)) return false;
        size = std::max({size, SizeOf(edge.lowest), SizeOf(edge.highest)});
        leastSine = std::min(leastSine, std::abs(edge.acrossRay));
    }
    // Where a ray crosses an edge is worked out from products of coordinates, each rounded to a
    // few units in the last place, and divided by the sine of the angle between the two: it lies
    // within this of the true place, and so does a sweep's measure of two edges' gap along the ray.
    constexpr double kRoundingAlong = 4e-15;
    const double misplaced = kRoundingAlong * size / leastSine;
    if (!(misplaced <= kSameCutTolerance)) return false;

    // The straight edges by their ends, whichever way they run, so that copies come together.
    std::vector<std::uint32_t> straight;
    for (std::uint32_t index = 0; index < count; ++index) {
        if (!m_edges[index].arc) straight.push_back(index);
    }
    const auto runsForward = [&](std::uint32_t index) {
        const PolygonPiece& piece = m_edges[index].piece;
        return piece.start.x < piece.end.x ||
               (piece.start.x == piece.end.x && piece.start.y < piece.end.y);
    };
    const auto endsOf = [&](std::uint32_t index) {
        const CDPoint from = m_edges[index].piece.start;
        const CDPoint to = m_edges[index].piece.end;
        return runsForward(index) ? std::tuple(from.x, from.y, to.x, to.y)
                                  : std::tuple(to.x, to.y, from.x, from.y);
    };
    std::ranges::sort(straight, [&](std::uint32_t a, std::uint32_t b) {
        return std::pair(endsOf(a), a) < std::pair(endsOf(b), b);
    });
    m_crossingFlips.assign(count, true);
    std::vector<StraightEdge> single;
    std::vector<StraightEdge> repeated;
    const auto edgeOf = [&](std::uint32_t index) {
        return StraightEdge{m_edges[index].piece.start, m_edges[index].piece.end};
    };
    for (std::size_t first = 0; first < straight.size();) {
        std::size_t next = first + 1;
        while (next < straight.size() && endsOf(straight[next]) == endsOf(straight[first])) ++next;
        const std::span<const std::uint32_t> copies(straight.data() + first, next - first);
        int net = 0;
        for (const std::uint32_t index : copies) net += runsForward(index) ? 1 : -1;
        // One edge, or one each way, is counted as it stands.
        if (copies.size() == 1 || (copies.size() == 2 && net == 0)) {
            for (const std::uint32_t index : copies) single.push_back(edgeOf(index));
        } else {
            repeated.push_back(edgeOf(copies.front()));
            for (const std::uint32_t index : copies.subspan(1)) m_crossingFlips[index] = false;
            m_crossingFlips[copies.front()] = net != 0;
        }
        first = next;
    }
    // Crossings apart by more than a group's tolerance and what rounding may take off are never
    // grouped.
    if (!CrossingsKeepApartAlong(single, repeated, m_ray, kSameCutTolerance + 3 * misplaced))
        return false;

    std::vector<CDPoint> ends;
    ends.reserve(2 * count);
    for (std::uint32_t index = 0; index < count; ++index) {
        if (!m_crossingFlips[index]) continue;
        ends.push_back(m_edges[index].piece.start);
        ends.push_back(m_edges[index].piece.end);
    }
    // Each piece passes every open end, so they must be few.
    constexpr std::size_t kMostOpenEnds = 16;
    const std::vector<CDPoint> open = OddEnds(std::move(ends));
    if (open.size() > kMostOpenEnds) return false;
    m_openEnds.clear();
    for (const CDPoint& end : open) m_openEnds.push_back({end, m_ray.GetCrossProduct(end)});
    m_leastSine = leastSine;
    m_walkSize = size;
    m_blur = kRoundingShare * size + 4 * misplaced;
    return true;
}

void PreparedArea::Cut(Splitter& splitter, const CLineInfoApp* alignment, SideWalk* walk) const {
    const PolygonPiece& piece = splitter.Piece();
    if (piece.FollowsAlignment()) {
        for (const CDPoint hit : Hits(piece.start, piece.end, false, alignment))
            splitter.CutAt(hit);
        return;
    }
    // What rounding may add to the points found along the piece. One too large for that to be
    // bounded meets every edge in full.
    double slack = std::numeric_limits<double>::quiet_NaN();
    if (IsSortable(piece.start) && IsSortable(piece.end)) {
        slack = kRoundingShare * std::max(SizeOf(piece.start), SizeOf(piece.end));
        if (splitter.Curve()) slack += kSweepShare * splitter.Curve()->radius;
    }
    if (splitter.Curve()) {
        // Every cut lies on the arc, within what rounding adds, and within an edge's margin of
        // that edge's box.
        const auto [lowest, highest] = BoxOf(piece, splitter.Curve());
        const CDPoint within(kSameCutTolerance + slack, kSameCutTolerance + slack);
        ForEachEdgeInBox(lowest - within, highest + within, [&](std::uint32_t index) {
            const AreaEdge& edge = m_edges[index];
            if (edge.Bounds()) CutAtEdge(splitter, edge, slack);
        });
        return;
    }
    ForEachEdgeNear(piece.start, piece.end, splitter.Length(), [&](std::uint32_t index) {
        const StraightLine& line = m_lines[index];
        if (!line.bounds) return;
        if (line.isArc) {
            CutAtEdge(splitter, m_edges[index], slack);
            if (walk) NoteArc(*walk, splitter, index, m_edges[index], m_blur + slack);
        } else if (!walk) {
            CutLineAtStraightEdge(splitter, line);
        } else {
            NoteEdge(*walk, splitter, index, line, CutLineAtStraightEdge(splitter, line),
                     m_blur + slack, m_crossingFlips[index]);
        }
    });
}

void PreparedArea::ForEachEdgeNear(CDPoint from, CDPoint to, double length, auto visit) const {
    const Bands* bands = BandsOnRepeat();
    if (!bands || !IsSortable(from) || !IsSortable(to)) {
        for (const std::uint32_t index : EveryEdge(m_edges)) visit(index);
        return;
    }

    // Every cut lies on the piece, within the margin of an edge's own extent. A crossing's
    // rounding also grows with the piece's own length, where the piece runs nearly along an edge.
    const double margin = kSameCutTolerance + kRoundingShare * std::max(SizeOf(from), SizeOf(to)) +
                          kNearlyAlongShare * length * length;
    const double left = std::min(from.x, to.x) - margin;
    const double right = std::max(from.x, to.x) + margin;
    const double bottom = std::min(from.y, to.y) - margin;
    const double top = std::max(from.y, to.y) + margin;

    std::span<const std::uint32_t> candidates = bands->rows.Candidates(bottom, top);
    const std::span<const std::uint32_t> inColumn = bands->columns.Candidates(left, right);
    if (inColumn.size() < candidates.size()) candidates = inColumn;

    // A slanted piece reaches across many rows and columns, but across its own direction it
    // takes up no more room than a level one does in a row.
    constexpr std::size_t kMostBandsAcross = 4;
    const EdgeBands* across = nullptr;
    double lowAcross = 0;
    double highAcross = 0;
    const bool levelOrUpright = from.y == to.y || from.x == to.x;
    if (candidates.size() > kFewCandidates && !levelOrUpright) {
        const CDPoint heading = ChordOf(from, to).heading;
        if (const Across* index = AcrossIndexFor(heading)) {
            const double fromLevel = index->heading.GetCrossProduct(from);
            const double toLevel = index->heading.GetCrossProduct(to);
            lowAcross = std::min(fromLevel, toLevel) - margin;
            highAcross = std::max(fromLevel, toLevel) + margin;
            const auto inBands =
                index->bands.CandidatesAmong(lowAcross, highAcross, kMostBandsAcross, m_gathered);
            if (inBands && inBands->size() < candidates.size()) {
                candidates = *inBands;
                across = &index->bands;
            }
        }
        // Along the piece's own line, for a direction that no index serves or serves poorly.
        if (candidates.size() > kFewCandidates) {
            const double fromLevel = heading.GetCrossProduct(from);
            const double toLevel = heading.GetCrossProduct(to);
            const GridRegion region{left,
                                    right,
                                    bottom,
                                    top,
                                    heading,
                                    std::min(fromLevel, toLevel) - margin,
                                    std::max(fromLevel, toLevel) + margin};
            const auto mayCut = [&](std::uint32_t index) {
                return bands->columns.Meets(index, left, right) &&
                       bands->rows.Meets(index, bottom, top) &&
                       MeetsAcross(m_edges[index], heading, region.lowAcross, region.highAcross);
            };
            // Pieces that an index across serves count for no grid of their own.
            if (const auto inGrid = GridCandidates(region, candidates.size(), !across, mayCut)) {
                for (const std::uint32_t index : *inGrid) visit(index);
                return;
            }
        }
    }
    for (const std::uint32_t index : candidates) {
        if (bands->columns.Meets(index, left, right) && bands->rows.Meets(index, bottom, top) &&
            (!across || across->Meets(index, lowAcross, highAcross)))
            visit(index);
    }
}

void PreparedArea::ForEachEdgeInBox(CDPoint lowest, CDPoint highest, auto visit) const {
    const Bands* bands = BandsOnRepeat();
    if (!bands || !IsSortable(lowest) || !IsSortable(highest)) {
        for (const std::uint32_t index : EveryEdge(m_edges)) visit(index);
        return;
    }
    std::span<const std::uint32_t> candidates = bands->rows.Candidates(lowest.y, highest.y);
    const std::span<const std::uint32_t> inColumn = bands->columns.Candidates(lowest.x, highest.x);
    if (inColumn.size() < candidates.size()) candidates = inColumn;
    const auto inBox = [&](std::uint32_t index) {
        return bands->columns.Meets(index, lowest.x, highest.x) &&
               bands->rows.Meets(index, lowest.y, highest.y);
    };
    if (candidates.size() > kFewCandidates) {
        const GridRegion box{lowest.x, highest.x, lowest.y, highest.y, CDPoint(), 0, 0};
        if (const auto inGrid = GridCandidates(box, candidates.size(), true, inBox)) {
            for (const std::uint32_t index : *inGrid) visit(index);
            return;
        }
    }
    for (const std::uint32_t index : candidates) {
        if (inBox(index)) visit(index);
    }
}

std::optional<std::span<const std::uint32_t>> PreparedArea::GridCandidates(const GridRegion& region,
                                                                           std::size_t fewerThan,
                                                                           bool asks,
                                                                           auto passes) const {
    const EdgeGrid* grid = GridOnRepeat(asks && fewerThan > EdgeGrid::CostAcross(m_edges.size()));
    if (!grid) return std::nullopt;
    const auto inGrid = grid->EdgesMeeting(region, fewerThan - 1);
    if (!inGrid) return std::nullopt;
    // Sorting the few that pass costs less than sorting all.
    m_inGrid.clear();
    for (const std::uint32_t index : *inGrid) {
        if (passes(index)) m_inGrid.push_back(index);
    }
    std::ranges::sort(m_inGrid);
    return std::span<const std::uint32_t>(m_inGrid);
}

const EdgeGrid* PreparedArea::GridOnRepeat(bool asks) const {
    if (m_grid || !asks) return m_grid ? &*m_grid : nullptr;
    // Below this many edges the rows and columns leave few to pass over.
    constexpr std::size_t kFewestEdges = 64;
    // More than the pieces that build the indexes across a few directions, which then ask no more.
    constexpr int kAsksForGrid = 32;
    if (m_edges.size() < kFewestEdges || ++m_gridAsks < kAsksForGrid) return nullptr;
    std::vector<EdgeSpan> columns;
    std::vector<EdgeSpan> rows;
    columns.reserve(m_edges.size());
    rows.reserve(m_edges.size());
    for (const AreaEdge& edge : m_edges) {
        columns.push_back(SpanOf(edge, [](const CDPoint& point) { return point.x; }));
        rows.push_back(SpanOf(edge, [](const CDPoint& point) { return point.y; }));
    }
    m_grid.emplace(columns, rows);
    return &*m_grid;
}

const PreparedArea::Across* PreparedArea::AcrossIndexFor(CDPoint heading) const {
    // Pieces whose directions differ by this little take up little more room across either.
    constexpr double kSameDirection = 1e-6;
    constexpr std::size_t kMostDirections = 4;
    constexpr int kPiecesForIndex = 8;
    if (heading.IsZero() || !IsFinite(heading)) return nullptr;
    const auto runsAlike = [&](CDPoint other) {
        return std::abs(other.GetCrossProduct(heading)) <= kSameDirection;
    };
    for (const Across& across : m_across) {
        if (runsAlike(across.heading)) return &across;
    }
    if (m_across.size() >= kMostDirections) return nullptr;
    // Pieces in many directions keep only the latest few counting, so the list stays short.
    constexpr std::size_t kMostPending = 4 * kMostDirections;
    auto pending = std::ranges::find_if(
        m_pending, [&](const Pending& other) { return runsAlike(other.heading); });
    if (pending == m_pending.end()) {
        if (m_pending.size() >= kMostPending) m_pending.erase(m_pending.begin());
        m_pending.push_back({heading, 0});
        pending = m_pending.end() - 1;
    }
    if (++pending->pieces < kPiecesForIndex) return nullptr;
    m_pending.erase(pending);
    m_across.push_back({heading, BandsOf(m_edges, [&](const CDPoint& point) {
                            return heading.GetCrossProduct(point);
                        })});
    return &m_across.back();
}
