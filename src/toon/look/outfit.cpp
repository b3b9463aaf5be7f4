/*
 * Turns a look into the colours, garments and flags of an outfit. The worn items go on first: each
 * kind is looked up in a table, its colour is toned towards the wearer's house colours, and a
 * visitor writes the result into the outfit. The role's dress then goes over that, partly
 * replacing what is there and partly filling only what is still empty. Both passes write to the
 * same outfit, so their order decides which one wins.
 */
#include "toon/look/outfit.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <variant>

#include "base/text.h"
#include "toon/look/role.h"
#include "toon/look/seed.h"

namespace ithmoor::toon {
namespace {

// Garments and headwear are pulled towards a colour from this list, legwear towards one from the
// second.
constexpr Srgb HOUSE_COLOURS[] = {{0x5A6A38}, {0x8A4B32}, {0x3D5A78}, {0xA07A3A},
                                  {0x6A3A4A}, {0x3A6A62}, {0x7A6A4A}, {0x7A3A30}};
constexpr Srgb SECOND_HOUSE_COLOURS[] = {{0x5A4A38}, {0x4A4D38}, {0x6B5A45}, {0x3F4538}};

/// Unlike `pick`, a roll of 1 comes round to the first colour.
template <std::size_t COUNT>
Colour house_colour(const Srgb (&colours)[COUNT], float rolled) {
    // With eight colours a roll of 0.3 gives 2.4 and so index 2, while a roll of 1 gives 8, which
    // the remainder turns into 0. The roll must not be negative.
    return dye(colours[static_cast<std::size_t>(COUNT * rolled) % COUNT]);
}

void put_on_head(Outfit& outfit, Headwear kind, Colour colour) {
    outfit.head = kind;
    outfit.head_colour = colour;
}

// Leaves `top_trim` as it was, so a caller whose piece brings its own trim sets that separately.
void put_on_top(Outfit& outfit, Top kind, Colour colour) {
    outfit.outer_top = kind;
    outfit.top = colour;
}

void put_on_legs(Outfit& outfit, Legwear kind, Colour colour) {
    outfit.legwear = kind;
    outfit.legs = colour;
}

// Leaves the lining alone, unlike a worn shirt, which colours that too.
void put_on_long_shirt(Outfit& outfit, Colour colour, Colour trim) {
    outfit.long_sleeves = true;
    outfit.shirt = colour;
    outfit.shirt_trim = trim;
}

/// How a worn item's dyed colour becomes the colour of what it puts on.
struct Shade {
    // `amount` is the factor for Times and the part of the way for Towards; Same and Fixed ignore
    // it. Same is the default, so a table row that names no shade keeps the toned colour.
    enum class Rule : std::uint8_t { Same, Times, Towards, Fixed };

    Rule rule = Rule::Same;
    float amount = 0;
    Srgb colour;

    [[nodiscard]] Colour of(Colour dyed) const {
        switch (rule) {
            case Rule::Same: break;
            case Rule::Times: return dyed * amount;
            case Rule::Towards: return lerp(dyed, colour, amount);
            case Rule::Fixed: return colour;
        }
        return dyed;
    }
};

constexpr Shade times(float factor) { return {.rule = Shade::Rule::Times, .amount = factor}; }
constexpr Shade towards(Srgb colour, float part) {
    return {.rule = Shade::Rule::Towards, .amount = part, .colour = colour};
}
/// Whatever the item's colour.
constexpr Shade fixed(Srgb colour) { return {.rule = Shade::Rule::Fixed, .colour = colour}; }

struct PutOnHead {
    Headwear kind;
    Shade shade;
};

/// A shirt colours the lining of every piece too.
struct PutOnShirt {
    Shade shade;
};

struct LongShirt {
    Shade shirt;
    Shade trim;
};

// An empty optional leaves the outfit's value untouched instead of clearing it. A Kirtle put on
// after a Hoodie therefore replaces the top, but the hood on the shoulders and the long sleeves
// stay.
struct PutOnTop {
    Top kind;
    std::optional<Top> feminine;  ///< In place of `kind` on a feminine frame.
    Shade shade;
    std::optional<Shade> trim;
    std::optional<LongShirt> long_shirt;
    std::optional<Shade> hood_down;
};

struct PutOnLegs {
    Legwear kind;
};

struct PutOnFeet {
    bool turnshoes;
    Shade shade;
};

/// One of the outfit's pieces that are there or not.
struct AddPiece {
    // A pointer to the member lets one alternative serve the cloak, mantle, apron, gloves, satchel
    // and rucksack alike.
    std::optional<Colour> Outfit::*piece;
    Shade shade;
};

struct HoldTool {
    Tool tool;
};

/// Which house colour an item's colour is pulled towards, and how hard; gear keeps its own.
enum class Group : std::uint8_t { Garment, Headwear, Legwear, Gear };

/// What an item of one kind puts on.
struct WornKind {
    std::string_view kind;
    Group group;
    std::variant<PutOnHead, PutOnShirt, PutOnTop, PutOnLegs, PutOnFeet, AddPiece, HoldTool> puts_on;
};

// The shirt takes the item's toned colour, since its shade is left at the default, while the trim
// is linen whatever the item's colour.
constexpr LongShirt PLAIN_LONG_SHIRT{.trim = fixed(LINEN)};

// Kinds that put on the same thing sit together.
constexpr WornKind WORN_KINDS[] = {
    {"Cap", Group::Headwear, PutOnHead{Headwear::Cap}},
    {"Hat", Group::Headwear, PutOnHead{Headwear::Hat}},
    {"Beanie", Group::Headwear, PutOnHead{Headwear::WoolCap}},
    {"WoolCap", Group::Headwear, PutOnHead{Headwear::WoolCap}},
    {"Coif", Group::Headwear, PutOnHead{Headwear::Coif, towards(LINEN, 0.5f)}},
    {"Scarf", Group::Headwear, PutOnHead{Headwear::Scarf, towards(LINEN, 0.5f)}},
    {"Hood", Group::Headwear, PutOnHead{Headwear::Hood}},
    {"Shirt", Group::Garment, PutOnShirt{towards(LINEN, 0.25f)}},
    {"TShirt", Group::Garment, PutOnShirt{towards(LINEN, 0.25f)}},
    {"Tunic", Group::Garment, PutOnTop{.kind = Top::TunicShort, .long_shirt = PLAIN_LONG_SHIRT}},
    {"Hoodie", Group::Garment,
     PutOnTop{
         .kind = Top::TunicShort, .feminine = Top::Kirtle, .long_shirt = PLAIN_LONG_SHIRT, .hood_down = times(0.9f)}},
    {"Kirtle", Group::Garment, PutOnTop{.kind = Top::Kirtle}},
    {"Jerkin", Group::Garment, PutOnTop{.kind = Top::Jerkin, .shade = towards(OAK, 0.55f)}},
    {"WorkJacket", Group::Garment, PutOnTop{.kind = Top::Jerkin, .shade = towards(OAK, 0.55f)}},
    {"Gambeson", Group::Garment, PutOnTop{.kind = Top::Gambeson, .long_shirt = LongShirt{times(0.95f), times(0.8f)}}},
    {"Gown", Group::Garment, PutOnTop{.kind = Top::Gown, .trim = times(0.7f)}},
    {"Robe", Group::Garment, PutOnTop{.kind = Top::Robe, .long_shirt = LongShirt{.trim = times(0.8f)}}},
    {"Coat", Group::Garment, AddPiece{&Outfit::cloak}},
    {"Cloak", Group::Garment, AddPiece{&Outfit::cloak}},
    {"Mantle", Group::Garment, AddPiece{&Outfit::mantle}},
    {"Hose", Group::Legwear, PutOnLegs{Legwear::Hose}},
    {"Jeans", Group::Legwear, PutOnLegs{Legwear::Trousers}},
    {"Trousers", Group::Legwear, PutOnLegs{Legwear::Trousers}},
    {"Shorts", Group::Legwear, PutOnLegs{Legwear::Braies}},
    {"Braies", Group::Legwear, PutOnLegs{Legwear::Braies}},
    {"CargoPants", Group::Legwear, PutOnLegs{Legwear::BraiesLong}},
    {"Boots", Group::Gear, PutOnFeet{false, towards(SHOE_LEATHER, 0.6f)}},
    {"WorkBoots", Group::Gear, PutOnFeet{false, towards(SHOE_LEATHER, 0.6f)}},
    {"Shoes", Group::Gear, PutOnFeet{true, towards(SHOE_LEATHER, 0.15f)}},
    {"Sneakers", Group::Gear, PutOnFeet{true, towards(SHOE_LEATHER, 0.15f)}},
    {"Apron", Group::Gear, AddPiece{&Outfit::apron, towards(LINEN, 0.1f)}},
    {"Gloves", Group::Gear, AddPiece{&Outfit::gloves, towards(OAK, 0.6f)}},
    {"WorkGloves", Group::Gear, AddPiece{&Outfit::gloves, towards(OAK, 0.6f)}},
    {"Satchel", Group::Gear, AddPiece{&Outfit::satchel, towards(OAK, 0.55f)}},
    {"Backpack", Group::Gear, AddPiece{&Outfit::rucksack, towards(OAK, 0.5f)}},
    {"Rucksack", Group::Gear, AddPiece{&Outfit::rucksack, towards(OAK, 0.5f)}},
    {"Spear", Group::Gear, HoldTool{Tool::Spear}},
    {"Pickaxe", Group::Gear, HoldTool{Tool::Pickaxe}},
    {"Hatchet", Group::Gear, HoldTool{Tool::Hatchet}},
};

// The name must match exactly, including case. The result points into the static table, so it
// stays valid; null means that no row has this name.
const WornKind* find_worn_kind(std::string_view kind) {
    const auto found = std::ranges::find(WORN_KINDS, kind, &WornKind::kind);
    return found == std::end(WORN_KINDS) ? nullptr : found;
}

/// The two colours of the wearer's house, which pull the colours of its clothes together.
struct Houses {
    Colour first;
    Colour second;
};

// Legwear leans on the second house colour and with a larger `coloured` part, 0.35 against 0.1 for
// garments. Gear is dyed without a target, so boots and bags do not follow the house.
Colour toned(Srgb colour, Group group, const Houses& houses) {
    switch (group) {
        case Group::Garment: return dye(colour, {.target = houses.first, .coloured = 0.1f, .grey = 0.75f});
        case Group::Headwear: return dye(colour, {.target = houses.first, .coloured = 0.12f, .grey = 0.65f});
        case Group::Legwear: return dye(colour, {.target = houses.second, .coloured = 0.35f, .grey = 0.75f});
        case Group::Gear: break;
    }
    return dye(colour);
}

/// Puts on what one item gives, in the item's toned colour.
struct Wearing {
    Outfit& outfit;
    Colour colour;
    Frame frame;

    void operator()(const PutOnHead& head) const { put_on_head(outfit, head.kind, head.shade.of(colour)); }

    void operator()(const PutOnShirt& shirt) const {
        // The lining set here later reaches each listed piece, because the list of worn things
        // copies it into their tints.
        outfit.lining = outfit.shirt = outfit.shirt_trim = shirt.shade.of(colour);
    }

    void operator()(const PutOnTop& top) const {
        // A Hoodie becomes a Kirtle on a feminine frame and a TunicShort on the others; a kind
        // without a feminine variant falls back to `kind`.
        put_on_top(outfit, frame == Frame::Feminine ? top.feminine.value_or(top.kind) : top.kind, top.shade.of(colour));
        if (top.trim) outfit.top_trim = top.trim->of(colour);
        if (top.long_shirt) {
            put_on_long_shirt(outfit, top.long_shirt->shirt.of(colour), top.long_shirt->trim.of(colour));
        }
        if (top.hood_down) outfit.hood_down = top.hood_down->of(colour);
    }

    void operator()(const PutOnLegs& legs) const { put_on_legs(outfit, legs.kind, colour); }

    void operator()(const PutOnFeet& feet) const {
        // Written for boots as well as shoes, so that boots worn after shoes clear the flag again.
        outfit.turnshoes = feet.turnshoes;
        outfit.feet = feet.shade.of(colour);
    }

    void operator()(const AddPiece& add) const { outfit.*add.piece = add.shade.of(colour); }

    // The item's colour plays no part here; tools get fixed colours when the outfit is listed.
    void operator()(const HoldTool& hold) const { outfit.tool = hold.tool; }
};

void wear_items(Outfit& outfit, const Look& look) {
    // Both colours come from the seed, which does not cover the worn items, the height or the
    // role. A character thus keeps its house colours when it changes clothes, and all its items
    // are pulled towards the same pair.
    const Houses houses{house_colour(HOUSE_COLOURS, roll(look.seed(), Salt::HouseColour)),
                        house_colour(SECOND_HOUSE_COLOURS, roll(look.seed(), Salt::SecondHouseColour))};
    for (const WornItem& item : look.worn) {
        const WornKind* worn = find_worn_kind(item.kind);
        // An unknown kind is skipped and the remaining items still go on.
        if (worn == nullptr) continue;
        std::visit(Wearing{outfit, toned(Srgb{item.color}, worn->group, houses), look.frame()}, worn->puts_on);
    }
}

// Replaces the worn headwear, top, legwear, gloves and shoes outright, but keeps a mantle, a bag
// or a tool, so a guard with a Spear item still holds it.
void dress_guard(Outfit& outfit) {
    put_on_head(outfit, Headwear::MailCoif, IRON);
    put_on_top(outfit, Top::Tabard, Srgb{0x2F4A7A});
    put_on_long_shirt(outfit, Srgb{0x8A8A82}, Srgb{0x5D5D58});
    put_on_legs(outfit, Legwear::Trousers, Srgb{0x55524A});
    // Set explicitly because a worn Gown may already have changed the trim, and a tabard takes its
    // trim from this field.
    outfit.top_trim = BRASS;
    outfit.device = BRASS;
    outfit.gloves = OAK;
    outfit.feet = Srgb{0x3A2A1E};
    outfit.turnshoes = false;
    outfit.cloak.reset();
    outfit.mail = outfit.pouch = outfit.sword = outfit.shield = true;
}

void dress_worker(Outfit& outfit, const Look& look) {
    // A tool among the worn items wins. Otherwise the role's text decides: "Ore Miner" gives a
    // pickaxe, "blacksmith" a hatchet.
    if (outfit.tool == Tool::None) {
        outfit.tool = ascii_lower(look.role).find("miner") != std::string::npos ? Tool::Pickaxe : Tool::Hatchet;
    }
    if (look.frame() == Frame::Feminine) put_on_head(outfit, Headwear::Scarf, Srgb{0x7A6A58});
    outfit.apron = Srgb{0x4A3322};
    outfit.gloves = Srgb{0x5A3E28};
    // Undoes the long sleeves of a worn tunic, so that a shirt showing under a jerkin or on its
    // own is the rolled one.
    outfit.long_sleeves = false;
    outfit.smith_apron = outfit.pouch = true;
}

// Only fills gaps: a worn apron keeps its colour and worn headwear stays on.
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

// Unlike the trader's, this dress replaces a worn apron and worn headwear, so both are always
// bleached.
void dress_healer(Outfit& outfit, bool feminine) {
    constexpr Srgb BLEACHED{0xE8E3D0};
    put_on_head(outfit, feminine ? Headwear::Scarf : Headwear::Coif, BLEACHED);
    outfit.apron = BLEACHED;
    outfit.satchel = OAK;
}

void dress_elder(Outfit& outfit, bool feminine) {
    constexpr Srgb UNDYED{0x7A6A58};
    // Either wrap counts, so an elder who came in a mantle gets no cloak on top. Both branches of
    // the conditional are members of one type, which makes its result assignable.
    if (!outfit.cloak && !outfit.mantle) (feminine ? outfit.mantle : outfit.cloak) = Srgb{0x6A5A48};
    // A worn top keeps its own shirt and colours; the undyed dress is for an elder without one.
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
        // These two add nothing, so the worn items stand as they are.
        case Role::Mage:
        case Role::None: break;
    }
    // Compares the whole text, case included, unlike the keyword search above. The word "player"
    // holds no role keyword, so the switch has added nothing by this point.
    if (look.role == "player") {
        outfit.pouch = outfit.sword = outfit.shield = true;
    } else if (feminine && outfit.outer_top == Top::TunicShort && !outfit.hood_down) {
        // Runs after the role's dress because it judges the final top. A feminine trader in a
        // Tunic ends in a Kirtle; a hood on the shoulders, as when a Tunic follows a Hoodie, keeps
        // the short tunic.
        outfit.outer_top = Top::Kirtle;
    }
}

}  // namespace

Outfit Outfit::of(const Look& look) {
    Outfit outfit;
    wear_items(outfit, look);
    // Must come second: several roles test for a missing tool, apron, hat or top, and before the
    // items went on they would find everything missing.
    dress_role(outfit, look);
    return outfit;
}

}  // namespace ithmoor::toon
