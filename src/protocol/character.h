#pragma once

#include <array>
#include <cstdint>
#include <string>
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

/// A character's looks: indices and sliders that only the character builder interprets, and what is worn.
struct Appearance {
    std::uint8_t skin = 0;
    std::uint8_t hair_style = 0;
    std::uint8_t hair_color = 0;
    std::uint8_t beard_style = 0;
    std::uint8_t face_style = 0;
    std::uint8_t eye_color = 0;
    std::uint8_t body_frame = 0;
    std::uint8_t build = 0;
    std::uint8_t height = 0;
    std::uint8_t hair = 0;
    std::uint8_t brows = 0;
    std::uint8_t nose = 0;
    std::uint8_t mouth = 0;
    std::vector<Worn> worn;
    static auto fields(auto& self) {
        return std::tie(self.skin, self.hair_style, self.hair_color, self.beard_style, self.face_style, self.eye_color,
                        self.body_frame, self.build, self.height, self.hair, self.brows, self.nose, self.mouth,
                        self.worn);
    }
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
    std::uint8_t skin = 1;
    std::uint8_t hair_style = 0;
    std::uint8_t hair_color = 0;
    std::uint8_t beard_style = 0;
    std::uint8_t face_style = 0;
    std::uint8_t eye_color = 0;
    std::uint8_t body_frame = 0;
    std::uint8_t build = 95;
    std::uint8_t height = 0;
    std::uint8_t hair = 0;
    std::uint8_t brows = 0;
    std::uint8_t nose = 0;
    std::uint8_t mouth = 0;
    ItemKind top = ItemKind::WorkJacket;
    ItemKind trousers = ItemKind::CargoPants;
    ItemKind shoes = ItemKind::Sneakers;
    ItemKind bag = ItemKind::Backpack;
    std::uint32_t top_color = 0x45494D;
    std::uint32_t trousers_color = 0x49515B;
    std::uint32_t shoes_color = 0x434343;
    std::uint32_t bag_color = 0x3F4448;
    static auto fields(auto& self) {
        return std::tie(self.skin, self.hair_style, self.hair_color, self.beard_style, self.face_style, self.eye_color,
                        self.body_frame, self.build, self.height, self.hair, self.brows, self.nose, self.mouth,
                        self.top, self.trousers, self.shoes, self.bag, self.top_color, self.trousers_color,
                        self.shoes_color, self.bag_color);
    }
};

}  // namespace ithmoor::protocol
