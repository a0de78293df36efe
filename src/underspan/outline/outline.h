/// Outlines of named lines and arcs.
#pragma once

#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector.h"
#include "underspan/outline/twin_vector_array.h"
