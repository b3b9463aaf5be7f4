#pragma once

#include <string_view>

#include "engine/dictionary.h"

namespace ithmoor::godot_client::map {

/// Stores a value under a String key, a text fixed in the program. Integers become ints, floats are widened, texts
/// become Strings and enumeration values StringNames. A container or an object is shared, not copied.
void put(engine::Dictionary& dictionary, std::string_view key, engine::Variant value);

}  // namespace ithmoor::godot_client::map
