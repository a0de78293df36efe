/// The standard bar shapes.
#include "underspan/geometry/typed_ptr_array.h"
#include "underspan/rebar/rebar_type.h"

using namespace underspan;
using namespace underspan::segment;

namespace {

// Due east or either quadrant beside it, so the segment may rise or fall as long as it runs east:
// 0x80 | 0x1 | 0x2 is 0x83. The heading bits of one code are alternatives, not steps.
constexpr DWORD kEastward = kSouthEast | kEast | kNorthEast;
// Due north or either quadrant beside it. It shares the north-east quadrant with `kEastward`, so a
// rising segment can satisfy both.
constexpr DWORD kNorthward = kNorthEast | kNorth | kNorthWest;
// Due south or either quadrant beside it. One row of shape 24 joins it with `kEast`, to let the
// last leg run level as well as down.
constexpr DWORD kSouthward = kSouthWest | kSouth | kSouthEast;
// With both bits set the centre may lie on either side of the chord, so the arcs marked this way
// in shapes 128 and 129 may bend either way.
constexpr DWORD kAnyArc = kArcRight | kArcLeft;
// Two dimension bits in one code tie a single arc to two dimensions of the row. Shape 42 joins
// `kExtra1` with `kRadius2` for its first arc instead, so both of its arcs name the same radius.
constexpr DWORD kFirstArc = kRadius1 | kExtra1;
// Shares no bit with `kFirstArc` (0xC00000 against 0x300000), so a shape can record both arcs
// apart. The number belongs to the dimensions and not to the position along the bar: the second
// row of shape 40 meets this arc before the first one.
constexpr DWORD kSecondArc = kRadius2 | kExtra2;

// One way in which a shape may run. The same number stands in several rows where a bar may be run
// in more than one direction or with other headings, as 8 does three times.
struct StandardShape {
    // The value that `CRebar::m_nTypeRebar` has for this shape. Some of these numbers are named in
    // `shape_codes.h`, and the two must agree: 3 here is `kEvenChannel` there.
    long number;
    // The segments in their order along the bar. Shape 3 is 0x2004, 0x1001, 0x2040 and four zeros:
    // north by leg B, east by leg A, south by leg B again. The longest shapes, such as 37, use all
    // seven places, and an eighth code would not compile. A code may name no dimension, like the
    // bare `kSouthEast` in shape 39.
    DWORD codes[7];  ///< Padded with 0.
};

/// The first shape that fits wins, so the order decides which number a bar is given.
constexpr StandardShape kStandardShapes[] = {
    {1, {kEastward | kLegA}},
    {2, {kNorth | kLegB, kEast | kLegA}},
    {4, {kNorth | kLegB, kEast | kLegA, kSouth | kLegC}},
    {3, {kNorth | kLegB, kEast | kLegA, kSouth | kLegB}},
    {5, {kNorth | kOptional | kLegC, kArcRight | kLegB | kRadius, kEast | kLegA}},
    {5, {kSouth | kLegA, kArcRight | kLegB | kRadius, kWest | kLegC}},
    {6,
     {kSouth | kLegD, kEastward | kLegA, kArcLeft | kLegB | kRadius, kNorth | kOptional | kLegC}},
    {7,
     {kNorth | kLegC, kArcRight | kLegB | kRadius, kEast | kLegA, kArcRight | kLegB | kRadius,
      kSouth | kLegD}},
    {8, {kSouthEast | kLegB, kEast | kLegA | kAngle1}},
    {8, {kEast | kLegA, kNorthEast | kLegB | kAngle1}},
    {8, {kSouth | kLegB, kEastward | kLegA | kAngle1}},
    {11, {kEastward | kLegA, kNorthEast | kLegB, kEast | kLegC}},
    {13, {kSouth | kLegA, kEast | kLegB, kNorthEast | kLegC | kAngle1}},
    {24,
     {kSouthWest | kSouth | kLegA, kSouthEast | kLegB, kEast | kLegC | kAngle1,
      kNorthEast | kLegD | kAngle2}},
    {24,
     {kNorth | kLegA, kEastward | kLegB, kEastward | kLegC | kAngle1, kEastward | kLegD | kAngle2}},
    {24,
     {kNorth | kLegA, kEastward | kLegB, kEastward | kLegC | kAngle1,
      kEast | kSouthward | kLegD | kAngle2}},
    {25,
     {kSouthward | kLegA, kSouthEast | kLegB, kEast | kOptional | kLegC | kAngle1,
      kNorthEast | kLegD | kAngle2, kNorthward | kLegE}},
    {33, {kNorth | kLegB, kEast | kLegA, kNorth | kLegC}},
    {37,
     {kSouth | kLegA, kEast | kOptional | kLegB, kSouth | kSouthEast | kExtra1, kEast | kLegC,
      kNorthEast | kNorth | kExtra2, kEast | kLegD, kNorth | kLegE}},
    {38,
     {kSouthWest | kSouth | kLegA, kEast | kOptional | kLegB, kArcRight | kRadius, kEast | kLegC,
      kNorthEast | kLegD}},
    {39,
     {kSouth | kOptional | kLegA, kEast | kOptional | kLegB, kSouthEast, kEast | kLegC,
      kNorthEast | kOptional | kLegD, kArcRight | kSecondArc, kEastward | kLegE}},
    {40,
     {kSouthward | kLegA, kEast | kOptional | kLegB, kArcRight | kFirstArc, kEast | kLegC,
      kNorthEast | kNorth | kOptional | kLegD, kArcRight | kSecondArc, kEast | kLegE}},
    {40,
     {kEast | kLegE, kArcRight | kSecondArc, kSouthEast | kOptional | kLegD, kEast | kLegC,
      kArcRight | kFirstArc, kEast | kOptional | kLegB, kNorthward | kLegA}},
    {41,
     {kSouthward | kOptional | kLegA, kEast | kOptional | kLegB, kArcRight | kFirstArc,
      kEast | kOptional | kLegC, kArcRight | kSecondArc, kEast | kOptional | kLegD,
      kNorthward | kOptional | kLegE}},
    {42,
     {kEast | kLegA, kArcRight | kExtra1 | kRadius2, kSouthEast | kOptional | kLegD, kEast | kLegC,
      kNorthEast | kOptional | kLegD, kArcRight | kSecondArc, kEast | kLegE}},
    {43,
     {kSouth | kLegA, kEast | kLegB, kNorthEast | kNorth | kOptional | kLegC, kArcRight | kRadius,
      kEast | kLegD}},
    {44,
     {kSouthward | kOptional | kLegA, kEast | kOptional | kLegB, kArcRight | kFirstArc,
      kEast | kOptional | kLegC}},
    {45, {kSouth | kLegA, kEast | kOptional | kLegB, kSouthEast | kLegC, kEast | kLegD}},
    {46, {kSouthWest | kOptional | kLegB, kEast | kLegA | kAngle1}},
    {47, {kEast | kLegB, kEast | kNorthEast | kLegA, kEast | kLegC | kAngle1}},
    {62, {kSouthEast | kLegB, kEast | kLegA | kAngle1, kNorthEast | kLegC | kAngle2}},
    {66,
     {kEast | kSouthEast | kLegA, kEast | kSouthEast | kLegB | kAngle1, kSouth | kLegC | kAngle2}},
    {66,
     {kNorth | kLegC, kEast | kNorthEast | kLegB | kAngle1, kEast | kNorthEast | kLegA | kAngle2}},
    {68, {kSouth | kLegA, kSouthEast | kLegB, kEastward | kLegC | kAngle1, kNorth | kLegD}},
    {75, {kNorth | kLegB, kArcRight | kLegA, kSouth | kLegC}},
    {77, {kEast | kLegA, kArcLeft | kLegB, kNorthEast | kNorthWest | kLegC}},
    {78, {kSouth | kLegA, kSouthEast | kLegB, kEast | kLegC}},
    {80, {kNorthEast | kLegA, kArcRight | kLegB | kRadius, kSouthEast | kLegA | kAngle1}},
    {84, {kSouthEast | kLegA, kEast | kLegB, kNorthEast | kLegC}},
    {84, {kSouthward | kLegA, kEastward | kLegB, kNorthEast | kNorthWest | kLegC}},
    {84, {kSouthWest | kSouthEast | kLegA, kEastward | kLegB, kNorthward | kLegC}},
    {9, {kSouthEast | kLegB, kEast | kLegA | kAngle1, kNorthEast | kLegB | kAngle2}},
    {87,
     {kNorthward | kLegA, kArcRight | kFirstArc, kEast | kLegB, kArcRight | kSecondArc,
      kSouthward | kLegC}},
    {91,
     {kNorth | kLegA, kNorthEast | kExtra1, kEastward | kLegB, kSouthEast | kExtra2,
      kSouth | kLegC}},
    {106,
     {kSouth | kLegA, kEast | kOptional | kLegB, kArcLeft | kFirstArc, kEast | kOptional | kLegC,
      kArcLeft | kSecondArc, kEast | kOptional | kLegD, kNorth | kLegE}},
    {107,
     {kSouth | kLegA, kEast | kOptional | kLegB, kArcLeft | kFirstArc, kEast | kOptional | kLegC,
      kArcLeft | kSecondArc, kEast | kNorthEast | kLegD}},
    {108, {kSouth | kLegB, kEast | kLegA, kNorthEast | kLegC, kNorth | kLegD}},
    {119, {kEast | kLegB, kSouthward | kLegA, kWest | kLegC}},
    {119, {kWest | kLegC, kNorthward | kLegA, kEast | kLegB}},
    {120,
     {kSouthEast | kLegA, kSouth | kLegB | kAngle1, kEast | kLegC, kNorth | kLegB,
      kNorthEast | kLegA}},
    {123,
     {kSouth | kSouthEast | kLegB, kEastward | kLegC | kAngle1,
      kEast | kOptional | kLegC | kAddToLeg, kNorthEast | kNorth | kLegD | kAngle2, kEast | kLegA}},
    {124,
     {kEast | kLegA, kSouth | kSouthEast | kLegB, kEastward | kLegC | kAngle1,
      kNorthEast | kNorth | kLegD | kAngle2, kEast | kLegA}},
    {128,
     {kSouthWest | kSouth | kLegA, kEast | kOptional | kLegB, kAnyArc | kFirstArc,
      kEast | kOptional | kLegC, kAnyArc | kSecondArc, kArcRight | kLegC | kRadius}},
    {129, {kAnyArc | kFirstArc, kArcRight | kLegA | kRadius, kAnyArc | kSecondArc}},
};

}  // namespace

// Emptying the array first keeps a repeated call from entering the table twice.
void CRebarType::InitRebarType() {
    DeleteAllTypedPtrArray(m_arrRebarType);
    // Entries keep the order of the table, on which a search for the first fit depends. Shapes 4
    // and 62, with separate legs B and C, stand before their even forms 3 and 9;
    // `OptimizationRebar` turns the former into the latter when the two legs are equal.
    for (const auto& [number, codes] : kStandardShapes) {
        // The array takes ownership, and the returned reference lets the entry be filled in place
        // after it has been added.
        STRUCT_REBAR_TYPE& shape = AddOwned(m_arrRebarType, std::make_unique<STRUCT_REBAR_TYPE>());
        shape.m_nRebarType = number;
        for (const DWORD code : codes) {
            // Leaving out the padding makes the length of `m_dwArrSeg` the number of segments:
            // shape 2 gets two entries, not seven. No real code is lost, as each has at least a
            // heading or an arc bit.
            if (code != 0) shape.m_dwArrSeg.Add(code);
        }
    }
}
