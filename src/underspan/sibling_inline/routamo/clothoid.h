#pragma once

#include <array>

#include "underspan/geometry/point.h"
#include "underspan/sibling_inline/exported.h"

/// A transition curve. It starts at its straight end, and lengths are millimetres from there.
class UNDERSPAN_API CClothoid {
public:
    CClothoid() = default;
    UNDERSPAN_COPYABLE(CClothoid);
    virtual ~CClothoid() = default;

    /// The point after `length`, by `m_dComplexA` for a complex curve and else by `m_dA`.
    CDPoint GetXy_Clothoid(double length) const;
    /// The same point for the clothoid parameter `parameter`, as seen from the start along the
    /// start direction. A parameter of 0 gives a straight.
    CDPoint GetXyIncreaseVector_Clothoid(double parameter, double length) const;

    /// The start direction, as an angle in radians and as the unit pair that points are turned by.
    UNDERSPAN_KEEP void SetZzAngFir_Clothoid(double angle) { m_dZzAngFir = angle; }
    UNDERSPAN_KEEP void SetAngFir_Clothoid(CDPoint direction) { m_xyAngFir = direction; }

    /// Along the start tangent: to the intersection point, and to the foot of the arc's centre.
    UNDERSPAN_KEEP double GetLengthBtcToIp_Clothoid() const { return m_dLengthBtcToIp; }
    UNDERSPAN_KEEP double GetXm1_Clothoid() const { return m_dXm1; }
    /// How far the transition shifts the arc away from the start tangent.
    UNDERSPAN_KEEP double GetLengthDeltaR1_Clothoid() const { return m_dLengthDeltaR1; }

    /// Negative when the curve bends to the right.
    std::int32_t m_nTurn = 1;
    double m_dRadius = 0;
    /// The clothoid parameter: its square is radius times length.
    double m_dA = 0;
    double m_dLength = 0;
    /// The parameter and the second radius of a transition between two arcs.
    double m_dComplexA = 0;
    double m_dComplexRadius = 0;
    CDPoint m_xyStart;
    double m_dLengthBtcToIp = 0;
    double m_dXm1 = 0;
    double m_dLengthDeltaR1 = 0;
    double m_dZzAngFir = 0;
    CDPoint m_xyAngFir{1, 0};

    /// For the host; the library only copies them.
    std::array<double, 10> m_spareNumbers{};
    std::array<CDPoint, 10> m_sparePoints{};

protected:
    /// Whether the curve joins two arcs: it has a positive radius and both complex values.
    BOOL IsTypeComplexLine_Clothoid() const;
};
