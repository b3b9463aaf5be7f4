#include <array>
#include <cmath>

#include "kit_generator/items.h"
#include "kit_generator/solids.h"
#include "kit_generator/straps.h"
#include "toon/math/scalar.h"

// The shield is modelled lying on its back at y = 0, with its planks along z.

namespace ithmoor::toon::kit_generator {
namespace {

constexpr float RADIUS = 0.26f;
constexpr float RIM_WIDTH = 0.024f;
constexpr float FACE = 0.02f;
constexpr float BOSS_TOP = 0.06f;

/// A polygon like the rim's, cut into planks from corner to corner.
Model boards(const Mannequin& mannequin, int sides) {
    constexpr std::array SHADES{0.72f, 0.72f, 1.0f, 0.72f, 1.0f, 0.72f, 0.72f, 0.72f};
    constexpr float HALF_SEAM = 0.0025f;
    const Outline outline = flat_polygon(sides);
    const int cuts = sides / 2;
    std::vector<Loop> loops;
    const auto add_cut = [&](float x, float z, Material material) {
        loops.push_back({{{x, 0, -z}, {x, FACE, -z}, {x, FACE, z}, {x, 0, z}}, material});
    };
    for (int cut = 0; cut < cuts; ++cut) {
        const V3 corner = outline[sides / 4 + cut] * (RADIUS - 0.5f * RIM_WIDTH);
        const bool has_seam = mannequin.is_near() && cut >= 2 && cut < cuts - 2;
        if (has_seam) add_cut(corner.x + 2 * HALF_SEAM, corner.z, MAIN.shaded(0.25f));
        add_cut(corner.x, corner.z, MAIN.shaded(SHADES[cut + (8 - cuts) / 2]));
    }
    return loft(loops);
}

Model rim(const Mannequin& mannequin, int sides) {
    constexpr float INNER = RADIUS - RIM_WIDTH;
    const std::vector<Turn> square{
        {-0.003f, INNER}, {-0.003f, RADIUS}, {FACE + 0.002f, RADIUS}, {FACE + 0.006f, INNER}};
    const std::vector<Turn> wedge{{-0.01f, INNER}, {0.5f * FACE, RADIUS + 0.004f}, {FACE + 0.01f, INNER}};
    return lathe(flat_polygon(sides), TRIM, mannequin.is_near() ? square : wedge, Ends::Joined);
}

Model boss(const Mannequin& mannequin) {
    if (!mannequin.is_near()) return lathe(polygon(7), TRIM, {{FACE, 0.07f}, {0.05f, 0.04f}, {BOSS_TOP, 0}});
    return lathe(polygon(10), TRIM, {{FACE, 0.08f}, {FACE + 0.006f, 0.056f}, {0.05f, 0.038f}, {BOSS_TOP, 0}});
}

Model rivets() {
    constexpr int COUNT = 8;
    const Model rivet = lathe(polygon(4), TRIM, {{FACE, 0.011f}, {FACE + 0.008f, 0}});
    Model ring;
    for (const V3 spoke : polygon(COUNT)) ring += placed(rivet, {.origin = 0.208f * spoke});
    return ring;
}

Model round_shield(const Mannequin& mannequin) {
    if (mannequin.is_far()) {
        return lathe(flat_polygon(8), MAIN,
                     {{0, 0}, {0, RADIUS + 0.005f, TRIM}, {FACE, RADIUS - RIM_WIDTH, MAIN}, {FACE, 0}}) +
               lathe(polygon(5), TRIM, {{FACE, 0.07f}, {BOSS_TOP, 0}});
    }
    const int sides = mannequin.pick(16, 12, 0);
    const Model shield = boards(mannequin, sides) + rim(mannequin, sides) + boss(mannequin);
    return mannequin.is_near() ? shield + rivets() : shield;
}

/// From the right shoulder to the left hip, and round the back again.
Model baldric(const Mannequin& mannequin) {
    constexpr float SHOULDER_AZIMUTH = 0.42f;
    const Dims& dims = mannequin.dims;
    const float lowest = dims.hip_y + 0.11f;
    const int steps = mannequin.pick(7, 4, 3);
    TrunkSpots spots;
    for (int step = 1; step < steps; ++step) {
        // Height follows x, so that the strap looks straight from the front.
        const float azimuth = stepped(-PI / 2, SHOULDER_AZIMUTH, step, steps);
        const float rise = (1 + std::sin(azimuth)) / (1 + std::sin(SHOULDER_AZIMUTH));
        spots.push_back({lerp(lowest, dims.shoulder_y, rise), azimuth});
    }
    StrapPath path = over_shoulder(dims, RIGHT, spots, spots);
    path.push_back(on_trunk(dims, lowest, -PI / 2));
    return strap(path, 0.032f, Ends::Joined);
}

}  // namespace

Item shield_back(const Mannequin& mannequin) {
    // Close to the back: the animator pushes it clear of what is worn there, but never draws it in.
    const Place slung = along({0, mannequin.dims.shoulder_y - 0.22f, 0.11f}, -FORWARD);
    return {"shield_back",
            {rigid_piece("shield_back", placed(round_shield(mannequin), slung), Bone::ShieldBack),
             skinned_piece("shield_strap", baldric(mannequin), Bone::Body)}};
}

Item shield_arm(const Mannequin& mannequin) {
    // The dresser lowers all but the fixed zone. That leaves the handle in the fist, between the reader's two braces.
    const Model handle = box({Zone::Fixed, Srgb::from_bytes(65, 58, 50)}, {0, 0, -0.009f}, {0.099f, 0.011f, 0.011f});
    const Model shield = placed(round_shield(mannequin), along({0, 0, -0.082f}, FORWARD));
    return {"shield_arm", {local_piece("shield_arm", shield + handle, Bone::ShieldArm)}};
}

}  // namespace ithmoor::toon::kit_generator
