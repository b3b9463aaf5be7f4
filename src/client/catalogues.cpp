/*
 * Puts the game's fixed data into the dictionaries and lists that scripts read. The skill and
 * combat lists are made by running a helper over the values of an enum, so a new skill group or
 * combat action gets its row without a change here. Distances kept in centimetres by the world
 * code are handed over in metres, and nothing is stored between calls.
 */
#include "client/catalogues.h"

#include "client/scene.h"
#include "world/actions.h"
#include "world/elevation.h"
#include "world/items.h"
#include "world/run.h"
#include "world/skills.h"

namespace ithmoor::client::bridge {
namespace {

using namespace protocol;
using namespace world;

// Widens before it divides, so that whole centimetres keep their fraction: 250 becomes 2.5, not 2.
double metres(auto centimetres) { return static_cast<double>(centimetres) / CM_PER_METRE; }

/// The jump is stated to scripts in single precision, widened back.
double single(double number) { return static_cast<double>(static_cast<float>(number)); }

// Goes through the skills anew for each group and keeps those that match, so members stand in the
// order of `SkillKind`. A group without skills still gets its row, with an empty list.
Val::Map skill_group(SkillGroup wanted) {
    Val::List members;
    for (const SkillKind skill : enum_values<SkillKind>) {
        if (group(skill) != wanted) continue;
        members.emplace_back(Val::Map{{"skill", skill}, {"works", skills::works_today(skill)}});
    }
    return {{"group", wanted}, {"skills", members}};
}

// Only the reach is converted; times stay in milliseconds, as their keys say.
Val::Map ability(CombatKind kind) {
    const auto& spec = actions::spec(kind);
    return {{"id", kind},
            {"reach_m", metres(spec.reach_cm)},
            {"windup_ms", spec.windup_ms},
            {"cooldown_ms", spec.cooldown_ms},
            {"damage", spec.damage},
            {"stamina", spec.stamina},
            {"focus", spec.focus},
            {"hostile", spec.hostile},
            {"stationary", spec.stationary},
            {"off_gcd", spec.off_gcd}};
}

}  // namespace

// The tier is looked up once, because both `tier` and `tier_color` come from it.
Val::Map item_info(ItemKind kind) {
    const items::ItemTier tier = items::tier(kind);
    return {{"weight_g", items::weight_g(kind)},
            {"stack_limit", items::stack_limit(kind)},
            {"value", items::value_coins(kind)},
            {"tier", tier},
            {"tier_color", Val::Color{items::color(tier)}},
            {"slot", items::slot(kind)}};
}

// The plain numbers are written out here and not read from a world rule, so a rule that changes
// elsewhere does not reach scripts until its number is changed here too. The paces, the jump,
// gravity and the step come from `run` and `elevation` and follow by themselves.
Val::Map constants() {
    return {
        {"carry_capacity_g", 30'000},
        {"walk_only_load_g", 45'000},
        {"use_range_m", 3.0},
        {"talk_range_m", 4.0},
        {"drop_range_m", 2.0},
        {"say_range_m", 18.0},
        {"skill_cap", 1000},
        {"skill_total_cap", 7000},
        {"young_hours", 20},
        {"young_skill_tenths", 600},
        {"skill_practice", 5},
        {"storage_slots", 24},
        {"max_buy", 99},
        {"max_health", 100},
        {"stamina_max", 100.0},
        {"run_speed_m", metres(run::RUN_PACE)},
        {"walk_speed_m", metres(run::WALK_PACE)},
        {"backpedal_speed_m", metres(run::WALK_PACE)},
        {"crouch_speed_m", metres(run::CROUCH_PACE)},
        {"jump_seconds", single(elevation::jump_seconds())},
        {"jump_height_m", metres(single(elevation::jump_height_cm()))},
        {"gravity_m", metres(elevation::GRAVITY)},
        {"step_up_m", metres(elevation::ledge_cm(true))},
        {"focus_max", 60.0},
        {"chat_max_chars", 200},
        {"max_friends", 50},
        {"max_ignored", 50},
        {"gcd_ms", 1500},
        {"push_m", 2.0},
        {"slow_ms", 2000},
        {"slow_percent", 25.0},
        {"vendor_roles", Val::List{"provisioner", "smith", "tailor", "carpenter", "healer"}},
        {"clerk_role", "banker"},
    };
}

Val::List skill_catalog() { return list_of(enum_values<SkillGroup>, skill_group); }

Val::List abilities() { return list_of(enum_values<CombatKind>, ability); }

}  // namespace ithmoor::client::bridge
