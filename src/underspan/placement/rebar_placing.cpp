/*
 * Holds the storage for the engine's shared comparison tolerance.
 */
#include "underspan/placement/rebar_placing.h"

#include "underspan/geometry/compare.h"

// Constant-initialised, so no dynamic initialiser can read it as 0.
constinit double CRebarPlacing::m_dCorrectLevelOfDouble = underspan::kTolerance;
