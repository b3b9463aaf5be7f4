#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "toon/mesh/piece.h"

namespace ithmoor::toon {

/// How far out from the trunk's axis the clothes reach, by height and by direction round the axis, as they are sewn
/// for one body: what a thing carried over them must clear. Only what the trunk and the legs move counts, so that a
/// sleeve hanging beside the hip is not taken for cloth on it, and a cloak, which falls over what is carried.
class ClothesReach {
public:
    /// Between two heights, in level bands of this height; outside them nothing reaches out.
    ClothesReach(float low, float high, float band);

    /// Takes in the triangles of a sewn piece.
    void add(const Piece& sewn);

    /// How far from the axis the clothes reach at the height of `point` and in its direction; 0 where none are worn.
    [[nodiscard]] float at(V3 point) const;

private:
    static constexpr int DIRECTIONS = 64;
    static constexpr float PER_TURN = DIRECTIONS / 4.0f;  ///< Directions to a quarter turn.

    using Row = std::array<float, DIRECTIONS>;

    void add_triangle(const std::array<V3, 3>& corners);
    void add_section(Row& row, V3 from, V3 to);
    [[nodiscard]] std::size_t band_of(float y) const;
    [[nodiscard]] static int bin_of(float turn);
    /// The level unit vector through the middle of each direction.
    [[nodiscard]] static const std::array<V3, DIRECTIONS>& middles();
    [[nodiscard]] float in_row(const Row& row, V3 point) const;

    float low_;
    float band_;
    std::vector<Row> rows_;  ///< One for each band of height, bottom first.
};

}  // namespace ithmoor::toon
