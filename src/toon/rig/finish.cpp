#include <algorithm>
#include <array>

#include "base/smoothstep.h"
#include "toon/anatomy/anatomy.h"
#include "toon/math/scalar.h"
#include "toon/rig/actions.h"
#include "toon/rig/anim.h"
#include "toon/rig/clearance.h"
#include "toon/rig/collapse.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon {
namespace {

/// A shut lid turns down from its open tilt to cover the front of the eye.
constexpr float SHUT_LID = -(PI / 2 + LID_TILT);
constexpr float SHIELD_YAW = 0.15f;
/// How far a cloak may be gathered up off the ground, about a quarter of its length.
constexpr float MOST_CLOAK_RAISE = 0.1f;
/// How fast a cloak lies back and comes up again, in radians a second: about as fast as a runner's cloak stops
/// streaming as the runner falls.
constexpr float CLOAK_LAYING_RATE = 0.9f;
const V3 BLADE_AT_REST = normalised({0, -0.85f, -0.52f});  ///< As the kit's sword lies in a hanging hand.

void turn_joints(BoneFrame& frame, const Pose& pose) {
    const auto turn = [&](Bone bone, V3 angles) { frame.rotations[bone] = Quat::of(rig::joint_rotation(angles)); };
    const Quat lid = Quat::of(M3::about_x(SHUT_LID * clamp01(pose.lid)));
    turn(Bone::Body, pose.body);
    turn(Bone::Head, pose.head);
    for (const Side& side : SIDES) {
        const ArmAngles arm = pose.arm(side);
        const LegAngles leg = pose.leg(side);
        frame.rotations[side.arm] = Quat::of(rig::shoulder_rotation(arm.shoulder));
        turn(side.elbow, arm.elbow);
        turn(side.leg, leg.hip);
        turn(side.knee, leg.knee);
        turn(side.foot, leg.foot);
        frame.rotations[side.lid] = lid;
    }
}

/// The share of a thigh's swing that the cloth over it makes; less in the crouch of the bent walk.
float flap_follow(bool skirt, float bent) { return skirt ? 0.8f * (1 - 0.1f * bent) : 0.9f * (1 - 0.15f * bent); }

/// The foremost thigh lifts it. A skirt rides higher in the bent walk, or the knees would come through.
/// Where the hem of the back would reach the ground, the front lies along the thighs instead.
M3 front_flap_rotation(const Anim& anim, const Pose& pose, bool on_ground) {
    const float bent = smoothstep(anim.stance.bent_walk);
    const float follow = flap_follow(anim.gear.skirt, bent);
    const float thigh = std::max({pose.leg_l.x, pose.leg_r.x, 0.0f});
    const float angle = anim.gear.skirt ? thigh * lerp(follow, 0.9f, bent) + 0.05f * bent : thigh * follow;
    return M3::about_x(std::min(on_ground ? std::max(angle, thigh) : angle, 1.5f));
}

/// The hindmost thigh swings it back, and so does the ground that its hem would reach.
float back_flap_angle(const Anim& anim, const Pose& pose, float lift) {
    const float thigh = std::min({pose.leg_l.x, pose.leg_r.x, 0.0f});
    const float follow = std::max(thigh * flap_follow(anim.gear.skirt, smoothstep(anim.stance.bent_walk)), -1.0f);
    return std::min(follow, -lift);
}

/// It streams out behind a runner, unless a shield on the back pins it down. Under a body that lies on it, it stirs no
/// more.
M3 cloak_stream(const Anim& anim, bool drawn) {
    const bool pinned = anim.gear.shield && !drawn;
    const float lift = 0.03f * anim.wave(1.7, 4) + clamp01(anim.speed / 5) * (pinned ? 0.04f : 0.32f) + 0.04f;
    return M3::about_x(-lift * (1 - anim.down)) * M3::about_z(-0.05f * anim.turn);
}

/// Where the cloak is moved in the body's space, `body` placing the trunk: streaming from its joint, and then laid back
/// from where it leaves the shoulder blades, easing towards as far as the ground that its hem would reach asks. The
/// body sits down faster than cloth falls, and what the ground asks can change by much from one frame to the next.
M4 cloak_place(Anim& anim, const M4& body, bool drawn, float dt) {
    const M4 streaming = rig::turned_about(cloak_stream(anim, drawn), anim.skel.offsets[Bone::Cloak]);
    const M4 streamed = body * streaming;
    // Once the figure lies on its cloak, it stays as its back holds it.
    const float wanted =
        std::max(rig::lift_off_ground(anim, Bone::Cloak, anim.gear.back.cloak, streamed),
                 (1 - anim.down) * rig::lift_hem_off_ground(anim, Bone::Cloak, anim.gear.cloak_hem, streamed));
    float laid_back = wanted;
    if (anim.cloak_laid_back) {
        const float most = CLOAK_LAYING_RATE * dt;
        laid_back = *anim.cloak_laid_back + std::clamp(wanted - *anim.cloak_laid_back, -most, most);
    }
    anim.cloak_laid_back = laid_back;
    if (laid_back <= 0) return streaming;
    return streaming * rig::turned_about(M3::about_x(-laid_back), rig::swing_pivot(anim, Bone::Cloak));
}

/// `body` is where the trunk stands in the figure's space.
void swing_cloth(BoneFrame& frame, Anim& anim, const Pose& pose, const M4& body, bool drawn, float dt) {
    const float lift = rig::lift_off_ground(anim, Bone::FlapBack, anim.gear.back.flap, body);
    const M3 back_flap = M3::about_x(back_flap_angle(anim, pose, lift));
    const V3 back_flap_at = anim.skel.offsets[Bone::FlapBack] + rig::back_flap_let_down(anim, back_flap, body);
    const M4 cloak = cloak_place(anim, body, drawn, dt);
    const M3 front_flap = front_flap_rotation(anim, pose, lift > 0);
    frame.rotations[Bone::FlapFront] = Quat::of(front_flap);
    if (!anim.gear.front_hem.empty()) {
        const M4 rear{.basis = back_flap, .origin = back_flap_at};
        const V3 joint = anim.skel.offsets[Bone::FlapFront];
        // Folded about the front of the trunk rather than its joint.
        const M4 folded{.basis = front_flap,
                        .origin = joint + rig::turned_about(front_flap, anim.gear.front_fold - joint).origin};
        const std::array<rig::Placed, 2> flaps{{{Bone::FlapFront, body * folded}, {Bone::FlapBack, body * rear}}};
        const float raise = rig::raise_off_ground(anim, anim.gear.front_hem, Bone::FlapFront, body, flaps);
        frame.positions[Bone::FlapFront] = folded.origin + raise * body.basis.rows[1];
    }
    frame.rotations[Bone::FlapBack] = Quat::of(back_flap);
    frame.positions[Bone::FlapBack] = back_flap_at;
    frame.rotations[Bone::Cloak] = Quat::of(cloak.basis);
    // As a bone, from its joint.
    const M4 hung{.basis = cloak.basis, .origin = cloak * anim.skel.offsets[Bone::Cloak]};
    frame.positions[Bone::Cloak] = hung.origin;
    if (!anim.gear.cloak_hem.empty()) {
        const std::array<rig::Placed, 1> cape{{{Bone::Cloak, body * hung}}};
        // Raised further, it would crumple over the shoulders; once the figure lies down, it rests on its cloak as it
        // does on all that it wears.
        const float raise =
            std::min(rig::raise_off_ground(anim, anim.gear.cloak_hem, Bone::Cloak, body, cape), MOST_CLOAK_RAISE) *
            (1 - anim.down);
        frame.positions[Bone::Cloak] += raise * body.basis.rows[1];
    }
    frame.positions[Bone::ShieldBack] = rig::shield_back_position(anim, back_flap, cloak);
}

/// Sword, shield and hands are each in the mesh twice, and the copy that is not wanted is scaled to nothing.
void choose_copies(BoneFrame& frame, const Gear& gear, bool drawn) {
    const auto choose = [&](bool held, Bone if_held, Bone otherwise) { frame.scales[held ? otherwise : if_held] = 0; };
    choose(drawn, Bone::SwordHand, Bone::SwordHip);
    choose(drawn, Bone::ShieldArm, Bone::ShieldBack);
    choose(drawn && gear.shield, Bone::GripL, Bone::OpenL);
    choose((drawn && gear.sword) || gear.tool, Bone::GripR, Bone::OpenR);
}

/// The shield and the fist behind it face ahead, whatever the arm does.
void hold_shield(BoneFrame& frame, const Anim& anim, const Pose& pose) {
    const M4 hand = rig::hand_at(anim.dims, pose.arm(LEFT), LEFT);
    const M3 facing = M3::about_y(SHIELD_YAW);
    frame.rotations[Bone::HandL] = Quat::of(hand.basis.transposed() * facing);
    frame.rotations[Bone::ShieldArm] = Quat::of(facing);
    frame.positions[Bone::ShieldArm] = hand.origin + DOWN * 0.075f + facing * (FORWARD * 0.002f);
}

/// The scabbard and the hilt in it swing back together when the tip would go into the ground.
void hang_scabbard(BoneFrame& frame, const Anim& anim, const M4& body) {
    if (!anim.gear.scabbard) return;
    const std::optional<M4> swing = rig::scabbard_swing(anim, body);
    if (!swing) return;
    for (const Bone hung : {Bone::SwordHip, Bone::Scabbard}) {
        frame.rotations[hung] = Quat::of(swing->basis);
        frame.positions[hung] = swing->origin;
    }
}

void aim_sword(BoneFrame& frame, const Anim& anim, const Pose& pose) {
    const M4 hand = rig::hand_at(anim.dims, pose.arm(RIGHT), RIGHT);
    const M3 aim = M3::from_unit_vectors(BLADE_AT_REST, rig::blade_direction(anim));
    frame.rotations[Bone::HandR] = Quat::of(hand.basis.transposed() * aim);
}

}  // namespace

BoneFrame Anim::finish(Pose pose, Stance wanted, float dt) {
    const bool upright = down < 0.1f;
    const bool drawn = wanted == Stance::Standing && upright && (strike_t || war > 0.75f);
    if (down > 0) rig::collapse(pose, *this);
    if (upright) rig::clear_arms(pose, *this);

    BoneFrame frame{.positions = skel.offsets};
    frame.positions[Bone::Body] += pose.shift;
    turn_joints(frame, pose);
    const M4 body{.basis = rig::joint_rotation(pose.body), .origin = frame.positions[Bone::Body]};
    swing_cloth(frame, *this, pose, body, drawn, dt);
    hang_scabbard(frame, *this, body);
    choose_copies(frame, gear, drawn);
    if (drawn) hold_shield(frame, *this, pose);
    if (drawn && gear.sword) aim_sword(frame, *this, pose);
    return frame;
}

}  // namespace ithmoor::toon
