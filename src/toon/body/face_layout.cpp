/*
 * Places the eyes and the mouth relative to the head joint: the eye style sets the eyes' size and
 * how far the lids hang, the body's measures set the heights, and the head's egg gives the depths
 * at those heights.
 */
#include "toon/body/face_layout.h"

namespace ithmoor::toon {
namespace {

constexpr float EYE_RADIUS = 0.051f;

struct EyeShape {
    float radius = EYE_RADIUS;
    float lid_rest = 0;
};

constexpr EyeShape shape_of(EyeStyle style) {
    switch (style) {
        case EyeStyle::Round: break;
        case EyeStyle::Sleepy: return {.lid_rest = 0.48f};
        case EyeStyle::Narrow: return {.radius = 0.92f * EYE_RADIUS, .lid_rest = 0.32f};
        case EyeStyle::Staring: return {.radius = 0.058f};
        case EyeStyle::Lashed: return {.lid_rest = 0.08f};
        case EyeStyle::Weary: return {.lid_rest = 0.26f};
    }
    // `Round` ends up here and keeps the default radius with the lids wide open.
    return {};
}

}  // namespace

FaceLayout face_layout(EyeStyle style, const Dims& dims) {
    const EyeShape eye = shape_of(style);
    const Egg egg = dims.egg();
    const float eye_y = dims.head_cy + 0.02f;
    const float mouth_y = dims.head_cy - 0.082f;
    return {
        .eye_x = eye.radius + 0.003f,
        .eye_y = eye_y,
        .eye_z = egg.front(eye_y) + 0.017f,
        .eye_r = eye.radius,
        .lid_rest = eye.lid_rest,
        .mouth_y = mouth_y,
        .mouth_z = egg.front(mouth_y) - 0.02f,
    };
}

}  // namespace ithmoor::toon
