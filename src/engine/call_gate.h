#pragma once

// Decides whether the library may serve a call at all. Only the engine's initialisation callbacks change it.

namespace ithmoor::engine {

/// From now on calls are served on this thread, and on no other.
void open_call_gate();

/// From now on every script call fails with this cause, a text fixed in the program.
void close_call_gate(const char* cause);

/// Throws on any thread but the engine's main one.
void require_main_thread();

/// Throws on any thread but the engine's main one, and when the gate is closed.
void pass_call_gate();

}  // namespace ithmoor::engine
