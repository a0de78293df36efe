#pragma once

#include "underspan/outline/twin_vector_array.h"

/// The placement engine: lays out bars, and clips, offsets, splits and combines outlines.
///
/// An object holds at most one current bar region; the members that do not speak of it work on
/// their arguments alone. Lengths are millimetres and angles degrees. Sideways offsets are positive
/// to the right of the direction of travel. Three plain forms recur:
///
///  - a line array is a `CDPointArray` of start and end pairs;
///  - offset info is a `CDPointArray` of (count, spacing) groups;
///  - an arc polygon is a `CVectorArray` of start and end pairs, coded like outline elements.
///
/// Many members tidy or reorder the arrays that they are given, and say so: pass a copy to keep
/// one.
class UNDERSPAN_API CRebarPlacing {
public:
    virtual ~CRebarPlacing() = default;

    // ---- The comparison tolerance ----

    /// The tolerance of those members that name it, for the whole process; it starts at 1e-5.
    static void SetCorrectLevelOfDouble(double tolerance) { m_dCorrectLevelOfDouble = tolerance; }
    static double GetCorrectLevelOfDouble() { return m_dCorrectLevelOfDouble; }

    // ---- The current bar region ----

    // ---- Bar positions in the region ----

    // ---- Bar positions along lines ----

    // ---- Tie bars ----

    // ---- Drawing ----

    // ---- Point arrays and line arrays ----

    // ---- Offset info ----

    // ---- Clipping by circles ----

    // ---- Straight polygons ----

    // ---- Arc polygons ----

    // ---- Intersections of arcs and elements ----

    // ---- Overlaps of lines ----

    // ---- Clipping by arc polygons ----

    // ---- Offsetting and trimming arc polygons ----

    // ---- Intersections of outlines ----

    // ---- Overlaps of outlines ----

    // ---- Clipping outlines by areas ----

    // ---- Cutting outlines by ranges and lines ----

    // ---- Booleans of outlines ----

    // ---- Cleaning outlines ----

    // ---- Offsetting outlines ----

    // ---- Section lines ----

    // ---- Transforming outlines ----

    // ---- Stretching and trimming outlines ----

    // ---- Measuring outlines ----

    // ---- Bands ----

    // ---- Tracing closed regions ----

    // ---- Outlines from loose lines ----

private:
    static double m_dCorrectLevelOfDouble;
};
