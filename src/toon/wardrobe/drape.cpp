#include "toon/wardrobe/drape.h"

#include <algorithm>

#include "base/smoothstep.h"
#include "toon/body/torso.h"

namespace ithmoor::toon::wardrobe {

float ease_at(std::span<const EasePoint> points, float y) {
    if (y <= points.front().y) return points.front().ease;
    for (std::size_t at = 1; at < points.size(); ++at) {
        const EasePoint& below = points[at - 1];
        const EasePoint& above = points[at];
        if (y <= above.y) {
            return lerp(below.ease, above.ease, smoothstep((y - below.y) / std::max(above.y - below.y, 1e-6f)));
        }
    }
    return points.back().ease;
}

Shape body_bulge(const Dims& dims) {
    return [&dims](V3 position, std::size_t, const geo::Spoke&) { return bulged(dims, position); };
}

Skin follows(Bone bone) {
    return [bone](V3, const geo::Spoke&) { return BoneWeights::rigid(bone); };
}

Skin joint_ramp(Bone upper, Bone lower, float joint_y) {
    return [=](V3 position, const geo::Spoke&) {
        return BoneWeights::blend(upper, lower, smoothstep((joint_y + 0.05f - position.y) / 0.1f));
    };
}

Skin skirt_skin(const Dims& dims) {
    return [&dims](V3 position, const geo::Spoke& spoke) -> BoneWeights {
        const float hanging = smoothstep((dims.hip_y + 0.04f - position.y) / 0.12f);
        if (hanging <= 0) return BoneWeights::rigid(Bone::Body);
        const float in_front = smoothstep(-0.3f, 0.3f, spoke.cos);
        return {{Bone::Body, Bone::FlapFront, Bone::FlapBack},
                {1 - hanging, hanging * in_front, hanging * (1 - in_front)}};
    };
}

float skirt_sway(const Dims& dims, float y, float hem) {
    const float held_at = dims.hip_y + 0.02f;
    return smoothstep((held_at - y) / std::max(held_at - hem, 0.1f));
}

void cover_torso(const Dims& dims, Mesh& mesh, float up_to) { mesh.hide("torso", dims.hip_y - 0.12f, up_to); }

}  // namespace ithmoor::toon::wardrobe
