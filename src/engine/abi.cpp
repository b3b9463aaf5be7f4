/*
 * Fills the global `api` table in two stages. It first fetches the engine's C functions by name,
 * then calls some of them to obtain the converters, constructors, destructors and built-in methods
 * of the value types. The second stage calls through `api` itself, so it can't run before the
 * first. A null answer throws at once: a load that returns has set all it asked for, and one that
 * throws leaves the table partly filled.
 */
#include "engine/abi.h"

#include "engine/fault.h"
#include "engine/string.h"

namespace ithmoor::engine::abi {
namespace {

// These types get converters only. Their entries for construction, copying, destruction and
// element access stay null, so nothing may call those through `api.of`.
constexpr std::array PLAIN_TYPES{Type::Bool,        Type::Int,     Type::Float,      Type::Vector2,
                                 Type::Rect2,       Type::Vector3, Type::Quaternion, Type::Aabb,
                                 Type::Transform3D, Type::Color,   Type::Object};
// These also get lifetime functions, but no `size`, `resize` or `writable_element`.
constexpr std::array SINGLE_OPAQUE_TYPES{Type::String, Type::StringName, Type::Dictionary};

struct Sequence {
    Type type;
    const char* element_function;
};

// The loop in `load_api` loads these types completely, so they don't belong in the lists above.
// The count must match the rows: one row too many fails to compile, but one too few leaves an
// entry with a null name.
constexpr std::array<Sequence, 7> SEQUENCES{{
    {Type::Array, "array_operator_index"},
    {Type::PackedInt32Array, "packed_int32_array_operator_index"},
    {Type::PackedFloat32Array, "packed_float32_array_operator_index"},
    {Type::PackedStringArray, "packed_string_array_operator_index"},
    {Type::PackedVector2Array, "packed_vector2_array_operator_index"},
    {Type::PackedVector3Array, "packed_vector3_array_operator_index"},
    {Type::PackedColorArray, "packed_color_array_operator_index"},
}};

// Constructors are chosen by their index within a type. Indexes 0 and 1 are used for every opaque
// type, while 2 is used for String alone.
constexpr std::int32_t DEFAULT_CONSTRUCTOR = 0;
constexpr std::int32_t COPY_CONSTRUCTOR = 1;
constexpr std::int32_t STRING_FROM_NAME_CONSTRUCTOR = 2;

// `Function` is deduced from the destination field. The cast checks nothing, so the type declared
// in `Functions` must match the engine's real signature.
template <class Function>
void load(GetFunction get_function, const char* name, Function& function) {
    function = reinterpret_cast<Function>(required(get_function(name), name));
}

void load_named_functions(GetFunction get_function) {
// One spelling gives both the lookup name and the field: `LOAD(print_error)` becomes
// `load(get_function, "print_error", api.print_error)`. Renaming a field therefore changes what
// the engine is asked for.
#define LOAD(name) load(get_function, #name, api.name)
    LOAD(variant_get_ptr_constructor);
    LOAD(variant_get_ptr_destructor);
    LOAD(get_variant_from_type_constructor);
    LOAD(get_variant_to_type_constructor);
    LOAD(variant_get_ptr_builtin_method);
    LOAD(variant_new_copy);
    LOAD(variant_destroy);
    LOAD(variant_get_type);
    LOAD(variant_get_type_name);
    LOAD(variant_can_convert_strict);
    LOAD(variant_stringify);
    LOAD(variant_get_object_instance_id);
    LOAD(string_new_with_utf8_chars_and_len2);
    LOAD(string_to_utf8_chars);
    LOAD(string_name_new_with_utf8_chars_and_len);
    LOAD(dictionary_operator_index);
    LOAD(array_operator_index_const);
    LOAD(packed_string_array_operator_index_const);
    LOAD(classdb_construct_object2);
    LOAD(object_set_instance);
    LOAD(object_destroy);
    LOAD(object_get_instance_id);
    LOAD(object_get_instance_from_id);
    LOAD(global_get_singleton);
    LOAD(ref_set_object);
    LOAD(classdb_get_method_bind);
    LOAD(object_method_bind_ptrcall);
    LOAD(object_method_bind_call);
    LOAD(classdb_register_extension_class5);
    LOAD(classdb_register_extension_class_method);
    LOAD(classdb_register_extension_class_signal);
    LOAD(classdb_unregister_extension_class);
    LOAD(print_error);
    LOAD(print_warning);
#undef LOAD
}

void load_converters(Type type) {
    api.of(type).to_variant = required(api.get_variant_from_type_constructor(type), "a conversion to Variant");
    api.of(type).from_variant = required(api.get_variant_to_type_constructor(type), "a conversion from Variant");
}

Constructor find_constructor(Type type, std::int32_t index) {
    return required(api.variant_get_ptr_constructor(type, index), "a constructor");
}

void load_opaque_type(Type type) {
    load_converters(type);
    api.of(type).construct = find_constructor(type, DEFAULT_CONSTRUCTOR);
    api.of(type).copy = find_constructor(type, COPY_CONSTRUCTOR);
    api.of(type).destroy = required(api.variant_get_ptr_destructor(type), "a destructor");
}

BuiltinMethod find_builtin(Type type, std::string_view name, std::int64_t signature_hash) {
    // The engine takes the address of a StringName, not of characters, so the name needs a local
    // that lives until the lookup returns.
    const StringName method(name);
    return required(api.variant_get_ptr_builtin_method(type, &method, signature_hash), name);
}

}  // namespace

constinit Api api{};

void load_api(GetFunction get_function) {
    load_named_functions(get_function);
    for (const Type type : PLAIN_TYPES) load_converters(type);
    for (const Type type : SINGLE_OPAQUE_TYPES) load_opaque_type(type);
    for (const auto& [type, element_function] : SEQUENCES) {
        load_opaque_type(type);
        // Unlike the lines around it, this goes back to the lookup by name, because element access
        // is a separate C function for each sequence type.
        load(get_function, element_function, api.of(type).writable_element);
        api.of(type).size = find_builtin(type, "size", 3173160232);
        api.of(type).resize = find_builtin(type, "resize", 848867239);
    }
    // Lies outside the loops because only String needs this constructor.
    api.string_from_name = find_constructor(Type::String, STRING_FROM_NAME_CONSTRUCTOR);
    api.array_push_back = find_builtin(Type::Array, "push_back", 3316032543);
    api.dictionary_has = find_builtin(Type::Dictionary, "has", 3680194679);
    api.dictionary_get = find_builtin(Type::Dictionary, "get", 2205440559);
}

}  // namespace ithmoor::engine::abi
