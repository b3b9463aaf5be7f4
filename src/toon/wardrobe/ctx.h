#pragma once

#include <cstddef>
#include <vector>

#include "toon/body/torso.h"
#include "toon/geometry/quality.h"
#include "toon/look/outfit.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/hang.h"
#include "toon/wardrobe/mesh.h"

namespace ithmoor::toon::wardrobe {

/// The tailor's dummy: the body that garments are cut for, the top that is already on it, and how finely to work.
/// Girths are those of plain ellipses, before the body's bulges.
struct Ctx {
    Dims dims;
    Profile profile;     ///< Of the torso.
    Hang hang;           ///< Of the outermost top.
    bool skirt = false;  ///< That top reaches down over the legs.
    Quality quality;
    bool cloak = false;  ///< A cloak is worn, which what goes on after it must clear.
    bool belt = false;   ///< A belt is buckled over the top, which what is sewn on the top must pass under.
    Legwear legwear = Legwear::Hose;  ///< What is worn on the legs, which the tops clear.
    bool boots = true;                ///< Boots are worn, whose shafts a long skirt clears.
    bool mail = false;                ///< Mail is worn, under the outermost top where there is one.
    /// The outermost top dives into the shirt under it below the shoulders, as a jerkin does, so the shirt shows above.
    bool shirt_above = false;
    /// The closed body of the outermost top as it is sewn, widened where it clears what it covers; none when unknown.
    /// Round a tabard, whose panels hang open at the sides, it is the girth of the panels over the top under them.
    Sections top;
    /// Under a tabard, the closed body of the top that shows at its sides; none under any other.
    Sections beneath;
    /// The collar that stands outermost at the neck, as it is sewn at this level; none when nothing worn has one.
    Sections collar;

    [[nodiscard]] static Ctx of(const Dims& dims, const Quality& quality, const Outfit& outfit);

    /// Round the bare torso, with this much ease.
    [[nodiscard]] Girth trunk(float y, float ease) const;

    /// The same down to the pelvis. Below it, a skirt that flares to the hem of `cut` and clears the thighs.
    [[nodiscard]] Girth trunk_or_skirt(float y, float ease, const Hang& cut) const;

    /// Round the outermost top, with this much more ease.
    [[nodiscard]] Girth surface_at(float y, float ease) const;

    /// Widens a girth that lies on the outermost top to stand this much off the top as it is sewn, where the top was
    /// widened beyond its own cut to clear what it covers.
    [[nodiscard]] Girth over_top(float y, Girth girth, float ease) const;

    /// The z of the middle of a girth's front, once the belly and the chest have pushed it out.
    [[nodiscard]] float front_z(float y, Girth girth) const { return bulged(dims, {0, y, -girth.rz}).z; }

    /// The same for the middle of its back, once the seat has pushed it out.
    [[nodiscard]] float back_z(float y, Girth girth) const { return bulged(dims, {0, y, girth.rz}).z; }

    /// What is worn over the clothes must clear: the outermost top with this much more ease, up to where the shoulders
    /// have narrowed to the neck.
    [[nodiscard]] Cut clothes(float ease) const;

    /// The heights at which the clothes bend, where their rings lie: what lies on them must look there too.
    [[nodiscard]] std::vector<float> clothes_bends() const;

    /// The smallest level ellipse round the outermost top, with this much more ease, once the body's bulges have
    /// swollen it: for what is cut as a plain ring and worn over the clothes.
    [[nodiscard]] Girth swollen_surface_at(float y, float ease) const;

    /// The least girth of a ring centred `cz` behind the trunk's axis that lies on the clothes with this much more
    /// ease, for a lathe that the body's bulges swell as they swell the clothes.
    [[nodiscard]] Girth on_clothes(float y, float ease, float cz) const;

    /// The same for a lathe that nothing swells, which must lie on the clothes as they are once swollen.
    [[nodiscard]] Girth on_swollen_clothes(float y, float ease, float cz) const;

    /// Round the collar that stands at the neck, centred as it is on the neck's axis, with this much more ease; none
    /// where it does not reach.
    [[nodiscard]] Girth collar_at(float y, float ease) const;

    /// A ring round the neck just above the shoulders, widened and moved back or forth as little as it takes to go
    /// round the outermost top, where that ends at the neck, with this much ease.
    [[nodiscard]] Sec round_top_neck(Sec ring, float ease) const;

    /// The rings that this level has: near all, mid every second and those marked `keep`, far every third. The first
    /// and the last always stay. Where far keeps the lower of two rings that meet at one height, as a band of trim
    /// begins, it keeps the upper instead, so that the trim's colour fades over the band and not up the cloth above.
    template <class Ring>
    [[nodiscard]] std::vector<Ring> thin(const std::vector<Ring>& rings) const {
        const auto step = quality.pick<std::size_t>(1, 2, 3);
        std::vector<Ring> kept;
        kept.reserve(rings.size());
        for (std::size_t at = 0; at < rings.size(); ++at) {
            const bool spared = rings[at].keep && !quality.is_far();
            const bool last = at + 1 == rings.size();
            if (!spared && at % step != 0 && !last) continue;
            const bool edge_above = at > 0 && !last && rings[at - 1].y == rings[at].y && (at - 1) % step != 0;
            kept.push_back(quality.is_far() && edge_above ? rings[at - 1] : rings[at]);
        }
        return kept;
    }
};

}  // namespace ithmoor::toon::wardrobe
