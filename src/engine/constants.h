#pragma once

#include <string_view>

// Engine texts that are made on first use and kept until the library is de-initialised. This stands in for statics,
// which would outlive the engine. Nothing is ever evicted: pass only texts that are fixed in the program.

namespace ithmoor::engine {

class StringName;
class Variant;

[[nodiscard]] const StringName& constant_name(std::string_view text);

/// The text as a String, in the form that a dictionary takes as a key.
[[nodiscard]] const Variant& constant_key(std::string_view text);

void release_constants();

}  // namespace ithmoor::engine
