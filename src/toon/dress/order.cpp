#include "toon/dress/order.h"

#include <iterator>
#include <utility>

#include <fmt/format.h>

namespace ithmoor::toon {

Order::Order(Look look, Settings settings) : look_(std::move(look)), settings_(settings), key_(look_.text()) {
    fmt::format_to(std::back_inserter(key_), "#d{}l{:d}", index_of(settings.detail), settings.life);
}

}  // namespace ithmoor::toon
