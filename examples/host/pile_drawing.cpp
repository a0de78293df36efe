/*
 * Draws the pile plan as one SVG page, with the outline and the piles passing through the same
 * View so that they share scale and origin.
 */
#include "pile_drawing.h"

#include <cmath>
#include <string>

#include "svg_canvas.h"

namespace {

constexpr double kMargin = 30;   // px around the view
constexpr double kTitle = 22;    // px above the view for its title
constexpr double kScale = 0.04;  // px per mm

constexpr const char* kStyleSheet =
    "line { stroke-width: 0.8; stroke-linecap: round; }\n"
    "text { font: 15px sans-serif; fill: #222; }\n"
    ".concrete { stroke: #222; stroke-width: 1.6; }\n"
    "circle.pile { stroke: #1f5fbf; stroke-width: 1.2; fill: #dce8f8; }\n"
    "circle.centre { fill: #1f5fbf; }\n";

}  // namespace

void WritePilePlan(const CExPileApp& piles, const std::filesystem::path& file) {
    const View plan{piles.m_tvArrPlanFooting.GetRect(), kScale, kMargin, kMargin + kTitle};
    Svg svg;
    svg.Text(plan.left, plan.top - 8,
             "Pile plan: " + std::to_string(piles.m_arrPileAttr.GetSize()) + " piles of " +
                 std::to_string(std::lround(piles.m_dDia)) + " mm diameter");
    svg.Lines(plan, piles.m_tvArrPlanFooting, "concrete");
    // Centres are gathered here and drawn after the loop: SVG paints in order, so a filled circle
    // added later would hide a dot beneath it.
    CDPointArray centres;
    for (const CPileAttr* pile : piles.m_arrPileAttr) {
        svg.Circle(plan, pile->m_xyPlan, piles.m_dDia / 2, "pile");
        centres.Add(pile->m_xyPlan);
    }
    svg.Dots(plan, centres, "centre");
    // A footing of 9400 x 12500 mm becomes 376 x 500 px; with margins and title the page is 436 x
    // 582 px.
    svg.Write(file, plan.Width() + 2 * kMargin, plan.top + plan.Height() + kMargin, kStyleSheet);
}
