#include "toon/anatomy/marks.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "toon/geometry/primitives.h"

namespace ithmoor::toon {
namespace {

// The sRGB bytes (138, 58, 52) and (138, 74, 42) in linear light, to seven places.
constexpr Colour SCAR{0.2541522f, 0.0423114f, 0.0343398f};
constexpr Colour FRECKLE_BROWN{0.2541522f, 0.0684782f, 0.0231534f};

/// Where a flat shape lies on the head.
struct Decal {
    float polar = 0;
    float azimuth = 0;
    float scale_x = 0;
    float scale_y = 0;
    float spin = 0;
    float lift = 0.003f;
};

/// Lays a shape that faces -z on the skin, facing outwards.
Place place_of(const Anatomy& anatomy, const Decal& decal) {
    const V3 origin = anatomy.egg.point(decal.polar, decal.azimuth, decal.lift);
    const V3 outward = normalised(anatomy.egg.point(decal.polar, decal.azimuth, decal.lift + 0.01f) - origin);
    const M3 basis = M3::from_unit_vectors(FORWARD, outward) * M3::about_z(decal.spin);
    return {origin, basis, {decal.scale_x, decal.scale_y, 1}};
}

void on_head(const Anatomy& anatomy, const Geo& shape, Colour colour, const Decal& decal) {
    anatomy.add_to_head(shape, colour, place_of(anatomy, decal), Ink::Off);
}

/// Moves lines on the skin down together, as far as their highest point must go to lie clear of the eyes.
void lower_under_eyes(const Anatomy& anatomy, float under_eyes, std::span<Decal> decals) {
    constexpr float CLEARANCE = 0.001f;
    constexpr int TRIES = 3;  // Each move turns the lines a little with the skin.
    const Geo line = geo::quad();
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        float top = -INFINITY;
        for (const Decal& decal : decals) {
            const M4 transform = place_of(anatomy, decal).transform();
            for (const V3 corner : line.positions) top = std::max(top, (transform * corner).y);
        }
        const float excess = top - (under_eyes - CLEARANCE);
        if (!(excess > 0)) return;
        for (Decal& decal : decals) {
            decal.polar = anatomy.egg.polar_at(anatomy.egg.point(decal.polar, decal.azimuth, 0).y - excess);
        }
    }
}

/// The polar angle of a height above the head's centre.
float polar_above_centre(const Anatomy& anatomy, float height) { return anatomy.egg.polar_at(anatomy.egg.cy + height); }

/// Under the eyes, over which the lids close, and across the nose.
void add_freckles(const Anatomy& anatomy, float under_eyes) {
    constexpr float SIZE = 0.0045f;
    constexpr float CLEARANCE = 0.001f;  // From the eyes.
    struct Freckle {
        float drop;  ///< Below the highest.
        float azimuth;
    };
    constexpr Freckle FRECKLES[] = {
        {0, -0.5890309f},     {0.008f, -0.4358954f}, {0.014f, -0.6574636f}, {0, 0.5890309f},
        {0.008f, 0.4358954f}, {0.014f, 0.6574636f},  {0, -0.1337316f},      {0.002f, 0.1337316f},
    };
    const float highest = under_eyes - SIZE - CLEARANCE;
    const float nearest = anatomy.beside_nose() + SIZE + CLEARANCE;
    const Colour colour = lerp(0.62f * anatomy.colouring.skin, FRECKLE_BROWN, 0.3f);
    const Geo spot = geo::disc(6);
    for (auto [drop, azimuth] : FRECKLES) {
        const float polar = anatomy.egg.polar_at(highest - drop);
        // Those on the bridge of the nose move out onto the cheeks as far as the nose is wide.
        const float half_width = anatomy.egg.section(polar).half_width;
        if (half_width * std::abs(std::sin(azimuth)) < nearest) {
            azimuth = std::copysign(std::asin(std::min(nearest / half_width, 1.0f)), azimuth);
        }
        on_head(anatomy, spot, colour, {polar, azimuth, SIZE, SIZE});
    }
}

void add_scar(const Anatomy& anatomy, float under_eyes) {
    constexpr float SLOPE = 0.7f;
    const float polar = polar_above_centre(anatomy, -0.03f);
    std::vector<Decal> decals{{.polar = polar, .azimuth = -0.7f, .scale_x = 0.05f, .scale_y = 0.005f, .spin = SLOPE}};
    for (const float along : {-1.0f, 0.0f, 1.0f}) {
        decals.push_back({
            .polar = polar - 0.0264f * along,
            .azimuth = -0.7f + 0.0384f * along,
            .scale_x = 0.0035f,
            .scale_y = 0.016f,
            .spin = SLOPE,
            .lift = 0.0032f,
        });
    }
    lower_under_eyes(anatomy, under_eyes, decals);
    const Geo line = geo::quad();
    for (const Decal& decal : decals) on_head(anatomy, line, SCAR, decal);
}

void add_age_lines(const Anatomy& anatomy, float under_eyes, AgeLines age) {
    const Colour colour = 0.55f * anatomy.colouring.skin;
    const Geo line = geo::quad();
    const float forehead = polar_above_centre(anatomy, 0.1f);
    for (int furrow = 0; furrow < (age == AgeLines::Deep ? 3 : 2); ++furrow) {
        const auto up = static_cast<float>(furrow);
        on_head(anatomy, line, colour,
                {.polar = forehead - 0.08f * up, .scale_x = 0.06f - 0.01f * up, .scale_y = 0.0035f});
    }
    if (age != AgeLines::Deep) return;
    std::vector<Decal> cheek_folds;
    cheek_folds.reserve(SIDES.size());
    for (const Side& side : SIDES) {
        cheek_folds.push_back({
            .polar = polar_above_centre(anatomy, -0.045f),
            .azimuth = 0.42f * side.sign,
            .scale_x = 0.0035f,
            .scale_y = 0.04f,
            .spin = 0.35f * side.sign,
        });
    }
    lower_under_eyes(anatomy, under_eyes, cheek_folds);
    for (const Decal& fold : cheek_folds) on_head(anatomy, line, colour, fold);
}

}  // namespace

void add_marks(const Anatomy& anatomy, float under_eyes) {
    const Mark mark = anatomy.look.mark();
    if (mark == Mark::Freckles) add_freckles(anatomy, under_eyes);
    if (mark == Mark::Scar) add_scar(anatomy, under_eyes);
    if (const AgeLines age = anatomy.look.age_lines(); age != AgeLines::None) add_age_lines(anatomy, under_eyes, age);
}

}  // namespace ithmoor::toon
