#include "underspan/base_extras/geometry/catenary.h"

#include <cmath>

#include "underspan/geometry/intersections.h"

namespace {

constexpr double kMillimetresPerMetre = 1000;
/// The base of the natural logarithm, to the ten decimals that the arch formula has always used.
constexpr double kEulerTenDecimals = 2.7182818284;
constexpr double kLengthChord = 10;
constexpr double kSearchChord = 500;

bool AreFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

/// The axis of one arch, so that the measures below read as geometry.
struct Catenary {
    CDPoint At(double x) const { return GetXyCatenaryArch(span, rise, m, crown, x); }
    double Chord(double from, double to) const { return underspan::Distance(At(from), At(to)); }
    CDPoint TangentAt(double x) const { return GetDirCatenaryArch(span, rise, m, crown, x); }

    double span, rise, m;
    CDPoint crown;
};

}  // namespace

double GetYCatenaryArch(double span, double rise, double m, double x) {
    if (m == 1.0) return 0.0;
    const double spanMetres = span / kMillimetresPerMetre;
    const double riseMetres = rise / kMillimetresPerMetre;
    const double xMetres = x / kMillimetresPerMetre;
    const double k = std::log(m + std::sqrt(m * m - 1.0)) / std::log(kEulerTenDecimals);
    const double xi = xMetres / (spanMetres / 2.0);
    return -kMillimetresPerMetre * ((std::cosh(k * xi) - 1.0) * riseMetres / (m - 1.0));
}

CDPoint GetXyCatenaryArch(double span, double rise, double m, CDPoint crown, double x) {
    return crown + CDPoint(x, GetYCatenaryArch(span, rise, m, x));
}

CDPoint GetDirCatenaryArch(double span, double rise, double m, CDPoint crown, double x) {
    const Catenary arch{span, rise, m, crown};
    return (arch.At(x + 1.0) - arch.At(x - 1.0)).Unit();
}

double GetLengthCatenaryArch(double span, double rise, double m, CDPoint crown, double x1,
                             double x2) {
    if (!AreFinite(x1, x2)) return 0.0;
    const Catenary arch{span, rise, m, crown};
    double length = 0;
    for (double current = x1;;) {
        const double next = x2 < current + kLengthChord ? x2 : current + kLengthChord;
        if (next == current && next != x2) return 0.0;
        length += arch.Chord(current, next);
        if (next == x2) return length;
        current = next;
    }
}

double GetXByLengthCatenaryArch(double span, double rise, double m, CDPoint crown, double x0,
                                double length) {
    if (!AreFinite(x0, length)) return x0;
    const Catenary arch{span, rise, m, crown};
    const double step = length < 0 ? -kLengthChord : kLengthChord;
    const double wanted = std::abs(length);

    double current = x0, next = x0, lastChord = 0, walked = 0;
    do {
        current = next;
        next = current + step;
        if (next == current) return x0;
        lastChord = arch.Chord(current, next);
        walked += lastChord;
    } while (walked < wanted);

    // Back along the tangent by the overshoot, twice, the second time after measuring the last
    // chord anew.
    const auto stepBack = [&](double x, double overshoot) {
        const double runBack = overshoot * arch.TangentAt(x).x;
        return step > 0 ? x - runBack : x + runBack;
    };
    next = stepBack(next, walked - wanted);
    walked = walked - lastChord + arch.Chord(current, next);
    return stepBack(next, walked - wanted);
}

BOOL GetXyMatchLineAndCatenaryArch(double span, double rise, double m, CDPoint crown,
                                   CDPoint linePoint, CDPoint lineDirection, CDPoint* meeting,
                                   double dy, double factor) {
    const double searchEnd = span / 2 * std::abs(factor);
    const double searchStart = -(span / 2) * std::abs(factor);
    if (!AreFinite(searchStart, searchEnd)) return FALSE;
    const Catenary arch{span, rise, m, crown};
    const CDPoint raise(0, dy);

    bool found = false;
    CDPoint nearest;
    for (double x = searchStart;;) {
        const bool isLast = !(x + kSearchChord < searchEnd);
        const double chordEnd = isLast ? searchEnd : x + kSearchChord;
        CDPoint hit;
        if (GetXyMatchSegAndLine(arch.At(x) + raise, arch.At(chordEnd) + raise, linePoint,
                                 lineDirection, hit)) {
            if (!found ||
                underspan::Distance(linePoint, hit) <= underspan::Distance(linePoint, nearest)) {
                nearest = hit;
            }
            found = true;
        }
        if (isLast) break;
        if (chordEnd == x) return FALSE;
        x = chordEnd;
    }
    if (found && meeting) *meeting = nearest;
    return found;
}
