#include "toon/rig/equipment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "toon/body/torso.h"
#include "toon/dress/dress.h"
#include "toon/dress/fitted.h"
#include "toon/dress/item_pieces.h"
#include "toon/dress/over_clothes.h"
#include "toon/rig/limbs.h"
#include "toon/rig/outline.h"
#include "toon/rig/stances.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::equipment {
namespace {

/// Keeps the first vertex of each bone in each cell of a grid, which leaves a few hundred to an arm.
class ProbeGrid {
public:
    void add(const Fit& fit, V3 position, const Joints& joints, const Weights& weights) {
        const Key key{cell_of(position.x), cell_of(position.y), cell_of(position.z), joints.front()};
        const auto [entry, is_new] = probes_.try_emplace(key);
        if (!is_new) return;
        LimbProbe& probe = entry->second = {.weights = weights, .joints = joints};
        for (std::size_t slot = 0; slot < joints.size(); ++slot) {
            probe.offsets[slot] = position - fit.joints[joints[slot]];
        }
    }

    [[nodiscard]] std::vector<LimbProbe> probes() const {
        std::vector<LimbProbe> list;
        list.reserve(probes_.size());
        for (const auto& [key, probe] : probes_) list.push_back(probe);
        return list;
    }

private:
    static constexpr float CELL = 0.025f;

    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t, Bone>;  ///< The cell along x, y and z.

    static std::int32_t cell_of(float coordinate) {
        return round_toward_zero<std::int32_t>(std::floor(coordinate / CELL));
    }

    std::map<Key, LimbProbe> probes_;
};

/// Cloth that a bone moves this little is left to the bones that move it more.
constexpr float SLIGHT_WEIGHT = 0.1f;

void enclose(std::optional<Bounds>& box, V3 point) { box = box ? box->with(point) : Bounds{point, point}; }

/// Down, and down towards either side, the front and the back: one of the vertices that reach furthest these ways is
/// lowest however the bones that carry them turn as the figure sits.
constexpr auto DOWNWARDS = [] {
    std::array<V3, 15> ways{};
    std::size_t at = 0;
    for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        for (const float along : {-1.0f, 0.0f, 1.0f}) ways[at++] = {across, -1, along};
    }
    return ways;
}();

/// From straight ahead down and round to straight behind, in eighths of a half turn, and towards either side: as cloth
/// swings back or forwards from the hips as far as a quarter turn, what comes nearest the ground goes from its lowest
/// points to its foremost or its hindmost.
constexpr auto SWINGING = [] {
    constexpr std::array<std::pair<float, float>, 9> TILTS{{{0, -1},
                                                            {0.38268343f, -0.92387953f},
                                                            {0.70710678f, -0.70710678f},
                                                            {0.92387953f, -0.38268343f},
                                                            {1, 0},
                                                            {0.92387953f, 0.38268343f},
                                                            {0.70710678f, 0.70710678f},
                                                            {0.38268343f, 0.92387953f},
                                                            {0, 1}}};
    std::array<V3, 63> ways{};
    std::size_t at = 0;
    for (const float across : {-2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f}) {
        for (const auto& [down, behind] : TILTS) ways[at++] = {across, -down, behind};
    }
    return ways;
}();

/// Keeps the vertices that reach furthest each of some ways.
class LowestSurvey {
public:
    LowestSurvey(const Fit& fit, std::span<const V3> ways) : fit_(fit), ways_(ways), furthest_(ways.size()) {}

    void add(V3 position, const Joints& joints, const Weights& weights) {
        for (std::size_t way = 0; way < ways_.size(); ++way) {
            const float reach = dot(ways_[way], position);
            if (!furthest_[way] || reach > furthest_[way]->reach) furthest_[way] = {reach, position, joints, weights};
        }
    }

    [[nodiscard]] std::vector<LimbProbe> probes() const {
        std::vector<LimbProbe> probes;
        for (const std::optional<Vertex>& vertex : furthest_) {
            if (!vertex) continue;
            LimbProbe probe{.weights = vertex->weights, .joints = vertex->joints};
            for (std::size_t slot = 0; slot < probe.joints.size(); ++slot) {
                probe.offsets[slot] = vertex->position - fit_.joints[probe.joints[slot]];
            }
            const auto same = [&](const LimbProbe& kept) { return kept.offsets == probe.offsets; };
            if (std::ranges::none_of(probes, same)) probes.push_back(probe);
        }
        return probes;
    }

private:
    struct Vertex {
        float reach;
        V3 position;
        Joints joints;
        Weights weights;
    };

    const Fit& fit_;
    std::span<const V3> ways_;
    std::vector<std::optional<Vertex>> furthest_;
};

float share_of(const Joints& joints, const Weights& weights, Bone bone) {
    float share = 0;
    for (std::size_t slot = 0; slot < joints.size(); ++slot) {
        if (joints[slot] == bone) share += weights[slot];
    }
    return share;
}

bool carries(const Joints& joints, const Weights& weights, Bone bone, float least) {
    return share_of(joints, weights, bone) > least;
}

/// Keeps the vertices that a flap carries that reach furthest as it swings, apart by how much of each it carries: let
/// down, the flap lowers each by its share, so the lowest need not be the furthest of all.
class HemSurvey {
public:
    HemSurvey(const Fit& fit, Bone flap)
        : flap_(flap), by_share_{{{fit, SWINGING}, {fit, SWINGING}, {fit, SWINGING}}} {}

    void add(V3 position, const Joints& joints, const Weights& weights) {
        const float share = share_of(joints, weights, flap_);
        if (share <= SLIGHT_WEIGHT) return;
        const std::size_t band = share < 0.4f ? 0 : share < 0.7f ? 1 : 2;
        by_share_[band].add(position, joints, weights);
    }

    [[nodiscard]] std::vector<LimbProbe> probes() const {
        std::vector<LimbProbe> probes;
        for (const LowestSurvey& band : by_share_) {
            const std::vector<LimbProbe> found = band.probes();
            probes.insert(probes.end(), found.begin(), found.end());
        }
        return probes;
    }

private:
    Bone flap_;
    std::array<LowestSurvey, 3> by_share_;
};

V3 front_fold(const Dims& dims) {
    const float y = wardrobe::pelvis_y(dims);
    return {0, y, bulged(dims, {0, y, -dims.pelvis_r * dims.depth}).z};
}

/// Goes over everything that one character wears, vertex by vertex.
class GearSurvey {
public:
    GearSurvey(const Measurements& measured, Frame frame, const Settings& settings)
        : frame_(frame),
          fit_(frame, measured.dims),
          ctx_(wardrobe::Ctx::of(measured.dims, {Level::Near, settings}, measured.outfit)),
          carried_(ctx_, fit_),
          gear_{.shield = measured.outfit.shield,
                .skirt = has_skirt(measured.outfit.outer_top),
                .sword = measured.outfit.sword,
                .tool = measured.outfit.tool != Tool::None} {}

    /// Sews or borrows everything worn, so that what is carried can be laid over the clothes as the figure has it.
    void wear(const std::vector<Worn>& worn) {
        for (const Worn& each : worn) worn_.push_back({each.name, ItemPieces(each.name, ctx_, frame_), {}});
        const auto carries = [](const Item& item) { return OverClothes::carries(item.pieces.all()); };
        if (std::none_of(worn_.begin(), worn_.end(), carries)) return;
        std::vector<std::span<const Piece>> carried;
        for (const Item& item : worn_) {
            carried_.wear(item.pieces.all());
            carried.push_back(item.pieces.all());
        }
        std::vector<OverClothes::Carrying> carrying = carried_.carrying(carried);
        for (std::size_t at = 0; at < worn_.size(); ++at) {
            if (carries(worn_[at])) worn_[at].carrying = std::move(carrying[at]);
        }
    }

    void add_item(std::string_view name) {
        const auto item = std::find_if(worn_.begin(), worn_.end(), [&](const Item& each) { return each.name == name; });
        if (item == worn_.end()) {
            add_pieces(ItemPieces(name, ctx_, frame_).all(), name, {});
        } else {
            add_pieces(item->pieces.all(), name, item->carrying);
        }
    }

    /// The shield on the back rests on the cloth behind it, and from afar the coarser garments are sewn a little
    /// further out there than near by. It must clear them as well; its own strap, laid over them, may then run into
    /// the back of its boards, where nothing shows.
    void add_coarse_back(const std::vector<Worn>& worn, const Measurements& measured, const Settings& settings) {
        if (!gear_.shield_back) return;
        const auto coarse = wardrobe::Ctx::of(measured.dims, {Level::Far, settings}, measured.outfit);
        for (const Worn& each : worn) {
            if (!dress::shows_from_afar(each.name)) continue;
            for (const Piece& piece : ItemPieces(each.name, coarse, frame_)) {
                if (!piece.fitted) continue;
                for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
                    add_back_cloth(piece.positions[vertex], piece.joints[vertex], piece.weights[vertex]);
                }
            }
        }
    }

    [[nodiscard]] Gear finish() && {
        gear_.left = left_.probes();
        gear_.right = right_.probes();
        gear_.outline = outline_.finish();
        gear_.front_hem = hem_.probes();
        gear_.back_hem = back_hem_.probes();
        gear_.front_fold = front_fold(fit_.dims);
        gear_.cloak_hem = cloak_hem_.probes();
        gear_.seat_on_ground = seat_;
        return std::move(gear_);
    }

private:
    struct Item {
        std::string_view name;
        ItemPieces pieces;
        std::optional<OverClothes::Carrying> carrying;  ///< Of what is carried over the clothes.
    };

    /// `carrying` is empty for what is not carried over the clothes.
    void add_pieces(std::span<const Piece> pieces, std::string_view name,
                    const std::optional<OverClothes::Carrying>& carrying) {
        for (const Piece& piece : pieces) {
            if (!piece.head && !piece.local) add_piece(piece, name == "satchel", carrying);
        }
    }

    void add_piece(const Piece& piece, bool of_satchel, const std::optional<OverClothes::Carrying>& carrying) {
        const bool is_scabbard = dress::is_scabbard(piece);
        const std::vector<V3>* known = carrying ? carrying->fitted_of(piece) : nullptr;
        rig::OutlineSurvey::OfPiece outline = outline_.of(piece);
        // A scabbard swings on its own bone, whatever its vertices say.
        const std::optional<Bone> carried_by = is_scabbard ? Bone::Scabbard : piece.bone;
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            const V3 fitted = known ? (*known)[vertex] : dress::fitted(fit_, piece, vertex);
            const V3 position = carrying ? carried_.placed(piece, vertex, fitted, *carrying) : fitted;
            add_probe(position, piece.joints[vertex], piece.weights[vertex]);
            outline.add(vertex, position);
            add_lowest(piece, carried_by, vertex, position);
            if (piece.bone == Bone::ShieldBack) {
                enclose(gear_.shield_back, position);
            } else if (is_scabbard) {
                enclose(gear_.scabbard, position);
            } else if (of_satchel) {
                if (dress::in_satchel_bag(fit_, piece.positions[vertex])) enclose(gear_.satchel, position);
            } else if (!piece.bone) {
                add_back_cloth(position, piece.joints[vertex], piece.weights[vertex]);
            }
        }
    }

    /// What may come nearest the ground as the figure sits. `carried_by` is the one bone that carries a rigid piece.
    void add_lowest(const Piece& piece, std::optional<Bone> carried_by, std::size_t vertex, V3 position) {
        if (carried_by) {
            const BoneWeights rigid = BoneWeights::rigid(*carried_by);
            add_seat(position, rigid.joints, rigid.weights);
            return;
        }
        const Joints& joints = piece.joints[vertex];
        const Weights& weights = piece.weights[vertex];
        add_seat(position, joints, weights);
        if (carries(joints, weights, Bone::FlapFront, SLIGHT_WEIGHT)) hem_.add(position, joints, weights);
        back_hem_.add(position, joints, weights);
        if (carries(joints, weights, Bone::Cloak, SLIGHT_WEIGHT)) cloak_hem_.add(position, joints, weights);
    }

    /// What the trunk and the thighs alone carry, as it lies when the figure sits on the ground. Nothing above the
    /// hips comes low enough to count.
    void add_seat(V3 position, const Joints& joints, const Weights& weights) {
        constexpr float STRAY_WEIGHT = 0.001f;
        if (position.y > fit_.dims.hip_y) return;
        V3 seated;
        for (std::size_t slot = 0; slot < joints.size(); ++slot) {
            const Bone bone = joints[slot];
            if (weights[slot] <= STRAY_WEIGHT) continue;
            if (bone == Bone::Body) {
                seated += weights[slot] * position;
                continue;
            }
            if (bone != Bone::LegL && bone != Bone::LegR) return;
            const V3 hip = fit_.joints[bone];
            seated += weights[slot] * (hip + (bone == Bone::LegL ? left_thigh_ : right_thigh_) * (position - hip));
        }
        const float height = (lean_ * seated).y;
        seat_ = std::min(seat_.value_or(height), height);
    }

    void add_probe(V3 position, const Joints& joints, const Weights& weights) {
        for (const Side& side : SIDES) {
            const bool below_elbow = joints.front() == side.elbow || joints.front() == side.hand;
            if (below_elbow) side.pick(left_, right_).add(fit_, position, joints, weights);
        }
    }

    /// Only what lies behind the body's middle counts.
    void add_back_cloth(V3 position, const Joints& joints, const Weights& weights) {
        if (position.z < 0) return;
        const bool on_torso = fit_.dims.hip_y - 0.2f <= position.y && position.y <= fit_.dims.shoulder_y + 0.08f &&
                              behind_shield(position.y);
        for (std::size_t slot = 0; slot < joints.size(); ++slot) {
            if (weights[slot] <= SLIGHT_WEIGHT) continue;
            if (joints[slot] == Bone::Cloak) enclose(gear_.back.cloak, position);
            if (joints[slot] == Bone::FlapBack) enclose(gear_.back.flap, position);
            if (joints[slot] == Bone::Body && on_torso) enclose(gear_.back.torso, position);
        }
    }

    /// The trunk is rigid, so only the cloth at the shield's own height can come between it and the back.
    [[nodiscard]] bool behind_shield(float height) const {
        const std::optional<Bounds>& shield = gear_.shield_back;
        return !shield || (shield->min.y <= height && height <= shield->max.y);
    }

    Frame frame_;
    Fit fit_;
    wardrobe::Ctx ctx_;
    OverClothes carried_;
    std::vector<Item> worn_;
    Gear gear_;
    ProbeGrid left_;
    ProbeGrid right_;
    rig::OutlineSurvey outline_{fit_};
    LowestSurvey hem_{fit_, DOWNWARDS};
    HemSurvey back_hem_{fit_, Bone::FlapBack};
    LowestSurvey cloak_hem_{fit_, DOWNWARDS};
    std::optional<float> seat_;
    M3 lean_ = rig::joint_rotation(rig::GROUND_LEAN);
    M3 left_thigh_ = rig::joint_rotation(rig::ground_leg(LEFT).hip);
    M3 right_thigh_ = rig::joint_rotation(rig::ground_leg(RIGHT).hip);
};

}  // namespace

Gear gear(const Measurements& measured, Frame frame, const Settings& settings) {
    // The shield on the back goes first, so that the cloth behind the body is known at its height.
    const auto is_back_shield = [](const Worn& worn) { return worn.name == "shield_back"; };
    const std::vector<Worn> worn = measured.outfit.items();
    GearSurvey survey(measured, frame, settings);
    survey.wear(worn);
    for (const Worn& each : worn) {
        if (is_back_shield(each)) survey.add_item(each.name);
    }
    survey.add_coarse_back(worn, measured, settings);
    survey.add_item("body");
    for (const Worn& each : worn) {
        if (!is_back_shield(each)) survey.add_item(each.name);
    }
    return std::move(survey).finish();
}

}  // namespace ithmoor::toon::equipment
