/*
 * Builds one figure by deriving the fit, the face layout and the joints from the look, then
 * running the anatomy's builders into a sink.
 */
#include "toon/anatomy/bare.h"

#include <utility>

#include "toon/anatomy/anatomy.h"
#include "toon/body/skeleton.h"

namespace ithmoor::toon {

Surfaces bare_figure(const Look& look, const Quality& quality, Headwear headwear) {
    const Fit fit(look.frame(), dims_of(look.sliders()));
    const FaceLayout face = face_layout(look.face().eye, fit.dims);
    Sink sink(rig::skel(fit.dims, face).joints(), quality.level);
    // The anatomy borrows the sink, so `finish` must wait until `build` has returned.
    Anatomy{.sink = sink, .look = look, .fit = fit, .face = face, .quality = quality, .headwear = headwear}.build();
    return std::move(sink).finish();
}

}  // namespace ithmoor::toon
