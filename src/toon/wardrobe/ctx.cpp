/*
 * Measures the body and the clothes already on it, so that what goes on later can be cut to clear
 * them. The context is filled in order, plain fields first, because the calls that cut the top are
 * handed it half built. Girth queries then start from the torso's profile, add the hang's ease and
 * flare, and are laid over the top as sewn.
 */
#include "toon/wardrobe/ctx.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/wardrobe/measures.h"
#include "toon/wardrobe/trunk.h"

namespace ithmoor::toon::wardrobe {

Ctx Ctx::of(const Dims& dims, const Quality& quality, const Outfit& outfit) {
    constexpr int PROFILE_STEPS = 6;
    const bool mail_shows = outfit.mail && outfit.outer_top == Top::None;
    Ctx ctx{
        .dims = dims,
        .profile = Torso::of(dims, PROFILE_STEPS).profile,
        .hang = mail_shows ? tops::mail_hang(dims) : tops::hang(outfit.outer_top, dims),
        .skirt = has_skirt(outfit.outer_top),
        .quality = quality,
        .cloak = outfit.cloak.has_value(),
        .belt = outfit.belt.has_value() && !outfit.apron,
        .legwear = outfit.legwear,
        .boots = !outfit.turnshoes,
        .mail = outfit.mail,
        .shirt_above = outfit.outer_top == Top::Jerkin,
    };
    // Filled before the top, so that a tabard's panels are cut with it already in the context; the
    // top itself is still empty during both calls.
    if (outfit.outer_top == Top::Tabard) ctx.beneath = tops::body_sections(ctx, Top::None, outfit.mail);
    ctx.top = tops::body_sections(ctx, outfit.outer_top, outfit.mail);
    const auto collar = tops::collar_of(outfit.outer_top, outfit.mail);
    if (collar && !quality.is_far()) ctx.collar = tops::collar_sections(dims, quality, *collar);
    return ctx;
}

Girth Ctx::trunk(float y, float ease) const {
    // Above the neckline the radius is held at its value there.
    const float rx = geo::radius_at(profile, std::min(y, neckline_y(dims))) + ease;
    return {rx, dims.depth * rx};
}

Girth Ctx::trunk_or_skirt(float y, float ease, const Hang& cut) const {
    const float pelvis = pelvis_y(dims);
    if (y >= pelvis) return trunk(y, ease);

    // The floor of 0.05 keeps the division finite for a hem at or above the pelvis. Halfway to the
    // hem this is 0.5, which gives about 0.42 of the flare.
    const float towards_hem = clamp01((pelvis - y) / std::max(pelvis - cut.hem, 0.05f));
    const float flared = dims.pelvis_r + ease + cut.flare * std::pow(towards_hem, 1.25f);
    const float down_thigh = std::clamp(dims.hip_y - y, 0.0f, dims.thigh_len);
    const float thigh = dims.thigh_radius(down_thigh / dims.thigh_len);
    const float room_to_stride = down_thigh * (skirt ? 0.12f : 0.07f);
    const float rx = std::max(flared, dims.hip_x + thigh + ease + 0.02f);
    // Depth for a stride grows down to the knee and then stays: 0.25 below the hip it adds 0.03
    // under a skirt, 0.0175 otherwise.
    return {rx, std::max(dims.depth * rx, ease + thigh + 0.025f + room_to_stride)};
}

Girth Ctx::surface_at(float y, float ease) const {
    const float top_ease = lerp(hang.hem_ease, hang.ease, smoothstep(pelvis_y(dims), waist_y(dims), y));
    // Only the extra ease is passed on, as the sewn top already includes its own.
    return over_top(y, trunk_or_skirt(y, top_ease + ease, hang), ease);
}

Girth Ctx::over_top(float y, Girth girth, float ease) const { return laid_over(dims, top, y, girth, ease); }

Cut Ctx::clothes(float ease) const {
    // The cut keeps a pointer to this context, which must outlive it.
    return [this, ease](float y) { return y < neckline_y(dims) ? surface_at(y, ease) : POLE; };
}

std::vector<float> Ctx::clothes_bends() const {
    std::vector<float> bends;
    bends.reserve(top.size());
    for (const Sec& ring : top) bends.push_back(ring.y);
    return bends;
}

Girth Ctx::on_clothes(float y, float ease, float cz) const { return deepened(surface_at(y, ease), cz); }

Girth Ctx::on_swollen_clothes(float y, float ease, float cz) const { return deepened(swollen_surface_at(y, ease), cz); }

Sec Ctx::round_top_neck(Sec ring, float ease) const {
    // A dress cut low, whose body ends at the shoulders, leaves the neck bare.
    if (top.empty() || top.back().y < neckline_y(dims)) return ring;
    const Sec& neck = top.back();
    const Girth held = eased(Swollen::of(dims, neck.y, neck.girth).held(), ease);
    // With the ring reaching from -0.07 to 0.09 and the neck from -0.10 to 0.08, the result spans
    // -0.10 to 0.09: half depth 0.095, centre -0.005.
    const float front = std::min(ring.cz - ring.girth.rz, neck.cz - held.rz);
    const float back = std::max(ring.cz + ring.girth.rz, neck.cz + held.rz);
    ring.girth = {std::max(ring.girth.rx, held.rx), (back - front) / 2};
    ring.cz = (back + front) / 2;
    return ring;
}

Girth Ctx::collar_at(float y, float ease) const {
    const std::optional<Girth> girth = girth_between(dims, collar, y);
    return girth ? eased(*girth, ease) : POLE;
}

Girth Ctx::swollen_surface_at(float y, float ease) const { return Swollen::of(dims, y, surface_at(y, ease)).held(); }

}  // namespace ithmoor::toon::wardrobe
