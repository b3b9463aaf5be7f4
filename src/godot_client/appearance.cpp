#include "godot_client/appearance.h"

#include "engine/array.h"
#include "godot_client/put.h"

namespace ithmoor::godot_client::appearance {
namespace {

using engine::Dictionary;
using map::put;

Dictionary worn_entry(const protocol::Worn& worn) {
    Dictionary entry;
    put(entry, "slot", worn.slot);
    put(entry, "kind", worn.kind);
    put(entry, "color", worn.color);
    return entry;
}

}  // namespace

Dictionary to_dict(const protocol::Appearance& appearance) {
    Dictionary look;
    put(look, "skin", appearance.skin);
    put(look, "hair_style", appearance.hair_style);
    put(look, "hair_color", appearance.hair_color);
    put(look, "beard_style", appearance.beard_style);
    put(look, "face_style", appearance.face_style);
    put(look, "eye_color", appearance.eye_color);
    put(look, "body_frame", appearance.body_frame);
    put(look, "build", appearance.build);
    put(look, "height", appearance.height);
    put(look, "hair", appearance.hair);
    put(look, "brows", appearance.brows);
    put(look, "nose", appearance.nose);
    put(look, "mouth", appearance.mouth);
    put(look, "worn", engine::Array::from(appearance.worn, worn_entry));
    return look;
}

}  // namespace ithmoor::godot_client::appearance
