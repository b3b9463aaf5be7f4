#pragma once

#include <cstdint>
#include <span>

#include "base/result.h"
#include "toon/kit/kit.h"

namespace ithmoor::toon::kit {

/// Reads a binary glTF 2.0 file in which every node with a mesh is one piece, and finishes the pieces.
///
/// A node's extras give its "item", "frame" and "lod", and may give "piece", "head", "ink", "local", "bone" and "hide".
/// Its vertices have an sRGB colour with the zone's number for alpha, and four joints and weights. Node transforms and
/// normals are not read.
///
/// Any bytes are safe to pass: in a kit that is returned, every index names a vertex and every joint a bone.
[[nodiscard]] Result<Kit> parse(std::span<const std::uint8_t> file);

}  // namespace ithmoor::toon::kit
