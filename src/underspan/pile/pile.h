/// Pile foundations and soil borings.
#pragma once

#include "underspan/pile/boring.h"
#include "underspan/pile/cage_settings.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/ex_pile_data.h"
#include "underspan/pile/pile_data.h"
#include "underspan/pile/pile_row.h"
#include "underspan/pile/pile_values.h"
