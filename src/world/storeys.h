#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/map_layout.h"
#include "world/plane.h"

// Where a layout's buildings and their upper storeys lie. Coordinates wrap at the end of the plane.

namespace ithmoor::world::floors {

/// From the outer edge of a building to the room inside.
inline constexpr std::int32_t ROOM_INSET_CM = 60;

[[nodiscard]] Rect shifted(const Rect& rect, std::int32_t dx, std::int32_t dy);

/// Finds landmarks by name, at little cost however many a server has sent. The list must outlive it unchanged.
class Landmarks {
public:
    explicit Landmarks(const protocol::MapLayout& layout);

    /// The first landmark with exactly this name, or null.
    [[nodiscard]] const protocol::Landmark* find(std::string_view name) const;

private:
    std::vector<const protocol::Landmark*> by_name_;
};

/// A floor whose building is known.
struct Storey {
    Rect area;
    std::int32_t level = 0;
    Pos offset;  ///< From the building to the copy.
};

/// Where a floor's copy of its building lies.
[[nodiscard]] Rect area_of(const protocol::Landmark& building, const protocol::Floor& floor);

/// The part of a storey's copy that lies inside its walls.
[[nodiscard]] Rect room_of(const Storey& storey);

/// None when the floor's building has no landmark.
[[nodiscard]] std::optional<Storey> storey_of(const Landmarks& landmarks, const protocol::Floor& floor);

/// In the order of the layout's floors.
[[nodiscard]] std::vector<Storey> storeys_of(const protocol::MapLayout& layout);

/// The same, for a caller that has found the layout's landmarks already.
[[nodiscard]] std::vector<Storey> storeys_of(const Landmarks& landmarks, const protocol::MapLayout& layout);

/// The first of the storeys whose copy holds the point; null on the ground plan, which `bounds` covers, and in the
/// void.
[[nodiscard]] const Storey* upper_storey_at(const Rect& bounds, std::span<const Storey> storeys, Pos point);

}  // namespace ithmoor::world::floors
