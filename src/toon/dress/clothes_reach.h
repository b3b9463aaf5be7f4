#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/numeric.h"
#include "toon/math/bounds.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon {

/// How far out from the trunk's axis the clothes reach, by height and by direction round the axis, as they are sewn
/// for one body: what a thing carried over them must clear. Only what the trunk and the legs move counts, so that a
/// sleeve hanging beside the hip is not taken for cloth on it, and a cloak, which falls over what is carried.
class ClothesReach {
public:
    static constexpr Bounds EVERYWHERE{V3::all(-std::numeric_limits<float>::infinity()),
                                       V3::all(std::numeric_limits<float>::infinity())};

    /// What each height and direction keeps of what crosses it: the clothes, how far they reach out; a thing carried
    /// over them, how near it comes to the axis.
    enum class Keeps : std::uint8_t { Farthest, Nearest };

    /// Between two heights, in level bands of this height; outside them nothing reaches out.
    ClothesReach(float low, float high, float band, Keeps keeps = Keeps::Farthest);

    /// Takes in from now on only what `at` reads of these points, the only ones that it will be asked about.
    void look_towards(std::span<const V3> points);

    /// Whether the triangle of a sewn piece with this first corner is cloth that what is carried must clear.
    [[nodiscard]] static bool counts(const Piece& sewn, Index corner);

    /// A triangle of the clothes, with the direction from the axis in which each of its corners lies.
    struct Face {
        std::array<V3, 3> corners;
        std::array<int, 3> directions;
    };

    /// Appends the triangles of a sewn piece that count. The direction of a corner is found once for all the
    /// triangles that meet there.
    static void faces_of(const Piece& sewn, std::vector<Face>& faces);

    /// Takes in the triangles of a sewn piece that count, or only those that reach into a region.
    void add(const Piece& sewn, const Bounds& region = EVERYWHERE);

    /// Takes in one triangle that counts, if it reaches into a region.
    void add_within(const Face& face, const Bounds& region);

    /// Takes in one triangle, whatever moves it.
    void add_triangle(const std::array<V3, 3>& corners);

    /// How far from the axis the clothes reach at the height of `point` and in its direction; 0 where none are worn.
    [[nodiscard]] float at(V3 point) const;

    /// A point in the middle of each height and direction that something crosses, as far from the axis as is kept.
    [[nodiscard]] std::vector<V3> crossed() const;

private:
    static constexpr int DIRECTIONS = 64;
    static constexpr float PER_TURN = DIRECTIONS / 4.0f;  ///< Directions to a quarter turn.
    static constexpr std::uint64_t ALL_DIRECTIONS = ~std::uint64_t{0};
    static constexpr int NO_DIRECTION = 0;  ///< Where a point on the axis, or one without a place, is put.
    static_assert(DIRECTIONS == 64, "one bit of a mask for each direction");

    using Row = std::array<float, DIRECTIONS>;

    /// The level unit vector through the middle of each direction. It holds no more than numbers, so it is made
    /// once, as the library loads, and never destroyed.
    static const std::array<V3, DIRECTIONS> MIDDLES;

    /// The bands that a triangle between these heights is cut in, and how far inside it the cuts are held.
    struct Span {
        std::size_t first = 0;
        std::size_t last = 0;
        float inset = 0;  ///< None for a triangle that reaches no band.

        explicit operator bool() const { return inset > 0; }
    };
    /// Where `at` reads a point: between the middles of two bands and of two directions, `across` of the way from the
    /// first direction to the second.
    struct Cells {
        std::size_t band;
        std::size_t beside;
        std::size_t first;
        std::size_t second;
        float across;
    };
    [[nodiscard]] std::optional<Cells> cells_of(V3 point) const;

    [[nodiscard]] Span span_of(float bottom, float top) const;
    /// Passes over the bands where none of the directions near to those `crossed` by the triangle is wanted.
    void add_bands(const std::array<V3, 3>& corners, float bottom, float top, const Span& span, std::uint64_t crossed);
    /// Kept apart by what is kept, which is asked of every direction crossed.
    template <Keeps KEEPS>
    static void add_section(Row& row, std::uint64_t wanted, V3 from, V3 to);
    /// The directions that a triangle crosses, one bit each, from those of its corners.
    [[nodiscard]] static std::uint64_t directions_of(std::array<int, 3> bins);
    /// Those directions and the ones beside them, where the ends of a section of the triangle may round to, and the
    /// one that a point on the axis counts as.
    [[nodiscard]] static std::uint64_t near_to(std::uint64_t directions);
    [[nodiscard]] std::size_t band_of(float y) const {
        const float band = std::clamp((y - low_) / band_, 0.0f, static_cast<float>(rows_.size() - 1));
        // Held to the rows, so it fits an int, whose conversion is the cheaper.
        return static_cast<std::size_t>(round_toward_zero<int>(band));
    }
    [[nodiscard]] static int bin_of(float turn);

    float low_;
    float band_;
    Keeps keeps_;
    std::vector<Row> rows_;              ///< One for each band of height, bottom first.
    std::vector<std::uint64_t> wanted_;  ///< Of each band, one bit for each direction that counts.
};

}  // namespace ithmoor::toon
