/// Runs the outline operations on small outlines of grid points, arcs, repeated points and NaN:
/// chaining, offsets, clipping, booleans, bands and outlines from loose lines. Each must return.
#include <cstdint>
#include <span>

#include "fuzz_input.h"
#include "targets.h"
#include "underspan/underspan.h"

namespace underspan::fuzz {
namespace {

constexpr int kMostCorners = 8;
constexpr int kOperations = 7;

/// An element from `from` to `to`: straight, or an arc on either side whose radius is at least
/// half the chord, so that most arcs exist and a few are just too short to.
CTwinVector Element(CDPoint from, CDPoint to, std::uint8_t shape) {
    const double halfChord = (to - from).GetLength() / 2;
    const double radius = halfChord * (1 + (shape >> 2) / 16.0) - (shape % 16 == 15 ? 1 : 0);
    switch (shape % 4) {
        case 1: return CTwinVector(CVector(from.x, from.y, 1), CVector(to.x, to.y, radius));
        case 2: return CTwinVector(CVector(from.x, from.y, -1), CVector(to.x, to.y, -radius));
        default: return CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0));
    }
}

/// A closed outline of three to `kMostCorners` corners, each element straight or an arc.
CTwinVectorArray Polygon(FuzzInput& input) {
    const int corners = 3 + input.Byte() % (kMostCorners - 2);
    CDPoint points[kMostCorners];
    for (int i = 0; i < corners; ++i) points[i] = input.Point();
    CTwinVectorArray outline;
    for (int i = 0; i < corners; ++i) {
        outline.Add(Element(points[i], points[(i + 1) % corners], input.Byte()));
    }
    return outline;
}

/// Loose straight lines, as bars or as a drawing to find faces in.
CTwinVectorArray Lines(FuzzInput& input) {
    const int count = 1 + input.Byte() % kMostCorners;
    CTwinVectorArray lines;
    for (int i = 0; i < count; ++i) {
        const CDPoint from = input.Point();
        lines.Add(Element(from, input.Point(), 0));
    }
    return lines;
}

void Run(FuzzInput& input) {
    const int operation = input.Byte() % kOperations;
    const BOOL flag = input.Byte() % 2;
    CTwinVectorArray area = Polygon(input);
    CTwinVectorArray other = input.Byte() % 2 ? Polygon(input) : Lines(input);
    CRebarPlacing placing;
    switch (operation) {
        case 0: area.Sort(1e-3, flag); break;
        case 1: CRebarPlacing::GetOffsetTvArray(area, 100, flag, 1e-3); break;
        case 2: CRebarPlacing::GetOffsetTvArray(area, 100.0, -50.0, flag); break;
        case 3: placing.GetTvArrayByCrossTvArrayArea(other, area, flag, FALSE, FALSE); break;
        case 4: {
            CTwinVectorArray result;
            placing.SubTractTvArrAndTvArr(area, other, result);
            placing.UnionTvArrAndTvArr(area, other, result);
            placing.RelativeTvArrAndTvArr(area, other, result);
            break;
        }
        case 5: {
            CTwinVectorArray pieces;
            CDoubleArray kinds;
            CRebarPlacing::SeperatorTwinVectorArea(area, pieces, kinds, 0, flag, flag);
            break;
        }
        default: {
            CTwinVectorArray outline;
            CRebarPlacing::GetTvArrOutLine(other, outline);
            CRebarPlacing::ConvertFragmentLine(other);
            break;
        }
    }
}

}  // namespace

void RunOutlines(std::span<const std::uint8_t> bytes) {
    FuzzInput input(bytes);
    Run(input);
}

}  // namespace underspan::fuzz
