/// The placement engine.
#pragma once

#include "underspan/placement/rebar_placing.h"
