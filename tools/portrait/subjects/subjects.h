#pragma once

#include <functional>
#include <string_view>

#include "portrait/sheet.h"

// What the program can draw, one file for each subject. `main.cpp` gives them their names.

namespace ithmoor::portrait {

/// Takes a finished sheet and the name of its file, without folder or extension.
using Publish = std::function<void(std::string_view name, const Sheet& sheet)>;

void draw_primitives(const Publish& publish);
void draw_anatomy(const Publish& publish);
void draw_kit(const Publish& publish);
void draw_cast(const Publish& publish);
void draw_poses(const Publish& publish);
void draw_garments(const Publish& publish);

}  // namespace ithmoor::portrait
