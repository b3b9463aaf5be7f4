/*
 * Derives a character's measurements from its look, dims first, since the face layout and skeleton
 * need them.
 */
#include "toon/dress/measurements.h"

namespace ithmoor::toon {

Measurements Measurements::of(const Look& look) {
    const Dims dims = dims_of(look.sliders());
    const FaceLayout face = face_layout(look.face().eye, dims);
    return {.dims = dims, .face = face, .outfit = Outfit::of(look), .skel = rig::skel(dims, face)};
}

}  // namespace ithmoor::toon
