/*
 * Holds the fixed facts of every item kind in one switch, from which the small lookups each read a
 * field. The rest serves new characters: one path checks the choices against what is offered, the
 * other turns them into clothes by asking each garment for its slot. The two paths are
 * independent, so a look can be built from choices that the check would refuse.
 */
#include "world/items.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"

namespace ithmoor::world::items {
namespace {

using protocol::CharacterCustomization;
using protocol::EquipSlot;
using protocol::ItemKind;

// Looked up by the tier's index, so the order must follow ItemTier: Uncommon, the third, is shown
// in 0x1EFF00.
constexpr std::array<std::uint32_t, enum_count<ItemTier>> TIER_COLORS{0x9D9D9D, 0xFFFFFF, 0x1EFF00,
                                                                      0x0070DD, 0xA335EE, 0xFF8000};

struct Facts {
    std::uint16_t weight_g = 0;
    std::optional<std::uint8_t> value_coins;
    ItemTier tier{};
    std::optional<EquipSlot> slot;
    std::uint32_t stack_limit = 0;
};

// The switch has no default label, which lets a compiler that checks enum switches point out a
// kind without a row. A value outside the enum ends in the empty facts: no weight, price or slot,
// and a stack limit of 0.
constexpr Facts facts_of(ItemKind kind) {
    using enum ItemKind;
    using enum ItemTier;
    using enum EquipSlot;
    constexpr std::nullopt_t none = std::nullopt;
    // clang-format off
    switch (kind) {
        //                       grams coins tier      slot   stack
        case Cap:        return {150,  3,    Common,   Head,  1};
        case Beanie:     return {120,  3,    Common,   Head,  1};
        case WorkJacket: return {1200, 12,   Uncommon, Torso, 1};
        case Hoodie:     return {700,  9,    Common,   Torso, 1};
        case TShirt:     return {200,  4,    Common,   Torso, 1};
        case Coat:       return {1800, 14,   Uncommon, Torso, 1};
        case WorkGloves: return {250,  5,    Common,   Hands, 1};
        case CargoPants: return {700,  8,    Common,   Legs,  1};
        case Jeans:      return {800,  8,    Common,   Legs,  1};
        case Shorts:     return {300,  4,    Common,   Legs,  1};
        case WorkBoots:  return {1600, 10,   Uncommon, Feet,  1};
        case Sneakers:   return {800,  8,    Common,   Feet,  1};
        case Backpack:   return {1000, 12,   Uncommon, Back,  1};
        case Satchel:    return {600,  6,    Common,   Back,  1};
        case Bandage:    return {50,   2,    Common,   none,  10};
        case DefeatBag:  return {0,    none, Common,   none,  1};
    }
    // clang-format on
    return {};
}

bool valid_features(const protocol::Features& features) {
    // Each entry names a member and its largest value, so a feature added to the table is checked
    // here with no further change.
    return std::ranges::all_of(
        protocol::FEATURES, [&](const protocol::Feature& feature) { return features.*feature.member <= feature.most; });
}

bool valid_garments(const CharacterCustomization& choices) {
    using enum ItemKind;
    const auto among = [](ItemKind chosen, auto... offered) { return ((chosen == offered) || ...); };
    return among(choices.top, WorkJacket, Hoodie, TShirt) && among(choices.trousers, CargoPants, Jeans, Shorts) &&
           among(choices.shoes, WorkBoots, Sneakers) && among(choices.bag, Backpack, Satchel) &&
           std::max({choices.top_color, choices.trousers_color, choices.shoes_color, choices.bag_color}) <= 0xFFFFFF;
}

/// Where two garments want one slot, the first gets it.
std::vector<protocol::Worn> starting_outfit(const CharacterCustomization& choices) {
    struct Garment {
        ItemKind kind{};
        std::uint32_t color = 0;
    };
    // The order settles a contest for a slot, and the cap, which nobody chooses, comes last. With
    // a Beanie passed as the top, the head slot goes to the Beanie and the cap is dropped.
    const Garment garments[] = {{choices.top, choices.top_color},
                                {choices.trousers, choices.trousers_color},
                                {choices.shoes, choices.shoes_color},
                                {choices.bag, choices.bag_color},
                                {ItemKind::Cap, 0x55595E}};
    std::vector<protocol::Worn> outfit;
    for (const EquipSlot place : enum_values<EquipSlot>) {
        // A kind without a slot equals no place, so a Bandage passed as the bag is left out.
        const Garment* worn = std::find_if(std::begin(garments), std::end(garments),
                                           [place](Garment garment) { return slot(garment.kind) == place; });
        if (worn != std::end(garments)) outfit.push_back({.slot = place, .kind = worn->kind, .color = worn->color});
    }
    return outfit;
}

}  // namespace

std::uint32_t color(ItemTier tier) { return TIER_COLORS[index_of(tier)]; }

std::uint16_t weight_g(ItemKind kind) { return facts_of(kind).weight_g; }

std::uint32_t stack_weight_g(ItemKind kind, std::uint32_t amount) {
    // A 16-bit weight times a 32-bit amount always fits in 64 bits, so the product is exact before
    // it is cut: 3,000,000 coats of 1800 g make 5,400,000,000 and come out as 4,294,967,295.
    return saturate<std::uint32_t>(std::uint64_t{weight_g(kind)} * amount);
}

std::uint32_t stack_limit(ItemKind kind) { return facts_of(kind).stack_limit; }

std::optional<std::uint8_t> value_coins(ItemKind kind) { return facts_of(kind).value_coins; }

ItemTier tier(ItemKind kind) { return facts_of(kind).tier; }

std::optional<EquipSlot> slot(ItemKind kind) { return facts_of(kind).slot; }

bool valid_customization(const CharacterCustomization& choices) {
    return valid_features(choices.features) && valid_garments(choices);
}

protocol::Appearance customized_look(const CharacterCustomization& choices) {
    return {.features = choices.features, .worn = starting_outfit(choices)};
}

}  // namespace ithmoor::world::items
