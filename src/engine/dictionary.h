#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.h"

namespace ithmoor::engine {

/// Copies share one dictionary, which keeps its keys in the order of insertion.
///
/// Keys are texts fixed in the program: each becomes an engine String once and is then kept. Reading finds a script's
/// StringName key too, and never inserts.
class Dictionary : public Opaque<Type::Dictionary> {
public:
    using Opaque::Opaque;
    Dictionary() = default;

    void set(std::string_view key, Variant value);

    /// None for a missing key, which is not the same as a key that holds nil.
    [[nodiscard]] std::optional<Variant> find(std::string_view key) const;

    /// The value under the key, if there is one and it has exactly this type.
    template <class Value>
    [[nodiscard]] std::optional<Value> get(std::string_view key) const {
        return value_or_nil(constant_key(key)).as<Value>();
    }

    /// The text form of whatever the key holds; empty for a missing key.
    [[nodiscard]] std::string text_of(std::string_view key) const;

private:
    [[nodiscard]] Variant value_or_nil(const Variant& key) const;
    [[nodiscard]] bool has(const Variant& key) const;
};

}  // namespace ithmoor::engine
