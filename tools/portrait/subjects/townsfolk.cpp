/*
 * Builds a fixed cast of characters from a compact table. Each row holds typed, readable values,
 * which are converted into the numeric fields of a look and paired with the row's name. The table
 * is rebuilt on every call, so callers get their own list and no state is shared between calls.
 */
#include "portrait/subjects/townsfolk.h"

#include <cstdint>

namespace ithmoor::portrait {
namespace {

using namespace toon;

// The position of each name is what ends up in the look as the hair colour number, so Brown gives
// 0 and Grey gives 2. Reordering or inserting names recolours the cast.
enum class HairColour : std::uint8_t { Brown, Fawn, Grey, Black, Ginger, Blond, White, Ash };

// Filled by position from the table, so the order of the fields must match the order of the
// columns. Swapping two neighbours of the same type, such as build and height, would still compile
// and quietly change every character.
struct Row {
    const char* name;
    // Separate from the name: Ranger has the role "player", just as Player does.
    const char* role;
    Frame frame;
    // The byte-sized columns take 0 to 255; a larger constant in the braced table is a compile
    // error.
    std::uint8_t build;
    std::uint8_t height;
    std::uint8_t skin;
    Hair hair;
    HairColour hair_colour;
    Beard beard;
    std::uint8_t face;
    MouthStyle mouth;
    std::vector<WornItem> worn;
};

// Items listed without a colour, such as the Satchel, share the default one.
WornItem item(const char* kind, std::uint32_t colour = 0x6A4A2E) { return {.kind = kind, .color = colour}; }

Look look_of(const Row& row) {
    // The mouth is stored one above its index, so index 0 becomes 1. The hair style is passed on
    // as its own enum, while frame, beard and hair colour are cast to bytes.
    return {
        .skin = row.skin,
        .hair_color = static_cast<std::uint8_t>(row.hair_colour),
        .beard_style = static_cast<std::uint8_t>(row.beard),
        .face_style = row.face,
        .eye_color = row.build,
        .body_frame = static_cast<std::uint8_t>(row.frame),
        .build = row.build,
        .height = row.height,
        .mouth = static_cast<std::uint8_t>(index_of(row.mouth) + 1),
        .worn = row.worn,
        .role = row.role,
        .hair_force = row.hair,
    };
}

}  // namespace

// Hair and Beard stay qualified in the rows because both have a Long, which would clash if both
// enums were opened here.
std::vector<Townsperson> townsfolk() {
    using enum Frame;
    using enum HairColour;
    using enum MouthStyle;
    // clang-format off
    const Row rows[] = {
        // name     role       frame      build height skin hair        colour  beard             face mouth
        {"Player",  "player",  Masculine,  70, 150, 0, Hair::Swoop,    Brown,  Beard::None,      0, Smile,
         {item("Tunic", 0x3F7A3A), item("Trousers", 0x5A4632), item("Satchel")}},
        {"Baker",   "baker",   Feminine,  200,  90, 5, Hair::Bun,      Ginger, Beard::None,      1, Grin,
         {item("Kirtle", 0xB5533A), item("Shoes")}},
        {"Guard",   "guard",   Masculine,  90, 170, 2, Hair::Buzz,     Black,  Beard::Moustache, 2, Flat,
         {item("Spear")}},
        {"Herald",  "herald",  Neutral,    40, 140, 1, Hair::Page,     Blond,  Beard::None,      0, Laugh,
         {item("Hose", 0xC9A24A), item("Shoes")}},
        {"Smith",   "smith",   Masculine, 150, 170, 4, Hair::Bald,     Black,  Beard::Full,      0, Content,
         {item("Shirt", 0x9A5A3A), item("Trousers", 0x44403A)}},
        {"Elder",   "elder",   Masculine,  60,  80, 0, Hair::Long,     White,  Beard::Long,      3, Content,
         {item("Cloak", 0x4A5F8A), item("Shoes")}},
        {"Ranger",  "player",  Feminine,   50, 130, 3, Hair::Braid,    Black,  Beard::None,      1, Smirk,
         {item("Jerkin", 0x7A4A2A), item("Shirt", 0x6A8A5A), item("Rucksack"), item("Gloves")}},
        {"Healer",  "healer",  Feminine,   90, 110, 7, Hair::Bob,      Black,  Beard::None,      0, Smile,
         {item("Gown", 0x3A7A8A), item("Shoes")}},
        {"Clerk",   "clerk",   Masculine, 190, 120, 5, Hair::Page,     Grey,   Beard::Goatee,    3, Smirk,
         {item("Shoes")}},
        {"Courier", "courier", Neutral,    30, 100, 2, Hair::Curly,    Ginger, Beard::None,      2, GapTeeth,
         {item("Hoodie", 0xD0A030), item("Braies", 0x7A6A4A), item("Shoes")}},
        {"Miner",   "miner",   Masculine, 150, 110, 1, Hair::Mullet,   Fawn,   Beard::Stubble,   0, Grin,
         {item("WoolCap", 0xA03A30), item("Shirt", 0x5A6A7A), item("CargoPants"), item("Rucksack")}},
        {"Mage",    "mage",    Feminine,   30, 180, 0, Hair::Ponytail, Blond,  Beard::None,      1, Lips,
         {item("Robe", 0x6A3A9A), item("Mantle", 0x3A2A6A), item("Shoes")}},
    };
    // clang-format on
    std::vector<Townsperson> cast;
    // Keeps table order, so the first row stays the first character.
    for (const Row& row : rows) cast.push_back({row.name, look_of(row)});
    return cast;
}

}  // namespace ithmoor::portrait
