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
/// How far a cloak may be gathered up off the ground, about a quarter of what hangs from its bone alone: further, it
/// would crumple over the shoulders and into a hood. Once the figure lies down, it rests on its cloak as it does on all
/// that it wears.
constexpr float MOST_CLOAK_RAISE = 0.13f;
/// How fast a cloak may lie back and come up again, in radians a second, and be gathered up and let down, in metres a
/// second: as fast as the body sits down, but no faster.
constexpr float CLOAK_LAYING_RATE = 10;
constexpr float CLOAK_GATHERING_RATE = 2;
/// How far back a cloak lies for each radian that the ground swings a skirt under it back. Swung from the shoulder
/// blades, it moves back at the skirt's hem about twice as far for each radian as the skirt does from the hips.
constexpr float CLOAK_OVER_SKIRT = 0.5f;
/// How far back a cloak lies, in radians, once it is no longer tipped forwards under a falling body.
constexpr float TIPPED_LAID_BACK = 0.2f;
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

float eased(float from, float to, float most) { return from + std::clamp(to - from, -most, most); }

/// How far the ground asks a cloak to swing back from the shoulder blades, in radians, or forwards where negative, when
/// it is streamed as `streamed` says and gathered up by `gathered`, over a skirt that the ground swings back by
/// `skirt_lift`.
float ground_swing(const Anim& anim, const M4& streamed, float gathered, float skirt_lift) {
    // Over a skirt that the ground swings back, it lies back too, or the skirt would come through it.
    const float back = std::max(
        {rig::lift_off_ground(anim, Bone::Cloak, anim.gear.back.cloak, streamed, gathered),
         (1 - anim.down) * rig::lift_hem_off_ground(anim, Bone::Cloak, anim.gear.cloak_hem, streamed, gathered),
         CLOAK_OVER_SKIRT * skirt_lift});
    // As the body falls back onto it, the cloak is tipped forwards under the legs: most half way down, and not at all
    // once the figure lies as high as all that it wears asks. What the ground lays back is not tipped forwards as well.
    const float falling = 4 * anim.down * (1 - anim.down);
    const float forward = falling * rig::tip_off_ground(anim, Bone::Cloak, anim.gear.back.cloak, streamed);
    return back + forward * (1 - smoothstep(back / TIPPED_LAID_BACK));
}

/// How the cloak hangs in the body's space.
struct HungCloak {
    M4 cloth;  ///< Moves the cloth from where it hangs at rest.
    V3 joint;  ///< Where its bone's joint is.
};

/// `body` places the trunk, and `skirt_lift` is how far the ground swings the back of a skirt back. The cloak streams
/// from its joint, and swings back or forwards from where it leaves the shoulder blades and is gathered up as far as
/// the ground that its hem would reach asks, following the body briskly but never in one jump.
HungCloak hang_cloak(Anim& anim, const M4& body, bool drawn, float skirt_lift, float dt) {
    const V3 joint = anim.skel.offsets[Bone::Cloak];
    const M4 streaming = rig::turned_about(cloak_stream(anim, drawn), joint);
    const M4 streamed = body * streaming;
    const std::optional<Anim::CloakHold> held = anim.cloak_hold;
    // What can be gathered up need not be laid back for. Once the figure lies on its cloak, it stays as its back holds
    // it, and is gathered up no more.
    const float gathered = anim.gear.cloak_hem.empty() ? 0 : MOST_CLOAK_RAISE * (1 - anim.down);
    const float wanted = ground_swing(anim, streamed, gathered, skirt_lift);
    const float laid_back = held ? eased(held->laid_back, wanted, CLOAK_LAYING_RATE * dt) : wanted;
    const M4 cloth = laid_back != 0
                         ? streaming * rig::turned_about(M3::about_x(-laid_back), rig::swing_pivot(anim, Bone::Cloak))
                         : streaming;
    const M4 hung{.basis = cloth.basis, .origin = cloth * joint};
    float raised = 0;
    if (!anim.gear.cloak_hem.empty()) {
        const std::array<rig::Placed, 1> cape{{{Bone::Cloak, body * hung}}};
        const float wanted_raise =
            std::min(rig::raise_off_ground(anim, anim.gear.cloak_hem, Bone::Cloak, body, cape), gathered);
        raised = held ? eased(held->raised, wanted_raise, CLOAK_GATHERING_RATE * dt) : wanted_raise;
    }
    anim.cloak_hold = {.laid_back = laid_back, .raised = raised};
    return {.cloth = cloth, .joint = hung.origin + raised * body.basis.rows[1]};
}

/// `body` is where the trunk stands in the figure's space.
void swing_cloth(BoneFrame& frame, Anim& anim, const Pose& pose, const M4& body, bool drawn, float dt) {
    const float lift = rig::lift_off_ground(anim, Bone::FlapBack, anim.gear.back.flap, body);
    const M3 front_flap = front_flap_rotation(anim, pose, lift > 0);
    const V3 front_joint = anim.skel.offsets[Bone::FlapFront];
    // Folded about the front of the trunk rather than its joint.
    const M4 folded{.basis = front_flap,
                    .origin = front_joint + rig::turned_about(front_flap, anim.gear.front_fold - front_joint).origin};
    const M4 rear = rig::hang_back_flap(anim, back_flap_angle(anim, pose, lift), body, body * folded);
    const HungCloak cloak = hang_cloak(anim, body, drawn, lift, dt);
    frame.rotations[Bone::FlapFront] = Quat::of(front_flap);
    if (!anim.gear.front_hem.empty()) {
        const std::array<rig::Placed, 2> flaps{{{Bone::FlapFront, body * folded}, {Bone::FlapBack, body * rear}}};
        const float raise = rig::raise_off_ground(anim, anim.gear.front_hem, Bone::FlapFront, body, flaps);
        frame.positions[Bone::FlapFront] = folded.origin + raise * body.basis.rows[1];
    }
    frame.rotations[Bone::FlapBack] = Quat::of(rear.basis);
    frame.positions[Bone::FlapBack] = rear.origin;
    frame.rotations[Bone::Cloak] = Quat::of(cloak.cloth.basis);
    frame.positions[Bone::Cloak] = cloak.joint;
    frame.positions[Bone::ShieldBack] =
        rig::shield_back_position(anim, rear * M4{.origin = -anim.skel.offsets[Bone::FlapBack]}, cloak.cloth);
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
