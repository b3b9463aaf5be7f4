#pragma once

#include "engine/dictionary.h"
#include "protocol/character.h"

namespace ithmoor::godot_client::appearance {

/// The look dictionary, which scripts pass on to the character builder. Nothing is checked, sorted or left out.
[[nodiscard]] engine::Dictionary to_dict(const protocol::Appearance& appearance);

}  // namespace ithmoor::godot_client::appearance
