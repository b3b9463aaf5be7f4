#include "toon/mesh/sink.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "toon/geometry/grid.h"

namespace ithmoor::toon {
namespace {

constexpr Colour UNPAINTED{1, 0, 1};
constexpr float NEGLIGIBLE_AREA = 1e-10f;

/// How many vertices a surface of a figure is expected to have, which its welding table is cleared for, and how many
/// its lists have room for: room costs nothing until it is filled, whereas growing a list copies all that it holds.
struct ExpectedVertices {
    std::size_t body;
    std::size_t ink;
    std::size_t body_room = 0;
    std::size_t ink_room = 0;
};

/// Tables for nearly every dressed figure at mid and far. Near ones, which may need more, start no larger: clearing a
/// table large enough for the most dressed made most near figures slower. The lists have room for the most dressed.
constexpr std::array<ExpectedVertices, enum_count<Level>> EXPECTED{{
    {.body = 8192, .ink = 4096, .body_room = 12288, .ink_room = 8192},
    {.body = 8192, .ink = 4096, .ink_room = 8192},
    {.body = 4096, .ink = 0},
}};

/// Swells and thins the outline as a pen would. Snapping the position gives both sides of a seam the same width.
float stroke_width(V3 position) {
    const GridPoint steps = GridPoint::nearest(position, GridPoint::COARSE);
    const V3 snapped =
        V3{static_cast<float>(steps.x), static_cast<float>(steps.y), static_cast<float>(steps.z)} / GridPoint::COARSE;
    return 0.75f + 0.5f * (0.5f + 0.5f * std::sin(dot({37, 51, 29}, snapped)));
}

/// Whether a transform moves no point: kit pieces and garments come already placed, and most parts that go through the
/// sink are theirs. Its origin must be a positive zero, which the product adds last.
bool leaves_in_place(const M4& transform) {
    return transform.basis == M3{} &&
           std::bit_cast<std::array<std::uint32_t, 3>>(transform.origin) == std::array<std::uint32_t, 3>{};
}

}  // namespace

Sink::Sink(const PerBone<V3>& joints, Level level)
    : joints_(joints),
      level_(level),
      body_(EXPECTED[index_of(level)].body, EXPECTED[index_of(level)].body_room),
      ink_(EXPECTED[index_of(level)].ink, EXPECTED[index_of(level)].ink_room) {}

void Sink::add(Bone bone, const Geo& geo, std::optional<Colour> paint, const Place& place, Ink ink) {
    M4 transform = place.transform();
    transform.origin += joints_[bone];
    push_with(geo, paint, transform, ink, [bone](Index) { return BoneWeights::rigid(bone); });
}

void Sink::add_skinned(const Geo& geo, Ink ink, std::span<const Joints> bones, std::span<const Weights> weights) {
    push_with(geo, std::nullopt, {}, ink, [&](Index vertex) { return BoneWeights{bones[vertex], weights[vertex]}; });
}

// Inline: it is asked of every triangle.
inline bool Sink::has_area(V3 area) { return length(area) >= NEGLIGIBLE_AREA; }

void Sink::push_with(const Geo& geo, std::optional<Colour> paint, const M4& transform, Ink ink, const SkinOf& skin_of) {
    const M3 normal_basis = transform.basis.inverse_transpose().value_or(transform.basis);
    const bool outlined = ink == Ink::On && level_ != Level::Far;
    normals_.measure(geo.positions, geo.indices, outlined ? geo::Normals::Smooth::Yes : geo::Normals::Smooth::No);
    // A part left in place has the areas that its normals were measured with: its points differ at most in the sign of
    // a zero, which leaves every length as it is.
    const bool unmoved = leaves_in_place(transform);
    place_vertices(geo, paint, transform, unmoved, skin_of);

    for (std::size_t at = 0; at < triangle_count(geo.indices); ++at) {
        // Braces, unlike the arguments of a call, are evaluated from left to right.
        const auto [a, b, c] = triangle_at(geo.indices, at);
        const V3 area = unmoved ? normals_.area(at)
                                : area_vector(vertices_[a].place.position, vertices_[b].place.position,
                                              vertices_[c].place.position);
        if (!has_area(area)) continue;
        body_.add_triangle(
            {body_corner(at, a, normal_basis), body_corner(at, b, normal_basis), body_corner(at, c, normal_basis)});
        if (outlined) {
            ink_.add_triangle({ink_corner(a, normal_basis), ink_corner(b, normal_basis), ink_corner(c, normal_basis)});
        }
    }
}

Surfaces Sink::finish() && { return {std::move(body_).finish(), std::move(ink_).finish()}; }

void Sink::place_vertices(const Geo& geo, std::optional<Colour> paint, const M4& transform, bool unmoved,
                          const SkinOf& skin_of) {
    vertices_.clear();
    vertices_.reserve(geo.positions.size());
    for (Index vertex = 0; vertex < geo.positions.size(); ++vertex) {
        const Colour colour = paint.value_or(vertex < geo.colours.size() ? geo.colours[vertex] : UNPAINTED);
        const float sway = vertex < geo.sway.size() ? geo.sway[vertex] : 0;
        // Adding zero turns a negative zero positive, as the full product does.
        const V3 position = unmoved ? geo.positions[vertex] + V3{} : transform * geo.positions[vertex];
        vertices_.push_back({
            .place = Welder::Place::of(position),
            .colour = {colour.x, colour.y, colour.z, 1 - sway},
            .skin = skin_of(vertex),
            .sway = sway,
            .one_normal = normals_.creased_alike_round(vertex),
        });
    }
}

Index Sink::body_corner(std::size_t triangle, Index corner, const M3& normal_basis) {
    Vertex& vertex = vertices_[corner];
    if (vertex.one_normal && vertex.body_index != NOT_WELDED) return vertex.body_index;
    const V3 normal = normals_.creased(triangle, corner);
    if (vertex.body_index == NOT_WELDED || normal != vertex.last_normal) {
        vertex.last_normal = normal;
        vertex.body_index =
            body_.vertex_at(vertex.place, normalised(normal_basis * normalised(normal)), vertex.colour, vertex.skin);
    }
    return vertex.body_index;
}

Index Sink::ink_corner(Index corner, const M3& normal_basis) {
    Vertex& vertex = vertices_[corner];
    if (vertex.ink_index == NOT_WELDED) {
        const V3 normal = normalised(normal_basis * normalised(normals_.smooth(corner)));
        vertex.ink_index =
            ink_.vertex_at(vertex.place, normal, {stroke_width(vertex.place.position), vertex.sway, 0, 1}, vertex.skin);
    }
    return vertex.ink_index;
}

}  // namespace ithmoor::toon
