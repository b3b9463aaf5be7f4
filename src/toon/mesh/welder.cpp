#include "toon/mesh/welder.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "base/numeric.h"
#include "base/splitmix.h"

namespace ithmoor::toon {
namespace {

/// A closed surface has about two triangles for each vertex.
constexpr std::size_t INDICES_PER_VERTEX = 6;

std::int16_t normal_steps(float component) { return round_half_away<std::int16_t>(component * 1000); }
std::uint16_t weight_steps(float weight) { return round_half_away<std::uint16_t>(weight * 10'000); }

}  // namespace

// Vertices that differ in nothing but colour or skin are too rare to be worth hashing apart.
std::uint64_t Welder::Key::hash() const {
    return position.hash() ^ std::bit_cast<std::uint64_t>(normal) * SplitMix64::GAMMA;
}

bool Welder::Key::operator==(const Key& other) const {
    static_assert(std::has_unique_object_representations_v<Key>);
    return std::memcmp(this, &other, sizeof(Key)) == 0;
}

Welder::Welder(std::size_t expected_vertices) {
    buf_.positions.reserve(expected_vertices);
    buf_.normals.reserve(expected_vertices);
    buf_.colours.reserve(expected_vertices);
    buf_.bones.reserve(expected_vertices);
    buf_.weights.reserve(expected_vertices);
    buf_.indices.reserve(INDICES_PER_VERTEX * expected_vertices);
    weld_.reset(expected_vertices);
}

Index Welder::vertex(V3 position, V3 normal, const Rgba& colour, const BoneWeights& skin) {
    const Weights& weights = skin.weights;
    const Index index = weld_.number_of({
        .position = GridPoint::nearest(position, GridPoint::FINE),
        .normal = {normal_steps(normal.x), normal_steps(normal.y), normal_steps(normal.z), 0},
        .colour = std::bit_cast<std::array<std::uint32_t, 4>>(colour),
        .bones = skin.joints,
        .weights = {weight_steps(weights[0]), weight_steps(weights[1]), weight_steps(weights[2]),
                    weight_steps(weights[3])},
    });
    if (index == buf_.positions.size()) {
        buf_.positions.push_back(position);
        buf_.normals.push_back(normal);
        buf_.colours.push_back(colour);
        buf_.bones.push_back(skin.joints);
        buf_.weights.push_back(weights);
    }
    return index;
}

}  // namespace ithmoor::toon
