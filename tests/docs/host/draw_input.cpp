// Draws the input outline of docs/approach_slab.md, with the page's own coordinates, and the plan
// that the library makes of it, with the example host's SVG canvas: docs/images/
// approach_slab_input.png is this drawing.
//
// Usage: draw_input OUTPUT.svg

#include <underspan/underspan.h>

#include <cmath>
#include <exception>
#include <iostream>
#include <numbers>
#include <string>

#include "svg_canvas.h"

// From docs/approach_slab.md, compiled from the page into approach_slab_blocks.cpp.
void AddInputOutline(CTwinVectorArray& input);
void DescribeSlab(CApsApp& slab, CBasicConcInfo& code);

namespace {

// The class names must match the styles passed by StyleOf and Draw. An SVG line without a stroke
// is not painted, so a misspelt name makes its lines vanish.
constexpr const char* kStyleSheet =
    "line { stroke-linecap: round; }\n"
    "text { font: 14px sans-serif; fill: #222; }\n"
    ".base { stroke: #c0262d; stroke-width: 2.4; }\n"
    ".haunch { stroke: #d2691e; stroke-width: 2.4; }\n"
    ".wing { stroke: #1f5fbf; stroke-width: 2.4; }\n"
    ".plan { stroke: #555; stroke-width: 1.4; stroke-dasharray: 6 3; }\n"
    ".direction { stroke: #2e8b57; stroke-width: 1.6; }\n";

/// A line with an arrowhead at `to`, 10 px long.
void Arrow(Svg& svg, const View& view, CDPoint from, CDPoint to, const char* style) {
    svg.Line(view, from, to, style);
    // The head is worked out in page pixels, so its size does not depend on the scale of the view.
    const CDPoint head(view.X(to.x), view.Y(to.y));
    const CDPoint back = underspan::Direction(CDPoint(view.X(to.x), view.Y(to.y)),
                                              CDPoint(view.X(from.x), view.Y(from.y)));
    // Turns the backward direction by 25 degrees to each side. For a `back` of (1, 0) the first
    // stroke ends about 9.1 px behind the tip and 4.2 px to the side.
    for (const double turn : {25.0, -25.0}) {
        const double radians = turn * std::numbers::pi / 180;
        const CDPoint wing(back.x * std::cos(radians) - back.y * std::sin(radians),
                           back.x * std::sin(radians) + back.y * std::cos(radians));
        svg.PageLine(head, head + wing * 10, style);
    }
}

// Any name other than the three compared here gets the wing style, including one that is misspelt.
const char* StyleOf(const CString& name) {
    if (name == "기준면"_kr) return "base";
    if (name == "좌측날개벽헌치"_kr || name == "우측날개벽헌치"_kr) return "haunch";
    return "wing";
}

void Draw(const std::string& file) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    DescribeSlab(slab, code);
    // Builds the plan, so it must come before m_tvArrPlan is read for the extent and the dashed
    // lines.
    slab.SyncAps(FALSE);

    CTwinVectorArray input;
    AddInputOutline(input);
    // A copy, so that `input` keeps only the outline and the plan's lines get no arrows.
    CTwinVectorArray everything = input;
    everything.AddFromTvArray(slab.m_tvArrPlan);
    CDRect extent = everything.GetRect();
    extent.left -= 300;
    extent.right += 5200;  // room for the labels
    // Model y grows upward, so the extent widens by raising the top and lowering the bottom.
    extent.top += 1200;
    extent.bottom -= 1000;
    // At this scale 1000 model units take 45 px. The 20 px margins are matched by the 40 added to
    // each page dimension at the end.
    const View view{extent, 0.045, 20, 20};

    Svg svg;
    // SVG paints in document order, so the plan goes first and the arrows lie over it.
    svg.Lines(view, slab.m_tvArrPlan, "plan");
    for (long i = 0; i < input.GetSize(); ++i) {
        const CTwinVector& element = input[i];
        Arrow(svg, view, element.m_v1, element.m_v2, StyleOf(element.m_strInfo));
    }
    // Takes model coordinates, while the text keeps its pixel size: labels 700 units apart are
    // 31.5 px apart on the page.
    const auto label = [&](CDPoint at, const std::string& text) {
        svg.Text(view.X(at.x), view.Y(at.y), text);
    };
    label({4700, 4600}, "base line (abutment face),");
    label({4700, 3900}, "left end to right end");
    label({-4200, -1300}, "left wing wall, from its wing-wall haunch");
    label({1000, -300}, "left wing-wall haunch,");
    label({1000, -900}, "from the base line outward");
    label({8700, 10700}, "right wing-wall haunch,");
    label({8700, 10100}, "from the base line outward");
    label({2400, 11200}, "right wing wall, from its wing-wall haunch");
    label({-5400, 6400}, "plan (dashed): 20 off the abutment");
    label({-5400, 5700}, "and 20 inside the wing-wall haunches' ends");
    // Runs from x = -1500 to -4000 at constant y, which is the direction (-1, 0) named in the
    // label below.
    Arrow(svg, view, {-1500, 3000}, {-4000, 3000}, "direction");
    label({-4300, 2300}, "m_xyDir (-1, 0)");
    svg.Write(file, view.Width() + 40, view.Height() + 40, kStyleSheet);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_input OUTPUT.svg\n";
        // Wrong usage exits with 2, a failed drawing with 1.
        return 2;
    }
    try {
        Draw(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "draw_input: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
