/// Everything that Underspan offers. Each folder has an umbrella header of its own.
#pragma once

#include "underspan/approach_slab/approach_slab.h"
#include "underspan/base_extras/base_extras.h"
#include "underspan/bearing/bearing.h"
#include "underspan/geometry/geometry.h"
#include "underspan/outline/outline.h"
#include "underspan/pile/pile.h"
#include "underspan/placement/placement.h"
#include "underspan/platform/platform.h"
#include "underspan/rebar/rebar.h"
#include "underspan/shell/shell.h"
#include "underspan/sibling_inline/sibling_inline.h"
