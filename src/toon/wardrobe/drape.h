#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "toon/body/dims.h"
#include "toon/math/scalar.h"
#include "toon/wardrobe/mesh.h"

// How cloth of any kind lies on a body and moves with it. A `Skin` or `Shape` made from `Dims` refers to them.

namespace ithmoor::toon::wardrobe {

/// One ring of a pattern, before it is fitted round a trunk or a leg.
struct Ring {
    float y = 0;
    float ease = 0;
    Paint paint = CLOTH;
    bool keep = false;  ///< Spared by `Ctx::thin` at the middle level.
};

/// From the top down, unlike `Sections`.
using Rings = std::vector<Ring>;

struct EasePoint {
    float y = 0;
    float ease = 0;
};

/// Blends smoothly between the points, which ascend, and is level beyond them.
[[nodiscard]] float ease_at(std::span<const EasePoint> points, float y);

/// The front of a ring, as far to either side as this share of a half turn.
[[nodiscard]] constexpr Arc front_arc(float share) { return {-share * PI, share * PI}; }

/// All of a ring but that.
[[nodiscard]] constexpr Arc open_at_front(float share) { return {share * PI, (2 - share) * PI}; }

/// Swells a ring where the body under it swells.
[[nodiscard]] Shape body_bulge(const Dims& dims);

/// The girth that cloth is cut to at a height, before the body's bulges swell it.
using Cut = std::function<Girth(float y)>;

/// The half width and the half depths, front and back, of a girth once the body's bulges have swollen it at its height.
struct Swollen {
    float side = 0;
    float front = 0;
    float back = 0;

    /// Of a girth round the trunk's axis.
    [[nodiscard]] static Swollen of(const Dims& dims, float y, Girth girth);

    /// Of a section, from the trunk's axis, wherever its own centre lies in depth.
    [[nodiscard]] static Swollen of(const Dims& dims, const Sec& section);

    /// The smallest level ellipse round it.
    [[nodiscard]] Girth held() const { return {side, std::max(front, back)}; }

    /// How far out it reaches from its middle along a level direction.
    [[nodiscard]] float reach(V3 along) const;
};

/// The farther of two reaches on each side.
[[nodiscard]] constexpr Swollen wider(const Swollen& a, const Swollen& b) {
    return {std::max(a.side, b.side), std::max(a.front, b.front), std::max(a.back, b.back)};
}

/// The same reach, this much farther out all round.
[[nodiscard]] constexpr Swollen eased(const Swollen& reach, float ease) {
    return {reach.side + ease, reach.front + ease, reach.back + ease};
}

/// The same reach, each side scaled alike.
[[nodiscard]] constexpr Swollen scaled(const Swollen& reach, float by) {
    return {reach.side * by, reach.front * by, reach.back * by};
}

/// The reach `t` of the way from `low` to `high`, as a lathe's band reaches between its rings.
[[nodiscard]] constexpr Swollen between(const Swollen& low, const Swollen& high, float t) {
    return {lerp(low.side, high.side, t), lerp(low.front, high.front, t), lerp(low.back, high.back, t)};
}

/// How far short of `needed` a ring reaching so far falls on each side, and so how far it must move out; 0 where it
/// clears.
[[nodiscard]] constexpr Swollen shortfall(const Swollen& needed, const Swollen& reach) {
    return {std::max(needed.side - reach.side, 0.0f), std::max(needed.front - reach.front, 0.0f),
            std::max(needed.back - reach.back, 0.0f)};
}

/// Two sections closer in height than this meet at a seam, such as a hem's fold or where a band of another colour
/// begins, and have no band between them.
inline constexpr float SEAM = 1e-4f;

/// Whether two sections, the second above the first, meet at a seam.
[[nodiscard]] constexpr bool at_seam(const Sec& low, const Sec& high) { return high.y - low.y <= SEAM; }

/// Whether a lathe swells its sections with the body's bulges, as what lies under it swells.
enum class Swelling : bool { WithBody, None };

/// Moves a section out so far on each side once lathed: its girth swells by the bulges at its own height, when the
/// lathe swells it, so it grows by what moves its swollen ring that far.
void move_out(const Dims& dims, Sec& section, const Swollen& lift, Swelling swelling = Swelling::WithBody);

/// Which end of a run of sections must keep its girth, as a ring round the neck must.
enum class Pinned : std::uint8_t { None, Top };

/// Widens the sections, which rise, just enough that the flat bands between them nowhere cut inside `cut` once the
/// body's bulges have swollen both. A lathe is flat between its rings and a body is round, so without this, cloth whose
/// rings lie far apart shows what it covers: the belly, the chest, the seat or the layer beneath. A lathed ring is
/// flat between its corners too, `side` apart, so its flat sides are made to clear what `cut` reaches.
/// `swelling` says whether the lathe swells them with the body's bulges, as it does what they cover.
void clear_between(const Dims& dims, Sections& sections, const Cut& cut, float side, Pinned pinned = Pinned::None,
                   Swelling swelling = Swelling::WithBody);

/// How far what cloth must clear reaches out at a height once swollen, front and back apart; none where nothing is.
using Reach = std::function<std::optional<Swollen>(float y)>;

/// What cloth laid over a top must clear: up to `up_to`, wherever the top reaches, the top as it is sewn, `beneath`,
/// with this much ease and its front and its back apart, as one girth round both would stand off where the body swells
/// the one more; elsewhere what `shows`.
[[nodiscard]] Reach over_sewn(const Dims& dims, Cut shows, std::span<const Sec> beneath, float ease, float up_to);

/// Widens each section but a pole to go round what it must clear at its own height.
void go_round(const Dims& dims, std::span<Sec> sections, const Reach& reach);

/// The same for what is known by its reach, as another lathe is, whose front and back the bulges swell unlike.
void clear_between(const Dims& dims, Sections& sections, const Reach& reach, float side, Pinned pinned = Pinned::None,
                   Swelling swelling = Swelling::WithBody);

/// Where what cloth covers bends between two of its sections, as the bare body or another lathe does at its own rings,
/// the flat band between them comes nearest it, and may pass inside it though both sections and the heights that
/// `clear_between` looks at clear it. At each of those heights, `bends`, the two sections move out by the least, in the
/// sense of least squares, that clears it, the nearer the more; where the top one is pinned, the one below moves for
/// both. No section moves out by more than a share of itself.
void clear_bends(const Dims& dims, Sections& sections, const Reach& reach, std::span<const float> bends, float side,
                 Pinned pinned = Pinned::None, Swelling swelling = Swelling::WithBody);
void clear_bends(const Dims& dims, Sections& sections, const Cut& cut, std::span<const float> bends, float side,
                 Pinned pinned = Pinned::None, Swelling swelling = Swelling::WithBody);

/// The angle between two corners of a ring of so many segments round an arc, a whole turn unless given.
[[nodiscard]] constexpr float side_of(int segments, Arc arc = {0, TAU}) {
    return (arc.to - arc.from) / static_cast<float>(segments);
}

/// The girth that, once swollen, reaches as far as a lathe of these sections does at a height between its lowest and
/// highest; none outside them.
[[nodiscard]] std::optional<Girth> girth_between(const Dims& dims, std::span<const Sec> sections, float y);

/// A girth widened, where it would not, to clear with this much ease a lathe of these sections at a height.
[[nodiscard]] Girth laid_over(const Dims& dims, std::span<const Sec> sewn, float y, Girth girth, float ease);

/// How far a lathe of these sections, which the body's bulges swell, reaches out at a height between its lowest and
/// highest; none outside them.
[[nodiscard]] std::optional<Swollen> reach_between(const Dims& dims, std::span<const Sec> sections, float y);

/// Adds a section to `sections`, which rise and which the body's bulges swell, at a height where they have none
/// between their lowest and highest. It lies on their band, or just within it where one depth cannot follow both its
/// front and its back, and is there to be widened.
void ring_on_band(const Dims& dims, Sections& sections, float y);

/// Adds a section to `sections` as `ring_on_band` does at each height up to `up_to` where `beneath` has one. Cloth
/// whose rings lie at other heights than those
/// of what it covers crosses a seat, a waist or a hem beneath in a straight band, which could only clear them by
/// ballooning above and below, and stands off where they bend in.
void follow(const Dims& dims, Sections& sections, std::span<const Sec> beneath, float up_to);

[[nodiscard]] Skin follows(Bone bone);

/// Hands cloth over from one bone to the next across the 10 cm round the joint between them.
[[nodiscard]] Skin joint_ramp(Bone upper, Bone lower, float joint_y);

/// Skirts follow the body down to here, a little below the pelvis.
[[nodiscard]] constexpr float held_above(const Dims& dims) { return dims.hip_y + 0.04f; }

/// The height over which they are handed from the body to the flaps.
inline constexpr float HANDED_OVER = 0.12f;

/// And hang from the flaps alone below here.
[[nodiscard]] constexpr float hangs_free_below(const Dims& dims) { return held_above(dims) - HANDED_OVER; }

/// Follows the body down to the hips, and below them the front and the back flap, which share the sides, for cloth of
/// one of several layers worn one over another, of which `outermost` is how far the outermost top reaches out: the
/// deeper a point lies under it, the lower it is handed over to the front flap, and the further out on it, the higher.
/// Where the front flap swings far, as under a seated body, the cloth that it takes over bends back up from the body
/// onto the lap, and there a layer handed over as high as the one over it would come through it.
[[nodiscard]] Skin skirt_skin(const Dims& dims, Reach outermost);

/// The same for what is worn over a skirt and held higher, as an apron from its waistband: it hangs from the flaps more
/// and more from `held` down, so that it swings with the skirt under it.
[[nodiscard]] Skin skirt_skin(const Dims& dims, float held);

/// From 0 at the hips to 1 at the hem.
[[nodiscard]] float skirt_sway(const Dims& dims, float y, float hem);

/// Hides the bare torso from the crotch up to a height.
void cover_torso(const Dims& dims, Mesh& mesh, float up_to);

}  // namespace ithmoor::toon::wardrobe
