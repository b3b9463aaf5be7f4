#pragma once

#include <array>
#include <optional>
#include <span>

#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/mesh.h"

// The body of a top, and what is sewn to it.

namespace ithmoor::toon::wardrobe::tops {

/// The ease of a top at the four heights at which most are fitted.
struct BodiceEase {
    float pelvis = 0;
    float waist = 0;
    float chest = 0;
    float neckline = 0;

    [[nodiscard]] std::array<EasePoint, 4> points(const Dims& dims) const;
};

/// Ten rings from the neckline down to the pelvis, the first and the last marked `keep`.
[[nodiscard]] Rings bodice(const Dims& dims, std::span<const EasePoint> ease);
[[nodiscard]] Rings bodice(const Dims& dims, const BodiceEase& ease);

/// Ends the rings with a band of trim along the hem.
[[nodiscard]] Rings with_hem_band(Rings rings, const Hang& hang, float band_height);

/// Goes on from the pelvis with a skirt, which ends in such a band.
[[nodiscard]] Rings with_skirt(Rings rings, const Dims& dims, const Hang& hang, float band_height);

/// Fits the rings round the body, swaying below the hips.
[[nodiscard]] Sections fitted(const Ctx& ctx, const Rings& rings, const Hang& hang);

/// What a top must cover: the bare body from `hidden_to` up to its neck, the seat of whatever is worn on the legs, and
/// the legs where it is a skirt. The body shows from the lowest band of its skin that reaches above `hidden_to`.
[[nodiscard]] Cut what_shows_under(const Ctx& ctx, float hidden_to);

struct TrunkSpec {
    Hang hang;
    std::optional<float> neck_ease;  ///< Makes the top ring a circle round the neck.
    float drop = 0;                  ///< How far the top ring dips in front.
    float quilt = 0;                 ///< The height of the ridges that run round it.
    float covers_to = 0;             ///< The height up to which no skin can show.
    bool over_a_shirt = false;       ///< Which hides the skin above that: the top may end inside it.
    float lies_over_to = 0;          ///< Over a shirt, the height up to which it stays outside the shirt.
};

/// The rings of a top's body and how they are sewn.
struct TopCut {
    Rings rings;
    TrunkSpec spec;
};

/// The sections of a top's body as it is sewn at the context's level, widened to clear what it covers, the legwear
/// worn among it as that is sewn: over a shirt, also the shirt `beneath` as it is sewn.
[[nodiscard]] Sections trunk_sections(const Ctx& ctx, const TopCut& cut, std::span<const Sec> beneath = {});

/// The body of the outermost top of these, as `trunk_sections` sews it, standing as far out as its quilting: mail
/// or the shirt for `Top::None`. A tabard's panels are not closed round the body: for one, this is mail or the shirt
/// unless the context already holds that as `beneath`, and then the panels as if closed round it, up to its neck.
[[nodiscard]] Sections body_sections(const Ctx& ctx, Top top, bool mail_under);

/// How the cloth of any layer worn on this body that hangs below the hips is handed over to the flaps, as far as it
/// lies beyond or under the outermost top.
[[nodiscard]] Skin layered_skirt_skin(const Ctx& ctx);

/// The closed body of a top, with its skirt; returns its sections as `trunk_sections` sews them.
Sections trunk(const Ctx& ctx, Mesh& mesh, const TopCut& cut, std::span<const Sec> beneath = {});

struct CollarSpec {
    Paint paint = TRIM;
    float height = 0;
    float spread = 0;  ///< More ease at its foot.
};

/// A standing collar that turns in over its top edge; nothing when far.
void collar(const Ctx& ctx, Mesh& mesh, const CollarSpec& spec);

/// The sections that `collar` lathes at a level, from its foot up over its edge and down inside it.
[[nodiscard]] Sections collar_sections(const Dims& dims, const Quality& quality, const CollarSpec& spec);

/// The collar that stands outermost at the neck of the tops worn: the outermost top's own, or where it has none, that
/// of the mail or the shirt under it; none where nothing worn has one.
[[nodiscard]] std::optional<CollarSpec> collar_of(Top top, bool mail_under);

struct LacesSpec {
    float top = 0;
    float bottom = 0;  ///< Above the pelvis. The length down to here sets how many crossings there are.
    float end = 0;     ///< Where the column stops if above `bottom`, as over a belt: its crossings then lie closer.
    float ease = 0;    ///< Of the cloth that they close.
    float shade = 1;   ///< Of the trim's colour.
    /// How far the cloth that they lie on reaches as it is sewn, where that is not where its cut says, as over a top
    /// that dives into the shirt under it; none to lie on the cut with `ease`.
    Reach lies_on;
};

/// A column of Vs down the middle of the chest; only when near.
void laces(const Ctx& ctx, Mesh& mesh, const LacesSpec& spec);

}  // namespace ithmoor::toon::wardrobe::tops
