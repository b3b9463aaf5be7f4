#pragma once

#include <array>
#include <optional>
#include <span>

#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/mesh.h"

namespace ithmoor::toon::wardrobe {

/// Sews one piece of a garment into an empty mesh.
using Pattern = void(const Ctx& ctx, Mesh& mesh);

namespace head {
Pattern cap, woolcap, hat, coif, scarf, hood, mailcoif;
}

namespace tops {
Pattern shirt_long, shirt_rolled, tunic_short, tunic_long, kirtle, gown, robe;
Pattern jerkin, gambeson, mail, tabard_front, tabard_back;

/// A jerkin has no upper edge: above this height it is cut to dive under the shirt that it is worn over, and into the
/// body, so that the shirt shows above it.
[[nodiscard]] constexpr float jerkin_tucks_in_above(const Dims& dims) { return dims.shoulder_y - 0.085f; }
}  // namespace tops

namespace extras {
Pattern cloak, mantle, hood_down;
Pattern belt, pouch;
Pattern apron_shop, apron_over, apron_smith;

/// How far below the joint of its bone a cloak leaves the shoulder blades, where it swings back from.
inline constexpr float CLOAK_LEAVES_BACK = 0.15f;

/// The outside of a cloak, from the hem up to its collar.
[[nodiscard]] Sections cloak_sections(const Ctx& ctx);

/// A brass boss at the throat, round as seen from the front.
struct Boss {
    V3 centre;
    float radius = 0;
    float half_depth = 0;

    /// How far in front of the trunk's axis it reaches at a height; 0 where it does not.
    [[nodiscard]] float front_at(float y) const;
};

/// The clasp that closes a cloak, where the level has one.
[[nodiscard]] std::optional<Boss> cloak_clasp(const Ctx& ctx);
}  // namespace extras

namespace legs {
Pattern hose, trousers, braies, braies_long;

/// The loosest ease of any seat: that of the braies.
inline constexpr float LOOSEST_SEAT = 0.016f;

/// A leg tube is domed shut inside the seat: its rim lies this share of the tube's top radius above the hip joint, and
/// is narrower by this share.
inline constexpr float RIM_RISE = 0.2f;
inline constexpr float RIM_WIDTH = 0.86f;

/// Round the hips, from the crotch up, with this ease where it is loose.
[[nodiscard]] Sections seat_sections(const Ctx& ctx, float ease);

/// The ease of a kind's seat where it is loose.
[[nodiscard]] float seat_ease(Legwear kind);

/// The rings of a kind of legwear, from the hip down.
[[nodiscard]] Rings rings_of(const Ctx& ctx, Legwear kind);

/// One leg tube of a kind as it is sewn at the context's level, round the leg's own axis, from the bottom up.
[[nodiscard]] Sections tube_sections(const Ctx& ctx, Legwear kind);

/// How many segments round each leg.
[[nodiscard]] int leg_segments(const Ctx& ctx);

/// The leg tube of every kind of legwear, as `tube_sections` sews it.
[[nodiscard]] std::array<Sections, 4> every_tube(const Ctx& ctx);

/// The radius of a leg tube at a height, as it runs straight from ring to ring; 0 beyond its ends.
[[nodiscard]] float radius_between(std::span<const Sec> tube, float y);
}  // namespace legs

namespace feet {
Pattern boots, turnshoes;

/// One boot's shaft as it is sewn at the context's level, round the leg's own axis, from the bottom up.
[[nodiscard]] Sections shaft_sections(const Ctx& ctx);
}  // namespace feet

}  // namespace ithmoor::toon::wardrobe
