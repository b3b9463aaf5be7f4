#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "world/map/brindlecross/market.h"

namespace ithmoor::world::map::brindlecross::yards {

/// The bit of one side in a yard's fence mask.
[[nodiscard]] constexpr std::uint8_t fence_bit(Side side) { return static_cast<std::uint8_t>(1 << index_of(side)); }

/// A fenced plot, in metres.
struct Yard {
    std::string_view kind;  ///< A constant text that says what stands in it.
    double x0 = 0;          ///< The north-west corner.
    double y0 = 0;
    double x1 = 0;  ///< The south-east corner.
    double y1 = 0;
    std::uint8_t fence = 0;  ///< The `fence_bit` of every side that has a fence.
    Side gate = Side::North;
};

extern const std::span<const Yard> YARDS;

/// Appends a yard's runs of fence and its gate posts. A gate in a side without a fence has no posts.
void fences(const Yard& yard, std::vector<market::Piece>& pieces);

/// Appends what stands in a yard of this kind and size. An unknown kind stays empty.
void kit(const Yard& yard, std::vector<market::Piece>& pieces);

/// Every piece beyond the market: each yard's fences and kit, then the loose pieces of the town and of the farms. The
/// list is built on the first call, by any thread, and then shared.
[[nodiscard]] std::span<const market::Piece> pieces();

/// A length in metres, rounded to the centimetre like every generated position.
[[nodiscard]] inline double snapped(double metres) { return to_cm(metres) / 100.0; }

}  // namespace ithmoor::world::map::brindlecross::yards
