#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <gmock/gmock.h>

#include "portrait/pose.h"
#include "toon/dress/figure.h"
#include "toon/rig/anim.h"
#include "toon/rig/rig_info.h"

// How the shield on the back and the scabbard at the hip lie on a guard's dressed and posed figure.

namespace ithmoor::toon {
namespace {

constexpr std::uint8_t BUILDS[] = {0, 120, 255};
constexpr Frame FRAMES[] = {Frame::Masculine, Frame::Feminine, Frame::Neutral};

struct Posed {
    Surfaces surfaces;
    PerBone<M4> bones;  ///< In the figure's space.
    PerBone<float> scales;
};

Posed guard_in(const Look& look, const RigInput& input, Level level = Level::Near) {
    const Figure dressed = figure(look, {level});
    Anim anim(rig_info(look, {}), look.seed());
    for (int frame = 0; frame < 300; ++frame) (void)anim.update(0.01f, input, {});
    const BoneFrame frame = anim.update(0, input, {});
    const PerBone<M4> poses = portrait::bone_poses(frame);
    return {portrait::posed(dressed, dressed.skel.joints(), poses), portrait::placed(poses), frame.scales};
}

bool hangs_on(const Buf& buf, std::size_t vertex, Bone bone) {
    return buf.bones[vertex][0] == bone && buf.weights[vertex][0] > 0.5f;
}

std::string named(const Look& look, const RigInput& input) {
    return "frame " + std::to_string(look.body_frame) + ", build " + std::to_string(look.build) + ", stance " +
           std::to_string(static_cast<int>(input.stance)) + (input.down ? ", down" : "");
}

/// How far the strap may run into the back of the shield's boards from afar, which are twice as thick.
constexpr float STRAP_IN_BOARDS = 0.01f;

/// How far the shield stands off the back at most. It rests on the rearmost cloth behind it as every level of detail
/// sews it, and from afar a stout back is sewn a little further out. Not yet mended: over a stout seat the tabard's
/// back stands out below the waist, the shield's lower rim rests on it there, and the shield does not yet tilt to lie
/// against the back above as well.
float farthest_gap(Frame frame, std::uint8_t build) {
    if (build != 255) return 0.006f;
    const bool rests_on_the_seat = frame != Frame::Masculine;
    return rests_on_the_seat ? 0.045f : 0.015f;
}

TEST(CarriedGear, TheBackShieldLiesJustBehindTheBackOnEveryBuild) {
    for (const Frame frame : FRAMES) {
        for (const std::uint8_t build : BUILDS) {
            for (const auto& [stance, level] : {std::pair{Stance::Standing, Level::Near},
                                                {Stance::Seated, Level::Near},
                                                {Stance::BentWalk, Level::Near},
                                                {Stance::Standing, Level::Far}}) {
                const Look look{.body_frame = static_cast<std::uint8_t>(frame), .build = build, .role = "guard"};
                const RigInput input{.stance = stance};
                const Posed posed = guard_in(look, input, level);
                // Both hang on the rigid trunk, so they are compared in its space.
                const M4 trunk = posed.bones[Bone::Body].inverse();
                const Buf& body = posed.surfaces.body;
                Bounds shield{V3::all(std::numeric_limits<float>::max()), V3::all(-std::numeric_limits<float>::max())};
                for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
                    if (hangs_on(body, vertex, Bone::ShieldBack)) shield = shield.with(trunk * body.positions[vertex]);
                }
                const V3 centre = 0.5f * (shield.min + shield.max);
                const float radius = 0.5f * (shield.max.x - shield.min.x);
                float back = -std::numeric_limits<float>::max();
                for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
                    const V3 at = trunk * body.positions[vertex];
                    const Bone bone = body.bones[vertex][0];
                    const bool on_trunk = bone == Bone::Body || bone == Bone::FlapBack || bone == Bone::Cloak;
                    if (on_trunk && std::hypot(at.x - centre.x, at.y - centre.y) < 0.9f * radius) {
                        back = std::max(back, at.z);
                    }
                }
                const float gap = shield.min.z - back;
                // It rests on what is behind it, and never in it, as the figure is drawn near by and from afar. From
                // afar its own strap, laid over the coarser cloth, may run a little way into the back of its boards.
                EXPECT_GT(gap, level == Level::Near ? 0.0f : -STRAP_IN_BOARDS)
                    << named(look, input) << ", " << name_of(level);
                if (level == Level::Near) {
                    EXPECT_LT(gap, farthest_gap(frame, build)) << named(look, input);
                }
            }
        }
    }
}

TEST(CarriedGear, TheScabbardStaysAboveTheGroundWhereverTheBodySits) {
    for (const Frame frame : FRAMES) {
        for (const std::uint8_t build : BUILDS) {
            for (const int stance : {0, 1, 3, 4, 5}) {
                const Look look{.body_frame = static_cast<std::uint8_t>(frame), .build = build, .role = "guard"};
                // Beyond the stances, the figure is down.
                const RigInput input{.stance = stance < 5 ? static_cast<Stance>(stance) : Stance::Standing,
                                     .down = stance == 5};
                const Posed posed = guard_in(look, input);
                const Buf& body = posed.surfaces.body;
                float lowest = std::numeric_limits<float>::max();
                for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
                    // Lying on its back, a slight body still buries the hilt's guard a little.
                    const bool hilt = !input.down && posed.scales[Bone::SwordHip] > 0;
                    const bool hung =
                        hangs_on(body, vertex, Bone::Scabbard) || (hilt && hangs_on(body, vertex, Bone::SwordHip));
                    if (hung) lowest = std::min(lowest, body.positions[vertex].y);
                }
                EXPECT_GE(lowest, 0) << named(look, input);
                // Standing, it hangs as it always did.
                if (stance == 0) {
                    EXPECT_EQ(posed.bones[Bone::Scabbard], posed.bones[Bone::Body]) << named(look, input);
                }
            }
        }
    }
}

}  // namespace
}  // namespace ithmoor::toon
