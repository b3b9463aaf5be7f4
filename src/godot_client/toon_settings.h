#pragma once

#include "toon/geometry/quality.h"

// The settings of all builders and rigs in the process. A call reads them once and passes the copy down.

namespace ithmoor::godot_client::toon_settings {

[[nodiscard]] toon::Settings current();

void set_detail(toon::Detail detail);
void set_life(bool life);

}  // namespace ithmoor::godot_client::toon_settings
