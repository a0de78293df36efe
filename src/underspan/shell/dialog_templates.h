/// The library's resources.
#pragma once

#include "underspan/platform/dialog_template.h"

namespace underspan {

std::span<const DialogTemplate> DialogTemplates();

}  // namespace underspan
