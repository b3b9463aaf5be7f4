/*
 * Serves the calls with which the library registers and unregisters its classes, methods and
 * signals. Each call checks the library's token, reads its raw record into a `ClassInfo`,
 * `MethodInfo` or list of `Parameter`, and stores that in the engine state. A class has to be
 * registered before its methods and signals, which are added to its entry. Records that use a
 * feature the host does not model are refused, not ignored.
 */
#include <algorithm>
#include <cstring>

#include "host/engine_state.h"
#include "host/interface.h"
#include "host/raw_value.h"

// Records are read by byte offset, so that they do not depend on a compiler laying out two look-alike structs.

namespace ithmoor::host {
namespace {

namespace class_record {
// `CALLBACKS` is copied as one block, so the members of `ClassInfo::Callbacks` have to follow the
// record's order from byte 104 on. The next pointer listed as unused is at 136, which leaves the
// block 32 bytes.
constexpr std::size_t IS_VIRTUAL = 0, IS_ABSTRACT = 1, IS_EXPOSED = 2, IS_RUNTIME = 3, CALLBACKS = 104, DATA = 152;
constexpr std::array<std::size_t, 14> UNUSED_POINTERS{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 136, 144};
}  // namespace class_record

namespace property_record {
// `BYTES` is the distance between neighbours in an array of these records: the one with index 2
// starts at byte 96, and its name pointer is at 104.
constexpr std::size_t TYPE = 0, NAME = 8, CLASS_NAME = 16, HINT = 24, HINT_TEXT = 32, USAGE = 40, BYTES = 48;
constexpr std::uint32_t USAGE_TYPED = 6, USAGE_ANY_TYPE = 6 + 131072;
}  // namespace property_record

namespace method_record {
constexpr std::size_t NAME = 0, DATA = 8, VARIANT_ENTRY = 16, TYPED_ENTRY = 24, FLAGS = 32, HAS_RESULT = 36;
constexpr std::size_t RESULT = 40, RESULT_METADATA = 48, ARGUMENT_COUNT = 52, ARGUMENTS = 56, ARGUMENT_METADATA = 64;
constexpr std::size_t DEFAULT_COUNT = 72, DEFAULTS = 80;
constexpr std::uint32_t NORMAL = 1, CONST = 4, STATIC = 32;
}  // namespace method_record

using Record = const std::byte*;

template <class Field>
Field read(Record record, std::size_t offset) {
    require(record, "a record is missing");
    Field field;
    // Copying the bytes avoids reading the record through a pointer to a type that it was not
    // created as.
    std::memcpy(&field, record + offset, sizeof field);
    return field;
}

// The result refers to text inside the library's StringName, so a caller that keeps the name has
// to copy it.
const std::string& name_at(const void* name) { return content_at<StringName>(name).text; }

Parameter read_parameter(Record record) {
    using namespace property_record;
    Parameter parameter{
        .name = name_at(read<void*>(record, NAME)),
        .type = read<Type>(record, TYPE),
        .class_name = name_at(read<void*>(record, CLASS_NAME)),
    };
    const bool has_hint = read<std::uint32_t>(record, HINT) != 0;
    const bool has_hint_text = !content_at<std::string>(read<void*>(record, HINT_TEXT)).empty();
    // A class name has to be there for an object and must be absent for any other type. A type
    // number without a name is refused too. Nil stands for any type here and needs the usage value
    // that goes with it.
    require(!type_name(parameter.type).empty() && !has_hint && !has_hint_text &&
                parameter.class_name.empty() == (parameter.type != Type::Object) &&
                read<std::uint32_t>(record, USAGE) == (parameter.type == Type::Nil ? USAGE_ANY_TYPE : USAGE_TYPED),
            "a property record is malformed", parameter.name);
    return parameter;
}

// With a count of zero `records` is never touched, so it may be null.
std::vector<Parameter> read_parameters(Record records, std::int64_t count) {
    std::vector<Parameter> parameters;
    for (std::int64_t index = 0; index < count; ++index) {
        parameters.push_back(read_parameter(records + index * property_record::BYTES));
    }
    return parameters;
}

MethodInfo read_method(Record record) {
    using namespace method_record;
    const auto flags = read<std::uint32_t>(record, FLAGS);
    MethodInfo method{
        .name = name_at(read<void*>(record, NAME)),
        .parameters = read_parameters(read<Record>(record, ARGUMENTS), read<std::uint32_t>(record, ARGUMENT_COUNT)),
        .is_const = (flags & CONST) != 0,
        .is_static = (flags & STATIC) != 0,
        .data = read<void*>(record, DATA),
        .variant_entry = read<MethodInfo::VariantEntry>(record, VARIANT_ENTRY),
        .typed_entry = read<MethodInfo::TypedEntry>(record, TYPED_ENTRY),
    };
    // The pointer to the result's record is followed only when the flag is set, so a method
    // without a result may leave it null.
    if (read<CBool>(record, HAS_RESULT)) method.result = read_parameter(read<Record>(record, RESULT));

    bool has_metadata = read<std::int32_t>(record, RESULT_METADATA) != 0;
    for (std::size_t index = 0; index < method.parameters.size(); ++index) {
        // The metadata array is read once per parameter, so it may be null only for a method
        // without parameters.
        has_metadata |= read<std::int32_t>(read<Record>(record, ARGUMENT_METADATA), index * sizeof(std::int32_t)) != 0;
    }
    const bool has_defaults = read<std::uint32_t>(record, DEFAULT_COUNT) != 0 || read<void*>(record, DEFAULTS);
    // The normal flag is required, and only const and static may join it. Flags 5 and 33 both
    // leave 1 after masking and pass; 4 alone leaves 0 and fails.
    require((flags & ~(CONST | STATIC)) == NORMAL && method.variant_entry && method.typed_entry && !has_metadata &&
                !has_defaults,
            "a method record is malformed", method.name);
    return method;
}

ClassInfo* find_class_of(void* library, const void* class_name) {
    require(library == engine().library_token(), "the library passed a handle that is not its own");
    return engine().find_class(name_at(class_name));
}

ClassInfo& registered_class(void* library, const void* class_name) {
    ClassInfo* const found = find_class_of(library, class_name);
    require(found, "this class is not registered", name_at(class_name));
    return *found;
}

template <class Member>
void add_member(std::vector<Member>& members, Member added) {
    // Methods and signals are kept in separate vectors, so a method and a signal of one class may
    // share a name.
    for (const Member& member : members) require(member.name != added.name, "a name was registered twice", added.name);
    members.push_back(std::move(added));
}

void register_class(void* library, const void* name, const void* base, Record record) {
    using namespace class_record;
    require(!find_class_of(library, name), "a class was registered twice", name_at(name));
    // Only the engine's own classes are searched, so a class cannot be based on another class that
    // the library has registered.
    require(find_engine_class(name_at(base)), "there is no such class at this level", name_at(base));
    // Objects point at this entry through `own_class`, and `unregister_class` finds it by its
    // address, so it must not move while it is registered.
    const ClassInfo& added = engine().classes.emplace_back(ClassInfo{
        .name = name_at(name),
        .base = name_at(base),
        .is_runtime_class = !read<CBool>(record, IS_VIRTUAL) && !read<CBool>(record, IS_ABSTRACT) &&
                            read<CBool>(record, IS_EXPOSED) && read<CBool>(record, IS_RUNTIME),
        .callbacks = read<ClassInfo::Callbacks>(record, CALLBACKS),
        .data = read<void*>(record, DATA),
    });
    const auto is_set = [record](std::size_t offset) { return read<void*>(record, offset) != nullptr; };
    // Checked only after the entry is stored. The flags take no part in this: a class that is not
    // a runtime class is recorded as such and accepted.
    require(added.callbacks.create && added.callbacks.free && added.callbacks.recreate &&
                std::none_of(UNUSED_POINTERS.begin(), UNUSED_POINTERS.end(), is_set),
            "a class record is malformed", added.name);
}

void register_method(void* library, const void* class_name, Record record) {
    add_member(registered_class(library, class_name).methods, read_method(record));
}

void register_signal(void* library, const void* class_name, const void* signal, Record parameters, std::int64_t count) {
    add_member(registered_class(library, class_name).signals, {name_at(signal), read_parameters(parameters, count)});
}

/// As in the editor's reload, the class's objects lose their instances and stay.
void unregister_class(void* library, const void* class_name) {
    const ClassInfo* const removed = &registered_class(library, class_name);
    // The ids are a copy, because a free callback may destroy further objects and so change the
    // table during the loop. That is also why each id is looked up again.
    for (const ObjectId id : live_objects()) {
        ObjectState* const object = find_object(id);
        if (object && object->own_class == removed) object->free_instance();
    }
    // Has to come last, since `free_instance` still calls through the class's callbacks.
    engine().classes.remove_if([removed](const ClassInfo& registered) { return &registered == removed; });
}

}  // namespace

std::vector<NamedFunction> registration_functions() {
    return {
        {"classdb_register_extension_class5", register_class},
        {"classdb_register_extension_class_method", register_method},
        {"classdb_register_extension_class_signal", register_signal},
        {"classdb_unregister_extension_class", unregister_class},
    };
}

}  // namespace ithmoor::host
