#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/binder.h"
#include "engine/dictionary.h"
#include "engine/scene.h"
#include "toon/rig/anim.h"

namespace ithmoor::godot_client {

/// Animates one character: fills a skeleton with the bones that `IthmoorToon`'s meshes of the same look and role are
/// skinned to, and poses them in every frame. Until `setup` it does nothing and is idle.
class IthmoorToonRig : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "IthmoorToonRig";

    static void bind(engine::Binder<IthmoorToonRig> rig);

    /// Replaces the skeleton's bones and scale, and starts afresh. Always true. The skeleton stays the script's, which
    /// may free it at any time.
    bool setup(const engine::Dictionary& look, std::string_view role, const engine::Skeleton3D& skeleton);

    /// One frame; see `toon::RigInput`. An unknown stance is plain standing, and `distance` is not used.
    void update(double dt, double moved, double speed, double turn, bool war, bool down, std::int64_t stance,
                double distance, bool air);

    /// For a character that comes into view: the next `update` shows this posture without blending into it.
    void snap(bool war, bool down, std::int64_t stance);

    void strike();
    void cast(std::int64_t ms);
    void hurt();

    [[nodiscard]] bool is_idle() const;

private:
    void show(const toon::BoneFrame& frame, const engine::Skeleton3D& skeleton);

    engine::Weak<engine::Skeleton3D> skeleton_;
    std::optional<toon::Anim> anim_;

    // What the skeleton holds. Calls into the engine are the cost of a frame, so what has not changed is not sent.
    toon::PerBone<toon::Quat> shown_rotation_;
    toon::PerBone<toon::V3> shown_position_;
    toon::PerBone<float> shown_scale_;
};

}  // namespace ithmoor::godot_client
