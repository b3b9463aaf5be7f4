#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toon/geometry/rows.h"
#include "toon/math/transform.h"
#include "toon/mesh/piece.h"
#include "toon/wardrobe/paint.h"

namespace ithmoor::toon::wardrobe {

/// The half width and half depth of a level ellipse. If neither is above zero, it is a pole.
struct Girth {
    float rx = 0;
    float rz = 0;
};

[[nodiscard]] constexpr Girth circle(float radius) { return {radius, radius}; }

/// The smallest girth that holds both.
[[nodiscard]] constexpr Girth wider(Girth a, Girth b) { return {std::max(a.rx, b.rx), std::max(a.rz, b.rz)}; }

/// The same girth, this much larger all round.
[[nodiscard]] constexpr Girth eased(Girth girth, float ease) { return {girth.rx + ease, girth.rz + ease}; }

/// A ring whose centre lies `cz` off the axis of one that it must hold is that much deeper.
[[nodiscard]] inline Girth deepened(Girth girth, float cz) { return {girth.rx, girth.rz + std::abs(cz)}; }

inline constexpr Girth POLE{};

/// One level section of a lathe. Two at the same height make a sharp edge between their paints.
struct Sec {
    float y = 0;
    Girth girth;
    float cx = 0;
    float cz = 0;
    Paint paint = CLOTH;
    float sway = 0;     ///< From 0 for rigid to 1 for swinging freely.
    bool keep = false;  ///< Spared by `Ctx::thin` at the middle level.
};

/// From the bottom up, for a surface that faces outwards.
using Sections = std::vector<Sec>;

/// The first section, the third, and so on.
[[nodiscard]] Sections every_other(std::span<const Sec> sections);

/// The sections moved sideways, to go round an arm or a leg.
[[nodiscard]] Sections centred_on(float x, Sections sections);

/// One upright section of a loft along z.
struct LSec {
    float z = 0;
    float cx = 0;
    float cy = 0;
    float rx = 0;
    float ry = 0;
};

/// Moves a vertex of the section with this index off its ellipse.
using Shape = std::function<V3(V3 position, std::size_t section, const geo::Spoke& spoke)>;

/// The bones of a vertex, once it is shaped.
using Skin = std::function<BoneWeights(V3 position, const geo::Spoke& spoke)>;

struct LatheSpec {
    int segments = 0;
    Skin skin;
    Shape shape;             ///< Optional.
    std::optional<Arc> arc;  ///< None for a full turn.
};

/// Builds one piece of a garment, in the space of the figure that wears it.
class Mesh {
public:
    explicit Mesh(std::string_view name);

    /// Turns the sections round their upright axes. A pole at either end is a single vertex.
    void lathe(std::span<const Sec> sections, const LatheSpec& spec);

    /// A lathe with an inside, and with edges that join the two.
    void sheet(std::span<const Sec> sections, const LatheSpec& spec, float thickness);

    /// A tube that follows one bone, through sections that run towards -z. A pole at either end closes it.
    void loft(std::span<const LSec> sections, int segments, const Paint& paint, Bone bone);

    /// A part that follows one bone. Its own colours shade the paint, and a place that mirrors leaves it facing out.
    void geo(const Geo& part, const Place& place, const Paint& paint, Bone bone);

    /// The same, skinned vertex by vertex as a ring round the trunk's axis through it would be.
    void geo(const Geo& part, const Place& place, const Paint& paint, const Skin& skin);

    /// A box whose sides are the place's scale.
    void box(const Place& place, const Paint& paint, Bone bone);
    void box(const Place& place, const Paint& paint, const Skin& skin);

    /// A coarse ellipsoid whose radii are the place's scale, for buttons and other small things.
    void bead(const Place& place, const Paint& paint, Bone bone);

    /// Gives at least this much sway to every vertex so far whose position `is_loose`.
    void loosen(float sway, const std::function<bool(V3 position)>& is_loose);

    /// Says that the piece covers a part of the bare body between two heights.
    void hide(std::string part, float low, float high);

    /// The same for the left and the right "arm", "leg" or "foot".
    void hide_both(std::string_view limb, float low, float high);

    [[nodiscard]] Piece finish() && { return std::move(piece_); }

private:
    enum class Facing : bool { Out, In };

    [[nodiscard]] Index next_index() const { return static_cast<Index>(piece_.positions.size()); }
    void vert(V3 position, const Paint& paint, const BoneWeights& skin, float sway = 0);
    void quad(Index a, Index b, Index c, Index d);
    /// Appends a placed part, each vertex weighed by `weigh` from its place.
    template <typename Weigh>
    void place_part(const Geo& part, const Place& place, const Paint& paint, const Weigh& weigh);
    std::vector<geo::Row> turn(std::span<const Sec> sections, const LatheSpec& spec, Facing facing);
    void stitch(std::span<const geo::Row> rows, int segments, Facing facing);
    void join_edges(std::span<const geo::Row> outer, std::span<const geo::Row> inner);

    Piece piece_;
};

}  // namespace ithmoor::toon::wardrobe
