/*
 * Fixes an order's cache key as it is made.
 */
#include "toon/dress/order.h"

#include <utility>

#include <fmt/format.h>

namespace ithmoor::toon {

// key_ must stay declared after look_, as it reads the member that look was moved into.
Order::Order(Look look, Settings settings)
    : look_(std::move(look)),
      settings_(settings),
      key_(fmt::format("{}#d{}l{:d}", look_.text(), index_of(settings.detail), settings.life)) {}

}  // namespace ithmoor::toon
