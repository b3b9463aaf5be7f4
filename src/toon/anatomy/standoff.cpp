#include "toon/anatomy/standoff.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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
    /// Only the rings that reach into the polar angles from `top` to `bottom` are laid; the band is looked up there.
    Facets(const Egg& egg, const Shell& band, float top = 0, float bottom = PI)
        : band_(band), sweep_(band.sweep()), columns_(band.segments + 1) {
        std::vector<Meridian> meridians(columns_);
        for (int column = 0; Meridian & meridian : meridians) meridian = band.meridian(column++);
        corners_.resize((band.rings + 1) * columns_);
        for (int ring = 0; ring <= band.rings; ++ring) {
            const float t = fraction(ring, band.rings);
            const float step = 1 / static_cast<float>(band.rings);
            const bool wanted = std::any_of(meridians.begin(), meridians.end(), [&](const Meridian& meridian) {
                return lerp(meridian.from, meridian.to, t + step) >= top &&
                       lerp(meridian.from, meridian.to, t - step) <= bottom;
            });
            for (int column = 0; column < columns_; ++column) {
                const Meridian& meridian = meridians[column];
                const float polar = meridian.polar(ring, band.rings);
                Corner& corner = corners_[ring * columns_ + column];
                corner.spot = {polar, meridian.azimuth};
                corner.laid = wanted;
                if (wanted) corner.at = egg.point(polar, meridian.azimuth, band.lift_at(polar, meridian.azimuth));
            }
        }
    }

    /// The polar angles that the band spans.
    [[nodiscard]] std::pair<float, float> polar_span() const {
        float top = INFINITY;
        float bottom = -INFINITY;
        for (const Corner& corner : corners_) {
            top = std::min(top, corner.spot.polar);
            bottom = std::max(bottom, corner.spot.polar);
        }
        return {top, bottom};
    }

    /// Visits its corners: where it stands highest.
    template <class Visit>
    void each_corner(Visit visit) const {
        for (const Corner& corner : corners_) {
            if (corner.laid) visit(corner.spot);
        }
    }

    /// Visits the middles of the diagonals that split its quads: about where it sinks lowest.
    template <class Visit>
    void each_middle(Visit visit) const {
        for (int ring = 0; ring < band_.rings; ++ring) {
            for (int column = 0; column < band_.segments; ++column) {
                const Spot& here = corner(ring, column).spot;
                const Spot& across = corner(ring + 1, column + 1).spot;
                visit(Spot{(here.polar + across.polar) / 2, (here.azimuth + across.azimuth) / 2});
            }
        }
    }

    /// The face of the band at a spot, as a point on it and its normal; none outside the band.
    [[nodiscard]] std::optional<Face> face_at(const Spot& spot) const {
        const float along =
            (spot.azimuth - sweep_.from) / (sweep_.to - sweep_.from) * static_cast<float>(band_.segments);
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
        if (!corner(ring, column).laid || !corner(ring + 1, column).laid) return std::nullopt;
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
        bool laid = false;
    };

    [[nodiscard]] const Corner& corner(int ring, int column) const { return corners_[ring * columns_ + column]; }

    const Shell& band_;
    Arc sweep_;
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
    const auto [highest, lowest_polar] = over.polar_span();
    const Facets under(egg, beneath, highest, lowest_polar);
    float lowest = INFINITY;
    const auto measure = [&](const Spot& spot) {
        const std::optional<Face> top = over.face_at(spot);
        const std::optional<Face> bottom = under.face_at(spot);
        if (!top || !bottom) return;
        const V3 ray = normalised((top->at + bottom->at) / 2 - centre);
        lowest = std::min(lowest, distance(*top, ray) - distance(*bottom, ray));
    };
    // The two come closest where what lies beneath stands highest or the band above sinks lowest.
    under.each_corner(measure);
    over.each_middle(measure);
    if (lowest < clearance) band.lift += clearance - lowest;
    return band;
}

}  // namespace ithmoor::toon
