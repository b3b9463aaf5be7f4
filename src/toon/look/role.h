#pragma once

#include <string_view>

#include "base/named_enum.h"

namespace ithmoor::toon {

/// The walks of life that dress alike.
ITHMOOR_NAMED_ENUM(Role, None, Guard, Worker, Trader, Clerk, Crier, Healer, Mage, Elder, Courier);

/// Finds a keyword anywhere in a free text, whatever its case: "Old Guard" is a guard and "Shopkeeper" a trader.
[[nodiscard]] Role parse_role(std::string_view text);

}  // namespace ithmoor::toon
