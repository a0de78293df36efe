/// The length of a bar, by its shape code.
#include <algorithm>
#include <numbers>

#include "underspan/geometry/rounding.h"
#include "underspan/rebar/legs.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;

namespace {

/// What some shapes hold beyond one of each leg: repeats of legs, laps and a fixed allowance.
struct Repeats {
    std::array<long, 6> shapes;
    // Factors added to the one of each leg that is already counted, so 1 means the leg counts
    // twice and -1 takes it out.
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    double laps = 0;
    double allowance = 0;
};

// The first row that lists a shape wins, so a shape belongs in one row only. Shape 53, for
// instance, comes to 4a + 2b + d + e, its c cancelled.
constexpr Repeats kRepeats[] = {
    {.shapes = {49, 80, 81, 100}, .a = 1},
    {.shapes = {3, 7, 9}, .b = 1},
    {.shapes = {94}, .c = 1},
    {.shapes = {60, 101, 105, 124}, .d = 1},
    {.shapes = {22, 30, 31, 51, 70, 72}, .a = 1, .b = 1},
    {.shapes = {16, 61, 65, 95, 125}, .b = 1, .c = 1},
    {.shapes = {17, 18, 64, 92}, .a = 1, .b = 1, .c = 1},
    {.shapes = {85, 114}, .a = 1, .c = 1, .d = 1},
    {.shapes = {115, 122}, .d = 1, .e = 1},
    {.shapes = {29, 71, 83}, .a = 1, .b = 1, .c = 3},
    {.shapes = {32}, .a = 1, .b = 3},
    {.shapes = {52, 54}, .a = 3, .b = 1, .c = 1},
    {.shapes = {53, 55}, .a = 3, .b = 1, .c = -1},
    {.shapes = {56}, .a = 3, .b = 1, .c = 3, .d = 1},
    {.shapes = {57}, .a = 3, .b = 1, .c = 3, .d = -1},
    {.shapes = {82}, .a = 1, .b = 1, .c = 1, .d = 2},
    {.shapes = {35}, .b = 1, .c = 1, .allowance = 200},
    {.shapes = {50}, .b = 1, .allowance = 100},
    {.shapes = {98}, .a = 1, .b = 1, .c = 1, .laps = 4, .allowance = 400},
};

const Repeats* RepeatsOf(long shape) {
    if (shape == 0) return nullptr;  // 0 pads the lists of shapes
    for (const Repeats& repeats : kRepeats) {
        if (std::ranges::count(repeats.shapes, shape) > 0) return &repeats;
    }
    return nullptr;
}

/// Half a turn more than the pitches that fit the height. Issued schedules were worked out with
/// a single-precision π, and must come out the same.
double SpiralLength(double height, double pitch, double diameter) {
    constexpr double kSinglePrecisionPi = std::numbers::pi_v<float>;
    // A pitch of exactly 0 would divide by zero. Height 1000, pitch 100 and diameter 500 make 10.5
    // turns, about 16493.
    return pitch == 0 ? 0 : diameter * kSinglePrecisionPi * (height / pitch + 0.5);
}

double LengthOfLegs(const CRebar& row, const Legs& legs) {
    const double a = legs.a.Range().Effective();
    const double b = legs.b.Range().Effective();
    const double c = legs.c.Range().Effective();
    const double d = legs.d.Range().Effective();
    const double e = row.m_dLength_E;
    const double radius = row.m_dLength_R;
    const double oneOfEach = a + b + c + d + e;

    // These shapes return early and never reach the table, so a row for them in `kRepeats` would
    // have no effect.
    switch (row.m_nTypeRebar) {
        case bar_shape::kFourLegged: return a + 4 * b;
        // Adds up to 2a + 2b + c + 2d + e less twice the radius.
        case bar_shape::kRadiusDeducted: return oneOfEach + (a - radius) + (b - radius) + d;
        // Legs a, b and c serve here as height, pitch and diameter, not as lengths to add.
        case bar_shape::kSpiral: return SpiralLength(a, b, c);
    }
    const Repeats* more = RepeatsOf(row.m_nTypeRebar);
    if (!more) return oneOfEach;
    // The laps in this sum belong to the shape and count whether or not the caller asks for
    // joints.
    return oneOfEach + more->a * a + more->b * b + more->c * c + more->d * d + more->e * e +
           more->laps * row.m_dLengthJoint + more->allowance;
}

double AdditionalLength(const Leg& extra, BOOL alwaysMean) {
    return alwaysMean ? extra.Range().Mean() : extra.Range().Effective();
}

double RoundToTensFromFour(double length) {
    const double whole = Round(length, 0);
    const double tens = 10 * std::trunc(whole / 10);
    // Works on whole millimetres, so the first rounding can tip the second: 1233.4 becomes 1233
    // and then 1230, but 1233.6 becomes 1234 and then 1240.
    return whole - tens >= 4 ? tens + 10 : tens;
}

double RoundLength(double length, long mode) {
    switch (mode) {
        case kLengthToMillimetres: return Round(length, 0);
        case kLengthToTensFromFour: return RoundToTensFromFour(length);
        case kLengthToTens: return Round(length, -1);
        // A length that is already whole moves on as well: 1200 becomes 1201.
        case kLengthToNextMillimetre: return std::trunc(length) + 1;
        // An unknown mode leaves the length unrounded.
        default: return length;
    }
}

}  // namespace

double CRebar::GetLength(BOOL joint, long roundMode) {
    Legs legs(*this);
    // Has to happen before `LengthOfLegs` reads leg c.
    if (m_nTypeRebar == bar_shape::kEvenTrough) legs.c.Clear();

    double length = LengthOfLegs(*this, legs);
    for (const double further : m_dArrLengthAdd) length += further;

    const double extra1 = AdditionalLength(legs.extra1, m_bMeanExtra1);
    const double extra2 = AdditionalLength(legs.extra2, m_bMeanExtra2);
    length = length + extra1 + extra2;
    // For this shape both extras count twice: 50 and 30 add 160 in all.
    if (m_nTypeRebar == bar_shape::kDoubledArcs) length += extra1 + extra2;

    // Two joints of 600 add 1200. Rounding comes last, on the complete sum, so fractions of the
    // parts are not rounded one by one.
    if (joint) length += m_nJoint * m_dLengthJoint;
    return RoundLength(length, roundMode);
}
