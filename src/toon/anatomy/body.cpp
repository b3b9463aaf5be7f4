/*
 * Builds the skin of the torso, neck, legs, feet and arms, and the skull with its ears. The body
 * parts pass through `put`, which finds the height of each vertex and drops the triangles that
 * worn things or kit pieces hide before the rest reaches the sink. Hidden bands are matched by
 * part name: thigh and shin share one name, as do the upper and lower arm, while the foot has its
 * own. Skull and ears go straight to the head and are not cut by these bands.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toon/anatomy/anatomy.h"
#include "toon/geometry/revolve.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// How far a triangle may stick out of a hidden band and still be left out.
constexpr float HIDE_MARGIN = 0.002f;

/// A triangle less high than this is hidden by a kit piece if its middle is.
constexpr float THIN_TRIANGLE = 0.02f;

/// The heights that a triangle spans.
struct Extent {
    float low = 0;
    float high = 0;
    float mean = 0;

    Extent(float a, float b, float c) : low(std::min({a, b, c})), high(std::max({a, b, c})), mean((a + b + c) / 3) {}

    // For a band from 0.5 to 0.8, a triangle from 0.499 to 0.801 is hidden, while one that reaches
    // 0.803 stays.
    [[nodiscard]] bool is_within(const Hide& band) const {
        return low > band.low - HIDE_MARGIN && high < band.high + HIDE_MARGIN;
    }

    // Catches small triangles that straddle a band's edge. With a band from 0.5 to 0.8, corners at
    // 0.79, 0.79 and 0.806 overshoot the margin, but they span only 0.016 and their mean is about
    // 0.795, so the triangle goes.
    [[nodiscard]] bool is_thin_and_mostly_within(const Hide& band) const {
        return high - low < THIN_TRIANGLE && mean > band.low && mean < band.high;
    }
};

// Rebuilds only the index list. The vertices stay, even those no triangle uses any more, so
// `heights` still matches them by index and the next band can be applied to the same shape.
template <class Covers>
void drop_triangles(Geo& geo, std::span<const float> heights, Covers covers) {
    const std::vector<Index> all = std::exchange(geo.indices, {});
    geo.indices.reserve(all.size());
    for (std::size_t triangle = 0; triangle < triangle_count(all); ++triangle) {
        const auto [a, b, c] = triangle_at(all, triangle);
        if (!covers(Extent(heights[a], heights[b], heights[c]))) geo.add_triangle(a, b, c);
    }
}

/// Adds a part of the body, without the triangles that something worn hides under its name.
void put(const Anatomy& anatomy, std::string_view name, Bone bone, Geo geo, const Place& place = {}) {
    const M4 transform = place.transform();
    std::vector<float> heights;
    heights.reserve(geo.positions.size());
    // A place is relative to the joint, so the joint's own height is added to get the height on
    // the character, which is what the worn bands are measured in.
    for (const V3 position : geo.positions) heights.push_back((transform * position).y + anatomy.sink.joints()[bone].y);

    for (const Hide& band : anatomy.worn_hides) {
        if (band.part == name)
            drop_triangles(geo, heights, [&](const Extent& extent) { return extent.is_within(band); });
    }
    // Overwrites the heights with those on the reference body, so the worn bands have to be dealt
    // with before this point.
    if (!anatomy.kit_hides.empty()) {
        for (float& height : heights) height = anatomy.fit.reference_y(bone, height);
    }
    for (const Hide& band : anatomy.kit_hides) {
        if (band.part != name) continue;
        drop_triangles(geo, heights, [&](const Extent& extent) {
            return extent.is_within(band) || extent.is_thin_and_mostly_within(band);
        });
    }
    // A part that is hidden entirely adds nothing to the sink.
    if (!geo.indices.empty()) anatomy.sink.add(bone, geo, anatomy.colouring.skin, place, Ink::On);
}

void add_torso(const Anatomy& anatomy) {
    const Dims& dims = anatomy.fit.dims;
    const Profile outline = Torso::lathed(dims, anatomy.quality).profile;
    const geo::RevolveSpec spec{
        .segments = Torso::segments(anatomy.quality),
        .scale_z = dims.depth,
        .adjust = [&](V3& position, std::size_t, float) { position = bulged(dims, position); },
    };
    put(anatomy, "torso", Bone::Body, geo::revolve(geo::with_splits(outline, geo::plain), spec));
}

void add_neck(const Anatomy& anatomy) {
    const Dims& dims = anatomy.fit.dims;
    const float top = Neck::top(dims);
    const geo::TubeSpec neck{
        .length = top - Neck::foot(dims),
        .segments = Neck::segments(anatomy.quality),
        .radius_of = [&](float t) { return Neck::radius(dims, t); },
    };
    // The origin is the neck's top, and the tube's length takes it down to the foot of the neck.
    put(anatomy, "neck", Bone::Body, geo::tube(neck), {.origin = {0, top, Dims::NECK_Z}});
}

// The radius is a pointer to a member of `Dims`, so one function makes thigh, shin, upper arm and
// forearm.
Geo limb(const Anatomy& anatomy, float length, float (Dims::*radius)(float) const) {
    return geo::tube({
        .length = length,
        .steps = anatomy.quality.pick(3, 2, 1),
        .segments = anatomy.quality.count(8, 5, 5),
        .radius_of = [&](float t) { return (anatomy.fit.dims.*radius)(t); },
    });
}

void add_leg(const Anatomy& anatomy, const Side& side) {
    const Dims& dims = anatomy.fit.dims;
    const std::string leg = side.named("leg");
    put(anatomy, leg, side.leg, limb(anatomy, dims.thigh_len, &Dims::thigh_radius));
    put(anatomy, leg, side.knee, limb(anatomy, dims.bare_shin_len(), &Dims::shin_radius));
    const Place foot{
        .origin = {Dims::FOOT_SPLAY * side.sign, 0.03f - dims.ankle_y, Dims::FOOT_Z},
        .scale = {dims.foot_half_width(), 0.034f, dims.foot_half_length()},
    };
    put(anatomy, side.named("foot"), side.foot, anatomy.quality.sph(10, 6), foot);
}

void add_arm(const Anatomy& anatomy, const Side& side) {
    const Dims& dims = anatomy.fit.dims;
    const std::string arm = side.named("arm");
    put(anatomy, arm, side.arm, limb(anatomy, dims.upper_arm_len, &Dims::upper_arm_radius));
    put(anatomy, arm, side.elbow, limb(anatomy, dims.bare_forearm_len(), &Dims::forearm_radius));
}

void add_ear(const Anatomy& anatomy, float sign) {
    const Colour skin = anatomy.colouring.skin;
    // The sign mirrors the azimuth, the sideways offset and the turn, so `EAR` need only describe
    // the right ear.
    const V3 root = anatomy.egg.point(EAR.polar, sign * PI / 2, EAR.lift);
    const M3 turn = M3::about_y(EAR.turn * sign);
    anatomy.add_to_head(anatomy.quality.sph(7, 5), skin,
                        {root + V3{EAR.offset.x * sign, EAR.offset.y, EAR.offset.z}, turn, EAR.radii}, Ink::On);
    anatomy.add_to_head(anatomy.quality.sph(6, 5), skin * 0.82f,
                        {root + V3{0.014f * sign, 0, 0.008f}, turn, {0.004f, 0.018f, 0.012f}}, Ink::Off);
}

}  // namespace

void Anatomy::body() const {
    add_torso(*this);
    add_neck(*this);
    for (const Side& side : SIDES) add_leg(*this, side);
    for (const Side& side : SIDES) add_arm(*this, side);
}

// `beard_band` takes its clearance from this same shell, so changing its rings or segments can
// also move the beard.
Shell Anatomy::skull() const {
    return {
        .upper = [](float) { return PI - 0.02f; },
        .segments = quality.count(16, 12, 7),
        .rings = quality.count(10, 7, 5),
    };
}

void Anatomy::head() const {
    add_to_head(egg.shell(skull()), colouring.skin, {}, Ink::On);
    if (quality.is_far() || hair_hides_ears()) return;
    for (const Side& side : SIDES) add_ear(*this, side.sign);
}

}  // namespace ithmoor::toon
