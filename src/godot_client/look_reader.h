#pragma once

#include <string_view>

#include "engine/dictionary.h"
#include "toon/look/look.h"

namespace ithmoor::godot_client::look {

/// Reads a script's look dictionary. Whatever is missing or of the wrong type keeps its default.
[[nodiscard]] toon::Look from_dict(const engine::Dictionary& dictionary, std::string_view role);

}  // namespace ithmoor::godot_client::look
