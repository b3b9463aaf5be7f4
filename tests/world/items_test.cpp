/*
 * Checks the rule tables for items, skills and combat actions, and the functions that read them.
 * Customization has two separate halves: valid_customization judges the choices, while
 * customized_look dresses whatever it is given, in the slot that each item names for itself. The
 * tests for skills and actions walk their whole enum, so a newly added value is held to the same
 * rules at once.
 */
#include "world/items.h"

#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "world/actions.h"
#include "world/skills.h"

namespace ithmoor::world {
namespace {

using Choices = protocol::CharacterCustomization;
using Outfit = std::vector<protocol::Worn>;
using enum protocol::EquipSlot;
using enum protocol::ItemKind;

TEST(Items, HaveTheirFacts) {
    EXPECT_EQ(items::value_coins(Coat), 14);
    // No value is different from a value of 0, so the answer is an empty optional.
    EXPECT_EQ(items::value_coins(DefeatBag), std::nullopt);
    EXPECT_EQ(items::slot(WorkGloves), Hands);
    EXPECT_EQ(items::slot(Bandage), std::nullopt);
    EXPECT_EQ(items::stack_limit(Bandage), 10U);
    EXPECT_EQ(items::color(items::tier(Backpack)), 0x1EFF00U);
    EXPECT_EQ(items::stack_weight_g(WorkBoots, 3), 4800U);
    // The product stops at the largest 32-bit number; wrapping round would make a huge stack
    // light.
    EXPECT_EQ(items::stack_weight_g(Bandage, 100'000'000), 4'294'967'295U);
}

TEST(Items, EachChoiceHasItsLimit) {
    // `at` points to one field of the choices.
    const auto expect_limit = [](auto at, int last, int beyond) {
        // Only one field is changed from its default, so the verdict rests on that field. This
        // works as long as the defaults are valid by themselves.
        Choices choices;
        auto* const field = at(choices);
        using Field = std::remove_pointer_t<decltype(field)>;
        *field = static_cast<Field>(last);
        EXPECT_TRUE(items::valid_customization(choices)) << last;
        *field = static_cast<Field>(beyond);
        EXPECT_FALSE(items::valid_customization(choices)) << beyond;
    };
    // A pointer to member becomes a function that finds the field in a given object. The second
    // helper does the same one level deeper, inside features, so expect_limit can treat both
    // alike.
    const auto member = [](auto field) { return [field](Choices& choices) { return &(choices.*field); }; };
    const auto feature = [](auto field) { return [field](Choices& choices) { return &(choices.features.*field); }; };
    using protocol::Features;
    for (const auto& [field, last] : {std::pair{&Features::skin, 7},
                                      {&Features::hair_style, 5},
                                      {&Features::hair_color, 7},
                                      {&Features::beard_style, 5},
                                      {&Features::face_style, 3},
                                      {&Features::eye_color, 4},
                                      {&Features::body_frame, 2},
                                      {&Features::hair, 12},
                                      {&Features::brows, 5},
                                      {&Features::nose, 5},
                                      {&Features::mouth, 12}}) {
        expect_limit(feature(field), last, last + 1);
    }
    for (const auto& [field, first, last] : {std::tuple{&Choices::top, 2, 4},
                                             {&Choices::trousers, 7, 9},
                                             {&Choices::shoes, 10, 11},
                                             {&Choices::bag, 12, 13}}) {
        // Garments are limited at both ends, unlike the features above: a top must be item 2, 3 or
        // 4, so 1 and 5 are refused.
        expect_limit(member(field), first, first - 1);
        expect_limit(member(field), last, last + 1);
    }
    for (const auto field :
         {&Choices::top_color, &Choices::trousers_color, &Choices::shoes_color, &Choices::bag_color}) {
        // A colour has 24 bits, so 0x1000000 is the first number too large.
        expect_limit(member(field), 0xFFFFFF, 0x1000000);
    }
    EXPECT_TRUE(items::valid_customization({.features = {.skin = 1, .build = 255, .height = 255}}));
}

TEST(Items, ANewCharacterWearsItsChoicesAndACap) {
    // The features and colours all hold different numbers, so two fields copied in the wrong order
    // would show.
    const Choices choices{
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, TShirt, Jeans, Sneakers, Satchel, 21, 22, 23, 24};
    // The cap is not among the choices. It comes with a fixed colour and fills the head slot,
    // which the four chosen garments leave free.
    const Outfit outfit{
        {Head, Cap, 0x55595E}, {Torso, TShirt, 21}, {Legs, Jeans, 22}, {Feet, Sneakers, 23}, {Back, Satchel, 24}};
    EXPECT_EQ(items::customized_look(choices),
              (protocol::Appearance{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, outfit}));
}

TEST(Items, TheFirstGarmentForASlotWins) {
    // The garments are deliberately in the wrong fields. The satchel given as top goes on the
    // back, so the backpack finds that slot taken; the bandage has no slot and is dropped; the
    // beanie given as shoes takes the head, so no cap is added.
    const Choices choices{
        .top = Satchel, .trousers = Bandage, .shoes = Beanie, .bag = Backpack, .top_color = 1, .shoes_color = 2};
    // The colour stays with the field the garment came from, and the result is ordered by slot,
    // not by choice.
    EXPECT_EQ(items::customized_look(choices).worn, (Outfit{{Head, Beanie, 2}, {Back, Satchel, 1}}));
}

TEST(Skills, AStartNeedsThreeDifferentOnes) {
    using enum protocol::SkillKind;
    using Skills = std::vector<protocol::SkillKind>;
    EXPECT_TRUE(skills::valid_start(Skills{Mining, Fishing, Cooking}));
    // A repeated skill is tried in each pair of positions, since a check of neighbours alone would
    // miss the first and last. The other two starts have one skill too few and one too many.
    for (const Skills& start :
         {Skills{Mining, Mining, Magery}, Skills{Mining, Magery, Mining}, Skills{Magery, Mining, Mining},
          Skills{Mining, Magery}, Skills{Mining, Magery, Hiding, Healing}}) {
        EXPECT_FALSE(skills::valid_start(start));
    }

    Skills working;
    for (const protocol::SkillKind skill : enum_values<protocol::SkillKind>) {
        if (skills::works_today(skill)) working.push_back(skill);
    }
    // The order is that of the enum, because the loop above collects in that order.
    EXPECT_EQ(working, (Skills{Wrestling, Healing, Magery}));
}

TEST(Actions, OnlyTheInstantOnesSkipTheSharedCooldown) {
    for (const protocol::CombatKind kind : enum_values<protocol::CombatKind>) {
        const actions::ActionSpec spec = actions::spec(kind);
        // The two facts must agree in both directions: an action without windup is off the shared
        // cooldown, and one with windup is on it.
        EXPECT_EQ(spec.off_gcd, spec.windup_ms == 0) << name_of(kind);
        // Comparing the two tests for zero demands that exactly one of stamina and focus is spent;
        // both or neither fails.
        EXPECT_NE(spec.stamina == 0, spec.focus == 0) << name_of(kind);
    }
}

}  // namespace
}  // namespace ithmoor::world
