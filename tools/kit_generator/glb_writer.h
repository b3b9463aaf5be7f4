#pragma once

#include <string>
#include <vector>

#include "toon/geometry/quality.h"
#include "toon/look/styles.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon::kit_generator {

struct Node {
    std::string item;
    Frame frame{};
    Level level{};
    Piece piece;
};

/// The bytes of the binary glTF 2.0 file that `kit::parse` reads back as these pieces.
[[nodiscard]] std::string encode_glb(const std::vector<Node>& nodes);

}  // namespace ithmoor::toon::kit_generator
