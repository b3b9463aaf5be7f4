#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/script_dictionary.h"
#include "client/val.h"
#include "engine/array.h"
#include "engine/dictionary.h"

// The client layer's values as the engine's, and the engine's dictionaries as the client layer reads them.

namespace ithmoor::godot_client {

/// Positions go through the floor frames as they are now.
[[nodiscard]] engine::Variant to_variant(const client::Val& value);
[[nodiscard]] engine::Array to_array(const client::Val::List& list);
[[nodiscard]] engine::Dictionary to_dictionary(const client::Val::Map& map);

/// Borrows the dictionary, and never inserts into it.
class DictionaryReader final : public client::ScriptDictionary {
public:
    explicit DictionaryReader(const engine::Dictionary& dictionary) : dictionary_(dictionary) {}

    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view key) const override {
        return dictionary_.get<std::int64_t>(key);
    }

    [[nodiscard]] std::string text(std::string_view key) const override { return dictionary_.text_of(key); }

private:
    const engine::Dictionary& dictionary_;
};

}  // namespace ithmoor::godot_client
