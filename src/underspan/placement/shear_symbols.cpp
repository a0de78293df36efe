// The symbols by which drawings show shear bars.
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr double kRun = 50;
constexpr double kRise = 30;
constexpr double kSlashDegrees = 45;

// Each symbol is drawn for a bar that runs along +x from `start`.

CTwinVectorArray Slash(const CVector& start) {
    return {CTwinVector(start + CVector(-kRun, 0), start + CVector(kRun, 0))};
}

CTwinVectorArray LapStrokes(const CVector& start, double length) {
    return {CTwinVector(start, start + CVector(kRun, 0)),
            CTwinVector(start + CVector(length, 0), start + CVector(-kRun, 0))};
}

CTwinVectorArray CrankedBar(const CVector& start, double length, double rise) {
    const CVector firstBend = start + CVector(kRun, rise);
    const CVector secondBend = firstBend + CVector(length - 2 * kRun, 0);
    return {CTwinVector(start, firstBend), CTwinVector(firstBend, secondBend),
            CTwinVector(secondBend, secondBend + CVector(kRun, -rise))};
}

}  // namespace

void CRebarPlacing::GetTvArrShearRebar(CTwinVectorArray& bars, BOOL flip, BOOL mark, BOOL lap) {
    CTwinVectorArray symbols;
    for (const CTwinVector& bar : bars) {
        const double length = bar.GetLength(FALSE);
        const double heading = bar.GetXyDir(FALSE).GetAngleDegree();
        CTwinVectorArray symbol = mark  ? Slash(bar.m_v1)
                                  : lap ? LapStrokes(bar.m_v1, length)
                                        : CrankedBar(bar.m_v1, length, flip ? -kRise : kRise);
        RotateTvArr(symbol, StartOf(bar), mark ? heading + kSlashDegrees : heading);
        // Lap strokes move up the drawing, whichever way the bar runs.
        if (lap && !mark) symbol.Move({0, kRise});
        symbols.AddAll(symbol);
    }
    bars = std::move(symbols);
}
