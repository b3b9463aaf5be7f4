/*
 * Translates between the character creator's dictionary and names and the typed values of the
 * protocol. `for_each_choice` is the one list of keys and fields, and both directions go through
 * it, so a choice is written and read under the same key. When reading, the type of the field
 * picks the `read` overload that checks the value.
 */
#include "client/choices.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/numeric.h"
#include "world/names.h"
#include "world/skills.h"

namespace ithmoor::client::account {
namespace {

using protocol::CharacterCustomization;
using protocol::ItemKind;
using protocol::SkillKind;

constexpr std::int64_t WHITE = 0xFFFFFF;

constexpr std::array GARMENTS_ON_OFFER{ItemKind::WorkJacket, ItemKind::Hoodie, ItemKind::TShirt,   ItemKind::CargoPants,
                                       ItemKind::Jeans,      ItemKind::Shorts, ItemKind::Sneakers, ItemKind::WorkBoots,
                                       ItemKind::Backpack,   ItemKind::Satchel};

/// Calls `visit` with each key of the dictionary and its field.
void for_each_choice(auto& choices, auto visit) {
    // The features come from the protocol's own table, each as a name and a pointer to its member.
    for (const protocol::Feature& feature : protocol::FEATURES) visit(feature.name, choices.features.*feature.member);
    visit("top", choices.top);
    visit("trousers", choices.trousers);
    visit("shoes", choices.shoes);
    visit("bag", choices.bag);
    visit("top_color", choices.top_color);
    visit("trousers_color", choices.trousers_color);
    visit("shoes_color", choices.shoes_color);
    visit("bag_color", choices.bag_color);
}

// A missing number leaves the field as it was; 300 is stored as 255 and -1 as 0.
void read(const ScriptDictionary& dictionary, std::string_view key, std::uint8_t& feature) {
    if (const auto number = dictionary.integer(key)) feature = saturate<std::uint8_t>(*number);
}

void read(const ScriptDictionary& dictionary, std::string_view key, ItemKind& garment) {
    const auto kind = from_name<ItemKind>(dictionary.text(key));
    // A known item that is not on offer is passed over like an unknown name, so the default
    // garment stays.
    if (kind && std::ranges::count(GARMENTS_ON_OFFER, *kind) > 0) garment = *kind;
}

void read(const ScriptDictionary& dictionary, std::string_view key, std::uint32_t& color) {
    // Capped at white first, because 32 bits would hold more than the 24 of a colour. Negative
    // numbers end up as 0.
    if (const auto number = dictionary.integer(key)) color = saturate<std::uint32_t>(std::min(*number, WHITE));
}

}  // namespace

CharacterCustomization choices_from_dict(const ScriptDictionary& dictionary) {
    CharacterCustomization choices;
    for_each_choice(choices, [&](std::string_view key, auto& field) { read(dictionary, key, field); });
    return choices;
}

Val::Map choices_to_dict(const CharacterCustomization& choices) {
    Val::Map entries;
    for_each_choice(choices, [&](std::string_view key, auto field) { entries.push_back({key, field}); });
    return entries;
}

std::optional<std::vector<SkillKind>> skills_from(std::span<const std::string> names) {
    std::vector<SkillKind> skills;
    for (const std::string& name : names) {
        const auto skill = from_name<SkillKind>(name);
        // One unknown name discards the skills already gathered. An empty span gives an empty
        // list, which is not the same as none.
        if (!skill) return std::nullopt;
        skills.push_back(*skill);
    }
    return skills;
}

bool valid_skills(std::span<const std::string> names) {
    const auto skills = skills_from(names);
    // `valid_start` is asked only when every name was known.
    return skills && world::skills::valid_start(*skills);
}

Val::Map check_name(std::string_view name) {
    const auto cleaned = world::names::sanitize(name);
    return {{"ok", cleaned.has_value()}, {"name", cleaned}};
}

}  // namespace ithmoor::client::account
