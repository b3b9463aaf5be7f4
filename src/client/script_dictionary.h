#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ithmoor::client {

/// A dictionary that a script has handed in, with whatever it holds.
class ScriptDictionary {
public:
    /// Only a true integer counts: not a float, a flag or a text of digits.
    [[nodiscard]] virtual std::optional<std::int64_t> integer(std::string_view key) const = 0;

    /// A value of any type as the engine would print it; empty when the key is missing.
    [[nodiscard]] virtual std::string text(std::string_view key) const = 0;

protected:
    ~ScriptDictionary() = default;
};

}  // namespace ithmoor::client
