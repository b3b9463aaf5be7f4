/*
 * Draws the townsfolk three ways: as a group with a pose and angle for each, as plain turnarounds
 * at every level, and as closer views of those with certain gear. Everything starts from the one
 * list that townsfolk() returns, and still_of turns a look and a scene into a mesh to be pictured.
 */
#include <algorithm>
#include <span>
#include <string>

#include <fmt/format.h>

#include "base/text.h"
#include "portrait/subjects/scene.h"
#include "portrait/subjects/subjects.h"
#include "portrait/subjects/townsfolk.h"
#include "toon/look/outfit.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

constexpr Scene IDLE;

void step_left(Anim& anim, RigInput&) { anim.phase = 1.2; }
void step_right(Anim& anim, RigInput&) { anim.phase = 4.3; }
void cast_spell(Anim& anim, RigInput&) { anim.cast_for(1000); }

/// How somebody appears in the group portrait. The scene's label is their name.
struct Cameo {
    Scene scene;
    float azimuth;
};

// The labels must match names in the cast exactly. Six columns put the first six cameos in the
// upper row. Positive azimuths see a figure from its right, negative ones from its left.
constexpr Cameo CAMEOS[] = {
    {{"Player", {.war = true}}, 0.95f},
    {{"Baker"}, 0.35f},
    {{"Guard"}, -0.15f},
    {{"Herald", {.speed = 1.4f}, step_left}, -0.6f},
    {{"Smith"}, -0.5f},
    {{"Elder"}, -0.35f},
    {{"Ranger", {.speed = 2}, step_right}, 0.9f},
    {{"Healer"}, 0.4f},
    {{"Clerk"}, 0.25f},
    {{"Courier", {.speed = 6.5f}, step_left}, -0.8f},
    {{"Miner"}, -0.5f},
    {{"Mage", {}, cast_spell, 0.3f}, -0.7f},
};

Sheet group_portrait(std::span<const Townsperson> cast) {
    Sheet sheet("", 6, {330, 460});
    for (const auto& [scene, azimuth] : CAMEOS) {
        const auto person = std::ranges::find(cast, scene.label, &Townsperson::name);
        // A cameo without a match is skipped, and those after it move up a place.
        if (person == cast.end()) continue;
        sheet.add(scene.label, still_of(person->look, scene),
                  {.azimuth = azimuth, .centre = {0, 1, 0}, .height = 2.1f});
    }
    return sheet;
}

Sheet turnarounds(std::span<const Townsperson> cast, Level level) {
    Sheet sheet(fmt::format("Townsfolk, {}", ascii_lower(name_of(level))), 9, {220, 480});
    for (const auto& [name, look] : cast) sheet.add_turnaround(name, still_of(look, IDLE, level));
    return sheet;
}

/// Bags and weapons from six sides, on the thinnest and the stoutest body.
Sheet gear(Look look) {
    Sheet sheet("Gear", 6, {330, 460});
    for (const bool stout : {false, true}) {
        // look is a copy, so the caller's build stays as it was.
        look.build = stout ? 255 : 0;
        const Surfaces sitter = still_of(look, IDLE);
        // Six azimuths fill one row of six columns, all from one still.
        for (const float azimuth : {FRONT, SIDE, BACK - THREE_QUARTER, BACK, -SIDE, -THREE_QUARTER}) {
            sheet.add("", sitter, {.azimuth = azimuth, .centre = {0, 1.12f, 0}, .height = 1.65f});
        }
    }
    return sheet;
}

}  // namespace

void draw_cast(const Publish& publish) {
    const std::vector<Townsperson> cast = townsfolk();
    publish("cast", group_portrait(cast));
    for (const Level level : enum_values<Level>) {
        publish("cast_" + ascii_lower(name_of(level)), turnarounds(cast, level));
    }
    for (const auto& [name, look] : cast) {
        const Outfit outfit = Outfit::of(look);
        // A shield alone doesn't earn a sheet.
        if (outfit.sword || outfit.satchel || outfit.rucksack) publish("gear_" + ascii_lower(name), gear(look));
    }
}

}  // namespace ithmoor::portrait
