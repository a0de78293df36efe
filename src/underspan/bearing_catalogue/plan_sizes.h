/// The plan sizes in which elastomeric bearings are made.
#pragma once

#include <span>

namespace underspan {

/// Lengths in mm.
struct PlanSize {
    /// The rated vertical load in kN.
    int capacity = 0;
    int width = 0;
    int length = 0;
    /// The thickness of one layer of rubber.
    int layer = 0;

    constexpr int Area() const { return width * length; }
    /// 200250 for 200 × 250.
    constexpr int Code() const { return width * 1000 + length; }
};

/// The standard series, which all makers follow.
inline constexpr PlanSize kStandardSizes[] = {
    {80, 100, 150, 8},     {100, 100, 200, 8},   {200, 150, 200, 8},   {250, 150, 250, 8},
    {350, 150, 300, 8},    {450, 200, 250, 8},   {550, 200, 300, 8},   {650, 200, 350, 8},
    {700, 250, 300, 8},    {750, 200, 400, 8},   {1000, 250, 400, 8},  {1350, 300, 400, 12},
    {1750, 300, 500, 12},  {1900, 350, 450, 12}, {2000, 300, 600, 12}, {2250, 400, 500, 12},
    {2800, 400, 600, 12},  {3000, 450, 600, 12}, {3500, 500, 600, 12}, {4300, 600, 600, 16},
    {5000, 600, 700, 16},  {6000, 700, 700, 16}, {7000, 700, 800, 16}, {8000, 800, 800, 20},
    {10000, 900, 900, 20},
};

/// Unison and Buheung begin the series at 450 kN.
inline constexpr auto kLargerStandardSizes = std::span(kStandardSizes).last<20>();

inline constexpr PlanSize kAashtoSizes[] = {
    {500, 210, 300, 8},   {750, 220, 400, 8},   {1000, 290, 400, 12}, {1350, 330, 450, 12},
    {1750, 350, 550, 12}, {2000, 400, 550, 12}, {2250, 450, 550, 12}, {3000, 540, 600, 16},
};

}  // namespace underspan
