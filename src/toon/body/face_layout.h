#pragma once

#include "toon/body/dims.h"
#include "toon/look/styles.h"

namespace ithmoor::toon {

/// Where the eyes and the mouth are, relative to the head joint. All zero for a body without a face.
struct FaceLayout {
    float eye_x = 0;  ///< Of the right eye's centre; the left one mirrors it.
    float eye_y = 0;
    float eye_z = 0;
    float eye_r = 0;
    float lid_rest = 0;  ///< How far the lids hang at rest; 0 is wide open.
    float mouth_x = 0;
    float mouth_y = 0;
    float mouth_z = 0;

    /// The centre of the eye on the side whose x has this sign.
    [[nodiscard]] constexpr V3 eye(float sign) const { return {sign * eye_x, eye_y, eye_z}; }
};

[[nodiscard]] FaceLayout face_layout(EyeStyle style, const Dims& dims);

}  // namespace ithmoor::toon
