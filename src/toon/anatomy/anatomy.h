#pragma once

#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <span>

#include "base/numeric.h"
#include "toon/body/face_layout.h"
#include "toon/body/fit.h"
#include "toon/geometry/egg.h"
#include "toon/geometry/quality.h"
#include "toon/look/colouring.h"
#include "toon/look/look.h"
#include "toon/look/outfit.h"
#include "toon/mesh/piece.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon {

/// This multiple of pi, rounded to five decimal places: the precision at which the hair, the beard and the ears are
/// laid out on the head.
[[nodiscard]] consteval float pi_times(double fraction) {
    constexpr double PLACES = 1e5;
    return static_cast<float>(
        static_cast<double>(round_toward_zero<std::int64_t>(std::numbers::pi * fraction * PLACES + 0.5)) / PLACES);
}

/// Where an ear sits: on the head's egg a little below its middle, moved out and back, and turned back.
struct EarShape {
    float polar = 0;
    float lift = 0;  ///< Off the egg.
    V3 offset;       ///< Of the right ear; the left is its mirror image.
    V3 radii;
    float turn = 0;  ///< About the upright, of the right ear.
};

inline constexpr EarShape EAR{.polar = pi_times(0.54),
                              .lift = -0.004f,
                              .offset = {0.006f, 0, 0.012f},
                              .radii = {0.017f, 0.042f, 0.028f},
                              .turn = 0.35f};

/// How far an open lid is turned about x on its bone, tipped up and back from the front of the eye.
inline constexpr float LID_TILT = 1.25f;

/// What the builders of one bare figure work from. It borrows all that it refers to. The hands come from the kit.
struct Anatomy {
    Sink& sink;
    const Look& look;
    const Fit& fit;
    FaceLayout face;
    Quality quality;
    Headwear headwear = Headwear::None;  ///< Decides how much of the hair shows.
    std::span<const Hide> kit_hides;     ///< Heights on the reference body.
    std::span<const Hide> worn_hides;    ///< Heights on the character.
    Colouring colouring = Colouring::of(look);
    Egg egg = fit.dims.egg();

    /// Adds the body, the head, the face with its beard and the hair, in this order.
    void build() const;

    /// Torso, neck, legs and arms, without the triangles that are hidden.
    void body() const;

    /// The skull and the ears, unless the hair hides them.
    void head() const;

    /// The band of the egg that makes the skull.
    [[nodiscard]] Shell skull() const;

    /// Eyes, brows, nose, mouth, beard and marks. A far face has only eyes and a beard.
    void face_parts() const;

    /// The shell of a beard, laid over the skull.
    struct BeardLayer {
        Shell band;
        float raise = 0;  ///< How much further than the beard's own thickness it stands off, to clear the skull.
    };

    /// None for a beard without a shell.
    [[nodiscard]] std::optional<BeardLayer> beard_layer() const;

    void facial_hair() const { lay_beard(beard_layer()); }

    /// The beard, with the shell that `beard_layer` gives.
    void lay_beard(const std::optional<BeardLayer>& layer) const;

    /// How far to either side of the middle the nose reaches.
    [[nodiscard]] float beside_nose() const;

    /// Nothing under headwear that hides all hair, nor under any at the far level.
    void hair_style() const;

    /// Whether the hair hangs down over the ears, which then are left out.
    [[nodiscard]] bool hair_hides_ears() const;

    /// Adds a part to the head, placed relative to its joint.
    void add_to_head(const Geo& geo, Colour colour, const Place& place, Ink ink) const {
        sink.add(Bone::Head, geo, colour, place, ink);
    }

    /// The same for a part that swings. `sway_of` sees the positions before they are placed, and is held to 0..1.
    /// Without a paint the part keeps its own colours.
    void add_swaying(Geo geo, std::optional<Colour> paint, const Place& place,
                     const std::function<float(V3 position)>& sway_of) const;
};

}  // namespace ithmoor::toon
