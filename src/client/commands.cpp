/*
 * Turns scene points, in metres, into world positions in centimetres, and builds the combat
 * action, whose aim is either such a point or the id of an entity.
 */
#include "client/commands.h"

#include <cmath>

#include "client/floor_frames.h"

namespace ithmoor::client {

using protocol::CombatTarget;

protocol::Pos bridge::to_pos(ScenePoint point) {
    const auto centimetres = [](float metres) {
        // Multiplied in double precision before it is rounded: 0.125 m is 12.5 cm and becomes 13.
        return round_half_away<std::int32_t>(static_cast<double>(metres) * CM_PER_METRE);
    };
    return map::on_my_floor({centimetres(point.x), centimetres(point.z)});
}

namespace commands {
namespace {

constexpr float FURTHEST_AIM_M = 100'000;

// A coordinate that is not a number fails `<=` as well, so only finite ones within the limit reach
// the conversion to whole centimetres. The height need only be finite, as `to_pos` drops it.
std::optional<CombatTarget> ground_target(ScenePoint point) {
    const bool sane =
        std::abs(point.x) <= FURTHEST_AIM_M && std::isfinite(point.y) && std::abs(point.z) <= FURTHEST_AIM_M;
    if (!sane) return std::nullopt;
    return CombatTarget::Ground{bridge::to_pos(point)};
}

std::optional<CombatTarget> entity_target(std::int64_t target) {
    const auto id = if_fits<std::uint32_t>(target);
    if (!id) return std::nullopt;
    return CombatTarget::Entity{*id};
}

}  // namespace

std::optional<ClientMsg> CombatAction::build(std::int64_t request, const Word& kind, std::int64_t target,
                                             ScenePoint ground, bool is_ground) {
    const auto number = if_fits<std::uint32_t>(request);
    const auto action = from_name<protocol::CombatKind>(kind.text);
    // Only the aim that `is_ground` picks is checked, so an id that does not fit cannot refuse an
    // action aimed at the ground.
    const auto aim = is_ground ? ground_target(ground) : entity_target(target);
    if (!number || !action || !aim) return std::nullopt;
    return ClientMsg::CombatAction{*number, *action, *aim};
}

}  // namespace commands
}  // namespace ithmoor::client
