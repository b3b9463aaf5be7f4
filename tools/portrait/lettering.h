#pragma once

#include <string_view>

#include "portrait/image.h"

namespace ithmoor::portrait {

/// One line of text in the middle of a strip, as large as fits. Anything but printable ASCII shows as "?".
[[nodiscard]] Image caption(std::string_view text, Size size, Colour ink, Colour paper);

}  // namespace ithmoor::portrait
