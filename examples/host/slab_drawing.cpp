#include "slab_drawing.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double kMargin = 30;         // px around and between the views
constexpr double kTitle = 22;          // px above each view for its title
constexpr double kLegendColumn = 200;  // px
constexpr double kLegendRow = 24;      // px
constexpr double kBarOffset = 22.5;    // mm from a cover line to the main bars beside it

/// Maps millimetres of one view onto pixels, y upward in the model and downward on the page.
struct View {
    CDRect model;      // left, top = greatest y, right, bottom = least y
    double scale;      // px per mm
    double left, top;  // px of the model's top left corner

    double X(double x) const { return left + (x - model.left) * scale; }
    double Y(double y) const { return top + (model.top - y) * scale; }
    double Width() const { return (model.right - model.left) * scale; }
    double Height() const { return (model.top - model.bottom) * scale; }
};

class Svg {
public:
    void Line(const View& view, CDPoint from, CDPoint to, const char* style) {
        body_ << "<line x1='" << view.X(from.x) << "' y1='" << view.Y(from.y) << "' x2='"
              << view.X(to.x) << "' y2='" << view.Y(to.y) << "' class='" << style << "'/>\n";
    }
    void Lines(const View& view, const CTwinVectorArray& lines, const char* style) {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            Line(view, lines[i].m_v1, lines[i].m_v2, style);
    }
    void Dots(const View& view, const CDPointArray& points, const char* style) {
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            body_ << "<circle cx='" << view.X(points[i].x) << "' cy='" << view.Y(points[i].y)
                  << "' r='2' class='" << style << "'/>\n";
        }
    }
    void Text(double x, double y, const std::string& text) {
        body_ << "<text x='" << x << "' y='" << y << "'>" << text << "</text>\n";
    }
    /// One sample of each kind of bar, three to a row.
    void Legend(double x, double y) {
        const struct {
            const char* style;
            const char* label;
        } kinds[] = {{"main", "main bars"},     {"sup", "distribution bars"},
                     {"haunch", "haunch bars"}, {"shear", "shear bars, stirrups"},
                     {"edge", "edge bars"},     {"dowel", "dowels"}};
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            const double left = x + kLegendColumn * (i % 3);
            const double base = y + kLegendRow * (i / 3);
            body_ << "<line x1='" << left << "' y1='" << base - 5 << "' x2='" << left + 18
                  << "' y2='" << base - 5 << "' class='" << kinds[i].style
                  << "' style='stroke-width: 3'/>\n";
            Text(left + 24, base, kinds[i].label);
        }
    }
    void Write(const std::filesystem::path& file, double width, double height) const {
        std::ofstream out(file);
        out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
            << "' viewBox='0 0 " << width << ' ' << height << "'>\n"
            << "<style>\n"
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
               "</style>\n"
            << "<rect width='100%' height='100%' fill='white'/>\n"
            << body_.str() << "</svg>\n";
    }

private:
    std::ostringstream body_;
};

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
    svg.Legend(side.left, side.top + side.Height() + kMargin);
    DrawSide(slab, svg, side);

    const double width = std::max(plan.Width(), side.Width()) + 2 * kMargin;
    svg.Write(file, width, side.top + side.Height() + 2 * kMargin + kLegendRow);
}
