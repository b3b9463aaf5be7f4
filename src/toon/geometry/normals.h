#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "toon/geometry/geo.h"
#include "toon/geometry/grid.h"
#include "toon/geometry/numbering.h"

namespace ithmoor::toon::geo {

/// Works out the normals of one mesh after another, reusing its memory.
///
/// Vertices within the same tenth of a millimetre are one point, whether or not a triangle joins them, so seams and
/// doubled rows do not show. The normals come unnormalised: most are shared, and need normalising only once.
class Normals {
public:
    /// Whether `smooth` is asked of a mesh, which costs a sum at every corner.
    enum class Smooth : bool { No, Yes };

    /// Takes up a mesh. Every index must name one of the positions.
    void measure(std::span<const V3> positions, std::span<const Index> indices, Smooth smooth = Smooth::Yes);

    /// The normal of all faces round a vertex, weighted by area; zero if the mesh was measured without.
    [[nodiscard]] V3 smooth(Index vertex) const { return points_[point_of_[vertex]].area_sum; }

    /// The normal at a triangle's corner of those faces round it that bend less than 58 degrees away from that
    /// triangle, weighted by their angles there. Sharper edges stay hard.
    [[nodiscard]] V3 creased(std::size_t triangle, Index vertex) const;

    /// The `area_vector` of a triangle, as measured.
    [[nodiscard]] V3 area(std::size_t triangle) const { return face_areas_[triangle]; }

    /// Whether `creased` is the same at every triangle round a vertex, as it is where they all smooth together.
    [[nodiscard]] bool creased_alike_round(Index vertex) const {
        const Point& point = points_[point_of_[vertex]];
        // A settled point has let its corners go; where their sum cancels, each triangle keeps its own normal instead.
        return point.first_corner == point.end_corner && dot(point.creased_sum, point.creased_sum) > CANCELLED_SQUARED;
    }

private:
    /// A sum of normals shorter than 1e-14 has cancelled out; this is that length squared.
    static constexpr float CANCELLED_SQUARED = 1e-14f * 1e-14f;

    /// Kept small: a figure has tens of thousands, and each is read for every corner round it.
    struct Point {
        V3 area_sum;
        /// Where no two faces round the point bend too far apart to be smoothed together, as on most of a figure, the
        /// creased normal is the same at every corner there: this is it, and the point's corners are let go. Elsewhere
        /// it stays zero and the corners are weighed one by one.
        V3 creased_sum;
        std::uint32_t first_corner = 0;
        std::uint32_t end_corner = 0;
    };

    struct Corner {
        V3 face_normal;
        V3 weighted;  ///< The face normal times the triangle's angle at the corner.
    };

    void find_points(std::span<const V3> positions);
    void make_room_for_corners(std::span<const Index> indices);
    void add_face(std::span<const V3> positions, Triangle triangle, Smooth smooth);
    void settle(Point& point) const;

    Numbering numbering_;
    std::vector<GridPoint> places_;  ///< Those of the points, needed only while they are found.
    std::vector<std::uint32_t> point_of_;
    std::vector<Point> points_;
    std::vector<Corner> corners_;  ///< Those of one point lie together, in the order of their triangles.
    std::vector<V3> face_normals_;
    std::vector<V3> face_areas_;
};

/// One unit normal for each position: that of `Normals::smooth`, or up where it has no direction.
[[nodiscard]] std::vector<V3> smooth_normals(std::span<const V3> positions, std::span<const Index> indices);

[[nodiscard]] inline std::vector<V3> smooth_normals(const Geo& geo) {
    return smooth_normals(geo.positions, geo.indices);
}

}  // namespace ithmoor::toon::geo
