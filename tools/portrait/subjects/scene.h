#pragma once

#include <string_view>

#include "toon/mesh/buf.h"
#include "toon/rig/anim.h"

namespace ithmoor::portrait {

/// A character settles into `before`, then something happens to it, and the picture is taken some seconds later.
struct Scene {
    std::string_view label;
    toon::RigInput before;
    void (*event)(toon::Anim&, toon::RigInput&) = [](toon::Anim&, toon::RigInput&) {};
    float seconds = 0;
};

/// The character, dressed and at its own scale, at the scene's last moment. It never blinks.
[[nodiscard]] toon::Surfaces still_of(const toon::Look& look, const Scene& scene,
                                      toon::Level level = toon::Level::Near);

}  // namespace ithmoor::portrait
