/// The paired lengths of a schedule row, handled as one value.
#pragma once

#include <array>

#include "underspan/rebar/rebar_row.h"

namespace underspan {

struct LengthRange {
    double Mean() const { return (shortest + longest) / 2; }
    /// What the pair adds to the length of a bar.
    double Effective() const { return shortest == 0 ? longest : Mean(); }

    double shortest = 0;
    double longest = 0;
};

/// Two fields of a row, read and written as one `LengthRange`.
struct Leg {
    Leg(double& shortestField, double& longestField)
        : shortest(shortestField), longest(longestField) {}
    Leg(const Leg&) = default;

    LengthRange Range() const { return {shortest, longest}; }

    Leg& operator=(LengthRange range) {
        shortest = range.shortest;
        longest = range.longest;
        return *this;
    }
    Leg& operator=(const Leg& other) { return *this = other.Range(); }
    void Clear() { *this = LengthRange(); }

    double& shortest;
    double& longest;
};

/// A view of every pair in a row.
struct Legs {
    explicit Legs(CRebar& row)
        : a(row.m_dLengthMin_A, row.m_dLengthMax_A),
          b(row.m_dLengthMin_B, row.m_dLengthMax_B),
          c(row.m_dLengthMin_C, row.m_dLengthMax_C),
          d(row.m_dLengthMin_D, row.m_dLengthMax_D),
          extra1(row.m_dExtraMin1, row.m_dExtraMax1),
          extra2(row.m_dExtraMin2, row.m_dExtraMax2),
          radius1(row.m_dRadiusMin1, row.m_dRadiusMax1),
          radius2(row.m_dRadiusMin2, row.m_dRadiusMax2) {}

    std::array<Leg, 4> AToD() const { return {a, b, c, d}; }

    Leg a, b, c, d;
    Leg extra1, extra2;
    Leg radius1, radius2;
};

/// Sets legs A to E, the bend radius and both additional lengths to 0.
inline void ClearLengths(CRebar& row) {
    const Legs legs(row);
    for (Leg leg : {legs.a, legs.b, legs.c, legs.d, legs.extra1, legs.extra2}) leg.Clear();
    row.m_dLength_E = 0;
    row.m_dLength_R = 0;
}

}  // namespace underspan
