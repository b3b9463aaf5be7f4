#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/map_layout.h"
#include "world/elevation.h"
#include "world/indexed_layout.h"
#include "world/plane.h"
#include "world/terrain.h"

namespace ithmoor::world::walk {

/// A coordinate as the server is told it: whole centimetres, halves rounded up. Saturates; NaN gives 0.
[[nodiscard]] std::int32_t sent(double coordinate);
[[nodiscard]] Pos sent_pos(Point point);

/// How much of a step the map allows.
enum class Resolved : std::uint8_t { Free, SlideX, SlideY, Blocked };

/// Where the step ends.
[[nodiscard]] Point apply(Resolved resolved, Point from, Point to);

/// The movement rules of one map. Each rule judges a point as `sent_pos` rounds it, so the server comes to the same
/// answer. `z` is the height of the body's feet and `ledge` how far above them it can step, both in centimetres.
class Walk {
public:
    explicit Walk(protocol::MapLayout layout);

    [[nodiscard]] const protocol::MapLayout& layout() const { return map_.layout(); }
    [[nodiscard]] const IndexedLayout& map() const { return map_; }
    [[nodiscard]] const terrain::Terrain& terrain() const { return terrain_; }

    /// See `IndexedLayout::set_door_open`.
    void set_door_open(std::size_t door, bool open) { map_.set_door_open(door, open); }

    /// The whole step if it is possible, else its x part, else its y part.
    [[nodiscard]] Resolved resolve_at(std::int32_t z, std::int32_t ledge, Point from, Point to) const;

    /// Whether the body fits at `to`, and its centre meets nothing on the way there.
    [[nodiscard]] bool can_step(std::int32_t z, std::int32_t ledge, Point from, Point to) const;

    /// Whether a body fits at the point without standing on anything.
    [[nodiscard]] bool can_stand(Point point) const;

    /// The height that a body at the point would stand at.
    [[nodiscard]] std::int32_t floor_at(std::int32_t z, std::int32_t ledge, Point point) const;

    /// `Body::settle` on this map.
    elevation::Landing settle(elevation::Body& body, Point point, elevation::Flight proposed) const;

private:
    terrain::Terrain terrain_;
    IndexedLayout map_;
};

}  // namespace ithmoor::world::walk
