#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/smoothstep.h"
#include "toon/anatomy/anatomy.h"
#include "toon/geometry/primitives.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::head {
namespace {

/// Round a head, deep enough to clear the chin. Above the top of the head, the ease is all of its radius.
Girth skull_ring(const Egg& egg, float height, float ease) {
    const Egg::Section cut = egg.section(egg.polar_at(height));
    return {std::max(cut.half_width + ease, 0.0f), std::max(cut.half_depth + cut.chin + ease, 0.0f)};
}

/// `clear_between` for sections and a cut that are centred on an upright axis `axis_z` deep, as the head's and the
/// neck's are, rather than on the trunk's. Nothing at the head or the neck swells with the body.
void clear_round(const Dims& dims, Sections& sections, const Cut& cut, float side, float axis_z) {
    for (Sec& section : sections) section.cz -= axis_z;
    clear_between(dims, sections, cut, side, Pinned::None, Swelling::None);
    for (Sec& section : sections) section.cz += axis_z;
}

/// How far cloth that follows the skull stays off it, besides its own thickness.
constexpr float HEAD_ROOM = 0.002f;

/// How far cloth over the ears stays off them: its own thickness, a margin, and what its coarsest ring gives up
/// between two spokes.
constexpr float EAR_ROOM = 0.01f;
constexpr float EAR_SPOKE_SAG = 1.03f;

/// The right ear of one head, seen as level cuts through it; the left is its mirror image.
class Ears {
public:
    explicit Ears(const Egg& egg) : centre_(egg.point(EAR.polar, PI / 2, EAR.lift) + EAR.offset), cz_(egg.cz) {
        const M3 turn = M3::about_y(EAR.turn);
        for (std::size_t step = 0; step < rim_.size(); ++step) {
            const float angle = 2 * PI * static_cast<float>(step) / static_cast<float>(rim_.size());
            rim_[step] = turn * V3{EAR.radii.x * std::cos(angle), 0, EAR.radii.z * std::sin(angle)};
        }
    }

    /// Whether a level cut at this height meets them.
    [[nodiscard]] bool reach(float height) const { return std::abs(height - centre_.y) < EAR.radii.y; }

    /// The least half width that a ring round the head, of this half depth and at this height, needs to pass outside
    /// them; 0 where they are not.
    [[nodiscard]] float passed_by(float height, float half_depth) const {
        const float across = 1 - square((height - centre_.y) / EAR.radii.y);
        if (across <= 0 || half_depth <= 0) return 0;
        const float shrink = std::sqrt(across);
        float least = 0;
        for (const V3& edge : rim_) {
            const V3 rim = centre_ + edge * shrink;
            const float depth_left = 1 - square((rim.z - cz_) / (half_depth + EAR_ROOM));
            least = std::max(least, (rim.x + EAR_ROOM) / std::sqrt(std::max(depth_left, 0.05f)));
        }
        return EAR_SPOKE_SAG * least;
    }

private:
    V3 centre_;
    float cz_;
    std::array<V3, 12> rim_{};
};

/// The wearer's head. Its heights are from the head joint; the sections and points that it gives are the figure's.
struct Skull {
    explicit Skull(const Dims& dims) : egg(dims.egg()), joint_y(dims.neck_y), middle(egg.cy), top(egg.cy + egg.ry) {}

    [[nodiscard]] Sec ring(float height, float ease, const Paint& paint = CLOTH) const {
        return {.y = joint_y + height, .girth = skull_ring(egg, height, ease), .cz = egg.cz, .paint = paint};
    }

    [[nodiscard]] Sec pole(float height) const { return {.y = joint_y + height, .girth = POLE, .cz = egg.cz}; }

    /// Widens the sections, which follow the skull, where they would cut into the ears, or where the crown would
    /// rise through the flat bands between rings far apart. `inside` is how far the cloth's inside lies within them.
    void clear_head(const Dims& dims, Sections& sections, float side, float inside) const {
        const Ears ears(egg);
        const auto head = [this, &ears, inside](float y) {
            const float height = y - joint_y;
            const Girth crown = height >= middle && height < top ? skull_ring(egg, height, HEAD_ROOM + inside) : POLE;
            if (!ears.reach(height)) return crown;
            return wider(crown, {ears.passed_by(height, skull_ring(egg, height, 0).rz), 0});
        };
        clear_round(dims, sections, head, side, egg.cz);
    }

    /// `z` is from the head's upright axis.
    [[nodiscard]] V3 point(float x, float height, float z) const { return {x, joint_y + height, egg.cz + z}; }

    Egg egg;
    float joint_y;
    float middle;
    float top;
};

/// The face opening of both hoods.
constexpr Arc HOOD_ARC = open_at_front(0.3f);

/// Of the cloth of the close caps and of the hood, when near.
constexpr float ARC_CAP_THICKNESS = 0.006f;
constexpr float HOOD_THICKNESS = 0.008f;

int segments_of(const Ctx& ctx) { return ctx.quality.count(16, 10, 6); }

/// All sections when near; further off every other one, and the pole that closes them.
Sections thinned(const Ctx& ctx, const Sections& sections) {
    if (ctx.quality.is_near()) return sections;
    Sections kept = every_other(std::span(sections).first(sections.size() - 1));
    kept.push_back(sections.back());
    return kept;
}

/// Cloth that frames the face shows its edge, so near it has a thickness.
void face_frame(const Ctx& ctx, Mesh& mesh, const Sections& sections, const LatheSpec& spec, float thickness) {
    if (ctx.quality.is_near()) {
        mesh.sheet(sections, spec, thickness);
    } else {
        mesh.lathe(sections, spec);
    }
}

/// Follows the body below one height and the head above the other.
Skin neck_blend(float low, float high) {
    return [=](V3 position, const geo::Spoke&) {
        return BoneWeights::blend(Bone::Body, Bone::Head, smoothstep(low, high, position.y));
    };
}

Skin hood_skin(const Dims& dims) { return neck_blend(dims.neck_y - 0.02f, dims.neck_y + 0.04f); }

/// A circle round the neck's axis.
Sec neck_ring(float y, float radius, const Paint& paint = CLOTH, float sway = 0) {
    return {.y = y, .girth = circle(radius), .cz = Dims::NECK_Z, .paint = paint, .sway = sway};
}

/// Curls a hat's brim, which is its first sections, up at the sides and down in front and behind.
V3 hat_brim_wave(V3 position, std::size_t section, const geo::Spoke& spoke) {
    constexpr std::array<float, 5> TOWARDS_EDGE{0, 0.5f, 1, 1, 0.5f};
    if (section < TOWARDS_EDGE.size()) position.y += TOWARDS_EDGE[section] * (0.018f * square(spoke.sin) - 0.006f);
    return position;
}

/// Four beads that narrow as they rise from the right of the hatband.
void feather(const Skull& skull, Mesh& mesh) {
    struct Vane {
        float x, height, z, half_width;
    };
    // clang-format off
    constexpr std::array<Vane, 4> VANES{{
        // x       height   z           half_width
        {0.07f,    0.276f,  -0.09f,     0.012f},
        {0.07125f, 0.2885f, -0.073125f, 0.0099f},
        {0.075f,   0.301f,  -0.06f,     0.0078f},
        {0.08125f, 0.3135f, -0.050625f, 0.0057f},
    }};
    // clang-format on
    const M3 lean = M3::rot(0.5f, 0, 0.3f);
    for (const auto& [x, height, z, half_width] : VANES) {
        mesh.bead({.origin = skull.point(x, height, z), .basis = lean, .scale = {half_width, 0.02f, 0.016f}}, ACCENT,
                  Bone::Head);
    }
}

struct ArcCap {
    float edge;     ///< The height of its lower edge.
    float opening;  ///< How far it leaves the face free to either side, as a share of a half turn.
    float ease;
};

/// A close cap with a trimmed edge, open in front but for a band across the brow.
void arc_cap(const Ctx& ctx, Mesh& mesh, const ArcCap& cut) {
    const Skull skull(ctx.dims);
    const auto [edge, opening, ease] = cut;
    const Sections cloth{
        skull.ring(edge, ease + 0.006f, TRIM),
        skull.ring(edge + 0.025f, ease + 0.004f, TRIM),
        skull.ring(edge + 0.025f, ease),
        skull.ring(skull.middle - 0.02f, ease),
        skull.ring(skull.middle + 0.07f, ease),
        skull.ring(skull.top - 0.03f, ease),
        skull.ring(skull.top - 0.004f, 0.9f * ease),
        skull.pole(skull.top + 0.6f * ease),
    };
    Sections kept = thinned(ctx, cloth);
    skull.clear_head(ctx.dims, kept, side_of(segments_of(ctx), open_at_front(opening)),
                     ctx.quality.is_near() ? ARC_CAP_THICKNESS : 0);
    face_frame(ctx, mesh, kept,
               {.segments = segments_of(ctx), .skin = follows(Bone::Head), .arc = open_at_front(opening)},
               ARC_CAP_THICKNESS);

    const Sections brow_band{skull.ring(0.246f, ease + 0.006f, TRIM), skull.ring(0.27f, ease + 0.004f, TRIM)};
    mesh.lathe(brow_band, {.segments = segments_of(ctx), .skin = follows(Bone::Head), .arc = front_arc(opening)});
}

/// The part of a hood that lies over the shoulders and closes round the neck.
void hood_cape(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    constexpr float HEM_SWAY = 0.5f;
    constexpr float EASE = 0.008f;
    const float hem = dims.shoulder_y - 0.1f;
    // Put on over a cloak, it lies on the cloak, up to and over its collar.
    const Sections cloak = ctx.cloak ? extras::cloak_sections(ctx) : Sections{};
    // And over the clasp that closes the cloak at the throat.
    const std::optional<extras::Boss> clasp_boss = ctx.cloak ? extras::cloak_clasp(ctx) : std::nullopt;
    const auto round_cloak = [&](float y, float ease) {
        const auto worn = cloak.empty() ? std::nullopt : girth_between(dims, cloak, y);
        if (!worn) return POLE;
        const float clasp = clasp_boss ? clasp_boss->front_at(y) : 0;
        const float over_clasp = clasp > 0 ? (clasp + ease) / Swollen::of(dims, y, {1, 1}).front : 0;
        return Girth{worn->rx + ease + Dims::NECK_Z, std::max(worn->rz + ease + Dims::NECK_Z, over_clasp)};
    };
    const auto widened = [](Sec ring, Girth over) {
        ring.girth = wider(ring.girth, over);
        return ring;
    };
    // It lies on the clothes, however broad the shoulders under them.
    const auto on_clothes = [&](Sec ring, float ease) {
        return widened(widened(ring, ctx.on_clothes(ring.y, ease, ring.cz)), round_cloak(ring.y, ease));
    };
    const Sec collar = ctx.round_top_neck(neck_ring(dims.shoulder_y + 0.05f, neck_base_r(dims) + 0.032f), EASE);
    // Over a cloak, its ring on the shoulders lies where the cloak's does. The cloak turns in to its collar there, and
    // a band that came down to it from a ring just above would cut across the cloak's shoulders.
    const float on_shoulders = cloak.empty() ? dims.shoulder_y + 0.012f : dims.shoulder_y;
    Sections cape{
        on_clothes(neck_ring(hem, 0.78f * dims.shoulder_r + 0.055f, TRIM, HEM_SWAY), 0.012f),
        on_clothes(neck_ring(hem, 0.78f * dims.shoulder_r + 0.05f, CLOTH, HEM_SWAY), EASE),
        on_clothes(neck_ring(dims.shoulder_y - 0.04f, 0.8f * dims.shoulder_r + 0.036f), EASE),
        on_clothes(neck_ring(on_shoulders, 0.5f * dims.shoulder_r + 0.03f), EASE),
        widened(collar, cloak.empty() ? POLE : round_cloak(cloak.back().y, EASE)),
        neck_ring(dims.neck_y + 0.01f, 1.3f * dims.neck_r + 0.03f),
    };
    const Cut clothes = ctx.clothes(EASE);
    const Cut covered = [&](float y) { return wider(clothes(y), round_cloak(y, EASE)); };
    clear_between(dims, cape, covered, side_of(segments_of(ctx)));
    if (clasp_boss) {
        // The clasp is round, and a straight band from the ring at its middle up to the collar would cut its top.
        constexpr int STEPS = 8;
        std::vector<float> over_clasp;
        for (int step = 1; step < STEPS; ++step) {
            over_clasp.push_back(stepped(clasp_boss->centre.y - clasp_boss->radius,
                                         clasp_boss->centre.y + clasp_boss->radius, step, STEPS));
        }
        clear_bends(dims, cape, covered, over_clasp, side_of(segments_of(ctx)));
    }
    mesh.lathe(cape, {.segments = segments_of(ctx),
                      .skin = neck_blend(dims.shoulder_y + 0.03f, dims.neck_y),
                      .shape = body_bulge(dims)});
}

/// Three beads that trail down from the back of a hood.
void hood_tail(const Skull& skull, Mesh& mesh) {
    // The hood's ease at the back of the crown, and how far each bead sinks into the cloth that it hangs from.
    constexpr float HOOD_EASE = 0.031f;
    constexpr float DEPTH = 0.02f;
    constexpr float SUNK = 0.5f;
    struct Link {
        float below_top, half_width;
    };
    constexpr std::array<Link, 3> LINKS{{{0.06f, 0.03f}, {0.0833333f, 0.0273333f}, {0.1066667f, 0.0246667f}}};
    for (const auto& [below_top, half_width] : LINKS) {
        const float height = skull.top - below_top;
        const float on_cloth = skull_ring(skull.egg, height, HOOD_EASE).rz + SUNK * DEPTH;
        mesh.bead({.origin = skull.point(0, height, on_cloth), .scale = {half_width, 0.045f, DEPTH}}, CLOTH,
                  Bone::Head);
    }
}

/// How far out from the head's upright axis its surface lies at a height, `ahead` in front of its centre; 0 where the
/// head does not reach so far forward.
float side_of_head(const Egg& egg, float height, float ahead) {
    const Egg::Section cut = egg.section(egg.polar_at(height));
    // The surface at azimuth a lies half_depth cos a + chin cos² a in front of the centre: solve for cos a.
    const float root = std::sqrt(square(cut.half_depth) + 4 * cut.chin * std::max(ahead, 0.0f));
    const float cos_azimuth = 2 * ahead / std::max(cut.half_depth + root, 1e-6f);
    if (cos_azimuth >= 1) return 0;
    return cut.half_width * std::sqrt(1 - square(cos_azimuth));
}

/// How far a coif's ties stay off the cheeks.
constexpr float TIE_CLEARANCE = 0.002f;

/// A tie at each cheek, tucked in under the coif's edge and splaying out below it, both moved out as far as the cheeks
/// under them need.
void coif_ties(const Skull& skull, Mesh& mesh) {
    constexpr V3 SIZE{0.006f, 0.07f, 0.003f};
    constexpr float SPLAY = 0.35f;
    constexpr float AHEAD = 0.045f;
    constexpr int STEPS = 8;
    const float height = skull.middle - 0.1f;
    // Worked out for the right tie, whose inside faces -x; the left one is its mirror image.
    const M3 splay = M3::about_z(SPLAY);
    float x = 0.9f * skull.egg.rx;
    for (int step = 0; step <= STEPS; ++step) {
        for (const float depth : {-SIZE.z / 2, SIZE.z / 2}) {
            const V3 inside = splay * V3{-SIZE.x / 2, SIZE.y * (fraction(step, STEPS) - 0.5f), depth};
            const float cheek = side_of_head(skull.egg, height + inside.y, AHEAD - inside.z);
            x = std::max(x, cheek + TIE_CLEARANCE - inside.x);
        }
    }
    for (const Side& side : SIDES) {
        mesh.box({.origin = skull.point(side.sign * x, height, -AHEAD),
                  .basis = M3::about_z(side.sign * SPLAY),
                  .scale = SIZE},
                 TRIM, Bone::Head);
    }
}

/// How far a knot at the back of the head stays off it.
constexpr float KNOT_CLEARANCE = 0.002f;

/// How far behind the head's centre a ball of this radius at this height must lie to clear the back of the head, or
/// `wanted` where that is further.
float on_back_of_head(const Egg& egg, float height, float radius, float wanted) {
    constexpr int STEPS = 8;
    float z = wanted;
    for (int step = 0; step <= STEPS; ++step) {
        const float up = radius * (2 * fraction(step, STEPS) - 1);
        const Egg::Section cut = egg.section(egg.polar_at(height + up));
        const float back = cut.half_depth - cut.chin;
        z = std::max(z, back + KNOT_CLEARANCE + std::sqrt(std::max(square(radius) - square(up), 0.0f)));
    }
    return z;
}

/// Moves the front and the back of each section, which nothing swells, out as far as each must go to clear what `cut`
/// holds there, and no further, so that neither goes out for the other.
void clear_front_and_back(const Dims& dims, Sections& sections, const Cut& cut, float side) {
    const auto cleared = [&](auto part) {
        Sections moved = sections;
        const Reach reach = [&](float y) -> std::optional<Swollen> {
            const Girth held = cut(y);
            if (held.rx <= 0 && held.rz <= 0) return std::nullopt;
            return part(Swollen::of(dims, y, held));
        };
        clear_between(dims, moved, reach, side, Pinned::None, Swelling::None);
        return moved;
    };
    const Sections front = cleared([](const Swollen& held) { return Swollen{.front = held.front}; });
    const Sections back = cleared([](const Swollen& held) { return Swollen{.back = held.back}; });
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const float forward = front[at].girth.rz - sections[at].girth.rz;
        const float backward = back[at].girth.rz - sections[at].girth.rz;
        sections[at].girth.rz += (forward + backward) / 2;
        sections[at].cz += (backward - forward) / 2;
    }
}

/// Mail is drawn as rows that are dull and bright by turns, from a dull one at the bottom.
void stripe_as_mail(std::span<Sec> rows) {
    for (std::size_t row = 0; row < rows.size(); row += 2) rows[row].paint = CLOTH.shaded(0.8f);
}

}  // namespace

/// A soft cap that puffs out over a headband, with a button on top.
void cap(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    const Sections sections{
        skull.ring(0.238f, 0.02f, TRIM),
        skull.ring(0.264f, 0.022f, TRIM),
        skull.ring(0.264f, 0.03f),
        skull.ring(0.288f, 0.048f),
        skull.ring(skull.top - 0.03f, 0.058f),
        skull.ring(skull.top - 0.004f, 0.056f),
        skull.ring(skull.top + 0.014f, 0.04f),
        skull.pole(skull.top + 0.02f),
    };
    mesh.lathe(thinned(ctx, sections), {.segments = segments_of(ctx), .skin = follows(Bone::Head)});
    if (ctx.quality.is_near()) {
        mesh.bead({.origin = skull.point(0, skull.top + 0.03f, 0), .scale = V3::all(0.008f)}, TRIM, Bone::Head);
    }
}

/// A knitted cap with a turned-up edge, whose tip bends back and nods.
void woolcap(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    const auto bent_back = [](Sec section, float by, float sway = 0) {
        section.cz += by;
        section.sway = sway;
        return section;
    };
    const Sections sections{
        skull.ring(0.226f, 0.02f, TRIM),
        skull.ring(0.271f, 0.026f, TRIM),
        skull.ring(0.271f, 0.02f),
        // On a low head the crown begins below 0.301: the wool then rises halfway to it, for a fold would show its
        // outline as a band round the cap.
        skull.ring(std::min(0.301f, (0.271f + skull.top - 0.02f) / 2), 0.02f),
        skull.ring(skull.top - 0.02f, 0.02f),
        bent_back(skull.ring(skull.top + 0.006f, 0.019f), 0.012f),
        bent_back(skull.ring(skull.top + 0.026f, 0.012f), 0.012f),
        bent_back(skull.pole(skull.top + 0.05f), 0.03f, 0.5f),
    };
    mesh.lathe(thinned(ctx, sections), {.segments = segments_of(ctx), .skin = follows(Bone::Head)});
}

/// A wide, curled brim, a hatband with a feather in it, and a crown that ends in a knob.
void hat(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    const float brim = 0.085f + 0.01f * ctx.dims.stoutness;
    Sections sections{
        // Out along the underside of the brim,
        skull.ring(0.24f, 0.014f, TRIM),
        skull.ring(0.23f, 0.6f * brim, TRIM),
        skull.ring(0.216f, brim, TRIM),
        // and back along its top.
        skull.ring(0.226f, brim),
        skull.ring(0.25f, 0.55f * brim),
        skull.ring(0.258f, 0.022f),
    };
    Sections crown{
        skull.ring(0.258f, 0.024f, TRIM),
        skull.ring(0.291f, 0.026f, TRIM),
        skull.ring(0.291f, 0.022f),
        skull.ring(skull.top + 0.01f, 0.026f),
        skull.ring(skull.top + 0.045f, 0.034f),
        skull.ring(skull.top + 0.07f, 0.028f),
        skull.ring(skull.top + 0.08f, 0.012f),
        skull.pole(skull.top + 0.083f),
    };
    if (!ctx.quality.is_near()) crown = every_other(crown);
    sections.insert(sections.end(), crown.begin(), crown.end());
    mesh.lathe(sections,
               {.segments = ctx.quality.count(18, 11, 6), .skin = follows(Bone::Head), .shape = hat_brim_wave});
    if (ctx.quality.is_near()) feather(skull, mesh);
}

/// A linen cap down to the jaw, with a tie hanging at each cheek.
void coif(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    arc_cap(ctx, mesh, {.edge = skull.middle - 0.12f, .opening = 0.36f, .ease = 0.02f});
    if (ctx.quality.is_near()) coif_ties(skull, mesh);
}

/// A headscarf over the ears, knotted at the nape, one end hanging a little lower than the other.
void scarf(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    arc_cap(ctx, mesh, {.edge = skull.middle - 0.045f, .opening = 0.3f, .ease = 0.022f});

    constexpr float KNOT_RADIUS = 0.022f;
    const float nape_z = 0.95f * skull.egg.rz;
    const float knot_y = skull.middle - 0.035f;
    const Geo knot = geo::sphere(ctx.quality.count(8, 6, 6), ctx.quality.count(6, 6, 6));
    mesh.geo(knot,
             {.origin = skull.point(0, knot_y, on_back_of_head(skull.egg, knot_y, KNOT_RADIUS, nape_z + 0.02f)),
              .scale = V3::all(KNOT_RADIUS)},
             TRIM, Bone::Head);
    if (ctx.quality.is_far()) return;

    const auto hanging_end = [&](const Side& side, float height) {
        mesh.box({.origin = skull.point(side.sign * 0.026f, height, nape_z + 0.032f),
                  .basis = M3::about_z(side.sign * 0.18f),
                  .scale = {0.032f, 0.12f, 0.006f}},
                 CLOTH, Bone::Head);
    };
    hanging_end(LEFT, skull.middle - 0.1f);
    hanging_end(RIGHT, skull.middle - 0.11f);
}

/// A roomy hood on a shoulder cape, with a short tail.
void hood(const Ctx& ctx, Mesh& mesh) {
    const Skull skull(ctx.dims);
    hood_cape(ctx, mesh);
    const Sections cloth{
        skull.ring(skull.middle - 0.15f, 0.05f, TRIM), skull.ring(skull.middle - 0.125f, 0.046f, TRIM),
        skull.ring(skull.middle - 0.125f, 0.044f),     skull.ring(skull.middle - 0.05f, 0.036f),
        skull.ring(skull.middle + 0.05f, 0.03f),       skull.ring(skull.top - 0.04f, 0.032f),
        skull.ring(skull.top - 0.005f, 0.026f),        skull.pole(skull.top + 0.03f),
    };
    Sections kept = thinned(ctx, cloth);
    skull.clear_head(ctx.dims, kept, side_of(segments_of(ctx), HOOD_ARC), ctx.quality.is_near() ? HOOD_THICKNESS : 0);
    face_frame(ctx, mesh, kept, {.segments = segments_of(ctx), .skin = hood_skin(ctx.dims), .arc = HOOD_ARC},
               HOOD_THICKNESS);
    if (!ctx.quality.is_far()) hood_tail(skull, mesh);
}

/// A hood of mail from the shoulders to the crown, and a gorget that closes it at the throat.
void mailcoif(const Ctx& ctx, Mesh& mesh) {
    constexpr float EASE = 0.018f;
    constexpr float MAIL_THICKNESS = 0.006f;
    constexpr float NECK_CLEARANCE = 0.002f;
    const Dims& dims = ctx.dims;
    const Skull skull(dims);
    const int segments = ctx.quality.count(14, 8, 6);
    // Its shoulder rings lie on the clothes, however broad the shoulders under them, and its inside clears the neck
    // of the top.
    const auto on_clothes = [&](Sec ring) {
        ring.girth = wider(ring.girth, ctx.on_swollen_clothes(ring.y, EASE, ring.cz));
        return ring;
    };
    const float inside = ctx.quality.is_near() ? MAIL_THICKNESS : 0;
    const float room = inside + NECK_CLEARANCE;
    const bool closed_at_throat = !ctx.quality.is_far();
    Sections gorget{
        on_clothes(neck_ring(dims.shoulder_y, 0.5f * dims.shoulder_r + 0.034f)),
        ctx.round_top_neck(neck_ring(neckline_y(dims), 1.2f * dims.neck_r + 0.034f), inside + NECK_CLEARANCE),
        neck_ring(dims.neck_y + 0.02f, 1.3f * dims.neck_r + 0.03f),
    };
    // The gorget goes round the collar of the clothes, and the coif round both, its outside at least as far out as
    // the gorget's corners.
    if (closed_at_throat) {
        // In front and behind, it passes over the clothes, which may rise over the shoulders further out than its
        // rings, as a tabard's panels do. At its sides it lies on the shoulders, under the coif.
        clear_front_and_back(dims, gorget, ctx.clothes(room), side_of(segments));
        clear_round(
            dims, gorget, [&](float y) { return ctx.collar_at(y, NECK_CLEARANCE); }, side_of(segments), Dims::NECK_Z);
    }
    const float highest_collar = ctx.collar.empty() ? 0.0f : std::ranges::max(ctx.collar, {}, &Sec::y).y;
    const float neck_top = std::max(gorget.back().y, highest_collar);
    const auto under_coif = [&](float y) {
        if (y < dims.shoulder_y || y > neck_top) return POLE;
        const std::optional<Girth> throat = closed_at_throat ? girth_between(dims, gorget, y) : std::nullopt;
        return wider(ctx.collar_at(y, room), throat.value_or(POLE));
    };

    Sections rows{on_clothes(neck_ring(dims.shoulder_y - 0.045f, 0.8f * dims.shoulder_r + 0.032f))};
    rows.insert(rows.end(), gorget.begin(), gorget.end());
    const float row_height = ctx.quality.pick(0.045f, 0.07f, 0.14f);
    for (float height = skull.middle - 0.06f; height < skull.top - 0.012f; height += row_height) {
        rows.push_back(skull.ring(height, EASE));
    }
    stripe_as_mail(rows);
    rows.push_back(skull.ring(skull.top - 0.004f, 0.9f * EASE));
    rows.push_back(skull.pole(skull.top + 0.012f));
    clear_between(dims, rows, ctx.clothes(EASE), side_of(segments, HOOD_ARC), Pinned::None, Swelling::None);
    if (closed_at_throat || !ctx.collar.empty()) {
        clear_round(dims, rows, under_coif, side_of(segments, HOOD_ARC), Dims::NECK_Z);
    }
    skull.clear_head(dims, rows, side_of(segments, HOOD_ARC), inside);
    face_frame(ctx, mesh, rows, {.segments = segments, .skin = hood_skin(dims), .arc = HOOD_ARC}, MAIL_THICKNESS);
    if (!closed_at_throat) return;

    stripe_as_mail(gorget);
    mesh.lathe(gorget, {.segments = segments, .skin = follows(Bone::Body)});
}

}  // namespace ithmoor::toon::wardrobe::head
