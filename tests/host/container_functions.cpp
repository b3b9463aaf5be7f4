/*
 * Gives the library its access to the insides of arrays and dictionaries: pointers to elements,
 * and a few built-in methods found by name and hash. The library asks for these functions by the
 * names in the table at the end. Arguments and results are untyped pointers, so the functions
 * check counts and result slots before they use them. Writes to packed arrays go through one
 * helper that first separates shared content, while Array and Dictionary content is changed in
 * place for all who share it.
 */
#include "host/interface.h"
#include "host/raw_value.h"

namespace ithmoor::host {
namespace {

using BuiltinMethod = void (*)(const void* self, Arguments arguments, void* result, std::int32_t count);

/// The engine leaves new numbers uninitialised.
constexpr int JUNK_BYTE = 0xCD;

/// Copies of an Array share their elements for good, those of a packed array only until one is written to.
template <class Sequence>
Sequence& writable(const void* live) {
    constexpr Type TYPE = type_of<Sequence>;
    Handle& handle = handle_at(TYPE, live);
    // A count above one means that another handle holds the same content. Without the split,
    // writing to one packed array would change its copies too.
    if (is_packed_array(TYPE) && handle.content(TYPE).use_count() > 1) {
        auto unshared = std::make_shared<Sequence>(content_of<Sequence>(handle));
        // The content is looked up again instead of being held across the copy: copying string
        // elements makes new handles, which may move the table that the reference points into.
        handle.content(TYPE) = std::move(unshared);
    }
    return content_of<Sequence>(handle);
}

// An index outside the sequence gives null, not a violation: with three elements, 3 and -1 both
// do.
template <class Sequence>
void* element_or_null(Sequence& sequence, std::int64_t index) {
    return index >= 0 && index < std::ssize(sequence) ? &sequence[index] : nullptr;
}

// The caller may write through the pointer, so shared packed content is separated here even if the
// caller then only reads.
template <class Sequence>
void* element(const void* live, std::int64_t index) {
    return element_or_null(writable<Sequence>(live), index);
}

// Nothing is separated here, so the pointer may lead into content shared with copies and must not
// be written through.
template <class Sequence>
void* const_element(const void* live, std::int64_t index) {
    return element_or_null(content_at<Sequence>(live), index);
}

// Even a read through this pointer adds a missing key, with nil as its value.
void* dictionary_slot(void* dictionary, const void* key) {
    return &entry_for(content_at<Dictionary>(dictionary), variant_at(key));
}

// Callers run this before they read an argument, so that a wrong count is reported before the
// argument list is touched.
template <class Result>
Result& result_of_call(void* result, std::int32_t count, std::int32_t expected_count) {
    require(result && count == expected_count, "a built-in method got a wrong count or no result slot");
    return *static_cast<Result*>(result);
}

template <class Sequence>
void size(const void* self, Arguments /*arguments*/, void* result, std::int32_t count) {
    result_of_call<std::int64_t>(result, count, 0) = std::ssize(content_at<Sequence>(self));
}

template <class Sequence>
void resize(const void* self, Arguments arguments, void* result, std::int32_t count) {
    using Element = typename Sequence::value_type;
    result_of_call<std::int64_t>(result, count, 1) = 0;
    const std::int64_t size = *static_cast<const std::int64_t*>(arguments[0]);
    require(size >= 0, "an array was given a negative size");
    // The filler goes only into elements beyond the old size; shrinking just drops the tail.
    Element filler{};
    // Numbers and vectors get a recognisable pattern, so that code which relies on zeros in a
    // grown array shows up in tests.
    if constexpr (std::is_trivially_copyable_v<Element>) {
        std::memset(static_cast<void*>(&filler), JUNK_BYTE, sizeof filler);
    }
    // A default handle refers to nothing alive, but the library expects each element of a string
    // array to be a live String.
    if constexpr (std::same_as<Element, Handle>) filler = make_handle(std::string());
    writable<Sequence>(self).resize(size, filler);
}

void push_back(const void* self, Arguments arguments, void* /*result*/, std::int32_t count) {
    require(count == 1, "push_back got a wrong count");
    // Arrays share their elements, so the push goes straight to the content and shows in all
    // copies.
    content_at<Array>(self).push_back(variant_at(arguments[0]));
}

void has(const void* self, Arguments arguments, void* result, std::int32_t count) {
    CBool& found = result_of_call<CBool>(result, count, 1);
    found = find_entry(content_at<Dictionary>(self), variant_at(arguments[0])) != nullptr;
}

void get(const void* self, Arguments arguments, void* result, std::int32_t count) {
    // The slot arrives with a live variant in it, which has to be destroyed before another is
    // written over it.
    destroy_raw(Type::Nil, &result_of_call<Value>(result, count, 2));
    const Value* const value = find_entry(content_at<Dictionary>(self), variant_at(arguments[0]));
    // A missing key yields the caller's second argument and, unlike the index operator, leaves the
    // dictionary as it was.
    lend_raw(Type::Nil, result, value ? *value : variant_at(arguments[1]));
}

// Name and hash must both match. A known name with another hash ends in the same violation as an
// unknown name.
BuiltinMethod get_builtin_method(Type type, const void* method_name, std::int64_t hash) {
    const std::string& name = content_at<StringName>(method_name).text;
    BuiltinMethod method = nullptr;
    visit_if_sequence(type, [&]<class Sequence>(std::type_identity<Sequence>) {
        if (name == "size" && hash == 3173160232) method = size<Sequence>;
        if (name == "resize" && hash == 848867239) method = resize<Sequence>;
    });
    if (type == Type::Array && name == "push_back" && hash == 3316032543) method = push_back;
    if (type == Type::Dictionary && name == "has" && hash == 3680194679) method = has;
    if (type == Type::Dictionary && name == "get" && hash == 2205440559) method = get;
    require(method, "there is no built-in method with this name and hash", name);
    return method;
}

}  // namespace

std::vector<NamedFunction> container_functions() {
    return {
        {"dictionary_operator_index", dictionary_slot},
        {"array_operator_index", &element<Array>},
        {"array_operator_index_const", &const_element<Array>},
        {"packed_int32_array_operator_index", &element<PackedInt32Array>},
        {"packed_float32_array_operator_index", &element<PackedFloat32Array>},
        {"packed_string_array_operator_index", &element<StringHandles>},
        {"packed_string_array_operator_index_const", &const_element<StringHandles>},
        {"packed_vector2_array_operator_index", &element<PackedVector2Array>},
        {"packed_vector3_array_operator_index", &element<PackedVector3Array>},
        {"packed_color_array_operator_index", &element<PackedColorArray>},
        {"variant_get_ptr_builtin_method", get_builtin_method},
    };
}

}  // namespace ithmoor::host
