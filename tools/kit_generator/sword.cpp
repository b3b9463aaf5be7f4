#include "kit_generator/items.h"
#include "kit_generator/solids.h"
#include "kit_generator/straps.h"

// The sword is modelled along +y from the middle of its grip, with its edges towards -z and +z.

namespace ithmoor::toon::kit_generator {
namespace {

constexpr float BLADE_ROOT = 0.085f;
constexpr float BLADE_TIP = 0.7f;

/// The animator turns the hand by what carries this direction to where the blade should point.
constexpr V3 DRAWN_DIRECTION{0, -0.85303366f, -0.52185589f};
constexpr V3 SHEATHED_DIRECTION{0, -0.91f, 0.41f};

Model pommel(const Mannequin& mannequin) {
    const Model wheel = mannequin.is_near()
                            ? lathe(polygon(8), TRIM, {{-0.014f, 0}, {-0.008f, 0.023f}, {0.008f, 0.023f}, {0.014f, 0}})
                            : lathe(polygon(6), TRIM, {{-0.016f, 0}, {0, 0.025f}, {0.016f, 0}});
    return placed(wheel, along({0, -0.085f, 0}, {1, 0, 0}));
}

/// Its arms curve towards the blade and swell at their ends.
Model guard(const Mannequin& mannequin) {
    const auto section = [](float z, float half_size) {
        return Section{{0, 0.075f + 2.4f * z * z, z}, 1.15f * half_size, half_size};
    };
    const Section middle = section(0, 0.016f);
    const std::vector<Section> curved{section(-0.08f, 0.012f), section(-0.045f, 0.009f), middle,
                                      section(0.045f, 0.009f), section(0.08f, 0.012f)};
    const std::vector<Section> plain{section(-0.08f, 0.01f), middle, section(0.08f, 0.01f)};
    const std::vector<Section> pointed{section(-0.09f, 0), middle, section(0.09f, 0)};
    return sweep(polygon(4), TRIM, {1, 0, 0}, mannequin.pick(curved, plain, pointed));
}

Model hilt(const Mannequin& mannequin) {
    if (mannequin.is_far()) return lathe(polygon(3), MAIN, {{-0.095f, 0.018f}, {0.07f, 0.014f}}) + guard(mannequin);
    const Model grip = stack(polygon(mannequin.pick(7, 4, 0)), MAIN.shaded(0.7f),
                             {{{0, -0.07f, 0}, 0.0105f, 0.012f}, {{0, 0.07f, 0}, 0.0125f, 0.016f}});
    return pommel(mannequin) + grip + guard(mannequin);
}

Model blade(const Mannequin& mannequin) {
    const Section root{{0, BLADE_ROOT - 0.005f, 0}, 0.0065f, 0.025f};
    const Section shoulder{{0, 0.61f, 0}, 0.005f, 0.0195f};
    const Section tip{{0, BLADE_TIP, 0}};
    if (!mannequin.is_near()) return stack(polygon(4), STEEL, {root, shoulder, tip});

    const Model fuller = stack(square_outline(), STEEL.shaded(0.55f),
                               {{root.centre, 0.007f, 0.005f}, {{0, 0.46f, 0}, 0.0059f, 0.003f}, {{0, 0.52f, 0}}});
    return stack(polygon(4), STEEL, {root, shoulder, {{0, 0.668f, 0}, 0.0035f, 0.012f}, tip}) + fuller;
}

/// Leather, with a locket at its mouth and a chape at its tip.
Model sheath(const Mannequin& mannequin) {
    const auto section = [](float depth, float size, std::optional<Material> material = {}) {
        return Section{{0, BLADE_ROOT + depth, 0}, 0.012f * size, 0.027f * size, material};
    };
    if (mannequin.is_far())
        return stack(polygon(4), LEATHER, {section(0, 1.1f), section(0.57f, 0.85f, TRIM), section(0.64f, 0)});
    if (!mannequin.is_near()) {
        return stack(
            polygon(4), TRIM,
            {section(0, 1.15f), section(0.05f, 1.05f, LEATHER), section(0.56f, 0.85f, TRIM), section(0.64f, 0)});
    }
    return stack(polygon(6), TRIM,
                 {section(0, 1.15f), section(0.045f, 1.1f, LEATHER), section(0.05f, 1), section(0.55f, 0.82f, TRIM),
                  section(0.61f, 0.72f), section(0.64f, 0)});
}

}  // namespace

Item sword_hip(const Mannequin& mannequin) {
    // The dresser takes this x to be the scabbard's, and moves it clear of the wearer's hip.
    const V3 mouth{-0.205f, mannequin.dims.hip_y - 0.02f, 0.03f};
    const V3 axis = normalised(SHEATHED_DIRECTION);
    const Place sword = along(mouth - BLADE_ROOT * axis, axis);

    Model scabbard = placed(sheath(mannequin), sword);
    if (!mannequin.is_far()) {
        constexpr V3 OUTWARD{-1, 0, 0.3f};
        // Any further forward, and the animator would push the left arm out of its way.
        const V3 belt{-0.095f, mannequin.dims.hip_y + 0.135f, -0.037f};
        for (const float depth : {0.025f, 0.16f}) {
            scabbard += strap({{mouth + depth * axis, OUTWARD}, {belt, OUTWARD}}, 0.016f);
        }
    }
    return {"sword_hip",
            {skinned_piece("scabbard", scabbard, Bone::Body),
             rigid_piece("sword_hilt", placed(hilt(mannequin), sword), Bone::SwordHip)}};
}

Item sword_hand(const Mannequin& mannequin) {
    const Model sword = placed(hilt(mannequin) + blade(mannequin), along(FIST_CENTRE, DRAWN_DIRECTION));
    return {"sword_hand", {local_piece("sword_drawn", sword, Bone::SwordHand)}};
}

}  // namespace ithmoor::toon::kit_generator
