#include "engine/library.h"
#include "godot_client/ithmoor_account.h"
#include "godot_client/ithmoor_client.h"
#include "godot_client/ithmoor_maps.h"
#include "godot_client/ithmoor_terrain.h"
#include "godot_client/ithmoor_toon.h"
#include "godot_client/ithmoor_toon_rig.h"
#include "godot_client/night_clock.h"
#include "godot_client/shard_sky.h"

namespace ithmoor::godot_client {
namespace {

// The script classes, one a line, in the order in which they are registered.
// clang-format off
constexpr auto CLASSES = engine::script_classes<
    NightClock,
    IthmoorMaps,
    IthmoorTerrain,
    ShardSky,
    IthmoorToon,
    IthmoorToonRig,
    IthmoorAccount,
    IthmoorClient
>;
// clang-format on

}  // namespace

/// The engine finds this function through the name in addon/ithmoor.gdextension.
ITHMOOR_EXPORT bool ithmoor_library_init(engine::abi::GetFunction get_function, void* library,
                                         engine::abi::Initialisation* record) {
    return engine::start_library(get_function, library, record, CLASSES);
}

}  // namespace ithmoor::godot_client
