#pragma once

#include <string_view>

#include "engine/binder.h"

namespace ithmoor::godot_client {

/// The towns as this library builds them, whatever a server may have sent. All its methods are static, and none
/// caches. An unknown id gives an empty result.
class IthmoorMaps : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "IthmoorMaps";

    static void bind(engine::Binder<IthmoorMaps> maps);
};

}  // namespace ithmoor::godot_client
