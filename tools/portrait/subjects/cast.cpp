#include <span>
#include <string>

#include <fmt/format.h>

#include "base/text.h"
#include "portrait/pose.h"
#include "portrait/subjects/subjects.h"
#include "portrait/subjects/townsfolk.h"
#include "toon/dress/figure.h"
#include "toon/dress/measurements.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

/// Weapons put away and arms a little out, so that every piece can be seen where the dresser left it.
PerBone<M4> standing(const Measurements& measured) {
    constexpr M3 HIDDEN = M3::from_rows({}, {}, {});
    PerBone<M4> poses;
    for (const Bone bone : enum_values<Bone>) poses[bone].origin = measured.skel.offsets[bone];
    for (const Side& side : SIDES) {
        poses[side.arm].basis = M3::about_z(side.sign * 0.22f);
        poses[side.elbow].basis = M3::about_x(0.25f);
    }
    const bool holds_tool = measured.outfit.tool != Tool::None;
    for (const Bone bone : {Bone::SwordHand, Bone::ShieldArm, Bone::GripL, holds_tool ? Bone::OpenR : Bone::GripR}) {
        poses[bone].basis = HIDDEN;
    }
    return poses;
}

Surfaces sitting_for(const Look& look, Level level) {
    const Figure dressed = figure(look, {level});
    const M4 node = Place{.scale = V3::all(dressed.dims.scale)}.transform();
    return posed(dressed, dressed.skel.joints(), standing(Measurements::of(look)), node);
}

Sheet turnarounds(std::span<const Townsperson> cast, Level level) {
    Sheet sheet(fmt::format("Townsfolk, {}", ascii_lower(name_of(level))), 9, {220, 480});
    for (const auto& [name, look] : cast) sheet.add_turnaround(name, sitting_for(look, level));
    return sheet;
}

/// Each bag and weapon from six sides, on the thinnest and the stoutest body.
Sheet gear(Look look) {
    Sheet sheet("Gear", 6, {330, 460});
    for (const bool stout : {false, true}) {
        look.build = stout ? 255 : 0;
        const Surfaces sitter = sitting_for(look, Level::Near);
        for (const float azimuth : {FRONT, SIDE, BACK - THREE_QUARTER, BACK, -SIDE, -THREE_QUARTER}) {
            sheet.add("", sitter, {.azimuth = azimuth, .centre = {0, 1.05f, 0}, .height = 1.5f});
        }
    }
    return sheet;
}

Sheet group_portrait(std::span<const Townsperson> cast) {
    Sheet sheet("", 6, {270, 470});
    float azimuth = 0.4f;
    for (const auto& [name, look] : cast) {
        sheet.add(name, sitting_for(look, Level::Near), {.azimuth = azimuth, .centre = {0, 0.98f, 0}, .height = 2.1f});
        azimuth = -azimuth;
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
        if (outfit.sword || outfit.satchel || outfit.rucksack) publish("gear_" + ascii_lower(name), gear(look));
    }
}

}  // namespace ithmoor::portrait
