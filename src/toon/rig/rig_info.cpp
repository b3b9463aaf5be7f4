/*
 * Measures a look once and builds the gear from the same measurements that supply the skeleton,
 * dims and face.
 */
#include "toon/rig/rig_info.h"

#include "toon/dress/measurements.h"
#include "toon/rig/equipment.h"

namespace ithmoor::toon {

RigInfo rig_info(const Look& look, const Settings& settings) {
    const Measurements measured = Measurements::of(look);
    return {equipment::gear(measured, look.frame(), settings), measured.skel, measured.dims, measured.face};
}

}  // namespace ithmoor::toon
