#pragma once

#include <string_view>

#include "toon/dress/measurements.h"
#include "toon/geometry/quality.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon::dress {

/// Adds one whole character to a sink of the same level: as much of the body as shows, the head, the hands, and then
/// all that is worn and carried. Each hand, sword and shield is there in both of its states, for the rig to hide one.
void dress(Sink& sink, const Look& look, const Measurements& measured, const Quality& quality);

/// Whether an item is drawn at all at the far level, where small things are left off.
[[nodiscard]] bool shows_from_afar(std::string_view item);

}  // namespace ithmoor::toon::dress
