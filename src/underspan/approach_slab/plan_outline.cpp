#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/bar_rows.h"
#include "underspan/approach_slab/element_names.h"
#include "underspan/approach_slab/plan_shape.h"
#include "underspan/approach_slab/slab_lines.h"
#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/geometry/lines.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;
namespace names = underspan::aps_names;

namespace {

/// What the margins of an area-shape plan make of the three dimensions that they change.
struct PlanDimensions {
    double lenHor2;
    double extLeft;
    double extRight;
    /// The slab's length along its direction, as `GetWidth(-1)` gives it.
    double length;
};

PlanDimensions WithMargins(const CApsApp& slab, bool marginAll, bool marginSide) {
    constexpr double kMargin = 100;
    PlanDimensions dims{slab.m_dLenHor2, slab.m_dExtLeft, slab.m_dExtRight, 0};
    if (marginAll) dims.lenHor2 += kMargin;
    if (marginAll || marginSide) {
        dims.extLeft -= kMargin;
        dims.extRight -= kMargin;
    }
    dims.length = slab.m_dLenHor1 + slab.m_dLenSlope + dims.lenHor2;
    return dims;
}

/// The counter-clockwise turn about (0, 0) that brings `m_xyDir` onto the slab's normal
/// direction: (-1, 0) at the start of the bridge, (1, 0) at its end.
double NormalFrameAngle(const CApsApp& slab) {
    const double angle = slab.m_xyDir.GetAngleDegree();
    return slab.m_bStt ? 180 - angle : 360 - angle;
}

CDPoint NormalDirection(const CApsApp& slab) {
    return slab.m_bStt ? CDPoint(-1, 0) : CDPoint(1, 0);
}

/// The element of that name, if the outline has it.
std::optional<CTwinVector> Find(const CTwinVectorArray& outline, const CString& name) {
    CTwinVector element;
    if (!outline.GetTvByInfo(name, element)) return std::nullopt;
    return element;
}

CDPoint ChordDirection(const CTwinVector& element) { return Direction(element.m_v1, element.m_v2); }

/// How far from 1 the length of a unit direction may lie after rounding. A direction within it
/// is read as it stands, so that its figures stay exactly as they were.
constexpr double kUnitLengthRounding = 4 * std::numeric_limits<double>::epsilon();

/// `m_xyDir` at length 1: the plan reads the direction alone. Nothing when it is no direction:
/// zero, not finite, or along the base line either way. A base line of no length has no
/// direction to run along.
std::optional<CDPoint> SlabDirection(const CApsApp& slab, const CTwinVector& base) {
    const CDPoint given = slab.m_xyDir;
    if (!std::isfinite(given.x) || !std::isfinite(given.y) || given.IsZero()) return std::nullopt;
    CDPoint unit = given;
    if (!(std::abs(given.GetLength() - 1) <= kUnitLengthRounding)) {
        // Scaled by its larger part first, so that the squares neither overflow nor underflow.
        const double larger = std::max(std::abs(given.x), std::abs(given.y));
        const CDPoint scaled(given.x / larger, given.y / larger);
        unit = scaled / scaled.GetLength();
    }
    const CDPoint baseDirection = ChordDirection(base);
    if (!baseDirection.IsZero() && approach_slab::RunsAlong(baseDirection, unit)) {
        return std::nullopt;
    }
    return unit;
}

/// Where the line through `point` along `direction` reaches the level `y`; `point` itself when
/// the line runs level. Level is judged at the library's parallel tolerance: a line that runs
/// along the slab but for rounding, as a haunch along a skewed slab does once it is turned into
/// the normal frame, would otherwise reach the level far beyond the slab.
CDPoint AtLevel(CDPoint point, CDPoint direction, double y) {
    CDPoint hit = point;
    if (approach_slab::RunsAlong(direction, CDPoint(1, 0))) return hit;
    GetXyMatchLineAndLine(point, direction, CDPoint(0, y), CDPoint(1, 0), hit);
    return hit;
}

/// Where two lines meet; `fallback` when they are parallel.
CDPoint Meeting(CDPoint point1, CDPoint direction1, CDPoint point2, CDPoint direction2,
                CDPoint fallback) {
    GetXyMatchLineAndLine(point1, direction1, point2, direction2, fallback);
    return fallback;
}

/// The directions in which the slab's left and right sides leave the base line. A side follows
/// its wing wall only where the wall exists: a wall of no length has no direction.
struct SideDirections {
    CDPoint left;
    CDPoint right;
    bool leftAlongWall = false;
    bool rightAlongWall = false;

    /// The slab direction for a side that runs along it; nothing for one that follows its wall.
    std::optional<CDPoint> LeftAlongSlab() const {
        return leftAlongWall ? std::nullopt : std::optional<CDPoint>(left);
    }
    std::optional<CDPoint> RightAlongSlab() const {
        return rightAlongWall ? std::nullopt : std::optional<CDPoint>(right);
    }
};

SideDirections SideDirectionsOf(const CApsApp& slab) {
    SideDirections sides{slab.m_xyDir, slab.m_xyDir};
    if (!slab.m_bWingDir) return sides;
    if (slab.m_bWingDirRight && slab.IsWing(FALSE)) {
        sides.right = slab.m_tvArrInput.GetTvByInfo(names::RightWing()).GetXyDir(FALSE);
        sides.rightAlongWall = true;
    }
    if (slab.m_bWingDirLeft && slab.IsWing(TRUE)) {
        sides.left = slab.m_tvArrInput.GetTvByInfo(names::LeftWing()).GetXyDir(FALSE);
        sides.leftAlongWall = true;
    }
    return sides;
}

/// The slab's start edge: the base line moved off the abutment, met by the moved haunches.
struct StartEdge {
    std::optional<CTwinVector> rightHaunch;
    CTwinVector base;
    std::optional<CTwinVector> leftHaunch;
    /// The base line's direction, kept while the base line may shrink to a point.
    CDPoint baseDirection;
    /// Whether an arc base line has kept to the abutment's circle, or to the circle about the same
    /// centre that the start distance moves it to, wherever its ends had to go.
    bool keepsToCircle = true;
    /// The direction of the base line's line where the extents cut it too short for its own ends
    /// to give one: along the line, or the circle, that it was cut from. Nothing otherwise.
    std::optional<CDPoint> shortBaseDirection;

    /// In the plan's order.
    CTwinVectorArray ToOutline() const {
        CTwinVectorArray outline;
        if (rightHaunch) outline.Add(*rightHaunch);
        outline.Add(base);
        if (leftHaunch) outline.Add(*leftHaunch);
        return outline;
    }
    void FromOutline(const CTwinVectorArray& outline) {
        int index = 0;
        if (rightHaunch) rightHaunch = outline[index++];
        base = outline[index++];
        if (leftHaunch) leftHaunch = outline[index];
    }
};

/// The circle on which an arc base line lies.
struct Circle {
    CDPoint centre;
    double radius;
};

/// The circle through the arc's ends. Its centre is not rounded as the arc's own reading of it is,
/// so that a cut at the level of an end finds that end.
Circle CircleOf(const CTwinVector& arc) {
    return {ArcCentre(StartOf(arc), EndOf(arc), RadiusOf(arc), CodeOf(arc) == kArcCentreLeft),
            RadiusOf(arc)};
}

/// Of the circle's points at the level `y`, the one nearer to `end`; nothing where the circle
/// does not reach that level.
std::optional<CDPoint> OnCircleAtLevel(const Circle& circle, CDPoint end, double y) {
    CDPoint first;
    CDPoint second;
    const long count = LineMeetsCircleAlong(CDPoint(0, y), CDPoint(1, 0), circle.centre,
                                            circle.radius, first, second);
    if (count == 0) return std::nullopt;
    if (count == 1 || Distance(end, first) <= Distance(end, second)) return first;
    return second;
}

/// Moves an arc's ends to two points of its circle. It keeps its turn, and so changes its code
/// where it passes half a turn either way. Cut shorter than the chaining tolerance it is straight:
/// the cover offset would move so short an arc onto a circle of its own, far off the edge.
void MoveArcEnds(CTwinVector& arc, const Circle& circle, CDPoint start, CDPoint end) {
    arc.m_v1.z = PolygonPiece{arc.m_v1, arc.m_v2}.Portion(start, end, circle.centre).start.z;
    arc.SetFromPoint(start, end);
    if (Distance(start, end) < kChainTolerance) arc.SetFromVector(CVector(start), CVector(end));
}

/// The moved base line as a haunch meets it: the line of its chord through `chordPoint`, or for an
/// arc that the start distance has moved onto the circle about its centre, that circle.
struct MovedBase {
    CDPoint chordPoint;
    CDPoint direction;
    std::optional<Circle> circle;
};

/// Where a moved haunch's line meets the moved base line; on a circle, the meeting nearer to the
/// base line's end. A line that misses the circle meets the chord's line.
std::optional<CDPoint> MeetsBase(CDPoint point, CDPoint direction, const MovedBase& base,
                                 CDPoint baseEnd) {
    if (base.circle) {
        CDPoint first;
        CDPoint second;
        const long count = GetXyMatchLineAndCircle(point, direction, base.circle->centre,
                                                   base.circle->radius, first, second);
        if (count == 1) return first;
        if (count == 2) {
            return Distance(baseEnd, first) <= Distance(baseEnd, second) ? first : second;
        }
    }
    CDPoint meeting;
    if (!GetXyMatchLineAndLine(point, direction, base.chordPoint, base.direction, meeting)) {
        return std::nullopt;
    }
    return meeting;
}

/// Moves a haunch `distance` to the right of its direction and ends it at the level of its
/// input end. Where its line meets the base line, it starts there, and so does `baseEnd`.
void MoveHaunch(CTwinVector& haunch, double distance, const MovedBase& base, CVector& baseEnd) {
    const double outerLevel = haunch.m_v2.y;
    const CDPoint direction = ChordDirection(haunch);
    OffsetLinePair(haunch.m_v1, haunch.m_v2, distance);
    if (const auto meeting = MeetsBase(haunch.m_v1, direction, base, baseEnd)) {
        haunch.m_v1 = *meeting;
        baseEnd = *meeting;
    }
    haunch.m_v2 = AtLevel(haunch.m_v2, direction, outerLevel);
}

/// Moves an arc base line `distance` to the left of its direction, onto the circle about the same
/// centre: an arc that turns counter-clockwise has its centre on its left, and shrinks. Each end
/// moves along its radius. Nothing where the arc would pass through its centre.
std::optional<Circle> MoveArcAside(CTwinVector& arc, double distance) {
    const Circle circle = CircleOf(arc);
    const double signedRadius = SignedRadiusOf(arc);
    const double radius = circle.radius - (signedRadius > 0 ? distance : -distance);
    if (!(radius > 0)) return std::nullopt;
    const double scale = radius / circle.radius;
    for (CVector* end : {&arc.m_v1, &arc.m_v2}) {
        *end = circle.centre + (CDPoint(*end) - circle.centre) * scale;
    }
    arc.m_v2.z = signedRadius > 0 ? radius : -radius;
    return Circle{circle.centre, radius};
}

/// The base line moved `m_dDistStt` toward the slab, with the haunches moved as far from the
/// wing walls. Without a haunch the base line keeps its input end's level. An arc moves onto the
/// circle about its centre, the haunches meet it there, and an end without a haunch slides along
/// that circle back to its level.
StartEdge MoveStartEdge(const CApsApp& slab) {
    const CTwinVectorArray& input = slab.m_tvArrInput;
    StartEdge edge{Find(input, names::RightHaunch()),
                   input.GetTvByInfo(names::BaseLine()),
                   Find(input, names::LeftHaunch()),
                   {},
                   true,
                   std::nullopt};
    const CTwinVector inputBase = edge.base;
    CTwinVector& base = edge.base;
    std::optional<Circle> movedCircle;
    if (IsArc(base) && slab.m_dDistStt != 0) {
        movedCircle = MoveArcAside(base, slab.m_dDistStt);
        edge.keepsToCircle = movedCircle.has_value();
    }
    if (!movedCircle) OffsetLinePair(base.m_v1, base.m_v2, -slab.m_dDistStt);
    edge.baseDirection = ChordDirection(base);

    // Where the moved circle does not reach the level, no edge that keeps to it does: the end
    // slides along the chord, as a straight base line's end would.
    const auto toLevel = [&](CVector& end, double level) {
        const auto onCircle =
            movedCircle ? OnCircleAtLevel(*movedCircle, end, level) : std::nullopt;
        if (movedCircle && !onCircle) edge.keepsToCircle = false;
        end = onCircle ? CVector(*onCircle) : AtLevel(end, edge.baseDirection, level);
    };
    // A straight base line's start may have moved along its line already when the right haunch
    // meets it: the line is the same.
    const CDPoint movedStart = base.m_v1;
    const auto movedBase = [&] {
        return MovedBase{movedCircle ? movedStart : CDPoint(base.m_v1), edge.baseDirection,
                         movedCircle};
    };
    if (edge.leftHaunch) {
        MoveHaunch(*edge.leftHaunch, slab.m_dDistStt, movedBase(), base.m_v1);
    } else {
        toLevel(base.m_v1, inputBase.m_v1.y);
    }
    if (edge.rightHaunch) {
        MoveHaunch(*edge.rightHaunch, -slab.m_dDistStt, movedBase(), base.m_v2);
    } else {
        toLevel(base.m_v2, inputBase.m_v2.y);
    }
    if (movedCircle) MoveArcEnds(base, *movedCircle, StartOf(base), EndOf(base));
    return edge;
}

/// Whether the haunch starts where the base line ends, as the plan's loop judges it.
bool StartsAt(const std::optional<CTwinVector>& haunch, CDPoint baseEnd) {
    return haunch && AlmostEqual(CDPoint(haunch->m_v1), baseEnd, kChainTolerance);
}

/// The level at which the band stops an end, as it stops the ends of a straight element: the
/// upper limit first, then the lower; nothing for an end within the band.
std::optional<double> BandLevel(double y, double lower, double upper) {
    std::optional<double> level;
    if (y > upper) {
        level = upper;
        y = upper;
    }
    if (y < lower) level = lower;
    return level;
}

/// Keeps an arc within the band on its own circle: each end beyond it moves to the circle's point
/// at the band's limit nearer to it. Slid along its chord with its codes kept it would be another
/// arc, off the abutment by as much as the sagitta of what is cut, or no arc at all where the
/// chord outgrows the diameter. An arc wholly beyond one limit shrinks to a point there, as a
/// straight element does; a level arc is left as the band leaves it. Where the circle does not
/// reach a limit that the arc must reach, the arc is left for the band to slide along its chord,
/// and the result is FALSE.
bool KeepArcInBand(CTwinVector& arc, const Circle& circle, double lower, double upper) {
    if (AlmostEqual(arc.GetVerLength(), 0)) return true;
    const std::optional<double> startLevel = BandLevel(arc.m_v1.y, lower, upper);
    const std::optional<double> endLevel = BandLevel(arc.m_v2.y, lower, upper);
    if (!startLevel && !endLevel) return true;
    if (startLevel && endLevel && *startLevel == *endLevel) {
        const bool fromStart =
            std::abs(arc.m_v1.y - *startLevel) <= std::abs(arc.m_v2.y - *startLevel);
        const auto point =
            OnCircleAtLevel(circle, fromStart ? StartOf(arc) : EndOf(arc), *startLevel);
        if (!point) return false;
        arc.SetFromVector(CVector(*point), CVector(*point));
        return true;
    }
    const auto start = startLevel ? OnCircleAtLevel(circle, arc.m_v1, *startLevel)
                                  : std::optional<CDPoint>(arc.m_v1);
    const auto end =
        endLevel ? OnCircleAtLevel(circle, arc.m_v2, *endLevel) : std::optional<CDPoint>(arc.m_v2);
    if (!start || !end) return false;
    MoveArcEnds(arc, circle, *start, *end);
    return true;
}

/// How short a base line may be cut and still give its line's direction by its own ends. Shorter,
/// it is a point to the outline operations, and far from the origin rounding alone sets its
/// chord's direction, and with it the corners of the four-sided figure far along its line.
constexpr double kShortBaseLine = kChainTolerance;

/// Keeps the start edge `m_dExtLeft` and `m_dExtRight` inside its extent across the slab, or
/// reaches beyond the base line's ends where they are negative. Haunches that end up flat
/// become points at the base line's ends; one that the band separates from the base line starts
/// at its end again. An arc base line keeps to its circle, both where the band cuts it and where
/// it reaches beyond its ends; where the circle falls short of a level that an end must reach,
/// no edge that keeps to the circle gets there: that end slides along the chord as a straight
/// base line's end does, and `keepsToCircle` is cleared.
void TrimStartEdge(const CApsApp& slab, const PlanDimensions& dims, StartEdge& edge) {
    const bool leftJoined = StartsAt(edge.leftHaunch, edge.base.m_v1);
    const bool rightJoined = StartsAt(edge.rightHaunch, edge.base.m_v2);
    CTwinVectorArray outline = edge.ToOutline();
    // At the start of the bridge the left side lies at the lower y, at its end at the higher.
    const double leftInset = slab.m_bStt ? dims.extLeft : dims.extRight;
    const double rightInset = slab.m_bStt ? dims.extRight : dims.extLeft;
    const double upper = outline.GetXyTop().y - rightInset;
    const double lower = outline.GetXyBottom().y + leftInset;
    // Read once: every end that the band or the extents move goes to this circle.
    const std::optional<Circle> circle =
        IsArc(edge.base) ? std::optional<Circle>(CircleOf(edge.base)) : std::nullopt;
    const double arcCode = CodeOf(edge.base);
    const double signedRadius = SignedRadiusOf(edge.base);
    const bool turnsCounterClockwise = signedRadius > 0;
    if (circle) {
        // Extents that together take in more than the edge's width turn the band over; it is
        // read between its lower and its upper end, as `GetTvArrInRange` reads it.
        if (!KeepArcInBand(edge.base, *circle, std::min(lower, upper), std::max(lower, upper))) {
            edge.keepsToCircle = false;
        }
        outline = edge.ToOutline();
    }
    CRebarPlacing::GetTvArrInRange(outline, CTwinVector(CVector(0, lower), CVector(0, upper)),
                                   FALSE);
    edge.FromOutline(outline);

    CTwinVector& base = edge.base;
    const auto pointNamed = [](CDPoint at, const CString& name) {
        return CTwinVector(CVector(at), CVector(at), "", "", name);
    };
    // Beyond its ends an arc reaches along its circle, and may pass half a turn on the way. One
    // that the band has cut to a point, or to less than the chaining tolerance, is straight by
    // now: it takes the abutment's codes back, so that it reaches along the circle all the same
    // rather than along a straight line off the abutment.
    const auto reach = [&](bool atStart, double level) {
        CVector& end = atStart ? base.m_v1 : base.m_v2;
        const auto onCircle = circle ? OnCircleAtLevel(*circle, end, level) : std::nullopt;
        if (!onCircle) {
            if (circle) edge.keepsToCircle = false;
            end = AtLevel(end, edge.baseDirection, level);
        } else {
            if (!IsArc(base)) {
                base.m_v1.z = arcCode;
                base.m_v2.z = signedRadius;
            }
            MoveArcEnds(base, *circle, atStart ? *onCircle : StartOf(base),
                        atStart ? EndOf(base) : *onCircle);
        }
    };
    if (dims.extLeft < 0) {
        reach(true, slab.m_bStt ? lower : upper);
        if (edge.leftHaunch) {
            edge.leftHaunch = pointNamed(base.m_v1, names::LeftHaunch());
        }
    }
    if (dims.extRight < 0) {
        reach(false, slab.m_bStt ? upper : lower);
        if (edge.rightHaunch) {
            edge.rightHaunch = pointNamed(base.m_v2, names::RightHaunch());
        }
    }

    const auto isFlat = [](const CTwinVector& haunch) {
        return Compare(haunch.GetVerLength(), 0.0, "=", 1e-5);
    };
    // A point at the base line's end keeps the haunch's own codes, not the base line's: on an
    // arc they would make it an arc of no length, which the area's bands read as a lost edge.
    const CDPoint baseStart = base.m_v1;
    const CDPoint baseEnd = base.m_v2;
    if (edge.leftHaunch && isFlat(*edge.leftHaunch)) {
        edge.leftHaunch->m_v1 = baseStart;
        edge.leftHaunch->m_v2 = baseStart;
    }
    if (edge.rightHaunch && isFlat(*edge.rightHaunch)) {
        edge.rightHaunch->m_v1 = baseEnd;
        edge.rightHaunch->m_v2 = baseEnd;
    }
    // Where the band cuts off the corner in which a haunch meets the base line, as where a skewed
    // base line's end lies beyond the haunch across the slab, each slid along its own line onto
    // the band's limit and the two have come apart. The haunch starts again at the base line's
    // end and runs to its outer end, which stays where it was, and so does the side from it.
    // The plan has no element along the band's limit: the small piece of the corner between the
    // limit and the haunch so drawn is left out, and the bars keep their covers to the haunch.
    if (leftJoined && !StartsAt(edge.leftHaunch, baseStart)) edge.leftHaunch->m_v1 = baseStart;
    if (rightJoined && !StartsAt(edge.rightHaunch, baseEnd)) edge.rightHaunch->m_v1 = baseEnd;

    // Cut to a point, or nearly, the base line's own ends give its line no direction, or one that
    // rounding alone sets, and that turns with the frame: the four-sided figure of the areas,
    // whose corners lie on that line, would then come out open, or another figure in every frame.
    // Its line runs on as the line or circle that it was cut from runs there.
    if (Distance(baseStart, baseEnd) < kShortBaseLine) {
        if (!circle) {
            edge.shortBaseDirection = edge.baseDirection;
        } else {
            const CDPoint fromCentre = (baseStart + baseEnd) * 0.5 - circle->centre;
            const CDPoint tangent =
                turnsCounterClockwise ? fromCentre.Rotate90() : fromCentre.RotateInv90();
            edge.shortBaseDirection = tangent.Unit();
        }
    }
}

struct Sides {
    CTwinVector left;
    CTwinVector right;
};

/// Moves a side's far end to where its line meets the line through `point` along `direction`.
void EndSideAt(CTwinVector& side, CDPoint point, CDPoint direction) {
    side.m_v2 = Meeting(side.m_v1, ChordDirection(side), point, direction, side.m_v2);
}

/// The sides from the haunches' outer ends, or the base line's ends, to the end edge: parallel
/// to the base line through its middle moved the slab's length along the slab, or with
/// `m_bSquareEnd` square to the slab through one side's end.
Sides BuildSides(const CApsApp& slab, const StartEdge& edge, double length) {
    const CTwinVector& base = edge.base;
    const SideDirections directions = SideDirectionsOf(slab);
    const CDPoint leftStart = edge.leftHaunch ? CDPoint(edge.leftHaunch->m_v2) : CDPoint(base.m_v1);
    const CDPoint rightStart =
        edge.rightHaunch ? CDPoint(edge.rightHaunch->m_v2) : CDPoint(base.m_v2);
    const CDPoint leftOnBase =
        Meeting(leftStart, directions.left, base.m_v1, edge.baseDirection, leftStart);
    const CDPoint rightOnBase =
        Meeting(rightStart, directions.right, base.m_v1, edge.baseDirection, rightStart);

    Sides sides{
        CTwinVector(CVector(leftStart), CVector(leftOnBase + directions.left * length)),
        CTwinVector(CVector(rightStart), CVector(rightOnBase + directions.right * length)),
    };

    const CDPoint endMiddle = base.GetXyMid() + slab.m_xyDir * length;
    for (CTwinVector* side : {&sides.left, &sides.right}) {
        CDPoint hit = side->m_v2;
        GetXyMatchSegAndLine(side->m_v1, side->m_v2, endMiddle, edge.baseDirection, hit);
        side->m_v2 = hit;
    }

    if (slab.m_bSquareEnd) {
        const CDPoint square = ToDPointFromDegree(slab.m_xyDir.GetAngleDegree() + 90);
        if (slab.m_bSquareEndFromLeft) {
            EndSideAt(sides.right, sides.left.m_v2, square);
        } else {
            EndSideAt(sides.left, sides.right.m_v2, square);
        }
    }
    sides.left.m_strInfo = names::LeftSide();
    sides.right.m_strInfo = names::RightSide();
    return sides;
}

/// How many times as far as the record's own lengths reach a plan point may lie from the base
/// line. A sound slab, skewed or splayed as far as a user may draw one, lies well inside it; a
/// side that meets the end edge's line only far beyond it runs along that line but for rounding.
constexpr double kMostReachRatio = 20;

/// How many times what the record's own lengths add up to the slab may run along either side or
/// across itself, and its covers along it reach. Skewed 80 degrees from square, a slab whose
/// extents reach metres beyond its base line's ends lies well inside it.
constexpr double kMostLengthRatio = 4;

/// The margins that a plan may take beyond its lengths.
constexpr double kPlanMargins = 200;

/// As far as the record's lengths can carry the plan from the input's base line: the base line
/// and haunches, the inset and the reach beyond the ends, the start distance and the slab's
/// length with its margins.
double OwnReach(const CApsApp& slab, const PlanDimensions& dims, const CTwinVector& inputBase) {
    double reach = inputBase.GetLength(FALSE) + std::abs(slab.m_dDistStt) + std::abs(dims.extLeft) +
                   std::abs(dims.extRight) + std::abs(slab.m_dLenHor1) +
                   std::abs(slab.m_dLenSlope) + std::abs(dims.lenHor2) + kPlanMargins;
    for (const CString& name : {names::LeftHaunch(), names::RightHaunch()}) {
        if (const auto haunch = Find(slab.m_tvArrInput, name)) reach += haunch->GetLength(FALSE);
    }
    return reach;
}

/// As far as the record's lengths can carry the plan from the start of the moved base line: the
/// base line and haunches as moved, the inset and the reach beyond the ends, and the slab's length
/// with its margins. The start distance itself carries the whole plan, and widens it only as far
/// as it widens the start edge.
double MovedReach(const CApsApp& slab, const PlanDimensions& dims, const StartEdge& moved) {
    double reach = std::abs(dims.extLeft) + std::abs(dims.extRight) + std::abs(slab.m_dLenHor1) +
                   std::abs(slab.m_dLenSlope) + std::abs(dims.lenHor2) + kPlanMargins;
    for (const CTwinVector& element : moved.ToOutline()) reach += element.GetLength(FALSE);
    return reach;
}

/// Whether every end of the plan lies within `most` of `from`; a point that is not finite lies
/// nowhere.
bool IsInProportion(const CTwinVectorArray& plan, CDPoint from, double most) {
    for (long i = 0; i < plan.GetSize(); ++i) {
        for (const CDPoint end : {CDPoint(plan[i].m_v1), CDPoint(plan[i].m_v2)}) {
            if (!(Distance(from, end) <= most)) return false;
        }
    }
    return true;
}

/// Whether the base line runs from the slab's left end to its right, as seen along the slab, the
/// way the plan lays the slab out and its haunches and walls are named: one that runs the other
/// way, as under a slab turned behind its base line, turns the plan inside out, and its cover
/// outline then lies outside the concrete, by the side cover, all round.
bool RunsLeftToRight(CDPoint baseDirection, CDPoint along) {
    return !(along.GetCrossProduct(baseDirection) > 0);
}

/// Whether the plan runs as a slab does: both sides from the base line toward the far end, and
/// the end edge from the left side's far end to the right's, as the base line runs. A side that
/// runs backward, its far end behind its start along the slab, as beside an arc base line that
/// runs nearly along the slab at one end or along a wall that leans back, leaves the slab a spike
/// there, tens of metres long on a slab of a few, and the cover outline offset from so sharp a
/// corner runs out of the concrete. An end edge that runs backward has the sides pass each other
/// on their way, and the cover outline turns inside out beyond the base line's cover. A side or
/// an end edge of no length, but for rounding, is kept: the cover offset takes an element within
/// its point tolerance for a point and leaves it out. One that runs backward any farther is
/// offset the wrong way, outward, and the cover outline leaves the concrete beside it. Nor does a
/// slab whose extents cut its base line to a point run from an abutment: its cover outline has
/// no base line, and its main bars no line to stop at.
bool RunsAsASlab(const CTwinVectorArray& plan, CDPoint along, CDPoint baseDirection) {
    const auto runsForward = [&](const CString& name, CDPoint direction) {
        const auto element = Find(plan, name);
        return !element || (EndOf(*element) - StartOf(*element)).GetDot(direction) >= -kTolerance;
    };
    const auto base = Find(plan, names::BaseLine());
    return runsForward(names::LeftSide(), along) && runsForward(names::RightSide(), along) &&
           runsForward(names::EndEdge(), baseDirection) &&
           (!base || base->GetLength(FALSE) > kTolerance);
}

/// The length of the plan's left (0) or right (1) side; 0 where it has none.
double SideLength(const CTwinVectorArray& plan, int side) {
    const auto element = Find(plan, side == 0 ? names::LeftSide() : names::RightSide());
    return element ? element->GetLength(FALSE) : 0;
}

/// Whether the cover outline's base line keeps to the slab's side of its end edge: a slab thinner
/// between its base line and its end edge than their two covers, as one that runs almost along its
/// base line or lies under an arc that bulges toward its end, has its covers overlap there, and no
/// bar can stand at its cover in what the cover outline then holds; nor can one where the covers
/// meet, the base line's cover lying along the end's. An end edge that runs along the slab is not
/// judged.
bool CoversLeaveRoom(const CTwinVectorArray& cover, CDPoint along) {
    const auto base = Find(cover, names::BaseLine());
    const auto end = Find(cover, names::EndEdge());
    if (!base || !end) return true;
    CDPoint beyondEnd = ChordDirection(*end).Rotate90();
    const double facing = beyondEnd.GetDot(along);
    if (!(facing != 0)) return true;
    if (facing < 0) beyondEnd = beyondEnd * -1;
    const double endLevel = beyondEnd.GetDot(StartOf(*end));
    const double past = approach_slab::ReachAlong(*base, beyondEnd) - endLevel;
    // A base line that lies along the end's cover line, within the tolerance all along, leaves
    // the cover outline no area between them, and the zones no room for a bar: the clip of a
    // line across an outline of no area keeps what it should not.
    const double nearest = -approach_slab::ReachAlong(*base, beyondEnd * -1);
    const double behind = endLevel - nearest;
    return !(past > kChainTolerance) && !(behind <= kChainTolerance);
}

/// Whether the cover outline's sides keep apart across the slab, the way the plan's own sides
/// lie, at the base line or at the far end: on a slab narrower than its two side covers the
/// covers of its sides cross, or meet, at both, and every bar laid between them stands within a
/// side's cover. A far end that the covers shrink to a point, as on a slab that narrows toward
/// it, leaves room at the base line. Across is along y, the plan standing in its normal frame.
bool SidesLeaveRoom(const CTwinVectorArray& cover, const CTwinVectorArray& plan) {
    const auto left = Find(cover, names::LeftSide());
    const auto right = Find(cover, names::RightSide());
    const auto planLeft = Find(plan, names::LeftSide());
    const auto planRight = Find(plan, names::RightSide());
    if (!left || !right || !planLeft || !planRight) return true;
    const auto leftHaunch = Find(cover, names::LeftHaunch());
    const auto rightHaunch = Find(cover, names::RightHaunch());
    // The plan's sides run from the base line to the far end. The cover outline's left side does
    // too and its right side back, its left haunch from the base line outward and its right
    // haunch inward.
    const CDPoint baseLeft = leftHaunch ? StartOf(*leftHaunch) : StartOf(*left);
    const CDPoint baseRight = rightHaunch ? EndOf(*rightHaunch) : EndOf(*right);
    const auto apart = [](CDPoint planLeftPoint, CDPoint planRightPoint, CDPoint leftPoint,
                          CDPoint rightPoint) {
        const double planWidth = planRightPoint.y - planLeftPoint.y;
        const double width = rightPoint.y - leftPoint.y;
        return (planWidth > 0 ? width : -width) > kChainTolerance;
    };
    return apart(StartOf(*planLeft), StartOf(*planRight), baseLeft, baseRight) ||
           apart(EndOf(*planLeft), EndOf(*planRight), EndOf(*left), StartOf(*right));
}

/// Makes the plan four-sided: each haunch becomes a point where its side's line meets the base
/// line's, and the sides and the base line start there. Where the lines are parallel the
/// points stay. The base line's line runs along its chord, or along `shortBaseDirection` where
/// the extents cut it too short to give one.
void MakeAreaCorners(CTwinVectorArray& plan, std::optional<CDPoint> shortBaseDirection) {
    CTwinVector left = plan.GetTvByInfo(names::LeftSide());
    CTwinVector right = plan.GetTvByInfo(names::RightSide());
    CTwinVector leftHaunch = plan.GetTvByInfo(names::LeftHaunch());
    CTwinVector rightHaunch = plan.GetTvByInfo(names::RightHaunch());
    CTwinVector base = plan.GetTvByInfo(names::BaseLine());
    const CDPoint baseDirection = shortBaseDirection.value_or(ChordDirection(base));

    CDPoint corner;
    if (GetXyMatchLineAndLine(left.m_v1, ChordDirection(left), base.m_v1, baseDirection, corner)) {
        leftHaunch.m_v1 = corner;
        leftHaunch.m_v2 = corner;
        left.m_v1 = corner;
        base.m_v1 = corner;
    }
    if (GetXyMatchLineAndLine(right.m_v1, ChordDirection(right), base.m_v1, baseDirection,
                              corner)) {
        rightHaunch.m_v1 = corner;
        rightHaunch.m_v2 = corner;
        right.m_v1 = corner;
        base.m_v2 = corner;
    }
    // By the literal names: a failed look-up carries the name of the plan's last element.
    plan.SetTvByInfo(names::LeftHaunch(), leftHaunch);
    plan.SetTvByInfo(names::RightHaunch(), rightHaunch);
    plan.SetTvByInfo(names::LeftSide(), left);
    plan.SetTvByInfo(names::RightSide(), right);
    plan.SetTvByInfo(names::BaseLine(), base);
}

}  // namespace

void CApsApp::GetTvPlan(int bRotateBack, int bAreaShape, int bMarginAll, int bMarginSide) {
    m_tvArrPlan.RemoveAll();
    m_tvArrPlan.m_strName = names::PlanOutline();
    CTwinVector inputBase;
    if (!m_bExist || !m_tvArrInput.GetTvByInfo(names::BaseLine(), inputBase)) return;
    const std::optional<CDPoint> direction = SlabDirection(*this, inputBase);
    if (!direction) return;
    m_xyDir = *direction;

    const PlanDimensions dims = WithMargins(*this, bMarginAll != 0, bMarginSide != 0);

    // Frame: the slab is laid out along x, so that the trim band runs along y.
    const double frameAngle = NormalFrameAngle(*this);
    const bool turned = !Compare(frameAngle, 0.0, "=", 1e-5);
    const CDPoint hostDirection = m_xyDir;
    if (turned) {
        m_xyDir = NormalDirection(*this);
        CRebarPlacing::RotateTvArr(m_tvArrInput, CDPoint(0, 0), frameAngle);
    }

    // Base line and trim.
    StartEdge edge = MoveStartEdge(*this);
    const CDPoint movedBaseStart = edge.base.m_v1;
    const double movedReach = MovedReach(*this, dims, edge);
    TrimStartEdge(*this, dims, edge);

    // Sides and end edge.
    const Sides sides = BuildSides(*this, edge, dims.length);
    m_tvArrPlan.AddFromTvArray(edge.ToOutline());
    m_tvArrPlan.Add(sides.left);
    CTwinVector endEdge = edge.base;
    endEdge.m_v1 = sides.left.m_v2;
    endEdge.m_v2 = sides.right.m_v2;
    endEdge.m_strInfo = names::EndEdge();
    m_tvArrPlan.Add(endEdge);
    m_tvArrPlan.Add(sides.right);
    // A plan, or a cover outline inside it, that reaches out of all proportion to the record's
    // lengths is no slab: rounding alone made it so, and bars laid across it would never end.
    // Seen from the input's base line the start distance carries the plan; seen from the moved
    // base line it does not, so that a start distance far beyond the slab's own lengths cannot
    // let the plan grow out of proportion to them.
    const CDPoint inputBaseStart = m_tvArrInput.GetTvByInfo(names::BaseLine()).m_v1;
    const double inputReach = OwnReach(*this, dims, inputBase);
    const double mostFromInput = kMostReachRatio * inputReach;
    const double mostFromMoved = kMostReachRatio * movedReach;
    const auto isInProportion = [&](const CTwinVectorArray& outline) {
        return IsInProportion(outline, inputBaseStart, mostFromInput) &&
               IsInProportion(outline, movedBaseStart, mostFromMoved);
    };
    // Nor is a plan that leaves a gap or crosses itself, as where a haunch turns into the slab
    // beside a side that runs along the slab. A side that follows its wing wall keeps the slab
    // beside the wall, whichever way its haunch turns. The four-sided figure of the areas is
    // judged for crossings itself, below.
    const SideDirections sideDirections = SideDirectionsOf(*this);
    const bool enclosesOneRegion =
        bAreaShape ? approach_slab::HaunchesTurnOutward(m_tvArrPlan, sideDirections.LeftAlongSlab(),
                                                        sideDirections.RightAlongSlab())
                   : approach_slab::EnclosesOneRegion(m_tvArrPlan, sideDirections.LeftAlongSlab(),
                                                      sideDirections.RightAlongSlab());
    // Nor is one laid out from a base line that runs right to left, or with a side or its end
    // edge running backward: no bar can stand at its cover in it. The four-sided figure has no
    // cover outline; its sides start on the base line's line.
    const bool laidForward =
        bAreaShape || (RunsLeftToRight(ChordDirection(inputBase), hostDirection) &&
                       RunsAsASlab(m_tvArrPlan, m_xyDir, edge.baseDirection));
    // Nor is one whose arc base line cannot keep to the abutment's circle where its ends must go:
    // the start edge there would have to leave the abutment or turn past the slab's direction.
    // The four-sided figure of the areas, and its margins, slide such an end along the chord.
    bool inProportion = (bAreaShape || edge.keepsToCircle) && enclosesOneRegion && laidForward &&
                        isInProportion(m_tvArrPlan);
    if (inProportion) {
        CTwinVectorArray cover;
        GetTvRebarPlanOut(cover);
        inProportion = isInProportion(cover) && CoversLeaveRoom(cover, m_xyDir) &&
                       SidesLeaveRoom(cover, m_tvArrPlan);
    }
    // Nor is a slab whose covers along it, or whose length along a side, reach far beyond the
    // record's lengths: the side view runs as far as they do. A cover along the slab is the side
    // cover over the sine of an edge's angle to the slab; on a straight base line, across a slab
    // wider than its two side covers, it is less than half the base line, so a longer one measures
    // a cover outline that has lost its shape, as where an edge runs almost along a slab narrower
    // than its covers. A square end makes a side as long as the slab and the base line's run
    // along it, at most what the record's lengths add up to, but negative extents stretch a base
    // line that runs almost along the slab by each extent over the sine of its angle to the slab.
    const auto isLengthInProportion = [&](double length) {
        return !(length > kMostLengthRatio * inputReach || length > kMostLengthRatio * movedReach);
    };
    // Nor is a plan that runs as far across the slab, where the bars along it stand side by
    // side: a square end's line almost along sides that follow their wing walls.
    if (inProportion) inProportion = isLengthInProportion(m_tvArrPlan.GetVerLength());
    // Nor is a slab whose covers along it, at its base line and its end edge, add up to more
    // than its length along it by more than the record's lengths: the side view's cover outline
    // would run inside out as far, as where a slab almost along its base line is narrower than
    // its covers either way.
    const auto isInsideOutInProportion = [&](double start, double end) {
        const double beyond = start + end - std::max(GetWidth(0), GetWidth(1));
        return !(beyond > inputReach || beyond > movedReach);
    };
    // A side that follows a wall leaning in toward the end edge's line, almost along it, runs
    // farther than the slab's length along it: hundreds of metres on a slab of a few, where the
    // distribution bars across it lose their ends. The four-sided figure of the areas is not
    // judged by it.
    for (const int side : {0, 1}) {
        if (!inProportion) break;
        double start = 0;
        double end = 0;
        GetCoverPlan(start, end, side);
        inProportion = isLengthInProportion(start) && isLengthInProportion(end) &&
                       isLengthInProportion(GetWidth(side)) &&
                       (bAreaShape || isLengthInProportion(SideLength(m_tvArrPlan, side))) &&
                       isInsideOutInProportion(start, end);
    }
    if (!inProportion) m_tvArrPlan.RemoveAll();

    std::optional<CDPoint> shortBaseDirection = edge.shortBaseDirection;
    if (turned && bRotateBack) {
        CRebarPlacing::RotateTvArr(m_tvArrPlan, CDPoint(0, 0), -frameAngle);
        CRebarPlacing::RotateTvArr(m_tvArrInput, CDPoint(0, 0), -frameAngle);
        m_xyDir = hostDirection;
        if (shortBaseDirection) {
            shortBaseDirection = shortBaseDirection->Rotate(ToDPointFromDegree(-frameAngle));
        }
    }

    // Area corners.
    // The four-sided figure moves the corners onto the base line's line, and may cross itself
    // where the plan did not: it then has no area to stand for. Its haunches are points, so the
    // side directions, of the normal frame, are not read in whatever frame it now stands.
    if (bAreaShape && inProportion) {
        MakeAreaCorners(m_tvArrPlan, shortBaseDirection);
        if (!approach_slab::EnclosesOneRegion(m_tvArrPlan, sideDirections.LeftAlongSlab(),
                                              sideDirections.RightAlongSlab())) {
            m_tvArrPlan.RemoveAll();
        }
    }
}

double CApsApp::GetWidth(long nSide) const {
    if (nSide != 0 && nSide != 1) return m_dLenHor1 + m_dLenSlope + m_dLenHor2;
    const CTwinVector endEdge = m_tvArrPlan.GetTvByInfo(names::EndEdge());
    const CTwinVector base = m_tvArrPlan.GetTvByInfo(names::BaseLine());
    const CDPoint from = nSide == 0 ? base.m_v1 : base.m_v2;
    // Lines that do not meet leave nothing to measure: measured to the origin instead, the width
    // would grow with the plan's distance from it.
    CDPoint hit = from;
    GetXyMatchSegAndLine(endEdge.m_v1, endEdge.m_v2, from, m_xyDir, hit);
    return Distance(from, hit);
}

CTwinVector CApsApp::GetTvCenterPlan() const {
    CTwinVector base;
    CTwinVector endEdge;
    if (!m_tvArrPlan.GetTvByInfo(names::BaseLine(), base) ||
        !m_tvArrPlan.GetTvByInfo(names::EndEdge(), endEdge)) {
        return {};
    }
    const CDPoint middle = base.GetXyMid();
    CDPoint end = middle;
    GetXyMatchSegAndLine(endEdge.m_v1, endEdge.m_v2, middle, m_xyDir, end);
    return CTwinVector(CVector(middle), CVector(end), "", "", names::PlanCentre());
}

BOOL CApsApp::IsWing(int bLeft) const {
    CTwinVector wall;
    return m_tvArrInput.GetTvByInfo(bLeft ? names::LeftWing() : names::RightWing(), wall) &&
           wall.GetLength(FALSE) > 0;
}

void CApsApp::GetTvPlanRectAngle(CTwinVectorArray& tvArrOut) const {
    // Turned so that the base line points along +y, the rectangle is the bounding one.
    CTwinVectorArray plan = m_tvArrPlan;
    const CTwinVector base = plan.GetTvByInfo(names::BaseLine());
    const double turn = 90 - base.GetXyDir(FALSE).GetAngleDegree();
    CRebarPlacing::RotateTvArr(plan, CDPoint(0, 0), turn);
    const CDRect box = plan.GetRect();
    const CVector topLeft(box.left, box.top);
    const CVector topRight(box.right, box.top);
    const CVector bottomRight(box.right, box.bottom);
    const CVector bottomLeft(box.left, box.bottom);
    tvArrOut.Add(CTwinVector(topLeft, topRight, "", "", names::RectTop()));
    tvArrOut.Add(CTwinVector(topRight, bottomRight, "", "", names::RectRight()));
    tvArrOut.Add(CTwinVector(bottomRight, bottomLeft, "", "", names::RectBottom()));
    tvArrOut.Close(names::RectLeft());
    CRebarPlacing::RotateTvArr(tvArrOut, CDPoint(0, 0), -turn);
}
