/// Our stand-in for the host framework: text, archives, collections and windows.
#pragma once

#include "underspan/platform/archive.h"
#include "underspan/platform/archive_fields.h"
#include "underspan/platform/arrays.h"
#include "underspan/platform/dialog.h"
#include "underspan/platform/exceptions.h"
#include "underspan/platform/extension_module.h"
#include "underspan/platform/file.h"
#include "underspan/platform/numeric.h"
#include "underspan/platform/object.h"
#include "underspan/platform/pixels.h"
#include "underspan/platform/pointer_collections.h"
#include "underspan/platform/text.h"
#include "underspan/platform/thread.h"
#include "underspan/platform/types.h"
#include "underspan/platform/window.h"
