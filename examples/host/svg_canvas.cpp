/*
 * Collects a drawing as SVG text: each drawing call appends an element to body_, and Write puts
 * the page, the style sheet and a white ground around it. Calls that take a View convert model
 * millimetres to pixels, while PageLine and Text take page pixels directly. Later elements paint
 * over earlier ones, so the order of calls matters.
 */
#include "svg_canvas.h"

#include <fstream>
#include <stdexcept>

void Svg::Line(const View& view, CDPoint from, CDPoint to, const char* style) {
    PageLine({view.X(from.x), view.Y(from.y)}, {view.X(to.x), view.Y(to.y)}, style);
}

void Svg::Lines(const View& view, const CTwinVectorArray& lines, const char* style) {
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) Line(view, lines[i].m_v1, lines[i].m_v2, style);
}

void Svg::Dots(const View& view, const CDPointArray& points, const char* style) {
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        body_ << "<circle cx='" << view.X(points[i].x) << "' cy='" << view.Y(points[i].y)
              << "' r='2' class='" << style << "'/>\n";
    }
}

void Svg::Circle(const View& view, CDPoint centre, double radius, const char* style) {
    // The radius scales with the view, unlike that of Dots: 600 mm at 0.04 px per mm gives 24 px.
    body_ << "<circle cx='" << view.X(centre.x) << "' cy='" << view.Y(centre.y) << "' r='"
          << radius * view.scale << "' class='" << style << "'/>\n";
}

void Svg::PageLine(CDPoint from, CDPoint to, const char* style) {
    body_ << "<line x1='" << from.x << "' y1='" << from.y << "' x2='" << to.x << "' y2='" << to.y
          << "' class='" << style << "'/>\n";
}

void Svg::Text(double x, double y, const std::string& text) {
    body_ << "<text x='" << x << "' y='" << y << "'>" << text << "</text>\n";
}

void Svg::Write(const std::filesystem::path& file, double width, double height,
                std::string_view styleSheet) const {
    std::ofstream out(file);
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
        << "' viewBox='0 0 " << width << ' ' << height << "'>\n"
        << "<style>\n"
        << styleSheet << "</style>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n"
        << body_.str() << "</svg>\n";
    // Closing flushes the buffer, so the test below covers a failed open as well as a write that
    // fails only at the end.
    out.close();
    if (!out) throw std::runtime_error("could not write " + file.string());
}
