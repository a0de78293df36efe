// Offsetting outlines: every element moves sideways, and the neighbours are joined again.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/arc_piece.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr int kTriangleSides = 3;

/// Whether two points are the same to the bit, which tells 0 from -0.
bool SameBits(CDPoint first, CDPoint second) {
    using Bits = std::array<std::uint64_t, 2>;
    return std::bit_cast<Bits>(std::array{first.x, first.y}) ==
           std::bit_cast<Bits>(std::array{second.x, second.y});
}

using Joint = std::optional<CDPoint>;

/// The two offsets differ in a few rules for joints, and hosts rely on both sets.
enum class OffsetKind { kByCover, kTapered };

/// How far the two ends of an element move.
struct Shift {
    double atStart = 0;
    double atEnd = 0;
};

/// Every code but 0 takes part in joints as an arc.
bool JoinsAsLine(const CTwinVector& element) { return AlmostEqual(CodeOf(element), kStraight); }

bool AreParallel(const CTwinVector& first, const CTwinVector& second) {
    return first.IsParallel(&second, kTolerance);
}

bool IsPoint(const CTwinVector& element) { return AlmostEqual(StartOf(element), EndOf(element)); }

void CollapseTo(CTwinVector& element, CDPoint point) { element.SetFromVector(point, point); }

/// The centre of an arc as `ArcCentre` gives it, worked out again only when the arc has changed:
/// the test of an element's crossings and its trimming at the joints ask for it alike.
class KnownCentre {
public:
    CDPoint Of(const CTwinVector& arc) const {
        const Key key = KeyOf(arc);
        if (!m_known || key != m_key) {
            m_centre = ArcCentre(StartOf(arc), EndOf(arc), SignedRadiusOf(arc),
                                 CodeOf(arc) == kArcCentreLeft);
            m_key = key;
            m_known = true;
        }
        return m_centre;
    }

private:
    using Key = std::array<std::uint64_t, 6>;

    static Key KeyOf(const CTwinVector& arc) {
        return std::bit_cast<Key>(
            std::array{arc.m_v1.x, arc.m_v1.y, arc.m_v1.z, arc.m_v2.x, arc.m_v2.y, arc.m_v2.z});
    }

    mutable bool m_known = false;
    mutable Key m_key{};
    mutable CDPoint m_centre;
};

/// How near the arc comes to the segment from `origin` along the unit `along` for `length`, which
/// may be infinite: a ray. A segment of no length is its origin.
double ArcToSegment(const ArcPiece& arc, CDPoint origin, CDPoint along, double length) {
    if (!(length > 0)) {
        return arc.Faces(origin) ? std::abs(Distance(origin, arc.centre) - arc.radius)
                                 : std::min(Distance(origin, arc.from), Distance(origin, arc.to));
    }
    const auto toSegment = [&](CDPoint point) {
        return Distance(point,
                        origin + along * std::clamp((point - origin).GetDot(along), 0.0, length));
    };
    for (const CDPoint hit : MeetLine(arc, origin, along)) {
        const double reach = (hit - origin).GetDot(along);
        if (reach >= 0 && reach <= length) return 0;
    }
    // The nearest pair lies at an end of the arc, at an end of the segment, or where the arc's
    // radius runs square to the segment.
    double nearest = std::min(toSegment(arc.from), toSegment(arc.to));
    for (const double side : {1.0, -1.0}) {
        const CDPoint square = arc.centre + along.Rotate90() * (side * arc.radius);
        if (arc.Faces(square)) nearest = std::min(nearest, toSegment(square));
    }
    const auto toCircle = [&](CDPoint end) {
        if (arc.Faces(end)) {
            nearest = std::min(nearest, std::abs(Distance(end, arc.centre) - arc.radius));
        }
    };
    toCircle(origin);
    if (std::isfinite(length)) toCircle(origin + along * length);
    return nearest;
}

/// How near the arc comes to the ray from `origin` along the unit `along`.
double ArcToRay(const ArcPiece& arc, CDPoint origin, CDPoint along) {
    return ArcToSegment(arc, origin, along, std::numeric_limits<double>::infinity());
}

/// Trims or extends an element. An arc that passes half a turn needs the other code to stay on its
/// circle; a short one keeps its code even where its ends have changed places.
void MoveEnds(CTwinVector& element, CDPoint from, CDPoint to, const KnownCentre& centre) {
    if (IsArc(element) && Distance(from, to) > RadiusOf(element)) {
        element.m_v1.z =
            PolygonPiece{element.m_v1, element.m_v2}.Portion(from, to, centre.Of(element)).start.z;
    }
    element.SetFromPoint(from, to);
}

/// Turns the elements of an outline that is in order, so that they follow each other.
void TurnHeadToTail(CTwinVectorArray& outline) {
    CTwinVector& first = outline[0];
    CTwinVector& second = outline[1];
    if (!AlmostEqual(EndOf(first), StartOf(second))) {
        if (AlmostEqual(StartOf(first), StartOf(second))) {
            ReverseElement(first);
        } else if (AlmostEqual(EndOf(first), EndOf(second))) {
            ReverseElement(second);
        } else if (AlmostEqual(StartOf(first), EndOf(second))) {
            ReverseElement(first);
            ReverseElement(second);
        }
    }
    for (int i = 1; i < outline.GetSize(); ++i) {
        const bool runsBackwards = AlmostEqual(EndOf(outline[i - 1]), EndOf(outline[i]));
        if (runsBackwards && !IsArc(outline[i])) ReverseElement(outline[i]);
    }
}

/// Whether an element is longer than the tolerance for certain, without measuring it.
bool IsSurelyLong(const CTwinVector& element) {
    if (!IsArc(element)) {
        // Measured along its chord, unless it is skewed.
        constexpr double kClearlyLong = 2 * kTolerance;
        return !element.m_bSkew && (std::abs(element.m_v2.x - element.m_v1.x) > kClearlyLong ||
                                    std::abs(element.m_v2.y - element.m_v1.y) > kClearlyLong);
    }
    // A chord of a millimetre or more on a circle of at least a millimetre and at most a hundred
    // times the chord subtends an angle that rounding cannot take below a hundredth of a radian,
    // so the arc measures over half a millimetre. Ends within a million chords of the origin keep
    // enough of the chord's digits for that.
    const CTwinVector& arc = element;
    constexpr double kLeastChord = 1;
    constexpr double kGreatestChord = 1e9;
    constexpr double kGreatestRadiusPerChord = 100;
    constexpr double kGreatestReachPerChord = 1e6;
    const double chord = arc.GetDist();
    const double radius = RadiusOf(arc);
    const double reach = std::max(
        {std::abs(arc.m_v1.x), std::abs(arc.m_v1.y), std::abs(arc.m_v2.x), std::abs(arc.m_v2.y)});
    return kLeastChord <= chord && chord <= kGreatestChord && kLeastChord <= radius &&
           radius <= kGreatestRadiusPerChord * chord && reach <= kGreatestReachPerChord * chord;
}

void Prepare(CTwinVectorArray& outline, bool sort, double tolerance) {
    if (sort) {
        outline.Sort(tolerance, FALSE);
    } else {
        TurnHeadToTail(outline);
    }
    // As `RemoveMinLengthLine(outline, 0)`, which measures every element, arcs by their angles.
    outline.RemoveIf([](const CTwinVector& element) {
        return !IsSurelyLong(element) && AtMost(element.GetLength(FALSE), 0);
    });
}

/// The circle on which `GetXyMatchTvAndTv` meets an element as an arc.
struct Circle {
    Circle(const CTwinVector& arc, const KnownCentre& known)
        : centre(known.Of(arc)), radius(RadiusOf(arc)) {}

    CDPoint centre;
    double radius;
};

/// Far more than rounding can move a meeting point, as a share of the sizes in play.
constexpr double kClearShare = 1e-6;

double Reach(CDPoint point) { return std::abs(point.x) + std::abs(point.y); }

/// Whether the segment keeps clear of the circle, outside or inside it, by far more than rounding.
bool KeepsClear(CDPoint from, CDPoint to, const Circle& circle) {
    const CDPoint along = to - from;
    const double lengthSquared = along.GetDot(along);
    const double share =
        lengthSquared > 0
            ? std::clamp((circle.centre - from).GetDot(along) / lengthSquared, 0.0, 1.0)
            : 0.0;
    const double nearest = Distance(circle.centre, from + along * share);
    const double farthest = std::max(Distance(circle.centre, from), Distance(circle.centre, to));
    const double margin =
        kClearShare * (Reach(from) + Reach(to) + Reach(circle.centre) + circle.radius);
    return nearest > circle.radius + margin || farthest < circle.radius - margin;
}

/// Whether two circles keep clear of each other, apart or one inside the other, by far more than
/// rounding.
bool KeepClear(const Circle& first, const Circle& second) {
    const double spacing = Distance(first.centre, second.centre);
    const double margin = kClearShare * (spacing + first.radius + second.radius);
    return spacing > first.radius + second.radius + margin ||
           spacing < std::abs(first.radius - second.radius) - margin;
}

/// Whether `GetXyMatchTvAndTv` would find that two elements, not both straight, do not meet: told
/// from the circles of their arcs, without the angles.
bool SurelyMissEachOther(const CTwinVector& first, const KnownCentre& firstCentre,
                         const CTwinVector& second, const KnownCentre& secondCentre) {
    const bool firstIsLine = JoinsAsLine(first);
    const bool secondIsLine = JoinsAsLine(second);
    if (firstIsLine && secondIsLine) return false;
    if (!firstIsLine && !secondIsLine) {
        return KeepClear(Circle(first, firstCentre), Circle(second, secondCentre));
    }
    const CTwinVector& line = firstIsLine ? first : second;
    const CTwinVector& arc = firstIsLine ? second : first;
    // An arc of no radius is met as the infinite line through its ends.
    return !AlmostEqual(SignedRadiusOf(arc), 0) &&
           KeepsClear(StartOf(line), EndOf(line),
                      Circle(arc, firstIsLine ? secondCentre : firstCentre));
}

/// Trims and extends the elements of an outline, each already moved, until they meet again.
class Rejoiner {
public:
    /// `throughCentre` tells, element by element, which arcs were moved through their centre;
    /// without `rejoinArcs` an outline with arcs keeps the joints found pair by pair.
    /// `unmoved` holds the elements as they stood before they were moved, and `covers` how far
    /// each was moved.
    Rejoiner(CTwinVectorArray& outline, bool closed, OffsetKind kind,
             std::vector<bool> throughCentre = {}, bool rejoinArcs = false,
             CTwinVectorArray unmoved = {}, std::vector<double> covers = {})
        : m_outline(outline),
          m_closed(closed),
          m_kind(kind),
          m_unmoved(std::move(unmoved)),
          m_covers(std::move(covers)),
          m_throughCentre(std::move(throughCentre)),
          m_rejoinArcs(rejoinArcs) {
        m_standing.reserve(outline.GetSize());
        int index = 0;
        for (CTwinVector& element : outline) {
            if (!IsPoint(element)) m_standing.emplace_back(element, index);
            if (IsArc(element)) m_straight = false;
            ++index;
        }
        // Only the offset by covers asks how an outline with arcs turns.
        if (m_kind == OffsetKind::kByCover && !m_straight) {
            m_headings.reserve(outline.GetSize());
            for (const CTwinVector& element : outline) m_headings.push_back(HeadingOf(element));
        }
    }

    void Run() {
        JoinNeighbours();
        CutOffFirst();
        // The joints are found pair by pair, and a neighbour that vanishes only later can mislead
        // them: where the result is not the outline of the moved elements, it is found again. A
        // short arc between two sides closer than their covers would otherwise stay, back to
        // front, and carry its neighbours' joints out of the cover. The joints of an arc fall back
        // on points off its circle where a neighbour misses it, so an outline with arcs takes the
        // new joints only where every arc left keeps to its circle and meets its neighbours. A
        // short arc that its moved neighbour's line passes clear of stays only where its joints
        // keep it a sound corner.
        if (m_kind == OffsetKind::kByCover && (m_straight || m_rejoinArcs) &&
            !FollowsTheMovedLines()) {
            if (m_straight) {
                RejoinFromMoved();
            } else {
                RejoinFromMovedWhereArcsHold();
            }
        }
        SettleVanished();
        BridgeGaps();
    }

private:
    /// An element that has not vanished, and its ends before any trimming.
    struct Standing {
        Standing(CTwinVector& moved, int index) : Standing(moved, moved, index) {}

        /// An element that was moved to `moved` and may have been trimmed since.
        Standing(CTwinVector& trimmed, const CTwinVector& moved, int index)
            : element(&trimmed),
              index(index),
              movedStart(StartOf(moved)),
              movedEnd(EndOf(moved)),
              movedCode(moved.m_v1.z),
              movedRadius(moved.m_v2.z),
              movedDirection(Direction(movedStart, movedEnd)),
              // Any element but an arc leaves along its chord. An arc takes no straight course, and
              // no element that stands starts and ends at one point, so its pair is never found.
              directionFrom(IsArc(moved) ? CDPoint() : movedStart),
              directionTo(IsArc(moved) ? CDPoint() : movedEnd),
              direction(movedDirection) {}

        /// The element as it was moved, before any trimming.
        CTwinVector Moved() const {
            return {CVector(movedStart, movedCode), CVector(movedEnd, movedRadius)};
        }

        /// The element, or the line it was moved to where it has been trimmed to a point: a short
        /// step may be trimmed to nothing at one end before it is extended at the other.
        const CTwinVector& Course() const {
            if (!IsPoint(*element)) return *element;
            if (!trimmedAway) trimmedAway = std::make_unique<CTwinVector>();
            *trimmedAway = CTwinVector(element->m_v1, element->m_v2);
            trimmedAway->SetFromPoint(movedStart, movedEnd);
            return *trimmedAway;
        }

        /// The direction of `course`, this element's straight course, worked out again only when
        /// its ends have moved.
        CDPoint LineDirection(const CTwinVector& course) const {
            if (&course != element) return course.GetXyDir(FALSE);
            if (SameBits(StartOf(course), directionFrom) && SameBits(EndOf(course), directionTo)) {
                return direction;
            }
            const CDPoint fresh = course.GetXyDir(FALSE);
            directionFrom = StartOf(course);
            directionTo = EndOf(course);
            direction = fresh;
            return fresh;
        }

        CTwinVector* element;
        int index;
        CDPoint movedStart;
        CDPoint movedEnd;
        double movedCode;
        double movedRadius;
        /// The unit direction from `movedStart` to `movedEnd`.
        CDPoint movedDirection;
        mutable std::unique_ptr<CTwinVector> trimmedAway;
        KnownCentre centre;
        mutable CDPoint directionFrom;
        mutable CDPoint directionTo;
        mutable CDPoint direction;
    };

    void JoinNeighbours() {
        if (m_standing.size() < 2) return;
        for (std::size_t i = 0; i < m_standing.size(); ++i) {
            const std::size_t next = (i + 1) % m_standing.size();
            if (next == 0 && !m_closed) return;
            if (!Swallow(i, next)) Join(m_standing[i], m_standing[next]);
        }
    }

    /// An outline of three keeps all its elements. A longer one can come down to two, a line and an
    /// arc, say, but not at the cost of a free end.
    bool CanLose(std::size_t middle) const {
        if (m_standing.size() != kTriangleSides) return m_standing.size() > kTriangleSides;
        return m_outline.GetSize() > kTriangleSides && (m_closed || middle == 1);
    }

    /// Where the element `before` runs into the one after `middle` first, `middle` vanishes, but
    /// only when its moved line runs back to front between the lines of its neighbours: a short
    /// element with a deep cover may be passed by its neighbours' segments and still stand.
    bool Swallow(std::size_t before, std::size_t middle) {
        if (!CanLose(middle)) return false;
        const std::size_t after = (middle + 1) % m_standing.size();
        // The two free ends of an open outline are no neighbours.
        if (after == 0 && !m_closed) return false;
        const CTwinVector& arriving = m_standing[before].Course();
        if (m_kind == OffsetKind::kTapered &&
            (after == 0 || AreParallel(arriving, m_standing[middle].Course()))) {
            return false;
        }

        const CTwinVector& leaving = m_standing[after].Course();
        const Joint shortcut =
            JoinsAsLine(arriving) && JoinsAsLine(leaving)
                ? SegmentsCross(m_standing[before], arriving, m_standing[after], leaving)
                : CoursesCross(m_standing[before], arriving, m_standing[after], leaving);
        if (!shortcut) return false;
        const CTwinVector& between = m_standing[middle].Course();
        const Joint corner = Crossing(arriving, between);
        if (corner && Distance(arriving.m_v1, *corner) < Distance(arriving.m_v1, *shortcut)) {
            return false;
        }
        if ((m_kind == OffsetKind::kByCover || MayCrossAtFarSide(middle)) &&
            KeepsItsDirection(arriving, m_standing[middle], leaving)) {
            return false;
        }

        MeetAt(m_standing[before], m_standing[after], *shortcut);
        CollapseTo(*m_standing[middle].element, *shortcut);
        m_vanished.push_back(std::move(m_standing[middle]));
        m_standing.erase(m_standing.begin() + static_cast<std::ptrdiff_t>(middle));
        return true;
    }

    /// How far the moved course of `middle` runs forward between its joints with the courses
    /// `before` and `after`; nothing where it lacks a joint. An arc moved through its centre runs
    /// back to front whatever its joints; one that passes half a turn as it stands does not.
    std::optional<double> Advance(const CTwinVector& before, const Standing& middle,
                                  const CTwinVector& after) const {
        return Advance(before, middle.Course(), middle, after);
    }

    /// The same for `middle` moved along `course`.
    std::optional<double> Advance(const CTwinVector& before, const CTwinVector& course,
                                  const Standing& middle, const CTwinVector& after) const {
        if (MovedThroughCentre(middle)) return -std::numeric_limits<double>::infinity();
        const Joint start = JointOf(before, course);
        const Joint end = JointOf(course, after);
        if (!start || !end) return std::nullopt;
        // Where a line misses an arc's circle, the joint falls back on a point off the circle,
        // which tells nothing of the way the arc runs.
        if (!LiesOnCourse(*start, before) || !LiesOnCourse(*start, course) ||
            !LiesOnCourse(*end, course) || !LiesOnCourse(*end, after)) {
            return std::nullopt;
        }
        return (*end - *start).GetDot(middle.movedDirection);
    }

    /// How a moved element sets out and comes in, and how far it turns in between, in degrees,
    /// counter-clockwise positive; nothing for an element of no length.
    struct Heading {
        CDPoint leaving;
        CDPoint arriving;
        double turn = 0;
    };

    static std::optional<Heading> HeadingOf(const CTwinVector& element) {
        if (IsPoint(element)) return std::nullopt;
        if (!IsArc(element) || AlmostEqual(SignedRadiusOf(element), 0)) {
            const CDPoint direction = Direction(StartOf(element), EndOf(element));
            return Heading{direction, direction, 0};
        }
        const ArcPiece arc = ArcPiece::Of(element.m_v1, element.m_v2);
        const double sweep = arc.span.Sweep();
        return Heading{-element.GetXyDir(TRUE), element.GetXyDir(FALSE),
                       arc.clockwise ? -sweep : sweep};
    }

    /// How far the outline turns, in degrees, counter-clockwise positive, from the end of the
    /// element at position `from` to the start of the one at `to`, through whatever lies between;
    /// nothing where an open outline's free ends lie between.
    std::optional<double> TurnBetween(int from, int to) const {
        const int count = static_cast<int>(m_headings.size());
        if (from < 0 || to < 0 || from >= count || to >= count || !m_headings[from]) return {};
        double turn = 0;
        CDPoint arriving = m_headings[from]->arriving;
        for (int step = 1; step < count; ++step) {
            const int next = (from + step) % count;
            if (next < from && !m_closed) return {};
            if (!m_headings[next]) continue;
            const Heading& heading = *m_headings[next];
            turn += ToDegree(std::atan2(arriving.GetCrossProduct(heading.leaving),
                                        arriving.GetDot(heading.leaving)));
            if (next == to) return turn;
            turn += heading.turn;
            arriving = heading.arriving;
        }
        return {};
    }

    /// Whether the arc `middle`, as it was moved, lies wholly outside its straight neighbour
    /// `line`, on the left of the line's course by far more than rounding, where the outline turns
    /// right from one into the other: at such a corner the cover outline keeps to the right of
    /// both, so no piece of the arc keeps its cover to that neighbour's edge. So it is where a
    /// short arc that runs nearly along its neighbour, or turns back along it, is moved across that
    /// neighbour's moved line: the line then misses the arc's circle, or meets it beyond the arc,
    /// and a joint that falls back on a point off the circle, or the far crossing, tells nothing of
    /// the way the arc runs.
    bool LiesBeyond(const Standing& line, const Standing& middle, bool lineFirst) const {
        const CTwinVector& course = line.Course();
        const CTwinVector moved = middle.Moved();
        if (!JoinsAsLine(course) || !IsArc(moved) || AlmostEqual(SignedRadiusOf(moved), 0)) {
            return false;
        }
        const CDPoint direction = course.GetXyDir(FALSE);
        const std::optional<double> turn = lineFirst ? TurnBetween(line.index, middle.index)
                                                     : TurnBetween(middle.index, line.index);
        if (direction.IsZero() || !turn || !(*turn < 0)) return false;

        const ArcPiece arc = ArcPiece::Of(moved.m_v1, moved.m_v2);
        const auto leftOfLine = [&](CDPoint point) {
            return direction.GetCrossProduct(point - StartOf(course));
        };
        // The arc comes nearest the line's right at one of its ends or where its circle does.
        const CDPoint rightmost = arc.centre + direction.RotateInv90() * arc.radius;
        double nearest = std::min(leftOfLine(arc.from), leftOfLine(arc.to));
        if (arc.Faces(rightmost)) nearest = std::min(nearest, leftOfLine(rightmost));
        const double margin =
            kClearShare * (Reach(StartOf(course)) + Reach(arc.centre) + arc.radius) + kTolerance;
        return nearest > margin;
    }

    /// Whether no piece of the arc `middle` keeps its cover to a straight neighbour, and the arc,
    /// as it stood, lies at least its cover from where its neighbours' moved lines go once it is
    /// gone: back along the one from their joint and on along the other. Where it does not, the
    /// arc's moved circle keeps the outline clear of a corner that its neighbours' lines would pass
    /// within cover.
    bool HasNoPieceInside(const Standing& before, const Standing& middle,
                          const Standing& after) const {
        return (LiesBeyond(before, middle, true) || LiesBeyond(after, middle, false)) &&
               LeavesNeighboursClear(before, middle, after);
    }

    /// Whether `joined`, the arc `middle` as joined to its straight neighbours, runs forward and
    /// keeps the cover of its neighbours and of whatever has vanished between them, and they keep
    /// its cover. Such an arc makes a sound joint even where it lies beyond a neighbour's cover
    /// line, and may hold the outline off a corner that the neighbours' lines, run on to meet,
    /// would cut across.
    bool JoinsSoundly(const Standing& before, const Standing& middle, const Standing& after,
                      const std::optional<ArcPiece>& joined) const {
        return joined && (joined->to - joined->from).GetDot(middle.movedDirection) > kTolerance &&
               KeepsNeighboursCovers(before, *joined, middle.index, after) &&
               KeepsClearOfTheArc(before.Course(), middle) &&
               KeepsClearOfTheArc(after.Course(), middle);
    }

    /// Whether the straight element `line`, as it stands, keeps at least the cover of the arc
    /// `middle` from that arc as it stood.
    bool KeepsClearOfTheArc(const CTwinVector& line, const Standing& middle) const {
        const auto index = static_cast<std::size_t>(middle.index);
        if (index >= m_covers.size() || middle.index >= m_unmoved.GetSize()) return false;
        const CTwinVector& arc = m_unmoved[middle.index];
        if (!JoinsAsLine(line) || !IsArc(arc) || AlmostEqual(SignedRadiusOf(arc), 0)) return false;
        return ArcToSegment(ArcPiece::Of(arc.m_v1, arc.m_v2), StartOf(line), line.GetXyDir(FALSE),
                            Distance(StartOf(line), EndOf(line))) >=
               std::abs(m_covers[index]) - kTolerance;
    }

    /// Whether the arc `middle`, as it stood, lies at least its cover from the ray back along
    /// `before` and the ray on along `after`, both straight, from where their courses meet.
    bool LeavesNeighboursClear(const Standing& before, const Standing& middle,
                               const Standing& after) const {
        const auto index = static_cast<std::size_t>(middle.index);
        if (index >= m_covers.size() || middle.index >= m_unmoved.GetSize()) return false;
        const CTwinVector& first = before.Course();
        const CTwinVector& second = after.Course();
        if (!JoinsAsLine(first) || !JoinsAsLine(second)) return false;
        const Joint joint = JointOf(first, second);
        const CTwinVector& arc = m_unmoved[middle.index];
        if (!joint || !IsArc(arc) || AlmostEqual(SignedRadiusOf(arc), 0)) return false;
        const ArcPiece piece = ArcPiece::Of(arc.m_v1, arc.m_v2);
        const double clear = std::abs(m_covers[index]) - kTolerance;
        return ArcToRay(piece, *joint, -first.GetXyDir(FALSE)) >= clear &&
               ArcToRay(piece, *joint, second.GetXyDir(FALSE)) >= clear;
    }

    /// As the offset tells, or, where it does not, as the moved arc goes the long way round.
    bool MovedThroughCentre(const Standing& element) const {
        const auto index = static_cast<std::size_t>(element.index);
        if (index < m_throughCentre.size()) return m_throughCentre[index];
        return GoesTheLongWay(element.Moved());
    }

    /// Whether `point` lies on the element's line or circle, within far more than rounding.
    static bool LiesOnCourse(CDPoint point, const CTwinVector& course) {
        if (JoinsAsLine(course) || AlmostEqual(SignedRadiusOf(course), 0)) return true;
        const Circle circle(course, KnownCentre());
        const double margin =
            kClearShare * (Reach(point) + Reach(circle.centre) + circle.radius) + kTolerance;
        return std::abs(Distance(point, circle.centre) - circle.radius) <= margin;
    }

    /// Whether every element left standing runs forward between its joints and every element that
    /// has vanished runs back to front between the nearest ones left standing, each beyond the
    /// tolerance.
    bool FollowsTheMovedLines() const {
        bool anyVanished = !m_vanished.empty();
        for (const Standing& standing : m_standing) {
            // The free ends of an open outline stay whichever way they run.
            const bool freeEnd =
                !m_closed && (&standing == &m_standing.front() || &standing == &m_standing.back());
            if (IsPoint(*standing.element)) {
                anyVanished = true;
            } else if (!freeEnd && Forward(standing) < -kTolerance) {
                return false;
            }
        }
        if (AnArcBeyondJoinsUnsoundly()) return false;
        if (!anyVanished) return true;

        std::vector<const Standing*> live, vanished;
        for (const Standing& standing : m_standing) {
            (IsPoint(*standing.element) ? vanished : live).push_back(&standing);
        }
        for (const Standing& standing : m_vanished) vanished.push_back(&standing);
        if (live.size() < 2) return true;
        for (const Standing* gone : vanished) {
            const auto after = std::ranges::find_if(
                live, [&](const Standing* standing) { return standing->index > gone->index; });
            const bool atFreeEnd = after == live.begin() || after == live.end();
            if (atFreeEnd && !m_closed) continue;
            const Standing& before = after == live.begin() ? *live.back() : **std::prev(after);
            const Standing& next = after == live.end() ? *live.front() : **after;
            // What has vanished has lost its code.
            const std::optional<double> forward =
                Advance(before.Course(), gone->Moved(), *gone, next.Course());
            if (forward && *forward > kTolerance) return false;
        }
        return true;
    }

    /// Whether an arc left standing between two others, where the outline could lose it, keeps
    /// no piece inside a straight neighbour and, as joined, does not join its neighbours soundly:
    /// joints that leave such an arc do not stand.
    bool AnArcBeyondJoinsUnsoundly() const {
        // An outline of three loses none of its elements.
        return AnyStandingBetweenTwo(
            kTriangleSides + 1,
            [&](const Standing& before, const Standing& middle, const Standing& after) {
                return HasNoPieceInside(before, middle, after) &&
                       !JoinsSoundly(before, middle, after, AsJoined(middle));
            });
    }

    /// Whether an arc that a rejoin left standing, where at some step it had no piece inside a
    /// straight neighbour, does not join its neighbours soundly now.
    bool AnArcLeftBeyondFails() const {
        return AnyStandingBetweenTwo(kTriangleSides, [&](const Standing& before,
                                                         const Standing& middle,
                                                         const Standing& after) {
            return std::ranges::find(m_arcsLeftBeyond, middle.index) != m_arcsLeftBeyond.end() &&
                   !JoinsSoundly(before, middle, after, AsJoined(middle));
        });
    }

    /// Whether `test` holds for some element, of at least `fewest` left standing (three or more),
    /// with the ones standing before and after it; an open outline's free ends are not tested.
    template <typename Test>
    bool AnyStandingBetweenTwo(std::size_t fewest, const Test& test) const {
        if (m_headings.empty()) return false;
        std::vector<const Standing*> live;
        for (const Standing& standing : m_standing) {
            if (!IsPoint(*standing.element)) live.push_back(&standing);
        }
        const std::size_t count = live.size();
        if (count < fewest) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_closed && (i == 0 || i + 1 == count)) continue;
            if (test(*live[(i + count - 1) % count], *live[i], *live[(i + 1) % count])) {
                return true;
            }
        }
        return false;
    }

    /// The arc `middle` as joining has left it, where it keeps to the circle that it was moved to.
    std::optional<ArcPiece> AsJoined(const Standing& middle) const {
        const CTwinVector moved = middle.Moved();
        const CTwinVector& element = *middle.element;
        if (!IsArc(moved) || !IsArc(element) || AlmostEqual(SignedRadiusOf(moved), 0) ||
            AlmostEqual(SignedRadiusOf(element), 0)) {
            return std::nullopt;
        }
        const ArcPiece circle = ArcPiece::Of(moved.m_v1, moved.m_v2);
        const ArcPiece joined = ArcPiece::Of(element.m_v1, element.m_v2);
        const double margin = kClearShare * (Reach(circle.centre) + circle.radius) + kTolerance;
        if (joined.clockwise != circle.clockwise ||
            Distance(joined.centre, circle.centre) > margin ||
            std::abs(joined.radius - circle.radius) > margin) {
            return std::nullopt;
        }
        return joined;
    }

    /// Whether the arc piece `joined`, which stands for the element at `middle`, keeps at least
    /// the cover of each element from `before` to `after`, its neighbours and whatever has vanished
    /// between, from that element as it stood; each of them straight.
    bool KeepsNeighboursCovers(const Standing& before, const ArcPiece& joined, int middle,
                               const Standing& after) const {
        const int count = m_unmoved.GetSize();
        if (count == 0 || std::ssize(m_covers) != count) return false;
        for (int index = before.index;; index = (index + 1) % count) {
            if (index != middle) {
                const CTwinVector& stood = m_unmoved[index];
                if (!JoinsAsLine(stood)) return false;
                const double cover = std::abs(m_covers[static_cast<std::size_t>(index)]);
                if (ArcToSegment(joined, StartOf(stood), stood.GetXyDir(FALSE),
                                 Distance(StartOf(stood), EndOf(stood))) < cover - kTolerance) {
                    return false;
                }
            }
            if (index == after.index) return true;
        }
    }

    /// How far an element runs forward along its moved course as it stands now.
    static double Forward(const Standing& standing) {
        const CTwinVector& element = *standing.element;
        return (EndOf(element) - StartOf(element)).GetDot(standing.movedDirection);
    }

    /// Joins the moved elements again from scratch: the elements that run back to front between
    /// their neighbours vanish one at a time, the one that runs back farthest first, each
    /// removal changing its neighbours' neighbours, until every element left runs forward.
    /// What had vanished when the elements were moved is settled afterwards whatever its ends.
    void RejoinFromMoved() {
        for (Standing& vanished : m_vanished) m_standing.push_back(std::move(vanished));
        m_vanished.clear();
        std::ranges::sort(m_standing, {}, &Standing::index);
        for (Standing& standing : m_standing) {
            standing.element->m_v1 = CVector(standing.movedStart, standing.movedCode);
            standing.element->m_v2 = CVector(standing.movedEnd, standing.movedRadius);
        }
        VanishRunningBack();
        if (m_standing.size() < 2) return;
        for (std::size_t i = 0; i < m_standing.size(); ++i) {
            const std::size_t next = (i + 1) % m_standing.size();
            if (next == 0 && !m_closed) return;
            Join(m_standing[i], m_standing[next]);
        }
    }

    /// Joins the moved elements again from scratch, and goes back to the joints found pair by
    /// pair where an arc would leave its circle or miss a neighbour. The first rejoin lets an arc
    /// vanish only where it runs back to front, and stands where every arc keeps to its circle and
    /// each arc that lay wholly beyond a straight neighbour's moved line joins its neighbours
    /// soundly; else a second one lets such arcs vanish first.
    void RejoinFromMovedWhereArcsHold() {
        const std::vector<CTwinVector> joined(m_outline.begin(), m_outline.end());
        std::vector<std::pair<int, CTwinVector>> standing;
        std::vector<std::pair<int, CTwinVector>> vanished;
        for (const Standing& element : m_standing) {
            standing.emplace_back(element.index, element.Moved());
        }
        for (const Standing& element : m_vanished) {
            vanished.emplace_back(element.index, element.Moved());
        }
        const auto backToPairByPair = [&](bool keepVanished) {
            for (int i = 0; i < m_outline.GetSize(); ++i) m_outline[i] = joined[i];
            m_vanished.clear();
            m_standing.clear();
            for (const auto& [index, moved] : standing) {
                m_standing.emplace_back(m_outline[index], moved, index);
            }
            if (!keepVanished) return;
            for (const auto& [index, moved] : vanished) {
                m_vanished.emplace_back(m_outline[index], moved, index);
            }
        };
        for (const bool letArcsBeyondGo : {false, true}) {
            m_letArcsBeyondGo = letArcsBeyondGo;
            m_arcsLeftBeyond.clear();
            RejoinFromMoved();
            m_letArcsBeyondGo = true;
            const bool sound =
                ArcsKeepToTheirCircles() &&
                (letArcsBeyondGo || (!AnArcBeyondJoinsUnsoundly() && !AnArcLeftBeyondFails()));
            m_arcsLeftBeyond.clear();
            if (sound) return;
            backToPairByPair(!letArcsBeyondGo);
        }
    }

    /// Whether every arc left standing lies on the circle that it was moved to and meets its
    /// neighbours.
    bool ArcsKeepToTheirCircles() const {
        const std::size_t count = m_standing.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Standing& standing = m_standing[i];
            const CTwinVector moved = standing.Moved();
            const CTwinVector& element = *standing.element;
            if (!IsArc(moved) || IsPoint(element)) continue;
            if (!LiesOnCourse(StartOf(element), moved) || !LiesOnCourse(EndOf(element), moved)) {
                return false;
            }
            const bool first = i == 0, last = i + 1 == count;
            const CTwinVector& before = *m_standing[(i + count - 1) % count].element;
            const CTwinVector& after = *m_standing[(i + 1) % count].element;
            if (((m_closed || !first) && !AlmostEqual(EndOf(before), StartOf(element))) ||
                ((m_closed || !last) && !AlmostEqual(EndOf(element), StartOf(after)))) {
                return false;
            }
        }
        return true;
    }

    void VanishRunningBack() {
        // How far each element runs forward between its neighbours, where it may vanish.
        std::vector<std::optional<double>> forward(m_standing.size());
        const auto judge = [&](std::size_t middle) { forward[middle] = VanishingAdvance(middle); };
        for (std::size_t i = 0; i < m_standing.size(); ++i) judge(i);
        while (true) {
            std::optional<std::size_t> farthest;
            for (std::size_t i = 0; i < m_standing.size(); ++i) {
                if (!forward[i] || *forward[i] > 0) continue;
                if (!farthest || *forward[i] < *forward[*farthest] ||
                    (*forward[i] == *forward[*farthest] &&
                     ComesFirst(m_standing[i], m_standing[*farthest]))) {
                    farthest = i;
                }
            }
            if (!farthest) return;
            const auto gone = static_cast<std::ptrdiff_t>(*farthest);
            m_standing.erase(m_standing.begin() + gone);
            forward.erase(forward.begin() + gone);
            const std::size_t count = m_standing.size();
            if (count == 0) return;
            // The two new neighbours are judged again; all are where so few are left that an
            // outline may lose no more.
            for (std::size_t i = 0; i < count; ++i) {
                const bool neighbour =
                    i == (*farthest + count - 1) % count || i == *farthest % count;
                if (neighbour || count <= kTriangleSides) judge(i);
            }
        }
    }

    /// How far element `middle` runs forward between its neighbours, where it may vanish: its
    /// neighbours' courses must meet. An arc with no piece inside a straight neighbour, as
    /// `HasNoPieceInside` tells, goes first where the rejoin lets such arcs go; where it does not,
    /// the arc is noted in `m_arcsLeftBeyond`.
    std::optional<double> VanishingAdvance(std::size_t middle) {
        const std::size_t count = m_standing.size();
        if (!CanLose(middle) || (!m_closed && (middle == 0 || middle + 1 == count))) return {};
        const Standing& before = m_standing[(middle + count - 1) % count];
        const Standing& after = m_standing[(middle + 1) % count];
        const bool beyond = HasNoPieceInside(before, m_standing[middle], after);
        if (beyond && !m_letArcsBeyondGo) m_arcsLeftBeyond.push_back(m_standing[middle].index);
        const std::optional<double> forward =
            beyond && m_letArcsBeyondGo
                ? -std::numeric_limits<double>::infinity()
                : Advance(before.Course(), m_standing[middle], after.Course());
        if (!forward || *forward > 0 || !JointOf(before.Course(), after.Course())) return {};
        return forward;
    }

    /// An order of elements that does not hang on where the outline starts.
    static bool ComesFirst(const Standing& first, const Standing& second) {
        if (first.movedStart.x != second.movedStart.x) {
            return first.movedStart.x < second.movedStart.x;
        }
        return first.movedStart.y < second.movedStart.y;
    }

    /// The tapered offset keeps a forward-running element only where its neighbours may also
    /// cross at the opposite corner of a triangle, or where the rest of the outline gives way: a
    /// single side, or several that are short.
    bool MayCrossAtFarSide(std::size_t middle) const {
        const std::size_t count = m_standing.size();
        double farSide = 0;
        for (std::size_t i = middle + 2; i < middle + count - 1; ++i) {
            farSide += m_standing[i % count].element->GetDist();
        }
        return count <= kTriangleSides + 1 || farSide < m_standing[middle].element->GetDist();
    }

    bool KeepsItsDirection(const CTwinVector& before, const Standing& middle,
                           const CTwinVector& after) const {
        const CTwinVector& element = middle.Course();
        // An arc that is moved through its centre comes out going the long way round.
        if (GoesTheLongWay(element)) return false;
        const Joint start = JointOf(before, element);
        const Joint end = JointOf(element, after);
        // The first element may be back to front already, from the joint at its end.
        return start && end && (*end - *start).GetDot(middle.movedEnd - middle.movedStart) > 0;
    }

    void Join(const Standing& first, const Standing& second) const {
        const CTwinVector& firstCourse = first.Course();
        const CTwinVector& secondCourse = second.Course();
        const Joint joint = JoinsAsLine(firstCourse) && JoinsAsLine(secondCourse)
                                ? JointOfLines(firstCourse, first.LineDirection(firstCourse),
                                               secondCourse, second.LineDirection(secondCourse))
                                : JointOf(firstCourse, secondCourse);
        if (joint) MeetAt(first, second, *joint);
    }

    static void MeetAt(const Standing& first, const Standing& second, CDPoint joint) {
        MoveEnds(*first.element, StartOf(*first.element), joint, first.centre);
        MoveEnds(*second.element, joint, EndOf(*second.element), second.centre);
    }

    static void MeetAt(CTwinVector& first, CTwinVector& second, CDPoint joint) {
        MoveEnds(first, StartOf(first), joint, KnownCentre());
        MoveEnds(second, joint, EndOf(second), KnownCentre());
    }

    /// Where two straight courses cross, as `GetXyMatchTvAndTv` finds it.
    static Joint SegmentsCross(const Standing& first, const CTwinVector& firstCourse,
                               const Standing& second, const CTwinVector& secondCourse) {
        const Joint hit =
            FiniteLinesMeet(StartOf(firstCourse), first.LineDirection(firstCourse),
                            StartOf(secondCourse), second.LineDirection(secondCourse));
        const bool found =
            hit &&
            LiesBetween(*hit, StartOf(firstCourse), EndOf(firstCourse), kSegmentHitTolerance) &&
            LiesBetween(*hit, StartOf(secondCourse), EndOf(secondCourse), kSegmentHitTolerance);
        return found ? hit : Joint();
    }

    /// Where two courses, not both straight, cross: the crossing nearer to the end of the first.
    static Joint CoursesCross(const Standing& first, const CTwinVector& firstCourse,
                              const Standing& second, const CTwinVector& secondCourse) {
        if (SurelyMissEachOther(firstCourse, first.centre, secondCourse, second.centre)) return {};
        return CrossingNear(EndOf(firstCourse), firstCourse, secondCourse);
    }

    static Joint Crossing(const CTwinVector& first, const CTwinVector& second) {
        CDPoint hit, otherHit;
        return CRebarPlacing::GetXyMatchTvAndTv(&first, &second, hit, otherHit) > 0 ? Joint(hit)
                                                                                    : Joint();
    }

    /// An arc can meet another element twice: this is the crossing nearer to `point`.
    static Joint CrossingNear(CDPoint point, const CTwinVector& first, const CTwinVector& second) {
        CDPoint hit, otherHit;
        const long count = CRebarPlacing::GetXyMatchTvAndTv(&first, &second, hit, otherHit);
        if (count == 0) return {};
        return count > 1 && Distance(point, otherHit) < Distance(point, hit) ? otherHit : hit;
    }

    Joint JointOf(const CTwinVector& first, const CTwinVector& second) const {
        if (JoinsAsLine(first) && JoinsAsLine(second)) {
            return JointOfLines(first, first.GetXyDir(FALSE), second, second.GetXyDir(FALSE));
        }
        if (m_kind == OffsetKind::kTapered && AreParallel(first, second)) return {};
        // Intersecting a joint that has stayed closed adds noise, or finds only the other corner.
        if (AlmostEqual(EndOf(first), StartOf(second))) return EndOf(first);
        if (JoinsAsLine(first)) return JointOfLineAndArc(first, second, EndOf(first));
        if (JoinsAsLine(second)) return JointOfLineAndArc(second, first, EndOf(first));
        return JointOfArcs(first, second);
    }

    /// Nothing for parallel lines.
    static Joint JointOfLines(const CTwinVector& first, CDPoint firstDirection,
                              const CTwinVector& second, CDPoint secondDirection) {
        if (AreParallelDirections(firstDirection, secondDirection, kTolerance)) return {};
        return FiniteLinesMeet(StartOf(first), firstDirection, EndOf(second), -secondDirection);
    }

    /// Of two meeting points, the one nearer to `corner`.
    static Joint JointOfLineAndArc(const CTwinVector& line, const CTwinVector& arc,
                                   CDPoint corner) {
        CDPointArray hits;
        CRebarPlacing::GetXyMatchSegAndArc2(line.m_v1, line.m_v2, arc.m_v1, arc.m_v2,
                                            SignedRadiusOf(arc), CodeOf(arc) < 0,
                                            SignedRadiusOf(arc) > 0, hits, TRUE);
        if (hits.IsEmpty()) return {};
        if (hits.GetSize() == 1) return hits[0];
        return Distance(corner, hits[0]) < Distance(corner, hits[1]) ? hits[0] : hits[1];
    }

    Joint JointOfArcs(const CTwinVector& first, const CTwinVector& second) const {
        const bool sameCode = AlmostEqual(CodeOf(first), CodeOf(second));
        if (m_kind == OffsetKind::kTapered) {
            return sameCode ? CrossingOfSweeps(first, second) : EndOf(first);
        }
        const bool sameCircle =
            AlmostEqual(first.GetXyCircleCenter(), second.GetXyCircleCenter()) &&
            AlmostEqual(RadiusOf(first), RadiusOf(second));
        return sameCode || sameCircle ? EndOf(first) : Crossing(first, second);
    }

    /// `Crossing` reads an arc's sense from its code; this reads it from the radius.
    static Joint CrossingOfSweeps(const CTwinVector& first, const CTwinVector& second) {
        const ArcHits hits =
            MeetArc(ArcPiece::Of(first.m_v1, first.m_v2), ArcPiece::Of(second.m_v1, second.m_v2));
        return hits.count > 0 ? Joint(hits.points[0]) : Joint();
    }

    /// The first element of a closed outline vanishes where the chords of the last and the second
    /// cross, when its moved line runs back to front between theirs. The tapered offset cuts it off
    /// wherever those chords cross, even in an open outline.
    void CutOffFirst() {
        const bool byCover = m_kind == OffsetKind::kByCover;
        // In a triangle those two meet anyway, at the opposite corner.
        if ((byCover && !m_closed) || m_standing.size() <= kTriangleSides) return;
        CTwinVector& last = m_outline[m_outline.GetUpperBound()];
        CTwinVector& second = m_outline[1];
        CDPoint hit;
        if (!last.GetXyMatchbyTwinVector(second, hit)) return;
        if (byCover && m_standing.front().element == &m_outline[0] &&
            KeepsItsDirection(last, m_standing.front(), second)) {
            return;
        }
        MeetAt(last, second, hit);
        CollapseTo(m_outline[0], hit);
    }

    /// Leaves what has vanished as a straight element of no length, at the joint of its neighbours.
    void SettleVanished() {
        const CTwinVector* before =
            m_closed && !m_standing.empty() ? m_standing.back().element : nullptr;
        auto next = m_standing.begin();
        for (CTwinVector& element : m_outline) {
            const bool followed = next != m_standing.end();
            if (followed && next->element == &element) {
                before = (next++)->element;
                StraightenIfCollapsed(element);
            } else {
                CollapseTo(element, EndOf(before && (followed || m_closed) ? *before : element));
            }
        }
    }

    void BridgeGaps() {
        for (int i = m_outline.GetUpperBound(); i > 0; --i) {
            const CDPoint from = EndOf(m_outline[i - 1]);
            const CDPoint to = StartOf(m_outline[i]);
            if (!AlmostEqual(from, to)) m_outline.InsertAt(i, Segment(from, to, "자동추가"_kr));
        }
    }

    CTwinVectorArray& m_outline;
    bool m_closed;
    OffsetKind m_kind;
    CTwinVectorArray m_unmoved;
    std::vector<double> m_covers;
    std::vector<Standing> m_standing;
    std::vector<Standing> m_vanished;
    std::vector<std::optional<Heading>> m_headings;
    std::vector<bool> m_throughCentre;
    bool m_rejoinArcs;
    /// Whether a rejoin lets an arc vanish first where it lies beyond a straight neighbour's moved
    /// line, rather than only where it runs back to front.
    bool m_letArcsBeyondGo = true;
    /// The positions of the arcs that a rejoin, not letting them go, found beyond a neighbour.
    std::vector<int> m_arcsLeftBeyond;
    bool m_straight = true;
};

/// The shifts that grow evenly from `start` to `end` along the outline, one for each element.
std::vector<Shift> TaperedShifts(const CTwinVectorArray& outline, double start, double end) {
    const double length = outline.GetLength();
    const double growth = end - start;
    const auto distanceAt = [&](double walked) {
        return growth - (length - walked) / length * growth + start;
    };
    std::vector<Shift> shifts;
    double walked = 0;
    for (const CTwinVector& element : outline) {
        const double before = std::exchange(walked, walked + element.GetLength(FALSE));
        shifts.push_back({distanceAt(before), distanceAt(walked)});
    }
    return shifts;
}

/// The straight elements of an outline as they are moved, before they are joined again.
class MovedLines {
public:
    MovedLines(const CTwinVectorArray& outline, const std::vector<Shift>& shifts, bool closed)
        : m_outline(outline), m_shifts(shifts), m_closed(closed) {}

    /// The moved copy of element `index`, counted round a closed outline; nothing where there is no
    /// such element or it is not straight.
    std::optional<CTwinVector> At(int index) const {
        const int count = m_outline.GetSize();
        if (m_closed && count > 0) index = (index + count) % count;
        if (index < 0 || index >= count || !IsStraight(m_outline[index])) return std::nullopt;
        CTwinVector moved = m_outline[index];
        CRebarPlacing::Offset(moved, m_shifts[index].atStart, m_shifts[index].atEnd);
        return moved;
    }

    /// Which of the elements `index` and `index` + 1 has vanished: 0 the first, 1 the second, the
    /// shorter where both have. Their moved copies must not meet, one must be cut back to reach the
    /// corner of their lines, and the one taken must then run back to front between that corner
    /// and the one at its other end. Where distances taper, a copy that is cut back while the other
    /// is extended has not vanished; nor has a short step whose other corner takes it forward
    /// again.
    std::optional<int> VanishedOfTwo(int index) const {
        const std::optional<CTwinVector> first = At(index);
        const std::optional<CTwinVector> second = At(index + 1);
        if (!first || !second || AreParallel(m_outline[index], m_outline[index + 1])) {
            return std::nullopt;
        }
        CDPoint corner = EndOf(*first);
        if (GetXyMatchSegAndSeg(first->m_v1, first->m_v2, second->m_v1, second->m_v2, corner,
                                kSegmentHitTolerance)) {
            return std::nullopt;
        }
        const double firstLength = first->GetLength(FALSE);
        const double secondLength = second->GetLength(FALSE);
        const bool cutBack = Distance(StartOf(*first), corner) < firstLength ||
                             Distance(corner, EndOf(*second)) < secondLength;
        if (!cutBack) return std::nullopt;

        const bool firstTurns = RunsBack(*first, OtherCorner(*first, At(index - 1), true), corner);
        const bool secondTurns =
            RunsBack(*second, corner, OtherCorner(*second, At(index + 2), false));
        if (!firstTurns && !secondTurns) return std::nullopt;
        const int shorter = secondLength < firstLength ? 1 : 0;
        return (shorter == 0 ? firstTurns : secondTurns) ? shorter : 1 - shorter;
    }

private:
    /// Where a moved line would meet its moved neighbour beyond, or its own end without one.
    static CDPoint OtherCorner(const CTwinVector& line, const std::optional<CTwinVector>& beyond,
                               bool atStart) {
        CDPoint corner = EndAt(line, atStart);
        if (beyond && !AreParallel(line, *beyond)) {
            GetXyMatchLineAndLine(StartOf(line), line.GetXyDir(FALSE), StartOf(*beyond),
                                  beyond->GetXyDir(FALSE), corner);
        }
        return corner;
    }

    static bool RunsBack(const CTwinVector& line, CDPoint from, CDPoint to) {
        return (to - from).GetDot(EndOf(line) - StartOf(line)) <= 0;
    }

    const CTwinVectorArray& m_outline;
    const std::vector<Shift>& m_shifts;
    bool m_closed;
};

/// Removes the straight elements whose moved copies pass their neighbours by.
void RemoveOverrunLines(CTwinVectorArray& outline, const std::vector<Shift>& shifts, bool closed) {
    const MovedLines moved(outline, shifts, closed);
    for (int i = 0; i < outline.GetUpperBound();) {
        if (const std::optional<int> vanished = moved.VanishedOfTwo(i)) {
            outline.RemoveAt(i + *vanished);
        } else {
            ++i;
        }
    }
}

}  // namespace

double CRebarPlacing::GetCoverByTv(const CTwinVector& element, double defaultCover) {
    return element.IsCover() ? element.GetCover() : defaultCover;
}

void CRebarPlacing::SetCoverForTv(CTwinVector* element, double cover) {
    if (element) element->SetCover(cover);
}

namespace {

/// The offset by covers. Without `rejoinArcs`, an outline with arcs keeps the joints found pair
/// by pair even where they are not those of its moved elements.
void OffsetByCovers(CTwinVectorArray& outline, double cover, bool sort, double tolerance,
                    bool rejoinArcs) {
    const bool hasJoints = outline.GetSize() > 1;
    if (hasJoints) Prepare(outline, sort, tolerance);
    const bool closed = IsClosed(outline);
    std::vector<bool> throughCentre;
    std::vector<double> covers;
    CTwinVectorArray unmoved = outline;
    for (CTwinVector& element : outline) {
        const double radius = SignedRadiusOf(element);
        covers.push_back(CRebarPlacing::GetCoverByTv(element, cover));
        CRebarPlacing::Offset(element.m_v1, element.m_v2, covers.back());
        // The radius changes its sign where an arc is moved through its centre.
        throughCentre.push_back(IsArc(element) && !(SignedRadiusOf(element) * radius > 0));
    }
    if (hasJoints) {
        Rejoiner(outline, closed, OffsetKind::kByCover, std::move(throughCentre), rejoinArcs,
                 std::move(unmoved), std::move(covers))
            .Run();
    }
}

}  // namespace

void CRebarPlacing::ModifyCover(CTwinVectorArray& outline) {
    constexpr double kTrialCover = 100;
    CTwinVectorArray trial = outline;
    for (CTwinVector& element : trial) element.SetCover(kTrialCover);
    // The trial keeps the joints found pair by pair on an outline with arcs: hosts rely on the
    // sense that it gives.
    OffsetByCovers(trial, 0.0, false, kChainTolerance, false);
    if (outline.GetLength() < trial.GetLength()) {
        for (CTwinVector& element : outline) element.SetCover(-GetCoverByTv(element, 0));
    }
}

void CRebarPlacing::GetOffsetTvArray(CTwinVectorArray& outline, double cover, BOOL sort,
                                     double tolerance) {
    OffsetByCovers(outline, cover, sort != FALSE, tolerance, true);
}

void CRebarPlacing::GetOffsetTvArray(CTwinVectorArray& outline, double startDistance,
                                     double endDistance, BOOL sort) {
    if (outline.IsEmpty()) return;
    if (outline.GetSize() == 1) return Offset(outline[0], startDistance, endDistance);

    const std::vector<Shift> shifts = TaperedShifts(outline, startDistance, endDistance);
    Prepare(outline, sort, kChainTolerance);
    const bool closed = IsClosed(outline);
    RemoveOverrunLines(outline, shifts, closed);
    for (int i = 0; i < outline.GetSize(); ++i) {
        Offset(outline[i], shifts[i].atStart, shifts[i].atEnd);
    }
    Rejoiner(outline, closed, OffsetKind::kTapered).Run();
}

void CRebarPlacing::Offset(CTwinVector& element, double startDistance, double endDistance) {
    if (IsStraight(element)) {
        const CDPoint right = element.GetXyDir(FALSE).RotateInv90();
        element.SetFromPoint(StartOf(element) + right * startDistance,
                             EndOf(element) + right * endDistance);
    }
    if (!IsArc(element)) return;

    const auto parallelAt = [&](double distance) {
        CTwinVector parallel(element.m_v1, element.m_v2);
        Offset(parallel.m_v1, parallel.m_v2, distance);
        return parallel;
    };
    const CVector start = parallelAt(startDistance).m_v1;
    CVector end = parallelAt(endDistance).m_v2;
    // With equal distances the radius is exact already, and a fit would only blur it.
    if (startDistance != endDistance) {
        const CDPoint middle = parallelAt((startDistance + endDistance) / 2).GetXyMid();
        const double radius = Distance(start, GetXyCircleCenterBy3Point(start, middle, end));
        end.z = end.z < 0 ? -radius : radius;
    }
    element.SetFromVector(start, end);
    StraightenIfCollapsed(element);
}
