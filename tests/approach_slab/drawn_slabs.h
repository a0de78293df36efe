/// Random approach slabs drawn across what an engineer may draw, for the property tests: a draw
/// of uniform numbers of its own and `DrawSlab`, which fills a record from it.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "approach_slab/plan_figures.h"
#include "approach_slab/slabs.h"

namespace underspan::test {

/// Uniform numbers that do not depend on the standard library's distributions.
class Draw {
public:
    explicit Draw(unsigned long long seed) : m_engine(seed) {}
    double Between(double low, double high) {
        return low + (high - low) * std::generate_canonical<double, 53>(m_engine);
    }
    bool Chance(double p) { return Between(0, 1) < p; }

private:
    std::mt19937_64 m_engine;
};

inline CTwinVector Named(CDPoint from, CDPoint to, const char8_t* name, double code = 0,
                         double radius = 0) {
    return CTwinVector(CVector(from, code), CVector(to, radius), "", "", FromUtf8(name));
}

/// A slab that an engineer may draw: 3 to 30 m wide and 2 to 15 m long, skewed up to 70 degrees
/// off square, its base line straight or an arc of 1.25 to 20 chords bulging either way, with
/// its chord's skew and half its angle at most 85 degrees off square; haunches long and short or
/// none, lower face 2 and the slope each sometimes of no length, wing walls that the sides may
/// follow, both orientations and any direction. Without `arcs` a base line drawn as an arc is
/// laid straight along its chord, and every other figure is drawn as with them. Returns whether
/// its side view can be drawn with its bars: an arc that bulges away from the slab shortens it at
/// the base line's ends, where the side view is taken, and one shorter there than its haunch's
/// lower face 2 and slope together leaves the side view's lower face 1 running backward; and a
/// slab whose upper and lower covers leave less than a distribution bar's offset from its main
/// bar, 22.5, between them has no room for its two mats. With `nearlyAlong` the base line is an
/// arc of 1.25 to 4 chords that bulges away from the slab and, at one end, runs within 5 to 10
/// degrees of the slab: the line along the slab from that end may pass by the cover arc's circle.
/// Lower face 1 is then at least 6000 long (`roomy`), so that the covers along so skewed a slab,
/// up to some 23 side covers at the end that runs nearly along it, leave its side view room;
/// without `roomy` the covers along some of these slabs overlap in their side views. `runs`, when
/// given, gets the plan's sides as the input lays them out. With `remnant` the side extents take
/// in all of the start edge's width across but 0 to 5 mm of the base line, or up to 5 mm more
/// than its width, at either end of it or between.
inline bool DrawSlab(Draw& draw, CApsApp& slab, CBasicConcInfo& code, bool arcs,
                     bool nearlyAlong = false, bool roomy = true,
                     plan_figures::SideRuns* runs = nullptr, bool remnant = false) {
    SetDefaults(slab, &code);
    slab.m_dCoverUpper = draw.Between(40, 120);
    slab.m_dCoverLower = draw.Between(40, 120);
    slab.m_dCoverSide = draw.Between(50, 200);
    SetArray(slab.m_dCTCMain, {draw.Between(125, 300), draw.Between(100, 250)});
    SetArray(slab.m_dCTCSup, {draw.Between(150, 400), draw.Between(100, 300)});
    const double width = draw.Between(3000, 30000);
    const double length = draw.Between(2000, 15000);
    const double lenSlope = draw.Chance(0.2) ? 0 : draw.Between(0, 1500);
    const double lenHor2 = draw.Chance(0.2) ? 0 : draw.Between(0, 1500);
    SetSideSection(slab, {.lenHor1 = std::max(500.0, length - lenSlope - lenHor2),
                          .lenSlope = lenSlope,
                          .lenHor2 = lenHor2,
                          .thick = draw.Between(250, 600),
                          .heightHunch = draw.Chance(0.15) ? 0 : draw.Between(50, 600)});
    if (nearlyAlong && roomy) slab.m_dLenHor1 = std::max(slab.m_dLenHor1, 6000.0);
    slab.m_dExtLeft = draw.Chance(0.5) ? 0 : draw.Between(-300, 500);
    slab.m_dExtRight = draw.Chance(0.5) ? 0 : draw.Between(-300, 500);
    slab.m_dDistStt = draw.Chance(0.5) ? 0 : draw.Between(0, 100);
    slab.m_bWingDir = draw.Chance(0.3);

    double skew = draw.Between(0, 70) * (draw.Chance(0.5) ? 1 : -1);
    double arcCode = 0;
    double radius = 0;
    if (nearlyAlong || draw.Chance(0.6)) {
        const double chords = draw.Between(1.25, nearlyAlong ? 4 : 20);
        const double halfAngle = std::asin(1 / (2 * chords)) * 180 / std::numbers::pi;
        const double most = 85 - halfAngle;
        if (std::abs(skew) > most) skew = (skew > 0 ? 1 : -1) * draw.Between(0, most);
        // A centre left of the chord turns counter-clockwise on the shorter arc.
        arcCode = draw.Chance(0.5) ? -1 : 1;
        if (nearlyAlong) {
            // Its centre on the slab's side, the arc meets the slab's line at one end at
            // 90 - skew - half its angle, and leaves that end away from the slab.
            skew = (skew > 0 ? 1 : -1) * (most - draw.Between(0, 5));
            arcCode = -1;
        }
        radius = -arcCode * chords * width;
        if (!arcs) arcCode = radius = 0;
    }
    const double radians = skew * std::numbers::pi / 180;
    const CDPoint start(0, 0);
    const CDPoint end(width * std::sin(radians), width * std::cos(radians));
    CTwinVectorArray input;
    input.Add(Named(start, end, u8"기준면", arcCode, radius));
    CDPoint leftEnd = start;
    CDPoint rightEnd = end;
    std::optional<CDPoint> leftFoot, rightFoot;
    if (draw.Chance(0.5)) {
        const double angle = draw.Between(20, 70) * std::numbers::pi / 180;
        const double reach = draw.Chance(0.5) ? draw.Between(50, 300) : draw.Between(300, 1500);
        leftEnd = start + CDPoint(-std::cos(angle), -std::sin(angle)) * reach;
        leftFoot = leftEnd;
        input.Add(Named(start, leftEnd, u8"좌측날개벽헌치"));
    }
    if (draw.Chance(0.5)) {
        const double angle = draw.Between(20, 70) * std::numbers::pi / 180;
        const double reach = draw.Chance(0.5) ? draw.Between(50, 300) : draw.Between(300, 1500);
        rightEnd = end + CDPoint(-std::cos(angle), std::sin(angle)) * reach;
        rightFoot = rightEnd;
        input.Add(Named(end, rightEnd, u8"우측날개벽헌치"));
    }
    const double splayLeft = draw.Chance(0.3) ? draw.Between(-0.5, 0.5) : 0;
    const double splayRight = draw.Chance(0.3) ? draw.Between(-0.5, 0.5) : 0;
    input.Add(Named(leftEnd, leftEnd + CDPoint(-5000, -5000 * splayLeft), u8"좌측날개벽"));
    input.Add(Named(rightEnd, rightEnd + CDPoint(-5000, 5000 * splayRight), u8"우측날개벽"));

    slab.m_bStt = draw.Chance(0.5);
    if (remnant) {
        // Before the slab is mirrored the left end lies at the lower y; the band runs between
        // the lowest and highest ends of the haunches and the base line, less the extents.
        const double lowest = std::min(0.0, leftEnd.y);
        const double highest = std::max(end.y, rightEnd.y);
        // Half the remnants on a scale of tenfolds down to 1e-7, where a base line is too short
        // for the outline operations to keep, yet its ends lie apart.
        const double size =
            draw.Chance(0.5) ? draw.Between(0, 5) : std::pow(10.0, draw.Between(-7, 0.7));
        const double kept = draw.Chance(0.8) ? size : -size;
        const double where = draw.Between(0, 1);
        const double from = where < 0.3   ? 0
                            : where < 0.6 ? end.y - kept
                                          : draw.Between(0, end.y - kept);
        const double atLow = from - lowest;
        const double atHigh = highest - from - kept;
        // At the end of the bridge the slab's left side lies at the higher y.
        slab.m_dExtLeft = slab.m_bStt ? atLow : atHigh;
        slab.m_dExtRight = slab.m_bStt ? atHigh : atLow;
    }
    // Here the left end lies at the lower y: at the end of the bridge it becomes the slab's right.
    const bool leftIsLeft = slab.m_bStt != 0;
    const auto wall = [&](double splay, bool followed) -> std::optional<CDPoint> {
        if (!slab.m_bWingDir || !followed) return std::nullopt;
        return CDPoint(-1, splay) * (1 / std::hypot(1.0, splay));
    };
    const plan_figures::InputEnd ends[2] = {
        {start, leftFoot, wall(-splayLeft, leftIsLeft ? slab.m_bWingDirLeft : slab.m_bWingDirRight),
         leftIsLeft ? slab.m_dExtLeft : slab.m_dExtRight},
        {end, rightFoot, wall(splayRight, leftIsLeft ? slab.m_bWingDirRight : slab.m_bWingDirLeft),
         leftIsLeft ? slab.m_dExtRight : slab.m_dExtLeft},
    };
    const plan_figures::SideRuns sides =
        plan_figures::RunsOfTheSides(ends, arcCode, radius, slab.m_dDistStt,
                                     slab.m_dLenHor1 + slab.m_dLenSlope + slab.m_dLenHor2, false);
    if (runs) *runs = sides;
    slab.m_xyDir = CDPoint(-1, 0);
    if (!slab.m_bStt) {
        // Mirrored in x = 0 the slab runs toward +x: left and right change places, and the base
        // line runs from its other end with the same codes.
        CTwinVectorArray mirrored;
        for (const CTwinVector& element : input) {
            CTwinVector copy = element;
            copy.m_v1 = CVector(-element.m_v1.x, element.m_v1.y, element.m_v1.z);
            copy.m_v2 = CVector(-element.m_v2.x, element.m_v2.y, element.m_v2.z);
            const CString& name = element.m_strInfo;
            if (name == slab_names::BaseLine()) {
                copy.m_v1 = CVector(-element.m_v2.x, element.m_v2.y, element.m_v1.z);
                copy.m_v2 = CVector(-element.m_v1.x, element.m_v1.y, element.m_v2.z);
            }
            if (name == slab_names::LeftHaunch()) copy.m_strInfo = slab_names::RightHaunch();
            if (name == slab_names::RightHaunch()) copy.m_strInfo = slab_names::LeftHaunch();
            if (name == slab_names::LeftWing()) copy.m_strInfo = slab_names::RightWing();
            if (name == slab_names::RightWing()) copy.m_strInfo = slab_names::LeftWing();
            mirrored.Add(copy);
        }
        input = mirrored;
        slab.m_xyDir = CDPoint(1, 0);
    }
    slab.m_tvArrInput = input;
    TurnInput(slab, draw.Chance(0.3) ? 0 : draw.Between(0, 360));
    return sides.atBaseEnds >= slab.m_dLenHor2 + slab.m_dLenSlope &&
           slab.m_dThick - slab.m_dCoverUpper - slab.m_dCoverLower >= 22.5;
}

/// Whether the slab that `DrawSlab` draws from `seed` with these flags gets a plan where it is
/// drawn.
inline bool DrawnSlabGetsAPlan(unsigned long long seed, CBasicConcInfo& code, bool arcs,
                               bool nearlyAlong = false, bool roomy = true) {
    Draw draw(seed);
    CApsApp slab;
    DrawSlab(draw, slab, code, arcs, nearlyAlong, roomy);
    slab.GetTvPlan(FALSE, FALSE, FALSE, FALSE);
    return slab.m_tvArrPlan.GetSize() > 0;
}

}  // namespace underspan::test
