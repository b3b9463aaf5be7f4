/*
 * Checks which garments Outfit::of derives from worn items, role and frame, and in which colours.
 * wearing builds the Look, a test may add a role or frame, and the result is read from items(),
 * for single garments through tints_of. A garment's main colour is first dyed and then pulled
 * towards a house colour, so expected values are built with dye and lerp too.
 */
#include "toon/look/outfit.h"

#include <string>

#include "protocol/enums.h"
#include "toon/matchers.h"
#include "world/items.h"

namespace ithmoor::toon {
namespace {

Look wearing(std::initializer_list<const char*> kinds, std::uint32_t color = 0xFFFFFF) {
    Look look{.skin = 2, .build = 128};
    // The slot keeps its default, so the garment must follow from the kind alone.
    for (const char* kind : kinds) look.worn.push_back({.kind = kind, .color = color});
    return look;
}

Tints tints_of(const Look& look, std::string_view name) {
    for (const Worn& worn : Outfit::of(look).items()) {
        if (worn.name == name) return worn.colours;
    }
    // FAIL and ASSERT need a function that returns void, so the miss is recorded and the test goes
    // on with default tints.
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST(Outfit, ListsWhatItemsAndRolesPutOn) {
    constexpr std::uint8_t FEMININE = 1;
    // Names are compared in the order of items(). Kinds are matched by exact spelling: "tunic"
    // yields no tunic. So is the role "player", whereas "Miner" is found inside "coal Miner". The
    // order of items counts: Hoodie before Tunic gives tunic_short, after it kirtle. A worn spear
    // takes the place of the smith's hatchet.
    const struct {
        const char* role;
        std::initializer_list<const char*> kinds;
        const char* expected;
        std::uint8_t frame = 0;
    } cases[] = {
        {"", {"tunic", ""}, "shirt_rolled hose boots belt"},
        {"guard",
         {"Cloak", "Shoes"},
         "mail tabard trousers boots gloves belt pouch mailcoif sword_hip sword_hand shield_back shield_arm"},
        {"smith", {}, "shirt_rolled hose boots gloves apron_smith hatchet"},
        {"coal Miner", {"Tunic", "Hat"}, "kirtle hose boots gloves apron_smith scarf pickaxe", FEMININE},
        {"smith", {"Spear"}, "shirt_rolled hose boots gloves apron_smith spear"},
        {"baker", {}, "shirt_rolled hose boots apron_shop scarf", FEMININE},
        {"baker", {"Jerkin", "Beanie"}, "shirt_rolled jerkin hose boots apron_over woolcap", FEMININE},
        {"clerk", {"Jeans"}, "robe hose boots belt pouch hat"},
        {"crier", {"Shorts"}, "shirt_long tabard braies boots belt satchel hat"},
        {"healer", {"Hood"}, "shirt_rolled hose boots apron_shop satchel coif"},
        {"courier", {"CargoPants", "Sneakers"}, "shirt_rolled braies_long turnshoes belt satchel cap"},
        {"elder", {}, "tunic_long hose boots belt cloak"},
        {"elder", {}, "gown hose boots belt mantle", FEMININE},
        {"elder", {"Gambeson", "Mantle"}, "gambeson hose boots belt mantle"},
        {"player",
         {"Tunic"},
         "tunic_short hose boots belt pouch sword_hip sword_hand shield_back shield_arm",
         FEMININE},
        {"Player", {"Tunic"}, "kirtle hose boots belt", FEMININE},
        {"", {"Hoodie", "Tunic"}, "tunic_short hose boots belt hood_down", FEMININE},
        {"", {"Tunic", "Hoodie"}, "kirtle hose boots belt hood_down", FEMININE},
        {"mage", {"Cap", "Hood", "Backpack", "Robe", "WorkGloves"}, "robe hose boots gloves belt rucksack hood"},
    };
    for (const auto& [role, kinds, expected, frame] : cases) {
        Look look = wearing(kinds);
        look.role = role;
        look.body_frame = frame;
        std::string names;
        for (const Worn& worn : Outfit::of(look).items()) names.append(names.empty() ? "" : " ").append(worn.name);
        EXPECT_EQ(names, expected) << role;
    }
}

TEST(Outfit, EveryKindOfItemThatCanBeWornPutsSomethingOn) {
    const Outfit bare = Outfit::of(wearing({}));
    for (const protocol::ItemKind kind : enum_values<protocol::ItemKind>) {
        const std::string name{name_of(kind)};
        // With a colour other than white, an item can show by its dye even where its garment is
        // part of the bare outfit.
        const bool puts_on = Outfit::of(wearing({name.c_str()}, 0x2040C0)) != bare;
        EXPECT_EQ(puts_on, world::items::slot(kind).has_value()) << name;
    }
}

TEST(Outfit, DyeKeepsTheHueAndMutesTheRest) {
    // The highest channel is kept between 0x6B and 0xD9, and the others close a quarter of their
    // distance to it: in 0x80C020, 0xC0 stays, 0x80 becomes 0x90 and 0x20 becomes 0x48.
    const std::pair<Srgb, Srgb> cases[] = {
        {{0xFFFFFF}, {0xD9D9D9}}, {{0x000000}, {0x6B6B6B}}, {{0xFF0000}, {0xD93636}}, {{0x123456}, {0x2C4B6B}},
        {{0x80C020}, {0x90C048}}, {{0x20C080}, {0x48C090}}, {{0x8020C0}, {0x9048C0}}, {{0xC02080}, {0xC04890}},
    };
    for (const auto& [raw, dyed] : cases) EXPECT_EQ(dye(raw), Colour(dyed)) << std::hex << raw.hex;
}

TEST(Outfit, PullsGreysHardAndHuesGentlyTowardsTheHouseColours) {
    const Colour house = dye({0x7A3A30});
    const Colour second_house = dye({0x5A4A38});
    // White and near black are not pulled at all. At the limit, 200 against 169 is a spread of 31
    // and still a grey; 200 against 168 is a hue.
    const struct {
        const char* kind;
        const char* garment;
        Srgb colour;
        Colour target;
        float pull;
    } cases[] = {
        {"Gown", "gown", {0xFFFFFF}, house, 0},
        {"Gown", "gown", {0x101010}, house, 0},
        {"Gown", "gown", {0x808080}, house, 0.75f},
        {"Gown", "gown", {0x2040C0}, house, 0.1f},
        {"Cap", "cap", {0x808080}, house, 0.65f},
        {"Hose", "hose", {0x2040C0}, second_house, 0.35f},
        {"Satchel", "satchel", {0x808080}, OAK, 0.55f},
        // Either side of where a grey ends and a hue begins.
        {"Gown", "gown", {0xC8A9A9}, house, 0.75f},
        {"Gown", "gown", {0xC8A8A8}, house, 0.1f},
    };
    for (const auto& [kind, garment, colour, target, pull] : cases) {
        EXPECT_THAT(tints_of(wearing({kind}, colour.hex), garment).main, IsNear(lerp(dye(colour), target, pull)))
            << kind;
    }
}

TEST(Outfit, OnlyATabardBearsTheDeviceAndAShirtLinesEverything) {
    Look look = wearing({"Shirt"});
    look.role = "guard";
    EXPECT_EQ(tints_of(look, "tabard").accent, Colour(BRASS));
    const Tints boots = tints_of(look, "boots");
    EXPECT_EQ(boots.accent, Colour(OCHRE));
    EXPECT_EQ(boots.trim, boots.main * 1.25f);
    // The white shirt is dyed to 0xD9D9D9, goes a quarter of the way to linen, and then lines the
    // boots.
    EXPECT_THAT(boots.lining, IsNear(lerp(Srgb{0xD9D9D9}, LINEN, 0.25f)));
}

}  // namespace
}  // namespace ithmoor::toon
