#include "toon/anatomy/standoff.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// A point of a band's surface by its polar angle and azimuth.
struct Spot {
    float polar = 0;
    float azimuth = 0;
};

/// A point of a flat face, and the face's normal, of any length and either way round.
struct Face {
    V3 at;
    V3 normal;
};

/// The flat faces that `Egg::shell` lays for a band, without the tuck, looked up by polar angle and azimuth.
class Facets {
public:
    Facets(const Egg& egg, const Shell& band)
        : band_(band), arc_(band.arc.value_or(Arc{-PI, PI})), columns_(band.segments + 1) {
        corners_.reserve((band.rings + 1) * columns_);
        for (int ring = 0; ring <= band.rings; ++ring) {
            for (int column = 0; column < columns_; ++column) {
                const float azimuth = stepped(arc_.from, arc_.to, column, band.segments);
                const float from = band.lower ? band.lower(azimuth) : 0;
                const float polar = lerp(from, band.upper(azimuth), fraction(ring, band.rings));
                const float lift = (band.offset ? band.offset(polar, azimuth) : 0) + band.lift;
                corners_.push_back({{polar, azimuth}, egg.point(polar, azimuth, lift)});
            }
        }
    }

    /// Its corners, and points between them: where two faceted bands come closest lies at a corner of one, or where
    /// an edge of one crosses an edge of the other.
    [[nodiscard]] std::vector<Spot> spots() const {
        constexpr int BETWEEN = 2;  // Steps from one corner to the next.
        std::vector<Spot> all;
        all.reserve((BETWEEN * band_.rings + 1) * (BETWEEN * band_.segments + 1));
        for (int ring = 0; ring <= BETWEEN * band_.rings; ++ring) {
            for (int column = 0; column <= BETWEEN * band_.segments; ++column) {
                const Spot& first = corner(ring / BETWEEN, column / BETWEEN).spot;
                const Spot& last =
                    corner(std::min(ring / BETWEEN + 1, band_.rings), std::min(column / BETWEEN + 1, band_.segments))
                        .spot;
                const float down = fraction(ring % BETWEEN, BETWEEN);
                const float along = fraction(column % BETWEEN, BETWEEN);
                all.push_back({lerp(first.polar, last.polar, down), lerp(first.azimuth, last.azimuth, along)});
            }
        }
        return all;
    }

    /// The face of the band at a spot, as a point on it and its normal; none outside the band.
    [[nodiscard]] std::optional<Face> face_at(const Spot& spot) const {
        const float along = (spot.azimuth - arc_.from) / (arc_.to - arc_.from) * static_cast<float>(band_.segments);
        if (!(along >= 0 && along <= static_cast<float>(band_.segments))) return std::nullopt;
        const int column = std::min(static_cast<int>(along), band_.segments - 1);
        const float u = along - static_cast<float>(column);
        const float from = lerp(corner(0, column).spot.polar, corner(0, column + 1).spot.polar, u);
        const float to = lerp(corner(band_.rings, column).spot.polar, corner(band_.rings, column + 1).spot.polar, u);
        if (!(to - from > 1e-6f)) return std::nullopt;
        const float down = (spot.polar - from) / (to - from) * static_cast<float>(band_.rings);
        if (!(down >= 0 && down <= static_cast<float>(band_.rings))) return std::nullopt;
        const int ring = std::min(static_cast<int>(down), band_.rings - 1);
        const float v = down - static_cast<float>(ring);

        // The quad's two triangles share the diagonal from its first corner to the opposite one.
        const V3 a = corner(ring, column).at;
        const V3 a_next = corner(ring, column + 1).at;
        const V3 b = corner(ring + 1, column).at;
        const V3 b_next = corner(ring + 1, column + 1).at;
        if (!band_.lower && ring == 0) return Face{a + v * (lerp(b, b_next, u) - a), cross(b - a, b_next - a)};
        if (v >= u) return Face{a + v * (b - a) + u * (b_next - b), cross(b - a, b_next - a)};
        return Face{a + u * (a_next - a) + v * (b_next - a_next), cross(b_next - a, a_next - a)};
    }

private:
    struct Corner {
        Spot spot;
        V3 at;
    };

    [[nodiscard]] const Corner& corner(int ring, int column) const { return corners_[ring * columns_ + column]; }

    const Shell& band_;
    Arc arc_;
    int columns_;
    std::vector<Corner> corners_;
};

}  // namespace

Shell standing_off(const Egg& egg, Shell band, const Shell& beneath, float clearance) {
    const V3 centre{0, egg.cy, egg.cz};
    // How far along a ray from the centre a face's plane lies.
    const auto distance = [&](const Face& face, V3 ray) {
        const float across = dot(ray, face.normal);
        return std::abs(across) > 1e-9f ? dot(face.at - centre, face.normal) / across : INFINITY;
    };
    const Facets over(egg, band);
    const Facets under(egg, beneath);
    float lowest = INFINITY;
    for (const Facets* facets : {&over, &under}) {
        for (const Spot& spot : facets->spots()) {
            const std::optional<Face> top = over.face_at(spot);
            const std::optional<Face> bottom = under.face_at(spot);
            if (!top || !bottom) continue;
            const V3 ray = normalised((top->at + bottom->at) / 2 - centre);
            lowest = std::min(lowest, distance(*top, ray) - distance(*bottom, ray));
        }
    }
    if (lowest < clearance) band.lift += clearance - lowest;
    return band;
}

}  // namespace ithmoor::toon
