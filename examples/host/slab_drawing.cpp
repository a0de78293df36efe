#include "slab_drawing.h"

#include <algorithm>

#include "svg_canvas.h"

namespace {

constexpr double kMargin = 30;         // px around and between the views
constexpr double kTitle = 22;          // px above each view for its title
constexpr double kLegendColumn = 200;  // px
constexpr double kLegendRow = 24;      // px
constexpr double kBarOffset = 22.5;    // mm from a cover line to the main bars beside it

constexpr const char* kStyleSheet =
    "line { stroke-width: 0.8; stroke-linecap: round; }\n"
    "text { font: 15px sans-serif; fill: #222; }\n"
    ".concrete { stroke: #222; stroke-width: 1.6; }\n"
    ".cover { stroke: #999; stroke-dasharray: 4 3; }\n"
    ".main { stroke: #1f5fbf; }\n"
    ".sup { stroke: #2e8b57; }\n"
    ".edge { stroke: #0b2f6b; stroke-width: 1.6; }\n"
    ".haunch { stroke: #d2691e; stroke-width: 1.2; }\n"
    ".shear { stroke: #c0262d; stroke-width: 1.6; }\n"
    ".dowel { stroke: #7b3fa0; }\n"
    "circle.sup { fill: #2e8b57; } circle.haunch { fill: #d2691e; }\n"
    "circle.dowel { fill: #7b3fa0; }\n"
    "line.sample { stroke-width: 3; }\n";

/// One sample of each kind of bar, three to a row.
void DrawLegend(Svg& svg, double x, double y) {
    const struct {
        const char* style;
        const char* label;
    } kinds[] = {{"main sample", "main bars"},     {"sup sample", "distribution bars"},
                 {"haunch sample", "haunch bars"}, {"shear sample", "shear bars, stirrups"},
                 {"edge sample", "edge bars"},     {"dowel sample", "dowels"}};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const double left = x + kLegendColumn * (i % 3);
        const double base = y + kLegendRow * (i / 3);
        svg.PageLine({left, base - 5}, {left + 18, base - 5}, kinds[i].style);
        svg.Text(left + 24, base, kinds[i].label);
    }
}

/// The upper layer's bars in plan: main bars along the slab, distribution bars across it, the
/// haunch distribution bars at the abutment, the edge bars, the shear bars and the dowels.
void DrawPlan(CApsApp& slab, Svg& svg, const View& view) {
    CTwinVectorArray cover, lines;
    slab.GetTvRebarPlanOut(cover);
    svg.Lines(view, slab.m_tvArrPlan, "concrete");
    svg.Lines(view, cover, "cover");
    for (const long zone : {0L, 1L, 2L}) {
        slab.GetTvRebarPlanMain(lines, zone, TRUE);
        svg.Lines(view, lines, "main");
    }
    for (const long zone : {3L, 4L}) {
        slab.GetTvRebarPlanSup(lines, zone, TRUE);
        svg.Lines(view, lines, "sup");
    }
    slab.GetTvRebarPlanSupHunch(lines);
    svg.Lines(view, lines, "haunch");
    for (const long edge : {0L, 1L, 2L}) {
        const CTwinVector line = slab.GetTvRebarPlanOut(edge);
        if (line.GetLength(FALSE) > 0) svg.Line(view, line.m_v1, line.m_v2, "edge");
    }
    slab.GetTvRebarPlanShear(lines);
    svg.Lines(view, lines, "shear");
    CDPointArray dowels;
    slab.GetXyDowelBarPlane(dowels);
    svg.Dots(view, dowels, "dowel");
}

/// The section along the slab: main bars beside both cover lines, distribution bars as dots,
/// the haunch bars, the closed stirrups and the shear bars.
void DrawSide(CApsApp& slab, Svg& svg, const View& view) {
    CTwinVectorArray cover, lines;
    slab.GetTvRebarSideOut(cover, TRUE);
    svg.Lines(view, slab.m_tvArrSide, "concrete");
    svg.Lines(view, cover, "cover");
    const CTwinVector top = cover.GetTvByInfo("접속슬래브상면"_kr);
    const CTwinVector bottom = cover.GetTvByInfo("접속슬래브하면"_kr);
    const CDPoint up(0, kBarOffset);
    svg.Line(view, CDPoint(top.m_v1) + up, CDPoint(top.m_v2) + up, "main");
    svg.Line(view, CDPoint(bottom.m_v1) - up, CDPoint(bottom.m_v2) - up, "main");
    CDPointArray points;
    for (const BOOL upper : {TRUE, FALSE}) {
        slab.GetXyRebarSideSup(points, upper);
        svg.Dots(view, points, "sup");
    }
    slab.GetTvRebarSideHunch(lines);
    svg.Lines(view, lines, "haunch");
    slab.GetXyRebarSideHunchSup(points, TRUE, TRUE);
    svg.Dots(view, points, "haunch");
    slab.GetTvRebarSideStrup(lines);
    svg.Lines(view, lines, "shear");
    slab.GetTvRebarSideShear(lines);
    svg.Lines(view, lines, "shear");
}

}  // namespace

void WriteDrawing(CApsApp& slab, const std::filesystem::path& file) {
    // The side outline is rebuilt by the side members, so take its extent once they have run.
    CTwinVectorArray sideCover;
    slab.GetTvRebarSideOut(sideCover, TRUE);

    const View plan{slab.m_tvArrPlan.GetRect(), 0.05, kMargin, kMargin + kTitle};
    const View side{slab.m_tvArrSide.GetRect(), 0.1, kMargin,
                    plan.top + plan.Height() + kMargin + kTitle};
    Svg svg;
    svg.Text(plan.left, plan.top - 8, "Plan, upper layer");
    DrawPlan(slab, svg, plan);
    svg.Text(side.left, side.top - 8, "Side view, twice the scale of the plan");
    DrawLegend(svg, side.left, side.top + side.Height() + kMargin);
    DrawSide(slab, svg, side);

    const double width = std::max(plan.Width(), side.Width()) + 2 * kMargin;
    svg.Write(file, width, side.top + side.Height() + 2 * kMargin + kLegendRow, kStyleSheet);
}
