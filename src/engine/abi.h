/*
 * Declares the types that cross the boundary to the engine and the one table, `api`, through which
 * calls to it go. The engine reads structures such as `ClassInfo` and `MethodInfo` as plain
 * memory, so their field order and sizes are part of the contract. `Api` joins the functions
 * fetched by name with a row of operations for each value type, found through `of`. The table
 * starts out all null, so `load_api` has to succeed before anything is called through it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/types.h"

// The engine's C interface, as far as we use it. A "raw" pointer is memory that the callee constructs into; a "live"
// one holds a constructed value. Only this layer calls any of it.

namespace ithmoor::engine::abi {

using Arguments = const void* const*;
using AnyFunction = void (*)();
using GetFunction = AnyFunction (*)(const char* name);

// Crosses the boundary as a 32-bit number, from 0 for `Core` to 3 for `Editor`, so the order of
// the names matters.
enum class Level : std::int32_t { Core, Servers, Scene, Editor };

struct Initialisation {
    Level minimum_level;
    // Handed back as the first argument of both callbacks.
    void* context;
    void (*initialise)(void* context, Level level);
    void (*deinitialise)(void* context, Level level);
};

struct CallError {
    // The engine sees only the numbers, 0 for `None` to 4 for `TooFewArguments`, so a new code
    // can't be inserted between these.
    enum class Code : std::int32_t { None, InvalidMethod, InvalidArgument, TooManyArguments, TooFewArguments };

    Code code = Code::None;
    std::int32_t argument = 0;
    std::int32_t expected = 0;  ///< A type for an invalid argument, otherwise a count.
};

using VirtualEntry = void (*)(void* instance, Arguments arguments, void* live_result);
using TypedEntry = void (*)(void* method_data, void* instance, Arguments arguments, void* live_result);
using VariantEntry = void (*)(void* method_data, void* instance, Arguments variants, std::int64_t count,
                              void* live_variant, CallError* error);

// Describes a class at registration. Whatever is not set stays false or null, so a caller names
// just the callbacks it supports.
struct ClassInfo {
    bool is_virtual = false;
    bool is_abstract = false;
    bool is_exposed = false;
    bool is_runtime = false;
    // Never filled in, but it can't be dropped: it keeps the later fields at the offsets where the
    // engine looks for them.
    std::array<void*, 12> unused_property_hooks{};
    void* (*create)(void* class_data, bool notify) = nullptr;
    void (*free)(void* class_data, void* instance) = nullptr;
    void* (*recreate)(void* class_data, void* object) = nullptr;
    VirtualEntry (*find_virtual)(void* class_data, const void* name, std::uint32_t hash) = nullptr;
    std::array<void*, 2> unused_virtual_hooks{};
    // Comes back as the first argument of `create`, `free`, `recreate` and `find_virtual`.
    void* class_data = nullptr;
};

// Owns nothing: the names and the hint text are bare pointers, whose targets must stay alive while
// the engine reads the structure.
struct PropertyInfo {
    static constexpr std::uint32_t USAGE_DEFAULT = 6;
    // Shares no bit with `USAGE_DEFAULT`, so the two can be combined: 6 | 131072 gives 131078.
    static constexpr std::uint32_t USAGE_ANY_TYPE = 1 << 17;

    Type type;
    const void* name;
    const void* class_name;
    std::uint32_t hint;
    const void* hint_text;
    std::uint32_t usage;
};

struct MethodInfo {
    // The flags are separate bits to be joined with `|`: a normal const method has 1 | 4 = 5.
    static constexpr std::uint32_t FLAG_NORMAL = 1;
    static constexpr std::uint32_t FLAG_CONST = 4;
    static constexpr std::uint32_t FLAG_STATIC = 32;

    const void* name;
    void* method_data;
    // A method has two entries. This one takes Variants with a count and can report a `CallError`;
    // the typed one gets neither a count nor a place for an error.
    VariantEntry variant_entry;
    TypedEntry typed_entry;
    std::uint32_t flags;
    bool has_result;
    const PropertyInfo* result;
    std::int32_t result_metadata;
    // Gives the length of both `arguments` and `argument_metadata`, which run in parallel.
    std::uint32_t argument_count;
    const PropertyInfo* arguments;
    const std::int32_t* argument_metadata;
    std::uint32_t default_count;
    const void* defaults;
};

// The sizes assume 8-byte pointers, so a 32-bit build stops here. `Initialisation`, for example,
// is a 4-byte level, 4 bytes of padding and three pointers: 4 + 4 + 24 = 32.
static_assert(sizeof(Initialisation) == 32 && sizeof(PropertyInfo) == 48 && sizeof(MethodInfo) == 88);
// Four flags, 4 bytes of padding and twelve hooks put `create` at 4 + 4 + 96 = 104. Seven more
// pointers bring the total to 160.
static_assert(sizeof(ClassInfo) == 160 && offsetof(ClassInfo, create) == 104);

using Constructor = void (*)(void* raw, Arguments arguments);
using Destructor = void (*)(void* live);
using Converter = void (*)(void* raw, const void* from);
using BuiltinMethod = void (*)(const void* self, Arguments arguments, void* live_result, std::int32_t count);
using ElementAt = void* (*)(const void* container, std::int64_t index);
using Print = void (*)(const char* text, const char* function, const char* file, std::int32_t line, bool notify_editor);

/// The functions that the engine hands out by name.
struct Functions {
    Constructor (*variant_get_ptr_constructor)(Type type, std::int32_t index);
    Destructor (*variant_get_ptr_destructor)(Type type);
    Converter (*get_variant_from_type_constructor)(Type type);
    Converter (*get_variant_to_type_constructor)(Type type);
    BuiltinMethod (*variant_get_ptr_builtin_method)(Type type, const void* name, std::int64_t hash);
    Converter variant_new_copy;
    Destructor variant_destroy;
    Type (*variant_get_type)(const void* variant);
    void (*variant_get_type_name)(Type type, void* raw_string);
    bool (*variant_can_convert_strict)(Type from, Type to);
    // Needs a constructed String, whereas `variant_get_type_name` needs raw memory. Mixing them up
    // either assigns over garbage or leaks the old value.
    void (*variant_stringify)(const void* variant, void* live_string);
    std::uint64_t (*variant_get_object_instance_id)(const void* variant);

    std::int64_t (*string_new_with_utf8_chars_and_len2)(void* raw, const char* text, std::int64_t bytes);
    std::int64_t (*string_to_utf8_chars)(const void* string, char* out, std::int64_t room);
    void (*string_name_new_with_utf8_chars_and_len)(void* raw, const char* text, std::int64_t bytes);
    void* (*dictionary_operator_index)(void* dictionary, const void* key_variant);
    // The const forms serve reading. The writable ones are in `TypeFunctions`, since on a packed
    // array they may first have to separate shared elements.
    ElementAt array_operator_index_const;
    ElementAt packed_string_array_operator_index_const;

    void* (*classdb_construct_object2)(const void* class_name);
    void (*object_set_instance)(void* object, const void* class_name, void* instance);
    void (*object_destroy)(void* object);
    std::uint64_t (*object_get_instance_id)(const void* object);
    void* (*object_get_instance_from_id)(std::uint64_t id);
    void* (*global_get_singleton)(const void* name);
    void (*ref_set_object)(void* result, void* object);
    const void* (*classdb_get_method_bind)(const void* class_name, const void* method, std::int64_t hash);
    void (*object_method_bind_ptrcall)(const void* bind, void* object, Arguments arguments, void* live_result);
    // Constructs its result in raw memory, so the caller has to destroy that Variant. The
    // `ptrcall` form above writes into a live value instead.
    void (*object_method_bind_call)(const void* bind, void* object, Arguments variants, std::int64_t count,
                                    void* raw_variant, CallError* error);

    void (*classdb_register_extension_class5)(void* library, const void* name, const void* base, const ClassInfo* info);
    void (*classdb_register_extension_class_method)(void* library, const void* class_name, const MethodInfo* method);
    void (*classdb_register_extension_class_signal)(void* library, const void* class_name, const void* signal,
                                                    const PropertyInfo* arguments, std::int64_t count);
    void (*classdb_unregister_extension_class)(void* library, const void* name);

    Print print_error;
    Print print_warning;
};

/// What the engine hands out for one value type; null where the type has no such operation.
struct TypeFunctions {
    Converter to_variant;
    Converter from_variant;
    Constructor construct;
    // Takes the source as its only argument, so callers pass the address of a pointer to it.
    Constructor copy;
    Destructor destroy;
    // This and the two fields below are set for the array types alone.
    BuiltinMethod size;
    BuiltinMethod resize;
    ElementAt writable_element;
};

/// Holds nothing but function pointers, so it needs no release and serves every later initialisation too.
struct Api : Functions {
    // Indexed by the number of the type, with `PackedColorArray` as the last valid one. A type
    // numbered beyond it would need a larger table, because `of` does not check the range.
    std::array<TypeFunctions, static_cast<std::size_t>(Type::PackedColorArray) + 1> types;
    Constructor string_from_name;
    BuiltinMethod array_push_back;
    BuiltinMethod dictionary_has;
    BuiltinMethod dictionary_get;

    TypeFunctions& of(Type type) { return types[static_cast<std::size_t>(type)]; }
};

// Constant initialisation means that the table is zeroed before any constructor of a static object
// runs.
extern constinit Api api;

/// Fills `api`. Throws when the engine lacks any of it.
void load_api(GetFunction get_function);

}  // namespace ithmoor::engine::abi
