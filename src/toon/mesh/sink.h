#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "toon/body/bones.h"
#include "toon/geometry/geo.h"
#include "toon/geometry/normals.h"
#include "toon/geometry/quality.h"
#include "toon/math/transform.h"
#include "toon/mesh/buf.h"
#include "toon/mesh/welder.h"

namespace ithmoor::toon {

/// Whether a part gets an outline. Nothing does at the far level.
enum class Ink : bool { Off, On };

/// Takes all the parts of one figure and makes its two welded, skinned surfaces.
///
/// A paint colours a whole part; without one the part's own colours count, and it is magenta where it has none.
/// Triangles without area are dropped. A transform that mirrors turns a part inside out.
class Sink {
public:
    using SkinOf = std::function<BoneWeights(Index vertex)>;

    /// `joints` are the rest positions of the figure's bones.
    Sink(const PerBone<V3>& joints, Level level);

    [[nodiscard]] const PerBone<V3>& joints() const { return joints_; }

    /// Adds a part that follows one bone, placed relative to that bone's joint.
    void add(Bone bone, const Geo& geo, std::optional<Colour> paint, const Place& place, Ink ink);

    /// Adds a part that is in the figure's space already, with a skin for each of its vertices.
    void add_skinned(const Geo& geo, Ink ink, std::span<const Joints> bones, std::span<const Weights> weights);

    void push_with(const Geo& geo, std::optional<Colour> paint, const M4& transform, Ink ink, const SkinOf& skin_of);

    /// Hands over the surfaces. The tables that welded them die with the sink.
    [[nodiscard]] Surfaces finish() &&;

private:
    static constexpr Index NOT_WELDED = ~Index{0};

    /// A vertex of the part being added. Some six corners share it, nearly always with the same normal, so it remembers
    /// what it was last welded to.
    struct Vertex {
        Welder::Place place;
        Rgba colour;
        BoneWeights skin;
        float sway = 0;
        V3 last_normal;
        bool one_normal = false;  ///< The same at every corner, so welded once.
        Index body_index = NOT_WELDED;
        Index ink_index = NOT_WELDED;
    };

    /// `unmoved` where `transform` leaves the part in place.
    void place_vertices(const Geo& geo, std::optional<Colour> paint, const M4& transform, bool unmoved,
                        const SkinOf& skin_of);
    [[nodiscard]] static bool has_area(V3 area);
    Index body_corner(std::size_t triangle, Index corner, const M3& normal_basis);
    Index ink_corner(Index corner, const M3& normal_basis);

    PerBone<V3> joints_;
    Level level_;
    Welder body_;
    Welder ink_;

    // Scratch, reused from part to part.
    geo::Normals normals_;
    std::vector<Vertex> vertices_;
};

}  // namespace ithmoor::toon
