#include "toon/rig/equipment.h"

#include <algorithm>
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
#include "toon/dress/fitted.h"
#include "toon/dress/item_pieces.h"
#include "toon/dress/over_clothes.h"
#include "toon/rig/outline.h"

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

void enclose(std::optional<Bounds>& box, V3 point) { box = box ? box->with(point) : Bounds{point, point}; }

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

    [[nodiscard]] Gear finish() && {
        gear_.left = left_.probes();
        gear_.right = right_.probes();
        gear_.outline = outline_.finish();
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
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            const V3 fitted = known ? (*known)[vertex] : dress::fitted(fit_, piece, vertex);
            const V3 position = carrying ? carried_.placed(piece, vertex, fitted, *carrying) : fitted;
            add_probe(position, piece.joints[vertex], piece.weights[vertex]);
            outline.add(vertex, position);
            if (piece.bone == Bone::ShieldBack) {
                enclose(gear_.shield_back, position);
            } else if (is_scabbard) {
                enclose(gear_.scabbard, position);
            } else if (of_satchel) {
                if (dress::in_satchel_bag(fit_, piece.positions[vertex])) enclose(gear_.satchel, position);
            } else if (!piece.bone && position.z >= 0) {
                add_back_cloth(position, piece.joints[vertex], piece.weights[vertex]);
            }
        }
    }

    void add_probe(V3 position, const Joints& joints, const Weights& weights) {
        for (const Side& side : SIDES) {
            const bool below_elbow = joints.front() == side.elbow || joints.front() == side.hand;
            if (below_elbow) side.pick(left_, right_).add(fit_, position, joints, weights);
        }
    }

    void add_back_cloth(V3 position, const Joints& joints, const Weights& weights) {
        constexpr float SLIGHT_WEIGHT = 0.1f;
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
    survey.add_item("body");
    for (const Worn& each : worn) {
        if (!is_back_shield(each)) survey.add_item(each.name);
    }
    return std::move(survey).finish();
}

}  // namespace ithmoor::toon::equipment
