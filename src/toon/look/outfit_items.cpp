/*
 * Flattens an outfit into the named pieces to put on, each with its tints. A small list builder
 * gives each piece the same lining, leather, sole and accent, and the caller supplies main and
 * trim. Tables indexed by the enums provide names and trim factors, and helpers settle which
 * pieces exclude each other, such as mail and shirt or apron and belt.
 */
#include <array>
#include <utility>

#include "toon/look/outfit.h"

namespace ithmoor::toon {
namespace {

struct Garment {
    std::string_view name;
    /// The trim's colour as a multiple of the main one; none where the outfit has a colour for it.
    std::optional<float> trim_shade;
};

// Indexed by the value of `Top`, so the rows must keep the order of the enumerators. The empty
// first row is what makes the name of `Top::None` empty.
constexpr std::array<Garment, enum_count<Top>> TOPS{{
    {},
    {"jerkin", 0.75f},
    {"tunic_short", 0.75f},
    {"tunic_long", 0.75f},
    {"gambeson", 0.8f},
    {"gown"},
    {"kirtle", 0.8f},
    {"robe"},
    {"tabard"},
}};

struct HeadCovering {
    std::string_view name;
    float trim_shade = 1;
};

constexpr std::array<HeadCovering, enum_count<Headwear>> HEAD_COVERINGS{{
    {},
    {"cap", 0.8f},
    {"woolcap", 0.85f},
    {"coif", 0.9f},
    {"scarf", 0.85f},
    {"hat", 0.7f},
    {"hood", 0.8f},
    {"mailcoif", 1},
}};

constexpr std::array<std::string_view, enum_count<Legwear>> LEGWEAR_NAMES{"trousers", "hose", "braies", "braies_long"};
constexpr std::array<std::string_view, enum_count<Tool>> TOOL_NAMES{"", "spear", "pickaxe", "hatchet"};

class WornList {
public:
    explicit WornList(Colour lining) : shared_{.lining = lining, .leather = HIDE, .sole = PITCH, .accent = OCHRE} {}

    // The returned reference holds only until the next piece is added, since the vector may then
    // move its elements. The name is not copied and must outlive the list.
    Tints& add(std::string_view name, Colour main, Colour trim) {
        items_.push_back({name, shared_});
        Tints& colours = items_.back().colours;
        colours.main = main;
        colours.trim = trim;
        return colours;
    }

    // An empty main colour means the piece is missing and adds nothing; a plain `Colour` converts
    // to a filled optional and is always added.
    void add_shaded(std::string_view name, const std::optional<Colour>& main, float trim_shade) {
        if (main) add(name, *main, *main * trim_shade);
    }

    std::vector<Worn> take() { return std::move(items_); }

private:
    Tints shared_;
    std::vector<Worn> items_;
};

void add_tops(WornList& list, const Outfit& outfit) {
    const Top outer = outfit.outer_top;
    // Only these tops leave the shirt's sleeves in view; under the others no shirt is listed.
    const bool sleeveless = outer == Top::None || outer == Top::Jerkin || outer == Top::Tabard;
    // Mail takes the shirt's place whatever the top is.
    if (outfit.mail) {
        list.add("mail", IRON, outfit.shirt_trim);
    } else if (sleeveless) {
        list.add(outfit.long_sleeves ? "shirt_long" : "shirt_rolled", outfit.shirt, outfit.shirt_trim);
    }
    if (outer == Top::None) return;
    const auto& [name, trim_shade] = TOPS[index_of(outer)];
    Tints& colours = list.add(name, outfit.top, trim_shade ? outfit.top * *trim_shade : outfit.top_trim);
    // Without a device the accent keeps the shared ochre.
    if (outer == Top::Tabard && outfit.device) colours.accent = *outfit.device;
}

void add_waist(WornList& list, const Outfit& outfit) {
    if (outfit.apron) {
        // Mail counts as a top here. An apron over a bare shirt is the shop one, over a gown the
        // other, and the smith's flag overrides both.
        const bool over_top = outfit.outer_top != Top::None || outfit.mail;
        list.add_shaded(outfit.smith_apron ? "apron_smith"
                        : over_top         ? "apron_over"
                                           : "apron_shop",
                        outfit.apron, 0.85f);
    } else if (outfit.belt) {
        list.add("belt", *outfit.belt, BRASS);
        // The pouch hangs on the belt, so an apron, which replaces the belt, leaves it out too.
        if (outfit.pouch) list.add("pouch", OAK, BRASS);
    }
}

void add_arms(WornList& list, const Outfit& outfit) {
    if (outfit.sword) {
        // Both pieces are listed together, one for the hip and one for the hand; the shield below
        // is doubled in the same way.
        for (const char* name : {"sword_hip", "sword_hand"}) list.add(name, OAK, BRASS);
    }
    if (outfit.shield) {
        for (const char* name : {"shield_back", "shield_arm"}) list.add(name, Srgb{0x5C4A38}, IRON);
    }
    if (outfit.tool != Tool::None) list.add(TOOL_NAMES[index_of(outfit.tool)], OAK, IRON);
}

}  // namespace

std::string_view garment_name(Top top) { return TOPS[index_of(top)].name; }

// A guard without worn items yields mail, tabard, trousers, boots, gloves, belt, pouch, mailcoif,
// then two sword and two shield pieces.
std::vector<Worn> Outfit::items() const {
    WornList list(lining);
    add_tops(list, *this);
    list.add_shaded(LEGWEAR_NAMES[index_of(legwear)], legs, 0.85f);
    list.add_shaded(turnshoes ? "turnshoes" : "boots", feet, 1.25f);
    list.add_shaded("gloves", gloves, 0.85f);
    add_waist(list, *this);
    list.add_shaded("cloak", cloak, 0.75f);
    list.add_shaded("mantle", mantle, 0.75f);
    list.add_shaded("hood_down", hood_down, 0.8f);
    if (satchel) list.add("satchel", *satchel, BRASS);
    if (rucksack) list.add("rucksack", *rucksack, Srgb{0x8A8A68});
    // The head colour is never empty, so without this test a bare head would add a piece with no
    // name.
    if (head != Headwear::None) {
        const HeadCovering& covering = HEAD_COVERINGS[index_of(head)];
        list.add_shaded(covering.name, head_colour, covering.trim_shade);
    }
    add_arms(list, *this);
    return list.take();
}

}  // namespace ithmoor::toon
