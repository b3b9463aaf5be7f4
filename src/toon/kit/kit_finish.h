#pragma once

#include <array>
#include <optional>

#include "toon/geometry/quality.h"
#include "toon/mesh/piece.h"

// The pieces that the reader adds to the shield and the rucksack. `hip_y` is that of the reference body.

namespace ithmoor::toon::kit_finish {

/// The two blocks that join the shield on the arm to its handle.
[[nodiscard]] Piece shield_braces();

/// Cuts out the leather that lies behind and above the pack. It ties the bedroll and must move with that, where the
/// pack stretches with the wearer's back. Both pieces keep only the vertices that they use.
[[nodiscard]] Piece split_bedroll(Piece& rucksack, float hip_y);

/// The flap, the straps and their buckles, laid on the pack's outer face.
[[nodiscard]] Piece rucksack(const Piece& pack, Level level, float hip_y);

/// A place on a figure seen from behind.
struct Spot {
    float x = 0;
    float y = 0;
};

struct Surface {
    V3 position;
    BoneWeights skin;  ///< That of the nearest corner of the triangle.
};

/// The hindmost point at a spot of the piece's canvas: its triangles that are wholly of the main zone.
[[nodiscard]] std::optional<Surface> canvas(const Piece& piece, Spot spot);

/// The canvas at all four corners, or nothing if it misses one.
[[nodiscard]] std::optional<std::array<Surface, 4>> panel(const Piece& piece, const std::array<Spot, 4>& corners);

struct Patch {
    Colour colour;
    Zone zone{};
    Spot centre;
    float width = 0;
    float height = 0;
    float thickness = 0;  ///< How far it stands off the canvas.
};

/// Appends a patch to `out` in cells small enough to follow the canvas, leaving out those that reach beyond it.
void rectangle(const Piece& cloth, Piece& out, const Patch& patch);

}  // namespace ithmoor::toon::kit_finish
