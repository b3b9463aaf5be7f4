/*
 * Writes an appearance as the look dictionary: an entry for each row of the feature table, then
 * the worn items as an array under "worn". The assertion compares names, order and number of the
 * features with the builder's table, so a difference between the two stops the build.
 */
#include "godot_client/appearance.h"

#include <algorithm>

#include "engine/array.h"
#include "godot_client/put.h"
#include "toon/look/look.h"

namespace ithmoor::godot_client::appearance {
namespace {

using engine::Dictionary;
using map::put;

// The character builder reads the look dictionary under its own names for the features.
static_assert(std::ranges::equal(protocol::FEATURES, toon::LOOK_BYTES, {}, &protocol::Feature::name,
                                 &toon::LookByte::name),
              "the character builder reads every feature under the name it is written with");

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
    for (const protocol::Feature& feature : protocol::FEATURES) {
        // The row carries a pointer to the member, so a feature added to the table is written
        // without a change here.
        put(look, feature.name, appearance.features.*feature.member);
    }
    put(look, "worn", engine::Array::from(appearance.worn, worn_entry));
    return look;
}

}  // namespace ithmoor::godot_client::appearance
