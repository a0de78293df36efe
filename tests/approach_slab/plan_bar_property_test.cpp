// Every main and distribution bar that a slab lays in plan lies inside its cover outline and ends
// on it or on its zone's edge, on straight and curved base lines alike, and the schedule counts
// and measures the bars that are laid. The geometry here is worked out on its own: arcs from
// their chords and radii, inside and outside by counting crossings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "approach_slab/drawn_slabs.h"
#include "approach_slab/plan_figures.h"
#include "approach_slab/slabs.h"

namespace {

using namespace underspan;
using namespace underspan::test;

constexpr double kPi = std::numbers::pi;
/// How far a bar may stray from where it belongs, in millimetres.
constexpr double kStray = 0.01;

// ---- Plane geometry of its own ----

double Dot(CDPoint a, CDPoint b) { return a.x * b.x + a.y * b.y; }
double Cross(CDPoint a, CDPoint b) { return a.x * b.y - a.y * b.x; }
double Length(CDPoint a) { return std::hypot(a.x, a.y); }

/// An element as its own geometry: a segment, or an arc with its centre, radius and turn.
struct Edge {
    CDPoint from, to;
    bool arc = false;
    CDPoint centre;
    double radius = 0;
    /// +1 counter-clockwise, -1 clockwise.
    double turn = 1;

    explicit Edge(const CTwinVector& element)
        : from(element.m_v1.x, element.m_v1.y), to(element.m_v2.x, element.m_v2.y) {
        const double code = element.m_v1.z;
        radius = std::abs(element.m_v2.z);
        arc = (code == -1 || code == 1) && radius > 0 && Length(to - from) > 0;
        if (!arc) return;
        turn = element.m_v2.z > 0 ? 1 : -1;
        // The centre lies left of the chord for the code -1, right for +1.
        const CDPoint chord = to - from;
        const double half = Length(chord) / 2;
        const CDPoint left = CDPoint(-chord.y, chord.x) * (1 / Length(chord));
        const double off = std::sqrt(std::max(0.0, radius * radius - half * half));
        centre = (from + to) * 0.5 + left * (code == -1 ? off : -off);
    }

    /// How far round the arc, in radians along its turn, the direction of `point` lies.
    double TurnTo(CDPoint point) const {
        const CDPoint a = from - centre, b = point - centre;
        double angle = std::atan2(Cross(a, b), Dot(a, b)) * turn;
        if (angle < 0) angle += 2 * kPi;
        return angle;
    }
    double Sweep() const { return TurnTo(to); }
    bool InSweep(CDPoint point) const { return TurnTo(point) <= Sweep() + 1e-12; }

    double DistanceTo(CDPoint point) const {
        if (arc) {
            const double ends = std::min(Length(point - from), Length(point - to));
            if (!InSweep(point)) return ends;
            return std::min(ends, std::abs(Length(point - centre) - radius));
        }
        const CDPoint along = to - from;
        const double squared = Dot(along, along);
        const double t =
            squared == 0 ? 0 : std::clamp(Dot(point - from, along) / squared, 0.0, 1.0);
        return Length(point - (from + along * t));
    }

    /// Where the line `start` + t (`end` - `start`) crosses the element, as values of t.
    void Crossings(CDPoint start, CDPoint end, std::vector<double>& ts) const {
        const CDPoint d = end - start;
        if (!arc) {
            const CDPoint e = to - from;
            const double denominator = Cross(d, e);
            if (denominator == 0) return;
            const double t = Cross(from - start, e) / denominator;
            const double s = Cross(from - start, d) / denominator;
            if (s >= 0 && s < 1) ts.push_back(t);
            return;
        }
        const CDPoint f = start - centre;
        const double a = Dot(d, d), b = 2 * Dot(f, d), c = Dot(f, f) - radius * radius;
        const double discriminant = b * b - 4 * a * c;
        if (a == 0 || discriminant < 0) return;
        for (const double sign : {-1.0, 1.0}) {
            const double t = (-b + sign * std::sqrt(discriminant)) / (2 * a);
            const CDPoint hit = start + d * t;
            // The start of the arc counts, its end does not, as a segment's.
            if (TurnTo(hit) < Sweep()) ts.push_back(t);
        }
    }
};

struct Region {
    std::vector<Edge> edges;

    explicit Region(const CTwinVectorArray& outline) {
        for (const CTwinVector& element : outline) edges.emplace_back(element);
    }
    double DistanceTo(CDPoint point) const {
        double nearest = INFINITY;
        for (const Edge& edge : edges) nearest = std::min(nearest, edge.DistanceTo(point));
        return nearest;
    }
    /// By the crossings of a ray in a direction that no slab edge takes.
    bool Contains(CDPoint point) const {
        const CDPoint distant = point + CDPoint(0.6123724, 0.7905694) * 1e9;
        std::vector<double> ts;
        for (const Edge& edge : edges) edge.Crossings(point, distant, ts);
        return std::count_if(ts.begin(), ts.end(), [](double t) { return t > 0; }) % 2 == 1;
    }
    bool Holds(CDPoint point) const { return Contains(point) || DistanceTo(point) <= kStray; }
};

/// Whether the whole straight bar lies in the region: between any two crossings of its boundary
/// the bar is either in or out, so the middle of each stretch tells.
bool HoldsSegment(const Region& region, CDPoint from, CDPoint to) {
    std::vector<double> ts = {0, 1};
    for (const Edge& edge : region.edges) edge.Crossings(from, to, ts);
    std::sort(ts.begin(), ts.end());
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (ts[i] < 0 || ts[i] > 1) continue;
        if (!region.Holds(from + (to - from) * ts[i])) return false;
        if (i + 1 < ts.size() && ts[i + 1] <= 1) {
            if (!region.Holds(from + (to - from) * ((ts[i] + ts[i + 1]) / 2))) return false;
        }
    }
    return true;
}

// ---- Random slabs ----

struct RandomSlab {
    std::unique_ptr<CApsApp> slab = std::make_unique<CApsApp>();
    std::string what;
    bool arc = false;
    /// How far along the slab an arc that bulges away from the slab reaches beyond its ends.
    double bulgeAway = 0;
    /// How wide the slab is across its direction, its extents taken off.
    double across = 0;
    /// The plan's sides as its input lays them out.
    plan_figures::SideRuns sides;
    /// The least angle, in degrees, at which the abutment's arc meets the slab's direction where
    /// negative extents carry the base line along its circle beyond its ends: 0 where the circle
    /// turns along the slab before it reaches so far across.
    double reachAngle = 90;
};

/// The angle, in degrees, at which a circle meets the direction along x at the level `y`: 0 where
/// it does not reach that level.
double AngleToSlabAtLevel(CDPoint centre, double radius, double y) {
    const double rise = y - centre.y;
    if (!(std::abs(rise) < radius)) return 0;
    return std::asin(std::sqrt(radius * radius - rise * rise) / radius) * 180 / kPi;
}

/// A slab as an engineer may draw one: its base line straight or an arc of 1.25 to 20 chords
/// either way round, skewed so that the base line meets the slab's direction everywhere at 5
/// degrees or more (the skew and the arc's half angle together at most 85 degrees off square);
/// haunches long and short, wing walls, extents, both ends of the bridge and any direction.
RandomSlab MakeSlab(std::mt19937_64& random, bool arcs) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };
    RandomSlab made;
    CApsApp& slab = *made.slab;
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    if (chance(0.3)) slab.m_dCoverSide = uniform(50, 150);

    const double width = uniform(3000, 30000);
    made.arc = arcs && chance(0.8);
    const double chords = made.arc ? uniform(1.25, 20) : 0;
    const double halfAngle = made.arc ? std::asin(0.5 / chords) * 180 / kPi : 0;
    const double most = 85 - halfAngle;
    const double skew = chance(0.15) ? 0 : uniform(-most, most);
    const double code = made.arc ? (chance(0.5) ? -1 : 1) : 0;
    // Of the two arcs through the ends, the one of less than half a turn.
    const double radius = made.arc ? -code * chords * width : 0;

    slab.m_dLenHor1 = uniform(2000, 12000);
    slab.m_dLenSlope = chance(0.25) ? 0 : uniform(50, 900);
    slab.m_dLenHor2 = chance(0.3) ? 0 : uniform(50, 600);
    slab.m_dThick = uniform(250, 500);
    slab.m_dHeightHunch = chance(0.15) ? 0 : uniform(100, 400);
    slab.m_dExtLeft = chance(0.5) ? 0 : uniform(-300, 300);
    slab.m_dExtRight = chance(0.5) ? 0 : uniform(-300, 300);
    slab.m_dDistStt = chance(0.5) ? 0 : uniform(0, 100);
    // A square end cuts one side short by the base line's run along the slab: drawn only where
    // that side keeps a length.
    const double sagitta =
        made.arc ? chords * width - std::sqrt(std::pow(chords * width, 2) - width * width / 4) : 0;
    made.across = width * std::cos(skew * kPi / 180) - slab.m_dExtLeft - slab.m_dExtRight;
    // The centre left of the chord lies toward the slab: the arc bulges away from it.
    if (code == -1) made.bulgeAway = sagitta / std::cos(skew * kPi / 180);
    const double run = width * std::abs(std::sin(skew * kPi / 180)) + sagitta;
    slab.m_bSquareEnd =
        chance(0.15) && run < 0.7 * (slab.m_dLenHor1 + slab.m_dLenSlope + slab.m_dLenHor2);
    slab.m_bSquareEndFromLeft = chance(0.5);
    slab.m_bWingDir = chance(0.3);

    // In the frame of a slab at the start of the bridge, running toward -x, left at the lower y.
    const double skewRadians = skew * kPi / 180;
    const CDPoint baseStart(0, 0);
    const CDPoint baseEnd(width * std::sin(skewRadians), width * std::cos(skewRadians));
    struct Piece {
        const char8_t* name;
        CDPoint from, to;
        double code, radius;
    };
    std::vector<Piece> input = {{u8"기준면", baseStart, baseEnd, code, radius}};
    CDPoint leftFoot = baseStart, rightFoot = baseEnd;
    // The corner that the base line makes with the slab's direction at each end, less the arc's
    // half angle and 5 degrees: haunches and wing walls keep inside it, or they would turn into
    // the slab. A skew toward +x narrows the corner at the start, the left end.
    const double leftRoom = 90 - skew - halfAngle - 5;
    const double rightRoom = 90 + skew - halfAngle - 5;
    const bool leftHaunch = leftRoom > 25 && chance(0.4);
    const bool rightHaunch = rightRoom > 25 && chance(0.4);
    double leftLean = leftRoom, rightLean = rightRoom;
    if (leftHaunch) {
        const double angle = uniform(20, std::min(70.0, leftRoom - 5));
        leftLean = angle - 5;
        const CDPoint along(-std::cos(angle * kPi / 180), -std::sin(angle * kPi / 180));
        leftFoot = baseStart + along * uniform(100, 1500);
        input.push_back({u8"좌측날개벽헌치", baseStart, leftFoot, 0, 0});
    }
    if (rightHaunch) {
        const double angle = uniform(20, std::min(70.0, rightRoom - 5));
        rightLean = angle - 5;
        const CDPoint along(-std::cos(angle * kPi / 180), std::sin(angle * kPi / 180));
        rightFoot = baseEnd + along * uniform(100, 1500);
        input.push_back({u8"우측날개벽헌치", baseEnd, rightFoot, 0, 0});
    }
    // Wing walls along the slab or leaning outward: leaning inward, a side soon crosses the other.
    const auto lean = [&](double room) {
        return chance(0.5) || room <= 0 ? 0.0 : uniform(0, std::min(25.0, room)) * kPi / 180;
    };
    std::optional<CDPoint> leftWall, rightWall;
    if (chance(0.6)) {
        const double angle = lean(leftLean);
        leftWall = CDPoint(-std::cos(angle), -std::sin(angle));
        input.push_back({u8"좌측날개벽", leftFoot, leftFoot + *leftWall * 5000, 0, 0});
    }
    if (chance(0.6)) {
        const double angle = lean(rightLean);
        rightWall = CDPoint(-std::cos(angle), std::sin(angle));
        input.push_back({u8"우측날개벽", rightFoot, rightFoot + *rightWall * 5000, 0, 0});
    }

    // At the end of the bridge: mirrored in x = 0, so that left and right change places and the
    // base line runs the other way; mirrored and reversed, an arc keeps its codes.
    slab.m_bStt = chance(0.7);
    // Here the left end lies at the lower y: at the end of the bridge it becomes the slab's right.
    const bool leftIsLeft = slab.m_bStt != 0;
    plan_figures::InputEnd ends[2] = {
        {baseStart, leftHaunch ? std::optional(leftFoot) : std::nullopt,
         slab.m_bWingDir && (leftIsLeft ? slab.m_bWingDirLeft : slab.m_bWingDirRight)
             ? leftWall
             : std::nullopt,
         leftIsLeft ? slab.m_dExtLeft : slab.m_dExtRight,
         (slab.m_bSquareEndFromLeft != 0) == leftIsLeft},
        {baseEnd, rightHaunch ? std::optional(rightFoot) : std::nullopt,
         slab.m_bWingDir && (leftIsLeft ? slab.m_bWingDirRight : slab.m_bWingDirLeft)
             ? rightWall
             : std::nullopt,
         leftIsLeft ? slab.m_dExtRight : slab.m_dExtLeft,
         (slab.m_bSquareEndFromLeft != 0) != leftIsLeft},
    };
    // The start distance moves the base line onto the circle about the same centre, and an end
    // without a haunch slides along it back to its level; a negative extent carries the base line
    // along that circle to the level of the band's limit beyond the haunch's outer end.
    if (made.arc) {
        const CDPoint chord = baseEnd - baseStart;
        const CDPoint middle = (baseStart + baseEnd) * 0.5;
        const CDPoint left = CDPoint(-chord.y, chord.x) * (1 / Length(chord));
        const double off = std::sqrt(radius * radius - Dot(chord, chord) / 4);
        const CDPoint centre = middle + left * (code == -1 ? off : -off);
        const double moved = std::abs(radius) + (centre.x < middle.x ? -1 : 1) * slab.m_dDistStt;
        const double levels[2] = {leftHaunch ? leftFoot.y : baseStart.y,
                                  rightHaunch ? rightFoot.y : baseEnd.y};
        const bool haunches[2] = {leftHaunch, rightHaunch};
        for (int i = 0; i < 2; ++i) {
            const auto reach = [&](double level) {
                made.reachAngle =
                    std::min(made.reachAngle, AngleToSlabAtLevel(centre, moved, level));
            };
            if (!haunches[i] && slab.m_dDistStt != 0) reach(levels[i]);
            const double inset = ends[i].inset;
            if (inset < 0) reach(i == 0 ? levels[0] + inset : levels[1] - inset);
        }
    }
    made.sides = plan_figures::RunsOfTheSides(ends, code, radius, slab.m_dDistStt,
                                              slab.m_dLenHor1 + slab.m_dLenSlope + slab.m_dLenHor2,
                                              slab.m_bSquareEnd != 0);
    CDPoint direction(-1, 0);
    if (!slab.m_bStt) {
        direction = CDPoint(1, 0);
        for (Piece& piece : input) {
            piece.from.x = -piece.from.x;
            piece.to.x = -piece.to.x;
            const std::u8string name = piece.name;
            if (name == u8"기준면") std::swap(piece.from, piece.to);
            if (name == u8"좌측날개벽헌치") piece.name = u8"우측날개벽헌치";
            if (name == u8"우측날개벽헌치") piece.name = u8"좌측날개벽헌치";
            if (name == u8"좌측날개벽") piece.name = u8"우측날개벽";
            if (name == u8"우측날개벽") piece.name = u8"좌측날개벽";
        }
    }
    const double turn = chance(0.3) ? 0 : uniform(0, 360);
    for (const Piece& piece : input) {
        const CDPoint from = Turned(piece.from, turn), to = Turned(piece.to, turn);
        slab.m_tvArrInput.Add(CTwinVector(CVector(from.x, from.y, piece.code),
                                          CVector(to.x, to.y, piece.radius), "", "",
                                          FromUtf8(piece.name)));
    }
    slab.m_xyDir = Turned(direction, turn);

    std::ostringstream what;
    what << "width " << width << ", skew " << skew << ", arc " << code << " of " << chords
         << " chords, L1 " << slab.m_dLenHor1 << ", slope " << slab.m_dLenSlope << ", hor2 "
         << slab.m_dLenHor2 << ", stt " << slab.m_bStt << ", turn " << turn << ", haunches "
         << leftHaunch << rightHaunch << ", ext " << slab.m_dExtLeft << "/" << slab.m_dExtRight
         << ", square end " << slab.m_bSquareEnd << ", wing dir " << slab.m_bWingDir;
    made.what = what.str();
    return made;
}

/// Skewed far from square, a wide base line may leave a slab narrower than its covers.
constexpr double kLeastAcross = 1500;

/// A random slab whose sides, worked out from its input, run along it for a third of its length
/// at least, its end edge running across it the way its base line does: skewed far from square,
/// a haunch that reaches far along the slab or a slab short for its width can leave a side that
/// runs backward, which no engineer draws. The far end is drawn a slab's length beyond the arc's
/// middle, so an arc that bulges away from the slab by its length leaves it no sides. It is 1500
/// wide across its direction at least, and its base line keeps more than two side covers from
/// its end edge's line: nearer, as on a slab almost along its base line or under an arc that
/// bulges toward its end, the covers overlap, no bar can stand there and the slab gets no plan.
/// Its cover arc lies nearer the end's cover line by at most two covers, and by exactly that at
/// a crown toward it. Where negative extents carry an arc base line along its circle beyond its
/// ends, the circle still meets the slab's direction at 5 degrees or more there: it may turn along
/// the slab, or back, before it reaches the band's limit, and then no start edge keeps to the
/// abutment.
RandomSlab MakeDrawnSlab(std::mt19937_64& random, bool arcs) {
    for (;;) {
        RandomSlab made = MakeSlab(random, arcs);
        const CApsApp& slab = *made.slab;
        const double length = slab.m_dLenHor1 + slab.m_dLenSlope + slab.m_dLenHor2;
        if (made.bulgeAway <= length * 2 / 3 && made.across >= kLeastAcross &&
            made.reachAngle >= 5 && std::min(made.sides.left, made.sides.right) >= length / 3 &&
            made.sides.endEdgeForward && made.sides.baseToEnd > 2 * slab.m_dCoverSide + 1) {
            return made;
        }
    }
}

/// What is wrong with the bars of one zone and layer, or nothing.
std::string CheckZone(CApsApp& slab, const Region& cover, const Region& concrete, long zoneIndex,
                      BOOL upper) {
    CTwinVectorArray zone;
    slab.GetTvRebarArea(zoneIndex, zone);
    const Region zoneRegion(zone);
    CTwinVectorArray bars;
    if (zoneIndex <= 2) {
        slab.GetTvRebarPlanMain(bars, zoneIndex, upper);
    } else {
        slab.GetTvRebarPlanSup(bars, zoneIndex, upper);
    }
    std::ostringstream out;
    for (const CTwinVector& bar : bars) {
        const CDPoint from = bar.m_v1, to = bar.m_v2;
        const auto say = [&](const char* what) {
            out << "zone " << zoneIndex << (upper ? " upper" : " lower") << " bar " << bar.m_strInfo
                << " (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                << "): " << what << "\n";
        };
        const bool inside =
            Edge(bar).arc ? cover.Holds(from) && cover.Holds(to) && cover.Holds(bar.GetXyMid())
                          : HoldsSegment(cover, from, to);
        if (!inside) say("leaves the cover outline");
        if (!(bar.GetLength(FALSE) > kStray)) say("has no length");
        for (const CDPoint end : {from, to}) {
            if (cover.DistanceTo(end) > kStray && zoneRegion.DistanceTo(end) > kStray) {
                say("ends neither on the cover outline nor on the zone's edge");
            }
            // The cover outline itself lies a side cover inside the concrete.
            if (!concrete.Contains(end) || concrete.DistanceTo(end) < slab.m_dCoverSide - kStray) {
                say("ends closer to the concrete's edge than the side cover");
            }
        }
    }
    return out.str();
}

/// The schedule rows of the main and distribution bars: the zone that each lays, and the layer.
struct MatRow {
    long kind, zone;
    BOOL upper;
};
constexpr MatRow kMatRows[] = {
    {0, 0, TRUE},  {1, 1, TRUE},  {2, 2, TRUE},  {3, 3, TRUE},  {4, 4, TRUE},
    {5, 0, FALSE}, {6, 1, FALSE}, {7, 2, FALSE}, {8, 3, FALSE}, {9, 4, FALSE},
};

std::string CheckRows(CApsApp& slab) {
    std::ostringstream out;
    for (const auto& [kind, zone, upper] : kMatRows) {
        CTwinVectorArray bars;
        if (zone <= 2) {
            slab.GetTvRebarPlanMain(bars, zone, upper);
        } else {
            slab.GetTvRebarPlanSup(bars, zone, upper);
        }
        CRebar& row = *slab.m_pArrRebar[kind];
        if (!row.IsTrue(FALSE) && bars.GetSize() == 0) continue;
        double longest = 0, shortest = INFINITY;
        for (const CTwinVector& bar : bars) {
            longest = std::max(longest, bar.GetLength(FALSE));
            shortest = std::min(shortest, bar.GetLength(FALSE));
        }
        const bool oneLength = std::abs(longest - shortest) <= 1e-5;
        if (row.m_nCount != bars.GetSize() || std::abs(row.m_dLengthMax_A - longest) > 1e-6 ||
            std::abs(row.m_dLengthMin_A - (oneLength ? 0 : shortest)) > 1e-6) {
            out << "row " << kind << ": " << row.m_nCount << " bars " << row.m_dLengthMin_A
                << " to " << row.m_dLengthMax_A << ", laid " << bars.GetSize() << " bars "
                << shortest << " to " << longest << "\n";
        }
    }
    return out.str();
}

/// How far the element reaches along the unit direction `toward`, as a dot product: at an end or,
/// on an arc, where its radius points that way, when its sweep holds that point.
double ReachAlong(const Edge& edge, CDPoint toward) {
    double reach = std::max(Dot(edge.from, toward), Dot(edge.to, toward));
    if (edge.arc) {
        const CDPoint apex = edge.centre + toward * edge.radius;
        if (edge.InSweep(apex)) reach = std::max(reach, Dot(apex, toward));
    }
    return reach;
}

/// On an arc base line each layer's distribution bars, spread from the far end toward the base
/// line, come as close to the cover arc's farthest point across them as a row's end step lets
/// them: at most (spacing + 100) / 2 beyond the end gap, and half a millimetre that the row's
/// rounding may add. Otherwise a strip at the arc's middle would hold no distribution bar.
std::string CheckDistributionReach(CApsApp& slab, const CTwinVectorArray& coverOutline) {
    CTwinVector base, end;
    if (!coverOutline.GetTvByInfo(FromUtf8(u8"기준면"), base) ||
        !coverOutline.GetTvByInfo(FromUtf8(u8"접속슬래브끝면"), end)) {
        return "";
    }
    const Edge arc(base), farEnd(end);
    if (!arc.arc || Length(farEnd.to - farEnd.from) == 0) return "";
    const CDPoint across = (farEnd.to - farEnd.from) * (1 / Length(farEnd.to - farEnd.from));
    CDPoint toward(-across.y, across.x);
    if (Dot((arc.from + arc.to) * 0.5 - (farEnd.from + farEnd.to) * 0.5, toward) < 0) {
        toward = toward * -1;
    }
    const double arcReach = ReachAlong(arc, toward);

    std::ostringstream out;
    for (const BOOL upper : {TRUE, FALSE}) {
        double barReach = -INFINITY;
        for (const long zone : {3L, 4L}) {
            CTwinVectorArray bars;
            slab.GetTvRebarPlanSup(bars, zone, upper);
            for (const CTwinVector& bar : bars) {
                // The cover arc laid as the last bar is an edge bar, not one of the row.
                if (Edge(bar).arc) continue;
                barReach = std::max(barReach, ReachAlong(Edge(bar), toward));
            }
        }
        const double spacing = slab.m_dCTCSup[upper ? 0 : 1];
        const double mostGap = (spacing + 100) / 2 + slab.m_dCTCSup[1] + 0.5;
        if (arcReach - barReach > mostGap) {
            out << (upper ? "upper" : "lower") << " distribution bars stop " << arcReach - barReach
                << " short of the cover arc\n";
        }
    }
    return out.str();
}

/// Where the cover outline stands nearer the concrete's edge than the side cover, or outside it:
/// at the ends of its elements and the middles of its arcs.
std::string CheckCoverInConcrete(CApsApp& slab, const CTwinVectorArray& coverOutline,
                                 const Region& concrete) {
    std::ostringstream out;
    for (const CTwinVector& element : coverOutline) {
        for (const CDPoint point :
             {CDPoint(element.m_v1), CDPoint(element.m_v2), CDPoint(element.GetXyMid())}) {
            if (!concrete.Contains(point) ||
                concrete.DistanceTo(point) < slab.m_dCoverSide - kStray) {
                out << "the cover outline's " << ToUtf8(element.m_strInfo) << " at (" << point.x
                    << ", " << point.y << ") stands within the side cover or outside\n";
            }
        }
    }
    return out.str();
}

/// What is wrong with the slab's cover outline, its main and distribution bars and their rows,
/// or nothing.
std::string PlanBarFaults(CApsApp& slab) {
    CTwinVectorArray coverOutline;
    slab.GetTvRebarPlanOut(coverOutline);
    const Region cover(coverOutline);
    const Region concrete(slab.m_tvArrPlan);
    std::string problems = CheckCoverInConcrete(slab, coverOutline, concrete);
    for (const long zone : {0L, 1L, 2L, 3L, 4L}) {
        for (const BOOL upper : {TRUE, FALSE}) {
            problems += CheckZone(slab, cover, concrete, zone, upper);
        }
    }
    problems += CheckRows(slab);
    problems += CheckDistributionReach(slab, coverOutline);
    return problems;
}

/// How far the plan's base line strays from the abutment's circle, moved the start distance toward
/// the slab about its centre, as a share of the radius: at its ends and in its centre and radius.
/// The plan and the input stand in one frame. Nothing for a straight input.
std::optional<double> StrayFromTheAbutmentsCircle(const CApsApp& slab) {
    CTwinVector input, base;
    if (!slab.m_tvArrInput.GetTvByInfo(FromUtf8(u8"기준면"), input) ||
        !slab.m_tvArrPlan.GetTvByInfo(FromUtf8(u8"기준면"), base)) {
        return std::nullopt;
    }
    const Edge abutment(input);
    if (!abutment.arc) return std::nullopt;
    const bool centreTowardSlab =
        Dot(abutment.centre - (abutment.from + abutment.to) * 0.5, slab.m_xyDir) > 0;
    const double radius = abutment.radius + (centreTowardSlab ? -1 : 1) * slab.m_dDistStt;
    const Edge kept(base);
    double stray = std::max(std::abs(Length(kept.from - abutment.centre) - radius),
                            std::abs(Length(kept.to - abutment.centre) - radius));
    // Cut to less than the chaining tolerance the base line may be straight.
    if (kept.arc) {
        stray = std::max(
            {stray, Length(kept.centre - abutment.centre), std::abs(kept.radius - radius)});
    }
    return stray / radius;
}

void ExpectSoundPlanBars(bool arcs, int count, unsigned seed) {
    std::mt19937_64 random(seed);
    CBasicConcInfo code;
    for (int i = 0; i < count; ++i) {
        RandomSlab made = MakeDrawnSlab(random, arcs);
        SCOPED_TRACE(made.what);
        CApsApp& slab = *made.slab;
        MoveInput(slab, FarOffTheOrigin(static_cast<unsigned long long>(i)));
        slab.m_pBasicConcInfo = &code;
        slab.SetDataDefaultRebarJewon();
        // Every slab within the envelope gets its plan, and an arc base line keeps to the
        // abutment's circle through the extents and the start distance.
        ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0) << "slab " << i << " has no plan";
        EXPECT_EQ(PlanBarFaults(slab), "") << "slab " << i;
        EXPECT_LE(StrayFromTheAbutmentsCircle(slab).value_or(0), 1e-6) << "slab " << i;
    }
}

TEST(PlanBarProperty, StraightBaseLinesLayEveryBarInsideItsCoverAndScheduleIt) {
    ExpectSoundPlanBars(false, 200, 24001);
}

TEST(PlanBarProperty, ArcBaseLinesLayEveryBarInsideItsCoverOutToItsArcAndScheduleIt) {
    ExpectSoundPlanBars(true, 600, 24002);
}

/// A slab whose side extents take in more than its arc base line's 6385 across: the side covers
/// squeeze the cover base line out, so that the cover outline's sides meet well inside the slab,
/// as on a straight base line, rather than keep the cover arc back to front, its ends and the
/// sides' joints within the side cover.
TEST(PlanBarProperty, AnArcBaseLineThatTheExtentsLeaveNoWidthLaysNoBarWithinTheSideCover) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    SetDefaults(slab, &code);
    slab.m_bStt = FALSE;
    slab.m_xyDir = CDPoint(1, 0);
    slab.m_bWingDir = TRUE;
    slab.m_dCoverSide = 115;
    slab.m_dCTCMain[0] = 200;
    slab.m_dCTCMain[1] = 100;
    slab.m_dCTCSup[0] = 300;
    slab.m_dCTCSup[1] = 200;
    slab.m_dExtLeft = 6390;
    slab.m_dExtRight = 400;
    slab.m_dDistStt = 0;
    SetSideSection(
        slab, {.lenHor1 = 10000, .lenSlope = 200, .lenHor2 = 0, .thick = 600, .heightHunch = 80});
    slab.m_tvArrInput.Add(Named({-956.6, 6385}, {0, 0}, u8"기준면", -1, 54636.6));
    slab.m_tvArrInput.Add(Named({0, 0}, {602.8, -393.8}, u8"우측날개벽헌치"));
    slab.m_tvArrInput.Add(Named({602.8, -393.8}, {5602.8, -393.8}, u8"우측날개벽"));
    slab.m_tvArrInput.Add(Named({-956.6, 6385}, {4043.4, 7608.8}, u8"좌측날개벽"));
    slab.SetDataDefaultRebarJewon();
    ASSERT_GT(slab.m_tvArrPlan.GetSize(), 0);
    EXPECT_EQ(PlanBarFaults(slab), "");
}

/// Where the arc base line runs nearly along the slab at one end, as the side view's property
/// draws such slabs with no floor on lower face 1, the covers along the slab there run to
/// thousands of millimetres and the cover arc meets a haunch's cover far from the concrete
/// corner: the far end may then be narrower than the base line in the cover outline where it is
/// not in the concrete, the zone beside the strip may reach beyond the far end where a side runs
/// back toward it, and the far end may lie wholly beside the base line across the slab. Many of
/// these slabs cannot be drawn: a side runs backward, or far beyond the slab's length along a
/// wall that leans in almost along the end edge, or so short that the covers shrink it to a point.
/// Every slab that gets a plan is checked, whether an engineer may draw it or not; one that gets
/// none is not.
/// The draw runs in blocks of 500 seeds, each a test of its own, so that each stays quick in a
/// sanitized build.
class NearlyAlongPlanBars : public testing::TestWithParam<unsigned long long> {};

TEST_P(NearlyAlongPlanBars, LayEveryBarInsideItsCoverAndScheduleIt) {
    CBasicConcInfo code(TRUE);
    int checked = 0;
    const unsigned long long first = GetParam();
    for (unsigned long long seed = first; seed < first + 500; ++seed) {
        Draw draw(seed);
        CApsApp slab;
        DrawSlab(draw, slab, code, true, true, false);
        const CDPoint offset = FarOffTheOrigin(seed);
        MoveInput(slab, offset);
        slab.SetDataDefaultRebarJewon();
        // Far off the origin a slab gets a plan just where it gets one there.
        if (!offset.IsZero()) {
            EXPECT_EQ(slab.m_tvArrPlan.GetSize() > 0,
                      DrawnSlabGetsAPlan(seed, code, true, true, false))
                << "slab " << seed;
        }
        if (slab.m_tvArrPlan.GetSize() == 0) continue;
        ++checked;
        EXPECT_EQ(PlanBarFaults(slab), "") << "slab " << seed;
    }
    // The property is not held vacuously.
    EXPECT_GT(checked, 250) << checked;
}

INSTANTIATE_TEST_SUITE_P(ArcBaseLinesNearlyAlongTheSlab, NearlyAlongPlanBars,
                         testing::Values(3000001, 3000501, 3001001, 3001501));

}  // namespace
