/// The classes that Underspan shares with its six sibling libraries.
#pragma once

#include "underspan/sibling_inline/routamo/centre_line.h"
#include "underspan/sibling_inline/routamo/clothoid.h"
#include "underspan/sibling_inline/routamo/line_info.h"
#include "underspan/sibling_inline/routamo/line_split.h"
#include "underspan/sibling_inline/routamo/profile.h"
