#pragma once

#include <span>
#include <vector>

#include "world/map/brindlecross/market.h"

namespace ithmoor::world::map::brindlecross::yards {

using map::yards::fence_bit;
using map::yards::Yard;

extern const std::span<const Yard> YARDS;

/// Appends a yard's runs of fence and its gate posts. A gate in a side without a fence has no posts.
void fences(const Yard& yard, std::vector<market::Piece>& pieces);

/// Appends what stands in a yard of this kind and size. An unknown kind stays empty.
void kit(const Yard& yard, std::vector<market::Piece>& pieces);

/// Every piece beyond the market: each yard's fences and kit, then the loose pieces of the town and of the farms. The
/// list is built on the first call, by any thread, and then shared.
[[nodiscard]] std::span<const market::Piece> pieces();

/// The market's pieces, then `pieces`: every piece of the town, in the order that the scene draws them.
[[nodiscard]] std::span<const std::span<const market::Piece>> with_market();

/// A length in metres, rounded to the centimetre like every generated position.
[[nodiscard]] inline double snapped(double metres) { return to_cm(metres) / 100.0; }

}  // namespace ithmoor::world::map::brindlecross::yards
