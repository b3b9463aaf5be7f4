/*
 * Builds bare hands and gloves at three levels of detail, both sides from one right-hand model. A
 * hand is several closed solids that run into each other: a palm stacked from level sections, with
 * fingers and a thumb swept along their own paths. hand_of picks the shape for the level, and the
 * same shape serves the bare hand in SKIN and the glove in MAIN, so a change to it shows in both.
 * on_arm then sets the model on either arm, and skinned_piece binds it to that side's hand bone.
 */
#include "kit_generator/hands.h"

#include <array>

#include "kit_generator/bare_body.h"
#include "kit_generator/solids.h"
#include "toon/geometry/normals.h"

// All is modelled as a right hand that hangs from its wrist, with the palm towards -x and the thumb towards -z.

namespace ithmoor::toon::kit_generator {
namespace {

// Seven sides turn by 360 / 7 = 51.4 degrees at each corner, under the 58 at which edges go hard;
// six would turn by 60 and look faceted.
constexpr int ROUND = 7;
constexpr V3 ACROSS_PALM{0, 0, 1};
constexpr float GLOVE_THICKNESS = 0.003f;

/// Reaches into the forearm, so that no gap opens when the hand turns.
const Section WRIST_STUB{{0, 0.015f, 0}, 0.026f, 0.026f};

struct Finger {
    float z;       ///< Of its knuckle.
    float splay;   ///< How far its tip is from there along z.
    float length;  ///< From the knuckle.
    float curl;    ///< How far its tip is drawn towards the palm's side.
    float radius;
};

// clang-format off
constexpr std::array<Finger, 4> FINGERS{{
    // z       splay    length  curl    radius
    {-0.0275f, -0.006f, 0.055f, 0.014f, 0.0108f},
    {-0.0085f, -0.001f, 0.060f, 0.019f, 0.0110f},
    { 0.0105f,  0.004f, 0.055f, 0.022f, 0.0106f},
    { 0.0280f,  0.009f, 0.044f, 0.022f, 0.0096f},
}};
// clang-format on

Model relaxed_finger(const Finger& finger, Material material) {
    // t runs from 0 at the knuckle to 1 at the tip. Its square makes the curl grow towards the
    // tip: halfway down, a finger has done a quarter of it.
    const auto at = [&](float t) {
        return V3{0.004f - finger.curl * t * t, -0.058f - finger.length * t, finger.z + finger.splay * t};
    };
    const float radius = finger.radius;
    // The path starts at t = -0.55, inside the palm, to hide the finger's root. Because sweep lays
    // x along ACROSS_PALM, 1.15f widens the finger across the palm and not in its depth.
    return sweep(polygon(ROUND), material, ACROSS_PALM,
                 {{at(-0.55f) * V3{1, 1, 0.8f}},
                  {at(0.1f), radius, 1.15f * radius},
                  {at(0.55f), radius, radius},
                  {at(0.9f), 0.85f * radius, 0.85f * radius},
                  {at(1)}});
}

Model open_hand(Material material) {
    Model hand = stack(flat_polygon(8), material,
                       {WRIST_STUB,
                        {{0, -0.012f, 0}, 0.0225f, 0.03f},
                        {{0.002f, -0.04f, 0}, 0.021f, 0.042f},
                        {{0.003f, -0.064f, 0}, 0.0145f, 0.041f},
                        {{0.003f, -0.073f, 0}}});
    for (const Finger& finger : FINGERS) hand += relaxed_finger(finger, material);
    return hand + sweep(polygon(ROUND), material, {1, 0, 0},
                        {{{-0.002f, -0.004f, -0.008f}},
                         {{-0.008f, -0.028f, -0.029f}, 0.0155f, 0.0165f},
                         {{-0.015f, -0.05f, -0.047f}, 0.012f, 0.012f},
                         {{-0.02f, -0.069f, -0.052f}, 0.0095f, 0.0095f},
                         {{-0.0215f, -0.075f, -0.053f}}});
}

/// A roll round the grip, which runs across the palm.
Model curled_finger(const Finger& finger, Material material) {
    // The centre hangs `reach` below y = -0.047 and the half height is nearly `reach` too, so the
    // rolls line up at the top while longer fingers hang lower. A length of 0.055 gives a reach of
    // 0.0271 and a bottom near -0.1.
    const float reach = 0.015f + 0.22f * finger.length;
    const auto section = [&](float across, float size) {
        return Section{{-0.004f, -0.047f - reach, finger.z + across * finger.radius}, 0.031f * size, reach * size};
    };
    // The end points lie 1.7 radii out, further than half the distance between knuckles, so
    // neighbouring rolls run into each other.
    return sweep(polygon(ROUND), material, {1, 0, 0},
                 {section(-1.7f, 0), section(-0.5f, 0.97f), section(0.5f, 0.97f), section(1.7f, 0)});
}

Model fist(Material material) {
    Model hand = stack(polygon(ROUND), material,
                       {WRIST_STUB,
                        {{0.002f, -0.008f, 0}, 0.024f, 0.029f},
                        {{0.003f, -0.056f, 0}, 0.029f, 0.044f},
                        {{0.008f, -0.088f, 0}}});
    for (const Finger& finger : FINGERS) hand += curled_finger(finger, material);
    return hand + sweep(polygon(ROUND), material, {1, 0, 0},
                        {{{0, -0.006f, -0.008f}},
                         {{-0.008f, -0.04f, -0.034f}, 0.0175f, 0.0175f},
                         {{-0.022f, -0.071f, -0.041f}, 0.0125f, 0.0125f},
                         {{-0.029f, -0.082f, -0.036f}}});
}

Model mitten(Material material) {
    return stack(polygon(5), material, {WRIST_STUB, {{0, -0.06f, 0}, 0.03f, 0.046f}, {{0, -0.108f, 0}, 0.017f, 0.03f}});
}

Model hand_of(const Mannequin& mannequin, Material material) {
    return mannequin.pick(open_hand, fist, mitten)(material);
}

Model inflated(Model model, float by) {
    // All normals are worked out before any vertex moves, so the order of the vertices doesn't
    // matter.
    const std::vector<V3> normals = geo::smooth_normals(model);
    for (Index vertex = 0; vertex < normals.size(); ++vertex) model.positions[vertex] += by * normals[vertex];
    return model;
}

Model cuff(const Mannequin& mannequin) {
    const float radius = 0.8f * mannequin.dims.forearm_r + 0.018f;
    if (mannequin.is_far()) return lathe(polygon(5), TRIM, {{-0.09f, 0}, {0.035f, radius}});
    return lathe(polygon(mannequin.pick(10, ROUND, 0)), TRIM,
                 {{-0.032f, 0}, {-0.002f, radius - 0.006f}, {0.035f, radius}});
}

}  // namespace

Piece bare_hand(const Mannequin& mannequin, const Side& side) {
    return skinned_piece(side.named("hand"), on_arm(mannequin, hand_of(mannequin, SKIN), side, side.hand), side.hand);
}

Item gloves(const Mannequin& mannequin) {
    const Model glove = inflated(hand_of(mannequin, MAIN), GLOVE_THICKNESS) + cuff(mannequin);
    Item pair{"gloves"};
    for (const Side& side : SIDES) {
        pair.pieces.push_back(skinned_piece(side.named("glove"), on_arm(mannequin, glove, side, side.hand), side.hand));
        // front() is the first glove in both rounds, so that one piece carries the hiding of both
        // bare hands.
        pair.pieces.front().hide.push_back({side.named("hand"), -1, 3});
    }
    return pair;
}

}  // namespace ithmoor::toon::kit_generator
