/*
 * Pictures the townsfolk in set scenes, and guards and players with what they carry. A scene holds
 * a label, the input it begins with, and for some a function that alters the animation or the
 * input. still_of makes a mesh of each scene once for a given look, and the sheets then show that
 * mesh from several azimuths. Where a sheet covers several scenes they are its columns, in the
 * order of their arrays.
 */
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "portrait/subjects/scene.h"
#include "portrait/subjects/subjects.h"
#include "portrait/subjects/townsfolk.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

constexpr Size PICTURE{280, 300};
constexpr View WHOLE{.centre = {0, 1.0f, 0.1f}, .height = 2.4f};

// These functions must share one signature to stand in a Scene, so each takes both arguments and
// leaves one alone.
void step_out(Anim& anim, RigInput&) { anim.phase = 1.2; }
void jump(Anim&, RigInput& input) { input.air = true; }
void land(Anim&, RigInput& input) { input.air = false; }
void cast(Anim& anim, RigInput&) { anim.cast_for(1000); }
void strike(Anim& anim, RigInput&) { anim.strike(); }
void hurt(Anim& anim, RigInput&) { anim.hurt(); }
void fall(Anim&, RigInput& input) { input.down = true; }

constexpr Scene MOVES[] = {
    {"idle", {}},
    {"walking", {.speed = 2}, step_out},
    {"running", {.speed = 6.5f}, step_out},
    {"at war", {.war = true}},
    {"seated", {.stance = Stance::Seated}},
    {"hands folded", {.stance = Stance::HandsFolded}},
    {"on the ground", {.stance = Stance::OnGround}},
    {"bent walk", {.speed = 1.6f, .stance = Stance::BentWalk}, step_out},
};

// A scene that shows a change begins before it: landing starts in the air and land clears the
// flag, while falling starts without the down flag and fall sets it. The last scene is down from
// the start and needs no function. Winding up and striking differ only in their label and number,
// 0.16 against 0.28.
constexpr Scene ACTIONS[] = {
    {"jumping", {}, jump, 0.4f},
    {"landing", {.air = true}, land, 0.08f},
    {"casting", {}, cast, 0.3f},
    {"winding up", {.war = true}, strike, 0.16f},
    {"striking", {.war = true}, strike, 0.28f},
    {"hurt", {}, hurt, 0.21f},
    {"falling", {}, fall, 0.45f},
    {"down", {.down = true}},
};

// carried_straps takes the first entry as its standing pose, so idle has to stay first.
constexpr Scene RESTING[] = {
    {"idle", {}},
    {"seated", {.stance = Stance::Seated}},
    {"on the ground", {.stance = Stance::OnGround}},
    {"bent walk", {.speed = 1.6f, .stance = Stance::BentWalk}, step_out},
    {"down", {.down = true}},
};

/// Guards of the slightest and the stoutest build, closer, to show how the shield and the scabbard lie on them.
Sheet carried_gear() {
    constexpr View CLOSER{.centre = {0, 0.75f, 0.15f}, .height = 1.7f};
    Sheet sheet("Carried gear", static_cast<int>(std::size(RESTING)), PICTURE);
    for (const Frame frame : {Frame::Masculine, Frame::Feminine}) {
        for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
            const Look look{.body_frame = static_cast<std::uint8_t>(frame), .build = build, .role = "guard"};
            std::vector<Surfaces> stills;
            // One still for each scene, made before the azimuth loop so that both rows show the
            // same mesh. Each pair of frame and build gives two rows of five.
            for (const Scene& scene : RESTING) stills.push_back(still_of(look, scene));
            for (const float azimuth : {-SIDE, BACK}) {
                for (std::size_t at = 0; at < stills.size(); ++at) {
                    // fmt prints the byte as a number, so the stoutest build reads 255.
                    const std::string label =
                        fmt::format("{} {}, {}", ascii_lower(name_of(frame)), build, RESTING[at].label);
                    sheet.add(label, stills[at], CLOSER.from(azimuth));
                }
            }
        }
    }
    return sheet;
}

/// Close to the trunk, standing, for the straps that cross it: a row for each build, a column for each side.
Sheet carried_straps(std::string_view role) {
    constexpr View TRUNK{.centre = {0, 1.2f, 0}, .height = 0.75f};
    constexpr float AZIMUTHS[] = {FRONT, -THREE_QUARTER, THREE_QUARTER, -SIDE, BACK};
    Sheet sheet(fmt::format("Straps of a {}", role), static_cast<int>(std::size(AZIMUTHS)), PICTURE);
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{120}, std::uint8_t{255}}) {
        // The frame is left at its default, so the rows differ only in build.
        const Look look{.build = build, .role = std::string(role)};
        const Surfaces still = still_of(look, RESTING[0]);
        for (const float azimuth : AZIMUTHS) sheet.add(fmt::format("{} {}", role, build), still, TRUNK.from(azimuth));
    }
    return sheet;
}

/// A column for each scene, and a row for each azimuth.
Sheet scenes_of(const Townsperson& person, std::span<const Scene> scenes) {
    std::vector<Surfaces> stills;
    for (const Scene& scene : scenes) stills.push_back(still_of(person.look, scene));

    Sheet sheet(person.name, static_cast<int>(scenes.size()), PICTURE);
    // Negative azimuths are at the figure's left: -BACK + THREE_QUARTER is about -2.54, which
    // looks from behind its left shoulder. The azimuth loop is the outer one because a sheet fills
    // row by row.
    for (const float azimuth : {THREE_QUARTER, SIDE, -BACK + THREE_QUARTER}) {
        for (std::size_t at = 0; at < scenes.size(); ++at) sheet.add(scenes[at].label, stills[at], WHOLE.from(azimuth));
    }
    return sheet;
}

}  // namespace

void draw_poses(const Publish& publish) {
    for (const Townsperson& person : townsfolk()) {
        const std::string name = ascii_lower(person.name);
        publish("moves_" + name, scenes_of(person, MOVES));
        publish("actions_" + name, scenes_of(person, ACTIONS));
    }
    publish("carried_gear", carried_gear());
    publish("carried_straps_guard", carried_straps("guard"));
    publish("carried_straps_player", carried_straps("player"));
}

}  // namespace ithmoor::portrait
