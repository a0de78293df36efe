/// Bridge bearings: the record, the makers' catalogue and the dialog that picks from it.
#pragma once

#include "underspan/bearing/ddword_array.h"
#include "underspan/bearing/matrix_str.h"
#include "underspan/bearing/resource_ids.h"
#include "underspan/bearing/shoe_box.h"
#include "underspan/bearing/shoe_dialog.h"
#include "underspan/bearing/shoe_jewon.h"
