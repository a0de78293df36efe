/// The classes that Underspan shares with its six sibling libraries.
#pragma once

#include "underspan/sibling_inline/dessel/canvas.h"
#include "underspan/sibling_inline/dessel/canvas_base.h"
#include "underspan/sibling_inline/dessel/draw_objects.h"
#include "underspan/sibling_inline/dessel/grid_canvas.h"
#include "underspan/sibling_inline/dessel/objects_3d.h"
#include "underspan/sibling_inline/dessel/styles.h"
#include "underspan/sibling_inline/dessel/tools.h"
#include "underspan/sibling_inline/pixhold/image.h"
#include "underspan/sibling_inline/pixhold/picture.h"
#include "underspan/sibling_inline/routamo/centre_line.h"
#include "underspan/sibling_inline/routamo/clothoid.h"
#include "underspan/sibling_inline/routamo/line_info.h"
#include "underspan/sibling_inline/routamo/line_split.h"
#include "underspan/sibling_inline/routamo/profile.h"
#include "underspan/sibling_inline/tabulon/grid_cell.h"
#include "underspan/sibling_inline/tabulon/grid_ctrl.h"
