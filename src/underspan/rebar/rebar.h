/// Reinforcement: schedule rows, the design basis, shape recognition and bar details.
#pragma once

#include "underspan/rebar/basic_conc_info.h"
#include "underspan/rebar/place_by_block.h"
#include "underspan/rebar/quarlen_std.h"
#include "underspan/rebar/rebar_dim.h"
#include "underspan/rebar/rebar_info_cycle.h"
#include "underspan/rebar/rebar_row.h"
#include "underspan/rebar/rebar_type.h"
#include "underspan/rebar/section_records.h"
#include "underspan/rebar/segment_code.h"
#include "underspan/rebar/shape_codes.h"
#include "underspan/rebar/shear_detail.h"
