#pragma once

#include <optional>
#include <vector>

#include "kit_generator/model.h"

// The kit stores no normals. Faces that meet at more than 58 degrees get a hard edge, so whatever should look round
// needs seven sides or more.

namespace ithmoor::toon::kit_generator {

/// A convex cross-section in the x-z plane, reaching about 1 each way.
using Outline = std::vector<V3>;

/// A regular polygon with a corner towards -z; with four sides, a diamond.
[[nodiscard]] Outline polygon(int sides);

/// A regular polygon with the middle of a side towards -z.
[[nodiscard]] Outline flat_polygon(int sides);

/// A square with `bevel` of each half side cut off its corners; four corners if that is 0.
[[nodiscard]] Outline square_outline(float bevel = 0);

/// One ring of a lofted solid. A first or last ring may be a single point.
struct Loop {
    std::vector<V3> points;
    Material material;  ///< Of the surface from here to the next ring.
};

enum class Ends { Capped, Joined };

/// Skins rings of equally many points. The solid faces outwards whichever way they run.
[[nodiscard]] Model loft(std::vector<Loop> loops, Ends ends = Ends::Capped);

/// An outline at one place of a solid. Without any size it is a point.
struct Section {
    V3 centre;
    float half_x = 0;
    float half_z = 0;
    std::optional<Material> material;  ///< A change of material from here on.
};

/// A solid through level sections.
[[nodiscard]] Model stack(const Outline& outline, Material material, const std::vector<Section>& sections,
                          Ends ends = Ends::Capped);

/// A solid through sections that stand square to the path of their centres, with their x as near to `across` as can be.
[[nodiscard]] Model sweep(const Outline& outline, Material material, V3 across, const std::vector<Section>& sections);

/// One ring of something turned on a lathe.
struct Turn {
    float y = 0;
    float radius = 0;
    std::optional<Material> material;  ///< A change of material from here on.
};

[[nodiscard]] Model lathe(const Outline& outline, Material material, const std::vector<Turn>& turns,
                          Ends ends = Ends::Capped);

[[nodiscard]] Model box(Material material, V3 centre, V3 half_size);

[[nodiscard]] Model ellipsoid(Material material, V3 centre, V3 half_size, int segments, int rings);

}  // namespace ithmoor::toon::kit_generator
