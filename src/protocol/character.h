#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "protocol/enums.h"
#include "protocol/schema.h"

namespace ithmoor::protocol {

struct Worn {
    EquipSlot slot{};
    ItemKind kind{};
    std::uint32_t color = 0;  ///< 0xRRGGBB.
    static auto fields(auto& self) { return std::tie(self.slot, self.kind, self.color); }
};

/// The thirteen small numbers of a character's looks: indices and sliders that only the character builder interprets.
struct Features {
    // The colours and styles of the skin, the hair, the beard, the face and the eyes.
    std::uint8_t skin = 0;
    std::uint8_t hair_style = 0;
    std::uint8_t hair_color = 0;
    std::uint8_t beard_style = 0;
    std::uint8_t face_style = 0;
    std::uint8_t eye_color = 0;
    // The body's frame, and its build and height from 0 to 255 (a height of 0 is left to the builder).
    std::uint8_t body_frame = 0;
    std::uint8_t build = 0;
    std::uint8_t height = 0;
    // Styles of the hair, the brows, the nose and the mouth picked outright; 0 leaves each to the builder.
    std::uint8_t hair = 0;
    std::uint8_t brows = 0;
    std::uint8_t nose = 0;
    std::uint8_t mouth = 0;
    static auto fields(auto& self);  ///< In the order of `FEATURES`.
};

/// One of the `Features`: its key in dictionaries and written-out records, and the largest value a new character may
/// choose.
struct Feature {
    std::string_view name;
    std::uint8_t Features::*member;
    std::uint8_t most;
};

// clang-format off
/// In wire order, which is also the order of the look dictionary and of written-out records.
inline constexpr auto FEATURES = std::to_array<Feature>({
    // Colours and styles.
    {"skin",       &Features::skin,       7},   {"hair_style",  &Features::hair_style,  5},
    {"hair_color", &Features::hair_color, 7},   {"beard_style", &Features::beard_style, 5},
    {"face_style", &Features::face_style, 3},   {"eye_color",   &Features::eye_color,   4},
    // The body.
    {"body_frame", &Features::body_frame, 2},   {"build",       &Features::build,       255},
    {"height",     &Features::height,     255},
    // Picked outright.
    {"hair",       &Features::hair,       12},  {"brows",       &Features::brows,       5},
    {"nose",       &Features::nose,       5},   {"mouth",       &Features::mouth,       12},
});
// clang-format on

static_assert(
    [] {
        for (std::size_t first = 0; first < FEATURES.size(); ++first) {
            for (std::size_t second = first + 1; second < FEATURES.size(); ++second) {
                if (FEATURES[first].member == FEATURES[second].member) return false;
            }
        }
        return true;
    }(),
    "each feature is in the table once");

auto Features::fields(auto& self) {
    return [&self]<std::size_t... AT>(std::index_sequence<AT...> /*at*/) {
        return std::tie(self.*FEATURES[AT].member...);
    }
    (std::make_index_sequence<FEATURES.size()>());
}

/// A character's looks.
struct Appearance {
    Features features;
    std::vector<Worn> worn;
    static auto fields(auto& self) { return std::tie(self.features, self.worn); }
};

/// A character of the player's account.
struct CharacterInfo {
    std::uint32_t id = 0;  ///< Not its entity id in the world.
    std::string name;
    std::uint32_t coins = 0;
    static auto fields(auto& self) { return std::tie(self.id, self.name, self.coins); }
};

/// What a new character starts with, unless the player picks others.
inline constexpr std::array DEFAULT_SKILLS{SkillKind::Wrestling, SkillKind::Magery, SkillKind::Healing};

/// The choices for a new character, starting from the default ones. Colours are 0xRRGGBB.
struct CharacterCustomization {
    Features features{.skin = 1, .build = 95};
    ItemKind top = ItemKind::WorkJacket;
    ItemKind trousers = ItemKind::CargoPants;
    ItemKind shoes = ItemKind::Sneakers;
    ItemKind bag = ItemKind::Backpack;
    std::uint32_t top_color = 0x45494D;
    std::uint32_t trousers_color = 0x49515B;
    std::uint32_t shoes_color = 0x434343;
    std::uint32_t bag_color = 0x3F4448;
    static auto fields(auto& self) {
        return std::tie(self.features, self.top, self.trousers, self.shoes, self.bag, self.top_color,
                        self.trousers_color, self.shoes_color, self.bag_color);
    }
};

}  // namespace ithmoor::protocol
