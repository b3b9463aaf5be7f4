#pragma once

#include <optional>
#include <string_view>

#include "base/named_enum.h"

// The order of each enumeration is that of the numbers in a look.

namespace ithmoor::toon {

/// The three reference bodies.
ITHMOOR_NAMED_ENUM(Frame, Masculine, Feminine, Neutral);

ITHMOOR_NAMED_ENUM(Hair, Bald, Buzz, Swoop, Curly, Page, Mullet, Long, Bob, Ponytail, Braid, Bun, Afro);
ITHMOOR_NAMED_ENUM(Beard, None, Stubble, Full, Long, Goatee, Moustache);
ITHMOOR_NAMED_ENUM(EyeStyle, Round, Sleepy, Narrow, Staring, Lashed, Weary);
ITHMOOR_NAMED_ENUM(BrowStyle, Arched, Bushy, Rounded, Stern, Joined);
ITHMOOR_NAMED_ENUM(NoseStyle, Button, Pointed, Bulbous, Hooked, Broad);
ITHMOOR_NAMED_ENUM(MouthStyle, Content, Smile, Smirk, Grin, Laugh, Frown, Flat, Lips, Oval, GapTeeth, BuckTeeth, Glum);
ITHMOOR_NAMED_ENUM(Mark, None, Freckles, Scar);
ITHMOOR_NAMED_ENUM(AgeLines, None, Faint, Deep);

/// The style whose name in lower case is exactly this text: "bob", but not "Bob".
[[nodiscard]] std::optional<Hair> hair_named(std::string_view name);

}  // namespace ithmoor::toon
