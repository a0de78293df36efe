/// Reinforcement: schedule rows, the design basis, shape recognition and bar details.
#pragma once

#include "underspan/rebar/basic_conc_info.h"
#include "underspan/rebar/rebar_dim.h"
#include "underspan/rebar/rebar_row.h"
#include "underspan/rebar/shape_codes.h"
