#include "engine/string.h"

namespace ithmoor::engine {
namespace {

/// An empty view may point nowhere.
const char* characters_of(std::string_view text) { return text.empty() ? "" : text.data(); }

}  // namespace

String::String(std::string_view text) : Opaque(Raw{}) {
    abi::api.string_new_with_utf8_chars_and_len2(this, characters_of(text), std::ssize(text));
}

std::string String::text() const {
    // The engine encodes the whole text on every call, and most texts are short enough to need only one.
    std::array<char, 128> start;
    const std::int64_t length = abi::api.string_to_utf8_chars(this, start.data(), std::ssize(start));
    if (length <= std::ssize(start)) return {start.data(), static_cast<std::size_t>(length)};

    std::string whole(length, '\0');
    abi::api.string_to_utf8_chars(this, whole.data(), length);
    return whole;
}

StringName::StringName(std::string_view text) : Opaque(Raw{}) {
    abi::api.string_name_new_with_utf8_chars_and_len(this, characters_of(text), std::ssize(text));
}

std::string StringName::text() const {
    String string(Raw{});
    const void* const source = this;
    abi::api.string_from_name(&string, &source);
    return string.text();
}

}  // namespace ithmoor::engine
