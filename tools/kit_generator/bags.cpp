#include <cmath>

#include "kit_generator/items.h"
#include "kit_generator/solids.h"
#include "kit_generator/straps.h"
#include "toon/math/scalar.h"

// The bags are modelled with y = 0 at the height of the hip joints.

namespace ithmoor::toon::kit_generator {
namespace {

/// The dresser knows the satchel's bag by its place: all of it must stay beyond x = 0.154, below y = 0.125 and within
/// 0.135 of z = 0. It moves the bag out and back, and the nearest part of the strap with it.
constexpr float SATCHEL_X = 0.196f;

/// The reader cuts out the leather above y = 0.45 and behind z = 0.1, to move with the roll.
constexpr V3 BEDROLL_CENTRE{0, 0.512f, 0.172f};
constexpr float BEDROLL_RADIUS = 0.055f;
constexpr float BEDROLL_HALF_LENGTH = 0.18f;

Model at_hips(const Mannequin& mannequin, const Model& model) {
    return placed(model, {.origin = {0, mannequin.dims.hip_y, 0}});
}

Model satchel_pouch(const Mannequin& mannequin) {
    const auto section = [](float y, float half_x, float half_z) { return Section{{SATCHEL_X, y, 0}, half_x, half_z}; };
    const Section top = section(0.104f, 0.021f, 0.092f);
    if (mannequin.is_far()) return stack(square_outline(), MAIN, {section(-0.07f, 0.032f, 0.1f), top});
    const Outline outline{{0.3f, 0, -1}, {1, 0, -0.8f},  {1, 0, 0.8f},    {0.3f, 0, 1},
                          {-0.5f, 0, 1}, {-1, 0, 0.85f}, {-1, 0, -0.85f}, {-0.5f, 0, -1}};
    std::vector<Section> sections{section(-0.07f, 0.02f, 0.082f), section(-0.045f, 0.031f, 0.1f), top};
    if (mannequin.is_near()) sections.insert(sections.end() - 1, section(0.04f, 0.031f, 0.1f));
    return stack(outline, MAIN, sections);
}

/// Over the top of the pouch and half way down its outer side.
Model satchel_flap(const Mannequin& mannequin) {
    const auto section = [](float out, float y, float half_width) {
        return Section{{SATCHEL_X + out, y, 0}, half_width, 0.004f};
    };
    std::vector<Section> sections{section(-0.026f, 0.104f, 0.096f), section(0.023f, 0.108f, 0.098f),
                                  section(0.035f, 0.035f, 0.094f), section(0.035f, 0.002f, 0.05f)};
    if (mannequin.is_near()) {
        sections[1] = section(0.027f, 0.096f, 0.098f);
        sections.insert(sections.begin() + 1, section(0.008f, 0.111f, 0.098f));
    }
    return sweep(square_outline(), MAIN.shaded(0.62f), FORWARD, sections);
}

Model satchel_fastening(const Mannequin& mannequin) {
    const V3 centre{SATCHEL_X + 0.041f, 0.006f, 0};
    if (!mannequin.is_near()) return box(TRIM, centre, {0.003f, 0.014f, 0.014f});
    const Model buckle =
        lathe(square_outline(), TRIM, {{-0.002f, 0.018f}, {0.005f, 0.014f}, {-0.002f, 0.01f}}, Ends::Joined);
    constexpr V3 OUTWARD{1, 0, 0};
    const Model tongue = strap({{{SATCHEL_X + 0.04f, 0.05f, 0}, OUTWARD},
                                {centre + V3{0.001f, 0, 0}, OUTWARD},
                                {{SATCHEL_X + 0.034f, -0.04f, 0}, OUTWARD}},
                               0.018f);
    return placed(buckle, along(centre, OUTWARD)) + tongue;
}

Model satchel_strap(const Mannequin& mannequin) {
    const Dims& dims = mannequin.dims;
    const float hip = dims.hip_y;
    const float chest = dims.shoulder_y - 0.09f;
    // In front it goes well round the flank before it drops, or the bag would pull it through the waist.
    TrunkSpots front{{hip + 0.24f, 1.05f}, {hip + 0.285f, 0.55f}, {chest, 0.02f}};
    TrunkSpots back{{hip + 0.24f, 0.65f}, {chest, 0}};
    if (mannequin.is_near()) {
        front = {{hip + 0.18f, 1.3f},    {hip + 0.21f, 1.2f}, front[0], front[1], {hip + 0.325f, 0.27f}, front[2],
                 {chest + 0.05f, -0.22f}};
        back = {back[0], {hip + 0.3f, 0.3f}, back[1], {chest + 0.05f, -0.22f}};
    }
    const StrapPoint front_end{{SATCHEL_X, hip + 0.085f, -0.097f}, {1, 0, -0.8f}};
    const StrapPoint back_end{{SATCHEL_X, hip + 0.085f, 0.097f}, {0.5f, 0.3f, 1}};
    StrapPath path = over_shoulder(dims, LEFT, front, back);
    path.insert(path.begin(), front_end);
    path.push_back(back_end);
    return strap(path, 0.03f);
}

/// The reader lays the flap and its straps on the outer face, between y = 0.12 and 0.435 and out to x = 0.11. Both are
/// stretched with the wearer's back, so the pack needs rings enough to bend as they do.
Model pack(const Mannequin& mannequin) {
    const auto section = [](float y, float half_x, float half_z) { return Section{{0, y, 0.165f}, half_x, half_z}; };
    if (mannequin.is_far()) {
        return stack(square_outline(), MAIN,
                     {section(0.1f, 0.12f, 0.06f), section(0.33f, 0.13f, 0.065f), section(0.456f, 0.115f, 0.058f)});
    }
    std::vector<Section> sections{section(0.1f, 0.11f, 0.048f), section(0.122f, 0.128f, 0.062f)};
    using Heights = std::vector<float>;
    for (const float y : mannequin.is_near() ? Heights{0.17f, 0.27f, 0.33f, 0.41f} : Heights{0.27f, 0.33f, 0.41f}) {
        sections.push_back(section(y, 0.13f, 0.065f));
    }
    sections.push_back(section(0.456f, 0.116f, 0.054f));
    const Outline outline{{0.8f, 0, -1}, {1, 0, -0.5f},  {1, 0, 0.55f},  {0.8f, 0, 1},
                          {-0.8f, 0, 1}, {-1, 0, 0.55f}, {-1, 0, -0.5f}, {-0.8f, 0, -1}};
    return stack(outline, MAIN, sections);
}

Model side_pocket() {
    const auto section = [](float y, float size, std::optional<Material> material = {}) {
        return Section{{0.128f, y, 0.167f}, 0.028f * size, 0.038f * size, material};
    };
    return stack(polygon(6), MAIN.shaded(0.72f),
                 {section(0.135f, 0.9f), section(0.225f, 1.05f, LEATHER), section(0.26f, 0.85f)});
}

/// The right one: out of the top of the pack, down the chest, and back under the arm.
Model shoulder_strap(const Mannequin& mannequin) {
    const Dims& dims = mannequin.dims;
    const TrunkSpot flank{dims.hip_y + 0.2f, 1.5f};
    const TrunkSpot ribs{dims.hip_y + 0.25f, 0.9f};
    const TrunkSpot chest{dims.shoulder_y - 0.13f, 0.58f};
    const TrunkSpot breast{dims.shoulder_y - 0.045f, 0.44f};
    const StrapPoint pack_foot{{0.115f, dims.hip_y + 0.14f, 0.125f}, {1, 0, 0.5f}};
    const StrapPoint pack_head{{0.08f, dims.hip_y + 0.435f, 0.135f}, {0, 0.8f, 0.6f}};
    StrapPath path = over_shoulder(
        dims, RIGHT, mannequin.is_near() ? TrunkSpots{flank, ribs, chest, breast} : TrunkSpots{flank, ribs, chest}, {});
    path.insert(path.begin(), pack_foot);
    // Straight from the crest into the pack: on the shoulder blade, the reader could take it for a tie of the roll.
    path.back() = pack_head;
    return strap(path, 0.034f);
}

Model on_bedroll_axis(const Model& model) { return placed(model, along(BEDROLL_CENTRE, {1, 0, 0})); }

Outline bedroll_outline(const Mannequin& mannequin) { return polygon(mannequin.pick(9, 7, 4)); }

Model bedroll_tie(const Mannequin& mannequin) {
    return on_bedroll_axis(lathe(bedroll_outline(mannequin), LEATHER, {{0.079f, 0.058f}, {0.101f, 0.058f}}));
}

/// Near by, dark rings on its ends show that it is rolled.
Model bedroll(const Mannequin& mannequin) {
    constexpr float END = BEDROLL_HALF_LENGTH;
    if (!mannequin.is_near()) {
        return on_bedroll_axis(
            lathe(bedroll_outline(mannequin), TRIM, {{-END, BEDROLL_RADIUS}, {END, BEDROLL_RADIUS}}));
    }
    const Material shadow = TRIM.shaded(0.45f);
    return on_bedroll_axis(lathe(bedroll_outline(mannequin), TRIM,
                                 {{-END - 0.006f, 0.024f, shadow},
                                  {-END, 0.036f, TRIM},
                                  {-END + 0.004f, BEDROLL_RADIUS},
                                  {END - 0.004f, BEDROLL_RADIUS},
                                  {END, 0.036f, shadow},
                                  {END + 0.006f, 0.024f}}));
}

}  // namespace

Item satchel(const Mannequin& mannequin) {
    Model bag = satchel_pouch(mannequin);
    if (!mannequin.is_far()) bag += satchel_flap(mannequin) + satchel_fastening(mannequin);
    return {"satchel", {skinned_piece("satchel", at_hips(mannequin, bag) + satchel_strap(mannequin), Bone::Body)}};
}

Item rucksack(const Mannequin& mannequin) {
    Model sack = at_hips(mannequin, pack(mannequin));
    for (const Side& side : SIDES) {
        sack += on_side(shoulder_strap(mannequin) + at_hips(mannequin, bedroll_tie(mannequin)), side);
        if (mannequin.is_near()) sack += on_side(at_hips(mannequin, side_pocket()), side);
    }
    return {"rucksack",
            {skinned_piece("rucksack", sack, Bone::Body),
             rigid_piece("bedroll", at_hips(mannequin, bedroll(mannequin)), Bone::Body)}};
}

}  // namespace ithmoor::toon::kit_generator
