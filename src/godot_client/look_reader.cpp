/*
 * Turns a script's dictionary into a `toon::Look` without ever reporting an error: a value that
 * does not fit falls back or is dropped. `from_dict` builds the worn items and the pinned sliders
 * first, then fills the byte fields from the `toon::LOOK_BYTES` table and settles the hair last.
 */
#include "godot_client/look_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/numeric.h"
#include "engine/array.h"

namespace ithmoor::godot_client::look {
namespace {

using engine::Dictionary;

std::int64_t integer_at(const Dictionary& dictionary, std::string_view key) {
    return dictionary.get<std::int64_t>(key).value_or(0);
}

/// Of the array under a key, those elements that have exactly this type.
template <class Element>
std::vector<Element> elements_at(const Dictionary& dictionary, std::string_view key) {
    std::vector<Element> elements;
    const auto array = dictionary.get<engine::Array>(key);
    if (!array) return elements;
    const std::size_t size = array->size();
    elements.reserve(size);
    for (std::size_t index = 0; index < size; ++index) {
        // A misfit is skipped, not replaced, so later elements move up and the result can be
        // shorter than the array.
        if (auto element = (*array)[index].as<Element>()) elements.push_back(std::move(*element));
    }
    return elements;
}

std::vector<toon::WornItem> worn_items(const Dictionary& dictionary) {
    const auto items = elements_at<Dictionary>(dictionary, "worn");
    std::vector<toon::WornItem> worn;
    worn.reserve(items.size());
    for (const Dictionary& item : items) {
        // Only the bits under the mask survive, so -1 gives the mask itself.
        const std::uint32_t color = wrap<std::uint32_t>(integer_at(item, "color")) & toon::WornItem::COLOR_MASK;
        worn.push_back({.slot = item.text_of("slot"), .kind = item.text_of("kind"), .color = color});
    }
    return worn;
}

std::optional<toon::Sliders> pinned_sliders(const Dictionary& dictionary) {
    const auto numbers = elements_at<double>(dictionary, "sliders");
    // Misfits are dropped before the count, so four floats and a text still pass, while three
    // floats and an int pin nothing.
    if (numbers.size() != 4) return std::nullopt;
    const auto slider = [&](std::size_t index) { return static_cast<float>(numbers[index]); };
    return toon::Sliders{.stoutness = slider(0), .bust = slider(1), .height = slider(2), .leg_length = slider(3)};
}

}  // namespace

toon::Look from_dict(const Dictionary& dictionary, std::string_view role) {
    toon::Look look{.worn = worn_items(dictionary), .role = std::string(role), .pinned = pinned_sliders(dictionary)};
    for (const auto& [name, field] : toon::LOOK_BYTES) {
        // Numbers out of range stop at the nearer end: 300 becomes 255 and -5 becomes 0.
        look.*field = saturate<std::uint8_t>(integer_at(dictionary, name));
    }
    // The same key holds either a number, read above, or the name of a style.
    look.hair_force = toon::hair_named(dictionary.text_of("hair"));
    return look;
}

}  // namespace ithmoor::godot_client::look
