#include "toon/look/outfit.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "toon/look/role.h"
#include "toon/look/seed.h"

namespace ithmoor::toon {
namespace {

constexpr Srgb HOUSE_COLOURS[] = {{0x5A6A38}, {0x8A4B32}, {0x3D5A78}, {0xA07A3A},
                                  {0x6A3A4A}, {0x3A6A62}, {0x7A6A4A}, {0x7A3A30}};
constexpr Srgb SECOND_HOUSE_COLOURS[] = {{0x5A4A38}, {0x4A4D38}, {0x6B5A45}, {0x3F4538}};

/// Unlike `pick`, a roll of 1 comes round to the first colour.
template <std::size_t COUNT>
Colour house_colour(const Srgb (&colours)[COUNT], float rolled) {
    return dye(colours[static_cast<std::size_t>(COUNT * rolled) % COUNT]);
}

template <class... Names>
bool is_one_of(std::string_view kind, const Names&... names) {
    return ((kind == names) || ...);
}

void put_on_head(Outfit& outfit, Headwear kind, Colour colour) {
    outfit.head = kind;
    outfit.head_colour = colour;
}

void put_on_top(Outfit& outfit, Top kind, Colour colour) {
    outfit.outer_top = kind;
    outfit.top = colour;
}

void put_on_legs(Outfit& outfit, Legwear kind, Colour colour) {
    outfit.legwear = kind;
    outfit.legs = colour;
}

void put_on_long_shirt(Outfit& outfit, Colour colour, Colour trim) {
    outfit.long_sleeves = true;
    outfit.shirt = colour;
    outfit.shirt_trim = trim;
}

// Each of the four takes the kinds of item that it knows, and ignores the rest.

void wear_as_headwear(Outfit& outfit, std::string_view kind, Colour colour) {
    if (kind == "Cap") put_on_head(outfit, Headwear::Cap, colour);
    if (kind == "Hat") put_on_head(outfit, Headwear::Hat, colour);
    if (is_one_of(kind, "Beanie", "WoolCap")) put_on_head(outfit, Headwear::WoolCap, colour);
    if (kind == "Coif") put_on_head(outfit, Headwear::Coif, lerp(colour, LINEN, 0.5f));
    if (kind == "Scarf") put_on_head(outfit, Headwear::Scarf, lerp(colour, LINEN, 0.5f));
    if (kind == "Hood") put_on_head(outfit, Headwear::Hood, colour);
}

void wear_as_garment(Outfit& outfit, std::string_view kind, Colour colour, Frame frame) {
    if (is_one_of(kind, "Shirt", "TShirt")) {
        outfit.lining = outfit.shirt = outfit.shirt_trim = lerp(colour, LINEN, 0.25f);
    } else if (kind == "Tunic") {
        put_on_top(outfit, Top::TunicShort, colour);
        put_on_long_shirt(outfit, colour, LINEN);
    } else if (kind == "Hoodie") {
        put_on_top(outfit, frame == Frame::Feminine ? Top::Kirtle : Top::TunicShort, colour);
        put_on_long_shirt(outfit, colour, LINEN);
        outfit.hood_down = colour * 0.9f;
    } else if (kind == "Kirtle") {
        put_on_top(outfit, Top::Kirtle, colour);
    } else if (is_one_of(kind, "Jerkin", "WorkJacket")) {
        put_on_top(outfit, Top::Jerkin, lerp(colour, OAK, 0.55f));
    } else if (kind == "Gambeson") {
        put_on_top(outfit, Top::Gambeson, colour);
        put_on_long_shirt(outfit, colour * 0.95f, colour * 0.8f);
    } else if (kind == "Gown") {
        put_on_top(outfit, Top::Gown, colour);
        outfit.top_trim = colour * 0.7f;
    } else if (kind == "Robe") {
        put_on_top(outfit, Top::Robe, colour);
        put_on_long_shirt(outfit, colour, colour * 0.8f);
    } else if (is_one_of(kind, "Coat", "Cloak")) {
        outfit.cloak = colour;
    } else if (kind == "Mantle") {
        outfit.mantle = colour;
    }
}

void wear_as_legwear(Outfit& outfit, std::string_view kind, Colour colour) {
    if (kind == "Hose") put_on_legs(outfit, Legwear::Hose, colour);
    if (is_one_of(kind, "Jeans", "Trousers")) put_on_legs(outfit, Legwear::Trousers, colour);
    if (is_one_of(kind, "Shorts", "Braies")) put_on_legs(outfit, Legwear::Braies, colour);
    if (kind == "CargoPants") put_on_legs(outfit, Legwear::BraiesLong, colour);
}

void wear_as_gear(Outfit& outfit, std::string_view kind, Colour colour) {
    if (is_one_of(kind, "Boots", "WorkBoots")) {
        outfit.turnshoes = false;
        outfit.feet = lerp(colour, SHOE_LEATHER, 0.6f);
    }
    if (is_one_of(kind, "Shoes", "Sneakers")) {
        outfit.turnshoes = true;
        outfit.feet = lerp(colour, SHOE_LEATHER, 0.15f);
    }
    if (kind == "Apron") outfit.apron = lerp(colour, LINEN, 0.1f);
    if (is_one_of(kind, "Gloves", "WorkGloves")) outfit.gloves = lerp(colour, OAK, 0.6f);
    if (kind == "Satchel") outfit.satchel = lerp(colour, OAK, 0.55f);
    if (is_one_of(kind, "Backpack", "Rucksack")) outfit.rucksack = lerp(colour, OAK, 0.5f);
    if (kind == "Spear") outfit.tool = Tool::Spear;
    if (kind == "Pickaxe") outfit.tool = Tool::Pickaxe;
    if (kind == "Hatchet") outfit.tool = Tool::Hatchet;
}

void wear_items(Outfit& outfit, const Look& look) {
    const Colour house = house_colour(HOUSE_COLOURS, roll(look.seed(), Salt::HouseColour));
    const Colour second_house = house_colour(SECOND_HOUSE_COLOURS, roll(look.seed(), Salt::SecondHouseColour));
    for (const WornItem& item : look.worn) {
        const Srgb colour{item.color};
        wear_as_headwear(outfit, item.kind, dye(colour, {.target = house, .coloured = 0.12f, .grey = 0.65f}));
        wear_as_garment(outfit, item.kind, dye(colour, {.target = house, .coloured = 0.1f, .grey = 0.75f}),
                        look.frame());
        wear_as_legwear(outfit, item.kind, dye(colour, {.target = second_house, .coloured = 0.35f, .grey = 0.75f}));
        wear_as_gear(outfit, item.kind, dye(colour));
    }
}

void dress_guard(Outfit& outfit) {
    put_on_head(outfit, Headwear::MailCoif, IRON);
    put_on_top(outfit, Top::Tabard, Srgb{0x2F4A7A});
    put_on_long_shirt(outfit, Srgb{0x8A8A82}, Srgb{0x5D5D58});
    put_on_legs(outfit, Legwear::Trousers, Srgb{0x55524A});
    outfit.top_trim = BRASS;
    outfit.device = BRASS;
    outfit.gloves = OAK;
    outfit.feet = Srgb{0x3A2A1E};
    outfit.turnshoes = false;
    outfit.cloak.reset();
    outfit.mail = outfit.pouch = outfit.sword = outfit.shield = true;
}

void dress_worker(Outfit& outfit, const Look& look) {
    if (outfit.tool == Tool::None) {
        outfit.tool = ascii_lower(look.role).find("miner") != std::string::npos ? Tool::Pickaxe : Tool::Hatchet;
    }
    if (look.frame() == Frame::Feminine) put_on_head(outfit, Headwear::Scarf, Srgb{0x7A6A58});
    outfit.apron = Srgb{0x4A3322};
    outfit.gloves = Srgb{0x5A3E28};
    outfit.long_sleeves = false;
    outfit.smith_apron = outfit.pouch = true;
}

void dress_trader(Outfit& outfit, bool feminine) {
    if (!outfit.apron) outfit.apron = Srgb{0xCFC7B0};
    if (feminine && outfit.head == Headwear::None) put_on_head(outfit, Headwear::Scarf, Srgb{0xE8E1CD});
    outfit.pouch = true;
}

void dress_clerk(Outfit& outfit) {
    constexpr Srgb PLUM{0x4A2A3A};
    constexpr Srgb SOOT{0x2C2430};
    put_on_head(outfit, Headwear::Hat, SOOT);
    put_on_top(outfit, Top::Robe, PLUM);
    put_on_long_shirt(outfit, PLUM, Srgb{0xD8D0B8});
    put_on_legs(outfit, Legwear::Hose, SOOT);
    outfit.top_trim = BRASS;
    outfit.pouch = true;
}

void dress_crier(Outfit& outfit) {
    put_on_head(outfit, Headwear::Hat, Srgb{0x6A2A24});
    put_on_top(outfit, Top::Tabard, Srgb{0x8A3B30});
    put_on_long_shirt(outfit, LINEN, LINEN);
    outfit.top_trim = BRASS;
    outfit.device = BRASS;
    outfit.satchel = OAK;
}

void dress_healer(Outfit& outfit, bool feminine) {
    constexpr Srgb BLEACHED{0xE8E3D0};
    put_on_head(outfit, feminine ? Headwear::Scarf : Headwear::Coif, BLEACHED);
    outfit.apron = BLEACHED;
    outfit.satchel = OAK;
}

void dress_elder(Outfit& outfit, bool feminine) {
    constexpr Srgb UNDYED{0x7A6A58};
    if (!outfit.cloak && !outfit.mantle) (feminine ? outfit.mantle : outfit.cloak) = Srgb{0x6A5A48};
    if (outfit.outer_top == Top::None) {
        put_on_top(outfit, feminine ? Top::Gown : Top::TunicLong, UNDYED);
        put_on_long_shirt(outfit, UNDYED, LINEN);
    }
}

void dress_courier(Outfit& outfit) {
    if (!outfit.satchel) outfit.satchel = OAK;
    if (outfit.head == Headwear::None) put_on_head(outfit, Headwear::Cap, OAK);
}

void dress_role(Outfit& outfit, const Look& look) {
    const bool feminine = look.frame() == Frame::Feminine;
    switch (parse_role(look.role)) {
        case Role::Guard: dress_guard(outfit); break;
        case Role::Worker: dress_worker(outfit, look); break;
        case Role::Trader: dress_trader(outfit, feminine); break;
        case Role::Clerk: dress_clerk(outfit); break;
        case Role::Crier: dress_crier(outfit); break;
        case Role::Healer: dress_healer(outfit, feminine); break;
        case Role::Elder: dress_elder(outfit, feminine); break;
        case Role::Courier: dress_courier(outfit); break;
        case Role::Mage:
        case Role::None: break;
    }
    if (look.role == "player") {
        outfit.pouch = outfit.sword = outfit.shield = true;
    } else if (feminine && outfit.outer_top == Top::TunicShort && !outfit.hood_down) {
        outfit.outer_top = Top::Kirtle;
    }
}

}  // namespace

Outfit Outfit::of(const Look& look) {
    Outfit outfit;
    wear_items(outfit, look);
    dress_role(outfit, look);
    return outfit;
}

}  // namespace ithmoor::toon
