/// Geometry in space, text, design tables and root finders. The rest of the library calls none.
#pragma once

#include "underspan/base_extras/design/bar_tables.h"
#include "underspan/base_extras/design/base_units.h"
#include "underspan/base_extras/design/concrete.h"
#include "underspan/base_extras/design/lookups.h"
#include "underspan/base_extras/plain_numbers.h"
#include "underspan/base_extras/root_finders.h"
#include "underspan/base_extras/text/line_parsing.h"
#include "underspan/base_extras/text/number_text.h"
#include "underspan/base_extras/text/station_text.h"
#include "underspan/base_extras/text/symbols.h"
#include "underspan/base_extras/text/utf8.h"
#include "underspan/base_extras/text/wide_conversion.h"
#include "underspan/base_extras/window_placement.h"
