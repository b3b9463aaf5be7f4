#pragma once

#include <optional>

#include "client/script_dictionary.h"
#include "client/val.h"
#include "protocol/login.h"

// A ticket travels from the account node to the client node through the scripts, as a dictionary.

namespace ithmoor::client::account {

[[nodiscard]] Val::Map ticket_to_dict(const protocol::WorldTicket& ticket);

/// None unless it names a ticket, a world and a character. Unusable coins count as 0.
[[nodiscard]] std::optional<protocol::WorldTicket> ticket_from_dict(const ScriptDictionary& dictionary);

}  // namespace ithmoor::client::account
