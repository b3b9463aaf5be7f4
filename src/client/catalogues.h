#pragma once

#include "client/val.h"
#include "protocol/enums.h"

// The fixed facts of the game that scripts ask about. None of them depends on a session.

namespace ithmoor::client::bridge {

/// The weight is that of one item, where an event's is that of the stack.
[[nodiscard]] Val::Map item_info(protocol::ItemKind kind);

/// Limits, ranges and paces. Most are the server's to enforce; scripts only show them.
[[nodiscard]] Val::Map constants();

/// The skill groups, each with its skills and whether they have an effect yet.
[[nodiscard]] Val::List skill_catalog();

/// The combat actions with their costs and timings.
[[nodiscard]] Val::List abilities();

}  // namespace ithmoor::client::bridge
