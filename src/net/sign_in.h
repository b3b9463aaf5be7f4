#pragma once

#include "base/channel.h"
#include "base/result.h"
#include "net/config.h"
#include "net/event.h"
#include "net/options.h"
#include "net/session_file.h"

namespace ithmoor::net {

/// Obtains the session's ticket: the one it was given, else the saved guest's, else a new guest's, whose token it
/// saves.
[[nodiscard]] Result<protocol::WorldTicket> sign_in(const Config& config, const SessionFile& saved,
                                                    const Sender<Event>& events, const Options& options);

}  // namespace ithmoor::net
