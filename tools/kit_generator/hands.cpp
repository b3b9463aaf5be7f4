#include "kit_generator/hands.h"

#include <array>

#include "kit_generator/bare_body.h"
#include "kit_generator/solids.h"
#include "toon/geometry/normals.h"

// All is modelled as a right hand that hangs from its wrist, with the palm towards -x and the thumb towards -z.

namespace ithmoor::toon::kit_generator {
namespace {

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
    const auto at = [&](float t) {
        return V3{0.004f - finger.curl * t * t, -0.058f - finger.length * t, finger.z + finger.splay * t};
    };
    const float radius = finger.radius;
    return sweep(polygon(ROUND), material, ACROSS_PALM,
                 {{at(-0.55f) * V3{1, 1, 0.8f}},
                  {at(0.1f), radius, 1.15f * radius},
                  {at(0.55f), radius, radius},
                  {at(0.91f), 0.8f * radius, 0.8f * radius},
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

/// The four curled fingers as one roll, with a dark groove between each and the next.
Model curled_fingers(Material material) {
    std::vector<Section> sections;
    for (const Finger& finger : FINGERS) {
        const float reach = 0.013f + 0.25f * finger.length;
        const V3 centre{-0.001f, -0.05f - reach, 1.06f * finger.z};
        if (!sections.empty()) {
            const V3 groove = lerp(sections.back().centre, centre, 0.5f);
            sections.push_back({groove, 0.027f, reach - 0.005f});
        }
        sections.push_back({centre, 0.032f, reach});
    }
    sections.insert(sections.begin(), {sections.front().centre - 0.011f * ACROSS_PALM});
    sections.push_back({sections.back().centre + 0.011f * ACROSS_PALM});
    return sweep(polygon(ROUND), material, {1, 0, 0}, sections);
}

Model fist(Material material) {
    const Model back =
        stack(polygon(ROUND), material,
              {WRIST_STUB, {{0.002f, -0.042f, 0}, 0.029f, 0.04f}, {{0.002f, -0.072f, 0}, 0.028f, 0.039f}});
    const Model thumb = sweep(polygon(5), material, {1, 0, 0},
                              {{{-0.002f, -0.008f, -0.012f}},
                               {{-0.012f, -0.043f, -0.036f}, 0.016f, 0.016f},
                               {{-0.028f, -0.07f, -0.032f}, 0.012f, 0.012f},
                               {{-0.036f, -0.08f, -0.016f}}});
    return back + curled_fingers(material) + thumb;
}

Model mitten(Material material) { return ellipsoid(material, {0, -0.052f, 0}, {0.029f, 0.062f, 0.043f}, 5, 3); }

Model hand_of(const Mannequin& mannequin, Material material) {
    return mannequin.pick(open_hand, fist, mitten)(material);
}

Model inflated(Model model, float by) {
    const std::vector<V3> normals = geo::smooth_normals(model);
    for (Index vertex = 0; vertex < normals.size(); ++vertex) model.positions[vertex] += by * normals[vertex];
    return model;
}

Model cuff(const Mannequin& mannequin) {
    const float radius = 0.8f * mannequin.dims.forearm_r + 0.018f;
    if (mannequin.is_far()) return lathe(polygon(5), TRIM, {{-0.05f, 0}, {0.035f, radius}});
    return lathe(polygon(mannequin.pick(10, ROUND, 0)), TRIM, {{-0.03f, 0}, {0, radius - 0.007f}, {0.035f, radius}});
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
        pair.pieces.front().hide.push_back({side.named("hand"), -1, 3});
    }
    return pair;
}

}  // namespace ithmoor::toon::kit_generator
