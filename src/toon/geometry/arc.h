#pragma once

namespace ithmoor::toon {

/// A range of azimuths. Azimuth 0 is straight ahead (-z) and it grows towards the figure's right (+x).
struct Arc {
    float from = 0;
    float to = 0;
};

}  // namespace ithmoor::toon
