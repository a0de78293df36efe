#include "underspan/base_extras/geometry/catenary.h"

#include <cmath>
#include <limits>

#include "underspan/geometry/intersections.h"
#include "underspan/geometry/step_count.h"

namespace {

constexpr double kMillimetresPerMetre = 1000;
/// The base of the natural logarithm, to the ten decimals that the arch formula has always used.
constexpr double kEulerTenDecimals = 2.7182818284;
constexpr double kLengthChord = 10;
constexpr double kSearchChord = 500;
/// A range that would take more chords than this, of 10 mm along the axis or of 500 mm in the
/// line search, is measured or searched by this many equal chords.
constexpr double kMostLengthChords = 1e6;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool AreFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

/// Where chord `i` of `count` chords of equal width in x from `from` to `to` ends; the last one
/// ends exactly at `to`.
double EqualChordEnd(double from, double to, double i, double count) {
    return i == count ? to : from + (to - from) * (i / count);
}

/// The axis of one arch, so that the measures below read as geometry.
struct Catenary {
    CDPoint At(double x) const { return GetXyCatenaryArch(span, rise, m, crown, x); }
    double Chord(double from, double to) const { return underspan::Distance(At(from), At(to)); }
    /// `Chord`, also where its square leaves the range of doubles, to within rounding.
    double ChordAtAnyScale(double from, double to) const {
        const CDPoint difference = At(to) - At(from);
        return std::hypot(difference.x, difference.y);
    }
    CDPoint TangentAt(double x) const { return GetDirCatenaryArch(span, rise, m, crown, x); }

    /// From `from` on by chords `width` apart in x, the last one ending at `to`. NaN when a chord
    /// cannot move on, and as soon as the sum is no longer finite.
    double LengthByChordsOf(double width, double from, double to) const {
        double length = 0;
        CDPoint start = At(from);
        for (double current = from;;) {
            const double next = to < current + width ? to : current + width;
            if (next == current && next != to) return kNaN;
            const CDPoint end = At(next);
            underspan::CountSteps();
            length += underspan::Distance(start, end);
            if (next == to || !std::isfinite(length)) return length;
            current = next;
            start = end;
        }
    }

    /// By `count` chords of equal width in x, `from` < `to`.
    double LengthByEqualChords(double from, double to, double count) const {
        if (!std::isfinite(to - from)) return kNaN;  // longer than any double
        double length = 0;
        CDPoint start = At(from);
        for (double i = 1; i <= count && std::isfinite(length); ++i) {
            const CDPoint end = At(EqualChordEnd(from, to, i, count));
            underspan::CountSteps();
            length += underspan::Distance(start, end);
            start = end;
        }
        return length;
    }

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
    const double length = x2 - x1 > kLengthChord * kMostLengthChords
                              ? arch.LengthByEqualChords(x1, x2, kMostLengthChords)
                              : arch.LengthByChordsOf(kLengthChord, x1, x2);
    return std::isfinite(length) ? length : 0.0;
}

double GetXByLengthCatenaryArch(double span, double rise, double m, CDPoint crown, double x0,
                                double length) {
    if (!AreFinite(x0, length)) return x0;
    const Catenary arch{span, rise, m, crown};
    const double step = length < 0 ? -kLengthChord : kLengthChord;
    const double wanted = std::abs(length);

    double current = x0, next = x0, lastChord = 0, walked = 0;
    bool isFarOut = false;
    const auto chordOf = [&](double from, double to) {
        return isFarOut ? arch.ChordAtAnyScale(from, to) : arch.Chord(from, to);
    };
    const auto walkOn = [&](double chordEnd) {
        current = next;
        next = chordEnd;
        lastChord = chordOf(current, next);
        underspan::CountSteps();
        walked += lastChord;
    };
    for (double chords = 1;; ++chords) {
        if (next + step == next) return x0;
        walkOn(next + step);
        if (!(walked < wanted) || chords == kMostLengthChords) break;
    }
    if (walked < wanted) {
        // Beyond a million chords of 10 mm, a million chords of equal width at most cover the
        // rest: over a stretch whose straight chord alone is as long as the rest, and so its
        // axis too. Its end goes out twice as far each time until it is. Chords so long may
        // have squares beyond the range of doubles.
        isFarOut = true;
        const double from = next, rest = wanted - walked;
        double to = from;
        for (double reach = kLengthChord * kMostLengthChords;; reach *= 2) {
            to = from + std::copysign(reach, step);
            underspan::CountSteps();
            if (!std::isfinite(to)) return x0;
            if (!(chordOf(from, to) < rest)) break;
        }
        for (double chord = 1; chord <= kMostLengthChords && walked < wanted; ++chord) {
            walkOn(EqualChordEnd(from, to, chord, kMostLengthChords));
        }
    }

    // Back along the tangent by the overshoot, twice, the second time after measuring the last
    // chord anew.
    const auto stepBack = [&](double x, double overshoot) {
        const double runBack = overshoot * arch.TangentAt(x).x;
        return step > 0 ? x - runBack : x + runBack;
    };
    next = stepBack(next, walked - wanted);
    walked = walked - lastChord + chordOf(current, next);
    return stepBack(next, walked - wanted);
}

BOOL GetXyMatchLineAndCatenaryArch(double span, double rise, double m, CDPoint crown,
                                   CDPoint linePoint, CDPoint lineDirection, CDPoint* meeting,
                                   double dy, double factor) {
    const double searchEnd = span / 2 * std::abs(factor);
    const double searchStart = -(span / 2) * std::abs(factor);
    if (!AreFinite(searchStart, searchEnd)) return FALSE;
    // A span of more than a million chords of 500 mm is searched by a million of equal width. Far
    // out, where a chord of 500 mm cannot move on, the search has always ended without a meeting.
    const bool isLong = searchEnd - searchStart > kSearchChord * kMostLengthChords;
    if (isLong && searchStart + kSearchChord == searchStart) return FALSE;
    const Catenary arch{span, rise, m, crown};
    const CDPoint raise(0, dy);

    bool found = false;
    CDPoint nearest;
    double x = searchStart;
    for (double chord = 1;; ++chord) {
        const bool isLast = isLong ? chord == kMostLengthChords : !(x + kSearchChord < searchEnd);
        const double chordEnd =
            isLong ? EqualChordEnd(searchStart, searchEnd, chord, kMostLengthChords)
                   : (isLast ? searchEnd : x + kSearchChord);
        underspan::CountSteps();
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
