/*
 * Converts the client layer's values to engine variants by recursion: to_variant picks a case by
 * the held type, and lists and maps come back to it for each element, so nested values are
 * converted too.
 */
#include "godot_client/client_values.h"

#include <variant>

#include "base/overloaded.h"
#include "client/floor_frames.h"
#include "godot_client/scene_values.h"

namespace ithmoor::godot_client {
namespace {

using client::Val;
using engine::Variant;

engine::Color to_color(Val::Color color) {
    // Takes one byte of a packed RGB number and scales it to the range 0 to 1: 0xFF8000 gives r 1,
    // g 128/255 and b 0.
    const auto channel = [&](int shift) { return static_cast<float>((color.rgb >> shift) & 0xFF) / 255; };
    return {.r = channel(16), .g = channel(8), .b = channel(0), .a = 1};
}

}  // namespace

// The generic case takes the held types without a case of their own, which must convert to a
// Variant by themselves.
Variant to_variant(const Val& value) {
    return std::visit(Overloaded{
                          [](Val::Name name) -> Variant { return engine::constant_name(name.text); },
                          [](Val::Color color) -> Variant { return to_color(color); },
                          [](Val::Pos pos) -> Variant { return to_vector3(client::map::ground(pos)); },
                          [](const Val::List& list) -> Variant { return to_array(list); },
                          [](const Val::Map& map) -> Variant { return to_dictionary(map); },
                          [](const auto& plain) -> Variant { return plain; },
                      },
                      value.any());
}

engine::Array to_array(const Val::List& list) { return engine::Array::from(list, to_variant); }

engine::Dictionary to_dictionary(const Val::Map& map) {
    engine::Dictionary dictionary;
    for (const auto& [key, value] : map) dictionary.set(key, to_variant(value));
    return dictionary;
}

}  // namespace ithmoor::godot_client
