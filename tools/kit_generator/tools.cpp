#include "kit_generator/items.h"
#include "kit_generator/solids.h"
#include "toon/math/scalar.h"

// A tool is modelled along +y from the middle of the fist, and strikes towards -z.

namespace ithmoor::toon::kit_generator {
namespace {

constexpr float SHAFT_RADIUS = 0.014f;
constexpr V3 THICKNESS_AXIS{1, 0, 0};

/// Upright, and leaning away from the forearm.
constexpr V3 SHOULDERED{0.17f, 0.88f, -0.44f};
constexpr V3 LOWERED{0, -0.5f, -0.866f};

Outline shaft_outline(const Mannequin& mannequin) { return polygon(mannequin.pick(7, 5, 3)); }

/// Near by, it swells at the butt so as not to slip from the hand.
Model haft(const Mannequin& mannequin, float butt, float top) {
    std::vector<Turn> turns{{butt, SHAFT_RADIUS}, {top, 1.1f * SHAFT_RADIUS}};
    if (mannequin.is_near()) turns = {{butt, 1.4f * SHAFT_RADIUS}, {butt + 0.035f, SHAFT_RADIUS}, turns.back()};
    return lathe(shaft_outline(mannequin), MAIN, turns);
}

Item in_right_fist(const std::string& name, const Model& model, V3 direction) {
    return {name, {local_piece(name, placed(model, along(FIST_CENTRE, direction)), Bone::HandR)}};
}

Model spear_shaft(const Mannequin& mannequin) {
    const std::vector<Turn> shod{{-0.65f, 0.008f, TRIM},
                                 {-0.59f, SHAFT_RADIUS, MAIN},
                                 {0.97f, SHAFT_RADIUS, TRIM},
                                 {0.975f, 0.018f},
                                 {1.07f, 0.009f}};
    const std::vector<Turn> socketed{{-0.65f, SHAFT_RADIUS}, {0.97f, 0.016f, TRIM}, {1.07f, 0.009f}};
    const std::vector<Turn> plain{{-0.65f, 0.017f}, {1.08f, 0.017f}};
    return lathe(shaft_outline(mannequin), MAIN, mannequin.pick(shod, socketed, plain));
}

/// Its flat faces the front, from where a guard is mostly seen.
Model leaf_head(const Mannequin& mannequin) {
    const auto section = [](float y, float half_width) { return Section{{0, y, 0}, half_width, 0.3f * half_width}; };
    if (!mannequin.is_near())
        return stack(polygon(4), TRIM, {section(1.04f, 0), section(1.11f, 0.036f), section(1.25f, 0)});
    return stack(
        polygon(4), TRIM,
        {section(1.04f, 0), section(1.08f, 0.028f), section(1.12f, 0.035f), section(1.18f, 0.023f), section(1.25f, 0)});
}

/// An arc that is thickest round the haft and drawn out to a point at either end.
Model pick_head(const Mannequin& mannequin, float y) {
    const int steps = mannequin.pick(4, 2, 1);
    std::vector<Section> sections;
    for (int step = -steps; step <= steps; ++step) {
        const float out = fraction(step, steps);
        const float size = 1 - out * out;
        sections.push_back({{0, y - 0.065f * out * out, 0.21f * out}, 0.019f * size, 0.024f * size});
    }
    const Model arc = sweep(polygon(4), TRIM, THICKNESS_AXIS, sections);
    if (mannequin.is_far()) return arc;
    return arc + box(TRIM.shaded(0.72f), {0, y - 0.004f, 0}, {0.02f, 0.029f, 0.024f});
}

/// A square poll behind the haft, and a bearded blade with a bright ground edge.
Model axe_head(const Mannequin& mannequin, float y) {
    const auto cut = [y](float z, float half_thickness, float below, float above, Material material) {
        return Loop{{{-half_thickness, y - below, z},
                     {half_thickness, y - below, z},
                     {half_thickness, y + above, z},
                     {-half_thickness, y + above, z}},
                    material};
    };
    const Loop poll = cut(0.03f, 0.018f, 0.024f, 0.024f, TRIM);
    const Loop eye = cut(-0.016f, 0.019f, 0.024f, 0.024f, TRIM);
    const Loop neck = cut(-0.045f, 0.01f, 0.026f, 0.024f, TRIM);
    const Loop beard = cut(-0.082f, 0.0055f, 0.062f, 0.036f, STEEL);
    const Loop edge = cut(-0.102f, 0.0008f, 0.056f, 0.038f, STEEL);
    using Loops = std::vector<Loop>;
    return loft(mannequin.pick(Loops{poll, eye, neck, beard, edge}, Loops{poll, eye, beard, edge}, Loops{poll, edge}));
}

}  // namespace

Item spear(const Mannequin& mannequin) {
    return in_right_fist("spear", spear_shaft(mannequin) + leaf_head(mannequin), SHOULDERED);
}

Item pickaxe(const Mannequin& mannequin) {
    return in_right_fist("pickaxe", haft(mannequin, -0.12f, 0.6f) + pick_head(mannequin, 0.565f), LOWERED);
}

Item hatchet(const Mannequin& mannequin) {
    return in_right_fist("hatchet", haft(mannequin, -0.08f, 0.36f) + axe_head(mannequin, 0.325f), LOWERED);
}

}  // namespace ithmoor::toon::kit_generator
