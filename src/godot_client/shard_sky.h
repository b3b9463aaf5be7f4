#pragma once

#include <string_view>

#include "engine/binder.h"

namespace ithmoor::godot_client {

/// The calendar, the sun, the moon and the weather at any moment, which scripts give as a float of Unix milliseconds.
/// All its methods are static.
class ShardSky : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "ShardSky";

    static void bind(engine::Binder<ShardSky> shard_sky);
};

}  // namespace ithmoor::godot_client
