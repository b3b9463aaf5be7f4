#include "world/map/catalogue.h"

#include "world/map/brindlecross/layout.h"
#include "world/map/kingsford/layout.h"

namespace ithmoor::world::map {

std::optional<protocol::MapLayout> by_id(std::string_view id) {
    if (id == kingsford::ID) return kingsford::layout();
    if (id == brindlecross::ID) return brindlecross::layout();
    return std::nullopt;
}

}  // namespace ithmoor::world::map
