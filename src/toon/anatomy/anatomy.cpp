/*
 * Runs the builders of a figure in a fixed order, and gives swinging head parts one sway weight
 * per vertex before they reach the sink.
 */
#include "toon/anatomy/anatomy.h"

#include "toon/math/scalar.h"

namespace ithmoor::toon {

void Anatomy::build() const {
    body();
    head();
    face_parts();
    hair_style();
}

void Anatomy::add_swaying(Geo geo, std::optional<Colour> paint, const Place& place,
                          const std::function<float(V3 position)>& sway_of) const {
    // `geo` is this call's own copy, so the weights never alter the caller's.
    geo.sway.resize(geo.positions.size());
    for (std::size_t vertex = 0; vertex < geo.sway.size(); ++vertex) {
        geo.sway[vertex] = clamp01(sway_of(geo.positions[vertex]));
    }
    sink.add(Bone::Head, geo, paint, place, Ink::On);
}

}  // namespace ithmoor::toon
