/*
 * Adds finishing parts to modelled pieces: leather bands, straps and buckles that follow a
 * rucksack's canvas, and braces for a shield. A patch is cut into cells, and each cell corner is
 * projected along z onto the canvas, which gives its depth and its skin; cells that miss the
 * canvas are dropped. Splitting off the bedroll stands apart from this: it changes the rucksack it
 * is given and shares its triangles out between two pieces.
 */
#include "toon/kit/kit_finish.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "toon/geometry/primitives.h"

namespace ithmoor::toon::kit_finish {
namespace {

// The most a cell may measure either way: a patch 0.06 wide gets three columns of 0.02.
constexpr float CELL_SIZE = 0.025f;

// The sRGB bytes (65, 58, 50) and (181, 155, 96) in linear light, to eight places.
constexpr Colour BRACE_BROWN{0.05286065f, 0.04231141f, 0.03189603f};
constexpr Colour BUCKLE_BRASS{0.46207705f, 0.32777813f, 0.11697067f};

/// The heights above the hip at which the flap's leather bands meet, from the foot of the lowest band to the top of
/// the highest, and the width of each band from the lowest.
constexpr std::array<float, 5> FLAP_EDGES{0.29f, 0.33f, 0.37f, 0.405f, 0.43f};
constexpr std::array<float, 4> FLAP_WIDTHS{0.17f, 0.21f, 0.204f, 0.18f};

// A band is as high as its edges lie apart in floats, to the last digit: the highest comes out just over one cell
// high, and so has two rows of cells.
static_assert(FLAP_EDGES[4] - FLAP_EDGES[3] > CELL_SIZE);

/// Keeps only the vertices that the triangles use, in the order of their first use.
void compact(Piece& piece) {
    // The vertices are read from this copy while the piece's own lists are refilled. The indices
    // stay in the piece and are rewritten in place.
    const Piece loose = piece;
    piece.positions.clear();
    piece.colours.clear();
    piece.zones.clear();
    piece.joints.clear();
    piece.weights.clear();

    // The new number of each old vertex, once it has one: the indices 7, 2, 7 become 0, 1, 0.
    std::vector<std::optional<Index>> moved_to(loose.positions.size());
    for (Index& index : piece.indices) {
        std::optional<Index>& kept = moved_to[index];
        if (!kept) {
            kept = piece.add_vertex(loose.positions[index], loose.colours[index], loose.zones[index],
                                    {loose.joints[index], loose.weights[index]});
        }
        index = *kept;
    }
}

std::optional<Surface> point_on_triangle(const Piece& piece, Triangle corners, Spot spot) {
    const V3 a = piece.positions[corners[0]];
    const V3 b = piece.positions[corners[1]];
    const V3 c = piece.positions[corners[2]];
    // Twice the signed area in the xy plane. Near zero the triangle is seen edge-on, and the
    // divisions below would blow up. The sign cancels out there, so either winding works.
    const float area = (a.y - c.y) * (c.x - b.x) + (a.x - c.x) * (b.y - c.y);
    if (std::abs(area) < 1e-8f) return std::nullopt;

    const float of_a = ((c.x - b.x) * (spot.y - c.y) + (b.y - c.y) * (spot.x - c.x)) / area;
    const float of_b = ((a.x - c.x) * (spot.y - c.y) + (c.y - a.y) * (spot.x - c.x)) / area;
    const float of_c = 1 - of_a - of_b;
    // The small tolerance keeps a spot on an edge shared by two triangles from being missed by
    // both through rounding.
    const bool covers = std::min({of_a, of_b, of_c}) >= -1e-4f;
    if (!covers) return std::nullopt;

    // The skin is not blended but taken whole from the corner with the largest share: 0.2, 0.5 and
    // 0.3 choose the second.
    const Index nearest = of_a >= of_b && of_a >= of_c ? corners[0] : of_b >= of_c ? corners[1] : corners[2];
    return Surface{{spot.x, spot.y, c.z * of_c + (of_a * a.z + of_b * b.z)},
                   {piece.joints[nearest], piece.weights[nearest]}};
}

void add_strap(const Piece& pack, Piece& out, float x, float hip_y) {
    // The steps equal the height of a patch, so the six meet end to end, from 0.123 to 0.387 above
    // the hip.
    for (const float rise : {0.0f, 0.044f, 0.088f, 0.132f, 0.176f, 0.22f}) {
        rectangle(pack, out,
                  {.colour = WHITE,
                   .zone = Zone::Leather,
                   .centre = {x, hip_y + 0.145f + rise},
                   .width = 0.02f,
                   .height = 0.044f,
                   .thickness = 0.009f});
    }
}

void add_buckle(const Piece& pack, Piece& out, Spot centre) {
    constexpr float SIDE = 0.028f;
    constexpr float BAR = 0.005f;
    const auto add_bar = [&](Spot middle, float width, float height) {
        rectangle(pack, out, {BUCKLE_BRASS, Zone::Fixed, middle, width, height, 0.012f});
    };
    // Each pass adds one upright and one level bar, and two passes close the frame.
    for (const float sign : {-1.0f, 1.0f}) {
        add_bar({centre.x + sign * 0.014f, centre.y}, BAR, SIDE);
        add_bar({centre.x, centre.y + sign * 0.012f}, SIDE, BAR);
    }
}

}  // namespace

Piece shield_braces() {
    Piece braces{.bone = Bone::ShieldArm, .name = "shield_braces", .ink = false, .local = true};
    const Geo cube = geo::box_geo();
    for (const Side& side : SIDES) {
        // The second brace's indices must start after the vertices of the first.
        const auto first = static_cast<Index>(braces.positions.size());
        for (const V3 corner : cube.positions) {
            braces.add_vertex(corner * V3{0.018f, 0.028f, 0.066f} + V3{side.sign * 0.09f, 0, -0.051f}, BRACE_BROWN,
                              Zone::Fixed, BoneWeights::rigid(Bone::ShieldArm));
        }
        for (const Index index : cube.indices) braces.indices.push_back(first + index);
    }
    return braces;
}

Piece split_bedroll(Piece& rucksack, float hip_y) {
    // With the triangles taken out first, the copy below has every vertex but no triangle. Both
    // pieces keep the old vertex numbers until they are compacted.
    const std::vector<Index> whole = std::exchange(rucksack.indices, {});
    Piece bedroll = rucksack;
    bedroll.name = "bedroll";
    bedroll.bone = Bone::Body;

    const auto is_tie = [&](Index vertex) {
        const V3 position = rucksack.positions[vertex];
        return rucksack.zones[vertex] == Zone::Leather && position.y > hip_y + 0.45f && position.z > 0.1f;
    };
    // A triangle moves to the bedroll only if all its corners belong to a tie; one that straddles
    // the border stays with the rucksack.
    for (std::size_t triangle = 0; triangle < triangle_count(whole); ++triangle) {
        const auto [a, b, c] = triangle_at(whole, triangle);
        (is_tie(a) && is_tie(b) && is_tie(c) ? bedroll : rucksack).add_triangle(a, b, c);
    }
    // Not before the loop is done, as `is_tie` looks up the rucksack's vertices by their old
    // numbers.
    compact(rucksack);
    compact(bedroll);
    return bedroll;
}

Piece rucksack(const Piece& pack, Level level, float hip_y) {
    Piece finish{.name = "rucksack_finish", .ink = false};
    for (std::size_t band = 0; band < FLAP_WIDTHS.size(); ++band) {
        const float lower = FLAP_EDGES[band];
        const float upper = FLAP_EDGES[band + 1];
        // Bands are raised by 0.006, straps by 0.009 and buckles by 0.012, all from the same
        // canvas, so each lies over the one before where they cross.
        rectangle(pack, finish,
                  {.colour = Colour::all(0.78f),
                   .zone = Zone::Leather,
                   .centre = {0, hip_y + (lower + upper) / 2},
                   .width = FLAP_WIDTHS[band],
                   .height = upper - lower,
                   .thickness = 0.006f});
    }
    for (const Side& side : SIDES) {
        const float x = side.sign * 0.068f;
        add_strap(pack, finish, x, hip_y);
        // Relies on the order Near, Mid, Far: the first two levels get buckles.
        if (level < Level::Far) add_buckle(pack, finish, {x, hip_y + 0.197f});
    }
    return finish;
}

// Goes through all triangles that lie wholly in the main zone and keeps the hit with the greatest
// z. Where a spot meets one wall at 0.1 and another at 0.3, the one at 0.3 wins. It gives nothing
// if the spot misses them all.
std::optional<Surface> canvas(const Piece& piece, Spot spot) {
    const auto is_main = [&](Index vertex) { return piece.zones[vertex] == Zone::Main; };
    std::optional<Surface> hindmost;
    for (std::size_t triangle = 0; triangle < triangle_count(piece.indices); ++triangle) {
        const Triangle corners = triangle_at(piece.indices, triangle);
        if (!std::all_of(corners.begin(), corners.end(), is_main)) continue;
        const std::optional<Surface> found = point_on_triangle(piece, corners, spot);
        if (found && (!hindmost || found->position.z > hindmost->position.z)) hindmost = found;
    }
    return hindmost;
}

std::optional<std::array<Surface, 4>> panel(const Piece& piece, const std::array<Spot, 4>& corners) {
    std::array<Surface, 4> surfaces;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const std::optional<Surface> surface = canvas(piece, corners[corner]);
        // One missing corner rejects the whole cell, so no quad hangs over the edge of the canvas.
        if (!surface) return std::nullopt;
        surfaces[corner] = *surface;
    }
    return surfaces;
}

void rectangle(const Piece& cloth, Piece& out, const Patch& patch) {
    // Rounding up keeps cells within the limit, and gives even a narrow patch one column. A width
    // of 0 gives none, and so no triangles.
    const int columns = round_toward_zero<int>(std::ceil(patch.width / CELL_SIZE));
    const int rows = round_toward_zero<int>(std::ceil(patch.height / CELL_SIZE));
    const auto grid = [&](int column, int row) {
        return Spot{patch.centre.x - patch.width * 0.5f + stepped(0, patch.width, column, columns),
                    patch.centre.y - patch.height * 0.5f + stepped(0, patch.height, row, rows)};
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const auto cell = panel(
                cloth, {grid(column, row), grid(column + 1, row), grid(column + 1, row + 1), grid(column, row + 1)});
            if (!cell) continue;
            // Each cell brings its own four vertices and shares none with its neighbours, so a
            // dropped cell leaves the others intact.
            const auto first = static_cast<Index>(out.positions.size());
            for (const Surface& corner : *cell) {
                // Raised along z and not along the surface's normal. The skin copied from the
                // cloth makes the patch move with it.
                out.add_vertex(corner.position + V3{0, 0, patch.thickness}, patch.colour, patch.zone, corner.skin);
            }
            // The corners run anticlockwise as seen from +z, so both triangles face that way, off
            // the cloth.
            out.add_triangle(first, first + 1, first + 2);
            out.add_triangle(first, first + 2, first + 3);
        }
    }
}

}  // namespace ithmoor::toon::kit_finish
