/// Rewriting a row as the simplest shape that describes its bar.
#include <algorithm>

#include "underspan/geometry/compare.h"
#include "underspan/rebar/legs.h"
#include "underspan/rebar/quarlen_std.h"
#include "underspan/rebar/shape_codes.h"

using namespace underspan;
using namespace underspan::bar_shape;

namespace {

/// A leg that varies by no more than this is fixed, in millimetres.
constexpr double kFixedLegTolerance = 0.01;

bool IsZero(const Leg& leg) { return AlmostEqual(leg.longest, 0) && AlmostEqual(leg.shortest, 0); }
bool IsAtMostZero(const Leg& leg) { return AtMost(leg.longest, 0) && AtMost(leg.shortest, 0); }

bool AreEqual(const Leg& first, const Leg& second) {
    return AlmostEqual(first.longest, second.longest) &&
           AlmostEqual(first.shortest, second.shortest);
}

/// Each rule rewrites the legs for the simpler shape and returns that shape, or leaves the row
/// alone and returns `kNone`. No rule leads back, so applying them comes to an end.
class Simplifier {
public:
    explicit Simplifier(CRebar& row) : m_row(row), m_legs(row) {}

    long SimplerShape() {
        switch (m_row.m_nTypeRebar) {
            case kEll:
            case kEvenChannel: return Straighten();
            case kChannel: return PairEqualSides(kEvenChannel);
            case kTrough: return PairEqualSides(kEvenTrough);
            case kRoundedEll: return DropMissingArc();
            case kCranked: return ResolveCrank();
            case kRoundedHoop: return FlattenHoop();
            case kZed: return AlmostEqual(m_legs.c.longest, 0) ? kEll : kNone;
            case kAcuteEll: return DropSquareAngle(kEll);
            case kSkewZed: return DropSquareAngle(kZed);
            case kTwoArcChannel: return PairArcs();
            default: return kNone;
        }
    }

private:
    bool IsSquare() const { return AlmostEqual(m_row.m_dAngle1, 90); }

    long Straighten() {
        if (!IsZero(m_legs.b)) {
            if (!IsZero(m_legs.a)) return kNone;
            m_legs.a = m_legs.b;
        }
        m_legs.b.Clear();
        return kStraightBar;
    }

    long PairEqualSides(long evenShape) {
        if (!AreEqual(m_legs.b, m_legs.c)) return kNone;
        m_legs.c.Clear();
        return evenShape;
    }

    long DropMissingArc() {
        if (!IsZero(m_legs.b)) return kNone;
        m_legs.b = m_legs.c;
        m_legs.c.Clear();
        m_row.m_dLength_R = 0;
        return kEll;
    }

    long ResolveCrank() const {
        if (AlmostEqual(m_legs.b.longest, 0)) return kStraightBar;
        return IsSquare() ? kEll : kNone;
    }

    /// Without one pair of sides, the four corner arcs join up to two half circles.
    long FlattenHoop() {
        const bool lacksA = AtMost(m_legs.a.longest, 0);
        if (!lacksA && !AtMost(m_legs.b.longest, 0)) return kNone;
        if (lacksA) m_legs.a = m_legs.b;
        m_legs.b = LengthRange{2 * m_legs.c.shortest, 2 * m_legs.c.longest};
        m_legs.c.Clear();
        return kFlatHoop;
    }

    long DropSquareAngle(long squareShape) {
        if (!IsSquare()) return kNone;
        m_row.m_dAngle1 = 0;
        return squareShape;
    }

    /// Without straights between the arms and the arcs, leg B can stand for both arcs.
    long PairArcs() {
        if (!IsAtMostZero(m_legs.b) || !IsAtMostZero(m_legs.d)) return kNone;
        const LengthRange firstArm = m_legs.a.Range();
        m_legs.a = m_legs.c;
        m_legs.b = LengthRange{std::min(m_legs.extra1.shortest, m_legs.extra2.shortest),
                               std::max(m_legs.extra1.longest, m_legs.extra2.longest)};
        m_legs.c = firstArm;
        m_legs.d = LengthRange{m_row.m_dLength_E, m_row.m_dLength_E};
        m_row.m_dLength_E = 0;
        m_legs.extra1.Clear();
        m_legs.extra2.Clear();
        return kRoundedChannel;
    }

    CRebar& m_row;
    Legs m_legs;
};

}  // namespace

BOOL CQuarlenStd::OptimizationRebar(CRebar* row) const {
    if (!row) return FALSE;
    Simplifier simplifier(*row);
    for (long shape; (shape = simplifier.SimplerShape()) != kNone;) row->m_nTypeRebar = shape;

    // This comes last by design: the new shape is simplified only when the host asks again.
    if (row->m_nTypeRebar == kLappedRoundedEll && row->m_nJoint == 0) {
        row->m_nTypeRebar = kRoundedEll;
    }
    for (const Leg& leg : Legs(*row).AToD()) {
        if (AlmostEqual(leg.longest, leg.shortest, kFixedLegTolerance)) leg.shortest = 0;
    }
    return TRUE;
}
