#include "engine/library.h"
#include "godot_client/ithmoor_toon.h"

namespace ithmoor::godot_client {
namespace {

// The script classes, one a line, in the order in which they are registered.
// clang-format off
constexpr auto CLASSES = engine::script_classes<
    IthmoorToon
>;
// clang-format on

}  // namespace

/// The engine finds this function through the name in addon/ithmoor.gdextension.
ITHMOOR_EXPORT bool ithmoor_library_init(engine::abi::GetFunction get_function, void* library,
                                         engine::abi::Initialisation* record) {
    return engine::start_library(get_function, library, record, CLASSES);
}

}  // namespace ithmoor::godot_client
