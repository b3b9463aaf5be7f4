/*
 * Builds test characters from one generator with a fixed seed, so a given size yields the same
 * looks on each run, and a smaller crowd is the beginning of a larger one. The place in the crowd
 * settles the role, one worn kind and whether sliders are pinned; the other choices are drawn in
 * order. An added or removed draw therefore changes what comes after it.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "base/numeric.h"
#include "base/splitmix.h"
#include "toon/look/look.h"

namespace ithmoor::toon {

/// Seeded looks that go through every role and every kind of item in turn. Every fifth has hostile sliders.
inline std::vector<Look> crowd(std::size_t size) {
    constexpr const char* ROLES[] = {"",      "player", "guard",  "smith", "miner", "baker",
                                     "clerk", "herald", "healer", "mage",  "elder", "courier"};
    constexpr const char* KINDS[] = {"Cap",      "Hat",        "Beanie",   "WoolCap",    "Coif",   "Scarf",
                                     "Hood",     "Shirt",      "TShirt",   "Tunic",      "Hoodie", "Kirtle",
                                     "Jerkin",   "WorkJacket", "Gambeson", "Gown",       "Robe",   "Coat",
                                     "Cloak",    "Mantle",     "Apron",    "Hose",       "Jeans",  "Trousers",
                                     "Shorts",   "Braies",     "Boots",    "CargoPants", "Shoes",  "WorkBoots",
                                     "Sneakers", "Gloves",     "Rucksack", "Backpack",   "Spear",  "WorkGloves",
                                     "Pickaxe",  "Hatchet",    "Satchel",  "Teapot",     ""};
    constexpr float SLIDERS[] = {NAN, INFINITY, -INFINITY, 3e38f, 0, 1};

    SplitMix64 random(11);
    const auto any_of = [&](const auto& choices) { return choices[random.next() % std::size(choices)]; };
    std::vector<Look> looks(size);
    for (std::size_t number = 0; number < size; ++number) {
        Look& look = looks[number];
        for (const LookByte& byte : LOOK_BYTES) look.*byte.field = wrap<std::uint8_t>(random.next() % 14);
        // The frame is narrowed to 0 to 3, while the build below gets a draw of its own that is
        // not held under 14.
        look.body_frame %= 4;
        look.build = wrap<std::uint8_t>(random.next());
        // The 12 roles and 41 kinds share no factor, so 492 looks pair each role with each kind:
        // look 45 is a mage with a Coif.
        look.role = ROLES[number % std::size(ROLES)];
        for (const char* kind : {any_of(KINDS), any_of(KINDS), KINDS[number % std::size(KINDS)]}) {
            look.worn.push_back({.kind = kind, .color = wrap<std::uint32_t>(random.next()) & WornItem::COLOR_MASK});
        }
        if (number % 5 == 4) look.pinned = Sliders{any_of(SLIDERS), any_of(SLIDERS), any_of(SLIDERS), any_of(SLIDERS)};
    }
    return looks;
}

}  // namespace ithmoor::toon
