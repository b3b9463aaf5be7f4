#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "toon/look/dye.h"
#include "toon/look/look.h"
#include "toon/math/colour.h"

namespace ithmoor::toon {

ITHMOOR_NAMED_ENUM(Headwear, None, Cap, WoolCap, Coif, Scarf, Hat, Hood, MailCoif);
ITHMOOR_NAMED_ENUM(Top, None, Jerkin, TunicShort, TunicLong, Gambeson, Gown, Kirtle, Robe, Tabard);
ITHMOOR_NAMED_ENUM(Legwear, Trousers, Hose, Braies, BraiesLong);
ITHMOOR_NAMED_ENUM(Tool, None, Spear, Pickaxe, Hatchet);

/// The name of the garment, as `Outfit::items` lists it; empty for `Top::None`.
[[nodiscard]] std::string_view garment_name(Top top);

/// Whether the top reaches down over the legs as a skirt.
[[nodiscard]] constexpr bool has_skirt(Top top) {
    return top == Top::TunicLong || top == Top::Gown || top == Top::Kirtle || top == Top::Robe;
}

/// The colours that a worn thing gives the zones of the same names.
struct Tints {
    Colour main = WHITE;
    Colour trim = WHITE;
    Colour lining = WHITE;
    Colour leather = WHITE;
    Colour sole = WHITE;
    Colour accent = WHITE;
};

/// One thing to put on a figure.
struct Worn {
    std::string_view name;  ///< A garment of the wardrobe or an item of the kit. Always a literal.
    Tints colours;
};

/// What a character wears. An optional colour is a thing that may be missing.
struct Outfit {
    std::optional<Colour> apron;
    std::optional<Colour> belt = HIDE;
    std::optional<Colour> gloves;
    std::optional<Colour> cloak;
    std::optional<Colour> mantle;
    std::optional<Colour> hood_down;  ///< A hood that lies on the shoulders.
    std::optional<Colour> satchel;
    std::optional<Colour> rucksack;
    std::optional<Colour> device;  ///< The emblem on a tabard.
    Headwear head = Headwear::None;
    Colour head_colour;
    Colour lining = LINEN;
    Colour shirt = LINEN;
    Colour shirt_trim = LINEN;
    Colour top = LINEN;
    Colour top_trim = BRASS;
    Colour legs = Srgb{0x6B5A45};
    Colour feet = SHOE_LEATHER;
    bool long_sleeves = false;
    bool turnshoes = false;  ///< In place of boots.
    bool sword = false;
    bool shield = false;
    bool mail = false;
    bool pouch = false;
    bool smith_apron = false;
    Legwear legwear = Legwear::Hose;
    Tool tool = Tool::None;
    Top outer_top = Top::None;

    /// The look's items, a later one replacing an earlier, and over them the dress of its role.
    [[nodiscard]] static Outfit of(const Look& look);

    /// Everything to put on, in the order in which it is put on.
    [[nodiscard]] std::vector<Worn> items() const;

    friend bool operator==(const Outfit&, const Outfit&) = default;
};

}  // namespace ithmoor::toon
