/*
 * Renders a posed still by running an animation forward in small fixed steps, firing the scene's
 * event between two runs, and applying the last bone frame to the dressed figure.
 */
#include "portrait/subjects/scene.h"

#include <cmath>

#include "portrait/pose.h"
#include "toon/dress/figure.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

constexpr float FRAME_SECONDS = 0.01f;

BoneFrame play(Anim anim, const Scene& scene) {
    RigInput input = scene.before;
    // Rounding to the nearest count keeps a quotient just under a whole number from losing a step;
    // 1.5 seconds gives 150 updates.
    const auto run_for = [&](float seconds) {
        for (long frame = 0; frame < std::lround(seconds / FRAME_SECONDS); ++frame) {
            (void)anim.update(FRAME_SECONDS, input, {});
        }
    };
    run_for(1.5f);
    scene.event(anim, input);
    run_for(scene.seconds);
    // Puts the next blink a second ahead of the clock, which the zero-length update below does not
    // advance.
    anim.blink_at = anim.clock + 1;
    return anim.update(0, input, {});
}

}  // namespace

Surfaces still_of(const Look& look, const Scene& scene, Level level) {
    const Figure dressed = figure(look, {level});
    const BoneFrame frame = play(Anim(rig_info(look, {}), look.seed()), scene);
    const M4 node = Place{.scale = V3::all(dressed.dims.scale)}.transform();
    return posed(dressed, dressed.skel.joints(), bone_poses(frame), node);
}

}  // namespace ithmoor::portrait
