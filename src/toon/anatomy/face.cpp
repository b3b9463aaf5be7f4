#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "toon/anatomy/anatomy.h"
#include "toon/anatomy/marks.h"
#include "toon/anatomy/mouth.h"
#include "toon/geometry/primitives.h"

namespace ithmoor::toon {
namespace {

// The sRGB bytes (251, 248, 240), (20, 17, 16) and (224, 98, 78) in linear light, to seven places.
constexpr Colour EYE_WHITE{0.9646863f, 0.9386859f, 0.8713672f};
constexpr Colour PUPIL{0.0069954f, 0.0056054f, 0.0051815f};
constexpr Colour FLUSH{0.7454044f, 0.1221388f, 0.0761854f};

/// The segments along the arc of a brow, a lid line or a hooked nose.
int arc_segments(const Anatomy& anatomy) { return anatomy.quality.pick(8, 6, 6); }

void add_far_eye(const Anatomy& anatomy, const Side& side) {
    const float radius = anatomy.face.eye_r;
    anatomy.sink.add(side.eye, geo::disc(8), EYE_WHITE, {.origin = {0, 0, -0.98f * radius}, .scale = V3::all(radius)},
                     Ink::Off);
    anatomy.sink.add(side.eye, geo::disc(6), anatomy.colouring.eye * 0.55f,
                     {.origin = {-0.006f * side.sign, -0.003f, -1.06f * radius}, .scale = V3::all(0.008f)}, Ink::Off);
}

/// A round patch that hugs the eyeball.
struct Spot {
    V3 direction;
    float distance = 1;  ///< From the eye's centre, in its radii.
    float radius = 0;    ///< Seen from straight ahead.
    int segments = 8;
    Colour colour;
};

/// The iris and the pupil, and the catchlight when the eye has one.
std::vector<Spot> spots_of(const Anatomy& anatomy, const Side& side, EyeStyle style) {
    const V3 gaze = normalised({-0.16f * side.sign, -0.06f, -1});
    const float pupil = style == EyeStyle::Staring ? 0.0058f : 0.0072f;
    std::vector<Spot> spots{
        {.direction = gaze,
         .distance = 1.002f,
         .radius = 1.75f * pupil,
         .segments = 10,
         .colour = anatomy.colouring.eye},
        {.direction = gaze, .distance = 1.004f, .radius = pupil, .colour = PUPIL},
    };
    if (anatomy.quality.settings.life && style != EyeStyle::Staring) {
        const V3 catchlight = normalised(gaze + V3{-0.075f * side.sign, 0.095f, 0});
        spots.push_back({.direction = catchlight, .distance = 1.009f, .radius = 0.0036f, .colour = EYE_WHITE});
    }
    return spots;
}

/// Curved to lie on the sphere of its distance, so that its rim stands no further off the eye than its middle.
void add_spot(const Anatomy& anatomy, const Side& side, const Spot& spot) {
    const float sphere = spot.distance * anatomy.face.eye_r;
    const Geo cap = geo::sphere_part(spot.segments, 1, std::asin(std::min(spot.radius / sphere, 1.0f)));
    anatomy.sink.add(side.eye, cap, spot.colour, {{}, M3::from_unit_vectors(UP, spot.direction), V3::all(sphere)},
                     Ink::Off);
}

/// How far the furthest part of the eye lies from its centre.
float eye_reach(const Anatomy& anatomy, std::span<const Spot> spots) {
    float furthest = 1;
    for (const Spot& spot : spots) furthest = std::max(furthest, spot.distance);
    return furthest * anatomy.face.eye_r;
}

/// How close to the centre the plane of any of its faces comes.
float inner_radius(const Geo& shape) {
    float nearest = INFINITY;
    for (std::size_t triangle = 0; triangle < triangle_count(shape.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(shape.indices, triangle);
        const V3 at = shape.positions[a];
        const V3 area = area_vector(at, shape.positions[b], shape.positions[c]);
        if (const float size = length(area); size > 0) nearest = std::min(nearest, std::abs(dot(area, at)) / size);
    }
    return nearest;
}

/// A lid, made just large enough that its flat faces clear the whole eye. Further off it is cut finer than near, for a
/// lid as coarse as the rest of the face there would have to be a fifth larger than the eye to cover it.
struct Lid {
    Geo shape;  ///< Of radius 1, its pole tipped up and back.
    float radius = 0;
};

/// Both eyes have the same lid: what it must clear reaches as far on either side.
Lid lid_of(const Anatomy& anatomy, EyeStyle style) {
    constexpr float SIZE = 1.07f;         // In radii of the eye, at the least.
    constexpr float CLEARANCE = 0.0006f;  // Between the lid's inside and the furthest part of the eye.
    Geo shape = geo::sphere_part(anatomy.quality.count(10, 12, 12), 4, PI / 2);
    const float reach = eye_reach(anatomy, spots_of(anatomy, RIGHT, style));
    const float radius = std::max(SIZE * anatomy.face.eye_r, (reach + CLEARANCE) / inner_radius(shape));
    return {std::move(shape), radius};
}

void add_lashes(const Anatomy& anatomy, float sign) {
    const float radius = anatomy.face.eye_r;
    const Geo lash = geo::cone(anatomy.quality.pick(4, 5, 5));
    for (const float angle : {0.55f, 0.83f, 1.11f}) {
        const Place place{
            .origin =
                anatomy.face.eye(sign) + V3{sign * std::cos(angle) * 1.02f, std::sin(angle) * 1.02f, -0.35f} * radius,
            .basis = M3::about_z(sign * 1.1f * (PI / 2 - angle)),
            .scale = {0.0035f, 0.018f, 0.0035f},
        };
        anatomy.add_to_head(lash, PUPIL, place, Ink::Off);
    }
}

/// A shape of the face, placed where it belongs.
struct Feature {
    Geo shape;
    Place place;
};

/// The line under a weary eye.
Feature lower_lid(const Anatomy& anatomy, float sign) {
    const float radius = anatomy.face.eye_r;
    return {geo::torus(3, arc_segments(anatomy), 0.12f, 0.6f * PI),
            {anatomy.face.eye(sign) + V3{0, -0.15f, -0.72f} * radius, M3::rot(0.5f, 0, -0.8f * PI),
             V3::all(1.02f * radius)}};
}

void add_lower_lid(const Anatomy& anatomy, float sign) {
    const auto [shape, place] = lower_lid(anatomy, sign);
    anatomy.add_to_head(shape, 0.75f * anatomy.colouring.skin, place, Ink::Off);
}

/// The least and the most x of a feature's points, where it lies.
std::pair<float, float> x_extent(const Feature& feature) {
    const M4 transform = feature.place.transform();
    float least = INFINITY;
    float most = -INFINITY;
    for (const V3 position : feature.shape.positions) {
        const float x = (transform * position).x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    return {least, most};
}

void add_eye(const Anatomy& anatomy, const Side& side, EyeStyle style, const Lid& lid) {
    const float radius = anatomy.face.eye_r;
    anatomy.sink.add(side.eye, anatomy.quality.sph(12, 8), EYE_WHITE, {.scale = V3::all(radius)}, Ink::On);
    // The animation turns its bone to blink.
    anatomy.sink.add(side.lid, lid.shape, anatomy.colouring.skin,
                     {.basis = M3::about_x(LID_TILT), .scale = V3::all(lid.radius)}, Ink::Off);
    for (const Spot& spot : spots_of(anatomy, side, style)) add_spot(anatomy, side, spot);
    if (style == EyeStyle::Lashed) add_lashes(anatomy, side.sign);
    if (style == EyeStyle::Weary) add_lower_lid(anatomy, side.sign);
}

/// The hair's colour, darkened until it stands out against the skin.
Colour brow_colour(const Anatomy& anatomy) {
    const auto& [skin, hair, eye] = anatomy.colouring;
    const float shade = anatomy.look.hair_color >= 4 && anatomy.look.hair_color != 5 ? 0.7f : 0.9f;
    return hair * shade * std::min(0.4f * luminance(skin) / std::max(luminance(hair), 1e-4f), 1.0f);
}

Feature brow(const Anatomy& anatomy, BrowStyle style, float sign) {
    const auto arch = [&](float thickness, float arc) { return geo::torus(3, arc_segments(anatomy), thickness, arc); };
    const auto tuft = [&] { return anatomy.quality.sph(8, 4); };
    const float x = sign * anatomy.face.eye_x;
    switch (style) {
        case BrowStyle::Arched:
            return {arch(0.11f, PI / 2), {{x, -0.018f, 0.002f}, M3::rot(0.25f, 0, PI / 4), V3::all(0.036f)}};
        case BrowStyle::Bushy: return {tuft(), {{x, 0, 0}, M3::about_z(-0.08f * sign), {0.03f, 0.009f, 0.01f}}};
        case BrowStyle::Rounded:
            return {arch(0.14f, 0.7f * PI), {{x, -0.014f, 0.003f}, M3::rot(0.3f, 0, 0.47f), {0.034f, 0.03f, 0.03f}}};
        case BrowStyle::Stern: return {tuft(), {{x, -0.004f, 0}, M3::about_z(0.42f * sign), {0.03f, 0.008f, 0.01f}}};
        case BrowStyle::Joined: break;
    }
    // From the outer end of one brow's place to that of the other.
    const float half_width = anatomy.face.eye_x + 0.015f;
    return {tuft(), {.origin = {0, -0.002f, 0.004f}, .scale = {half_width, 0.0075f, 0.009f}}};
}

void add_brows(const Anatomy& anatomy, BrowStyle style) {
    const FaceLayout& face = anatomy.face;
    const float height = face.eye_y + face.eye_r + 0.009f;
    const float head_half_width = anatomy.egg.section(anatomy.egg.polar_at(height)).half_width;
    for (const Side& side : SIDES) {
        Feature feature = brow(anatomy, style, side.sign);
        feature.place.origin += {0, height, face.eye_z - 0.45f * face.eye_r};
        // Wide-set eyes would push a brow's outer end past the side of the head.
        const auto [least, most] = x_extent(feature);
        feature.place.origin.x -= side.sign * std::max((side.sign < 0 ? -least : most) - head_half_width, 0.0f);
        anatomy.add_to_head(feature.shape, brow_colour(anatomy), feature.place, Ink::Off);
        if (style == BrowStyle::Joined) break;
    }
}

Feature nose(const Anatomy& anatomy, NoseStyle style) {
    const Quality& quality = anatomy.quality;
    switch (style) {
        case NoseStyle::Button:
            return {quality.sph(8, 6), {.origin = {0, -0.002f, -0.007f}, .scale = {0.014f, 0.016f, 0.014f}}};
        case NoseStyle::Pointed:
            return {geo::cone(quality.pick(8, 5, 5)),
                    {{0, 0.002f, -0.026f}, M3::about_x(-2), {0.015f, 0.078f, 0.017f}}};
        case NoseStyle::Bulbous:
            return {quality.sph(10, 8), {.origin = {0, -0.006f, -0.012f}, .scale = {0.024f, 0.022f, 0.022f}}};
        case NoseStyle::Hooked:
            return {geo::torus(5, arc_segments(anatomy), 0.42f, 3 * PI / 4),
                    {{0, 0.006f, -0.002f}, M3::rot(0, PI / 2, -PI / 4), {0.026f, 0.03f, 0.03f}}};
        case NoseStyle::Broad: break;
    }
    return {quality.sph(10, 6), {.origin = {0, -0.004f, -0.007f}, .scale = {0.026f, 0.014f, 0.016f}}};
}

Feature placed_nose(const Anatomy& anatomy, NoseStyle style) {
    const float y = anatomy.face.eye_y - 0.7f * anatomy.face.eye_r;
    Feature feature = nose(anatomy, style);
    feature.place.origin += {0, y, anatomy.egg.front(y)};
    return feature;
}

void add_nose(const Anatomy& anatomy, NoseStyle style) {
    const Colour skin = anatomy.colouring.skin;
    const auto [shape, place] = placed_nose(anatomy, style);
    anatomy.add_to_head(shape, style == NoseStyle::Bulbous ? lerp(skin, FLUSH, 0.18f) : skin, place, Ink::On);
}

/// The height, relative to the head joint, below which nothing of the eyes reaches, whether the lids are open or
/// closed.
float under_eyes(const Anatomy& anatomy, EyeStyle style, const Lid& lid) {
    float lowest = anatomy.face.eye_y - lid.radius;
    if (style == EyeStyle::Weary) {
        const Feature line = lower_lid(anatomy, RIGHT.sign);
        const M4 transform = line.place.transform();
        for (const V3 position : line.shape.positions) lowest = std::min(lowest, (transform * position).y);
    }
    return lowest;
}

}  // namespace

float Anatomy::beside_nose() const {
    const auto [least, most] = x_extent(placed_nose(*this, look.face().nose));
    return std::max(-least, most);
}

void Anatomy::face_parts() const {
    const std::optional<BeardLayer> beard = beard_layer();
    if (quality.is_far()) {
        for (const Side& side : SIDES) add_far_eye(*this, side);
        lay_beard(beard);
        return;
    }
    const FaceChoice choice = look.face();
    const Lid lid = lid_of(*this, choice.eye);
    for (const Side& side : SIDES) add_eye(*this, side, choice.eye, lid);
    add_brows(*this, choice.brow);
    add_nose(*this, choice.nose);
    add_mouth(*this, choice.mouth, beard ? beard->raise : 0);
    lay_beard(beard);
    if (quality.is_near()) add_marks(*this, under_eyes(*this, choice.eye, lid));
}

}  // namespace ithmoor::toon
