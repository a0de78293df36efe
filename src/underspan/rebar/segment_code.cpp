/// The code of an element, and what reversing, mirroring and turning do to codes.
#include <algorithm>
#include <span>

#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/rebar/rebar_type.h"

using namespace underspan;
using namespace underspan::segment;

namespace {

// The default from of 0 matches no code, so a step without a second move does nothing when its
// first does not apply.
struct Move {
    DWORD from = 0;
    DWORD to = 0;
};

/// Makes the first of its moves whose bit the code had at the outset. Since a move clears its bit
/// even when an earlier one has just set it, the order of the steps matters.
struct Step {
    Move preferred;
    Move otherwise{};
};

// Swaps two bits when a code has one of them. When it has both, only the first move is made: north
// and south together become south alone.
constexpr Step EitherWay(DWORD first, DWORD second) { return {{first, second}, {second, first}}; }

// East and west are separate steps, so a code with both goes to west and then back to east alone.
// EitherWay would leave west instead.
constexpr Step kReversal[] = {
    {{kNorthEast, kSouthWest}, {kSouthEast, kNorthWest}},
    EitherWay(kNorth, kSouth),
    {{kNorthWest, kSouthEast}, {kSouthWest, kNorthEast}},
    {{kEast, kWest}},
    {{kWest, kEast}},
    EitherWay(kArcLeft, kArcRight),
};

constexpr Step kLeftForRight[] = {
    EitherWay(kEast, kWest),
    EitherWay(kNorthEast, kNorthWest),
    EitherWay(kSouthEast, kSouthWest),
    EitherWay(kArcRight, kArcLeft),
};

constexpr Step kUpForDown[] = {
    EitherWay(kNorth, kSouth),
    EitherWay(kNorthEast, kSouthEast),
    EitherWay(kNorthWest, kSouthWest),
    EitherWay(kArcRight, kArcLeft),
};

// Differs from kUpForDown only for codes that allow several headings: north with south ends as
// north here, but as south there.
constexpr Step kUpForDownOneByOne[] = {
    {{kNorth, kSouth}},
    {{kSouth, kNorth}},
    {{kNorthEast, kSouthEast}},
    {{kSouthEast, kNorthEast}},
    {{kNorthWest, kSouthWest}},
    {{kSouthWest, kNorthWest}},
    EitherWay(kArcRight, kArcLeft),
};

// Arc sides have no step, since turning does not change them. Neighbouring headings can merge:
// south with east becomes east, and the next step moves that to north, so one heading is left.
constexpr Step kQuarterTurn[] = {
    {{kSouth, kEast}},          {{kEast, kNorth}},          {{kNorth, kWest}},
    {{kWest, kSouth}},          {{kSouthWest, kSouthEast}}, {{kSouthEast, kNorthEast}},
    {{kNorthEast, kNorthWest}}, {{kNorthWest, kSouthWest}},
};

DWORD Transformed(DWORD code, std::span<const Step> steps) {
    DWORD result = code;
    for (const auto& [preferred, otherwise] : steps) {
        // Tests the original code, not the result. Otherwise a quarter turn would carry south on
        // through east, north and west, back to where it began.
        const Move& move = code & preferred.from ? preferred : otherwise;
        if (code & move.from) result = (result & ~move.from) | move.to;
    }
    return result;
}

// Expects 0 to 360 degrees. The first row that claims the angle wins: 45 is north-east by the
// first row, while 90 is not clearly below 90 and so reaches the second row as north. The row for
// 360 lets an angle just short of a full turn count as east.
DWORD HeadingOf(double degrees) {
    constexpr struct {
        double axis;
        DWORD along, beyond;
    } kQuadrants[] = {{0, kEast, kNorthEast},
                      {90, kNorth, kNorthWest},
                      {180, kWest, kSouthWest},
                      {270, kSouth, kSouthEast},
                      {360, kEast, kNorthEast}};
    for (const auto& [axis, along, beyond] : kQuadrants) {
        if (AlmostEqual(degrees, axis)) return along;
        if (ClearlyLess(degrees, axis + 90)) return beyond;
    }
    return 0;
}

}  // namespace

// Yields a single bit, so a caller can test it with & against a code that allows several
// directions.
DWORD CRebarType::GetDir(const CTwinVector& element) const {
    if (IsArc(element)) return CodeOf(element) == kArcCentreRight ? kArcRight : kArcLeft;
    return HeadingOf(element.GetXyDir(FALSE).GetAngleDegree());
}

DWORD CRebarType::GetAttrRev(DWORD code) const { return Transformed(code, kReversal); }
DWORD CRebarType::GetAttrMirrorX(DWORD code) const { return Transformed(code, kLeftForRight); }
DWORD CRebarType::GetAttrMirrorY(DWORD code) const { return Transformed(code, kUpForDown); }
DWORD CRebarType::GetAttrRevUpDown(DWORD code) const { return GetAttrMirrorY(code); }
DWORD CRebarType::GetAttrMirror(DWORD code) const { return Transformed(code, kUpForDownOneByOne); }
DWORD CRebarType::GetAttrRotate90(DWORD code) const { return Transformed(code, kQuarterTurn); }

void CRebarType::GetAttr(CDWordArray& out, const STRUCT_REBAR_TYPE* shape, BOOL reverse,
                         BOOL mirrorX, BOOL mirrorY, long quarterTurns) const {
    if (!shape) return out.RemoveAll();
    // Works on a copy, since the shape's own codes serve again for the next combination of turn,
    // direction and mirror.
    out.Copy(shape->m_dwArrSeg);
    if (reverse) std::ranges::reverse(out);
    for (DWORD& code : out) {
        // The order of these steps affects the result: east mirrored left for right and then
        // turned once becomes west, then south, but turned first it becomes north and stays north.
        if (reverse) code = GetAttrRev(code);
        if (mirrorX) code = GetAttrMirrorX(code);
        if (mirrorY) code = GetAttrMirrorY(code);
        for (long turn = 0; turn < quarterTurns; ++turn) code = GetAttrRotate90(code);
    }
}
