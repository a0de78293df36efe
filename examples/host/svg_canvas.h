#pragma once

#include <underspan/underspan.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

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

/// An SVG drawing, put together element by element and written out whole. `style` names a class
/// of the style sheet that `Write` is given.
class Svg {
public:
    void Line(const View& view, CDPoint from, CDPoint to, const char* style);
    /// Each element as a straight line between its ends.
    void Lines(const View& view, const CTwinVectorArray& lines, const char* style);
    /// Dots of 2 px radius.
    void Dots(const View& view, const CDPointArray& points, const char* style);
    /// A circle of `radius` mm.
    void Circle(const View& view, CDPoint centre, double radius, const char* style);
    /// In pixels of the page.
    void PageLine(CDPoint from, CDPoint to, const char* style);
    void Text(double x, double y, const std::string& text);

    /// A white page of `width` × `height` px with what was drawn on it. Throws
    /// `std::runtime_error` when the file cannot be written.
    void Write(const std::filesystem::path& file, double width, double height,
               std::string_view styleSheet) const;

private:
    std::ostringstream body_;
};
