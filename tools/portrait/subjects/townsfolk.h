#pragma once

#include <string>
#include <vector>

#include "toon/look/look.h"

namespace ithmoor::portrait {

struct Townsperson {
    std::string name;
    toon::Look look;
};

/// Twelve characters who between them have every role, frame, tool and bag. The first is a fully geared player.
[[nodiscard]] std::vector<Townsperson> townsfolk();

}  // namespace ithmoor::portrait
