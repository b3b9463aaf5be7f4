/*
 * Animates one skeleton for a toon character. setup builds the bones and the animation state and
 * must come first; until then the other calls do nothing and is_idle reports true. strike, cast,
 * hurt and snap touch the animation state alone, and their effect reaches the bones at the next
 * update, which advances the state and has show write the frame. show remembers what it wrote, so
 * that it can leave out values that have not changed.
 */
#include "godot_client/ithmoor_toon_rig.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "godot_client/look_reader.h"
#include "godot_client/toon_settings.h"
#include "godot_client/toon_values.h"

namespace ithmoor::godot_client {
namespace {

using toon::Bone;

constexpr std::int64_t NO_PARENT = -1;

/// A scale of 0 would give the engine a basis that it cannot invert.
constexpr float SMALLEST_SCALE = 0.0001f;

toon::Stance stance_numbered(std::int64_t number) {
    // A negative number wraps to a huge unsigned one, which is no valid index, so -1 gives
    // Standing, as does a number past the last stance.
    return from_index<toon::Stance>(wrap<std::uint64_t>(number)).value_or(toon::Stance::Standing);
}

void build_bones(const engine::Skeleton3D& skeleton, const toon::RigInfo& info) {
    skeleton.clear_bones();
    // Adding the bones in enum order gives them the indices that to_bone_index is used for below.
    // Parents are linked in a second loop, when each parent's index already exists.
    for (const Bone bone : enum_values<Bone>) skeleton.add_bone(toon::BONES[bone].name);
    for (const Bone bone : enum_values<Bone>) {
        const std::optional<Bone> parent = toon::BONES[bone].parent;
        skeleton.set_bone_parent(to_bone_index(bone), parent ? to_bone_index(*parent) : NO_PARENT);
        skeleton.set_bone_rest(to_bone_index(bone), {.origin = to_vector3(info.skel.offsets[bone])});
    }
    // Puts the poses on the new rests, the state that setup then records as shown.
    skeleton.reset_bone_poses();
    skeleton.set_scale(to_vector3(toon::V3::all(info.dims.scale)));
}

}  // namespace

void IthmoorToonRig::bind(engine::Binder<IthmoorToonRig> rig) {
    rig.method<&IthmoorToonRig::setup>("setup", {"look", "role", "skeleton"});
    rig.method<&IthmoorToonRig::update>("update",
                                        {"dt", "moved", "speed", "turn", "war", "down", "stance", "distance", "air"});
    rig.method<&IthmoorToonRig::snap>("snap", {"war", "down", "stance"});
    rig.method<&IthmoorToonRig::strike>("strike");
    rig.method<&IthmoorToonRig::cast>("cast", {"ms"});
    rig.method<&IthmoorToonRig::hurt>("hurt");
    rig.method<&IthmoorToonRig::is_idle>("is_idle");
}

bool IthmoorToonRig::setup(const engine::Dictionary& look, std::string_view role, const engine::Skeleton3D& skeleton) {
    const toon::Look character = look::from_dict(look, role);
    toon::RigInfo info = toon::rig_info(character, toon_settings::current());
    build_bones(skeleton, info);
    // Moves info away, so build_bones has to come before this.
    anim_.emplace(std::move(info), character.seed());
    // Held weakly, so the rig does not keep the skeleton alive; update looks it up each time and
    // does nothing once it is gone.
    skeleton_ = engine::Weak(skeleton);
    // These three must match the poses that build_bones has just reset, or show would leave out a
    // write that is needed. The offsets come from anim_ because info has been moved from.
    shown_rotation_ = {};
    shown_position_ = anim_->skel.offsets;
    shown_scale_ = toon::PerBone<float>::all(1);
    return true;
}

void IthmoorToonRig::update(double dt, double moved, double speed, double turn, bool war, bool down,
                            std::int64_t stance, double /*distance*/, bool air) {
    const std::optional<engine::Skeleton3D> skeleton = skeleton_.get();
    if (!anim_ || !skeleton) return;
    const toon::RigInput input{.moved = static_cast<float>(moved),
                               .speed = static_cast<float>(speed),
                               .turn = static_cast<float>(turn),
                               .stance = stance_numbered(stance),
                               .war = war,
                               .down = down,
                               .air = air};
    show(anim_->update(static_cast<float>(dt), input, toon_settings::current()), *skeleton);
}

void IthmoorToonRig::snap(bool war, bool down, std::int64_t stance) {
    if (anim_) anim_->snap(war, down, stance_numbered(stance));
}

void IthmoorToonRig::strike() {
    if (anim_) anim_->strike();
}

void IthmoorToonRig::cast(std::int64_t ms) {
    if (anim_) anim_->cast_for(ms);
}

void IthmoorToonRig::hurt() {
    if (anim_) anim_->hurt();
}

bool IthmoorToonRig::is_idle() const { return !anim_ || anim_->is_idle(); }

void IthmoorToonRig::show(const toon::BoneFrame& frame, const engine::Skeleton3D& skeleton) {
    for (const Bone bone : enum_values<Bone>) {
        const std::int64_t index = to_bone_index(bone);
        if (const toon::Quat rotation = frame.rotations[bone]; rotation != shown_rotation_[bone]) {
            shown_rotation_[bone] = rotation;
            skeleton.set_bone_pose_rotation(index, to_quaternion(rotation));
        }
        const toon::V3 position = frame.positions[bone];
        // Bones that slide often are written on every frame without a comparison and other sliding
        // bones on a change; the rest keep the position of their rest pose.
        if (toon::BoneFrame::slides_often(bone) ||
            (toon::BoneFrame::slides(bone) && position != shown_position_[bone])) {
            shown_position_[bone] = position;
            skeleton.set_bone_pose_position(index, to_vector3(position));
        }
        if (const float scale = frame.scales[bone]; scale != shown_scale_[bone]) {
            // Remembers the frame's own value and not the raised one: a scale that stays 0 is
            // written once as 0.0001 and then compares equal.
            shown_scale_[bone] = scale;
            skeleton.set_bone_pose_scale(index, to_vector3(toon::V3::all(std::max(SMALLEST_SCALE, scale))));
        }
    }
}

}  // namespace ithmoor::godot_client
