#pragma once

#include <cstdint>
#include <optional>

#include "base/named_enum.h"
#include "protocol/character.h"
#include "protocol/enums.h"

namespace ithmoor::world::items {

ITHMOOR_NAMED_ENUM(ItemTier, Poor, Common, Uncommon, Rare, Epic, Legendary);

/// The colour in which a tier is shown, as 0xRRGGBB.
[[nodiscard]] std::uint32_t color(ItemTier tier);

[[nodiscard]] std::uint16_t weight_g(protocol::ItemKind kind);

/// Saturates.
[[nodiscard]] std::uint32_t stack_weight_g(protocol::ItemKind kind, std::uint32_t amount);

[[nodiscard]] std::uint32_t stack_limit(protocol::ItemKind kind);

/// None for what has no price.
[[nodiscard]] std::optional<std::uint8_t> value_coins(protocol::ItemKind kind);

[[nodiscard]] ItemTier tier(protocol::ItemKind kind);

/// None for what cannot be worn.
[[nodiscard]] std::optional<protocol::EquipSlot> slot(protocol::ItemKind kind);

/// Whether the server would accept these choices for a new character.
[[nodiscard]] bool valid_customization(const protocol::CharacterCustomization& choices);

/// How a new character with these choices, valid or not, would look. What it wears is in slot order.
[[nodiscard]] protocol::Appearance customized_look(const protocol::CharacterCustomization& choices);

}  // namespace ithmoor::world::items
