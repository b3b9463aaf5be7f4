/*
 * Builds strap meshes in two stages: a path of points that each know which way the strap faces,
 * then a loft of triangular sections along it. over_shoulder gets its trunk points from on_trunk
 * and bridges them with four points set from the shoulder's height. strap takes any such path,
 * open or joined.
 */
#include "kit_generator/straps.h"

#include <algorithm>
#include <cmath>

#include "kit_generator/bare_body.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon::kit_generator {
namespace {

/// Room for the clothes under a strap.
constexpr float EASE = 0.04f;
constexpr float THICKNESS = 0.008f;
constexpr float CROSSING_X = 0.09f;

StrapPoint mirrored_to_back(const StrapPoint& front) {
    constexpr V3 MIRROR{1, 1, -1};
    return {front.position * MIRROR, front.outward * MIRROR};
}

}  // namespace

// Outward is the cross product of a step up and a step towards +x across the surface, which gives
// -z at the middle of the front. Swapping them would turn the strap inside out.
StrapPoint on_trunk(const Dims& dims, float y, float azimuth) {
    const auto at = [&](float rise, float turn) { return trunk_point(dims, y + rise, azimuth + turn, EASE); };
    return {at(0, 0), normalised(cross(at(0.02f, 0) - at(-0.02f, 0), at(0, 0.05f) - at(0, -0.05f)))};
}

StrapPath over_shoulder(const Dims& dims, const Side& side, const TrunkSpots& front, const TrunkSpots& back) {
    StrapPath path;
    for (const TrunkSpot& spot : front) path.push_back(on_trunk(dims, spot.y, spot.azimuth));

    // The lower pair widens with the wearer's trunk, and the upper only with the neck.
    const float x = side.sign * CROSSING_X;
    const StrapPoint collarbone{{0.92f * x, dims.shoulder_y + 0.008f, -0.1f}, {0.25f * side.sign, 0.6f, -0.8f}};
    const StrapPoint crest{{x, dims.shoulder_y + 0.048f, -0.045f}, {0.25f * side.sign, 1, -0.3f}};
    path.insert(path.end(), {collarbone, crest, mirrored_to_back(crest), mirrored_to_back(collarbone)});

    // Reversing the upward list leads down the back. PI - azimuth counts from the front but keeps
    // the side: 0.3 becomes 2.84, still towards +x.
    for (auto spot = back.rbegin(); spot != back.rend(); ++spot) {
        path.push_back(on_trunk(dims, spot->y, PI - spot->azimuth));
    }
    return path;
}

Model strap(const StrapPath& path, float width, Ends ends) {
    const bool is_loop = ends == Ends::Joined;
    const std::size_t last = path.size() - 1;
    std::vector<Loop> loops;
    for (std::size_t at = 0; at <= last; ++at) {
        const V3 here = path[at].position;
        const V3 before = path[at > 0 ? at - 1 : is_loop ? last : at].position;
        const V3 after = path[at < last ? at + 1 : is_loop ? 0 : at].position;
        // Normalising each step first keeps a long one from outweighing a short one. At a capped
        // end one step is zero and drops out.
        const V3 ahead = normalised(normalised(here - before, {}) + normalised(after - here, {}));
        const V3 across = normalised(cross(ahead, path[at].outward));
        const V3 edge = 0.5f * width * across;
        // The third corner is the keel, sunk inwards at right angles to the path, so outward may
        // lean along the path but not run parallel to it.
        loops.push_back({{here - edge, here + edge, here - THICKNESS * cross(across, ahead)}, LEATHER});
    }
    return loft(loops, ends);
}

}  // namespace ithmoor::toon::kit_generator
