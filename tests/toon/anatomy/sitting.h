#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "toon/anatomy/anatomy.h"

namespace ithmoor::toon {

/// Builds one feature with every joint at the origin, so that positions are relative to their bones.
struct Sitting {
    Look look;
    Quality quality;
    Headwear headwear = Headwear::None;
    std::vector<Hide> kit_hides;
    std::vector<Hide> worn_hides;

    [[nodiscard]] Dims dims() const { return dims_of(look.sliders()); }

    [[nodiscard]] Buf build(const std::function<void(const Anatomy&)>& feature) const {
        const Fit fit(look.frame(), dims());
        Sink sink({}, quality.level);
        const Anatomy anatomy{sink,    look,     fit,       face_layout(look.face().eye, fit.dims),
                              quality, headwear, kit_hides, worn_hides};
        feature(anatomy);
        return std::move(sink).finish().body;
    }

    [[nodiscard]] int triangles(void (Anatomy::*feature)() const) const {
        return static_cast<int>(triangle_count(build(feature).indices));
    }
};

/// How far from `from` the ray last leaves the surface through a face that is turned outwards; 0 if it never does.
inline float reach(const Buf& surface, V3 from, V3 direction) {
    float furthest = 0;
    for (std::size_t triangle = 0; triangle < triangle_count(surface.indices); ++triangle) {
        const auto [first, third, second] = triangle_at(surface.indices, triangle);
        const V3 a = surface.positions[first] - from;
        const V3 b = surface.positions[second] - from;
        const V3 c = surface.positions[third] - from;
        const V3 area = area_vector(a, b, c);
        const bool hit =
            dot(cross(a, b), direction) >= 0 && dot(cross(b, c), direction) >= 0 && dot(cross(c, a), direction) >= 0;
        if (hit && dot(area, direction) > 0) furthest = std::max(furthest, dot(area, a) / dot(area, direction));
    }
    return furthest;
}

/// The triangles of a surface whose corners all hang on `bone`, or all on none of `bones` when `keep` is false.
inline Buf triangles_on(const Buf& surface, std::initializer_list<Bone> bones, bool keep = true) {
    const auto on = [&](Index vertex) {
        return std::find(bones.begin(), bones.end(), surface.bones[vertex][0]) != bones.end();
    };
    Buf part{.positions = surface.positions, .bones = surface.bones};
    for (std::size_t triangle = 0; triangle < triangle_count(surface.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(surface.indices, triangle);
        if ((on(a) && on(b) && on(c)) == keep) part.indices.insert(part.indices.end(), {a, b, c});
    }
    return part;
}

}  // namespace ithmoor::toon
