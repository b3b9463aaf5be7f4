#pragma once

#include <optional>
#include <string_view>

#include "protocol/client_msg.h"

namespace ithmoor::client::bridge {

/// What a typed line means: "/global" or "/g" and "/say" or "/s" in front, in any case, choose the channel, and
/// anything else is said as it stands. The text is trimmed; none when nothing is left to send.
[[nodiscard]] std::optional<protocol::ClientMsg::Chat> parse_chat(std::string_view line);

}  // namespace ithmoor::client::bridge
