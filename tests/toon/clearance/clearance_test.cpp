// Whatever a character wears lies outside what it covers, on every body, at every level and in every stance.
//
// Rays go out from the axes of the trunk, the head, the legs and the arms. Along each, a layer may not come nearer than
// a small margin to the first surface of any layer that is put on after it, nor to the surfaces of its folds, where
// cloth swung by a bone folds back over itself; the bare body is the first layer of all. A ray sees only what the bones
// of its own part move, so that an arm hanging over an apron is not the apron's fault. Posed figures are tested in the
// space of each ray's bone, and must also keep off the ground.
//
// Some faults are known and not yet mended. They are listed beside this test, a list for each wearer, each kind with
// the worst depth that it reaches; the test fails on any other, on one that goes deeper than listed, and on a listed
// one that is gone, so that the lists can only shrink. ITHMOOR_WRITE_OPEN_FAULTS=1 rewrites the lists from what the
// test finds.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "portrait/pose.h"
#include "toon/anatomy/anatomy.h"
#include "toon/body/torso.h"
#include "toon/dress/dress.h"
#include "toon/dress/dresser.h"
#include "toon/dress/item_pieces.h"
#include "toon/dress/measurements.h"
#include "toon/math/scalar.h"
#include "toon/ray.h"
#include "toon/rig/anim.h"
#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/garments.h"

namespace ithmoor::toon {
namespace {

/// How near an outer layer may come to what it covers.
constexpr float MARGIN = 0.001f;

/// Beyond an outer layer by more than this, an inner surface may be something else, such as a skirt swung up in front
/// of a belt, unless it lies short of the outer layer's farthest crossing or comes there unbroken from the axis.
constexpr float WINDOW = 0.04f;

/// How far below the ground a posed figure may reach: the depth of a footprint.
constexpr float SUNK = 0.005f;

/// The parts of the body that rays see, by the bones that move them.
enum class Reach : std::uint8_t { Trunk, Head, LegL, LegR, ArmL, ArmR, Other };

Reach reach_of(Bone bone) {
    switch (bone) {
        case Bone::Body:
        case Bone::FlapFront:
        case Bone::FlapBack:
        case Bone::Cloak:
        case Bone::SwordHip:
        case Bone::ShieldBack:
        case Bone::Scabbard: return Reach::Trunk;
        case Bone::Head:
        case Bone::LidL:
        case Bone::LidR:
        case Bone::EyeL:
        case Bone::EyeR: return Reach::Head;
        case Bone::LegL:
        case Bone::KneeL:
        case Bone::FootL: return Reach::LegL;
        case Bone::LegR:
        case Bone::KneeR:
        case Bone::FootR: return Reach::LegR;
        case Bone::ArmL:
        case Bone::ElbowL: return Reach::ArmL;
        case Bone::ArmR:
        case Bone::ElbowR: return Reach::ArmR;
        default: return Reach::Other;
    }
}

/// Which layer goes over which: the legs are clothed first and the head last, and things carried go over it all. Two
/// things of the same rank are never worn one over the other.
int rank_of(std::string_view item) {
    constexpr std::array<std::pair<std::string_view, int>, 36> RANKS{{
        {"hose", 1},        {"trousers", 1},    {"braies", 1},       {"braies_long", 1}, {"boots", 2},
        {"turnshoes", 2},   {"shirt_long", 3},  {"shirt_rolled", 3}, {"mail", 3},        {"jerkin", 4},
        {"tunic_short", 4}, {"tunic_long", 4},  {"gambeson", 4},     {"gown", 4},        {"kirtle", 4},
        {"robe", 4},        {"tabard", 4},      {"gloves", 5},       {"belt", 5},        {"apron_shop", 5},
        {"apron_over", 5},  {"apron_smith", 5}, {"pouch", 6},        {"cloak", 7},       {"mantle", 7},
        {"hood_down", 8},   {"cap", 8},         {"hat", 8},          {"coif", 8},        {"hood", 8},
        {"scarf", 8},       {"woolcap", 8},     {"mailcoif", 8},     {"satchel", 9},     {"rucksack", 9},
        {"sword_hip", 9},
    }};
    if (item == "shield_back") return 9;
    for (const auto& [name, rank] : RANKS) {
        if (name == item) return rank;
    }
    ADD_FAILURE() << "no rank for " << item;
    return 0;
}

/// Things in the hands cover nothing.
bool is_carried(std::string_view item) {
    return item == "sword_hand" || item == "shield_arm" || item == "spear" || item == "pickaxe" || item == "hatchet";
}

struct Layer {
    std::string name;
    int rank = 0;
    Buf surface;
    /// On the trunk above this height the layer is cut to dive under what it covers, so that it has no edge there.
    std::optional<float> tucked_above;
    std::vector<Reach> reach;  ///< Of each triangle, by the heaviest bone of its first corner.
    std::vector<bool> shown;   ///< Of each vertex: not on a bone that the rig scales to nothing.
};

Layer layer_of(std::string name, int rank, Buf surface) {
    Layer layer{.name = std::move(name), .rank = rank, .surface = std::move(surface)};
    const Buf& buf = layer.surface;
    layer.shown.assign(buf.positions.size(), true);
    for (std::size_t corner = 0; corner + 2 < buf.indices.size(); corner += 3) {
        const Index first = buf.indices[corner];
        const auto& weights = buf.weights[first];
        const auto heaviest =
            static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
        layer.reach.push_back(reach_of(buf.bones[first][heaviest]));
    }
    return layer;
}

/// A character as its layers, from the bare body out.
struct Dressed {
    Measurements measured;
    std::vector<Layer> layers;
};

Dressed dressed(const Look& look, Level level) {
    const Quality quality{level};
    Dressed result{Measurements::of(look), {}};
    const Measurements& measured = result.measured;
    const auto ctx = wardrobe::Ctx::of(measured.dims, quality, measured.outfit);
    const Fit fit(look.frame(), measured.dims);
    const std::vector<Worn> items = measured.outfit.items();
    std::vector<ItemPieces> pieces_of;
    pieces_of.reserve(items.size());
    for (const Worn& item : items) pieces_of.emplace_back(item.name, ctx, look.frame());
    OverClothes carried(ctx, fit);
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (!quality.is_far() || dress::shows_from_afar(items[at].name)) carried.wear(pieces_of[at].all());
    }
    const Dresser dresser{fit, Colouring::of(look), &carried};

    std::vector<Hide> kit_hides;
    std::vector<Hide> worn_hides;
    std::vector<Layer> worn;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const Worn& item = items[at];
        const ItemPieces& pieces = pieces_of[at];
        const OverClothes::Carrying carrying = carried.carrying(pieces.all());
        Sink sink(measured.skel.joints(), level);
        for (const Piece& piece : pieces) {
            std::vector<Hide>& hides = piece.fitted ? worn_hides : kit_hides;
            hides.insert(hides.end(), piece.hide.begin(), piece.hide.end());
            dresser.emit(sink, piece, item.colours, carrying);
        }
        if (!is_carried(item.name) && (!quality.is_far() || dress::shows_from_afar(item.name))) {
            worn.push_back(layer_of(std::string(item.name), rank_of(item.name), std::move(sink).finish().body));
            if (item.name == "jerkin") worn.back().tucked_above = wardrobe::tops::jerkin_tucks_in_above(measured.dims);
        }
    }

    Sink bare(measured.skel.joints(), level);
    const Anatomy anatomy{.sink = bare,
                          .look = look,
                          .fit = dresser.fit,
                          .face = measured.face,
                          .quality = quality,
                          .headwear = measured.outfit.head,
                          .kit_hides = kit_hides,
                          .worn_hides = worn_hides,
                          .colouring = dresser.colouring};
    anatomy.body();
    anatomy.head();
    result.layers.push_back(layer_of("the body", 0, std::move(bare).finish().body));
    std::stable_sort(worn.begin(), worn.end(), [](const Layer& a, const Layer& b) { return a.rank < b.rank; });
    for (Layer& layer : worn) result.layers.push_back(std::move(layer));
    return result;
}

/// Where each bone has taken the figure's rest space.
using Moves = PerBone<M4>;

void pose(Dressed& figure, const Moves& moves) {
    for (Layer& layer : figure.layers) {
        Buf& buf = layer.surface;
        for (std::size_t vertex = 0; vertex < buf.positions.size(); ++vertex) {
            const auto& weights = buf.weights[vertex];
            const auto heaviest =
                static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
            if (std::abs(moves[buf.bones[vertex][heaviest]].basis.determinant()) < 1e-9f) layer.shown[vertex] = false;
            V3 posed;
            for (std::size_t slot = 0; slot < Joints{}.size(); ++slot) {
                posed += moves[buf.bones[vertex][slot]] * buf.positions[vertex] * buf.weights[vertex][slot];
            }
            buf.positions[vertex] = posed;
        }
    }
}

/// As the engine places the skeleton, at the figure's own scale.
Moves moves_of(const Dressed& figure, const BoneFrame& frame) {
    const M4 node = Place{.scale = V3::all(figure.measured.dims.scale)}.transform();
    Moves moves = portrait::placed(portrait::bone_poses(frame), node);
    const PerBone<V3> joints = figure.measured.skel.joints();
    for (const Bone bone : enum_values<Bone>) moves[bone] = moves[bone] * M4{.origin = -joints[bone]};
    return moves;
}

/// Rays that start on an axis of the rest pose, which stands upright once turned by `turn`, between two heights, and go
/// out level all round it.
struct Axis {
    std::string_view name;
    Bone bone;  ///< That carries the axis when posed.
    std::array<Reach, 2> sees;
    float x = 0;
    float z = 0;
    float low = 0;
    float high = 0;
    int heights = 0;
    int azimuths = 0;
    bool posed = true;  ///< Also tested once the figure is posed.
    /// From the rest space to one where the axis stands upright; its heights, and those of its faults, are taken there.
    M4 turn{};
};

/// The rays lie about a millimetre apart up each axis and a degree or two apart round it: where a layer meets another
/// almost edge on, a fault a few millimetres deep may be no wider than that.
std::vector<Axis> axes_of(const Dims& dims) {
    const float arm = dims.shoulder_y - Dims::SHOULDER_DROP;
    const float elbow = arm - dims.upper_arm_len;
    const float wrist = elbow - dims.bare_forearm_len();
    const float knee = dims.hip_y - dims.thigh_len;
    const float crown = dims.neck_y + dims.head_cy + dims.head_ry;
    std::vector<Axis> axes{
        {"trunk", Bone::Body, {Reach::Trunk, Reach::Trunk}, 0, 0, dims.hip_y - 0.08f, dims.neck_y, 896, 320},
        {"head", Bone::Head, {Reach::Head, Reach::Head}, 0, dims.head_cz, Neck::top(dims), crown - 0.01f, 384, 320},
    };
    // Level rays only graze the top of the head, so the crown has rays of its own, which fan out up, forwards, back and
    // down from the line across the head through its centre: turned so that the figure's left to right is up.
    const M4 across{.basis = M3::from_rows({0, -1, 0}, {1, 0, 0}, {0, 0, 1})};
    const float head_centre = dims.neck_y + dims.head_cy;
    axes.push_back({.name = "crown",
                    .bone = Bone::Head,
                    .sees = {Reach::Head, Reach::Head},
                    .x = -head_centre,
                    .z = dims.head_cz,
                    .low = -0.05f,
                    .high = 0.05f,
                    .heights = 96,
                    .azimuths = 320,
                    .turn = across});
    for (const Side& side : SIDES) {
        const Reach leg = side.sign < 0 ? Reach::LegL : Reach::LegR;
        const Reach arms = side.sign < 0 ? Reach::ArmL : Reach::ArmR;
        const float leg_x = side.sign * dims.hip_x;
        const float arm_x = side.sign * dims.shoulder_x;
        // Where a joint bends, skinning alone decides how cloth and limb part; the limbs are tested at rest.
        // Up to the waist the legwear is still moved by the legs, which the trunk's rays do not see.
        axes.push_back(
            {"hip", side.leg, {leg, Reach::Trunk}, leg_x, 0, dims.hip_y - 0.02f, dims.hip_y + 0.1f, 96, 224, false});
        axes.push_back(
            {"thigh", side.leg, {leg, Reach::Trunk}, leg_x, 0, knee + 0.06f, dims.hip_y - 0.02f, 256, 224, false});
        axes.push_back(
            {"shin", side.knee, {leg, Reach::Trunk}, leg_x, 0, dims.ankle_y + 0.03f, knee - 0.06f, 256, 224, false});
        axes.push_back({"upper arm", side.arm, {arms, arms}, arm_x, 0, elbow + 0.05f, arm - 0.04f, 160, 192, false});
        axes.push_back({"forearm", side.elbow, {arms, arms}, arm_x, 0, wrist + 0.03f, elbow - 0.05f, 160, 192, false});
    }
    return axes;
}

/// Where a ray going out meets a layer, and whether the layer faces out there or back towards the axis.
struct Crossing {
    float at = 0;
    bool outwards = true;
};

/// How far a point along a ray lies past the margin of what a layer covers.
struct Past {
    float depth = 0;
    float against = 0;  ///< Where the crossing of the layer that it is measured to lies.
};

/// How far past the margin a point at `at` along a ray lies out of what a layer covers, given where the ray meets that
/// layer, nearest first; none where it lies within, or so far out that it is something else. A point short of the
/// layer's farthest crossing lies within its extent, as cloth does inside a bag, and counts however deep; so does one
/// that the ray reaches `unbroken`, never having left the inner layer since the axis, for that layer then comes out
/// through the outer one. Beyond both, a point more than `WINDOW` out is another part of the figure, such as a skirt
/// swung up in front. The ray leaves what the layer covers where it first meets it. Where the layer folds back over
/// itself, as cloth does that a swinging bone lifts, the ray comes in again where it meets the layer facing back after
/// meeting it facing out, and leaves again where the layer next faces out: what lies in the fold lies under it. A fold
/// that the ray never leaves is open where the ray goes out, through a hem lifted over it, so what lies past its last
/// crossing shows. The depth is measured to the nearest of those crossings, for a point in a fold can come out of it
/// either way.
std::optional<Past> depth_past(std::span<const Crossing> outer, float at, bool unbroken = false) {
    if (outer.empty()) return std::nullopt;
    bool within = at < outer.front().at;
    float against = outer.front().at;
    bool in_fold = false;
    bool faced_out = outer.front().outwards;
    float came_in = 0;
    for (const Crossing& crossing : outer.subspan(1)) {
        if (!in_fold && faced_out && !crossing.outwards) {
            in_fold = true;
            came_in = crossing.at;
        } else if (in_fold && crossing.outwards) {
            in_fold = false;
            if (at > came_in && at < crossing.at) within = true;
        } else {
            faced_out = faced_out || crossing.outwards;
            continue;
        }
        if (std::abs(at - crossing.at) < std::abs(at - against)) against = crossing.at;
    }
    const float nearest = std::abs(at - against);
    const float depth = within ? MARGIN - nearest : MARGIN + nearest;
    const bool elsewhere = !unbroken && at > outer.back().at && nearest > WINDOW;
    if (depth <= 0 || (!within && elsewhere)) return std::nullopt;
    return Past{depth, against};
}

/// The triangles of one layer that an axis sees, in the axis's rest space, sorted into bands of height and, within
/// each band, into sectors of the bearing round the axis, so that a ray meets only the few that lie across its way.
class Bands {
public:
    static constexpr float BAND = 0.01f;
    static constexpr int SECTORS = 64;

    Bands(const Layer& layer, const Axis& axis, const M4& to_rest) : low_(axis.low), axis_x_(axis.x), axis_z_(axis.z) {
        const std::size_t count = static_cast<std::size_t>(std::ceil((axis.high - axis.low) / BAND)) + 1;
        cells_.resize(count * SECTORS);
        const Buf& buf = layer.surface;
        for (std::size_t triangle = 0; triangle < layer.reach.size(); ++triangle) {
            if (layer.reach[triangle] != axis.sees[0] && layer.reach[triangle] != axis.sees[1]) continue;
            const auto shown = [&](std::size_t corner) { return layer.shown[buf.indices[3 * triangle + corner]]; };
            if (!shown(0) || !shown(1) || !shown(2)) continue;
            std::array<V3, 3> corners;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                corners[corner] = to_rest * buf.positions[buf.indices[3 * triangle + corner]];
            }
            const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            if (top < axis.low || bottom > axis.high) continue;
            const auto [first, sectors] = sectors_of(corners);
            for (std::size_t band = band_of(bottom); band <= band_of(top); ++band) {
                for (int step = 0; step < sectors; ++step) {
                    cells_[band * SECTORS + static_cast<std::size_t>((first + step) % SECTORS)].push_back(corners);
                }
            }
        }
    }

    /// Where a level ray meets the layer, nearest first, in `found`, which is cleared first so that one buffer can
    /// serve every ray.
    void hits(V3 origin, V3 direction, std::vector<Crossing>& found) const {
        found.clear();
        const std::size_t cell = band_of(origin.y) * SECTORS + static_cast<std::size_t>(sector_of(bearing(direction)));
        for (const auto& [a, b, c] : cells_[cell]) {
            if (const auto distance = ray_meets(origin, direction, a, b, c)) {
                // The sink winds a triangle (a, c, b) to face outwards.
                found.push_back({*distance, dot(area_vector(a, c, b), direction) > 0});
            }
        }
        std::sort(found.begin(), found.end(), [](const Crossing& x, const Crossing& y) { return x.at < y.at; });
    }

private:
    [[nodiscard]] std::size_t band_of(float y) const {
        const std::size_t bands = cells_.size() / SECTORS;
        const float band = std::clamp((y - low_) / BAND, 0.0f, static_cast<float>(bands - 1));
        return static_cast<std::size_t>(band);
    }

    /// The bearing of a level direction, as the rays count it: 0 to the front, growing towards the figure's left.
    static float bearing(V3 along) { return std::atan2(-along.x, -along.z); }

    static int sector_of(float bearing) {
        const int sector = static_cast<int>(std::floor((bearing + PI) / TAU * SECTORS));
        return ((sector % SECTORS) + SECTORS) % SECTORS;
    }

    /// The first sector and how many a triangle reaches across, seen from the axis. Seen from a point outside it, a
    /// triangle spans no more than its corners do; one round the axis, or touching it, lies across every sector.
    [[nodiscard]] std::pair<int, int> sectors_of(const std::array<V3, 3>& corners) const {
        constexpr float SLACK = 1e-3f;
        std::array<float, 3> bearings{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const V3 out{corners[corner].x - axis_x_, 0, corners[corner].z - axis_z_};
            if (length(out) < 1e-6f) return {0, SECTORS};
            bearings[corner] = bearing(out);
        }
        std::sort(bearings.begin(), bearings.end());
        const std::array<float, 3> gaps{bearings[1] - bearings[0], bearings[2] - bearings[1],
                                        bearings[0] + TAU - bearings[2]};
        const auto widest = static_cast<std::size_t>(std::max_element(gaps.begin(), gaps.end()) - gaps.begin());
        if (gaps[widest] <= PI + SLACK) return {0, SECTORS};
        const float from = bearings[(widest + 1) % 3] - SLACK;
        const float span = TAU - gaps[widest] + 2 * SLACK;
        const int first = sector_of(from);
        const int last = static_cast<int>(std::floor((from + span + PI) / TAU * SECTORS));
        const int unwrapped_first = static_cast<int>(std::floor((from + PI) / TAU * SECTORS));
        return {first, std::min(last - unwrapped_first + 1, SECTORS)};
    }

    float low_;
    float axis_x_;
    float axis_z_;
    std::vector<std::vector<std::array<V3, 3>>> cells_;  ///< Band by band, each its sectors.
};

/// The worst that one layer does to another along one axis.
struct Fault {
    std::string inner;
    std::string outer;
    std::string_view axis;
    float side = 0;   ///< Of the axis.
    float depth = 0;  ///< How far the inner layer reaches past the margin.
    float y = 0;
    float azimuth = 0;  ///< In degrees from the front, towards the figure's left.
    float inner_at = 0;
    float outer_at = 0;
};

/// Every pair of layers along every axis, each pair and axis with its worst point.
std::vector<Fault> faults_of(const Dressed& figure, const Moves* moves) {
    std::vector<Fault> faults;
    for (const Axis& axis : axes_of(figure.measured.dims)) {
        if (moves && !axis.posed) continue;
        const M4 to_rest = axis.turn * (moves ? (*moves)[axis.bone].inverse() : M4{});
        std::vector<Bands> bands;
        for (const Layer& layer : figure.layers) bands.emplace_back(layer, axis, to_rest);
        std::vector<std::optional<Fault>> worst(bands.size() * bands.size());
        std::vector<std::vector<Crossing>> hits(bands.size());

        for (int height = 0; height < axis.heights; ++height) {
            const float y = axis.low + (axis.high - axis.low) * (static_cast<float>(height) + 0.5f) /
                                           static_cast<float>(axis.heights);
            for (int turn = 0; turn < axis.azimuths; ++turn) {
                // Half a step off the seams, where rings meet edge on.
                const float azimuth = 2 * PI * (static_cast<float>(turn) + 0.37f) / static_cast<float>(axis.azimuths);
                const V3 origin{axis.x, y, axis.z};
                const V3 direction{-std::sin(azimuth), 0, -std::cos(azimuth)};
                for (std::size_t layer = 0; layer < bands.size(); ++layer)
                    bands[layer].hits(origin, direction, hits[layer]);
                for (std::size_t outer = 1; outer < hits.size(); ++outer) {
                    if (hits[outer].empty()) continue;
                    // What a layer tucks in is hidden by what it covers, and ends nowhere that shows.
                    const std::optional<float> tucked = figure.layers[outer].tucked_above;
                    if (tucked && axis.bone == Bone::Body && y > *tucked) continue;
                    for (std::size_t inner = 0; inner < outer; ++inner) {
                        if (figure.layers[inner].rank == figure.layers[outer].rank) continue;
                        for (const Crossing& inner_crossing : hits[inner]) {
                            const float inner_at = inner_crossing.at;
                            // Where the ray first meets a layer facing out, it has been inside it since the axis.
                            const bool unbroken = &inner_crossing == &hits[inner].front() && inner_crossing.outwards;
                            const std::optional<Past> past = depth_past(hits[outer], inner_at, unbroken);
                            if (!past) continue;
                            auto& slot = worst[inner * bands.size() + outer];
                            if (slot && slot->depth >= past->depth) continue;
                            slot = Fault{figure.layers[inner].name,
                                         figure.layers[outer].name,
                                         axis.name,
                                         axis.x,
                                         past->depth,
                                         y,
                                         azimuth * 180 / PI,
                                         inner_at,
                                         past->against};
                        }
                    }
                }
            }
        }
        for (auto& fault : worst) {
            if (fault) faults.push_back(*fault);
        }
    }
    return faults;
}

std::string told(const Fault& fault) {
    const bool paired = fault.axis != "trunk" && fault.axis != "head" && fault.axis != "crown";
    const std::string_view side = !paired ? "" : fault.side < 0 ? "left " : "right ";
    return fmt::format(
        "{} comes {:.1f} mm past the margin under {} on the {}{} at y {:.3f}, {:.0f} degrees: {:.4f} m "
        "out against {:.4f} m",
        fault.inner, 1000 * fault.depth, fault.outer, side, fault.axis, fault.y, fault.azimuth, fault.inner_at,
        fault.outer_at);
}

/// What makes two faults the same, whichever figure shows them.
struct Kind {
    std::string outer;  ///< "the ground" for what sinks into it.
    std::string inner;
    std::string part;   ///< The axis of the rays that found it.
    std::string level;  ///< At rest the level of detail; posed, the stance, as seen near.

    friend bool operator<(const Kind& a, const Kind& b) {
        return std::tie(a.outer, a.inner, a.part, a.level) < std::tie(b.outer, b.inner, b.part, b.level);
    }
};

/// The faults of many figures, each kind once with its worst case and how often it was found.
class Report {
public:
    struct Seen {
        int count = 0;
        float depth = 0;
        std::string worst;
    };

    void add(const std::string& figure, std::string_view level, const Fault& fault) {
        note({fault.outer, fault.inner, std::string(fault.axis), std::string(level)}, fault.depth,
             figure + ": " + told(fault));
    }

    void add_sunk(const std::string& figure, std::string_view level, const std::string& layer, float depth,
                  const std::string& text) {
        note({"the ground", layer, "ground", std::string(level)}, depth, figure + ": " + text);
    }

    [[nodiscard]] const std::map<Kind, Seen>& kinds() const { return kinds_; }

private:
    void note(const Kind& kind, float depth, std::string text) {
        Seen& seen = kinds_[kind];
        ++seen.count;
        if (depth > seen.depth) {
            seen.depth = depth;
            seen.worst = std::move(text);
        }
    }

    std::map<Kind, Seen> kinds_;
};

/// Each layer's lowest point, where it lies below the ground.
void sunk_in(const Dressed& figure, const std::string& name, std::string_view stance, Report& report) {
    for (const Layer& layer : figure.layers) {
        float lowest = 0;
        V3 at;
        for (std::size_t vertex = 0; vertex < layer.surface.positions.size(); ++vertex) {
            const V3 position = layer.surface.positions[vertex];
            if (layer.shown[vertex] && position.y < lowest) {
                lowest = position.y;
                at = position;
            }
        }
        if (lowest < -SUNK) {
            report.add_sunk(name, stance, layer.name, -lowest,
                            fmt::format("{} reaches {:.1f} mm below the ground at x {:.3f}, z {:.3f}", layer.name,
                                        -1000 * lowest, at.x, at.z));
        }
    }
}

/// A cast that between them wear every garment and every item that covers something.
struct Wearer {
    std::string_view name;
    std::string_view role;
    std::vector<std::string_view> kinds;
};

std::vector<Wearer> wearers() {
    return {
        {"plain", "", {"Shirt", "Hose", "Boots", "Cap"}},
        {"courier", "courier", {"Tunic", "Trousers", "Shoes", "WoolCap"}},
        {"hoodie", "", {"Hoodie", "Braies", "Boots", "Coif"}},
        {"hooded", "", {"Tunic", "CargoPants", "Shoes", "Hood", "Cloak"}},
        {"smith", "smith", {"Jerkin", "Trousers", "WorkBoots", "Shirt"}},
        {"miner", "miner", {"Shirt", "Braies", "Boots", "Hat"}},
        {"baker", "baker", {"Shirt", "Trousers", "Shoes", "Scarf"}},
        {"shopkeeper", "baker", {"Kirtle", "Hose", "Shoes", "Hat"}},
        {"guard", "guard", {}},
        {"herald", "herald", {"Hose", "Boots"}},
        {"clerk", "clerk", {"Boots", "Backpack"}},
        {"elder", "elder", {"Hose", "Shoes", "Scarf"}},
        {"quilted", "", {"Gambeson", "Hose", "Boots", "Mantle", "Gloves"}},
        {"gowned", "", {"Gown", "Shoes", "Mantle", "Coif"}},
        {"robed", "mage", {"Robe", "Hose", "Shoes", "Cloak", "Hood"}},
    };
}

Look look_of(const Wearer& wearer, std::uint8_t frame, std::uint8_t build) {
    Look look{.hair_color = 1, .body_frame = frame, .build = build, .brows = 2, .nose = 1, .mouth = 2};
    look.role = wearer.role;
    for (const std::string_view kind : wearer.kinds)
        look.worn.push_back({.kind = std::string(kind), .color = 0x808080});
    return look;
}

/// The two ends of each slider, and the middle.
std::vector<std::optional<Sliders>> bodies() {
    return {
        std::nullopt,
        Sliders{.stoutness = 0, .bust = 0, .height = 0, .leg_length = 0},
        Sliders{.stoutness = 1, .bust = 1, .height = 1, .leg_length = 1},
        Sliders{.stoutness = 1, .bust = 0, .height = 0, .leg_length = 1},
        Sliders{.stoutness = 0, .bust = 1, .height = 1, .leg_length = 0},
        Sliders{.stoutness = 0.5f, .bust = 0.5f, .height = 0.5f, .leg_length = 0.5f},
    };
}

std::string body_name(const std::optional<Sliders>& sliders, std::uint8_t build) {
    if (!sliders) return fmt::format("build {}", build);
    return fmt::format("sliders {}/{}/{}/{}", sliders->stoutness, sliders->bust, sliders->height, sliders->leg_length);
}

BoneFrame settled(const Look& look, const RigInput& input);

/// The rest pose as the library shows it: the rig slides the things hung on the trunk, such as the shield on the back,
/// to where they clear what is worn, and scales to nothing what is not carried there.
Moves at_rest_moves(const Dressed& figure, const Look& look) {
    const Moves standing = moves_of(figure, settled(look, {}));
    const M4 trunk = standing[Bone::Body].inverse();
    Moves moves = PerBone<M4>::all(M4{});
    for (const Bone bone : {Bone::ShieldBack, Bone::SwordHip, Bone::Scabbard}) moves[bone] = trunk * standing[bone];
    return moves;
}

void at_rest(const Wearer& wearer, Report& report) {
    for (std::uint8_t frame = 0; frame < 3; ++frame) {
        for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{128}, std::uint8_t{255}}) {
            for (const auto& sliders : bodies()) {
                if (sliders && build != 128) continue;
                Look look = look_of(wearer, frame, build);
                look.pinned = sliders;
                std::optional<Moves> moves;
                for (const Level level : enum_values<Level>) {
                    const std::string name =
                        fmt::format("frame {}, {}, {}", frame, body_name(sliders, build), name_of(level));
                    Dressed figure = dressed(look, level);
                    if (!moves) moves = at_rest_moves(figure, look);
                    pose(figure, *moves);
                    for (const Fault& fault : faults_of(figure, nullptr)) report.add(name, name_of(level), fault);
                }
            }
        }
    }
}

/// A character settled for a while into each of the rig's stances.
struct Stanced {
    std::string_view name;
    RigInput input;
};

constexpr Stanced STANCES[] = {
    {"walking", {.speed = 2}},
    {"at war", {.war = true}},
    {"seated", {.stance = Stance::Seated}},
    {"hands folded", {.stance = Stance::HandsFolded}},
    {"on the ground", {.stance = Stance::OnGround}},
    {"bent walk", {.speed = 1.6f, .stance = Stance::BentWalk}},
    {"down", {.down = true}},
};

BoneFrame settled(const Look& look, const RigInput& input) {
    constexpr float STEP = 0.02f;
    Anim anim(rig_info(look, {}), look.seed());
    RigInput moving = input;
    for (int frame = 0; frame < 100; ++frame) {
        moving.moved = input.speed * STEP;
        (void)anim.update(STEP, moving, {});
    }
    return anim.update(0, moving, {});
}

void in_stances(const Wearer& wearer, Report& report) {
    for (std::uint8_t frame = 0; frame < 3; ++frame) {
        for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
            const Look look = look_of(wearer, frame, build);
            for (const auto& [stance, input] : STANCES) {
                const std::string name = fmt::format("frame {}, build {}, {}", frame, build, stance);
                Dressed figure = dressed(look, Level::Near);
                const Moves moves = moves_of(figure, settled(look, input));
                pose(figure, moves);
                for (const Fault& fault : faults_of(figure, &moves)) report.add(name, stance, fault);
                sunk_in(figure, name, stance, report);
            }
        }
    }
}

/// The faults that are known and not yet mended, a file for each wearer, each kind with the worst depth that it
/// reaches, in millimetres. Running the test with ITHMOOR_WRITE_OPEN_FAULTS=1 writes what it finds there instead of
/// checking it.
std::string open_faults_of(const Wearer& wearer) { return fmt::format("{}/{}.txt", ITHMOOR_OPEN_FAULTS, wearer.name); }

/// How much deeper than listed a known fault may go, and how shallow a listed one may be to come and go with rounding.
constexpr float TOLERANCE = 0.0005f;

constexpr std::string_view HEADER =
    "# Faults not yet mended: what lies inside what it covers, and how deep it goes at worst.\n"
    "# Outer layer, inner layer, the part of the body, and the level (at rest) or the stance (posed, near), then the\n"
    "# worst depth past the margin in millimetres, separated by tabs. Mend a fault and its line must go.\n";

std::string line_of(const Kind& kind, float depth) {
    return fmt::format("{}\t{}\t{}\t{}\t{:.1f}", kind.outer, kind.inner, kind.part, kind.level, 1000 * depth);
}

std::map<Kind, float> read_open_faults(const std::string& path) {
    std::map<Kind, float> open;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        Kind kind;
        std::string depth;
        std::getline(fields, kind.outer, '\t');
        std::getline(fields, kind.inner, '\t');
        std::getline(fields, kind.part, '\t');
        std::getline(fields, kind.level, '\t');
        std::getline(fields, depth);
        open[kind] = std::stof(depth) / 1000;
    }
    return open;
}

void write_open_faults(const std::string& path, const Report& report) {
    std::ofstream file(path);
    file << HEADER;
    for (const auto& [kind, seen] : report.kinds()) file << line_of(kind, seen.depth) << "\n";
}

TEST(Clearance, WhatLiesPastALayerAlongARay) {
    constexpr float MM = 0.001f;
    struct Case {
        std::string_view what;
        std::vector<Crossing> outer;
        float inner_at;
        std::optional<float> depth;
        bool unbroken = false;
    };
    const Case cases[] = {
        {"well inside", {{0.2f, true}}, 0.19f, std::nullopt},
        {"within the margin", {{0.2f, true}}, 0.1995f, 0.5f * MM},
        {"through it", {{0.2f, true}}, 0.21f, 11 * MM},
        {"so far out that it is something else", {{0.2f, true}}, 0.25f, std::nullopt},
        // A skirt's front swung up over the thighs: out, back in under the fold, and out again.
        {"in the fold", {{0.142f, true}, {0.179f, false}, {0.25f, true}}, 0.181f, std::nullopt},
        {"short of the fold", {{0.142f, true}, {0.179f, false}, {0.25f, true}}, 0.175f, 5 * MM},
        {"through the fold's far side", {{0.142f, true}, {0.179f, false}, {0.25f, true}}, 0.255f, 6 * MM},
        {"out of a fold open where the ray leaves", {{0.142f, true}, {0.179f, false}}, 0.2f, 22 * MM},
        // Between the faces of a shell, which the ray meets from inside first: that is no fold.
        {"in a shell", {{0.2f, false}, {0.208f, true}}, 0.204f, 5 * MM},
        {"past a shell", {{0.2f, false}, {0.208f, true}}, 0.21f, 11 * MM},
        // A skirt swung through a bag at the hip: however deep it goes, the bag reaches past it.
        {"deep in a bag", {{0.188f, false}, {0.25f, true}}, 0.241f, 54 * MM},
        {"past a bag, and far from it", {{0.188f, false}, {0.25f, true}}, 0.3f, std::nullopt},
        // A garment round the trunk that the ray has not left since the axis comes out through what covers it.
        {"far through it, unbroken from the axis", {{0.2f, true}}, 0.25f, 51 * MM, true},
        {"far through a fold, unbroken from the axis", {{0.142f, true}, {0.179f, false}}, 0.3f, 122 * MM, true},
    };
    for (const Case& each : cases) {
        const std::optional<Past> past = depth_past(each.outer, each.inner_at, each.unbroken);
        ASSERT_EQ(past.has_value(), each.depth.has_value()) << each.what;
        if (past) {
            EXPECT_NEAR(past->depth, *each.depth, 1e-5f) << each.what;
        }
    }
}

/// One wearer at a time, at rest and in every stance, so that the wearers can be tested side by side.
class Wearers : public testing::TestWithParam<Wearer> {};

TEST_P(Wearers, NothingWornLiesInsideWhatItCoversBeyondTheFaultsNotYetMended) {
    const Wearer& wearer = GetParam();
    const std::string path = open_faults_of(wearer);
    Report report;
    at_rest(wearer, report);
    in_stances(wearer, report);
    if (const char* write = std::getenv("ITHMOOR_WRITE_OPEN_FAULTS"); write && *write) {
        write_open_faults(path, report);
        GTEST_SKIP() << "wrote " << report.kinds().size() << " open faults to " << path;
    }

    const std::map<Kind, float> open = read_open_faults(path);
    for (const auto& [kind, seen] : report.kinds()) {
        const auto listed = open.find(kind);
        if (listed == open.end()) {
            ADD_FAILURE() << "a new fault, " << seen.count << " times, at worst " << seen.worst;
        } else if (seen.depth > listed->second + TOLERANCE) {
            ADD_FAILURE() << fmt::format("deeper than the {:.1f} mm listed, {} times, at worst {}",
                                         1000 * listed->second, seen.count, seen.worst);
        }
    }
    for (const auto& [kind, depth] : open) {
        if (!report.kinds().contains(kind) && depth > TOLERANCE) {
            ADD_FAILURE() << "no longer found, so its line goes from the list: " << line_of(kind, depth);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clearance, Wearers, testing::ValuesIn(wearers()),
                         [](const testing::TestParamInfo<Wearer>& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace ithmoor::toon
