/*
 * Reverses the winding of triangles whose area vector points towards +z by swapping their last two
 * indices; those with a z of exactly 0 stay as they are.
 */
#include "toon/geometry/geo.h"

#include <utility>

namespace ithmoor::toon::geo {

void face_front(Geo& geo) {
    for (std::size_t triangle = 0; triangle < triangle_count(geo.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(geo.indices, triangle);
        if (area_vector(geo.positions[a], geo.positions[b], geo.positions[c]).z > 0) {
            std::swap(geo.indices[3 * triangle + 1], geo.indices[3 * triangle + 2]);
        }
    }
}

}  // namespace ithmoor::toon::geo
