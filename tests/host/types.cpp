/*
 * Gives each engine type its script name and decides which argument types a parameter accepts.
 * Both are lookups on the enum without any state, and value_functions.cpp passes both answers on
 * to the library.
 */
#include "host/types.h"

namespace ithmoor::host {
namespace {

bool is_number(Type type) { return type == Type::Bool || type == Type::Int || type == Type::Float; }

}  // namespace

std::string_view type_name(Type type) {
    switch (type) {
        case Type::Nil: return "Nil";
        case Type::Bool: return "bool";
        case Type::Int: return "int";
        case Type::Float: return "float";
        case Type::String: return "String";
        case Type::Vector2: return "Vector2";
        case Type::Vector2i: return "Vector2i";
        case Type::Rect2: return "Rect2";
        case Type::Vector3: return "Vector3";
        case Type::Vector3i: return "Vector3i";
        case Type::Quaternion: return "Quaternion";
        case Type::Aabb: return "AABB";
        case Type::Transform3D: return "Transform3D";
        case Type::Color: return "Color";
        case Type::StringName: return "StringName";
        case Type::NodePath: return "NodePath";
        case Type::Object: return "Object";
        case Type::Dictionary: return "Dictionary";
        case Type::Array: return "Array";
        case Type::PackedInt32Array: return "PackedInt32Array";
        case Type::PackedFloat32Array: return "PackedFloat32Array";
        case Type::PackedStringArray: return "PackedStringArray";
        case Type::PackedVector2Array: return "PackedVector2Array";
        case Type::PackedVector3Array: return "PackedVector3Array";
        case Type::PackedColorArray: return "PackedColorArray";
    }
    // Reached by a number without an enumerator, such as 8, which the enum's fixed underlying type
    // can still hold. The empty name is how `functions_of` recognises such a gap.
    return {};
}

bool converts_strictly(Type from, Type to) {
    if (from == to) return true;
    if (is_number(to)) return is_number(from);
    // Together with the Array case below, Array and the packed types convert both ways, yet one
    // packed type is refused for another.
    if (is_packed_array(to)) return from == Type::Array;
    // A Vector2i passes for a Vector2 but not the reverse, which would lose the fractions.
    switch (to) {
        case Type::String: return from == Type::StringName || from == Type::NodePath;
        case Type::StringName: return from == Type::String;
        case Type::Vector2: return from == Type::Vector2i;
        case Type::Vector3: return from == Type::Vector3i;
        case Type::Object: return from == Type::Nil;
        case Type::Array: return is_packed_array(from);
        default: return false;
    }
}

}  // namespace ithmoor::host
