#pragma once

#include <cstddef>
#include <utility>

#include "toon/geometry/grid.h"
#include "toon/geometry/numbering.h"
#include "toon/mesh/buf.h"

namespace ithmoor::toon {

/// Fills a `Buf`, storing each vertex once. Two are the same if their colours and bones are, and their positions round
/// to the same 0.01 mm, their normals to the same 0.001 and their weights to the same 0.0001.
class Welder {
public:
    /// Makes room for so many vertices, and its lists for `room` if that is more. More may come.
    explicit Welder(std::size_t expected_vertices = 0, std::size_t room = 0);

    /// A position with the step of the grid that it rounds to, which a vertex welded more than once, or into more than
    /// one surface, needs to work out only once.
    struct Place {
        V3 position;
        GridPoint step;

        [[nodiscard]] static Place of(V3 position) { return {position, GridPoint::nearest(position, GridPoint::FINE)}; }
    };

    /// The index of this vertex. Of several that are the same, the first one's exact values are kept.
    Index vertex(V3 position, V3 normal, const Rgba& colour, const BoneWeights& skin) {
        return vertex_at(Place::of(position), normal, colour, skin);
    }
    Index vertex_at(const Place& place, V3 normal, const Rgba& colour, const BoneWeights& skin);

    /// Takes a triangle in a `Geo`'s order and stores it in the engine's.
    void add_triangle(const Triangle& corners) {
        for (const Index corner : {corners[0], corners[2], corners[1]}) buf_.indices.push_back(corner);
    }

    [[nodiscard]] Buf finish() && { return std::move(buf_); }

private:
    Buf buf_;
    Numbering weld_;
};

}  // namespace ithmoor::toon
