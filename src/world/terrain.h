#pragma once

#include <vector>

#include "protocol/map_layout.h"
#include "world/plane.h"
#include "world/rect_index.h"

namespace ithmoor::world::terrain {

/// A height in metres, and how much it rises over one metre along each axis.
struct Sample {
    double height = 0;
    double slope_x = 0;
    double slope_z = 0;
};

/// A map's rolling hills, levelled toward its edges and round all that needs flat ground. Only Brindlecross has any.
///
/// Unlike the other rules this one works in metres, and calls the map's y axis z. The height is 0 outside the map and
/// for a coordinate that is not finite. A terrain never changes, so any thread may read it.
class Terrain {
public:
    /// Flat everywhere.
    Terrain() = default;
    explicit Terrain(const protocol::MapLayout& layout);

    /// Whether there are hills at all.
    [[nodiscard]] bool enabled() const { return enabled_; }

    /// The smooth field.
    [[nodiscard]] double raw(double x, double z) const;

    /// The ground as it is drawn and walked: flat triangles between the field's values on a grid of 4 m.
    [[nodiscard]] double height(double x, double z) const;

    /// The `height`, with the slopes of the smooth field.
    [[nodiscard]] Sample sample(double x, double z) const;

private:
    /// The ground is flat within `inner` metres of the rectangle, and the hills are back to full size at `outer`.
    struct Zone {
        Rect rect;
        double inner = 0;
        double outer = 0;

        [[nodiscard]] double hill_share(double x, double z) const;
    };

    static std::vector<Zone> flat_zones(const protocol::MapLayout& layout);

    /// How much of the hills' height is left at a point, 0 to 1.
    [[nodiscard]] double hill_share(double x, double z) const;

    std::vector<Zone> zones_;
    RectIndex zone_reaches_;
    Rect bounds_;
    bool enabled_ = false;
};

}  // namespace ithmoor::world::terrain
