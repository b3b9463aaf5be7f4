#pragma once

#include <string_view>

#include "engine/binder.h"

namespace ithmoor::godot_client {

/// When the towns' lamps and windows are lit, by the local hour. All its methods are static.
class NightClock : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "NightClock";

    static void bind(engine::Binder<NightClock> clock);
};

}  // namespace ithmoor::godot_client
