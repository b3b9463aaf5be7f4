#pragma once

#include "engine/binder.h"
#include "godot_client/ithmoor_client.h"

namespace ithmoor::godot_client {

/// A method for each row of the table of commands, and the queries that need no session. All of them are const.
void bind_commands(engine::Binder<IthmoorClient> client);

}  // namespace ithmoor::godot_client
