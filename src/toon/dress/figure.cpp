/*
 * Measures a look, dresses it into one sink and returns the finished surfaces with their skeleton.
 */
#include "toon/dress/figure.h"

#include <utility>

#include "toon/dress/dress.h"

namespace ithmoor::toon {

Figure figure(const Look& look, const Quality& quality) {
    const Measurements measured = Measurements::of(look);
    Sink sink(measured.skel.joints(), quality.level);
    dress::dress(sink, look, measured, quality);
    // Finishing consumes the sink, so it comes after all dressing.
    return {std::move(sink).finish(), measured.skel, measured.dims};
}

}  // namespace ithmoor::toon
