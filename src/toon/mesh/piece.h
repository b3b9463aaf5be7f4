#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/named_enum.h"
#include "toon/body/bones.h"
#include "toon/geometry/geo.h"

namespace ithmoor::toon {

/// What a vertex is made of, which decides the colour that tints it when it is worn. The kit stores these numbers and
/// may hold one beyond them; that counts as `Fixed` and has no name.
ITHMOOR_NAMED_ENUM(Zone, Fixed, Skin, Main, Trim, Lining, Hair, Leather, Metal, Wood, Eye, Sole, Accent, Crown);

/// A band of the bare body that a piece covers, and that need not be built.
struct Hide {
    std::string part;  ///< "torso", "neck", or "arm", "hand", "leg" or "foot" with a side's suffix.
    float low = 0;
    float high = 0;

    friend bool operator==(const Hide&, const Hide&) = default;
};

/// Room in a list for `more` entries beyond those it holds, at least doubling it, so that a list filled part by part is
/// copied no more often than one filled entry by entry.
template <class T>
void make_room(std::vector<T>& list, std::size_t more) {
    const std::size_t needed = list.size() + more;
    if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
}

/// One skinned piece of something worn, on its way from the kit or the wardrobe to a figure.
struct Piece {
    std::optional<Bone> bone;  ///< That of a rigid piece; none if `joints` and `weights` count.
    std::string name;

    // One entry for each vertex.
    std::vector<V3> positions;
    std::vector<Colour> colours;
    std::vector<Zone> zones;
    std::vector<Joints> joints;
    std::vector<Weights> weights;

    std::vector<Index> indices;
    std::vector<Hide> hide;   ///< Heights on the same body as the positions.
    std::vector<float> sway;  ///< A missing value counts as 0.
    bool head = false;        ///< Fitted by the shape of the head, not by its bones.
    bool ink = true;          ///< Gets an outline.
    bool local = false;       ///< The positions are offsets from the joint of `bone`.
    bool fitted = false;      ///< The positions are on the character already, not on a reference body.

    void reserve(std::size_t vertex_count, std::size_t index_count) {
        positions.reserve(vertex_count);
        colours.reserve(vertex_count);
        zones.reserve(vertex_count);
        joints.reserve(vertex_count);
        weights.reserve(vertex_count);
        indices.reserve(index_count);
    }

    /// Room for so many more vertices, their sway among them, and indices.
    void make_room_for(std::size_t more_vertices, std::size_t more_indices) {
        make_room(positions, more_vertices);
        make_room(colours, more_vertices);
        make_room(zones, more_vertices);
        make_room(joints, more_vertices);
        make_room(weights, more_vertices);
        make_room(sway, more_vertices);
        make_room(indices, more_indices);
    }

    /// Appends to every list of one entry for each vertex, which `sway` is not.
    Index add_vertex(V3 position, Colour colour, Zone zone, const BoneWeights& skin) {
        positions.push_back(position);
        colours.push_back(colour);
        zones.push_back(zone);
        joints.push_back(skin.joints);
        weights.push_back(skin.weights);
        return static_cast<Index>(positions.size() - 1);
    }

    void add_triangle(Index a, Index b, Index c) {
        for (const Index corner : {a, b, c}) indices.push_back(corner);
    }
};

}  // namespace ithmoor::toon
