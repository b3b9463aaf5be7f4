#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/script_dictionary.h"
#include "client/val.h"
#include "protocol/character.h"

// What the character creator works with: a dictionary of choices, a list of skill names and a name.

namespace ithmoor::client::account {

/// Numbers are clamped to their field, and whatever is missing or unusable keeps its default. Any garment on offer is
/// taken under any of the four garment keys: whether it belongs there is for `items::valid_customization`.
[[nodiscard]] protocol::CharacterCustomization choices_from_dict(const ScriptDictionary& dictionary);

[[nodiscard]] Val::Map choices_to_dict(const protocol::CharacterCustomization& choices);

/// In the order of the names, repeats included; none when one of them is not exactly a skill's name.
[[nodiscard]] std::optional<std::vector<protocol::SkillKind>> skills_from(std::span<const std::string> names);

/// Whether a new character may start with these skills.
[[nodiscard]] bool valid_skills(std::span<const std::string> names);

/// "ok" and the cleaned "name", which is empty when there is none.
[[nodiscard]] Val::Map check_name(std::string_view name);

}  // namespace ithmoor::client::account
