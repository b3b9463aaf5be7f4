#pragma once

#include "host/scene.h"
#include "toon/mesh/buf.h"

namespace ithmoor::visit {

/// What the engine would draw of a character, made of nothing but what the library has given the host.
[[nodiscard]] toon::Surfaces as_drawn(const host::Mesh& body, const host::Mesh& ink, const host::Skin& skin,
                                      const host::Skeleton& skeleton);

}  // namespace ithmoor::visit
