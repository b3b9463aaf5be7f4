#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "toon/math/colour.h"
#include "toon/math/vector.h"

namespace ithmoor::toon {

using Index = std::uint32_t;

/// Three vertices. The triangle faces along their `area_vector`.
using Triangle = std::array<Index, 3>;

/// The whole triangles of an index list; one or two indices left over at its end are ignored.
[[nodiscard]] constexpr std::size_t triangle_count(std::span<const Index> indices) { return indices.size() / 3; }

[[nodiscard]] constexpr Triangle triangle_at(std::span<const Index> indices, std::size_t triangle) {
    return {indices[3 * triangle], indices[3 * triangle + 1], indices[3 * triangle + 2]};
}

/// One mesh part in its own frame, with its triangles facing outwards.
struct Geo {
    std::vector<V3> positions;
    std::vector<Colour> colours;  ///< One for each position, or none.
    std::vector<Index> indices;   ///< Three for each triangle.
    std::vector<float> sway;      ///< How freely each position swings, from 0 to 1; none means 0 everywhere.

    /// The index that the next vertex will get.
    [[nodiscard]] Index next_index() const { return static_cast<Index>(positions.size()); }

    void reserve(std::size_t vertices, std::size_t triangles) {
        positions.reserve(vertices);
        indices.reserve(3 * triangles);
    }

    void add_triangle(Index a, Index b, Index c) {
        for (const Index corner : {a, b, c}) indices.push_back(corner);
    }
};

namespace geo {

/// Turns over every triangle that faces +z.
void face_front(Geo& geo);

}  // namespace geo

}  // namespace ithmoor::toon
