#pragma once

#include <optional>
#include <string_view>

#include "client/val.h"
#include "protocol/server_msg.h"

namespace ithmoor::client::bridge {

/// A server message as scripts see it.
struct ServerEvent {
    std::string_view kind;
    Val::Map data;
};

/// None for ticks, corrections, looks and placements, which have signals of their own, and for pongs.
[[nodiscard]] std::optional<ServerEvent> event(const protocol::ServerMsg& message);

/// A pong's event needs more than the message: how long ago its ping left.
[[nodiscard]] ServerEvent pong_event(const protocol::ServerMsg::Pong& pong, double rtt_ms);

/// What there is to know of a creature's act beyond its name.
[[nodiscard]] Val::Map act_details(const protocol::CreatureAct& act);

}  // namespace ithmoor::client::bridge
