/// Design values of concrete. Strengths and moduli are kgf/cm².
#pragma once

#include "underspan/platform/types.h"

/// The stress-block factor: 0.85 up to a strength of 280, then 0.007 less for each whole 10, but
/// at least 0.65.
UNDERSPAN_API double GetBeta1(double fck);

/// The modulus of elasticity for a unit weight in tf/m³; 2.3 takes the codes' short forms.
/// `bySIFormulas` changes the formulas, not the units; among those, `byMeanStrength` takes the
/// cube root of fck + 8 MPa.
UNDERSPAN_API double GetValueEc(double fck, double unitWeight, BOOL bySIFormulas,
                                BOOL byMeanStrength);
