/*
 * Looks up a top's hem height, flare and eases from the body's measures, with the shirt's values
 * as the fallback.
 */
#include "toon/wardrobe/hang.h"

#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::tops {

Hang shirt_hang(const Dims& dims) {
    return {.hem = dims.hip_y - 0.03f, .flare = 0.035f, .hem_ease = 0.026f, .ease = 0.01f};
}

// Hangs 0.07 lower than the shirt and looser above the waist, yet 0.002 closer from the hips down.
Hang mail_hang(const Dims& dims) {
    return {.hem = dims.hip_y - 0.1f, .flare = 0.045f, .hem_ease = 0.024f, .ease = 0.014f};
}

Hang hang(Top top, const Dims& dims) {
    const float hip = dims.hip_y;
    const float knee = knee_y(dims);
    const float ankle = dims.ankle_y;
    const float stout = dims.stoutness;
    // clang-format off
    switch (top) {
        //                            hem            flare                  hem_ease  ease
        case Top::Jerkin:     return {hip - 0.08f,   0.03f,                 0.026f,   0.022f};
        // Rows fill `Hang` by position, so they must keep its field order. At a stoutness of 1.5
        // this flare is 0.045 + 0.07 = 0.115.
        case Top::Gambeson:   return {hip - 0.17f,   0.03f * stout + 0.07f, 0.034f,   0.026f};
        case Top::TunicShort: return {hip - 0.2f,    0.03f * stout + 0.07f, 0.022f,   0.016f};
        case Top::Tabard:     return {knee + 0.1f,   0.05f,                 0.06f,    0.05f};
        case Top::TunicLong:  return {knee + 0.05f,  0.03f * stout + 0.1f,  0.022f,   0.016f};
        case Top::Kirtle:     return {ankle + 0.05f, 0.05f * stout + 0.2f,  0.022f,   0.009f};
        // A fixed height: unlike the hems above, it does not move with hip, knee or ankle.
        case Top::Gown:       return {0.075f,        0.05f * stout + 0.3f,  0.022f,   0.009f};
        case Top::Robe:       return {0.075f,        0.05f * stout + 0.2f,  0.04f,    0.036f};
        case Top::None:       break;
    }
    // clang-format on
    return shirt_hang(dims);
}

}  // namespace ithmoor::toon::wardrobe::tops
