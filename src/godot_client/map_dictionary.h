#pragma once

#include "engine/dictionary.h"
#include "protocol/map_layout.h"

namespace ithmoor::godot_client::map {

/// A town as scripts see it: in metres, with every upper storey back on its building, and with a new `IthmoorTerrain`.
/// The spawn point alone goes by the current floor frames, so set those first for a session's own map.
[[nodiscard]] engine::Dictionary to_godot(const protocol::MapLayout& layout);

}  // namespace ithmoor::godot_client::map
