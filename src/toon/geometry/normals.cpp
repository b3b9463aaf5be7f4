#include "toon/geometry/normals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ithmoor::toon::geo {
namespace {

/// Faces that meet at less than 58 degrees are smoothed together; this is its cosine, worked out in double and
/// rounded once, which gives the same float under any maths library.
const float CREASE_COSINE = static_cast<float>(std::cos(58 * std::numbers::pi / 180));

/// An edge's unit directions from either end. One without length points up from both.
struct Edge {
    V3 forward = UP;
    V3 backward = UP;

    Edge(V3 from, V3 to) {
        const float size = length(to - from);
        if (size > NEGLIGIBLE_LENGTH) {
            forward = (to - from) / size;
            backward = -forward;
        }
    }
};

float angle_between(const Edge& arriving, const Edge& leaving) {
    return std::acos(std::clamp(dot(leaving.forward, arriving.backward), -1.0f, 1.0f));
}

}  // namespace

void Normals::measure(std::span<const V3> positions, std::span<const Index> indices, Smooth smooth) {
    find_points(positions);
    make_room_for_corners(indices.first(3 * triangle_count(indices)));
    face_normals_.clear();
    face_normals_.reserve(triangle_count(indices));
    face_areas_.clear();
    face_areas_.reserve(triangle_count(indices));
    for (std::size_t triangle = 0; triangle < triangle_count(indices); ++triangle) {
        add_face(positions, triangle_at(indices, triangle), smooth);
    }
    for (Point& point : points_) settle(point);
}

V3 Normals::creased(std::size_t triangle, Index vertex) const {
    const Point& point = points_[point_of_[vertex]];
    const V3 own = face_normals_[triangle];
    // The triangle is one of those round the point, so where they all smooth together, all of them count.
    V3 sum = point.creased_sum;
    for (std::uint32_t at = point.first_corner; at < point.end_corner; ++at) {
        const Corner& corner = corners_[at];
        if (dot(own, corner.face_normal) >= CREASE_COSINE) sum += corner.weighted;
    }
    return dot(sum, sum) > CANCELLED_SQUARED ? sum : own;
}

void Normals::settle(Point& point) const {
    const auto first = corners_.begin() + point.first_corner;
    const auto end = corners_.begin() + point.end_corner;
    // A face normal that does not smooth with itself, being no unit vector, smooths with no other either, so it needs
    // looking at alone only where no other face meets it.
    if (end - first == 1 && !(dot(first->face_normal, first->face_normal) >= CREASE_COSINE)) return;
    for (auto one = first; one != end; ++one) {
        for (auto other = one + 1; other != end; ++other) {
            if (!(dot(one->face_normal, other->face_normal) >= CREASE_COSINE)) return;
        }
    }
    for (auto corner = first; corner != end; ++corner) point.creased_sum += corner->weighted;
    point.end_corner = point.first_corner;
}

void Normals::find_points(std::span<const V3> positions) {
    numbering_.reset(positions.size());
    places_.clear();
    places_.reserve(positions.size());
    point_of_.clear();
    point_of_.reserve(positions.size());
    for (const V3 position : positions) {
        const GridPoint place = GridPoint::nearest(position, GridPoint::COARSE);
        const std::uint32_t point = numbering_.number_of(
            wrap<std::uint32_t>(place.hash()), [&](std::uint32_t earlier) { return places_[earlier] == place; });
        if (point == places_.size()) places_.push_back(place);
        point_of_.push_back(point);
    }
    points_.assign(places_.size(), {});
}

void Normals::make_room_for_corners(std::span<const Index> indices) {
    for (const Index vertex : indices) ++points_[point_of_[vertex]].end_corner;
    std::uint32_t taken = 0;
    for (Point& point : points_) {
        point.first_corner = taken;
        taken += point.end_corner;
        point.end_corner = point.first_corner;
    }
    // Every corner is written before it is read, so what the last mesh left need not be kept.
    if (taken > corners_.capacity()) corners_.clear();
    corners_.resize(taken);
}

void Normals::add_face(std::span<const V3> positions, Triangle triangle, Smooth smooth) {
    const V3 a = positions[triangle[0]];
    const V3 b = positions[triangle[1]];
    const V3 c = positions[triangle[2]];
    const V3 area = area_vector(a, b, c);
    const V3 normal = normalised(area);
    const Edge ab(a, b);
    const Edge bc(b, c);
    const Edge ca(c, a);
    const std::array angles{angle_between(ca, ab), angle_between(ab, bc), angle_between(bc, ca)};

    face_normals_.push_back(normal);
    face_areas_.push_back(area);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        Point& point = points_[point_of_[triangle[corner]]];
        if (smooth == Smooth::Yes) point.area_sum += area;
        corners_[point.end_corner++] = {normal, normal * angles[corner]};
    }
}

std::vector<V3> smooth_normals(std::span<const V3> positions, std::span<const Index> indices) {
    Normals normals;
    normals.measure(positions, indices);
    std::vector<V3> result(positions.size());
    for (Index vertex = 0; vertex < result.size(); ++vertex) result[vertex] = normalised(normals.smooth(vertex));
    return result;
}

}  // namespace ithmoor::toon::geo
