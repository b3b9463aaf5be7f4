#pragma once

#include "base/result.h"
#include "engine/dictionary.h"
#include "protocol/login.h"

namespace ithmoor::godot_client::account {

/// The outcome of a request as scripts see it. Its first key is "kind"; a refusal and a failure are both an "error".
[[nodiscard]] engine::Dictionary reply_to_dict(const Result<protocol::LoginReply>& outcome);

}  // namespace ithmoor::godot_client::account
