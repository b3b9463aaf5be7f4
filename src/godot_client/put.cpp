/*
 * Moves the variant it was given by value into the dictionary.
 */
#include "godot_client/put.h"

namespace ithmoor::godot_client::map {

void put(engine::Dictionary& dictionary, std::string_view key, engine::Variant value) {
    dictionary.set(key, std::move(value));
}

}  // namespace ithmoor::godot_client::map
