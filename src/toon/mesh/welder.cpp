#include "toon/mesh/welder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/numeric.h"
#include "base/splitmix.h"
#include "toon/geometry/grid.h"

namespace ithmoor::toon {
namespace {

/// A closed surface has about two triangles for each vertex.
constexpr std::size_t INDICES_PER_VERTEX = 6;

GridPoint position_key(V3 position) { return Welder::Place::of(position).step; }
GridPoint normal_key(V3 normal) { return GridPoint::nearest(normal, 1000); }
auto colour_key(const Rgba& colour) { return std::bit_cast<std::array<std::uint32_t, 4>>(colour); }

bool is_same_weight(float a, float b) {
    return a == b || round_half_away<std::uint16_t>(a * 10'000) == round_half_away<std::uint16_t>(b * 10'000);
}

}  // namespace

Welder::Welder(std::size_t expected_vertices, std::size_t room) {
    const std::size_t reserved = std::max(expected_vertices, room);
    buf_.positions.reserve(reserved);
    buf_.normals.reserve(reserved);
    buf_.colours.reserve(reserved);
    buf_.bones.reserve(reserved);
    buf_.weights.reserve(reserved);
    buf_.indices.reserve(INDICES_PER_VERTEX * reserved);
    weld_.reset(expected_vertices);
}

Index Welder::vertex_at(const Place& place, V3 normal, const Rgba& colour, const BoneWeights& skin) {
    const V3 position = place.position;
    const GridPoint& step = place.step;
    const GridPoint direction = normal_key(normal);
    // Vertices that differ in nothing but colour or skin are too rare to be worth hashing apart.
    // Which vertex a new one is welded to does not hang on the hash, so the two keys are mixed as one.
    const std::uint64_t hash = SplitMix64::mix(step.packed() + SplitMix64::GAMMA * direction.packed());
    const Index index = weld_.number_of(wrap<std::uint32_t>(hash), [&](Index earlier) {
        // Most that are the same are so exactly, and then their keys need not be worked out again.
        const V3 earlier_position = buf_.positions[earlier];
        const V3 earlier_normal = buf_.normals[earlier];
        return colour_key(buf_.colours[earlier]) == colour_key(colour) && buf_.bones[earlier] == skin.joints &&
               (earlier_position == position || position_key(earlier_position) == step) &&
               (earlier_normal == normal || normal_key(earlier_normal) == direction) &&
               std::equal(skin.weights.begin(), skin.weights.end(), buf_.weights[earlier].begin(), is_same_weight);
    });
    if (index == buf_.positions.size()) {
        buf_.positions.push_back(position);
        buf_.normals.push_back(normal);
        buf_.colours.push_back(colour);
        buf_.bones.push_back(skin.joints);
        buf_.weights.push_back(skin.weights);
    }
    return index;
}

}  // namespace ithmoor::toon
