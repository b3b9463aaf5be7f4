#pragma once

#include "client/session_state.h"

namespace ithmoor::client {

/// One frame's work: takes in what the server has said, plays the others back, and reports to the server.
void run_frame(const Turn& turn);

}  // namespace ithmoor::client
