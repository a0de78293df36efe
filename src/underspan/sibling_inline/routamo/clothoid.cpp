/*
 * Evaluates a transition curve by picking its parameter, following a `Stretch` from the origin
 * along +x, then turning and shifting the result into place.
 */
#include "underspan/sibling_inline/routamo/clothoid.h"

#include "underspan/sibling_inline/routamo/centre_line.h"

CDPoint CClothoid::GetXy_Clothoid(double length) const {
    const double parameter = IsTypeComplexLine_Clothoid() ? m_dComplexA : m_dA;
    return m_xyStart + GetXyIncreaseVector_Clothoid(parameter, length).Rotate(m_xyAngFir);
}

CDPoint CClothoid::GetXyIncreaseVector_Clothoid(double parameter, double length) const {
    // The curvature grows by 1/A² per millimetre: a parameter of 200 gives 0.01 after 400 mm.
    const double rate = parameter == 0 ? 0 : 1 / (parameter * parameter);
    return underspan::Stretch{{}, 0, m_nTurn < 0 ? -rate : rate}.After(length).point;
}

BOOL CClothoid::IsTypeComplexLine_Clothoid() const {
    return m_dComplexA != 0 && m_dComplexRadius != 0 && m_dRadius > 0;
}
